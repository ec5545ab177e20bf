#pragma once
// The small runtime the program's routines are written against: the number
// text and numeric value of a text, whole-number conversions, and 1-based
// string helpers that clamp positions instead of failing. None of it depends
// on the C locale (Qt calls setlocale, and "." must stay the decimal point).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A run-time failure inside a generation or a reader, with a number and a
// description; the problem dispatcher turns it into an error statement.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Failure numbers, as a teacher would see them in an error statement.
inline constexpr int kInvalidCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;

// ---- Numbers -------------------------------------------------------------

// Number text: a leading blank when the value is not negative ("-" when it
// is), at most 15 significant digits, no "0" before the point of a value
// between -1 and 1 (" .5"), exponent form (" 1E-05", " 1.5E+16") below 1E-4
// and from 1E15 on.
std::string NumText(double x);

// The number text without its blanks ("3.3", "-.5", "1E-05").
std::string NumTextTrim(double x);

// The number a text begins with: blanks skipped (also between digits), "." as
// the decimal point, an optional sign and exponent ("E" or "D"); 0 when the
// text does not begin with a number or the number is out of range.
double Val(std::string_view text);

// Integer part: the largest whole number not above x (floor), also below 0.
double Int(double x);

// Whole part towards zero.
double Fix(double x);

// Nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double x);

// RoundHalfEven into a 32-bit integer; RuntimeError(kOverflow) out of range.
int32_t CLng(double x);

// x / y; RuntimeError(kDivisionByZero) when y is 0.
double Div(double x, double y);

// x itself; RuntimeError(kOverflow) when x is infinite or not a number.
double Finite(double x);

// The sign of x: -1, 0 or 1.
int Sgn(double x);

// ---- Texts (positions count from 1) --------------------------------------

// `length` characters from position `start`; a start below 1 counts as 1, a
// negative length (or one past the end) takes the rest.
std::string Mid(std::string_view s, long start, long length = -1);
std::string Left(std::string_view s, long length);
std::string Right(std::string_view s, long length);

// Position of `find` in `s` from position `start`, 0 when absent. An empty
// `find` is found at `start` (when start is within the text or just after it).
long InStr(std::string_view s, std::string_view find, long start = 1);
// Position of the last `find` in `s`, 0 when absent.
long InStrRev(std::string_view s, std::string_view find);

// Blanks (spaces only) removed at the left, the right or both ends.
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Trim(std::string_view s);

// Every occurrence of `find` replaced, scanning left to right.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);

// Windows-1252 upper and lower case.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// A text of n blanks, of n copies of c.
std::string Space(long n);
std::string String(long n, char c);

// Parts of s separated by `delimiter` (empty parts kept); an empty s gives
// no parts at all.
std::vector<std::string> Split(std::string_view s, std::string_view delimiter);
std::string Join(const std::vector<std::string>& parts, std::string_view delimiter);

// The text padded with blanks (or cut) to exactly `width` characters.
std::string PadRight(std::string_view s, size_t width);
// The text padded at the left with `fill` and cut to its last `width` characters.
std::string PadLeftCut(std::string_view s, size_t width, char fill = '0');

}  // namespace rt
