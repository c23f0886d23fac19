#include "point_columns.h"

#include <algorithm>
#include <vector>

namespace ruvize_python {

namespace {

// Points per call of the engine: a block of rows stays in the cache between
// the conversion, the chain and the conversion back.
constexpr std::size_t BlockPoints = 4096;

bool Swaps(const ruvize::SystemDescription& end, bool xy) {
  return xy && end.kind != ruvize::SystemKind::Geocentric;
}

bool Geographic(const ruvize::SystemDescription& end) {
  return end.kind == ruvize::SystemKind::Geographic;
}

void Gather(const PointColumns& in, std::size_t first, std::size_t n, EndConversion c,
            double* rows) {
  const std::size_t s = in.stride;
  const double* north = in.column[c.swap ? 1 : 0] + first * s;
  const double* east = in.column[c.swap ? 0 : 1] + first * s;
  const double* height = in.column[2] != nullptr ? in.column[2] + first * s : nullptr;
  for (std::size_t i = 0; i < n; ++i) {
    // All three read before any is written: in place, rows are the input.
    const double u = north[i * s] * c.scale;
    const double v = east[i * s] * c.scale;
    const double h = height != nullptr ? height[i * s] : 0.0;
    rows[3 * i] = u;
    rows[3 * i + 1] = v;
    rows[3 * i + 2] = h;
  }
}

void Scatter(const double* rows, std::size_t n, EndConversion c, const PointColumns& out,
             std::size_t first) {
  const std::size_t s = out.stride;
  double* north = out.column[c.swap ? 1 : 0] + first * s;
  double* east = out.column[c.swap ? 0 : 1] + first * s;
  double* height = out.column[2] != nullptr ? out.column[2] + first * s : nullptr;
  for (std::size_t i = 0; i < n; ++i) {
    const double u = rows[3 * i] / c.scale;
    const double v = rows[3 * i + 1] / c.scale;
    const double h = rows[3 * i + 2];
    north[i * s] = u;
    east[i * s] = v;
    if (height != nullptr) height[i * s] = h;
  }
}

}  // namespace

EndConversion ConversionAt(const ruvize::SystemDescription& end, ruvize::AngleUnit angles,
                           bool xy) {
  return {Geographic(end) ? ruvize::RadiansPer(angles) : 1.0, Swaps(end, xy)};
}

void TransformPoints(const ruvize::Transformation& t, EndConversion source,
                      EndConversion target, const PointColumns& in, const PointColumns& out,
                      std::size_t count, const ruvize::PointOptions& options,
                      PointFailure* failure) {
  const bool direct = in.Packed() && source.Identity();
  const bool finish = !out.Packed() || !target.Identity();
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
      Gather(in, first, n, source, rows);
      t.Transform(rows, rows, n, status, options);
    }
    for (std::size_t i = 0; status != nullptr && !failure->found && i < n; ++i) {
      if (status[i] != ruvize::PointStatus::Good) *failure = {true, first + i, status[i]};
    }
    if (finish) Scatter(rows, n, target, out, first);
  }
}

}  // namespace ruvize_python
