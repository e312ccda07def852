// The browser's program, in Debian's Chromium, headless: a launcher (tests/web/launcher.mjs)
// serves the testing site, opens it, and speaks for the program on its standard streams: the
// seam's lines, and one answer to each command of the test's hands and eyes.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/harness/frame_match.h"
#include "tests/harness/frame_set.h"
#include "tests/harness/launchers.h"
#include "tests/harness/window_layout.h"

namespace {

using namespace std::chrono_literals;

// Generous: a page loads the program, compiles it and decodes 24 pictures before its first frame,
// on a machine that may be running other tests at the same time.
constexpr auto kFirstFrameTimeout = std::chrono::seconds(180);
constexpr auto kAnswerTimeout = std::chrono::seconds(60);
// The page's viewport: the tests' screen, so that a drag can leave the area on every side.
const std::string kViewport =
    std::to_string(window_layout::kTestScreenWidth) + "x" + std::to_string(window_layout::kTestScreenHeight);

// A binary PPM (P6) of 8-bit channels, as the launcher writes its screenshots.
RgbImage read_ppm(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, most = 0;
  file >> magic >> width >> height >> most;
  file.get();
  if (magic != "P6" || most != 255 || width <= 0 || height <= 0) throw std::runtime_error("not a screenshot: " + path);
  RgbImage image(width, height);
  file.read(reinterpret_cast<char*>(image.bytes.data()), static_cast<std::streamsize>(image.bytes.size()));
  if (!file) throw std::runtime_error("a cut-off screenshot: " + path);
  return image;
}

class BrowserSession;

// The user's hands on the page, through the launcher. Inputs are sent one after another without
// waiting for each answer (a flood is thousands of them); the launcher plays them in order, and
// the answers are all taken in before the program's next word, which the launcher passes on only
// once the page has handled every input before it.
class BrowserHands : public Hands {
 public:
  explicit BrowserHands(BrowserSession& session) : session_(session) {}
  void sync() override;
  void end_input() override;

 protected:
  void play_character(char character) override;
  void play_key(Key key) override;
  void play_pointer(int column, int row) override;
  void play_button(Button button, bool down) override;
  void play_close_request() override { throw std::logic_error("a page has no close button"); }

 private:
  BrowserSession& session_;
};

// The user's eyes on the page: what the browser shows of the area, from a screenshot of it.
class BrowserEyes : public Eyes {
 public:
  explicit BrowserEyes(BrowserSession& session) : session_(session) {}
  std::optional<int> frame() override;
  InteriorComparison compare_interior(int index) override;
  RgbImage client_area() override;
  std::string caption() override;

 private:
  BrowserSession& session_;
};

class BrowserSession : public PlatformSession {
 public:
  BrowserSession(const SessionOptions& options, const PlatformSettings& settings) : hands_(*this), eyes_(*this) {
    // The frames to know the page's pictures by (the browser decodes them exactly as
    // libjpeg-turbo does) take about a second to decode, the test's first look needs them, and
    // the page's start-up leaves this process waiting meanwhile: decoded beside it, the first
    // look no longer waits for them.
    frames_decoded_ = std::async(std::launch::async, [] { program_frames(); });
    launcher_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{settings["node"], settings["launcher"], "--site", settings["program"], "--count-ns",
                                 std::to_string(options.count_duration.count()), "--viewport", kViewport},
        environment_with({}, {"DISPLAY", "WAYLAND_DISPLAY"}), std::vector<int>{}, ChildProcess::Streams::piped);
    seam_.emplace(*launcher_);
    const std::optional<int> first = seam_->next_frame(kFirstFrameTimeout);
    if (!first) {
      throw std::runtime_error("the page's program ended before it showed a frame" +
                               (seam_->fatal_report() ? ": " + *seam_->fatal_report() : std::string()));
    }
    first_frame_ = *first;
  }

  ~BrowserSession() override {
    if (!launcher_->has_exited()) seam_->send("quit");
    if (!launcher_->wait_for_exit(std::chrono::seconds(20))) launcher_->stop();
    seam_.reset();
    // A fault of the decoding is the first look's to report (it decodes again): ignored here.
    frames_decoded_.wait();
  }

  Hands& hands() override { return hands_; }
  Eyes& eyes() override { return eyes_; }
  SeamLink& seam() override { return *seam_; }

  // The page stays when its program ends: the window that goes is the program's area, which
  // the page takes away for a notice that the illustration has ended.
  bool window_gone() override { return seam_->said_ended(); }

  bool ended_well(std::string& why) override {
    if (seam_->said_ended()) return true;
    why = seam_->fatal_report() ? "fatal: " + *seam_->fatal_report() : "the page's program did not say that it ended";
    return false;
  }

  // Processor time and memory of the page's renderer, where the program's worker runs.
  std::optional<double> program_cpu_seconds() override { return figures().first; }
  std::optional<long> program_memory_kib() override { return figures().second; }
  // The page's and the worker's JavaScript heaps, the program's WebAssembly memory and the memory
  // the whole browser has written of its own (private dirty).
  std::vector<MemoryFigure> memory_figures() override {
    std::istringstream answer(command("memory"));
    std::string word;
    long page_heap = 0, worker_heap = 0, web_assembly = 0, browser = 0;
    if (!(answer >> word >> page_heap >> worker_heap >> web_assembly >> browser) || word != "memory") return {};
    return {{"page heap", page_heap, true},
            {"worker heap", worker_heap, true},
            {"WebAssembly", web_assembly, true},
            {"browser", browser, true}};
  }

  // A command of the test's and the launcher's answer to it, after those of the inputs before it.
  std::string command(const std::string& line) {
    take_answers();
    if (!seam_->send(line)) throw std::runtime_error("the browser's launcher is gone");
    return seam_->next_answer(kAnswerTimeout);
  }
  // An input, whose answer is taken in later (take_answers).
  void input(const std::string& line) {
    if (!seam_->send(line)) throw std::runtime_error("the browser's launcher is gone");
    ++unanswered_;
  }
  void take_answers() {
    for (; unanswered_ > 0; --unanswered_) {
      const std::string answer = seam_->next_answer(kAnswerTimeout);
      if (answer != "ok") throw std::runtime_error("the launcher answered \"" + answer + "\" to an input");
    }
  }

  // The area as the browser shows it, or only `count` of its rows from `first`: a look at the
  // frame probe's band costs a fraction of the whole area's.
  RgbImage screenshot(int first = 0, int count = window_layout::kClientHeight) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("vemba-browser-" + std::to_string(::getpid()) + "-" + std::to_string(++screenshots_) + ".ppm"))
                                 .string();
    const std::string answer =
        command("rows " + std::to_string(first) + " " + std::to_string(count) + " " + path);
    if (answer != "ok") throw std::runtime_error("the launcher answered \"" + answer + "\" to a screenshot");
    RgbImage image = read_ppm(path);
    std::filesystem::remove(path);
    return image;
  }

 private:
  std::pair<std::optional<double>, std::optional<long>> figures() {
    std::istringstream answer(command("figures"));
    std::string word;
    double cpu = 0;
    long memory = 0;
    if (!(answer >> word >> cpu >> memory) || word != "figures") return {std::nullopt, std::nullopt};
    return {cpu, memory};
  }

  std::future<void> frames_decoded_;
  std::unique_ptr<ChildProcess> launcher_;
  std::optional<SeamLink> seam_;
  BrowserHands hands_;
  BrowserEyes eyes_;
  int screenshots_ = 0;
  int unanswered_ = 0;
};

// The DOM's names of the keys.
std::string dom_key(Key key) {
  switch (key) {
    case Key::escape: return "Escape";
    case Key::enter: return "Enter";
    case Key::backspace: return "Backspace";
    case Key::tab: return "Tab";
    case Key::left: return "ArrowLeft";
    case Key::right: return "ArrowRight";
    case Key::up: return "ArrowUp";
    case Key::down: return "ArrowDown";
    case Key::home: return "Home";
    case Key::end: return "End";
    case Key::insert: return "Insert";
    case Key::delete_forward: return "Delete";
    case Key::f1: return "F1";
    case Key::f5: return "F5";
    case Key::f12: return "F12";
    case Key::shift: return "Shift";
    case Key::keypad_plus: return "NumpadAdd";
    case Key::pause: return "Pause";
  }
  throw std::invalid_argument("no DOM name for key " + std::to_string(static_cast<int>(key)));
}

void BrowserHands::sync() { session_.take_answers(); }
// The launcher answers each input once the page has it, and passes the program's next word on
// only after that: taking every answer in is all it needs.
void BrowserHands::end_input() { session_.take_answers(); }

void BrowserHands::play_character(char character) { session_.input(std::string("type ") + character); }
void BrowserHands::play_key(Key key) { session_.input("key " + dom_key(key)); }
void BrowserHands::play_pointer(int column, int row) {
  session_.input("move " + std::to_string(column) + " " + std::to_string(row));
}
// The DOM numbers the buttons 0 left, 1 middle, 2 right.
void BrowserHands::play_button(Button button, bool down) {
  const int number = button == Button::left ? 0 : button == Button::middle ? 1 : 2;
  session_.input(std::string(down ? "down " : "up ") + std::to_string(number));
}

std::optional<int> BrowserEyes::frame() {
  const std::vector<int> rows = probe_band_rows();
  const auto [lowest, highest] = std::minmax_element(rows.begin(), rows.end());
  const int first = *lowest + window_layout::kEdge;
  const RgbImage shown = session_.screenshot(first, *highest - *lowest + 1);
  RgbImage band(window_layout::kVisibleFrameColumns, static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (int column = 0; column < window_layout::kVisibleFrameColumns; ++column) {
      const Rgb pixel = shown.at(column + window_layout::kEdge, rows[i] + window_layout::kEdge - first);
      std::uint8_t* out = band.row(static_cast<int>(i)) + column * 3;
      out[0] = pixel.red, out[1] = pixel.green, out[2] = pixel.blue;
    }
  }
  return identify_frame(program_frames(), rows, band);
}

InteriorComparison BrowserEyes::compare_interior(int index) {
  const RgbImage area = session_.screenshot();
  using namespace window_layout;
  RgbImage interior(kVisibleFrameColumns, kVisibleFrameRows);
  for (int row = 0; row < kVisibleFrameRows; ++row) {
    for (int column = 0; column < kVisibleFrameColumns; ++column) {
      const Rgb pixel = area.at(column + kEdge, row + kEdge);
      std::uint8_t* out = interior.row(row) + column * 3;
      out[0] = pixel.red, out[1] = pixel.green, out[2] = pixel.blue;
    }
  }
  return ::compare_interior(interior, kVisibleFrameRows, program_frames().frame(index));
}

RgbImage BrowserEyes::client_area() { return session_.screenshot(); }

std::string BrowserEyes::caption() {
  const std::string answer = session_.command("caption");
  constexpr std::string_view kCaption = "caption ";
  if (answer.rfind(kCaption, 0) != 0) throw std::runtime_error("the launcher answered \"" + answer + "\" to caption");
  return answer.substr(kCaption.size());
}

}  // namespace

std::unique_ptr<PlatformSession> launch_browser_program(const SessionOptions& options, const PlatformSettings& settings) {
  return std::make_unique<BrowserSession>(options, settings);
}
