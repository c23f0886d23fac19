#include "compiler/projection_statement.h"

#include "ruvize_error_codes.h"
#include "kinds/step_units.h"
#include "projections/frame.h"
#include "reading/keywords.h"

namespace {

constexpr double NoEllipsoid = -1.0;

// The operands by the unit of the projection keyword, whose rows give the
// step its type: a step of a kind the table lacks cannot be made.
int CompileOperands(ProjectionStatement& ps) {
  int compiled = -1;
  VisitUnits([&]<class Unit>() {
    if constexpr (requires { Unit::Keyword; }) {
      if (compiled < 0 && Unit::Keyword == ps.keyword) {
        ps.type = ps.forward ? Unit::ForwardType : Unit::InverseType;
        compiled = Unit::Compile(ps);
      }
    }
  });
  if (compiled >= 0) return compiled;
  *ps.error = ErrBadKeyword;
  return 0;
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
                         .keyword = projection,
                         .type = 0,  // the unit's row gives it
                         .runningType = runningType,
                         .link = link,
                         .secondStep = secondStep,
                         .error = error,
                         .notes = notes};
  return CompileOperands(ps);
}
