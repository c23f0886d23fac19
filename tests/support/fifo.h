// Named pipes for tests of what reads files: none of these may wait on a pipe
// that nobody writes to, and a test that finds one waiting must fail, not hang.
#pragma once
#include <chrono>
#include <future>
#include <string>

// Makes a named pipe at path; false when it cannot.
bool MakeFifo(const std::string& path);

// Opens the pipe for writing and closes it again, which ends the wait of a
// reader held in open or read, and lets a test whose code hangs go on.
void ReleaseFifoReaders(const std::string& path);

// The result of call, run on a thread of its own; when it is not done within
// the time, the pipe's readers are released (so that it returns) and *hung
// is set.
template <typename Call>
auto WithinTime(Call call, const std::string& fifo, bool* hung,
                std::chrono::milliseconds time = std::chrono::milliseconds(2000)) {
  auto result = std::async(std::launch::async, call);
  *hung = result.wait_for(time) != std::future_status::ready;
  while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    ReleaseFifoReaders(fifo);
  }
  return result.get();
}
