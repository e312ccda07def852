#include "tests/window/harness/program_session.h"

#include "tests/window/harness/frame_set.h"

ProgramSession::ProgramSession(const ProgramOptions& options)
    : input(server.display()),
      probe(program_frames(), server.display()),
      program(server, window_layout::kCaption, options.start, VEMBA_TESTING_PROGRAM_PATH,
              {"VEMBA_TEST_COUNT_NANOSECONDS=" + std::to_string(options.count_duration.count())}) {}

void ProgramSession::point_at_interior(int column, int row) {
  input.move_to(window_layout::interior_screen_x(column), window_layout::interior_screen_y(row));
}

bool ends_with_status_zero(ProgramUnderTest& program, std::chrono::milliseconds timeout, std::string& why) {
  const auto status = program.wait_for_exit(timeout);
  if (!status) {
    why = "the program was still running after " + std::to_string(timeout.count()) + " ms";
    return false;
  }
  why = describe_wait_status(*status);
  return exited_with_status_zero(status);
}
