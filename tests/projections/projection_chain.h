// A PROJ statement compiled on its own, as the driver would compile it, and
// points run through the steps it made.
#pragma once
#include <cstdint>
#include <string>

#include "compiler/keywords.h"
#include "engine/chain.h"
#include "projections/frame.h"

constexpr double Grs80A = 6378137.0;
constexpr double Grs80F = 1 / 298.257222101;
constexpr double Degree = 0.017453292519943295;

struct ProjectionChain {
  Step* chain = nullptr;
  Step* second = nullptr;
  int32_t error = 0;
  int32_t runningType = 0;
  int ok = 0;

  // operands: the statement after PROJ, fields separated by single blanks.
  ProjectionChain(const std::string& operands, bool forward, double a = Grs80A,
                  double f = Grs80F)
      : runningType(forward ? TokLatlong : TokPlan) {
    int cursor = 0;
    ok = CompileProjection(a, f, &runningType, operands.c_str(), &cursor, &chain, &second,
                           &error);
  }
  ~ProjectionChain() { ReleaseChain(chain); }
  ProjectionChain(const ProjectionChain&) = delete;
  ProjectionChain& operator=(const ProjectionChain&) = delete;

  // Runs (p0, p1, height) through every step.
  void Run(double* p) const {
    for (const Step* step = chain; step != nullptr; step = step->next) RunStep(step, p);
  }
};
