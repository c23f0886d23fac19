#include "projections/frame.h"

#include "common/error_codes.h"
#include "reading/keywords.h"

namespace {

constexpr double NoEllipsoid = -1.0;

int CompileOperands(ProjectionStatement& ps) {
  switch (ps.forwardType) {
    case TokGauss: return CompileGauss(ps);
    case TokLambert: return CompileLambert(ps);
    case TokMercator: return CompileMercator(ps);
    case TokObliqueMercator: return CompileObliqueMercator(ps);
    case TokStereogr: return CompileStereo(ps);
    case TokLambertAzEqArea: return CompileEqualArea(ps);
    default: *ps.error = ErrBadKeyword; return 0;
  }
}

}  // namespace

int CompileProjection(double a, double f, int32_t* runningType, const char* statement,
                      int* cursor, Step** link, Step** secondStep, int32_t* error,
                      CompileNotes* notes) {
  *secondStep = nullptr;
  if (a == NoEllipsoid) {
    *error = ErrNoEllipsoid;
    return 0;
  }
  const bool forward = *runningType == TokLatlong;
  *runningType = forward ? TokPlan : TokLatlong;
  int32_t projection;
  if (!NextKeyword(statement, cursor, &projection, error)) return 0;
  ProjectionStatement ps{.statement = statement,
                         .cursor = cursor,
                         .a = a,
                         .f = f,
                         .forward = forward,
                         .forwardType = projection,
                         .runningType = runningType,
                         .link = link,
                         .secondStep = secondStep,
                         .error = error,
                         .notes = notes};
  return CompileOperands(ps);
}
