/*
 * Polls the FrameProbe over time. The simple waits sleep poll_interval_ before each read and loop
 * until their deadline, and each makes at least one read even with a zero time-out. pass_rate
 * instead reads back to back, with no sleep, and adds up how far the frame stepped between reads
 * close enough together.
 */
#include "tests/harness/x11/frame_watch.h"

#include <algorithm>
#include <thread>

std::optional<int> FrameWatch::read_after_interval() const {
  std::this_thread::sleep_for(poll_interval_);
  return probe_.read();
}

std::optional<int> FrameWatch::wait_for_any(std::chrono::milliseconds timeout) const {
  const auto deadline = Clock::now() + timeout;
  // Only this wait reads at once, without sleeping first, so a frame already on screen is returned
  // without delay.
  if (auto frame = probe_.read()) return frame;
  do {
    if (auto frame = read_after_interval()) return frame;
  } while (Clock::now() < deadline);
  return std::nullopt;
}

bool FrameWatch::wait_for(int frame, std::chrono::milliseconds timeout) const {
  const auto deadline = Clock::now() + timeout;
  do {
    // An unidentified read is an empty optional, which never equals a frame.
    if (read_after_interval() == frame) return true;
  } while (Clock::now() < deadline);
  return false;
}

std::optional<int> FrameWatch::wait_for_change(int frame, std::chrono::milliseconds timeout) const {
  const auto deadline = Clock::now() + timeout;
  do {
    const auto seen = read_after_interval();
    if (seen && *seen != frame) return seen;
  } while (Clock::now() < deadline);
  return std::nullopt;
}

bool FrameWatch::stays(int frame, std::chrono::milliseconds duration) const {
  const auto deadline = Clock::now() + duration;
  do {
    const auto seen = read_after_interval();
    // Unidentified reads do not count against the frame.
    if (seen && *seen != frame) return false;
  } while (Clock::now() < deadline);
  return true;
}

std::vector<FrameWatch::Sample> FrameWatch::changes_during(std::chrono::milliseconds duration) const {
  std::vector<Sample> changes;
  const auto deadline = Clock::now() + duration;
  do {
    const auto seen = read_after_interval();
    // A sample is kept only when the frame differs from the last one kept. Its time is taken after
    // the read.
    if (seen && (changes.empty() || changes.back().frame != *seen)) changes.push_back({Clock::now(), *seen});
  } while (Clock::now() < deadline);
  return changes;
}

FrameWatch::PassRate FrameWatch::pass_rate(std::chrono::milliseconds duration, Direction direction,
                                           std::chrono::microseconds longest_gap) const {
  // A read catches the screen at some moment between sending its request and getting the
  // answer, and the server may keep it waiting while it draws: two reads bound the passes
  // between them only from the first's request to the second's answer.
  struct Read {
    Clock::time_point sent, answered;
    int frame;
  };
  PassRate rate;
  const auto deadline = Clock::now() + duration;
  std::optional<Read> previous;
  std::chrono::duration<double> counted{0};
  do {
    const auto sent = Clock::now();
    const auto seen = probe_.read();
    const auto answered = Clock::now();
    // A read that identifies no frame breaks the chain, so the next read is not compared across
    // the gap. The continue still passes the deadline check.
    if (!seen) {
      previous.reset();
      continue;
    }
    const Read read{sent, answered, *seen};
    ++rate.samples;
    // The gap runs from the earlier read's request to this read's answer: the widest span in which
    // the passes between the two reads could have happened.
    if (previous && read.answered - previous->sent <= longest_gap) {
      const int forward = read.frame - previous->frame;
      // With 24 frames, going forward from 22 to 1 gives (-21 + 24) % 24 = 3. Going backward from
      // 1 to 22 gives (-21 + 24) % 24 = 3 as well.
      const int step = ((direction == Direction::kForward ? forward : -forward) + FrameSet::kCount) % FrameSet::kCount;
      rate.passes += step;
      rate.largest_step = std::max(rate.largest_step, step);
      // Time runs from the middle of one read to the middle of the next.
      counted += (read.sent - previous->sent + read.answered - previous->answered) / 2;
    }
    previous = read;
  } while (Clock::now() < deadline);
  rate.seconds = counted.count();
  // When no pair was compared, seconds stays 0 and the rate is 0 instead of a division by zero.
  rate.per_second = rate.seconds > 0 ? static_cast<double>(rate.passes) / rate.seconds : 0;
  return rate;
}
