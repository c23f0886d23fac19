// The length of the meridian from the equator to a latitude, for turning a
// latitude of origin into a false northing.
#pragma once

// Metres (in the unit of a) from the equator to latitude phi (radians) on the
// ellipsoid of semi-major axis a and flattening f; Helmert's series in the
// third flattening to n^6, within a micrometre on the Earth.
double MeridianArc(double a, double f, double phi);
