// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include "tests/window/harness/cycle_script.h"

#include <algorithm>

using namespace std::chrono_literals;

std::function<void(XTestInput&)> type(const std::string& characters) {
  return [characters](XTestInput& input) {
    for (char character : characters) input.type(character);
  };
}

std::function<void(XTestInput&)> tap(const std::vector<KeySym>& keys) {
  return [keys](XTestInput& input) {
    for (KeySym key : keys) input.tap(key);
  };
}

std::function<void(XTestInput&)> move_to_interior(int column, int row) {
  return [column, row](XTestInput& input) {
    input.move_to(window_layout::interior_screen_x(column), window_layout::interior_screen_y(row));
  };
}

std::function<void(XTestInput&)> left_click() {
  return [](XTestInput& input) { input.click(Button1); };
}

CycleScript::CycleScript(ProgramSession& session, int first, std::optional<std::chrono::milliseconds> stop_window)
    : session_(session), shown_(first), fixed_stop_window_(stop_window) {
  if (!session_.watch.wait_for(first, 30s)) ADD_FAILURE() << "frame " << first << " never came on screen";
  last_change_ = std::chrono::steady_clock::now();
}

// Until a pass has been timed, the start pace (about 2 s) with room for a busy machine.
std::chrono::milliseconds CycleScript::change_timeout() const {
  return longest_pass_.count() == 0 ? 15000ms : std::max(15000ms, 4 * longest_pass_);
}

// Long enough that at least one pass falls in it.
std::chrono::milliseconds CycleScript::stop_window() const {
  if (fixed_stop_window_) return *fixed_stop_window_;
  const auto pass = longest_pass_.count() == 0 ? 2500ms : longest_pass_;
  return pass + std::max(pass / 2, std::chrono::milliseconds(700));
}

void CycleScript::run(const std::vector<CycleStep>& steps) {
  for (const CycleStep& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.action) step.action(session_.input);
    for (int expected : step.next_frames) {
      const auto seen = session_.watch.wait_for_change(shown_, change_timeout());
      ASSERT_TRUE(seen.has_value()) << "the frame stayed at " << shown_ << ", expected " << expected;
      const auto now = std::chrono::steady_clock::now();
      longest_pass_ = std::max(longest_pass_, std::chrono::duration_cast<std::chrono::milliseconds>(now - last_change_));
      last_change_ = now;
      ASSERT_EQ(*seen, expected) << "after frame " << shown_;
      shown_ = *seen;
    }
    if (step.then_stopped) {
      ASSERT_TRUE(session_.watch.stays(shown_, stop_window())) << "the cycle went on from frame " << shown_;
    }
  }
}
