#include "point_columns.h"

#include <algorithm>
#include <vector>

namespace ruvize_python {

namespace {

// Points per call of the engine: a block of rows stays in the cache between
// the gathering, the chain (with its angle conversion) and the scattering.
constexpr std::size_t BlockPoints = 4096;

void Gather(const PointColumns& in, std::size_t first, std::size_t n, bool swap, double* rows) {
  const std::size_t s = in.stride;
  const double* north = in.column[swap ? 1 : 0] + first * s;
  const double* east = in.column[swap ? 0 : 1] + first * s;
  const double* height = in.column[2] != nullptr ? in.column[2] + first * s : nullptr;
  for (std::size_t i = 0; i < n; ++i) {
    // All three read before any is written: in place, rows are the input.
    const double u = north[i * s];
    const double v = east[i * s];
    const double h = height != nullptr ? height[i * s] : 0.0;
    rows[3 * i] = u;
    rows[3 * i + 1] = v;
    rows[3 * i + 2] = h;
  }
}

void Scatter(const double* rows, std::size_t n, bool swap, const PointColumns& out,
             std::size_t first) {
  const std::size_t s = out.stride;
  double* north = out.column[swap ? 1 : 0] + first * s;
  double* east = out.column[swap ? 0 : 1] + first * s;
  double* height = out.column[2] != nullptr ? out.column[2] + first * s : nullptr;
  for (std::size_t i = 0; i < n; ++i) {
    const double u = rows[3 * i];
    const double v = rows[3 * i + 1];
    const double h = rows[3 * i + 2];
    north[i * s] = u;
    east[i * s] = v;
    if (height != nullptr) height[i * s] = h;
  }
}

}  // namespace

bool SwapsAt(const ruvize::SystemDescription& end, bool xy) {
  return xy && end.kind != ruvize::SystemKind::Geocentric;
}

void TransformPoints(const ruvize::Transformation& t, bool swapSource, bool swapTarget,
                     const PointColumns& in, const PointColumns& out, std::size_t count,
                     const ruvize::PointOptions& options, PointFailure* failure) {
  const bool direct = in.Packed() && !swapSource;
  const bool finish = !out.Packed() || swapTarget;
  // Rows of three are converted where they end up when the output has them.
  std::vector<double> buffer(out.Packed() ? 0 : 3 * std::min(count, BlockPoints));
  std::vector<ruvize::PointStatus> statuses(failure != nullptr ? std::min(count, BlockPoints) : 0);
  ruvize::PointStatus* status = failure != nullptr ? statuses.data() : nullptr;
  for (std::size_t first = 0; first < count; first += BlockPoints) {
    const std::size_t n = std::min(BlockPoints, count - first);
    double* rows = out.Packed() ? out.column[0] + 3 * first : buffer.data();
    if (direct) {
      t.Transform(in.column[0] + 3 * first, rows, n, status, options);
    } else {
      Gather(in, first, n, swapSource, rows);
      t.Transform(rows, rows, n, status, options);
    }
    for (std::size_t i = 0; status != nullptr && !failure->found && i < n; ++i) {
      if (status[i] != ruvize::PointStatus::Good) *failure = {true, first + i, status[i]};
    }
    if (finish) Scatter(rows, n, swapTarget, out, first);
  }
}

}  // namespace ruvize_python
