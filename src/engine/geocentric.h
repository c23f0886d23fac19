// Geographic (latitude, longitude, height) to geocentric (X, Y, Z) and back,
// on the ellipsoid of semi-major axis a and first eccentricity squared e2.
#pragma once

void GeographicToGeocentric(double* point, double a, double e2);
// Bowring's closed formula in one pass, without iteration.
void GeocentricToGeographic(double* point, double a, double e2);
