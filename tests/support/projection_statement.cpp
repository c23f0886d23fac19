#include "support/projection_statement.h"

#include "compiler/projection_statement.h"
#include "engine/chain.h"
#include "engine/vector_lanes.h"

CompiledProjection::CompiledProjection(const std::string& rest, int32_t type, double a, double f)
    : text(rest), runningType(type) {
  ok = CompileProjection(a, f, &runningType, text.c_str(), &cursor, &chain, &second, &error,
                         nullptr);
}

CompiledProjection::~CompiledProjection() { ReleaseChain(chain); }

void CompiledProjection::Run(double* point) const {
  RunChain(chain, 1, point, point, ChooseLaneWidth(LaneWidth::Eight));
}
