#pragma once
// Exchanging two values, as some generators do when they put a pair of
// drawn values in order.

#include <string>
#include <utility>

inline void IntercambiarDoble(double& a, double& b) {
  std::swap(a, b);
}
inline void IntercambiarCadena(std::string& a, std::string& b) {
  a.swap(b);
}
