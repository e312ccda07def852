// Keys and a click played at some moment of a pause, with the program running freely: no stepping
// and no marker key, so nothing of the testing build's seam can take input in for the program.
// Each acts in the very next pass. The test judges by the order of the frames the screen shows,
// never by a time. The only things a busy machine could do to it are keep the test from playing
// within the pause it meant, which the test sees (the frame has changed under it), and keep it from
// looking at the screen for so long that a frame went by unseen, which it sees too (its looks came
// far apart): a run key is then played again, and a run that cannot go on, or whose frames cannot
// be judged, is played again from the start at a slower pace,
// down to the program's real start pace as shipped (a pass of about 2 s). The faster paces only
// shorten the pauses; what a pass does with the input it finds is the same at every pace.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness/session.h"

namespace {

using namespace std::chrono_literals;

// The program's time of one count, fastest first: a pass at the start pace holds its frame about
// 0.5 s, 1 s, and 2 s as shipped.
constexpr std::array<std::chrono::nanoseconds, 3> kCountDurations{500ns, 1000ns, 2000ns};
// The counts of a pause at the start pace.
constexpr std::int64_t kStartPaceCounts = 1'000'001;
// Long enough for several passes however busy the machine.
constexpr auto kFrameTimeout = std::chrono::seconds(60);
// The break between two looks at the screen while waiting for a new frame.
constexpr auto kLookInterval = std::chrono::milliseconds(1);
// How often a play that came too late to act within its pause is played again.
constexpr int kAttempts = 5;

// The middle of the interior, where the clicks are made.
constexpr int kMiddleColumn = 507, kMiddleRow = 382;

int frames_on(int frame, int by) { return ((frame + by) % 24 + 24) % 24; }

// The screen as the test watches it: each new frame as it appears.
class Watch {
 public:
  // `on_screen` is the frame the screen shows as the watch begins. Two looks further apart than
  // `longest_gap` may have let a frame come and go unseen.
  Watch(Eyes& screen, int on_screen, std::chrono::steady_clock::duration longest_gap)
      : screen_(screen), last_(on_screen), longest_gap_(longest_gap), last_look_(std::chrono::steady_clock::now()) {}

  // The next frame the screen shows other than the last one seen: a pause has just begun.
  int next_frame() {
    const auto deadline = std::chrono::steady_clock::now() + kFrameTimeout;
    do {
      const std::optional<int> seen = look();
      if (seen && *seen != last_) return last_ = *seen;
      // Looking without a break took a processor of its own away from the program, whose pause
      // is a count that needs one: a new frame is still seen within a millisecond or so of a
      // pause of a quarter second or more.
      std::this_thread::sleep_for(kLookInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    throw std::runtime_error("the screen showed no new frame after frame " + std::to_string(last_));
  }

  // Whether the screen still shows `frame`.
  bool still_shows(int frame) {
    const std::optional<int> seen = look();
    if (seen) last_ = *seen;
    return seen == frame;
  }

  // Whether two looks since `forget_gaps` came so far apart that a frame may have gone by unseen:
  // a busy machine can keep the test from looking for a whole pause, and the frames it then
  // reports are not the program's order.
  bool blinked() const { return blinked_; }
  void forget_gaps() { blinked_ = false; }

 private:
  // A look sees the screen at some moment while it lasts, so two looks' moments are at most as far
  // apart as the start of the one before and the end of this one.
  std::optional<int> look() {
    const auto start = std::chrono::steady_clock::now();
    const std::optional<int> seen = screen_.frame();
    if (std::chrono::steady_clock::now() - last_look_ > longest_gap_) blinked_ = true;
    last_look_ = start;
    return seen;
  }

  Eyes& screen_;
  int last_;
  std::chrono::steady_clock::duration longest_gap_;
  std::chrono::steady_clock::time_point last_look_;
  bool blinked_ = false;
};

// Plays `action` in the pause that has just begun, and gives the frame on screen in that pause;
// nothing when the pause ended before the input had reached the program's window system, or when
// playing and looking took longer than `latest`: the screen shows the next frame a moment after
// the pause's end, so input that arrives near the end could be judged in time and act a pass
// late. At the faster paces a play must be done within the first part of its pause.
std::optional<int> play_mid_pause(Session& session, Watch& watch, std::chrono::steady_clock::duration latest,
                                  const std::function<void(Hands&)>& action) {
  const int frame = watch.next_frame();
  const auto seen = std::chrono::steady_clock::now();
  action(session.input);
  session.input.sync();
  if (!watch.still_shows(frame) || std::chrono::steady_clock::now() - seen > latest) return std::nullopt;
  return frame;
}

struct RunKey {
  std::string what;
  std::function<void(Hands&)> play;
  std::vector<int> next_frames;  // how far each of the next passes shows from the frame played on
};

// Plays the whole run at one pace; `too_late` says that some input reached the program's window
// system only after the pause it was played in, or that the test looked away for long enough to
// miss a frame, so that the run could not go on.
void play_run(std::chrono::nanoseconds count_duration, bool& too_late) {
  SessionOptions options;
  options.count_duration = count_duration;
  Session session(options);
  // At the shipped pace as the program was always tested; faster, within a quarter of a pause.
  using Duration = std::chrono::steady_clock::duration;
  const Duration latest = count_duration == kCountDurations.back()
                              ? Duration::max()
                              : std::chrono::duration_cast<Duration>(count_duration * kStartPaceCounts / 4);
  // The pointer is put on the area while the program starts, so that the move is taken in before
  // the start pace is set; a click where it rests then moves nothing and leaves the pace alone.
  session.input.point_at_interior(kMiddleColumn, kMiddleRow);
  ASSERT_EQ(session.passes.next(), 1) << "the first pass of the initial run";
  session.passes.let_run_freely();
  // Short of a pause by a margin for a count that runs faster than it was timed, so that looks
  // further apart may have missed a frame.
  Watch watch(session.screen, 1, std::chrono::duration_cast<Duration>(count_duration * kStartPaceCounts * 3 / 4));
  // Whether the frame `seen` can be judged against `expected`: one that differs after the watch
  // may have blinked is the busy machine's doing, and the run is played again more slowly.
  const auto judged = [&](int seen, int expected) {
    if (seen == expected || !watch.blinked()) return true;
    too_late = true;
    return false;
  };

  // A run key starts its run two frames on in the next pass, whatever ran before it, so a key that
  // came too late for its pause is simply played again.
  const std::vector<RunKey> keys = {
      {"the keypad's plus while running forward", [](Hands& input) { input.tap(Key::keypad_plus); }, {2, 3}},
      {"shifted equals (plus) while running forward", [](Hands& input) { input.type("+"); }, {2, 3}},
      {"minus while running forward", [](Hands& input) { input.type("-"); }, {-2, -3}},
      {"the keypad's plus while running backward", [](Hands& input) { input.tap(Key::keypad_plus); }, {2, 3}},
  };
  for (const RunKey& key : keys) {
    SCOPED_TRACE(key.what);
    watch.forget_gaps();
    std::optional<int> played_on;
    for (int attempt = 0; attempt < kAttempts && !played_on; ++attempt) {
      played_on = play_mid_pause(session, watch, latest, key.play);
    }
    if (!played_on) {
      too_late = true;
      return;
    }
    for (int by : key.next_frames) {
      const int seen = watch.next_frame();
      if (!judged(seen, frames_on(*played_on, by))) return;
      ASSERT_EQ(seen, frames_on(*played_on, by)) << "after frame " << *played_on;
    }
  }

  // The last key left the cycle running forward. A click switches manual mode on and saves that
  // run; minus in the same pause runs backward. A second click, alone in a pause, puts the
  // forward run back at the very next pass.
  watch.forget_gaps();
  const auto click_and_minus = play_mid_pause(session, watch, latest, [](Hands& input) {
    input.click(Button::left);
    input.type("-");
  });
  if (!click_and_minus) {
    too_late = true;
    return;
  }
  const int after_minus = watch.next_frame();
  if (!judged(after_minus, frames_on(*click_and_minus, -2))) return;
  ASSERT_EQ(after_minus, frames_on(*click_and_minus, -2)) << "minus after the click that saved the forward run";
  const auto second_click = play_mid_pause(session, watch, latest, [](Hands& input) { input.click(Button::left); });
  if (!second_click) {
    too_late = true;
    return;
  }
  const int back_on = watch.next_frame();
  const int goes_on = watch.next_frame();
  if (!judged(*second_click, frames_on(*click_and_minus, -3)) || !judged(back_on, frames_on(*second_click, 1)) ||
      !judged(goes_on, frames_on(*second_click, 2))) {
    return;
  }
  EXPECT_EQ(second_click, frames_on(*click_and_minus, -3)) << "minus ran backward one frame a pass";
  EXPECT_EQ(back_on, frames_on(*second_click, 1)) << "the second click put the forward run back";
  EXPECT_EQ(goes_on, frames_on(*second_click, 2)) << "and it goes on forward";
}

TEST(FreeRunning, KeysAndAClickPlayedMidPauseActInTheNextPass) {
  for (const auto count_duration : kCountDurations) {
    bool too_late = false;
    play_run(count_duration, too_late);
    if (HasFatalFailure() || !too_late) return;
    std::cout << "input came too late for its pause, or the screen went unwatched for most of one, "
                 "with counts of "
              << count_duration.count() << " ns: played again at a slower pace" << std::endl;
  }
  FAIL() << "input never reached the program within the pause it was played in, even at the shipped pace "
            "(a machine far too busy)";
}

}  // namespace
