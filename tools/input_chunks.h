// The inputs of a transform, one after another, cut into chunks of whole lines.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "chunk.h"

class InputChunks {
 public:
  // "-" is standard input.
  explicit InputChunks(const std::vector<std::string>& inputs);
  ~InputChunks();
  InputChunks(const InputChunks&) = delete;
  InputChunks& operator=(const InputChunks&) = delete;

  // Fills chunk with the next lines; false after the last input has ended, or
  // once a chunk has reported a failure.
  bool Next(Chunk* chunk);

 private:
  // Opens the next input; false, with the reason in chunk, when it cannot.
  bool OpenNext(Chunk* chunk);
  void Close();

  std::vector<InputInfo> inputs_;  // never resized, so chunks may point into it
  std::size_t next_ = 0;
  InputInfo* current_ = nullptr;
  std::FILE* stream_ = nullptr;
  std::string carry_;  // the start of the line the previous chunk cut off
  uint64_t consumed_ = 0;
  bool ended_ = false;
};
