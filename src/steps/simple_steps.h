// The statements that make small steps: CARTGEO, GEOCART, XYSUB, STACK, RETURN.
#pragma once
#include <cstdint>

#include "steps/step.h"
#include "ruvize.hpp"

// CARTGEO (code 5) or GEOCART (6) on the current ellipsoid; sets the running type.
int CompileGeocentricStatement(int32_t code, double a, double f, int32_t* runningType,
                               Step** link, int32_t* error);
int AppendXysubStep(double dx, double dy, Step** link, int32_t* error);
// STACK: the chain so far gives the step its scratch slot.
int CompileStack(const char* statement, int* cursor, const Step* chain, Step** link,
                 int32_t* error);
void DescribeGeocentric(const Step* step, ruvize::StepDescription* d);
void DescribeXysub(const Step* step, ruvize::StepDescription* d);
void DescribeStack(const Step* step, ruvize::StepDescription* d);
void DescribeReturn(const Step* step, ruvize::StepDescription* d);
int CompileReturn(const char* statement, int* cursor, const Step* chain, Step** link,
                  int32_t* error);
