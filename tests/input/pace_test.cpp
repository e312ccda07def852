/*
 * Checks how a pointer move sets the pace. The move handler stores 30 × X × Y in k, worked out in
 * double and narrowed to a single, and the pauses after the move count from that value. Products
 * too large for a single raise a fatal error that mentions overflow and leave k as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "errors/fatal_error.h"
#include "tests/fakes/field_printer.h"
#include "tests/fakes/fake_session.h"

namespace {

// Pointer coordinates of interior pixel (column, row), as the window reports them.
float pointer_x(int column) { return static_cast<float>(column) * 14.882806f / 1014; }
// Row 367 gives 14.3359375 here, and column 507 gives 7.441403 above.
float pointer_y(int row) { return static_cast<float>(row) * 0.0390625f; }

TEST(Pace, ThePointerPositionSetsTheCountsOfTheFollowingPauses) {
  struct PaceCase {
    const char* where;
    float X, Y;
    std::int64_t counts;
  };
  // Near the centre, 30 × 7.441403 × 14.3359375 is about 3200.4, and each pause then counts 3201.
  // Negative products, as when only one coordinate is dragged past the edge, give 0 counts. X of
  // -1 with Y of -0.5 gives a product of 15 and 16 counts.
  const PaceCase cases[] = {
      {"top-left pixel", pointer_x(0), pointer_y(0), 1},
      {"top row", pointer_x(600), pointer_y(0), 1},
      {"left column", pointer_x(0), pointer_y(500), 1},
      {"near the centre", pointer_x(507), pointer_y(367), 3'201},
      {"bottom-right visible pixel", pointer_x(1013), pointer_y(733), 12'772},
      {"dragged out to the left", -1.0f, pointer_y(367), 0},
      {"dragged out above", pointer_x(507), -0.5f, 0},
      {"dragged out left and above", -1.0f, -0.5f, 16},
      {"dragged out below the client area", pointer_x(1013), pointer_y(900), 15'682},
  };
  for (const PaceCase& c : cases) {
    SCOPED_TRACE(c.where);
    FakeSession session;
    session.during_pause(1, session.move(c.X, c.Y));
    session.run(3);

    EXPECT_EQ(session.form.k, Field::single(static_cast<float>((double{c.X} * 30) * c.Y)));
    // The first pause runs before the move, at the starting pace, so only the second and third
    // show the new counts.
    EXPECT_EQ(session.counter.counts_per_pause,
              (std::vector<std::int64_t>{1'000'001, c.counts, c.counts}));
    // The pace alone changes nothing else: the cycle runs on in its initial run.
    EXPECT_EQ(session.pass_frames(), (std::vector<int>{1, 2, 3}));
  }
}

TEST(Pace, AProductNoSingleCanHoldIsFatalAndStoresNothing) {
  constexpr float largest = std::numeric_limits<float>::max();
  constexpr float infinity = std::numeric_limits<float>::infinity();
  // Each product leaves the single range of about 3.4e38: 30 × 1e20 × 1e20 is 3e41, and 30 × the
  // largest single overflows too.
  const std::pair<float, float> faults[] = {
      {1e20f, 1e20f},
      {-1e20f, 1e20f},
      {largest, 1.0f},
      {infinity, 1.0f},
      {std::nanf(""), 1.0f},
      {infinity, 0.0f},  // not a number
  };
  for (const auto& [X, Y] : faults) {
    SCOPED_TRACE(testing::Message() << "X " << X << ", Y " << Y);
    FakeSession session;
    session.form.k = Field::int32(1000000);
    try {
      session.form.Picture1_MouseMove(0, 0, X, Y);
      ADD_FAILURE() << "no fatal error";
    } catch (const FatalError& error) {
      EXPECT_NE(std::string(error.what()).find("overflow"), std::string::npos) << error.what();
    }
    // k keeps its earlier int32 value, so nothing is stored when the product fails.
    EXPECT_EQ(session.form.k, Field::int32(1000000));
  }
}

TEST(Pace, TheLargestProductsASingleCanHoldAreStored) {
  // 30 × 1e19 × 1e18 is 3e38, just inside the single range, and it is stored with either sign.
  const std::pair<float, float> largest_products[] = {{1e19f, 1e18f}, {-1e19f, 1e18f}};
  for (const auto& [X, Y] : largest_products) {
    SCOPED_TRACE(testing::Message() << "X " << X << ", Y " << Y);
    FakeSession session;
    session.form.Picture1_MouseMove(0, 0, X, Y);
    EXPECT_EQ(session.form.k, Field::single(static_cast<float>((double{X} * 30) * Y)));
  }
}

}  // namespace
