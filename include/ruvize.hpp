// RUVIZE32's engine for C++ callers: compile a transformation description once,
// then transform any number of points from any number of threads. The thirteen
// C exports of ruvize32.h are a layer over this API (sessions, 16-bit codes,
// caller buffers); the command-line tool and the Python package use it directly.
// Nothing here throws: failures are values. The shared library exports only
// the thirteen C functions: C++ callers link the static library.
#ifndef RUVIZE_HPP
#define RUVIZE_HPP

#include <cstddef>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvize {

// Where a compile finds what a description names: the configuration file
// (VUROVARE.INI: the search directories, the ellipsoid file's name, the
// settings) and the ellipsoid catalogue.
struct Configuration {
  // The directory of VUROVARE.INI; empty for the library's own (beside the
  // shared library, as the C exports use).
  std::string directory;
  // The ellipsoid file to read; empty for the one the configuration names,
  // found through its search directories.
  std::string ellipsoidFile;
};

// Why a compile failed: the library's numeric code and its Swedish text (as
// VurOvareGetErrorText gives them, in Windows-1252), an English explanation,
// and the failing statement with its line (empty and 0 when no statement is
// to blame). The statement is compacted to single blanks and cut to 80
// characters, as the C exports show it; for 102 it is the path of the file
// that could not be read.
struct Error {
  int32_t code = 0;
  std::string text;
  std::string explanation;
  std::string statement;
  int32_t line = 0;
};

// What a description says that compiles but likely means something else: an
// angle that reads as another value than it seems to give, an end declared
// of another type than the chain takes or gives. statement and line as in
// Error; field is the place (1 first) of the field to blame in the statement.
struct Warning {
  std::string statement;
  int32_t line = 0;
  int32_t field = 0;
  std::string text;  // in English
};

// One operand of a step as its published definition states it.
struct Operand {
  std::string name;  // a stable identifier: "central_meridian", "k0", "rx" ...
  double value = 0.0;
  std::string unit;  // "deg", "m", "arcsec", "ppm", "" for a pure number
};

enum class Direction { Forward, Inverse };

// The kinds of coordinates: of a system's points, or what a step takes and
// gives.
enum class SystemKind { Unknown, Plane, Geographic, Geocentric };

// One step of a compiled chain, stated in the terms of the method it computes.
struct StepDescription {
  std::string keyword;  // the statement that made it: "GAUSS", "BW", "STACK" ...
  std::string method;   // in words: "transverse Mercator (Gauss-Krueger series)" ...
  Direction direction = Direction::Forward;
  // The coordinates the step takes and gives (a forward projection geographic
  // and plane); Unknown where it keeps what it is given, as the plane
  // formulas, the shifts and the height steps do.
  SystemKind takes = SystemKind::Unknown;
  SystemKind gives = SystemKind::Unknown;
  std::vector<Operand> operands;
  // Polynomial coefficients (x and y of each term in the statement's order);
  // empty for the other kinds.
  std::vector<double> coefficients;
  // STACK and RETURN: the coordinates (1 first, 2 second, 4 third) and the name.
  int32_t components = 0;
  std::string label;
  // RETURN: the place in Steps() of the STACK whose values it restores.
  int32_t restores = -1;
};

// What a description says of its ends.
enum class AngleUnit { None, Radian, Degree, Gon };

// Radians in one unit of a geographic end's angles: points are multiplied by
// it on the way in and divided by it on the way out, by the tool and the
// Python package alike, so that both give the same numbers. 1 for radians and
// for no unit.
constexpr double RadiansPer(AngleUnit unit) {
  switch (unit) {
    case AngleUnit::Degree: return std::numbers::pi / 180.0;
    case AngleUnit::Gon: return std::numbers::pi / 200.0;
    case AngleUnit::None:
    case AngleUnit::Radian: break;
  }
  return 1.0;
}

struct SystemDescription {
  std::string name;
  SystemKind kind = SystemKind::Unknown;
  AngleUnit angles = AngleUnit::None;  // geographic ends: the declared unit
  // The keywords as the block declares them (or as they stand without a
  // declaration): "PLAN" "METER", and the heights' "NORMAL" "METER".
  std::string typeKeyword;
  std::string unitKeyword;
  std::string heightKeyword;
  std::string heightUnitKeyword;
};

// The English explanation of an error code (of a compile or of the C
// exports); a fallback text for an unknown code.
const char* ErrorExplanation(int32_t code);

// The VUROVARE.INI that the C exports read (empty when the library's directory
// is unknown or too long for them), and the ellipsoid file it names, found
// through its directories (empty when there is none).
std::string ConfigurationFile();
std::string EllipsoidFile();

// Why the library cannot read the file at path, in English, where the file is
// there: "it is a directory", "it is a device, not a file", "this user may
// not read it", and for a named pipe that no program writes to that (with
// pipesRead, as for a description) or that it is no regular file (as for the
// configuration and the ellipsoid file, which must be). Empty for a readable
// regular file and for a path where nothing is.
std::string UnreadableFileCause(const std::string& path, bool pipesRead);

// Why a registration (VurOvareSetFileName) or a change of the ellipsoid
// catalogue (VurOvareSetEllipsoid) failed with code, in English, where the
// code alone does not say: the name or the pair's key too long, a text that
// would not read back, the file or its directory not writable by this user.
// Empty when the code's explanation says all there is. quote shows the
// caller's own texts within the explanation (a program may cut or escape them).
using QuoteText = std::string (*)(std::string_view text);
std::string RegistryFailureCause(int32_t code, const std::string& source,
                                 const std::string& target, QuoteText quote);
std::string CatalogueFailureCause(int32_t code, const std::string& group, const std::string& name,
                                  const std::string& axis, const std::string& inverseFlattening,
                                  QuoteText quote);

// Why the registry cannot keep the pair so that its listing finds it again,
// in English: a name that is empty, holds a control character or '=',
// begins or ends with a blank, begins with '[' or ';', or is too long, or a
// key too long for the pair. Empty when it can.
std::string RegistryPairProblem(const std::string& source, const std::string& target,
                                QuoteText quote);

// The directories the library searches for a bare file name, in its order:
// the "SystemPath" directories of its VUROVARE.INI as written there (a
// relative one is taken from the current directory), then its own directory.
// Empty when the library's directory is unknown or memory ran out.
std::vector<std::string> SearchDirectories();

// The likely causes of a failed compile, read from the failing statement: the
// mistakes whose codes point elsewhere (a missing '/' before the next
// statement, a decimal comma). One English line each; none when the statement
// looks right.
std::vector<std::string> LikelyCauses(std::string_view statement);

// A name as ELLIPSOID statements seek it in the catalogue: without blanks and
// upper-cased.
std::string SoughtEllipsoidName(std::string_view name);

// The name under which a new catalogue entry can be found by an ELLIPSOID
// statement, which seeks the name as the first place in the file where it
// stands, also at the end of a longer name; others are the names already in
// the catalogue.
struct EllipsoidName {
  std::string stored;   // what to store; empty when refused
  std::string problem;  // why it is refused, or a note on how it was changed
};
EllipsoidName StatementEllipsoidName(const std::string& given,
                                     const std::vector<std::string>& others);

// A compiled chain: read-only once made, so any number of threads may call
// Transform on one object at once, with the results of one thread.
// Points the library at the configuration beside the library file path, as if
// it had been loaded from there: the C exports and every compile whose
// Configuration names no directory then read that VUROVARE.INI. For programs
// that link the library statically; process-wide, so call it before any
// other. False when that VUROVARE.INI's path is too long for the C exports
// (which would then read no configuration at all).
bool UseLibraryFile(const std::string& path);

class Transformation {
 public:
  struct Parts;  // what the library keeps of a compile
  explicit Transformation(std::unique_ptr<Parts> parts);
  ~Transformation();
  Transformation(const Transformation&) = delete;
  Transformation& operator=(const Transformation&) = delete;

  // Transforms count points of three doubles each (the points' third value is
  // carried or changed as the chain says), from in to out; in == out is in
  // place, other overlaps are not allowed. Points in the units of the chain:
  // geographic ends in radians, latitude first; plane ends northing first.
  void Transform(const double* in, double* out, std::size_t count) const;
  void Transform(double* points, std::size_t count) const { Transform(points, points, count); }

  const SystemDescription& Source() const;
  const SystemDescription& Target() const;
  // The SYSTEM block's, with an empty name when the description has none.
  const SystemDescription& Intermediate() const;
  const std::vector<StepDescription>& Steps() const;
  const std::vector<Warning>& Warnings() const;
  // The description text this was compiled from (for an Inverse, the text of
  // the transformation it reverses), and its configuration.
  const std::string& Text() const;
  const Configuration& UsedConfiguration() const;

  const Parts& parts() const { return *parts_; }

 private:
  std::unique_ptr<Parts> parts_;
};

// Either a transformation or the reason there is none.
struct Compiled {
  std::shared_ptr<const Transformation> transformation;
  Error error;
  explicit operator bool() const { return transformation != nullptr; }
};

// The same with the transformation owned by one holder, as the library makes
// it (the C exports' sessions hold these).
struct CompiledOwned {
  std::unique_ptr<const Transformation> transformation;
  Error error;
  explicit operator bool() const { return transformation != nullptr; }
};

// Compiles a description file (a bare name is searched for through the
// configuration's directories, as the C exports do) or a description held in
// memory. Compiling never touches process-wide state.
CompiledOwned CompileFileOwned(const std::string& path, const Configuration& configuration = {});
CompiledOwned CompileTextOwned(const std::string& text, const Configuration& configuration = {});

// The shared forms are made in the caller's code, so that the shared
// pointer's bookkeeping is built as the caller builds (the library is built
// without RTTI, which the caller's sanitizers would take for a broken object).
inline Compiled Share(CompiledOwned owned) {
  Compiled compiled;
  compiled.transformation = std::move(owned.transformation);
  compiled.error = std::move(owned.error);
  return compiled;
}
inline Compiled CompileFile(const std::string& path, const Configuration& configuration = {}) {
  return Share(CompileFileOwned(path, configuration));
}
inline Compiled CompileText(const std::string& text, const Configuration& configuration = {}) {
  return Share(CompileTextOwned(text, configuration));
}

// The transformation that undoes the given one: from its target system to its
// source, through the inverse of each step in reverse order. Its points are
// those of the hand-written reverse description. A polynomial, a set height
// (HTRANS with a value or ODEF) and a singular 6-PAR have no inverse (111), a
// height formula of factor 0 neither (108): the explanation names the step,
// by its keyword and its place in Steps() counted from 1. Memory running out
// gives 103.
CompiledOwned InverseOwned(const Transformation& transformation);
inline Compiled Inverse(const Transformation& transformation) {
  return Share(InverseOwned(transformation));
}

}  // namespace ruvize

#endif
