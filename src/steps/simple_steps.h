// The statements that make small steps: CARTGEO, GEOCART, XYSUB, STACK, RETURN.
#pragma once
#include <cstdint>

#include "ruvize.hpp"
#include "steps/geocentric.h"
#include "steps/step.h"
#include "steps/step_inversion.h"
#include "steps/step_statement.h"

// CARTGEO (code 5) or GEOCART (6) on the current ellipsoid; sets the running type.
int CompileGeocentricStatement(int32_t code, double a, double f, int32_t* runningType,
                               Step** link, int32_t* error);
int AppendXysubStep(double dx, double dy, Step** link, int32_t* error);
// STACK: the chain so far gives the step its scratch slot.
int CompileStack(const char* statement, int* cursor, const Step* chain, Step** link,
                 int32_t* error);
int CompileReturn(const char* statement, int* cursor, const Step* chain, Step** link,
                  int32_t* error);

struct GeocentricUnit : PointUnit {
  static constexpr StepKind Kinds[] = {
      {StepGeoCart, "GEOCART", false, GeographicCoordinates, GeocentricCoordinates},
      {StepCartGeo, "CARTGEO", true, GeocentricCoordinates, GeographicCoordinates}};
  static constexpr int32_t Statements[] = {TokGeocart, TokCartgeo};
  static int Compile(StepStatement& s);
  static int Invert(const Step* step, StepInversion& inversion);
  static constexpr bool Lanes = true;
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Run(const Step* step, T* p) {
    const auto* s = static_cast<const GeocentricStep*>(step);
    if (step->type == StepGeoCart) {
      GeographicToGeocentric(p, s->a, s->e2);
    } else {
      GeocentricToGeographic(p, s->a, s->e2);
    }
  }
};

// Appended by the driver at the ends of the system blocks (AppendXysubStep).
struct XysubUnit : PointUnit {
  static constexpr bool Lanes = true;
  static constexpr StepKind Kinds[] = {{StepXysub, "XYSUB", false}};
  static int Invert(const Step* step, StepInversion& inversion);
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Run(const Step* step, T* p) {
    const auto* s = static_cast<const XysubStep*>(step);
    p[0] += s->dx;
    p[1] += s->dy;
  }
};

// STACK and RETURN run on whole blocks, with the call's scratch; padded is
// the count of points the block runs, padding included. Reversed, a STACK's
// last RETURN saves what it restored and the STACK's place restores it.
struct StackUnit : PointUnit {
  static constexpr StepKind Kinds[] = {{StepStack, "STACK", false}};
  static constexpr int32_t Statements[] = {TokStack};
  static int Compile(StepStatement& s);
  static int Invert(const Step* step, StepInversion& inversion);
  static constexpr bool Block = true;
  static void Describe(const Step* step, ruvize::StepDescription* d);
  static void RunBlock(const Step* step, CoordinateBlock* block, int padded,
                       const StackScratch& scratch);
};

struct ReturnUnit : PointUnit {
  static constexpr StepKind Kinds[] = {{StepReturn, "RETURN", false}};
  static constexpr int32_t Statements[] = {TokReturn};
  static int Compile(StepStatement& s);
  static int Invert(const Step* step, StepInversion& inversion);
  static constexpr bool Block = true;
  static void Describe(const Step* step, ruvize::StepDescription* d);
  static void RunBlock(const Step* step, CoordinateBlock* block, int padded,
                       const StackScratch& scratch);
};
