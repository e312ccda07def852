#include "tests/harness/seam_link.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// A word written after the program has gone must fail as a write, not end the test.
void ignore_broken_pipes() {
  static const bool ignored = [] {
    signal(SIGPIPE, SIG_IGN);
    return true;
  }();
  (void)ignored;
}

}  // namespace

SeamLink::SeamLink(ChildProcess& program) : program_(program) {
  if (program.to_child() < 0 || program.from_child() < 0) throw std::logic_error("the program's streams are not piped");
  ignore_broken_pipes();
}

std::optional<std::string> SeamLink::next_line(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    if (const auto end = buffered_.find('\n'); end != std::string::npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    if (closed_) return std::nullopt;
    // Looked at in short turns, so that a program that ended while others still hold its
    // standard output (a helper it started) is seen to have ended.
    pollfd readable{program_.from_child(), POLLIN, 0};
    const int ready = poll(&readable, 1, 50);
    if (ready < 0 && errno != EINTR) throw std::runtime_error("cannot wait for the program's word");
    if (ready > 0) {
      char chunk[4096];
      const ssize_t got = read(program_.from_child(), chunk, sizeof chunk);
      if (got > 0) {
        buffered_.append(chunk, static_cast<std::size_t>(got));
        continue;
      }
      if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) closed_ = true;
      continue;
    }
    if (program_.has_exited()) {
      // Whatever it wrote before it ended is read first.
      pollfd left{program_.from_child(), POLLIN, 0};
      if (poll(&left, 1, 0) <= 0) closed_ = true;
      continue;
    }
    if (Clock::now() > deadline) {
      throw std::runtime_error("the program neither showed a frame nor ended within " + std::to_string(timeout.count()) +
                               " ms");
    }
  }
}

std::optional<int> SeamLink::next_frame(std::chrono::milliseconds timeout) {
  for (;;) {
    const std::optional<std::string> line = next_line(timeout);
    if (!line) return std::nullopt;
    constexpr std::string_view kShown = "shown ";
    if (line->rfind(kShown, 0) == 0) return std::stoi(line->substr(kShown.size()));
    // Not the seam's: kept for a failure message.
    stray_ += *line + "\n";
  }
}

bool SeamLink::send(std::string_view word) {
  std::string line(word);
  line += '\n';
  std::size_t written = 0;
  while (written < line.size()) {
    const ssize_t result = write(program_.to_child(), line.data() + written, line.size() - written);
    if (result < 0 && errno == EINTR) continue;
    if (result <= 0) return false;
    written += static_cast<std::size_t>(result);
  }
  return true;
}
