// A build without the browser's program (VEMBA_WEB off) writes no browser settings for the tests
// to choose, so only settings made by hand can ask for the browser: they are told why it is not there.
#include <stdexcept>

#include "tests/harness/launchers.h"

std::unique_ptr<PlatformSession> launch_browser_program(const SessionOptions&, const PlatformSettings&) {
  throw std::runtime_error("this build has no browser program to launch: configure it with -DVEMBA_WEB=ON");
}
