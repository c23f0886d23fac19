// Reading the case files of tests/cases/ into blocks; the format is described
// in tests/cases/README.md.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Case files write angles in degrees; the chain takes radians.
constexpr double RadiansPerDegree = 0.017453292519943295;

// How far a result may lie from the expected point: the first two components
// in metres (ground distance on a geographic end) or radians, the third in
// metres.
struct CaseTolerance {
  double pair = 0;
  bool pairIsAngle = false;
  double third = 0;
};

struct CaseCheck {
  enum Kind { Point, RoundTrip, Error };
  Kind kind = Point;
  int line = 0;
  bool inverse = false;
  double in[3] = {};        // as written: degrees on a geographic end
  double expected[3] = {};  // Point
  int count = 1;            // RoundTrip: forward and inverse this many times
  CaseTolerance tolerance;
  int32_t code = 0;  // Error
  bool checkContext = false;
  std::string context;
};

struct CaseBlock {
  std::string file;  // the case file's name, for messages
  int line = 0;
  // Stands for the block in the test's name: from the block's directives as
  // written, so that lines added elsewhere leave it as it is; unique in its file.
  std::string name;
  std::string forward;  // the description's text, or
  std::string fixture;  // its file
  std::string inverse;  // the reverse description's text, or
  bool computedInverse = false;  // the library's inverse of the description
  std::string ellipsoidFile;
  std::vector<CaseCheck> checks;
  // A fault of the case file at problemLine: the block fails with it.
  std::string problem;
  int problemLine = 0;
};

// Names a block in a test's parameters by its place.
void PrintTo(const CaseBlock& block, std::ostream* os);

// The blocks of tests/cases/<name>, or of text as if it were that file.
std::vector<CaseBlock> ReadCaseFile(const std::string& name);
std::vector<CaseBlock> ReadCaseText(const std::string& name, const std::string& text);

// The text that tests/cases/definitions.cases defines as name, for the C++
// tests that share a case's description.
std::string CaseDefinition(const std::string& name);
