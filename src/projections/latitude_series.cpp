#include "projections/latitude_series.h"

#include <cmath>


namespace {

constexpr SeriesRows ToConformalRows = {
    {-2, 0.6666666666666666, 1.3333333333333333, -1.8222222222222222},
    {0, 1.6666666666666667, -1.0666666666666667, -1.4444444444444444},
    {0, 0, -1.7333333333333334, 1.619047619047619},
    {0, 0, 0, 1.9634920634920634},
};

constexpr SeriesRows FromConformalRows = {
    {2, -0.6666666666666666, -2, 2.577777777777778},
    {0, 2.3333333333333335, -1.6, -5.044444444444444},
    {0, 0, 3.7333333333333334, -3.8857142857142857},
    {0, 0, 0, 6.792063492063492},
};

}  // namespace

void SeriesCoefficients(const SeriesRows& rows, double n, double coefficients[4]) {
  coefficients[0] = (((rows[0][3] * n + rows[0][2]) * n + rows[0][1]) * n + rows[0][0]) * n;
  coefficients[1] = ((rows[1][3] * n + rows[1][2]) * n + rows[1][1]) * n * n;
  coefficients[2] = Pow(n, 3) * (rows[2][3] * n + rows[2][2]);
  coefficients[3] = Pow(n, 4) * rows[3][3];
}

double ThirdFlattening(double f) { return f / (2 - f); }

void MakeConformalSeries(bool toConformal, double f, ConformalSeries* series) {
  SeriesCoefficients(toConformal ? ToConformalRows : FromConformalRows, ThirdFlattening(f),
                     series->c);
}
