#pragma once

#include <cstdint>
#include <vector>

#include "animation/vemba_kidney.h"
#include "frames/frame_count.h"
#include "frames/picture_holders.h"
#include "tests/fakes/counting_pace_counter.h"
#include "tests/fakes/fake_window.h"

// The core with a fake window, fake pictures and a counter that spends no time. Schedule user
// actions for start-up rounds or pauses, run some passes, then read what was shown.
class FakeSession {
 public:
  static constexpr int start_up_rounds = kFrameCount - 1;

  FakeWindow window;
  PictureHolders holders{fake_pictures()};
  CountingPaceCounter counter;
  VembaKidney form{window, holders, counter};

  // Event round `round` (1..23) of the start-up.
  void during_start_up(int round, std::function<void()> action) {
    window.during_round(round, std::move(action));
  }
  // The event round at the end of the pause of pass `pass` (1-based); it acts on pass + 1.
  void during_pause(int pass, std::function<void()> action) {
    window.during_round(start_up_rounds + pass, std::move(action));
  }

  // Runs the start-up and `passes` passes, stopping in the pause of the last one before its
  // event round runs any action.
  void run(int passes) {
    window.stop_at_round = start_up_rounds + passes;
    try {
      form.Form_Activate();
    } catch (const LoopStopped&) {
    }
  }

  // Frames shown by the passes, without the start-up's frame 0.
  std::vector<int> pass_frames() const {
    return std::vector<int>(window.shown.begin() + 1, window.shown.end());
  }
  // How far each pass moved the frame on screen, as -12..11.
  std::vector<int> moves() const {
    std::vector<int> result;
    for (std::size_t i = 1; i < window.shown.size(); ++i) {
      result.push_back((window.shown[i] - window.shown[i - 1] + 36) % kFrameCount - 12);
    }
    return result;
  }

  // The user's actions, ready to schedule.
  std::function<void()> press(int character) {
    return [this, character] { form.Picture1_KeyPress(static_cast<std::int16_t>(character)); };
  }
  std::function<void()> move(float X, float Y) {
    return [this, X, Y] { form.Picture1_MouseMove(0, 0, X, Y); };
  }
  std::function<void()> click() {
    return [this] { form.Picture1_Click(); };
  }

 private:
  static PictureHolders::Pictures fake_pictures() {
    PictureHolders::Pictures pictures{};
    for (int frame = 0; frame < kFrameCount; ++frame) pictures[frame] = fake_picture(frame);
    return pictures;
  }
};
