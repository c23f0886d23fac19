#include "api/transformation_ops.h"

#include <cstring>

#include "common/text_copy.h"
#include "compiler/driver.h"
#include "config/config_file.h"
#include "engine/chain.h"
#include "engine/vector_lanes.h"
#include "platform/heap.h"

namespace {

void Load(Transformation* t, const char* descriptionPath, const char* ellipsoidPath) {
  ReleaseChain(t->chain);
  t->chain = nullptr;
  t->lanes = ChooseLaneWidth(ConfiguredLaneWidth());
  CompileDescription(t, descriptionPath, ellipsoidPath);
}

double* Compute(Transformation* t, int32_t count, double* in, double* out) {
  RunChain(t->chain, count, in, out, t->lanes);
  return out;
}

int HasSteps(const Transformation* t) { return t->chain != nullptr ? 1 : 0; }

void Destroy(Transformation** holder) {
  if (*holder == nullptr) return;
  ReleaseChain((*holder)->chain);
  HeapRelease(*holder);
  *holder = nullptr;
}

int32_t ErrorCodeOf(const Transformation* t) { return t->errorCode; }

char* ErrorContextOf(const Transformation* t, char* destination) {
  CopyCut(destination, ErrorContextMax + 1, t->errorContext);
  return destination;
}

}  // namespace

const TransformationOps TransformationOpsTable = {
    Load, Compute, HasSteps, LookUpMessage, Destroy, ErrorCodeOf, ErrorContextOf,
};

Transformation* CreateTransformation() {
  auto* t = static_cast<Transformation*>(HeapAllocate(sizeof(Transformation)));
  if (t == nullptr) return nullptr;
  t->ops = &TransformationOpsTable;
  t->chain = nullptr;
  t->errorCode = 0;
  t->errorStatement = -1;
  t->lanes = LaneWidth::One;  // until a compile chooses
  return t;
}
