#pragma once

#include <string>

// One of the test run's prefixes, taken for this session alone: programs of one prefix share one
// Windows desktop (its active window, its keyboard focus), so a prefix serves one test at a time.
// The lock is this process's own; nothing it starts inherits it, least of all the services Wine
// starts in a prefix and keeps running.
class PrefixHold {
 public:
  // Waits for one of the prefixes listed in `prefixes_file`, one a line, to come free.
  explicit PrefixHold(const std::string& prefixes_file);
  ~PrefixHold();
  PrefixHold(const PrefixHold&) = delete;
  PrefixHold& operator=(const PrefixHold&) = delete;

  const std::string& prefix() const { return prefix_; }

 private:
  std::string prefix_;
  int descriptor_ = -1;
};

// Prefixes made for one run of their own (the benchmarks', outside ctest's fixture that makes
// the tests'), listed in a file, with `script` (tests/windows/wine-prefix.sh); removed with it.
class MadePrefixes {
 public:
  MadePrefixes(const std::string& script, int count);
  ~MadePrefixes();
  MadePrefixes(const MadePrefixes&) = delete;
  MadePrefixes& operator=(const MadePrefixes&) = delete;

  // The file that lists them, as PrefixHold takes it.
  const std::string& listing() const { return listing_; }

 private:
  std::string script_;
  std::string listing_;
};
