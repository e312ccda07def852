// The Windows program under Wine, on an Xvfb of the session's own, in one of the test run's Wine
// prefixes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness/frame_set.h"
#include "tests/harness/launchers.h"
#include "tests/harness/x11/wine_prefixes.h"
#include "tests/harness/x11/x_launchers.h"

namespace {

using namespace std::chrono_literals;

// Generous: under Wine the program decodes 24 pictures with Windows' decoder before it shows its
// window, and a prefix may first have to wait for another test to let go of it.
constexpr auto kFirstFrameTimeout = std::chrono::seconds(120);

// The 24 frames as the Windows program decodes them (Windows' imaging component; under Wine it
// rounds some colours otherwise than libjpeg-turbo), from the cross build's dump of them, run
// in the session's prefix.
FrameSet decode_with_windows(const std::string& wine_run, const std::string& prefix, const std::string& display,
                             const std::string& dump) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vemba-windows-frames-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // On the session's display, where the prefix's desktop is.
  ChildProcess dumping({wine_run, dump, "Z:" + folder.string()},
                       environment_with({"WINEPREFIX=" + prefix, "DISPLAY=" + display}, {"WAYLAND_DISPLAY"}));
  const auto status = dumping.wait_for_exit(std::chrono::minutes(2));
  std::vector<RgbImage> frames;
  for (int K = 1; exited_with_status_zero(status) && K <= FrameSet::kCount; ++K) {
    std::ifstream file(folder / ("Image" + std::to_string(K) + ".bgrx"), std::ios::binary);
    const std::vector<unsigned char> bgrx{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bgrx.size() != 1024u * 768 * 4) break;
    RgbImage image(1024, 768);
    for (std::size_t pixel = 0; pixel < 1024u * 768; ++pixel) {
      image.bytes[pixel * 3] = bgrx[pixel * 4 + 2];
      image.bytes[pixel * 3 + 1] = bgrx[pixel * 4 + 1];
      image.bytes[pixel * 3 + 2] = bgrx[pixel * 4];
    }
    frames.push_back(std::move(image));
  }
  std::filesystem::remove_all(folder);
  if (frames.size() != FrameSet::kCount) throw std::runtime_error("the Windows program's decoding could not be had from " + dump);
  return FrameSet(std::move(frames));
}

// Whether anything has made a window on the display: Wine's desktop process makes a few hidden
// ones of its own once it runs.
bool any_window(Display* display) {
  Window root = None, parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
  if (children != nullptr) XFree(children);
  return count > 0;
}

// Whether a desktop process of the prefix runs: the explorer.exe that Wine runs as a desktop,
// started by the harness or by Wine itself for a program that wanted one, in a process whose
// environment names the prefix.
bool prefix_desktop_runs(const std::string& prefix) {
  const std::string prefix_setting = "WINEPREFIX=" + prefix;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream command_file(entry.path() / "cmdline");
    std::string program, option;
    std::getline(command_file, program, '\0');
    std::getline(command_file, option, '\0');
    if (!program.ends_with("explorer.exe") || !option.starts_with("/desktop")) continue;
    std::ifstream environment_file(entry.path() / "environ");
    for (std::string setting; std::getline(environment_file, setting, '\0');) {
      if (setting == prefix_setting) return true;
    }
  }
  return false;
}

// Wine's desktop process for the prefix, on the session's X server, started before the program so
// that the program joins it: it lives exactly as long as the session, which makes the prefix's
// desktop one test's alone. Wine starts it through a launcher that waits for it, so the launcher
// ending tells that the desktop has ended.
//
// A session starts as a person's does, with no desktop of the prefix running: an earlier one (of
// a Wine program run without a desktop of its own, which Wine gave one bound to its display or
// to none, such as the unit tests' or the installer's; or of the session before, still ending)
// is waited out first. Started beside an earlier one, a desktop process gives up at once, but
// often only after it has put a window or two on this display; a program started then joins the
// earlier desktop, and where that one has no display the program's every window fails (Wine
// loads no display driver for it: "cannot create the window (Windows error 0)").
class WineDesktop {
 public:
  WineDesktop(XvfbSession& server, const std::string& wine_run, const std::string& prefix) {
    const auto deadline = std::chrono::steady_clock::now() + kFirstFrameTimeout;
    const std::vector<std::string> environment =
        environment_with({"DISPLAY=" + server.display_name(), "WINEPREFIX=" + prefix}, {"WAYLAND_DISPLAY"});
    for (;;) {
      // The windows a desktop process that gave up put on this display go with it.
      while (prefix_desktop_runs(prefix) || any_window(server.display())) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("an earlier Wine desktop of the prefix stays");
        std::this_thread::sleep_for(50ms);
      }
      launcher_ = std::make_unique<ChildProcess>(std::vector<std::string>{wine_run, "explorer.exe", "/desktop"}, environment,
                                                 std::vector<int>{}, ChildProcess::Streams::quiet);
      while (!any_window(server.display()) && !launcher_->has_exited()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Wine's desktop process did not start");
        std::this_thread::sleep_for(20ms);
      }
      // Its windows, and it still running: the prefix's desktop is this one. (One that began
      // beside another desktop, started by something else meanwhile, ends: then wait again.)
      if (any_window(server.display()) && !launcher_->has_exited()) return;
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("an earlier Wine desktop of the prefix stays");
    }
  }

  // Once its X server has gone, the desktop ends; the launcher ends with it.
  void wait_until_ended() {
    if (!launcher_->wait_for_exit(std::chrono::seconds(30))) launcher_->stop();
  }

 private:
  std::unique_ptr<ChildProcess> launcher_;
};

class WineSession : public XSession {
 public:
  WineSession(const SessionOptions& options, const XServerOptions& x_options, const PlatformSettings& settings)
      : XSession(x_options),
        wine_run_(settings["wine_run"]),
        frames_dump_(settings["windows_frames_dump"]),
        hold_(settings["wine_prefixes"]),
        desktop_(server(), wine_run_, hold_.prefix()) {
    start_program({wine_run_, settings["program"]},
                  {"WINEPREFIX=" + hold_.prefix(),
                   "VEMBA_TEST_COUNT_NANOSECONDS=" + std::to_string(options.count_duration.count())},
                  kFirstFrameTimeout);
    // Wine times the program's input by the X server's clock, set off by the difference between
    // the two clocks at the first input the program takes in, and later only ever made smaller.
    // A first input taken in late would put all later input out by that delay: clicks a second
    // apart, taken in together, would seem to come within a double-click's time. So the first
    // input is a key that types nothing, which the program takes in at once, at the first step.
    hands().tap(Key::shift);
  }

  // The prefix is let go only once its desktop, and so everything of the session, has ended.
  ~WineSession() override {
    end_program_and_server();
    desktop_.wait_until_ended();
  }

 protected:
  std::chrono::milliseconds ending_timeout() const override { return std::chrono::seconds(20); }

  const FrameSet& reference_frames() override {
    if (!windows_frames_) {
      windows_frames_.emplace(decode_with_windows(wine_run_, hold_.prefix(), server().display_name(), frames_dump_));
    }
    return *windows_frames_;
  }

 private:
  std::string wine_run_;
  std::string frames_dump_;
  PrefixHold hold_;
  WineDesktop desktop_;
  std::optional<FrameSet> windows_frames_;
};

}  // namespace

std::unique_ptr<XSession> launch_wine_program(const SessionOptions& options, const XServerOptions& x_options) {
  return std::make_unique<WineSession>(options, x_options, PlatformSettings::chosen());
}
