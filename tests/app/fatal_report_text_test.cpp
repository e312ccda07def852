/*
 * Checks that the fatal report puts a fixed prefix before its cause, and that an empty cause gets
 * a fallback wording.
 */
#include <gtest/gtest.h>

#include "app/fatal_error_report.h"

TEST(FatalReportText, NamesTheCauseAndNeverEndsEmpty) {
  EXPECT_EQ(fatal_report_text("cannot open the display: :9"), "Run-time error: cannot open the display: :9");
  EXPECT_EQ(fatal_report_text(""), "Run-time error: an unknown fault ended the program");
}
