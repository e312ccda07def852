#include "tests/window/harness/program_connection.h"

#include <dirent.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

// A copy of another process's descriptor: the same socket, read by the same reads.
int borrow_descriptor(int pidfd, int target) { return static_cast<int>(syscall(SYS_pidfd_getfd, pidfd, target, 0)); }

// Whether the socket is connected to the X server's socket for display `number`, which a client
// reaches under /tmp/.X11-unix/X<number>, in the file system or in the abstract namespace.
bool is_x_connection(int descriptor, const std::string& number) {
  sockaddr_un peer{};
  socklen_t length = sizeof peer;
  if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sun_family != AF_UNIX) return false;
  const std::size_t path_length = length - offsetof(sockaddr_un, sun_path);
  std::string_view path(peer.sun_path, path_length);
  if (!path.empty() && path.front() == '\0') path.remove_prefix(1);
  while (!path.empty() && path.back() == '\0') path.remove_suffix(1);
  return path == "/tmp/.X11-unix/X" + number;
}

}  // namespace

ProgramConnection::ProgramConnection(pid_t pid, const std::string& display_name) {
  const std::string number = display_name.substr(display_name.find(':') + 1);
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd < 0) throw std::runtime_error("cannot look into the program: pidfd_open: " + std::string(std::strerror(errno)));
  const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
  std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.c_str()), closedir);
  for (dirent* entry = entries ? readdir(entries.get()) : nullptr; entry != nullptr; entry = readdir(entries.get())) {
    char link[64] = {};
    const std::string path = folder + "/" + entry->d_name;
    if (readlink(path.c_str(), link, sizeof link - 1) <= 0 || std::strncmp(link, "socket:", 7) != 0) continue;
    const int borrowed = borrow_descriptor(pidfd, std::atoi(entry->d_name));
    if (borrowed < 0) continue;
    if (is_x_connection(borrowed, number)) {
      descriptor_ = borrowed;
      break;
    }
    close(borrowed);
  }
  close(pidfd);
  if (descriptor_ < 0) throw std::runtime_error("the program has no connection to the X server " + display_name);
}

ProgramConnection::~ProgramConnection() {
  if (descriptor_ >= 0) close(descriptor_);
}

int ProgramConnection::unread_bytes() const {
  int bytes = 0;
  if (ioctl(descriptor_, FIONREAD, &bytes) != 0) return -1;
  return bytes;
}

std::vector<int> ProgramConnection::unread_event_kinds() const {
  std::vector<unsigned char> bytes(static_cast<std::size_t>(std::max(unread_bytes(), 0)));
  const ssize_t got = bytes.empty() ? 0 : recv(descriptor_, bytes.data(), bytes.size(), MSG_PEEK | MSG_DONTWAIT);
  std::vector<int> kinds;
  // The server sends units of 32 bytes: an answer (1) and an extension's generic event (35) say
  // how many more 4-byte words follow them.
  for (std::size_t at = 0; got > 0 && at + 32 <= static_cast<std::size_t>(got);) {
    const int kind = bytes[at] & 0x7f;
    std::uint32_t more = 0;
    if (kind == 1 || kind == 35) std::memcpy(&more, &bytes[at + 4], sizeof more);
    if (kind != 1) kinds.push_back(kind);
    at += 32 + static_cast<std::size_t>(more) * 4;
  }
  return kinds;
}
