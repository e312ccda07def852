/*
 * Starts a program with fork and execvpe in a session of its own, with its standard streams wired
 * as `Streams` asks, and follows its end by polling waitpid. Its exit status is kept in `status_`,
 * since a reaped process cannot be waited on again. `stop` signals the whole process group and
 * reaps the leader, and the destructor calls it before closing the owner's pipe ends. The free
 * functions read /proc to find and describe the processes of a session, format wait statuses and
 * build child environments.
 */
#include "tests/harness/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// A pipe whose ends are both closed on exec; the child keeps its own end by duplicating it onto
// a standard stream.
std::pair<int, int> make_pipe() {
  int ends[2];
  // Close-on-exec is set as the pipe is made, so no end stays open across an exec unless the child
  // copies it onto a standard stream.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe failed: ") + std::strerror(errno));
  return {ends[0], ends[1]};
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                           const std::vector<int>& inherited_descriptors, Streams streams,
                           const std::string& errors_file) {
  if (arguments.empty()) throw std::invalid_argument("ChildProcess needs a program to run");
  // The child reads its standard input from `input` and writes its standard output to `output`.
  std::pair<int, int> input{-1, -1}, output{-1, -1};
  if (streams == Streams::piped) {
    input = make_pipe();
    output = make_pipe();
  }
  // Built before fork: the child may only make async-signal-safe calls.
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);

  // Taken before fork, so the child only reads a pointer that already exists.
  const char* errors_path = errors_file.empty() ? nullptr : errors_file.c_str();

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
  if (pid_ == 0) {
    for (int descriptor : inherited_descriptors) {
      const int flags = fcntl(descriptor, F_GETFD);
      // Clearing FD_CLOEXEC keeps a listed descriptor open across exec; a descriptor that is not
      // open (flags below zero) is skipped.
      if (flags >= 0) fcntl(descriptor, F_SETFD, flags & ~FD_CLOEXEC);
    }
    if (streams == Streams::piped) {
      // A dup2 copy has no close-on-exec flag, so the standard streams survive exec while both
      // original pipe ends close.
      dup2(input.first, STDIN_FILENO);
      dup2(output.second, STDOUT_FILENO);
    }
    if (streams == Streams::quiet) {
      const int null_device = open("/dev/null", O_WRONLY);
      // If /dev/null cannot be opened, the child keeps this process's streams.
      if (null_device >= 0) {
        dup2(null_device, STDOUT_FILENO);
        dup2(null_device, STDERR_FILENO);
      }
    }
    // Comes after the quiet branch, so an errors file takes standard error back from /dev/null.
    if (errors_path != nullptr) {
      const int errors = open(errors_path, O_WRONLY | O_CREAT | O_APPEND, 0600);
      if (errors >= 0) dup2(errors, STDERR_FILENO);
    }
    // Its own session, and so its own process group: a terminal's Ctrl-C reaches the test and the
    // test cleans up, and whatever the child leaves running can be told by its session.
    setsid();
    // Searches PATH, so "Xvfb" needs no full path.
    execvpe(argv[0], argv.data(), envp.data());
    // Reached only when exec fails; _exit skips the exit handlers and stdio buffers copied by
    // fork, and the owner sees exit status 127.
    _exit(127);
  }
  if (streams == Streams::piped) {
    // The parent drops the child's ends, so the child reads end-of-file once `to_child_` closes,
    // and `from_child_` reads end-of-file once the child and its heirs have closed their copies.
    close(input.first);
    close(output.second);
    to_child_ = input.second;
    from_child_ = output.first;
  }
}

ChildProcess::~ChildProcess() {
  stop(std::chrono::milliseconds(300));
  if (to_child_ >= 0) close(to_child_);
  if (from_child_ >= 0) close(from_child_);
}

bool ChildProcess::has_exited() {
  if (status_) return true;
  // A process that was never started counts as ended.
  if (pid_ <= 0) return true;
  int status = 0;
  const pid_t result = waitpid(pid_, &status, WNOHANG);
  if (result == pid_) {
    status_ = status;
    return true;
  }
  return false;
}

std::optional<int> ChildProcess::wait_for_exit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!has_exited()) {
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    // Polls every 2 ms until the deadline.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return status_;
}

void ChildProcess::stop(std::chrono::milliseconds grace) {
  if (pid_ <= 0 || swept_) return;
  // The whole process group: what the child started (a session bus, helpers) goes with it.
  if (!has_exited()) {
    // A negative id signals the process group, whose id is `pid_` because the child called setsid.
    kill(-pid_, SIGTERM);
    if (!wait_for_exit(grace)) {
      kill(-pid_, SIGKILL);
      int status = 0;
      if (waitpid(pid_, &status, 0) == pid_) status_ = status;
    }
  }
  // Sent even after the leader is reaped, to take what is left in its group; `swept_` makes every
  // later call return at once.
  kill(-pid_, SIGKILL);
  swept_ = true;
}

std::vector<pid_t> processes_in_session(pid_t session) {
  std::vector<pid_t> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    // Only directories with all-digit names are processes.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text;
    if (!std::getline(stat, text)) continue;  // gone meanwhile
    // pid (comm) state ppid pgrp session ...; the command's name may hold spaces and brackets.
    const auto after_name = text.rfind(')');
    if (after_name == std::string::npos) continue;
    std::istringstream fields(text.substr(after_name + 1));
    char state = 0;
    long parent = 0, group = 0, its_session = 0;
    if (!(fields >> state >> parent >> group >> its_session)) continue;
    if (its_session == session && state != 'Z') found.push_back(static_cast<pid_t>(std::stol(name)));
  }
  return found;
}

std::string describe_process(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
  std::string command{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // The arguments in cmdline are separated by NUL bytes.
  std::replace(command.begin(), command.end(), '\0', ' ');
  return std::to_string(pid) + " " + command;
}

std::string describe_wait_status(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "ended with wait status " + std::to_string(status);
}

bool exited_with_status_zero(const std::optional<int>& status) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

std::vector<std::string> environment_with(const std::vector<std::string>& replacements,
                                          const std::vector<std::string>& removed) {
  // An entry without '=' is all name.
  auto name_of = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text(*entry);
    const std::string name = name_of(text);
    const bool replaced = std::any_of(replacements.begin(), replacements.end(),
                                      [&](const std::string& r) { return name_of(r) == name; });
    const bool dropped = std::find(removed.begin(), removed.end(), name) != removed.end();
    if (!replaced && !dropped) result.push_back(text);
  }
  // Replacements go last, so each replaced name appears once, with its new value.
  result.insert(result.end(), replacements.begin(), replacements.end());
  return result;
}
