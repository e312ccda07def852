#pragma once

#include <future>
#include <memory>
#include <system_error>
#include <thread>

// Runs work on a thread of its own and hands back its result, or what it threw, through the
// future. Where no thread can be started (a browser's worker, which has none without
// cross-origin isolation) the work runs at once on the calling thread. std::async cannot stand
// in for this: the browser build's C++ library then waits for ever on the thread that never
// started.
template <class Work>
auto run_beside(Work work) -> std::future<decltype(work())> {
  using Result = decltype(work());
  auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
  std::future<Result> result = task->get_future();
  try {
    std::thread([task] { (*task)(); }).detach();
  } catch (const std::system_error&) {
    (*task)();
  }
  return result;
}
