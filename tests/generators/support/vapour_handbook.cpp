#include "tests/generators/support/vapour_handbook.h"

#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace generator_test {
namespace {

// (°C, atm) along the liquid-vapour curve up to the critical point: Perry's
// Chemical Engineers' Handbook (temperatures at 1, 2, 5 ... atm) and the
// CRC Handbook (critical constants; carbon dioxide from its triple point).
const std::map<std::string, std::vector<std::pair<double, double>>>& CurvasVapor() {
  static const std::map<std::string, std::vector<std::pair<double, double>>> curvas = {
      {"SO_2",
       {{-10.0, 1},
        {6.3, 2},
        {32.1, 5},
        {55.5, 10},
        {83.8, 20},
        {104.4, 30},
        {120.6, 40},
        {145.7, 60},
        {157.5, 77.8}}},
      {"Cl_2",
       {{-33.8, 1},
        {-16.9, 2},
        {10.3, 5},
        {35.6, 10},
        {65.0, 20},
        {84.8, 30},
        {101.6, 40},
        {127.1, 60},
        {143.8, 78.7}}},
      {"CO_2",
       {{-56.6, 5.11},
        {-40, 9.92},
        {-20, 19.4},
        {0, 34.4},
        {10, 44.4},
        {20, 56.5},
        {30, 71.2},
        {31.0, 72.8}}},
      {"SO_3", {{44.8, 1}, {217.8, 81}}},
      {"NH_3",
       {{-33.6, 1},
        {-18.7, 2},
        {4.7, 5},
        {25.7, 10},
        {50.1, 20},
        {66.1, 30},
        {78.9, 40},
        {98.3, 60},
        {132.4, 111.3}}},
      // Propane: the saturation pressures of the NIST Chemistry WebBook
      // (Lemmon, McLinden and Friend, "Thermophysical properties of fluid
      // systems"), its normal boiling point and critical point.
      {"C_3H_8",
       {{-42.1, 1}, {0, 4.68}, {10, 6.28}, {20, 8.25}, {30, 10.65}, {40, 13.52}, {96.7, 41.9}}},
      // Nitrogen dioxide condenses as dinitrogen tetroxide: its normal
      // boiling point and critical point.
      {"NO_2", {{21.15, 1}, {158.2, 100}}},
  };
  return curvas;
}

}  // namespace

double PresionVaporTablas(const std::string& formula, double celsius) {
  const auto it = CurvasVapor().find(formula);
  const double infinito = std::numeric_limits<double>::infinity();
  if (it == CurvasVapor().end() || celsius >= it->second.back().first) return infinito;
  const auto& c = it->second;
  size_t i = 1;
  while (i + 1 < c.size() && celsius > c[i].first) ++i;
  const double x0 = 1 / (c[i - 1].first + 273.15), x1 = 1 / (c[i].first + 273.15);
  const double x = 1 / (celsius + 273.15);
  const double y0 = std::log(c[i - 1].second), y1 = std::log(c[i].second);
  return std::exp(y0 + (x - x0) / (x1 - x0) * (y1 - y0));
}

}  // namespace generator_test
