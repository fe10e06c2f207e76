// The easing curves, evaluated in plain double arithmetic with the curves' historical constants.
#include "effects/easing.h"

#include <cmath>

namespace {

// Below, Above and Near treat differences of at most 1e-7 as equal: Below(0.49999999, 0.5) is
// false, since the difference is only -1e-8.
constexpr double kTolerance = 1e-7;
// The curves were tuned with this truncated pi; the true value would move their results.
constexpr double kPi = 3.1415926535;
constexpr double kTwoPi = 2 * kPi;
constexpr double kBackOvershoot = 1.70158;
// About 2.5949, used only by BackInOut; BackIn and BackOut keep 1.70158.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticPhase = kElasticPeriod / 4;
constexpr double kShakePeriod = 0.3;

double Square(double x) { return x * x; }
double Cube(double x) { return x * x * x; }
double Fourth(double x) { return x * x * x * x; }
double Fifth(double x) { return x * x * x * x * x; }
double PowerOfTwo(double exponent) { return std::pow(2.0, exponent); }

bool Below(double a, double b) { return a - b < -kTolerance; }
bool Above(double a, double b) { return a - b > kTolerance; }
bool Near(double a, double b) { return std::fabs(a - b) <= kTolerance; }

// Four parabolas split at 1/2.75, 2/2.75 and 2.5/2.75; the first gives 0 at x = 0, and the last
// gives 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1 at x = 1.
double Bounce(double x) {
  constexpr double kFactor = 7.5625;
  if (Below(x, 1 / 2.75)) return kFactor * Square(x);
  if (Below(x, 2 / 2.75)) return kFactor * Square(x - 1.5 / 2.75) + 0.75;
  if (Below(x, 2.5 / 2.75)) return kFactor * Square(x - 2.25 / 2.75) + 0.9375;
  return kFactor * Square(x - 2.625 / 2.75) + 0.984375;
}

// Brings a degree difference into [-180, 180] with at most one 360 shift: going from 350 to 10
// gives -340, which becomes +20, so the value moves up through 360.
double AngleChange(double d) {
  if (Below(d, -180)) return d + 360;
  if (Above(d, 180)) return d - 360;
  return d;
}

}  // namespace

double BounceOutCurve(double from, double to, double x) { return from + (to - from) * Bounce(x); }

// At x = 0 the inner call gives (to - from) * B(1) = to - from, so the result is from; at x = 1 it
// gives 0, so the result is to.
double BounceInCurve(double from, double to, double x) {
  return from + ((to - from) - BounceOutCurve(0, to - from, 1 - x));
}

// At exactly ±1 the division yields ±infinity and atan returns ±pi/2.
double ArcSine(double x) {
  if (Below(x, -1) || Above(x, 1)) return 0.0;
  return std::atan(x / std::sqrt(1 - x * x));
}

double Ease(double t, std::int32_t from, std::int32_t to, std::int32_t kind) {
  if (t < -kTolerance || std::isnan(t)) {
    t = 0.0;
  } else if (Above(t, 1)) {
    t = 1.0;
  }
  const double b = from;
  const double c = to;
  // Taken in double, so to - from cannot overflow int32: from = INT32_MIN and to = INT32_MAX give
  // exactly 4294967295.
  const double d = c - b;
  const double u = 2 * t;
  // The in-out curves switch to their second half at exactly t = 0.5.
  const bool firstHalf = Below(u, 1);

  switch (kind) {
    case EasingKind::QuadIn:
      return b + d * Square(t);
    case EasingKind::QuadOut:
      return b - d * t * (t - 2);
    case EasingKind::QuadInOut: {
      if (firstHalf) return b + (d / 2) * Square(u);
      // Second half: t = 0.75 gives u = 1.5, v = 0.5 and b + (d / 2) * 1.75 = b + 0.875 * d.
      const double v = u - 1;
      return b - (d / 2) * (v * (v - 2) - 1);
    }
    case EasingKind::CubicIn:
      return b + d * Cube(t);
    case EasingKind::CubicOut:
      return b + d * (Cube(t - 1) + 1);
    case EasingKind::CubicInOut:
      if (firstHalf) return b + (d / 2) * Cube(u);
      return b + (d / 2) * (Cube(u - 2) + 2);
    case EasingKind::QuartIn:
      return b + d * Fourth(t);
    case EasingKind::QuartOut:
      return b - d * (Fourth(t - 1) - 1);
    case EasingKind::QuartInOut:
      if (firstHalf) return b + (d / 2) * Fourth(u);
      return b - (d / 2) * (Fourth(u - 2) - 2);
    case EasingKind::QuintIn:
      return b + d * Fifth(t);
    case EasingKind::QuintOut:
      return b + d * (Fifth(t - 1) + 1);
    case EasingKind::QuintInOut:
      if (firstHalf) return b + (d / 2) * Fifth(u);
      return b + (d / 2) * (Fifth(u - 2) + 2);
    case EasingKind::SineIn:
      return b + d - d * std::cos(t * kPi / 2);
    case EasingKind::SineOut:
      return b + d * std::sin(t * kPi / 2);
    case EasingKind::SineInOut:
      return b - (d / 2) * (std::cos(t * kPi) - 1);
    // Not exactly b at t = 0, because 2^-10 leaves b + d / 1024; ExpoOut likewise reaches only b +
    // d * 1023 / 1024 at t = 1.
    case EasingKind::ExpoIn:
      return b + d * PowerOfTwo(10 * (t - 1));
    case EasingKind::ExpoOut:
      return b + d * (1 - PowerOfTwo(-10 * t));
    case EasingKind::ExpoInOut:
      if (firstHalf) return b + (d / 2) * PowerOfTwo(10 * (u - 1));
      return b + (d / 2) * (2 - PowerOfTwo(-10 * (u - 1)));
    case EasingKind::CircIn:
      return b - d * (std::sqrt(1 - Square(t)) - 1);
    case EasingKind::CircOut:
      return b + d * std::sqrt(1 - Square(t - 1));
    case EasingKind::CircInOut:
      if (firstHalf) return b - (d / 2) * (std::sqrt(1 - Square(u)) - 1);
      return b + (d / 2) * (std::sqrt(1 - Square(u - 2)) + 1);
    case EasingKind::BounceIn:
      return BounceInCurve(b, c, t);
    case EasingKind::BounceOut:
      return BounceOutCurve(b, c, t);
    case EasingKind::BounceInOut:
      if (Below(t, 0.5)) return b + 0.5 * BounceInCurve(0, d, u);
      // Each half spans d / 2: t = 0.5 gives u = 1 and BounceOutCurve(0, d, 0) = 0, so the result
      // is b + d / 2.
      return b + 0.5 * BounceOutCurve(0, d, u - 1) + 0.5 * d;
    case EasingKind::BackIn: {
      const double s = kBackOvershoot;
      // At t = 1 the factor is (s + 1) - s = 1, giving c; for small t the factor is negative, so
      // the value first moves away from c.
      return b + d * Square(t) * ((s + 1) * t - s);
    }
    case EasingKind::BackOut: {
      const double s = kBackOvershoot;
      return b + d * (Square(t - 1) * ((s + 1) * (t - 1) + s) + 1);
    }
    case EasingKind::BackInOut: {
      const double s = kBackInOutOvershoot;
      if (firstHalf) return b + (d / 2) * Square(u) * ((s + 1) * u - s);
      return b + (d / 2) * (Square(u - 2) * ((s + 1) * (u - 2) + s) + 2);
    }
    case EasingKind::ElasticIn:
      // Endpoints are returned exactly; the formula alone would leave a small nonzero offset at t
      // = 0.
      if (Near(t, 0)) return b;
      if (Near(t, 1)) return c;
      return b - d * PowerOfTwo(10 * (t - 1)) *
                     std::sin(((t - 1) - kElasticPhase) * kTwoPi / kElasticPeriod);
    case EasingKind::ElasticOut:
      if (Near(t, 0)) return b;
      if (Near(t, 1)) return c;
      return c + d * PowerOfTwo(-10 * t) * std::sin((t - kElasticPhase) * kTwoPi / kElasticPeriod);
    case EasingKind::ElasticInOut: {
      if (Near(t, 0)) return b;
      if (Near(u, 2)) return c;
      // v = 2t - 1 runs from -1 to 1; below 0 the wave grows out of b, and above 0 it settles onto
      // c, each at half amplitude.
      const double v = u - 1;
      const double wave = std::sin((v - kElasticPhase) * kTwoPi / kElasticPeriod);
      if (Below(v, 0)) return b - 0.5 * d * PowerOfTwo(10 * v) * wave;
      return c + 0.5 * d * PowerOfTwo(-10 * v) * wave;
    }
    case EasingKind::Angle:
      // Not wrapped: going from 350 to 10, t = 0.5 gives 350 + 20 * 0.5 = 360.
      return b + AngleChange(d) * t;
    case EasingKind::Spring:
      // At t = 0 the bracket is 0, giving b; at t = 1 the sine's factor (1 - t)^2.2 is 0 and the
      // last factor is 1, giving c.
      return b + d * (t + std::sin(kPi * t * (2.5 * Cube(t) + 0.2)) * std::pow(1 - t, 2.2)) *
                     (1 + 1.2 * (1 - t));
    case EasingKind::Shake:
      // The shake's phase offset would be (period / 2 pi) * ArcSine(0), which is 0.
      if (Near(t, 0) || Near(t, 1)) return 0.0;
      // Centred on 0, not on b: at t = 0.075 the sine is about 1, giving c * 2^-0.75, about 0.59 *
      // c.
      return c * PowerOfTwo(-10 * t) * std::sin(t * kTwoPi / kShakePeriod);
    default:
      return 0.0;
  }
}
