#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "animation/window_services.h"
#include "frames/picture.h"

// The fake window's pictures are the frames' own numbers (frame K-1 for holder ImageK).
inline Picture fake_picture(int frame) { return static_cast<Picture>(frame); }
inline int fake_frame(Picture picture) { return static_cast<int>(picture); }

// Thrown by the fake's end_program, so a test sees the program end without losing the process.
struct ProgramEnded {};
// Thrown by the fake's process_pending_events to leave the endless loop at a chosen point.
struct LoopStopped {};

// Records what the core asks of the window and plays the part of the user: actions scheduled for
// the N-th event round (1-based) run inside that call, as handlers would.
class FakeWindow : public WindowServices {
 public:
  FakeWindow() { current = this; }
  ~FakeWindow() override { current = nullptr; }
  FakeWindow(const FakeWindow&) = delete;
  FakeWindow& operator=(const FakeWindow&) = delete;

  // The fake window of the test that runs, for the loop's hook (frame_shown_recorder.cpp).
  static inline FakeWindow* current = nullptr;

  // Every request in order: "show 5", "events", "clear", "end", and the loop's hook telling of
  // a frame shown: "shown 5".
  std::vector<std::string> calls;
  // Frame of each picture shown, in order.
  std::vector<int> shown;
  int event_rounds = 0;
  // The event round that throws LoopStopped instead of running its actions; 0 for none.
  int stop_at_round = 0;

  void during_round(int round, std::function<void()> action) {
    actions_[round].push_back(std::move(action));
  }

  void show_picture(Picture picture) override {
    const int frame = fake_frame(picture);
    shown.push_back(frame);
    calls.push_back("show " + std::to_string(frame));
  }

  void process_pending_events() override {
    ++event_rounds;
    calls.push_back("events");
    if (event_rounds == stop_at_round) throw LoopStopped{};
    for (const auto& action : actions_[event_rounds]) action();
  }

  void clear_window() override { calls.push_back("clear"); }

  [[noreturn]] void end_program() override {
    calls.push_back("end");
    throw ProgramEnded{};
  }

 private:
  std::map<int, std::vector<std::function<void()>>> actions_;
};
