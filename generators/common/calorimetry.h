#pragma once
// The heat balances of the calorimetry problems, in joules, and the heat as
// the problems print it.

#include <string>

namespace comun {

// m grams of ice at tHielo (°C, below zero) melted and warmed to tAgua °C.
double CalorHieloAAgua(double m, double tHielo, double tAgua);
// m grams of water at tAgua (°C) boiled and the steam heated to tVapor °C.
double CalorAguaAVapor(double m, double tAgua, double tVapor);
// Four significant figures, in kJ from 1000 J on ("43&.81& kJ"), else in J.
std::string TextoCalor(double q);

}  // namespace comun
