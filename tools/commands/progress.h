// A progress bar on standard error for long runs over a file.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>

class Progress {
 public:
  // Shown only when enabled, and only once the run has lasted a while.
  Progress(bool enabled, std::string name, uint64_t total);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void Update(uint64_t done);

 private:
  bool enabled_;
  bool shown_ = false;
  std::string name_;
  uint64_t total_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDrawn_;
};
