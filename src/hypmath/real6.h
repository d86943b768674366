#pragma once
// The 6-byte real of the gyrograph build: a 40-bit significand (39 stored bits and a
// hidden one), magnitudes from 2^-128 up to just under 2^127. Every operation and every
// function result is rounded to the nearest such value (ties to even); a result whose
// rounded magnitude is below 2^-128 becomes 0. There is one zero, without a sign, so that
// no "-0" can ever reach the screen or a drawing file; x/0 takes the sign of x.
// Nothing traps: a result beyond the range is an infinity and a result with no real value
// is NaN, both of which IsFinite() reports, so callers can keep them off the screen and
// out of drawing files.
#include <compare>
#include <iosfwd>

namespace gyro {

class Real6 {
 public:
  constexpr Real6() = default;
  Real6(int v);          // NOLINT: implicit, so that literals mix with reals
  Real6(double v);       // NOLINT
  Real6(long double v);  // NOLINT

  explicit operator double() const { return value_; }
  explicit operator long double() const { return value_; }
  long double ToLongDouble() const { return value_; }

  friend Real6 operator+(Real6 a, Real6 b);
  friend Real6 operator-(Real6 a, Real6 b);
  friend Real6 operator*(Real6 a, Real6 b);
  friend Real6 operator/(Real6 a, Real6 b);
  friend Real6 operator-(Real6 a) { return a.value_ == 0.0 ? a : Real6::Exact(-a.value_); }
  Real6& operator+=(Real6 b) { return *this = *this + b; }
  Real6& operator-=(Real6 b) { return *this = *this - b; }
  Real6& operator*=(Real6 b) { return *this = *this * b; }
  Real6& operator/=(Real6 b) { return *this = *this / b; }

  friend bool operator==(Real6 a, Real6 b) { return a.value_ == b.value_; }
  friend std::partial_ordering operator<=>(Real6 a, Real6 b) { return a.value_ <=> b.value_; }

  // The largest finite value and the smallest positive one.
  static Real6 Largest();
  static Real6 Smallest();

  // The value one step (one unit in the 40th bit) above or below; past Largest() comes
  // the infinity, and the steps from the smallest magnitudes go to 0.
  Real6 NextUp() const;
  Real6 NextDown() const;

  bool IsFinite() const;

 private:
  static Real6 Exact(double v) {  // v already is a 6-byte real
    Real6 r;
    r.value_ = v;
    return r;
  }
  friend Real6 RoundToReal6(long double v);
  double value_ = 0.0;  // always a value of the 6-byte type, or an infinity or NaN
};

// Rounds an extended value to the nearest 6-byte real, in one step.
Real6 RoundToReal6(long double v);

// Correctly rounded.
Real6 Sqrt(Real6 x);
// Computed in long double and rounded once to the 6-byte real: within a unit in the last
// place, which is all the geometry needs.
Real6 Ln(Real6 x);
Real6 Exp(Real6 x);
Real6 Sin(Real6 x);
Real6 Cos(Real6 x);
Real6 ArcTan(Real6 x);
Real6 Abs(Real6 x);
inline bool IsFinite(Real6 x) { return x.IsFinite(); }

// Writes the value with enough digits to tell neighbours apart (for test messages and
// diagnostics; the program's own number texts come from the display conversions).
std::ostream& operator<<(std::ostream& out, Real6 x);

}  // namespace gyro
