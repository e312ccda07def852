/*
 * Gives a session one prefix from a listed set to use alone, by holding an exclusive flock on a
 * test.lock file inside it, and lets the prefix go when the descriptor is closed. The constructor
 * tries each listed prefix in turn, and repeats the whole list every 50 ms until ten minutes have
 * passed. MadePrefixes runs a script to create prefixes and a listing file named after this
 * process's id, and runs it again to remove them.
 */
#include "tests/harness/x11/wine_prefixes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto kPrefixTimeout = std::chrono::minutes(10);

}  // namespace

PrefixHold::PrefixHold(const std::string& prefixes_file) {
  std::ifstream listing(prefixes_file);
  std::vector<std::string> prefixes;
  for (std::string line; std::getline(listing, line);) {
    if (!line.empty()) prefixes.push_back(line);
  }
  if (prefixes.empty()) throw std::runtime_error("no Wine prefix listed in " + prefixes_file + " (run the wine_prefixes fixture)");
  const auto deadline = std::chrono::steady_clock::now() + kPrefixTimeout;
  for (;;) {
    for (const std::string& prefix : prefixes) {
      // O_CLOEXEC keeps the descriptor, and so the lock, out of every process started later; a
      // prefix whose lock file cannot be opened is skipped.
      const int descriptor = open((prefix + "/test.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
      if (descriptor < 0) continue;
      // LOCK_NB makes a prefix held elsewhere fail at once, so the next one is tried instead of
      // waiting on it.
      if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        prefix_ = prefix;
        descriptor_ = descriptor;
        return;
      }
      close(descriptor);
    }
    // The deadline is checked only after a full pass over the list.
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no Wine prefix came free");
    std::this_thread::sleep_for(50ms);
  }
}

PrefixHold::~PrefixHold() { close(descriptor_); }

MadePrefixes::MadePrefixes(const std::string& script, int count)
    : script_(script),
      listing_(std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/vemba-wine-prefixes-" +
               std::to_string(getpid())) {
  if (std::system(("'" + script_ + "' create '" + listing_ + "' " + std::to_string(count) + " >/dev/null").c_str()) != 0) {
    throw std::runtime_error("cannot make " + std::to_string(count) + " Wine prefixes with " + script_);
  }
}

MadePrefixes::~MadePrefixes() {
  // A failure is only reported, since the destructor throws nothing.
  if (std::system(("'" + script_ + "' remove '" + listing_ + "'").c_str()) != 0) {
    std::fprintf(stderr, "the Wine prefixes listed in %s were not removed\n", listing_.c_str());
  }
}
