// The maths operations, on the standard double-precision functions.
#include "runtime/maths.h"

#include <cmath>

double PowerOf(double x, double y) { return std::pow(x, y); }
double SquareRoot(double x) { return std::sqrt(x); }
double Sine(double radians) { return std::sin(radians); }
double Cosine(double radians) { return std::cos(radians); }
double ArcTangent(double x) { return std::atan(x); }
