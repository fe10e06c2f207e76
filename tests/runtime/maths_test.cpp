// The maths operations the easing curves rely on, NaN cases included.
#include "runtime/maths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The expected angles are built from this constant. Since kPi is a rounded double, Sine(kPi) and
// Cosine(kPi / 2) are compared with a tolerance of 1e-15 rather than exactly.
constexpr double kPi = 3.14159265358979323846;

TEST(Maths, ValuesTheCurvesUse) {
  EXPECT_DOUBLE_EQ(PowerOf(2, 10), 1024);
  EXPECT_DOUBLE_EQ(PowerOf(2, -10), 1.0 / 1024);
  EXPECT_DOUBLE_EQ(PowerOf(-2, 3), -8);
  // Zero to the power zero gives 1, not NaN.
  EXPECT_DOUBLE_EQ(PowerOf(0, 0), 1);
  EXPECT_DOUBLE_EQ(SquareRoot(2.25), 1.5);
  EXPECT_DOUBLE_EQ(Sine(kPi / 2), 1);
  EXPECT_NEAR(Sine(kPi), 0, 1e-15);
  EXPECT_DOUBLE_EQ(Cosine(0), 1);
  EXPECT_NEAR(Cosine(kPi / 2), 0, 1e-15);
  EXPECT_DOUBLE_EQ(ArcTangent(1), kPi / 4);
  EXPECT_DOUBLE_EQ(ArcTangent(INFINITY), kPi / 2);
  EXPECT_DOUBLE_EQ(ArcTangent(-INFINITY), -kPi / 2);
}

// A negative root, however small, a negative base with a fractional exponent, and a NaN argument
// each give NaN.
TEST(Maths, OutOfDomainGivesNaN) {
  EXPECT_TRUE(std::isnan(SquareRoot(-1e-9)));
  EXPECT_TRUE(std::isnan(PowerOf(-2, 0.5)));
  EXPECT_TRUE(std::isnan(ArcTangent(NAN)));
}

}  // namespace
