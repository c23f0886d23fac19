#include "transform_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "api/transformation.h"
#include "error_report.h"
#include "line_reader.h"
#include "point_line.h"
#include "progress.h"
#include "ruvize32.h"
#include "session.h"
#include "tool_platform.h"

namespace {

// Points per call of VurOvareCompute (whose count is 16-bit), and lines held
// at once, so that memory does not grow with the input.
constexpr int BatchPoints = 4096;
constexpr int BatchLines = 8192;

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

class Transformer {
 public:
  Transformer(const Session& session, const TransformOptions& options, std::FILE* out)
      : session_(session), options_(options), out_(out) {
    const Transformation& t = session.transformation();
    inScale_ = t.systemType[BlockSource] == TokLatlong ? RadiansPer(options.angles) : 1.0;
    bool geographicTarget = t.systemType[BlockTarget] == TokLatlong;
    outScale_ = geographicTarget ? 1.0 / RadiansPer(options.angles) : 1.0;
    int horizontal = DefaultPrecision(geographicTarget, options.angles);
    precisions_[0] = precisions_[1] = options.precision >= 0 ? options.precision : horizontal;
    precisions_[2] = options.precision >= 0 ? options.precision : PlanePrecision;
    lines_.resize(BatchLines);
    parsed_.resize(BatchLines);
    points_.resize(3 * BatchPoints);
  }

  // One input to its end; false after a reported failure.
  bool Run(std::FILE* in, const std::string& name, uint64_t size, bool showProgress) {
    LineReader reader(in);
    Progress progress(showProgress, name, size);
    for (long lineNumber = 1; reader.Next(&lines_[lineCount_]); ++lineNumber) {
      PointLine& parsed = parsed_[lineCount_];
      ParsePointLine(lines_[lineCount_], &parsed);
      if (parsed.kind == LineKind::Malformed) {
        std::fprintf(stderr, "%s:%ld: %s%s\n", name.c_str(), lineNumber, parsed.reason.c_str(),
                     options_.skipBad ? " (passed through)" : "");
        if (!options_.skipBad) {
          Flush();  // the lines before it are good
          return false;
        }
      }
      if (parsed.kind == LineKind::Point) {
        double* p = &points_[3 * static_cast<std::size_t>(pointCount_++)];
        p[0] = parsed.values[0] * inScale_;
        p[1] = parsed.values[1] * inScale_;
        p[2] = parsed.values[2];
      }
      if (++lineCount_ == BatchLines || pointCount_ == BatchPoints) {
        if (!Flush()) return false;
        progress.Update(reader.consumed());
      }
    }
    if (reader.failed()) {
      std::fprintf(stderr, "ruvize: cannot read %s: %s\n", name.c_str(), std::strerror(errno));
      return false;
    }
    return Flush();
  }

 private:
  bool Flush() {
    short code = 0;
    if (pointCount_ > 0 &&
        !VurOvareCompute(session_.number(), static_cast<short>(pointCount_), points_.data(),
                         &code)) {
      ReportLibraryError("cannot transform", session_.number(), code);
      return false;
    }
    text_.clear();
    const double* p = points_.data();
    for (int i = 0; i < lineCount_; ++i) {
      if (parsed_[i].kind == LineKind::Point) {
        double values[3] = {p[0] * outScale_, p[1] * outScale_, p[2]};
        AppendRewrittenLine(&text_, lines_[i], parsed_[i], values, precisions_);
        p += 3;
      } else {
        text_.append(lines_[i]);
      }
      text_.push_back('\n');
    }
    lineCount_ = 0;
    pointCount_ = 0;
    if (std::fwrite(text_.data(), 1, text_.size(), out_) != text_.size()) {
      std::fprintf(stderr, "ruvize: cannot write the output: %s\n", std::strerror(errno));
      return false;
    }
    return true;
  }

  const Session& session_;
  const TransformOptions& options_;
  std::FILE* out_;
  double inScale_;
  double outScale_;
  int precisions_[3];  // x, y, height
  std::vector<std::string> lines_;
  std::vector<PointLine> parsed_;
  std::vector<double> points_;
  std::string text_;
  int lineCount_ = 0;
  int pointCount_ = 0;
};

bool TransformInput(Transformer& transformer, const std::string& input) {
  if (input == "-") return transformer.Run(stdin, "<stdin>", 0, false);
  std::error_code error;
  if (std::filesystem::is_directory(input, error)) {
    std::fprintf(stderr, "ruvize: cannot read %s: it is a directory\n", input.c_str());
    return false;
  }
  std::FILE* in = std::fopen(input.c_str(), "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "ruvize: cannot open %s: %s\n", input.c_str(), std::strerror(errno));
    return false;
  }
  uint64_t size = std::filesystem::is_regular_file(input, error)
                      ? std::filesystem::file_size(input, error)
                      : 0;
  bool done = transformer.Run(in, input, error ? 0 : size, StderrIsTerminal());
  std::fclose(in);
  return done;
}

}  // namespace

int RunTransform(const TransformOptions& options) {
  std::string description = options.description;
  if (description.empty()) {
    description = RegisteredDescription(options.from, options.to);
    if (description.empty()) return 1;
  }
  Session session;
  if (!session.Open(description)) return 1;

  AtomicFile file;
  if (!options.output.empty() && !file.Open(options.output)) {
    std::fprintf(stderr, "ruvize: cannot create %s: %s\n", options.output.c_str(),
                 std::strerror(errno));
    return 1;
  }
  std::FILE* out = options.output.empty() ? stdout : file.stream();
  Transformer transformer(session, options, out);
  std::vector<std::string> inputs = options.inputs;
  if (inputs.empty()) inputs.push_back("-");
  for (const std::string& input : inputs) {
    if (!TransformInput(transformer, input)) return 1;
  }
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
