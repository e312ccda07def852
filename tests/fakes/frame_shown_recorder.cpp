// The loop's hook in the unit tests: writes each frame it is told about into the calls of the
// fake window the test runs, so the order of showing, reporting and event rounds can be checked.
#include "animation/frame_shown.h"
#include "tests/fakes/fake_window.h"

void frame_shown(int l) {
  if (FakeWindow::current != nullptr) FakeWindow::current->calls.push_back("shown " + std::to_string(l));
}
