#include "compiler/operand_notes.h"

#include <cmath>

#include "kinds/step_kinds.h"

namespace {

using ruvize::OperandName;

// Describe gives degrees through radians, which may miss 90 by an ulp.
constexpr double AngleSlack = 1e-9;
constexpr double LatitudeLimit = 90;
constexpr double LongitudeLimit = 360;
constexpr double ScaleLimit = 10;

bool IsLatitude(OperandName name) {
  switch (name) {
    case OperandName::OriginLatitude:
    case OperandName::StandardParallel1:
    case OperandName::StandardParallel2:
    case OperandName::TrueScaleLatitude:
    case OperandName::CentreLatitude:
    case OperandName::Latitude1:
    case OperandName::Latitude2: return true;
    default: return false;
  }
}

bool IsLongitude(OperandName name) {
  switch (name) {
    case OperandName::CentralMeridian:
    case OperandName::CentreLongitude:
    case OperandName::Longitude1:
    case OperandName::Longitude2: return true;
    default: return false;
  }
}

// The note an operand deserves, if any.
bool OperandNote(ruvize::Keyword keyword, const ruvize::Operand& o, NoteKind* kind) {
  const double size = std::fabs(o.value);
  if (!std::isfinite(o.value)) {
    *kind = NoteKind::NotFinite;
  } else if (o.name == OperandName::K0 && !(o.value > 0 && o.value < ScaleLimit)) {
    *kind = NoteKind::ScaleOutOfRange;
  } else if (IsLatitude(o.name) && size > LatitudeLimit + AngleSlack) {
    *kind = NoteKind::LatitudeOutOfRange;
  } else if (IsLongitude(o.name) && size > LongitudeLimit + AngleSlack) {
    *kind = NoteKind::LongitudeOutOfRange;
  } else if (keyword == ruvize::Keyword::ObliqueMercator && o.name == OperandName::CentreLatitude &&
             size > LatitudeLimit - AngleSlack) {
    *kind = NoteKind::CentreAtPole;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void NoteOperands(const Step* step, CompileNotes* notes) {
  if (notes == nullptr) return;
  for (; step != nullptr; step = step->next) {
    const ruvize::StepDescription d = DescribeStep(step);
    for (const ruvize::Operand& o : d.operands) {
      NoteKind kind;
      if (OperandNote(d.keyword, o, &kind)) {
        AddNote(notes, {.kind = kind, .operand = o.name, .value = o.value});
      }
    }
  }
}
