/*
 * The constructor starts a reader thread that splits the program's output into lines. It files
 * "shown", "ended" and "fatal" lines apart from answers to commands, under one mutex, and wakes
 * any waiter through arrived_. next_frame and next_answer take lines from these queues on the
 * test's thread, while send writes straight to the program's input. The destructor wakes the
 * reader through a private pipe and joins it, so the thread never outlives the object.
 */
#include "tests/harness/seam_link.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// A word written after the program has gone must fail as a write, not end the test.
void ignore_broken_pipes() {
  // The static lambda runs once per process, and SIGPIPE stays ignored process-wide from then on.
  static const bool ignored = [] {
    signal(SIGPIPE, SIG_IGN);
    return true;
  }();
  (void)ignored;
}

// A line counts as the program's own when it starts with "shown ", is exactly "ended", or starts
// with "fatal". Every other line is an answer.
bool is_programs_own(const std::string& line) {
  return line.rfind("shown ", 0) == 0 || line == "ended" || line.rfind("fatal", 0) == 0;
}

}  // namespace

SeamLink::SeamLink(ChildProcess& program) : program_(program) {
  if (program.to_child() < 0 || program.from_child() < 0) throw std::logic_error("the program's streams are not piped");
  ignore_broken_pipes();
  // This pipe exists only so that the destructor can wake the reader's poll. O_CLOEXEC keeps its
  // ends out of any child started later.
  if (pipe2(stop_reading_, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  reader_ = std::thread([this] { read_lines(); });
}

SeamLink::~SeamLink() {
  const char stop = 0;
  (void)!write(stop_reading_[1], &stop, 1);
  reader_.join();
  close(stop_reading_[0]);
  close(stop_reading_[1]);
}

void SeamLink::read_lines() {
  std::string buffered;
  for (;;) {
    pollfd watched[2] = {{program_.from_child(), POLLIN, 0}, {stop_reading_[0], POLLIN, 0}};
    if (poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // The stop byte is checked before the program's output, so destruction ends reading even while
    // output is waiting.
    if (watched[1].revents != 0) return;
    char chunk[4096];
    const ssize_t got = read(program_.from_child(), chunk, sizeof chunk);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // A read of zero means the program's output has ended. Any other error also ends reading, and
    // closed_ is set below.
    if (got <= 0) break;
    buffered.append(chunk, static_cast<std::size_t>(got));
    std::lock_guard lock(mutex_);
    // A partial line stays in buffered until its newline arrives, so a last fragment without one
    // is never filed.
    for (auto end = buffered.find('\n'); end != std::string::npos; end = buffered.find('\n')) {
      std::string line = buffered.substr(0, end);
      buffered.erase(0, end + 1);
      (is_programs_own(line) ? program_lines_ : answers_).push_back(std::move(line));
    }
    arrived_.notify_all();
  }
  std::lock_guard lock(mutex_);
  closed_ = true;
  arrived_.notify_all();
}

std::optional<int> SeamLink::next_frame(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!program_lines_.empty()) {
      const std::string line = program_lines_.front();
      program_lines_.pop_front();
      // "shown 7" gives 7. Any other line here ends the session: nothing is returned, and
      // program_ended_ makes every later call return nothing at once.
      if (line.rfind("shown ", 0) == 0) return std::stoi(line.substr(6));
      // The program has ended, saying so; it says nothing more.
      if (line == "ended") said_ended_ = true;
      // "fatal boom" gives "boom". A bare "fatal" gives an empty report, which still counts as a
      // report.
      if (line.rfind("fatal", 0) == 0) fatal_ = line.size() > 6 ? line.substr(6) : "";
      program_ended_ = true;
      return std::nullopt;
    }
    if (closed_ || program_ended_) return std::nullopt;
    // Looked at in turns, so that a program that ended while something it started still holds
    // its standard output is seen to have ended.
    if (arrived_.wait_for(lock, std::chrono::milliseconds(50)) == std::cv_status::timeout) {
      // Each 50 ms of quiet, the process is checked. If it has exited, the lock is released for a
      // moment so that the reader can file its last lines, and those lines are handled before
      // nothing is returned.
      if (program_.has_exited()) {
        lock.unlock();
        // Whatever it wrote before it ended is read first.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        lock.lock();
        if (program_lines_.empty()) return std::nullopt;
        continue;
      }
      if (Clock::now() > deadline) {
        throw std::runtime_error("the program neither showed a frame nor ended within " + std::to_string(timeout.count()) +
                                 " ms");
      }
    }
  }
}

std::string SeamLink::next_answer(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // A time-out throws. Output that has ended with no answer waiting throws too.
  if (!arrived_.wait_for(lock, timeout, [&] { return !answers_.empty() || closed_; })) {
    throw std::runtime_error("no answer within " + std::to_string(timeout.count()) + " ms");
  }
  if (answers_.empty()) throw std::runtime_error("the program's launcher is gone");
  std::string answer = answers_.front();
  answers_.pop_front();
  return answer;
}

bool SeamLink::send(std::string_view word) {
  std::string line(word);
  line += '\n';
  std::size_t written = 0;
  while (written < line.size()) {
    const ssize_t result = write(program_.to_child(), line.data() + written, line.size() - written);
    if (result < 0 && errno == EINTR) continue;
    // Partial writes are continued. A closed pipe fails here with an error instead of a signal,
    // because SIGPIPE is ignored.
    if (result <= 0) return false;
    written += static_cast<std::size_t>(result);
  }
  return true;
}

std::optional<std::string> SeamLink::fatal_report() const {
  std::lock_guard lock(mutex_);
  return fatal_;
}

bool SeamLink::said_ended() const {
  std::lock_guard lock(mutex_);
  return said_ended_;
}
