// The committed frames are what the scene renders: rendering the stroke's two ends again
// with POV-Ray and storing them gives back the committed files byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/frames/frame_files.h"

namespace {

std::string quoted(const std::string& text) { return "'" + text + "'"; }

class RerenderTest : public testing::TestWithParam<int> {};

TEST_P(RerenderTest, RenderingAgainGivesTheCommittedFile) {
  const int frame = GetParam();
  const std::filesystem::path work =
      std::filesystem::path(RERENDER_WORK_DIR) / ("Image" + std::to_string(frame));
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);

  const std::string command =
      quoted(CMAKE_COMMAND) + " -DPOVRAY=" + quoted(POVRAY_EXECUTABLE) +
      " -DCONVERTER=" + quoted(PPM_TO_JPEG) + " -DSCENE_DIR=" + quoted(FRAME_SCENE_DIR) +
      " -DWORK_DIR=" + quoted(work.string()) + " -DOUTPUT_DIR=" + quoted(work.string()) +
      " -DFRAMES=" + std::to_string(frame) + " -P " + quoted(FRAME_RENDER_SCRIPT) + " > " +
      quoted((work / "render.log").string()) + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "render failed, see " << (work / "render.log");

  const std::string rendered = (work / ("Image" + std::to_string(frame) + ".jpg")).string();
  EXPECT_TRUE(read_file(rendered) == read_file(frame_path(frame)))
      << rendered << " differs from the committed " << frame_path(frame);
}

// The frames nearest the stroke's innermost and outermost points.
INSTANTIATE_TEST_SUITE_P(StrokeEnds, RerenderTest, testing::Values(3, 15),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Image" + std::to_string(info.param);
                         });

}  // namespace
