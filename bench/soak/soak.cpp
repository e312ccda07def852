// An hour of use, or as many minutes as asked, on the platform the harness is set to
// (VEMBA_TEST_PLATFORM): the real-window tests' storm of random input played minute after minute
// while the program runs freely, its memory looked at once a minute while it is held at a frame,
// and at the end the keys' effects checked pass by pass and Escape's ending. Prints what it saw
// and exits with 0 only when the memory stayed flat after the first five minutes and the ending
// went as it should.
//   vemba_soak MINUTES [ACTIONS_PER_SECOND] [SEED]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/harness/median.h"
#include "tests/harness/input_storm.h"
#include "tests/harness/launchers.h"
#include "tests/harness/session.h"

namespace {

using namespace std::chrono_literals;

// The first minutes fill what a program fills once (Wine's and the browser's caches, the X
// library's buffers); memory is judged from the end of them.
constexpr int kSettlingMinutes = 5;
// Memory held by the program itself must not grow by 2 MB after those minutes; a heap a garbage
// collector looks after must stay, by the median of the last ten minutes, within 5 MB of the
// median of minutes 5 to 15.
constexpr long kMostGrowthKib = 2'000'000 / 1024;
constexpr long kMostMedianDriftKib = 5'000'000 / 1024;
constexpr int kBaselineLastMinute = 15;
constexpr int kTailMinutes = 10;

// The known key sequence played at the end, from a stopped cycle: each row's characters, then
// the movement of the frame index in each of the next passes.
struct KeyStep {
  const char* characters;
  std::vector<int> movements;
};
const std::vector<KeyStep> kKeySequence = {
    {"", {0, 0}},           // stopped: the same frame again
    {"-", {-2, -1, -1}},    // run backward: two back, then one a pass
    {"+", {+2, +1}},        // run forward: two forward, then one a pass
    {"/", {0, 0}},          // running: stops on the frame shown
    {"/", {-1, 0}},         // stopped: one back, and stays
    {"*", {+1}},            // stopped: one forward
    {" ", {+1}},            // as "*"
    {".", {+1, 0}},         // as "*"
    {",", {+2, +1, +1}},    // as "+"
    {"*", {0, 0}},          // running: stops on the frame shown
};

struct Sample {
  int minute;
  long actions;
  std::vector<MemoryFigure> memory;
};

std::string frame_name(std::optional<int> frame) { return frame ? std::to_string(*frame) : std::string("none"); }

// The keys after the storm, whatever state it left the cycle in (running or stopped, manual mode
// on or off: keys act alike in both, and no pointer moves now). Writes what went wrong to `why`.
bool keys_act_as_the_pass_rules_say(Session& session, std::string& why) {
  const int before = session.passes.shown();
  // A step request stops a running cycle where it is and moves a stopped one a frame forward.
  session.input.type("*");
  std::optional<int> shown = session.passes.next();
  if (!shown || (*shown != before && *shown != (before + 1) % 24)) {
    why = "\"*\" from frame " + std::to_string(before) + " showed " + frame_name(shown);
    return false;
  }
  for (const KeyStep& step : kKeySequence) {
    const std::string characters = step.characters;
    if (!characters.empty()) session.input.type(characters);
    for (std::size_t pass = 0; pass < step.movements.size(); ++pass) {
      const int expected = (*shown + step.movements[pass] + 24) % 24;
      const int from = *shown;
      shown = session.passes.next();
      if (shown != expected) {
        why = "after \"" + characters + "\", pass " + std::to_string(pass + 1) + " from frame " + std::to_string(from) +
              " showed " + frame_name(shown) + ", not " + std::to_string(expected);
        return false;
      }
    }
    // What the seam said is what the screen shows.
    const std::optional<int> seen = session.screen.frame();
    if (seen != shown) {
      why = "after \"" + characters + "\" the seam said frame " + frame_name(shown) + ", the screen shows " + frame_name(seen);
      return false;
    }
  }
  return true;
}

void print_samples(const std::vector<Sample>& samples) {
  std::printf("\nmemory, KiB, each minute (held at a frame between two minutes of storm):\n%6s %9s", "minute", "actions");
  for (const MemoryFigure& figure : samples.front().memory) std::printf(" %20s", figure.name.c_str());
  std::printf("\n");
  for (const Sample& sample : samples) {
    std::printf("%6d %9ld", sample.minute, sample.actions);
    for (const MemoryFigure& figure : sample.memory) std::printf(" %20ld", figure.kib);
    std::printf("\n");
  }
}

// Each figure judged after the settling minutes; false when one is not flat.
bool memory_is_flat(const std::vector<Sample>& samples) {
  const int minutes = samples.back().minute;
  if (minutes <= kSettlingMinutes) {
    std::printf("memory not judged: no minute after the first %d\n", kSettlingMinutes);
    return true;
  }
  bool flat = true;
  for (std::size_t part = 0; part < samples.front().memory.size(); ++part) {
    const auto figure = [&](int minute) { return samples[static_cast<std::size_t>(minute)].memory[part].kib; };
    const MemoryFigure& first = samples.front().memory[part];
    std::printf("%s: first %ld KiB, last %ld KiB", first.name.c_str(), first.kib, figure(minutes));
    if (!first.collected) {
      const long growth = figure(minutes) - figure(kSettlingMinutes);
      const bool kept = growth < kMostGrowthKib;
      std::printf("; growth since minute %d %+ld KiB (less than %ld): %s\n", kSettlingMinutes, growth, kMostGrowthKib,
                  kept ? "flat" : "GROWS");
      flat = flat && kept;
    } else {
      std::vector<long> baseline, tail;
      for (int minute = kSettlingMinutes; minute <= std::min(kBaselineLastMinute, minutes); ++minute) {
        baseline.push_back(figure(minute));
      }
      for (int minute = std::max(kSettlingMinutes, minutes - kTailMinutes + 1); minute <= minutes; ++minute) {
        tail.push_back(figure(minute));
      }
      const long drift = median(tail) - median(baseline);
      const bool kept = std::labs(drift) <= kMostMedianDriftKib;
      std::printf("; median of minutes %d-%d %ld KiB, of minutes %d-%d %ld KiB, %+ld KiB (at most %ld either way): %s\n",
                  kSettlingMinutes, std::min(kBaselineLastMinute, minutes), median(baseline),
                  std::max(kSettlingMinutes, minutes - kTailMinutes + 1), minutes, median(tail), drift,
                  kMostMedianDriftKib, kept ? "flat" : "NOT FLAT");
      flat = flat && kept;
    }
  }
  return flat;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: vemba_soak MINUTES [ACTIONS_PER_SECOND] [SEED]   (VEMBA_TEST_PLATFORM names the platform)\n");
    return 2;
  }
  const int minutes = std::atoi(argv[1]);
  // The rate of the runs made by hand before: far more than hands make, well below what the
  // program handles between two passes.
  const int actions_per_second = argc > 2 ? std::atoi(argv[2]) : 300;
  const std::uint32_t seed = argc > 3 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)) : std::random_device{}();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  bool passed = true;
  try {
    const std::string platform = PlatformSettings::chosen()["platform"];
    std::printf("soak on %s: %d minutes of storm at %d actions a second, seed %u\n", platform.c_str(), minutes,
                actions_per_second, seed);
    Session session;
    if (!session.passes.run_until_shown(1)) throw std::runtime_error("the program did not reach frame 1");
    std::vector<Sample> samples{{0, 0, session.platform().memory_figures()}};
    if (samples.front().memory.empty()) throw std::runtime_error("the program's memory cannot be read");

    long actions = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int minute = 1; minute <= minutes && !session.passes.ended(); ++minute) {
      StormFigures storm;
      // Each minute its own storm of the same run, so that the whole run can be played again.
      session.passes.run_freely_while([&] {
        storm = play_input_storm(session.input, 60s, seed + static_cast<std::uint32_t>(minute), actions_per_second,
                                 [&] { return !session.passes.ended(); });
      });
      actions += storm.actions;
      // Held at the next frame while the memory is read.
      if (!session.passes.next()) break;
      samples.push_back({minute, storm.actions, session.platform().memory_figures()});
      if (samples.back().memory.size() != samples.front().memory.size()) throw std::runtime_error("the memory could not be read");
      std::printf("minute %d: %ld actions,", minute, storm.actions);
      for (const MemoryFigure& figure : samples.back().memory) std::printf(" %s %ld KiB", figure.name.c_str(), figure.kib);
      std::printf("\n");
    }
    const std::chrono::duration<double> stormed = std::chrono::steady_clock::now() - started;
    if (session.passes.ended()) {
      std::printf("the program ended during minute %zu of the storm\n", samples.size());
      passed = false;
    }
    print_samples(samples);
    std::printf("actions played: %ld in %.0f s (%.0f a second)\n", actions, stormed.count(), actions / stormed.count());
    passed = memory_is_flat(samples) && passed;
    if (session.passes.ended()) throw std::runtime_error("nothing left to check at the end");

    std::string why;
    const bool keys_act = keys_act_as_the_pass_rules_say(session, why);
    std::printf("keys at the end: %s%s\n", keys_act ? "as the pass rules say" : "WRONG: ", why.c_str());
    passed = passed && keys_act;
    session.input.tap(Key::escape);
    const bool ended_at_once = !session.passes.next().has_value();
    const bool status_zero = session.ended_with_status_zero(why);
    std::printf("Escape: %s, %s\n", ended_at_once ? "ended the program in that pause" : "DID NOT END the program",
                status_zero ? "status 0" : why.c_str());
    passed = passed && ended_at_once && status_zero;
  } catch (const std::exception& error) {
    std::printf("soak stopped: %s\n", error.what());
    passed = false;
  }
  std::printf("result: %s\n", passed ? "PASS" : "FAIL");
  return passed ? 0 : 1;
}
