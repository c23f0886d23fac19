// The pieces that every step of a PROJ pipeline is written with.
#pragma once
#include <string>

#include "ruvize.hpp"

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
// 15 significant digits, so that a value that went through radians prints as
// it was written: nanometres on the ground.
std::string Readable(double value);
// The operands of one step by their typed names. One the step lacks reads as
// NaN and is remembered, so that the writer refuses the step rather than
// write a parameter the step was never given.
class StepOperands {
 public:
  explicit StepOperands(const ruvize::StepDescription& step) : step_(step) {}
  double operator()(ruvize::OperandName name);
  bool Has(ruvize::OperandName name) const { return step_.Find(name) != nullptr; }
  bool Complete() const { return !lacking_; }
  // Why the step cannot be written when it is not complete.
  std::string Lack() const;

 private:
  const ruvize::StepDescription& step_;
  bool lacking_ = false;
  ruvize::OperandName first_{};  // the first lacking operand read
};

// +a with +rf, or with +b on a sphere (1/f of 0).
std::string Ellipsoid(StepOperands& operands);
bool IsInverse(const ruvize::StepDescription& step);

// Writes a projection step, taking and leaving PROJ's order; false (with the
// reason in *refusal) when the step is no projection PROJ can write or lacks
// an operand.
bool AddProjectionStep(const ruvize::StepDescription& step, PipelineWriter* writer,
                       std::string* refusal);
