#include "input_chunks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "line_ends.h"
#include "tool_platform.h"

namespace {

// Bytes read for a chunk before it is cut at its last line end: large enough
// that handing it on costs little beside transforming it, small enough that
// the chunks in flight stay a few megabytes.
constexpr std::size_t ChunkBytes = 256 * 1024;
// A pause of the input this long hands on the lines read so far, so that a
// live stream is transformed as it comes.
constexpr int PauseMs = 50;

}  // namespace

std::size_t LastLineEnd(std::string_view text, bool finalCarriageReturn) {
  std::size_t end = text.find_last_of("\r\n");
  if (end == std::string_view::npos) return 0;
  if (end + 1 == text.size() && text[end] == '\r' && !finalCarriageReturn) {
    if (end == 0) return 0;
    end = text.find_last_of("\r\n", end - 1);
    if (end == std::string_view::npos) return 0;
  }
  return end + 1;
}

InputChunks::InputChunks(const std::vector<std::string>& inputs, long skipLines)
    : skipLines_(skipLines) {
  static const std::vector<std::string> standardInput = {StandardInputName};
  for (const std::string& name : inputs.empty() ? standardInput : inputs) {
    inputs_.push_back({name});
  }
}

InputChunks::~InputChunks() { Close(); }

void InputChunks::Close() {
  if (descriptor_ >= 0) CloseInput(descriptor_);
  descriptor_ = -1;
}

bool InputChunks::OpenNext(Chunk* chunk) {
  current_ = &inputs_[next_++];
  consumed_ = 0;
  linesToSkip_ = skipLines_;
  chunk->input = current_;
  const std::string name = current_->name;
  if (name == StandardInputName) {
    current_->name = "<stdin>";
    descriptor_ = StandardInput;
    return true;
  }
  std::error_code error;
  if (std::filesystem::is_directory(name, error)) {
    chunk->failure = "cannot read " + name + ": it is a directory";
    return false;
  }
  descriptor_ = OpenInput(name, &carry_);
  if (descriptor_ < 0) {
    chunk->failure = "cannot open " + name + ": " + std::strerror(errno);
    return false;
  }
  if (std::filesystem::is_regular_file(name, error)) {
    const uint64_t size = std::filesystem::file_size(name, error);
    current_->size = error ? 0 : size;
  }
  current_->showProgress = StderrIsTerminal();
  return true;
}

bool InputChunks::EndAtLongLine(Chunk* chunk) {
  chunk->text.clear();
  chunk->passLines = 0;
  chunk->lineTooLong = true;
  ended_ = true;
  Close();
  return true;
}

bool InputChunks::Next(Chunk* chunk) {
  chunk->text.clear();
  chunk->failure.clear();
  chunk->lineTooLong = false;
  while (!ended_ && descriptor_ < 0) {
    if (next_ == inputs_.size()) {
      ended_ = true;
    } else if (!OpenNext(chunk)) {
      ended_ = true;
      return true;  // the failure goes through in its turn, after what came before
    }
  }
  if (ended_) return false;

  chunk->input = current_;
  std::string& text = chunk->text;
  text.swap(carry_);
  std::size_t searched = 0;  // no line end before this in text
  std::size_t cut = 0;       // where the chunk ends; 0 until known
  bool atEnd = false;
  while (cut == 0) {
    if (stopped_) return false;
    const std::size_t held = text.size();
    if (held >= ChunkBytes) {
      const std::size_t end = LastLineEnd(std::string_view(text).substr(searched), false);
      if (end > 0) {
        cut = searched + end;
        break;
      }
      searched = held;
      if (held > MaxLineBytes) return EndAtLongLine(chunk);  // all of text is one line
    }
    const std::size_t wanted = held < ChunkBytes ? ChunkBytes - held : ChunkBytes;
    text.resize(held + wanted);
    const long got = ReadInput(descriptor_, text.data() + held, wanted, PauseMs);
    text.resize(held + (got > 0 ? static_cast<std::size_t>(got) : 0));
    if (got == ReadTimedOut) {
      cut = LastLineEnd(std::string_view(text).substr(searched), true);
      if (cut > 0) cut += searched;
    } else if (got <= 0) {
      if (got < 0) chunk->failure = "cannot read " + current_->name + ": " + std::strerror(errno);
      atEnd = true;
      break;
    }
  }
  // Lines within one read are shorter than any limit; only the one the
  // previous chunk left can be longer.
  if (std::min(text.find_first_of("\r\n"), text.size()) > MaxLineBytes) return EndAtLongLine(chunk);
  if (!atEnd) {
    carry_.assign(text, cut);
    text.resize(cut);
  }
  consumed_ += text.size();
  chunk->consumed = consumed_;
  chunk->passLines = 0;
  for (std::size_t start = 0; linesToSkip_ > 0 && start < text.size(); --linesToSkip_) {
    start = NextLineStart(text, FindLineEnd(text, start));
    ++chunk->passLines;
  }
  if (atEnd) {
    if (!chunk->failure.empty()) ended_ = true;
    Close();
    ended_ = ended_ || next_ == inputs_.size();
  }
  return true;
}
