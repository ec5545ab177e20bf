/*
 * Runtime helpers in the manner of BASIC: NumText and Val turn numbers into text and back,
 * rounding and arithmetic helpers throw RuntimeError on overflow or a zero divisor, and the string
 * functions count positions from 1 and turn out-of-range arguments into empty or whole results
 * instead of failing.
 */
#include "platform/runtime.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/cp1252.h"

namespace rt {

// The first character is a sign slot, a space or "-". The text has at most 15 significant digits
// with trailing zeros removed. Exponents -4 to 14 use plain notation, the others E notation:
// 1234.5 gives " 1234.5", 0.001 gives " .001" (no zero before the point), 1e15 gives " 1E+15", and
// -1.5e-5 gives "-1.5E-05".
std::string NumText(double x) {
  if (std::isnan(x)) return " NaN";
  if (std::isinf(x)) return x < 0 ? "-Inf" : " Inf";
  if (x == 0) return " 0";

  // 15 significant digits, then the decimal exponent of the rounded value.
  char buf[64];
  // Rounding to 15 digits can carry into the next power of ten, so the exponent is read from this
  // text and not worked out from x.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));  // d.ddddddddddddddE+XX
  const size_t e_pos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e_pos)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  // The exponent is read past any "+"; a "-" is kept.
  std::from_chars(sci.data() + e_pos + 1 + (sci[e_pos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                  exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = x < 0 ? "-" : " ";
  if (exponent < -4 || exponent >= 15) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int mag = std::abs(exponent);
    if (mag < 10) out += '0';
    out += std::to_string(mag);
  } else if (exponent >= 0) {
    const size_t int_len = static_cast<size_t>(exponent) + 1;
    // Missing integer places become zeros: 1200 has the digits "12" and int_len 4, which gives "
    // 1200".
    if (digits.size() <= int_len) {
      out += digits + std::string(int_len - digits.size(), '0');
    } else {
      out += digits.substr(0, int_len) + "." + digits.substr(int_len);
    }
  } else {
    out += "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }
  return out;
}

// The same text without the sign slot, so 5 gives "5".
std::string NumTextTrim(double x) { return Trim(NumText(x)); }

// Reads the longest number at the start of the text. Blanks are skipped anywhere, even between
// digits, so "1 2 3" gives 123 and "12abc" gives 12. E or D marks the exponent, and text with no
// number gives 0.
double Val(std::string_view text) {
  auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::string clean;
  size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && is_blank(text[i])) ++i;
  };
  auto take_digits = [&] {
    size_t n = 0;
    for (skip(); i < text.size() && text[i] >= '0' && text[i] <= '9'; skip()) {
      clean += text[i++];
      ++n;
    }
    return n;
  };
  skip();
  // At most one sign is read; "+" adds nothing to the text.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') clean += '-';
    ++i;
  }
  size_t mantissa_digits = take_digits();
  if (i < text.size() && text[i] == '.') {
    clean += '.';
    ++i;
    mantissa_digits += take_digits();
  }
  // No digit at all gives 0, as with "abc" or "-.".
  if (mantissa_digits == 0) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    const size_t mark = i;
    const size_t clean_mark = clean.size();
    ++i;
    skip();
    clean += 'e';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) clean += text[i++];
    // "2E+" gives 2: the "e+" taken into clean is cut off again.
    if (take_digits() == 0) {  // "1E" alone: the exponent is not part of the number
      i = mark;
      clean.resize(clean_mark);
    }
  }
  double value = 0;
  const char* first = clean.data();
  if (*first == '.') {  // from_chars needs a digit before the point
    clean.insert(clean.begin(), '0');
    first = clean.data();
  } else if (clean.size() > 1 && clean[0] == '-' && clean[1] == '.') {
    clean.insert(clean.begin() + 1, '0');
    first = clean.data();
  }
  auto res = std::from_chars(first, clean.data() + clean.size(), value);
  // A value out of range, such as "1E999", gives 0.
  if (res.ec != std::errc()) return 0;
  return value;
}

// Int rounds down and Fix toward zero: Int(-2.5) is -3, and Fix(-2.5) is -2.
double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

// Halves go to the even neighbour: 2.5 gives 2*round(1.25) = 2, 3.5 gives 2*round(1.75) = 4, and
// -2.5 gives -2.
double RoundHalfEven(double x) {
  const double r = std::round(x);
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
  return r;
}

int32_t CLng(double x) {
  const double r = RoundHalfEven(x);
  // The negated test also throws for NaN, which fails both comparisons.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RuntimeError(kOverflow, "Overflow");
  return static_cast<int32_t>(r);
}

double Div(double x, double y) {
  // A zero divisor throws before dividing; a quotient that overflows to infinity throws Overflow
  // through Finite.
  if (y == 0) throw RuntimeError(kDivisionByZero, "Division by zero");
  return Finite(x / y);
}

double Finite(double x) {
  if (!std::isfinite(x)) throw RuntimeError(kOverflow, "Overflow");
  return x;
}

int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// Positions count from 1, and a start below 1 counts as 1. A start past the end gives "", and a
// negative length takes the rest: Mid("abcdef", 3, 2) is "cd".
std::string Mid(std::string_view s, long start, long length) {
  if (start < 1) start = 1;
  const auto from = static_cast<size_t>(start - 1);
  if (from >= s.size()) return {};
  if (length < 0) return std::string(s.substr(from));
  return std::string(s.substr(from, static_cast<size_t>(length)));
}

std::string Left(std::string_view s, long length) {
  if (length <= 0) return {};
  return std::string(s.substr(0, static_cast<size_t>(length)));
}

std::string Right(std::string_view s, long length) {
  if (length <= 0) return {};
  const auto n = static_cast<size_t>(length);
  return n >= s.size() ? std::string(s) : std::string(s.substr(s.size() - n));
}

// Gives the position counted from 1, or 0 when find is not there. A start just past the end is
// still searched, so an empty find there gives s.size() + 1.
long InStr(std::string_view s, std::string_view find, long start) {
  if (start < 1) start = 1;
  const auto from = static_cast<size_t>(start - 1);
  if (from > s.size()) return 0;
  const size_t p = s.find(find, from);
  return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

long InStrRev(std::string_view s, std::string_view find) {
  const size_t p = s.rfind(find);
  return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

// Only spaces are removed, not tabs or line breaks.
std::string LTrim(std::string_view s) {
  const size_t p = s.find_first_not_of(' ');
  return p == std::string_view::npos ? std::string() : std::string(s.substr(p));
}

std::string RTrim(std::string_view s) {
  const size_t p = s.find_last_not_of(' ');
  return p == std::string_view::npos ? std::string() : std::string(s.substr(0, p + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

// Replaces left to right without overlaps. An empty find gives s back unchanged; the loop could
// never advance past a match of length zero.
std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
  if (find.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  size_t pos = 0;
  for (size_t p; (p = s.find(find, pos)) != std::string_view::npos; pos = p + find.size()) {
    out.append(s.substr(pos, p - pos));
    out.append(with);
  }
  out.append(s.substr(pos));
  return out;
}

std::string UCase(std::string_view s) { return cp1252::ToUpper(s); }
std::string LCase(std::string_view s) { return cp1252::ToLower(s); }

std::string Space(long n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }
std::string String(long n, char c) {
  return n > 0 ? std::string(static_cast<size_t>(n), c) : std::string();
}

// An empty s gives no parts, and neighbouring delimiters give empty parts: Split("a,,b", ",") is
// {"a", "", "b"}.
std::vector<std::string> Split(std::string_view s, std::string_view delimiter) {
  std::vector<std::string> parts;
  if (s.empty()) return parts;
  if (delimiter.empty()) return {std::string(s)};
  size_t pos = 0;
  for (size_t p; (p = s.find(delimiter, pos)) != std::string_view::npos; pos = p + delimiter.size()) {
    parts.emplace_back(s.substr(pos, p - pos));
  }
  parts.emplace_back(s.substr(pos));
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view delimiter) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out.append(delimiter);
    out.append(parts[i]);
  }
  return out;
}

// The result always has exactly width characters, cut or filled with spaces.
std::string PadRight(std::string_view s, size_t width) {
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// Keeps the last width characters: ("7", 3, '0') gives "007", and ("12345", 3, '0') gives "345".
std::string PadLeftCut(std::string_view s, size_t width, char fill) {
  std::string out = std::string(width, fill) + std::string(s);
  return out.substr(out.size() - width);
}

}  // namespace rt
