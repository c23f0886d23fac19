#include "input_chunks.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "tool_platform.h"

namespace {

// Bytes read for a chunk before it is cut at its last line feed: large enough
// that handing it on costs little beside transforming it, small enough that
// the chunks in flight stay a few megabytes.
constexpr std::size_t ChunkBytes = 256 * 1024;

}  // namespace

InputChunks::InputChunks(const std::vector<std::string>& inputs) {
  static const std::vector<std::string> standardInput = {"-"};
  for (const std::string& name : inputs.empty() ? standardInput : inputs) {
    inputs_.push_back({name});
  }
}

InputChunks::~InputChunks() { Close(); }

void InputChunks::Close() {
  if (stream_ != nullptr && stream_ != stdin) std::fclose(stream_);
  stream_ = nullptr;
}

bool InputChunks::OpenNext(Chunk* chunk) {
  current_ = &inputs_[next_++];
  consumed_ = 0;
  chunk->input = current_;
  const std::string name = current_->name;
  if (name == "-") {
    current_->name = "<stdin>";
    stream_ = stdin;
    return true;
  }
  std::error_code error;
  if (std::filesystem::is_directory(name, error)) {
    chunk->failure = "cannot read " + name + ": it is a directory";
    return false;
  }
  stream_ = std::fopen(name.c_str(), "rb");
  if (stream_ == nullptr) {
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

bool InputChunks::Next(Chunk* chunk) {
  chunk->text.clear();
  chunk->failure.clear();
  while (!ended_ && stream_ == nullptr) {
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
  std::size_t searched = 0;  // no line feed before this in text
  bool atEnd = false;
  for (;;) {
    const std::size_t held = text.size();
    if (held >= ChunkBytes) {
      const std::size_t lineFeed = std::string_view(text).substr(searched).rfind('\n');
      if (lineFeed != std::string_view::npos) {
        carry_.assign(text, searched + lineFeed + 1);
        text.resize(searched + lineFeed + 1);
        break;
      }
      searched = held;
    }
    const std::size_t wanted = held < ChunkBytes ? ChunkBytes - held : ChunkBytes;
    text.resize(held + wanted);
    const std::size_t got = std::fread(text.data() + held, 1, wanted, stream_);
    text.resize(held + got);
    if (got == 0) {
      atEnd = true;
      break;
    }
  }
  consumed_ += text.size();
  chunk->consumed = consumed_;
  if (atEnd) {
    if (std::ferror(stream_)) {
      chunk->failure = "cannot read " + current_->name + ": " + std::strerror(errno);
      ended_ = true;
    }
    Close();
  }
  return true;
}
