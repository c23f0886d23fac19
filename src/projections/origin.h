// The shift of origin the projections share, applied around their formulas:
// the formulas work from the central meridian and from their own natural
// origin, the chain from the description's.
#pragma once

#include "projections/turns.h"

struct ProjectionOrigin {
  double centralMeridian;
  // Added to the forward formulas' x and y. The conics and the Mercator
  // cylinder hold minus the forward x of their latitude of origin here.
  double falseNorthing;
  double falseEasting;
  // Projections without a false origin leave the coordinates untouched, so
  // that not even the sign of a zero changes.
  bool shiftsNorthing;
  bool shiftsEasting;
  bool wrapsInverse;  // the inverse's longitude is brought within half a turn
};

// The point as the formulas take it.
template <class T>
void EnterProjection(const ProjectionOrigin& origin, bool forward, T* p) {
  if (forward) {
    p[1] -= origin.centralMeridian;
    return;
  }
  if (origin.shiftsNorthing) p[0] -= origin.falseNorthing;
  if (origin.shiftsEasting) p[1] -= origin.falseEasting;
}

// The formulas' result as the chain continues with it.
template <class T>
void LeaveProjection(const ProjectionOrigin& origin, bool forward, T* p) {
  if (forward) {
    if (origin.shiftsNorthing) p[0] += origin.falseNorthing;
    if (origin.shiftsEasting) p[1] += origin.falseEasting;
    return;
  }
  p[1] += origin.centralMeridian;
  if (origin.wrapsInverse) p[1] = WrapLongitude(p[1]);
}

// formula(p) between the shifts.
template <class T, class Formula>
void Project(const ProjectionOrigin& origin, bool forward, T* p, Formula formula) {
  EnterProjection(origin, forward, p);
  formula(p);
  LeaveProjection(origin, forward, p);
}
