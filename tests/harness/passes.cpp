#include "tests/harness/passes.h"

#include <atomic>
#include <stdexcept>
#include <thread>

std::optional<int> Passes::next(std::chrono::milliseconds timeout) {
  return step(platform_.hands().take_played(), timeout);
}

std::optional<int> Passes::step(bool input_played, std::chrono::milliseconds timeout) {
  if (free_) throw std::logic_error("the program runs freely: it has no passes to step");
  if (ended_) return std::nullopt;
  if (input_played) platform_.hands().end_input();
  SeamLink& seam = platform_.seam();
  // A program that is gone hears nothing; what it said before it went is read all the same.
  seam.send(input_played ? "input" : "go");
  const std::optional<int> frame = seam.next_frame(timeout);
  if (!frame) {
    ended_ = true;
    return std::nullopt;
  }
  shown_ = *frame;
  return frame;
}

bool Passes::run_until_shown(int frame, int most_passes) {
  if (shown_ == frame && !ended_) return true;
  for (int pass = 0; pass < most_passes && !ended_; ++pass) {
    if (next() == frame) return true;
  }
  return false;
}

bool Passes::run_until_ended(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!ended_) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    next(left);
  }
  return true;
}

double Passes::cpu_seconds_per_pass(int passes) {
  const auto before = platform_.program_cpu_seconds();
  for (int pass = 0; pass < passes; ++pass) next();
  const auto after = platform_.program_cpu_seconds();
  if (!before || !after || ended_) throw std::runtime_error("the program ended while its passes were timed");
  return (*after - *before) / passes;
}

void Passes::run_freely_while(const std::function<void()>& play) {
  // Input played meanwhile reaches the program whenever it happens to: no marker, no waiting.
  platform_.hands().take_played();
  std::atomic<bool> playing{true};
  std::exception_ptr fault;
  std::thread runner([&] {
    try {
      while (playing && !ended_) step(false, std::chrono::minutes(2));
    } catch (...) {
      fault = std::current_exception();
    }
  });
  try {
    play();
  } catch (...) {
    playing = false;
    runner.join();
    throw;
  }
  playing = false;
  runner.join();
  platform_.hands().take_played();
  if (fault) std::rethrow_exception(fault);
}

void Passes::let_run_freely() {
  // Input played now would reach the program whenever it happened to; the test plays its input
  // after this, mid-pause, to see exactly that.
  if (platform_.hands().take_played()) throw std::logic_error("input played before the program was let run freely");
  free_ = true;
  platform_.seam().send("free");
}
