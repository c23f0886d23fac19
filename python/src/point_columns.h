// Points as the caller holds them (rows of two or three values, or separate
// columns; easting first) run through a chain that takes rows of three,
// northing or latitude first; the library converts their angles.
#pragma once
#include <cstddef>

#include "ruvize.hpp"

namespace ruvize_python {

// Where the values of each coordinate lie: value i of coordinate c at
// column[c][i * stride]. No third column: heights go in as 0 and are dropped.
struct PointColumns {
  double* column[3] = {nullptr, nullptr, nullptr};
  std::size_t stride = 0;

  // Rows of three values one after another: the chain's own layout.
  bool Packed() const {
    return stride == 3 && column[1] == column[0] + 1 && column[2] == column[0] + 2;
  }
};

// Whether the caller's first two values at an end are the other way round:
// PROJ's order (easting, longitude first) swaps every end but a geocentric
// one, whose X Y Z PROJ keeps in the chain's order.
bool SwapsAt(const ruvize::SystemDescription& end, bool xy);

// The first point that failed (infinite in the output), and why.
struct PointFailure {
  bool found = false;
  std::size_t index = 0;
  ruvize::PointStatus status = ruvize::PointStatus::Good;
};

// Transforms count points from in to out: each column of out is its own
// column of in (changed in place) or overlaps none of them. Results depend on
// nothing but each point, so any split of the points gives the same numbers.
// A failed point comes out infinite; failure, when not null, gets the first.
void TransformPoints(const ruvize::Transformation& t, bool swapSource, bool swapTarget,
                     const PointColumns& in, const PointColumns& out, std::size_t count,
                     const ruvize::PointOptions& options, PointFailure* failure);

}  // namespace ruvize_python
