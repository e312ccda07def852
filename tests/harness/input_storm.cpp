/*
 * Plays seeded random actions on a fixed schedule until the duration passes or check returns
 * false, counting actions and the events they send. Left presses keep at least kLeftPressSpacing
 * apart, measured on the steady clock and, through the sync after each, on the server. A final
 * sync makes sure all of it is taken in.
 */
#include "tests/harness/input_storm.h"

#include <array>
#include <string>
#include <random>
#include <thread>

#include "tests/harness/window_layout.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Longer than any double-click time a toolkit uses.
constexpr auto kLeftPressSpacing = 1200ms;

// Fourteen keys, Escape not among them.
constexpr std::array<Key, 14> kOtherKeys = {Key::enter, Key::backspace, Key::tab, Key::left, Key::right,
                                            Key::up,    Key::down,      Key::home, Key::end, Key::f1,
                                            Key::f5,    Key::f12,       Key::delete_forward, Key::insert};

}  // namespace

StormFigures play_input_storm(Hands& input, std::chrono::milliseconds duration, std::uint32_t seed,
                              int actions_per_second, const std::function<bool()>& check) {
  // One second divided by the rate: 50 actions per second gives 20 ms between actions.
  const auto action_interval = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / actions_per_second;
  // The same seed yields the same sequence of choices from this generator.
  std::mt19937 random(seed);
  auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // Interior pixels: anywhere on the screen, or inside the visible interior.
  using window_layout::interior_screen_x;
  using window_layout::interior_screen_y;
  // A random screen pixel turned into interior coordinates, so it may be negative or past the
  // interior.
  auto anywhere = [&] {
    return std::pair{uniform(0, window_layout::kTestScreenWidth - 1) - interior_screen_x(0),
                     uniform(0, window_layout::kTestScreenHeight - 1) - interior_screen_y(0)};
  };
  auto inside = [&] {
    return std::pair{uniform(0, window_layout::kVisibleFrameColumns - 1), uniform(0, window_layout::kVisibleFrameRows - 1)};
  };

  StormFigures figures;
  const auto start = Clock::now();
  // Set one spacing in the past, so a left press is allowed from the first action.
  auto last_left_press = start - kLeftPressSpacing;
  auto next_check = start;
  auto next_action = start;
  while (Clock::now() - start < duration) {
    // next_action advances by the interval, not from now, so a late action does not shift later
    // ones. When behind, sleep_until returns at once.
    std::this_thread::sleep_until(next_action);
    next_action += action_interval;
    // check runs at most every 200 ms, counted from when it last returned.
    if (Clock::now() >= next_check) {
      if (!check()) break;
      next_check = Clock::now() + 200ms;
    }
    const bool left_press_allowed = Clock::now() - last_left_press >= kLeftPressSpacing;
    // Out of ten: three printable characters, one named key, three pointer moves, one right click,
    // two left presses.
    switch (uniform(0, 9)) {
      case 0:
      case 1:
      case 2:
        input.type(std::string(1, static_cast<char>(uniform(0x20, 0x7e))));
        // A typed character and a tapped key each count as press and release.
        figures.events += 2;
        break;
      case 3:
        input.tap(kOtherKeys[static_cast<size_t>(uniform(0, kOtherKeys.size() - 1))]);
        figures.events += 2;
        break;
      case 4:
      case 5:
      case 6: {
        const auto [x, y] = uniform(0, 1) ? anywhere() : inside();
        input.point_at_interior(x, y);
        figures.events += 1;
        break;
      }
      case 7: {
        const auto [x, y] = inside();
        input.point_at_interior(x, y);
        input.click(Button::right);
        figures.events += 3;
        break;
      }
      case 8:
      case 9: {
        // A refused left press uses up its slot but is not counted as an action.
        if (!left_press_allowed) continue;
        last_left_press = Clock::now();
        const auto [x, y] = inside();
        input.point_at_interior(x, y);
        input.press(Button::left);
        figures.events += 2;
        if (uniform(0, 1) == 0) {
          // A drag: out past any edge, far away, and back.
          for (int leg = uniform(1, 4); leg > 0; --leg) {
            const auto [to_x, to_y] = anywhere();
            input.point_at_interior(to_x, to_y);
            figures.events += 1;
          }
        }
        input.release(Button::left);
        figures.events += 1;
        // The server stamps a press when it takes it: once this one is taken, the spacing of
        // left presses holds in the server's time too, however far behind the server runs.
        input.sync();
        break;
      }
    }
    // Counts every action that was played, whatever kind it was.
    ++figures.actions;
  }
  input.sync();
  return figures;
}
