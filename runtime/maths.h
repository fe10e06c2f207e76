// The maths operations the easing curves are written with (angles in radians).
#pragma once

// x raised to the power y; NaN for a negative base with a non-integer exponent.
double PowerOf(double x, double y);
// NaN for a negative number.
double SquareRoot(double x);
double Sine(double radians);
double Cosine(double radians);
// Result in radians, between -pi/2 and pi/2.
double ArcTangent(double x);
