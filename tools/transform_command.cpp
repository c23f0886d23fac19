#include "transform_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <numbers>
#include <optional>
#include <string_view>
#include <utility>

#include "chunk_pipeline.h"
#include "error_report.h"
#include "input_chunks.h"
#include "point_line.h"
#include "progress.h"
#include "ruvize.hpp"
#include "session.h"
#include "tool_platform.h"

namespace {

// Points per call of Transform, and lines held at once by a worker, so that
// memory does not grow with the input.
constexpr int BatchPoints = 1024;
constexpr int BatchLines = 2048;
// Chunks in flight per worker: one being transformed, one read ahead or
// waiting for its turn to be written.
constexpr int ChunksPerJob = 2;

constexpr int PlanePrecision = 4;
constexpr int DegreePrecision = 9;
constexpr int GonPrecision = 9;
constexpr int RadianPrecision = 11;

double RadiansPer(AngleUnit unit) {
  switch (unit) {
    case AngleUnit::Degrees: return std::numbers::pi / 180.0;
    case AngleUnit::Gons: return std::numbers::pi / 200.0;
    case AngleUnit::Radians: break;
  }
  return 1.0;
}

int DefaultPrecision(bool geographic, AngleUnit unit) {
  if (!geographic) return PlanePrecision;
  switch (unit) {
    case AngleUnit::Degrees: return DegreePrecision;
    case AngleUnit::Gons: return GonPrecision;
    case AngleUnit::Radians: break;
  }
  return RadianPrecision;
}

// One worker's share: the lines of a chunk parsed, transformed through the
// shared transformation and written out again. Its counters change at every line, so
// each worker's sits on cache lines of its own: sharing one with the next
// worker's cost eight jobs a tenth of their time.
class alignas(64) Transformer {
 public:
  Transformer(const ruvize::Transformation& transformation, const TransformOptions& options)
      : transformation_(transformation), skipBad_(options.skipBad) {
    const ruvize::SystemKind geographic = ruvize::SystemKind::Geographic;
    inScale_ = transformation.Source().kind == geographic ? RadiansPer(options.angles) : 1.0;
    bool geographicTarget = transformation.Target().kind == geographic;
    outScale_ = geographicTarget ? 1.0 / RadiansPer(options.angles) : 1.0;
    int horizontal = DefaultPrecision(geographicTarget, options.angles);
    precisions_[0] = precisions_[1] = options.precision >= 0 ? options.precision : horizontal;
    precisions_[2] = options.precision >= 0 ? options.precision : PlanePrecision;
    lines_.resize(BatchLines);
    parsed_.resize(BatchLines);
    points_.resize(3 * BatchPoints);
  }

  // Stops at the first malformed line unless bad lines pass through.
  void Run(Chunk* chunk) {
    chunk->output.clear();
    chunk->diagnostics.clear();
    chunk->lines = 0;
    chunk->failed = false;
    const std::string_view text = chunk->text;
    for (std::size_t start = 0; start < text.size();) {
      // LF, CR LF and a lone CR each end a line, and stay as they were.
      std::size_t end = text.find_first_of("\r\n", start);
      if (end == std::string_view::npos) end = text.size();
      std::size_t next = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
      if (next > text.size()) next = text.size();
      const std::string_view line = text.substr(start, end - start);
      ++chunk->lines;
      lines_[lineCount_] = {line, end < text.size() ? text.substr(end, next - end) : "\n"};
      start = next;
      PointLine& parsed = parsed_[lineCount_];
      ParsePointLine(line, &parsed);
      if (parsed.kind == LineKind::Malformed) {
        chunk->diagnostics.push_back({chunk->lines, parsed.reason});
        if (!skipBad_) {
          Flush(chunk);  // the lines before it are good
          chunk->failed = true;
          return;
        }
      }
      if (parsed.kind == LineKind::Point) {
        double* p = &points_[3 * static_cast<std::size_t>(pointCount_++)];
        p[0] = parsed.values[0] * inScale_;
        p[1] = parsed.values[1] * inScale_;
        p[2] = parsed.values[2];
      }
      if (++lineCount_ == BatchLines || pointCount_ == BatchPoints) Flush(chunk);
    }
    Flush(chunk);
  }

 private:
  void Flush(Chunk* chunk) {
    const int count = pointCount_;
    const int lines = lineCount_;
    lineCount_ = 0;
    pointCount_ = 0;
    transformation_.Transform(points_.data(), static_cast<std::size_t>(count));
    std::string& text = chunk->output;
    const double* p = points_.data();
    for (int i = 0; i < lines; ++i) {
      if (parsed_[i].kind == LineKind::Point) {
        double values[3] = {p[0] * outScale_, p[1] * outScale_, p[2]};
        AppendRewrittenLine(&text, lines_[i].text, parsed_[i], values, precisions_);
        p += 3;
      } else {
        text.append(lines_[i].text);
      }
      text.append(lines_[i].end);
    }
  }

  const ruvize::Transformation& transformation_;
  bool skipBad_;
  double inScale_;
  double outScale_;
  int precisions_[3];  // x, y, height
  // A line and its line end; the input's last line, which may lack one, gets
  // a line feed.
  struct Line {
    std::string_view text;
    std::string_view end;
  };
  std::vector<Line> lines_;
  std::vector<PointLine> parsed_;
  std::vector<double> points_;
  int lineCount_ = 0;
  int pointCount_ = 0;
};

// Writes the chunks in input order with their diagnostics, numbering lines
// within each input.
class ChunkWriter {
 public:
  ChunkWriter(std::FILE* out, std::string outName, bool skipBad)
      : out_(out), outName_(std::move(outName)), skipBad_(skipBad) {}

  // False once the run must end: a bad line, a failed input or computation, or
  // the output cannot be written.
  bool Write(const Chunk& chunk) {
    if (chunk.input != input_) {
      input_ = chunk.input;
      linesBefore_ = 0;
      progress_.emplace(input_->showProgress, input_->name, input_->size);
    }
    // Flushed at once, so that a live stream's lines come out as they are done.
    if (std::fwrite(chunk.output.data(), 1, chunk.output.size(), out_) != chunk.output.size() ||
        std::fflush(out_) != 0) {
      std::fprintf(stderr, "ruvize: cannot write %s: %s\n", outName_.c_str(),
                   std::strerror(errno));
      return false;
    }
    for (const LineDiagnostic& bad : chunk.diagnostics) {
      std::fprintf(stderr, "%s:%ld: %s%s\n", input_->name.c_str(), linesBefore_ + bad.line,
                   bad.reason.c_str(), skipBad_ ? " (passed through)" : "");
    }
    linesBefore_ += chunk.lines;
    if (!chunk.failure.empty()) ReportError(chunk.failure.c_str());
    progress_->Update(chunk.consumed);
    return !chunk.failed && chunk.failure.empty();
  }

 private:
  std::FILE* out_;
  std::string outName_;
  bool skipBad_;
  const InputInfo* input_ = nullptr;
  long linesBefore_ = 0;
  std::optional<Progress> progress_;
};

int JobCount(int requested) { return requested > 0 ? requested : ProcessorCount(); }

}  // namespace

int RunTransform(const TransformOptions& options) {
  std::string description = options.description;
  if (description.empty()) {
    description = RegisteredDescription(options.from, options.to);
    if (description.empty()) return 1;
  }
  // Compiled once; every worker transforms through it.
  OpenDescription opened;
  if (!opened.Open(description)) return 1;
  if (options.inverse && !opened.Reverse(description)) return 1;

  AtomicFile file;
  if (!options.output.empty() && !file.Open(options.output)) {
    std::fprintf(stderr, "ruvize: cannot create %s: %s\n", options.output.c_str(),
                 std::strerror(errno));
    return 1;
  }
  std::FILE* out = options.output.empty() ? stdout : file.stream();

  // Further jobs only for an input larger than one chunk.
  InputChunks reader(options.inputs);
  Chunk first;
  bool firstPending = reader.Next(&first);
  const int jobs = reader.Ended() ? 1 : JobCount(options.jobs);

  std::deque<Transformer> transformers;
  ChunkStages stages;
  for (int i = 0; i < jobs; ++i) {
    Transformer& transformer = transformers.emplace_back(opened.transformation(), options);
    stages.work.push_back([&transformer](Chunk* chunk) { transformer.Run(chunk); });
  }
  stages.read = [&](Chunk* chunk) {
    if (!firstPending) return reader.Next(chunk);
    std::swap(*chunk, first);
    firstPending = false;
    return true;
  };
  stages.stop = [&reader] { reader.Stop(); };
  ChunkWriter writer(out, options.output.empty() ? "the output" : options.output,
                     options.skipBad);
  stages.write = [&writer](const Chunk& chunk) { return writer.Write(chunk); };
  if (!RunChunkPipeline(stages, ChunksPerJob * jobs)) return 1;

  if (options.output.empty()) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      std::fprintf(stderr, "ruvize: cannot write the output: %s\n", std::strerror(errno));
      return 1;
    }
  } else if (!file.Commit()) {
    std::fprintf(stderr, "ruvize: cannot write %s: %s\n", options.output.c_str(),
                 std::strerror(errno));
    return 1;
  }
  return 0;
}
