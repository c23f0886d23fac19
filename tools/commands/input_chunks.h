// The inputs of a transform, one after another, cut into chunks of whole lines.
#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "chunk.h"

// The longest line an input may have, so that a file without line ends
// cannot take the memory: a point line is a few dozen bytes.
inline constexpr std::size_t MaxLineBytes = 1 << 20;

// Where the last line of text ends (just past its LF, CR LF or lone CR); 0
// without a line end. A CR that ends text may be the first half of a CR LF
// and counts only when finalCarriageReturn says so.
std::size_t LastLineEnd(std::string_view text, bool finalCarriageReturn);

class InputChunks {
 public:
  // "-" is standard input. The first skipLines lines of each input are
  // marked as lines to copy through.
  explicit InputChunks(const std::vector<std::string>& inputs, long skipLines = 0);
  ~InputChunks();
  InputChunks(const InputChunks&) = delete;
  InputChunks& operator=(const InputChunks&) = delete;

  // Fills chunk with the next lines: a chunk's worth, or what has come when
  // the input pauses. False after the last input has ended, once a chunk has
  // reported a failure or a line longer than MaxLineBytes, or soon after Stop.
  bool Next(Chunk* chunk);
  // Ends the reading from any thread; a Next that waits returns soon.
  void Stop() { stopped_ = true; }

 private:
  // Opens the next input; false, with the reason in chunk, when it cannot.
  bool OpenNext(Chunk* chunk);
  void Close();
  // Ends the reading with chunk, which holds only the mark of a line too long.
  bool EndAtLongLine(Chunk* chunk);

  std::vector<InputInfo> inputs_;  // never resized, so chunks may point into it
  std::size_t next_ = 0;
  InputInfo* current_ = nullptr;
  int descriptor_ = -1;
  std::string carry_;  // the start of the line the previous chunk cut off
  uint64_t consumed_ = 0;
  long skipLines_;
  long linesToSkip_ = 0;  // of the current input
  bool ended_ = false;
  std::atomic<bool> stopped_ = false;
};
