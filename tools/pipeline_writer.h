// The pieces that every step of a PROJ pipeline is written with.
#pragma once
#include <string>

struct Step;

class PipelineWriter {
 public:
  explicit PipelineWriter(bool swapped) : swapped_(swapped) {}

  void Add(const std::string& step) { text_ += " +step " + step; }
  // PROJ puts easting and longitude first, the chain northing and latitude;
  // geocentric coordinates are in the same order in both.
  bool swapped() const { return swapped_; }
  void Order(bool swapped) {
    if (swapped_ == swapped) return;
    Add("+proj=axisswap +order=2,1");
    swapped_ = swapped;
  }
  // A step that changes the kind of coordinates leaves them in this order.
  void Leave(bool swapped) { swapped_ = swapped; }
  const std::string& text() const { return text_; }

 private:
  bool swapped_;
  std::string text_;
};

// The shortest text that reads back as the same double.
std::string Exact(double value);
// 15 significant digits, so that a value that went through radians or a
// matrix prints as it was written: nanometres on the ground.
std::string Readable(double value);
std::string Degrees(double radians);
// The flattening of a step that keeps e² instead.
double FlatteningOfE2(double e2);
// +a with +rf, or with +b on a sphere.
std::string Ellipsoid(double a, double f);

// Writes a projection step, taking and leaving PROJ's order; false when the
// step is no projection.
bool AddProjectionStep(const Step* step, PipelineWriter* writer);
