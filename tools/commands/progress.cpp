#include "progress.h"

#include <cstdio>

namespace {

constexpr auto QuietPeriod = std::chrono::seconds(1);
constexpr auto RedrawPeriod = std::chrono::milliseconds(200);
constexpr int BarWidth = 30;

}  // namespace

Progress::Progress(bool enabled, std::string name, uint64_t total)
    : enabled_(enabled && total > 0), name_(std::move(name)), total_(total),
      start_(std::chrono::steady_clock::now()), lastDrawn_(start_) {}

Progress::~Progress() {
  if (shown_) std::fputs("\r\033[K", stderr);
}

void Progress::Update(uint64_t done) {
  if (!enabled_) return;
  auto now = std::chrono::steady_clock::now();
  if (now - start_ < QuietPeriod || now - lastDrawn_ < RedrawPeriod) return;
  lastDrawn_ = now;
  shown_ = true;
  int percent = static_cast<int>(done >= total_ ? 100 : done * 100 / total_);
  char bar[BarWidth + 1];
  int filled = percent * BarWidth / 100;
  for (int i = 0; i < BarWidth; ++i) bar[i] = i < filled ? '#' : '.';
  bar[BarWidth] = '\0';
  std::fprintf(stderr, "\r%s [%s] %3d%%", name_.c_str(), bar, percent);
  std::fflush(stderr);
}
