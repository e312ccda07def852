#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A child process that never outlives its owner: the destructor kills what is still running
// and reaps it, so a failed test leaves nothing behind.
class ChildProcess {
 public:
  // Where the child's standard streams go: this process's own; standard output and error to
  // /dev/null; or standard input and output to pipes of the owner (to_child(), from_child()),
  // standard error to this process's own.
  enum class Streams { inherited, quiet, piped };

  // Starts `arguments[0]` with `environment` (each "NAME=value"), in a session of its own.
  // Descriptors listed in `inherited_descriptors` stay open in the child; every other one is
  // closed on exec. With `errors_file`, the child's standard error goes to that file instead.
  ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
               const std::vector<int>& inherited_descriptors = {}, Streams streams = Streams::inherited,
               const std::string& errors_file = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // The owner's ends of the pipes (Streams::piped), or -1.
  int to_child() const { return to_child_; }
  int from_child() const { return from_child_; }

  // The raw wait status once the process has ended, waiting at most `timeout`.
  std::optional<int> wait_for_exit(std::chrono::milliseconds timeout);
  bool has_exited();

  // SIGTERM, then SIGKILL if it is still there after `grace`; always reaps. Whatever else is left
  // in its process group is killed too.
  void stop(std::chrono::milliseconds grace = std::chrono::milliseconds(500));

 private:
  pid_t pid_ = -1;
  int to_child_ = -1;
  int from_child_ = -1;
  std::optional<int> status_;
  bool swept_ = false;
};

// The processes of a session still running (zombies left out), by process id; a child started
// here leads a session whose id is its own process id.
std::vector<pid_t> processes_in_session(pid_t session);
// "1234 dbus-launch --autolaunch ...": a process's id and its command line, for failure messages.
std::string describe_process(pid_t pid);

// "exited with status 3", "killed by signal 9": for failure messages.
std::string describe_wait_status(int status);
bool exited_with_status_zero(const std::optional<int>& status);

// The environment of this process with NAME=value put in place of any earlier NAME and the
// names in `removed` taken out.
std::vector<std::string> environment_with(const std::vector<std::string>& replacements,
                                          const std::vector<std::string>& removed = {});
