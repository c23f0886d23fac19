// The length of the meridian from the equator to a latitude, by Helmert's
// series in the third flattening n to n⁶: what turns a latitude of origin
// into a false northing. Two orders beyond the projections' own series, so
// that it stays within a micrometre on the Earth.
#pragma once

// Metres (in the unit of a) from the equator to latitude phi (radians) on the
// ellipsoid of semi-major axis a and flattening f.
double MeridianArc(double a, double f, double phi);
