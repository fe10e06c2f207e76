// Easing curves: reference values, exact ends, tolerance bands and the special curves.
#include "effects/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Quiet NaN progress, used to show that NaN is clamped to the start value and that kinds outside
// the range still give 0 for it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Spells out the squared terms of the bounce parabolas in the expected values below.
double Square(double x) { return x * x; }

// Values from 0 to 100 at t = 0, 0.2, 0.7 and 1, to six decimals.
struct ReferenceRow {
  // Passed unchanged to Ease as its kind; the rows run from 1 to 33, one per kind in order.
  std::int32_t kind;
  // Expected outputs for 0 to 100, in the same order as ts in the test below. Rows that do not
  // start at 0 or end at 100 are the end exceptions of ExpectedAtStart and ExpectedAtEnd: 0.097656
  // is 100 / 1024 and 0.048828 is 100 / 2048.
  double at[4];
};
// Row 33 ends at 0, and its value at 0.2 is the -21.650635 that the shake test expects, so this
// row is the shake. Values above 100 or below 0 are overshoots the formulas produce, not errors.
const ReferenceRow kReference[] = {
    {1, {0, 4, 49, 100}},
    {2, {0, 36, 91, 100}},
    {3, {0, 8, 82, 100}},
    {4, {0, 0.8, 34.3, 100}},
    {5, {0, 48.8, 97.3, 100}},
    {6, {0, 3.2, 89.2, 100}},
    {7, {0, 0.16, 24.01, 100}},
    {8, {0, 59.04, 99.19, 100}},
    {9, {0, 1.28, 93.52, 100}},
    {10, {0, 0.032, 16.807, 100}},
    {11, {0, 67.232, 99.757, 100}},
    {12, {0, 0.512, 96.112, 100}},
    {13, {0, 4.894348, 54.60095, 100}},
    {14, {0, 30.901699, 89.100652, 100}},
    {15, {0, 9.54915, 79.389263, 100}},
    {16, {0.097656, 0.390625, 12.5, 100}},
    {17, {0, 75, 99.21875, 99.902344}},
    {18, {0.048828, 0.78125, 96.875, 99.951172}},
    {19, {0, 2.02041, 28.585716, 100}},
    {20, {0, 60, 95.39392, 100}},
    {21, {0, 4.174243, 90, 100}},
    {22, {0, 6, 31.9375, 100}},
    {23, {0, 30.25, 93.0625, 100}},
    {24, {0, 11.375, 95.5, 100}},
    {25, {0, -4.645056, 9.286774, 100}},
    {26, {0, 70.580224, 108.019954, 100}},
    {27, {0, -9.255566, 107.883348, 100}},
    {28, {0, -0.195313, 12.5, 100}},
    {29, {0, 112.5, 100.390625, 100}},
    {30, {0, 0.78125, 101.5625, 100}},
    {31, {0, 20, 70, 100}},
    {32, {0, 55.729993, 102.207998, 100}},
    {33, {0, -21.650635, 0.676582, 0}},
};

// The tolerance 5e-7 is half a unit in the sixth decimal, which matches the rounding of the table.
TEST(Ease, MatchesReferenceTableToSixDecimals) {
  // Must stay aligned with the four columns of ReferenceRow::at.
  const double ts[4] = {0, 0.2, 0.7, 1};
  for (const ReferenceRow& row : kReference) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(Ease(ts[i], 0, 100, row.kind), row.at[i], 5e-7)
          << "kind " << row.kind << " at t = " << ts[i];
    }
  }
}

// Integer ends, passed to Ease as from and to.
struct Range {
  std::int32_t from;
  std::int32_t to;
};
// Covers a rising range, one with a negative start, a falling range and the whole int32 range. In
// the last, to - from is -2147483648 - 2147483647 = -4294967295, which only fits once it is
// converted to double.
const Range kRanges[] = {{0, 100}, {-37, 250}, {46, 0}, {2147483647, -2147483647 - 1}};

// The end values that are not simply from and to, as the formulas produce them.
double ExpectedAtStart(std::int32_t kind, double b, double d) {
  switch (kind) {
    // For 0 to 100 this is 0.09765625, so the curve never starts exactly at from.
    case EasingKind::ExpoIn: return b + d / 1024;
    // Half the ExpoIn offset: 100 / 2048 = 0.048828125 for 0 to 100.
    case EasingKind::ExpoInOut: return b + d / 2048;
    // An offset of d * 2^-52, about 2.2e-14 for d = 100; it only shows because the comparison is
    // exact.
    case EasingKind::BackOut: return b + d * 0x1p-52;
    // The shake starts and ends at 0 whatever from and to are.
    case EasingKind::Shake: return 0.0;
    default: return b;
  }
}
double ExpectedAtEnd(std::int32_t kind, double b, double c, double d) {
  switch (kind) {
    // For 0 to 100 this is 99.90234375, the 99.902344 of the table.
    case EasingKind::ExpoOut: return c - d / 1024;
    case EasingKind::ExpoInOut: return c - d / 2048;
    // Written from b rather than from c so that the rounding matches what the formula yields.
    case EasingKind::BackIn: return b + d * (1 - 0x1p-52);
    case EasingKind::Shake: return 0.0;
    default: return c;
  }
}

TEST(Ease, GivesExactEndValuesWithTheKnownExceptions) {
  for (const Range& r : kRanges) {
    // The ends are converted to double before subtracting, so the full int32 range in kRanges
    // cannot overflow.
    const double b = r.from, c = r.to, d = c - b;
    for (std::int32_t kind = 1; kind <= 33; ++kind) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " from " << r.from << " to " << r.to);
      // An exact comparison: the ends must match to the last bit, not just within a tolerance.
      EXPECT_EQ(Ease(0, r.from, r.to, kind), ExpectedAtStart(kind, b, d));
      // SineIn is checked separately below. Angle may not end at to: 0 to 181 ends at -179.
      if (kind == EasingKind::SineIn || kind == EasingKind::Angle) continue;
      EXPECT_EQ(Ease(1, r.from, r.to, kind), ExpectedAtEnd(kind, b, c, d));
    }
  }
  // SineIn stops short of `to` by d * cos(pi'/2), since pi' is not pi.
  EXPECT_NEAR(Ease(1, 0, 100, EasingKind::SineIn) - 100, -100 * 4.4897e-11, 100 * 1e-14);
  // Also fails if SineIn is ever changed to land exactly on 100.
  EXPECT_NE(Ease(1, 0, 100, EasingKind::SineIn), 100.0);
}

// Progress below 0, NaN and -infinity must give exactly the value at 0. Progress above 1 must give
// the value at 1.
TEST(Ease, ClampsProgressOutsideTheRangeForEveryKind) {
  for (std::int32_t kind = 1; kind <= 33; ++kind) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    const double atStart = Ease(0, -20, 300, kind);
    const double atEnd = Ease(1, -20, 300, kind);
    EXPECT_EQ(Ease(-0.5, -20, 300, kind), atStart);
    EXPECT_EQ(Ease(kNaN, -20, 300, kind), atStart);
    EXPECT_EQ(Ease(-std::numeric_limits<double>::infinity(), -20, 300, kind), atStart);
    EXPECT_EQ(Ease(1.5, -20, 300, kind), atEnd);
    // 1 + 2e-7 lies just outside the 1e-7 band, so it is clamped like 1.5.
    EXPECT_EQ(Ease(1 + 2e-7, -20, 300, kind), atEnd);
  }
}

TEST(Ease, UsesProgressInsideTheToleranceBandsUnchanged) {
  // -1e-7 is inside the band and is used as it stands: 100 * (-1e-7)^2 = 1e-12.
  EXPECT_NEAR(Ease(-1e-7, 0, 100, EasingKind::QuadIn), 1e-12, 1e-18);
  // Square roots and the spring's power of a negative number: NaN, as the formulas give.
  for (double t : {-1e-7, -5e-8, -1e-12}) {
    EXPECT_TRUE(std::isnan(Ease(t, 0, 100, EasingKind::CircOut))) << t;
  }
  for (double t : {1 + 5e-8, 1 + 9e-8}) {
    EXPECT_TRUE(std::isnan(Ease(t, 0, 100, EasingKind::CircIn))) << t;
    EXPECT_TRUE(std::isnan(Ease(t, 0, 100, EasingKind::Spring))) << t;
  }
  // The elastic curves and the shake snap to their exact ends within 1e-7 of either end...
  for (double t : {-9e-8, -5e-8, 5e-8, 9e-8}) {
    for (std::int32_t kind : {EasingKind::ElasticIn, EasingKind::ElasticOut, EasingKind::Shake}) {
      // The shake's ends are 0. The elastic curves land on from and to, here 10 and 90.
      const double atStart = kind == EasingKind::Shake ? 0.0 : 10.0;
      const double atEnd = kind == EasingKind::Shake ? 0.0 : 90.0;
      EXPECT_EQ(Ease(t, 10, 90, kind), atStart) << "kind " << kind << " t " << t;
      EXPECT_EQ(Ease(1 + t, 10, 90, kind), atEnd) << "kind " << kind << " t 1+" << t;
    }
    // At the start, the in-out elastic snaps across the full 1e-7 band.
    EXPECT_EQ(Ease(t, 10, 90, EasingKind::ElasticInOut), 10.0) << t;
  }
  // ...except that the in-out elastic tests its end on u = 2t, which halves that band.
  for (double t : {-4e-8, 4e-8}) {
    // 4e-8 lies within the halved band of 5e-8, so the result snaps to 90.
    EXPECT_EQ(Ease(1 + t, 10, 90, EasingKind::ElasticInOut), 90.0) << "1+" << t;
  }
  for (double t : {-9e-8, 9e-8}) {
    // 9e-8 lies outside the halved band, so the formula runs: d / 2 = 40, and 40 / 1024 * 0.5
    // gives about 90.0195.
    const double nearEnd = Ease(1 + t, 10, 90, EasingKind::ElasticInOut);
    // The second-half formula itself ends at c + (d / 2) * 2^-10 * sin(pi'/6), not at c.
    EXPECT_NEAR(nearEnd, 90 + 40.0 / 1024 * 0.5, 1e-5) << "1+" << t;
  }
}

// Both the varying ranges and the equal ends -50 to -50 must give 0, not from or to.
TEST(Ease, KindsOutsideTheRangeGiveZero) {
  for (std::int32_t kind : {0, 34, -1, 1000, -2147483647 - 1}) {
    for (double t : {0.0, 0.3, 1.0, kNaN}) {
      EXPECT_EQ(Ease(t, 17, 99, kind), 0.0) << "kind " << kind << " t " << t;
      EXPECT_EQ(Ease(t, -50, -50, kind), 0.0) << "kind " << kind << " t " << t;
    }
  }
}

TEST(Ease, InOutCurvesPassTheMiddleExactly) {
  // The middle is worked out in double. For 46 to 0 it is 46 + (-46) / 2 = 23.
  for (const Range& r : {Range{0, 100}, Range{-37, 250}, Range{46, 0}}) {
    const double middle = r.from + (static_cast<double>(r.to) - r.from) / 2;
    // Every third kind from 3 to 30: the in-out rows of the table, which must hit the middle
    // exactly.
    for (std::int32_t kind : {3, 6, 9, 12, 18, 21, 24, 27, 30}) {
      EXPECT_EQ(Ease(0.5, r.from, r.to, kind), middle) << "kind " << kind << " from " << r.from;
    }
    const double sine = Ease(0.5, r.from, r.to, EasingKind::SineInOut);
    // SineInOut only has to be within 1e-8 of the middle, since its pi' is not exact.
    EXPECT_NEAR(sine, middle, 1e-8);
  }
  EXPECT_NE(Ease(0.5, 0, 100, EasingKind::SineInOut), 50.0);
  // The first half runs up to just below 0.5 and ends near the middle from below.
  EXPECT_LT(Ease(0.5 - 1e-6, 0, 100, EasingKind::QuadInOut), 50.0);
}

TEST(Ease, EqualEndsStayPutExceptTheShake) {
  // Kinds 1 to 32 only; the shake is excluded because it takes its amplitude from to, not from the
  // gap between the ends.
  for (std::int32_t kind = 1; kind <= 32; ++kind) {
    for (double t : {0.0, 0.1, 0.5, 0.77, 1.0}) {
      EXPECT_EQ(Ease(t, 5, 5, kind), 5.0) << "kind " << kind << " t " << t;
    }
  }
  // to = 5 acts as the amplitude, so the shake moves even though from equals to.
  EXPECT_NEAR(Ease(0.1, 5, 5, EasingKind::Shake), 2.165064, 5e-7);
}

TEST(Ease, AngleTakesTheShorterWayRound) {
  struct Case {
    std::int32_t from, to;
    double t, expected;
  };
  // 350 to 10 turns up through 360 to 370 instead of turning down 340 degrees. Between the ends
  // the value moves linearly, for example 90 - 90 * 0.25 = 67.5.
  const Case cases[] = {
      {350, 10, 0.5, 360}, {350, 10, 1, 370},  {10, 350, 0.5, 0},   {10, 350, 1, -10},
      {0, 180, 0.5, 90},   {0, -180, 0.5, -90}, {0, 181, 1, -179}, {0, -181, 1, 179},
      {0, 720, 1, 360},    {90, 0, 0.25, 67.5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ease(c.t, c.from, c.to, EasingKind::Angle), c.expected)
        << c.from << " to " << c.to << " at " << c.t;
  }
}

TEST(Ease, ShakeUsesToAsAmplitudeAndIgnoresFrom) {
  EXPECT_NEAR(Ease(0.2, 0, 100, EasingKind::Shake), -21.650635, 5e-7);
  // Changing from to 50 leaves the value unchanged, so from plays no part.
  EXPECT_NEAR(Ease(0.2, 50, 100, EasingKind::Shake), -21.650635, 5e-7);
  // Negating to flips the sign, so the value scales with to.
  EXPECT_NEAR(Ease(0.2, 0, -100, EasingKind::Shake), 21.650635, 5e-7);
  EXPECT_EQ(Ease(0.2, 0, 0, EasingKind::Shake), 0.0);
}

TEST(Ease, SpringOvershootsAndSettlesOnItsTarget) {
  // up runs from 0 to 46 and down from 46 to 0, and up + down = 46 at each point, e.g. 48.346727 -
  // 2.346727. The 48.35 at 0.5 is the overshoot past 46.
  const struct {
    double t, up, down;
  } points[] = {{0, 0, 46}, {0.25, 30.513489, 15.486511}, {0.5, 48.346727, -2.346727},
                {0.75, 45.371877, 0.628123}, {1, 46, 0}};
  for (const auto& p : points) {
    EXPECT_NEAR(Ease(p.t, 0, 46, EasingKind::Spring), p.up, 5e-7) << p.t;
    EXPECT_NEAR(Ease(p.t, 46, 0, EasingKind::Spring), p.down, 5e-7) << p.t;
  }
  EXPECT_EQ(Ease(1, 46, 0, EasingKind::Spring), 0.0);

  // One indicator run of 200 ms: progress accumulated in steps of 0.05.
  const double run[] = {7.6884,  14.3923, 20.3111, 25.6358, 30.5135, 35.0253, 39.1757,
                        42.8893, 46.0159, 48.3467, 49.6543, 49.7769, 48.7590, 47.0157,
                        45.3719, 44.7285, 45.3049, 46.1940, 46.3657};
  // t is built by repeated += 0.05, so rounding error adds up. The values have four decimals and a
  // tolerance of 5e-5, and the 19 steps reach t of about 0.95.
  double t = 0;
  for (double expected : run) {
    t += 0.05;
    // The fifth step, t of about 0.25, gives 30.5135, which agrees with 30.513489 in points above.
    EXPECT_NEAR(Ease(t, 0, 46, EasingKind::Spring), expected, 5e-5) << t;
  }
}

TEST(BounceCurves, HitTheirEndsAndDoNotClamp) {
  EXPECT_EQ(BounceOutCurve(0, 1, 0), 0.0);
  EXPECT_EQ(BounceOutCurve(0, 1, 1), 1.0);
  EXPECT_EQ(BounceInCurve(0, 1, 0), 0.0);
  EXPECT_EQ(BounceInCurve(0, 1, 1), 1.0);
  // 0.5 lies between 1 / 2.75 and 2 / 2.75, so the second parabola applies; it is scaled by d = 10
  // and shifted by from = 10.
  EXPECT_DOUBLE_EQ(BounceOutCurve(10, 20, 0.5),
                   10 + 10 * (7.5625 * Square(0.5 - 1.5 / 2.75) + 0.75));
  // Past the ends the first and last parabolas go on.
  EXPECT_DOUBLE_EQ(BounceOutCurve(0, 1, -0.2), 7.5625 * 0.04);
  EXPECT_DOUBLE_EQ(BounceOutCurve(0, 1, 1.2), 7.5625 * Square(1.2 - 2.625 / 2.75) + 0.984375);
  // A threshold counts as passed within 1e-7 below it.
  EXPECT_DOUBLE_EQ(BounceOutCurve(0, 1, 1 / 2.75 - 5e-8),
                   7.5625 * Square(1 / 2.75 - 5e-8 - 1.5 / 2.75) + 0.75);
  // 2e-7 below the threshold lies outside the band, so the first parabola still applies.
  EXPECT_DOUBLE_EQ(BounceOutCurve(0, 1, 1 / 2.75 - 2e-7), 7.5625 * Square(1 / 2.75 - 2e-7));
  // BounceIn mirrors BounceOut: from + d * (1 - BounceOut(1 - t)), so t = 0.3 reads BounceOut at
  // 0.7.
  EXPECT_DOUBLE_EQ(BounceInCurve(5, 25, 0.3), 5 + 20 * (1 - BounceOutCurve(0, 1, 0.7)));
}

TEST(ArcSine, CoversItsDomainAndGivesZeroOutsideIt) {
  EXPECT_EQ(ArcSine(0), 0.0);
  EXPECT_DOUBLE_EQ(ArcSine(0.5), std::asin(0.5));
  EXPECT_DOUBLE_EQ(ArcSine(1), std::acos(-1.0) / 2);
  EXPECT_DOUBLE_EQ(ArcSine(-1), -std::acos(-1.0) / 2);
  // Inputs beyond ±1 by more than the band give 0, not NaN.
  EXPECT_EQ(ArcSine(1.5), 0.0);
  EXPECT_EQ(ArcSine(-2), 0.0);
  // Within 1e-7 beyond ±1, the input reaches asin unchanged and yields NaN.
  EXPECT_TRUE(std::isnan(ArcSine(1 + 5e-8)));
  EXPECT_TRUE(std::isnan(ArcSine(-1 - 5e-8)));
}

}  // namespace
