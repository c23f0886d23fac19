// Points as the caller holds them (rows of two or three values, or separate
// columns; degrees or gons; easting first) run through a chain that takes
// rows of three in radians, northing or latitude first.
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

// How one end of the chain differs from the caller's points: the radians per
// unit of the first two values (multiplied in, divided out, as the tool does,
// so that both give the same numbers), and whether they are swapped.
struct EndConversion {
  double scale = 1.0;
  bool swap = false;
  bool Identity() const { return scale == 1.0 && !swap; }
};

// The caller's side of one end of the chain: angles only at geographic ends,
// and PROJ's order (easting, longitude first) swaps every end but a geocentric
// one, whose X Y Z PROJ keeps in the chain's order. The same for the source
// and the target.
EndConversion ConversionAt(const ruvize::SystemDescription& end, ruvize::AngleUnit angles,
                           bool xy);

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
void TransformPoints(const ruvize::Transformation& t, EndConversion source,
                      EndConversion target, const PointColumns& in, const PointColumns& out,
                      std::size_t count, const ruvize::PointOptions& options,
                      PointFailure* failure);

}  // namespace ruvize_python
