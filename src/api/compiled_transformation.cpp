#include "api/compiled_transformation.h"

#include <utility>

#include "compiler/keywords.h"
#include "engine/chain.h"
#include "engine/step_kinds.h"

namespace {

ruvize::SystemKind KindOf(int32_t type) {
  switch (type) {
    case TokPlan: return ruvize::SystemKind::Plane;
    case TokLatlong: return ruvize::SystemKind::Geographic;
    case TokCart: return ruvize::SystemKind::Geocentric;
    default: return ruvize::SystemKind::Unknown;
  }
}

ruvize::AngleUnit AnglesOf(int32_t type, int32_t unit) {
  if (type != TokLatlong) return ruvize::AngleUnit::None;
  switch (unit) {
    case TokDeg: return ruvize::AngleUnit::Degree;
    case TokGon: return ruvize::AngleUnit::Gon;
    default: return ruvize::AngleUnit::Radian;
  }
}

ruvize::SystemDescription DescribeSystem(const ::Transformation& t, int block) {
  return {t.systemName[block], KindOf(t.systemType[block]),
          AnglesOf(t.systemType[block], t.systemUnit[block])};
}

}  // namespace

CompiledTransformation::CompiledTransformation(::Transformation* core, std::string text,
                                               ruvize::Configuration configuration)
    : core_(core),
      source_(DescribeSystem(*core, BlockSource)),
      target_(DescribeSystem(*core, BlockTarget)),
      steps_(DescribeChain(core->chain)),
      text_(std::move(text)),
      configuration_(std::move(configuration)) {}

CompiledTransformation::~CompiledTransformation() { TransformationOpsTable.Destroy(&core_); }

void CompiledTransformation::Transform(const double* in, double* out, std::size_t count) const {
  RunChain(core_->chain, static_cast<int64_t>(count), in, out, core_->vectorLanes);
}
