#include "tests/harness/session.h"

Session::Session(const SessionOptions& options)
    : platform_(launch_program(options)), input(platform_->hands()), screen(platform_->eyes()), passes(*platform_) {}

bool Session::ended_with_status_zero(std::string& why) { return platform_->ended_well(why); }

bool Session::window_gone() { return platform_->window_gone(std::chrono::seconds(5)); }
