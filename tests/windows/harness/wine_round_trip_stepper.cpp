/*
 * Moves a Wine program on one X round trip at a time. step() grabs the server, resumes the program
 * and looks at /proc until its main thread sleeps polling or reading one of its X connections with
 * nothing unread, stops it with SIGSTOP, then ungrabs so that the server carries out the held
 * requests, and waits until the answer's bytes arrive on that connection. The program's X sockets
 * are duplicated into this process with pidfd_getfd and cached by the program's descriptor number,
 * so that FIONREAD can be asked of them. release() closes the duplicates, ungrabs and resumes the
 * program.
 */
#include "tests/windows/harness/wine_round_trip_stepper.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/window/harness/process_state.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How often the program's state is looked at while waiting for it.
constexpr auto kLookInterval = 200us;
// Looks in a row that must find the program waiting on the same connection, without having woken
// in between: a program that only passes through a wait wakes in between.
constexpr int kQuietLooks = 4;

// The call the main thread sleeps in and its first argument, from /proc/<pid>/syscall.
struct SystemCall {
  // Stays -1 unless a line is parsed.
  long number = -1;
  unsigned long first_argument = 0;
};

// The file holds "running" while the thread is on a processor, otherwise the call number in
// decimal followed by its arguments in hexadecimal.
std::optional<SystemCall> main_thread_call(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  std::string number_text, argument_text;
  // An unreadable file, as when the process is gone, gives nothing, as does a running thread.
  if (!(file >> number_text >> argument_text) || number_text == "running") return std::nullopt;
  SystemCall call;
  call.number = std::stol(number_text);
  call.first_argument = std::stoul(argument_text, nullptr, 16);
  return call;
}

// The first descriptor a poll waits on, read from the program's memory (the X library waits for
// its answer polling its one connection).
std::optional<int> first_polled_descriptor(pid_t pid, unsigned long address) {
  // Reading another process's memory needs ptrace access to it; without it nothing is returned.
  const int memory = open(("/proc/" + std::to_string(pid) + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
  if (memory < 0) return std::nullopt;
  pollfd first{};
  // Reads just the first pollfd of the array whose address the poll call was given.
  const ssize_t got = pread(memory, &first, sizeof first, static_cast<off_t>(address));
  close(memory);
  if (got != static_cast<ssize_t>(sizeof first)) return std::nullopt;
  return first.fd;
}

// `number` is the display number after the colon, so ":5" matches only a peer socket path ending
// in "/tmp/.X11-unix/X5".
bool connected_to_display(int descriptor, const std::string& number) {
  sockaddr_un peer{};
  socklen_t length = sizeof peer;
  if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sun_family != AF_UNIX) return false;
  std::string_view path(peer.sun_path, length - offsetof(sockaddr_un, sun_path));
  // Abstract socket names begin with a NUL byte and the length may count trailing NULs; both are
  // stripped so either form compares the same.
  if (!path.empty() && path.front() == '\0') path.remove_prefix(1);
  while (!path.empty() && path.back() == '\0') path.remove_suffix(1);
  return path == "/tmp/.X11-unix/X" + number;
}

}  // namespace

WineRoundTripStepper::WineRoundTripStepper(XvfbSession& server, WineProgram& program)
    : server_(server), program_(program), pidfd_(static_cast<int>(syscall(SYS_pidfd_open, program.pid(), 0))) {
  if (pidfd_ < 0) throw std::runtime_error("cannot look into the program (pidfd_open)");
}

WineRoundTripStepper::~WineRoundTripStepper() {
  release();
  close(pidfd_);
}

void WineRoundTripStepper::forget_connections() {
  // Only this process's duplicates are closed; the program's own descriptors stay open.
  for (const auto& [program_descriptor, ours] : connections_) close(ours);
  connections_.clear();
}

void WineRoundTripStepper::release() {
  forget_connections();
  XUngrabServer(server_.display());
  // The ungrab reaches the server before the program runs again.
  XSync(server_.display(), False);
  if (!program_.has_exited()) program_.resume();
}

std::optional<int> WineRoundTripStepper::x_connection(int program_descriptor) {
  if (const auto known = connections_.find(program_descriptor); known != connections_.end()) return known->second;
  // The duplicate shares the program's open socket, so FIONREAD on it counts the bytes the program
  // has not yet read.
  const int ours = static_cast<int>(syscall(SYS_pidfd_getfd, pidfd_, program_descriptor, 0));
  if (ours < 0) return std::nullopt;
  const std::string& name = server_.display_name();
  // Descriptors that are not X connections to this display are closed and not cached, so each look
  // duplicates them again.
  if (!connected_to_display(ours, name.substr(name.find(':') + 1))) {
    close(ours);
    return std::nullopt;
  }
  connections_[program_descriptor] = ours;
  return ours;
}

int WineRoundTripStepper::unread_bytes(int program_descriptor) {
  const auto ours = x_connection(program_descriptor);
  int bytes = 0;
  // -1 when the descriptor is not an X connection or the ioctl fails; blocked_on_server takes any
  // nonzero value as not blocked.
  if (!ours || ioctl(*ours, FIONREAD, &bytes) != 0) return -1;
  return bytes;
}

std::optional<int> WineRoundTripStepper::waiting_connection() {
  const auto state = main_thread_state(program_.pid());
  // Only an interruptible sleep ('S') can be a wait on the server.
  if (!state || state->state != 'S') return std::nullopt;
  const auto call = main_thread_call(program_.pid());
  if (!call) return std::nullopt;
  std::optional<int> descriptor;
  switch (call->number) {
    // Poll's first argument is the address of its pollfd array, not a descriptor.
    case SYS_poll:
    case SYS_ppoll:
      descriptor = first_polled_descriptor(program_.pid(), call->first_argument);
      break;
    case SYS_read:
    case SYS_readv:
    case SYS_recvfrom:
    case SYS_recvmsg:
      descriptor = static_cast<int>(call->first_argument);
      break;
    default:
      return std::nullopt;
  }
  if (!descriptor || !x_connection(*descriptor)) return std::nullopt;
  return descriptor;
}

// Four looks 200 microseconds apart must each find the same connection waited on, nothing unread
// on it, and an unchanged count of voluntary switches; a thread that woke between looks has a
// higher count.
std::optional<int> WineRoundTripStepper::blocked_on_server() {
  std::optional<int> waited;
  long switches = -1;
  for (int look = 0; look < kQuietLooks; ++look) {
    if (look > 0) std::this_thread::sleep_for(kLookInterval);
    const auto state = main_thread_state(program_.pid());
    const auto connection = waiting_connection();
    if (!state || !connection || (waited && *connection != *waited)) return std::nullopt;
    if (unread_bytes(*connection) != 0) return std::nullopt;
    if (look > 0 && state->voluntary_switches != switches) return std::nullopt;
    waited = connection;
    switches = state->voluntary_switches;
  }
  return waited;
}

// After SIGSTOP the thread shows 'T', or 't' under a tracer; a state that cannot be read, or an
// exit, also ends the wait.
void WineRoundTripStepper::wait_until_stopped(Clock::time_point deadline) {
  for (;;) {
    const auto state = main_thread_state(program_.pid());
    if (!state || state->state == 'T' || state->state == 't' || program_.has_exited()) return;
    if (Clock::now() > deadline) throw std::runtime_error("the program did not stop: " + describe_main_thread());
    std::this_thread::sleep_for(kLookInterval);
  }
}

// Builds the text for error messages: thread state, the raw syscall line and the unread bytes of
// each cached connection.
std::string WineRoundTripStepper::describe_main_thread() {
  const auto state = main_thread_state(program_.pid());
  std::ifstream file("/proc/" + std::to_string(program_.pid()) + "/syscall");
  std::string call;
  std::getline(file, call);
  std::string connections;
  for (const auto& [program_descriptor, ours] : connections_) {
    connections += " " + std::to_string(program_descriptor) + ":" + std::to_string(unread_bytes(program_descriptor));
  }
  return std::string("main thread state ") + (state ? std::string(1, state->state) : "?") + ", system call " + call +
         ", X connections (descriptor:unread bytes)" + (connections.empty() ? " none" : connections);
}

WineRoundTripStepper::Step WineRoundTripStepper::step(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  Display* display = server_.display();
  // An ended program is released at once, so no grab is left on the server.
  if (program_.has_exited()) {
    release();
    return Step::kEnded;
  }
  XGrabServer(display);
  // The grab is in force before the program resumes, so the server carries out none of its
  // requests while it runs up to its wait.
  XSync(display, False);
  program_.resume();

  // Runs until it waits on the held server, or ends.
  std::optional<int> waited;
  for (;;) {
    if (program_.has_exited()) {
      release();
      return Step::kEnded;
    }
    waited = blocked_on_server();
    if (waited) break;
    if (Clock::now() > deadline) {
      throw std::runtime_error("the program neither waited on the server nor ended in time: " + describe_main_thread());
    }
    std::this_thread::sleep_for(kLookInterval);
  }
  // Stopped while still blocked, so that it cannot run on once the answer comes.
  program_.pause();
  wait_until_stopped(deadline);

  // The server carries out what the program sent; its answer is the sign that all of it is done.
  XUngrabServer(display);
  XSync(display, False);
  // Bytes on the waited connection are the server's answer; the program stays stopped with them
  // unread until the next step resumes it.
  while (unread_bytes(*waited) == 0) {
    if (program_.has_exited()) {
      release();
      return Step::kEnded;
    }
    if (Clock::now() > deadline) throw std::runtime_error("the server did not answer the program in time: " + describe_main_thread());
    std::this_thread::sleep_for(kLookInterval);
  }
  // On return the server is no longer grabbed and the program is held stopped.
  return Step::kAnswered;
}
