#include "tests/harness/session.h"

// platform_ is declared before input, screen and passes, so it is set before they bind to it.
Session::Session(const SessionOptions& options) : Session(launch_program(options)) {}

Session::Session(std::unique_ptr<PlatformSession> platform)
    : platform_(std::move(platform)), input(platform_->hands()), screen(platform_->eyes()), passes(*platform_) {}
