// Texts made eight at a time must be those the one-number writer writes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "number_batch.h"
#include "number_text.h"

namespace {

std::string Written(double value, int precision) {
  char buffer[MaxNumberChars];
  return std::string(buffer, WriteNumber(buffer, value, precision));
}

std::string WrittenFrom(const NumberTexts& texts, std::size_t i, double value, int precision) {
  char buffer[MaxNumberChars];
  return std::string(buffer, texts.Write(buffer, i, value, precision));
}

// Texts, made or not, are WriteNumber's; returns how many were made.
int ExpectTextsAsWritten(const std::vector<double>& values, const int* precisions) {
  const std::size_t points = values.size() / 3;
  NumberTexts texts(points);
  texts.Make(values.data(), points, precisions);
  int made = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    made += texts.Made(i) ? 1 : 0;
    const int precision = precisions[i % 3];
    EXPECT_EQ(WrittenFrom(texts, i, values[i], precision), Written(values[i], precision))
        << values[i] << " at " << precision << " (value " << i << ")";
  }
  return made;
}

TEST(NumberBatch, MadeTextsAreTheOneNumberWritersOnHardCases) {
  if (!FormatsAhead()) GTEST_SKIP() << "this processor makes no texts ahead";
  const double inf = std::numeric_limits<double>::infinity();
  // Ties and near ties, carries, zeros of both signs, the edges of eight
  // digits, and what is left to the one-number writer.
  std::vector<double> values = {
      0.125,         0.375,       2.5,          -2.5,       0.145,      1.005,
      2.675,         0.5,         1.5,          0.0,        -0.0,       -0.00004,
      -0.00006,      0.99999999,  -9.99996,     0.6,        99999999.4, 99999999.6,
      99999999.99996, 1e8,        -1e8,         12345678.5, 1e-300,     -1e-300,
      inf,           -inf,        std::nan(""), 6543920.33415, 7406494.1972, 1566.198,
      -672319.9641,  4e7,         0.00005,      0.00015,    123.45675,  5e-9};
  const int precisions[][3] = {{4, 4, 4}, {2, 2, 2}, {0, 0, 0}, {8, 8, 8}, {9, 4, 3}, {11, 11, 3}};
  for (const auto& precision : precisions) ExpectTextsAsWritten(values, precision);
}

TEST(NumberBatch, MadeTextsAreTheOneNumberWritersOnRandomPoints) {
  if (!FormatsAhead()) GTEST_SKIP() << "this processor makes no texts ahead";
  std::mt19937_64 random(20261231);
  int made = 0;
  int tried = 0;
  for (int round = 0; round < 2000; ++round) {
    // Point counts that leave a tail of every length.
    std::vector<double> values(3 * (1 + random() % 40));
    const int precisions[3] = {static_cast<int>(random() % 10), static_cast<int>(random() % 10),
                               static_cast<int>(random() % 10)};
    for (std::size_t i = 0; i < values.size(); ++i) {
      const int precision = precisions[i % 3];
      double value = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                                static_cast<int>(random() % 32) - 4);
      // Every third a decimal half at the value's precision, or next to one.
      if (i % 3 == 0) {
        const double power = std::pow(10.0, precision);
        value = (std::floor(value * power) + 0.5) / power;
        if (random() % 2) value = std::nextafter(value, random() % 2 ? 0.0 : 1e300);
      }
      values[i] = value;
    }
    made += ExpectTextsAsWritten(values, precisions);
    tried += static_cast<int>(values.size());
    if (HasFailure()) return;
  }
  // Most are made; the test would mean little otherwise.
  EXPECT_GT(made, tried / 2);
}

TEST(NumberBatch, TheOneNumberWriterWritesWhatIsNotMade) {
  if (!FormatsAhead()) GTEST_SKIP() << "this processor makes no texts ahead";
  // Nine points: a whole part of ten digits, a tie at no decimals, twelve
  // decimals, and a ninth point beyond the eight made at once.
  constexpr int Points = 9;
  std::vector<double> values;
  for (int k = 0; k < Points; ++k) {
    values.insert(values.end(), {k == 0 ? 1e9 : 1.25, k == 0 ? 0.5 : 7.0, 3.0});
  }
  const int precisions[3] = {3, 0, 12};
  NumberTexts texts(Points);
  texts.Make(values.data(), Points, precisions);
  for (int k = 0; k < Points; ++k) {
    const bool made = k > 0 && k < 8;
    EXPECT_EQ(texts.Made(3 * k), made) << k;
    EXPECT_EQ(texts.Made(3 * k + 1), made) << k;
    EXPECT_FALSE(texts.Made(3 * k + 2)) << k;
  }
  EXPECT_EQ(WrittenFrom(texts, 0, values[0], 3), "1000000000.000");
  EXPECT_EQ(WrittenFrom(texts, 1, values[1], 0), "0");
  EXPECT_EQ(WrittenFrom(texts, 3, values[3], 3), "1.250");
}

}  // namespace
