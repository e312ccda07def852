// The fatal report as the user meets it on a desktop: a box of the program's own on the display,
// which stays until dismissed, and the same words on standard error; then status 1.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "tests/harness/child_process.h"
#include "tests/harness/x11/x_windows.h"
#include "tests/harness/x11/xtest_input.h"
#include "tests/harness/x11/xvfb_session.h"

namespace {

using namespace std::chrono_literals;

constexpr char kMessage[] = "the frame pictures could not be decoded (a fault made by the test)";

struct Way {
  const char* name;
  std::function<void(Display*, XTestInput&, Window)> dismiss;
};

// Pixels of the box's text: dark ones on its light face.
int dark_pixels(const RgbImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).luminance() < 64) ++dark;
    }
  }
  return dark;
}

class FatalReport : public testing::TestWithParam<Way> {};

TEST_P(FatalReport, ShowsABoxUntilDismissedAndSaysItOnStandardError) {
  XvfbSession server;
  Display* display = server.display();
  XTestInput input(display);
  char errors_path[] = "/tmp/vemba-fatal-report-XXXXXX";
  const int errors_descriptor = mkstemp(errors_path);
  ASSERT_GE(errors_descriptor, 0);
  close(errors_descriptor);
  ChildProcess program({VEMBA_FATAL_REPORT_BOX_PATH, kMessage},
                       environment_with({"DISPLAY=" + server.display_name()}, {"WAYLAND_DISPLAY"}), {},
                       ChildProcess::Streams::quiet, errors_path);

  const auto box = wait_for_window(display, "Project1", 20s);
  ASSERT_TRUE(box.has_value()) << "no box titled Project1 appeared";
  const ClientGeometry place = client_geometry(display, *box);
  // Drawn, not blank: the message's words and the button's.
  int dark = 0;
  for (int attempt = 0; attempt < 100 && dark == 0; ++attempt) {
    dark = dark_pixels(grab_window(display, *box, 0, 0, place.width, place.height));
    if (dark == 0) std::this_thread::sleep_for(20ms);
  }
  EXPECT_GT(dark, 200) << "the box shows no text";
  EXPECT_FALSE(program.wait_for_exit(300ms).has_value()) << "the program ended before the box was dismissed";

  GetParam().dismiss(display, input, *box);
  const auto status = program.wait_for_exit(10s);
  ASSERT_TRUE(status.has_value()) << "the box stayed after " << GetParam().name;
  EXPECT_EQ(describe_wait_status(*status), "exited with status 1");
  std::ifstream errors_file(errors_path);
  const std::string errors{std::istreambuf_iterator<char>(errors_file), std::istreambuf_iterator<char>()};
  std::filesystem::remove(errors_path);
  std::string expected = "vemba-kidney: Run-time error: ";
  expected += kMessage;
  EXPECT_NE(errors.find(expected), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    EachWayToDismissIt, FatalReport,
    testing::Values(
        Way{"Enter",
            [](Display*, XTestInput& input, Window) {
              // With the pointer off the box, in the screen's corner: the keys reach the box only
              // if it took the keyboard, as it must on a desktop without a window manager.
              input.move_to(0, 0);
              input.tap(XK_Return);
            }},
        Way{"OkButton",
            [](Display* display, XTestInput& input, Window box) {
              // The button sits in the middle of the box's bottom, 16 px above its edge and 26 px high.
              const ClientGeometry place = client_geometry(display, box);
              input.move_to(place.x + place.width / 2, place.y + place.height - 16 - 13);
              input.click(Button1);
            }},
        Way{"CloseButton", [](Display* display, XTestInput&, Window box) { ASSERT_TRUE(request_close(display, box)); }}),
    [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

}  // namespace
