// Every block of the case files in tests/cases/ as a test of its own,
// compiled and run as production does, through the engine's API; a failure
// names the case file and line.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <memory>
#include <sstream>

#include "api/transformation_parts.h"
#include "ruvize.hpp"
#include "support/case_file.h"

namespace {

// A compiled description as the blocks see it: the outcome of the compile,
// what its ends are, and the transformation that runs their points.
struct CompiledCase {
  int32_t code = 0;
  std::string context;  // the failing statement, compacted
  bool sourceGeographic = false;
  bool targetGeographic = false;
  double ellipsoidA = -1;  // the last ellipsoid's semi-major axis; -1 for none
  std::shared_ptr<const ruvize::Transformation> transformation;

  // Points of three doubles each, in place.
  void Run(std::vector<double>& points) const {
    transformation->Transform(points.data(), points.size() / 3);
  }
};

CompiledCase Outcome(const ruvize::Compiled& compiled) {
  CompiledCase c;
  if (!compiled) {
    c.code = compiled.error.code;
    c.context = compiled.error.statement;
    return c;
  }
  const ruvize::Transformation& t = *compiled.transformation;
  c.sourceGeographic = t.Source().kind == ruvize::SystemKind::Geographic;
  c.targetGeographic = t.Target().kind == ruvize::SystemKind::Geographic;
  c.ellipsoidA = t.parts().core->ellipsoidA;
  c.transformation = compiled.transformation;
  return c;
}

// A block without an ellipsoid file is given one that is not there, so that
// no configuration's file stands in.
ruvize::Configuration Configuration(const CaseBlock& block) {
  ruvize::Configuration configuration;
  configuration.ellipsoidFile = block.ellipsoidFile.empty()
                                    ? RUVIZE32_TEST_DIR "/cases/no-ellipsoid-file"
                                    : block.ellipsoidFile;
  return configuration;
}

// A fixture by its path in the platform's own form: a name without the
// platform's separator would be searched for as a bare name.
CompiledCase CompileForward(const CaseBlock& block) {
  if (block.fixture.empty()) return Outcome(ruvize::CompileText(block.forward, Configuration(block)));
  const std::string path = std::filesystem::path(block.fixture).make_preferred().string();
  return Outcome(ruvize::CompileFile(path, Configuration(block)));
}

// The reverse description, or the library's inverse of the forward one (a
// forward that failed fails it too).
CompiledCase CompileInverse(const CaseBlock& block, const CompiledCase& forward) {
  if (!block.computedInverse) return Outcome(ruvize::CompileText(block.inverse, Configuration(block)));
  if (forward.transformation == nullptr) return forward;
  return Outcome(ruvize::Inverse(*forward.transformation));
}

std::vector<CaseBlock> AllBlocks() {
  std::vector<CaseBlock> all;
  std::istringstream names(RUVIZE32_CASE_FILES);
  for (std::string name; names >> name;) {
    auto blocks = ReadCaseFile(name);
    all.insert(all.end(), blocks.begin(), blocks.end());
  }
  return all;
}

class Checker {
 public:
  explicit Checker(const CaseBlock& block)
      : block_(block), path_(RUVIZE32_TEST_DIR "/cases/" + block.file) {}

  void Run() {
    if (!block_.problem.empty()) {
      Failure(path_, block_.problemLine) << block_.problem;
      return;
    }
    forward_ = CompileForward(block_);
    if (block_.computedInverse || !block_.inverse.empty()) {
      inverse_ = CompileInverse(block_, forward_);
    }
    for (const CaseCheck& c : block_.checks) {
      const CompiledCase& there = c.inverse ? inverse_ : forward_;
      if (c.kind == CaseCheck::Error) {
        if (there.code != c.code) {
          Failure(path_, c.line) << "error " << there.code << ", expected " << c.code;
        }
        if (c.checkContext && there.context != c.context) {
          Failure(path_, c.line) << "context \"" << there.context << "\", expected \"" << c.context
                                 << "\"";
        }
        continue;
      }
      const CompiledCase& back = c.inverse ? forward_ : inverse_;
      if (!Compiled(there, c.line) || (c.kind == CaseCheck::RoundTrip && !Compiled(back, c.line))) {
        continue;
      }
      std::vector<double> p(c.in, c.in + 3);
      if (there.sourceGeographic) {
        p[0] *= RadiansPerDegree;
        p[1] *= RadiansPerDegree;
      }
      if (c.kind == CaseCheck::Point) {
        there.Run(p);
        Compare(c, p, c.expected, there.targetGeographic, there.ellipsoidA);
      } else {
        for (int i = 0; i < c.count; ++i) {
          there.Run(p);
          back.Run(p);
        }
        Compare(c, p, c.in, there.sourceGeographic, there.ellipsoidA);
      }
    }
  }

 private:
  // gtest reports a failure as the message streamed into it: collect it first.
  struct Failure {
    Failure(const std::string& path, int line) : path(path), line(line) {}
    ~Failure() { ADD_FAILURE_AT(path.c_str(), line) << text.str(); }
    template <typename T>
    Failure& operator<<(const T& v) {
      text << v;
      return *this;
    }
    const std::string& path;
    int line;
    std::ostringstream text;
  };

  bool Compiled(const CompiledCase& t, int line) {
    if (t.code == 0) return true;
    Failure(path_, line) << "the description does not compile: error " << t.code << " at \""
                         << t.context << "\"";
    return false;
  }

  void Near(int line, const char* what, double got, double want, double tolerance) {
    if (std::fabs(got - want) <= tolerance) return;
    Failure(path_, line) << std::setprecision(17) << what << " is " << got << ", expected " << want
                         << " within " << tolerance;
  }

  // From one longitude to another the short way: the API gives them within
  // half a turn, where the cases write some a turn away (190 for -170).
  static double Meridians(double got, double want) {
    return std::remainder(got - want, 6.283185307179586);
  }

  // got in the chain's units; want as written (degrees on a geographic end).
  void Compare(const CaseCheck& c, const std::vector<double>& got, const double* written,
               bool geographic, double a) {
    const CaseTolerance& t = c.tolerance;
    const double want[3] = {written[0] * (geographic ? RadiansPerDegree : 1),
                            written[1] * (geographic ? RadiansPerDegree : 1), written[2]};
    if (t.pairIsAngle && !geographic) {
      Failure(path_, c.line) << "an angle tolerance for a point that is not geographic";
    } else if (t.pairIsAngle) {
      Near(c.line, "latitude", got[0], want[0], t.pair);
      // The pole has no longitude.
      if (std::fabs(written[0]) != 90) {
        Near(c.line, "longitude", want[1] + Meridians(got[1], want[1]), want[1], t.pair);
      }
    } else if (geographic) {
      const double ground =
          a * std::hypot(got[0] - want[0], Meridians(got[1], want[1]) * std::cos(want[0]));
      if (!(a > 0 && ground <= t.pair)) {
        Failure(path_, c.line) << std::setprecision(17) << "(" << got[0] / RadiansPerDegree << ", "
                               << got[1] / RadiansPerDegree << ") is " << ground << " m from ("
                               << written[0] << ", " << written[1] << ") on a = " << a
                               << ", expected within " << t.pair;
      }
    } else {
      Near(c.line, "first coordinate", got[0], want[0], t.pair);
      Near(c.line, "second coordinate", got[1], want[1], t.pair);
    }
    Near(c.line, "third coordinate", got[2], want[2], t.third);
  }

  const CaseBlock& block_;
  const std::string path_;
  CompiledCase forward_, inverse_;
};

class CaseFile : public testing::TestWithParam<CaseBlock> {};

TEST_P(CaseFile, Holds) { Checker(GetParam()).Run(); }

std::string BlockName(const testing::TestParamInfo<CaseBlock>& info) {
  std::string name = info.param.file.substr(0, info.param.file.find('.'));
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name + "_" + info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Blocks, CaseFile, testing::ValuesIn(AllBlocks()), BlockName);

}  // namespace
