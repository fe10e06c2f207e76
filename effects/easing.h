// The 33 numbered easing curves that animate a value from one integer to another.
#pragma once
#include <cstdint>

// Curve numbers accepted by Ease; any other number is accepted too and gives 0.0.
namespace EasingKind {
inline constexpr std::int32_t QuadIn = 1;
inline constexpr std::int32_t QuadOut = 2;
inline constexpr std::int32_t QuadInOut = 3;
inline constexpr std::int32_t CubicIn = 4;
inline constexpr std::int32_t CubicOut = 5;
inline constexpr std::int32_t CubicInOut = 6;
inline constexpr std::int32_t QuartIn = 7;
inline constexpr std::int32_t QuartOut = 8;
inline constexpr std::int32_t QuartInOut = 9;
inline constexpr std::int32_t QuintIn = 10;
inline constexpr std::int32_t QuintOut = 11;
inline constexpr std::int32_t QuintInOut = 12;
inline constexpr std::int32_t SineIn = 13;
inline constexpr std::int32_t SineOut = 14;
inline constexpr std::int32_t SineInOut = 15;
inline constexpr std::int32_t ExpoIn = 16;
inline constexpr std::int32_t ExpoOut = 17;
inline constexpr std::int32_t ExpoInOut = 18;
inline constexpr std::int32_t CircIn = 19;
inline constexpr std::int32_t CircOut = 20;
inline constexpr std::int32_t CircInOut = 21;
inline constexpr std::int32_t BounceIn = 22;
inline constexpr std::int32_t BounceOut = 23;
inline constexpr std::int32_t BounceInOut = 24;
inline constexpr std::int32_t BackIn = 25;
inline constexpr std::int32_t BackOut = 26;
inline constexpr std::int32_t BackInOut = 27;
inline constexpr std::int32_t ElasticIn = 28;
inline constexpr std::int32_t ElasticOut = 29;
inline constexpr std::int32_t ElasticInOut = 30;
// Interpolates degrees the shorter way round the circle.
inline constexpr std::int32_t Angle = 31;
// Overshoots the target and settles on it; the side-menu indicator's curve.
inline constexpr std::int32_t Spring = 32;
// Decays about 0.0 with `to` as its amplitude; ignores `from`.
inline constexpr std::int32_t Shake = 33;
}  // namespace EasingKind

// Value of curve `kind` at progress t (0 = start, 1 = end) between from and to. Progress below
// -1e-7 (or NaN) counts as 0 and above 1 + 1e-7 as 1; inside those bands it is used unchanged.
double Ease(double t, std::int32_t from, std::int32_t to, std::int32_t kind);

// from + (to - from) * B(x), B being the four-parabola bounce; x is not clamped.
double BounceOutCurve(double from, double to, double x);
// The bounce mirrored in time: from + (to - from) * (1 - B(1 - x)).
double BounceInCurve(double from, double to, double x);
// Arcsine in radians; 0.0 for x outside [-1, 1] by more than 1e-7, NaN just inside that band.
double ArcSine(double x);
