#include "generators/common/facts/standards.h"

namespace comun::quimica {
namespace {

// Phthalate's second hydrogen (pKa 5.41), both of oxalic acid's (1.25 and
// 4.27) and sulfamic acid's one (1.05) are given up before phenolphthalein
// turns (CRC Handbook, 97th ed., "Dissociation constants of organic acids
// and bases").
constexpr PatronPrimario kParaBases[] = {
    {"KHC_8H_4O_4", "N_KHC8H4O4", 1},
    {"H_2C_2O_4·2H_2O", "N_H2C2O4_2H2O", 2},
    {"NH_2SO_3H", "N_NH2SO3H", 1},
};

// Carbonate takes two hydrogen ions to carbonic acid (pKa 6.35 and
// 10.33), and tetraborate two to boric acid (B4O7 2- + 2H+ + 5H2O ->
// 4H3BO3, pKa 9.24), before methyl orange turns.
constexpr PatronPrimario kParaAcidos[] = {
    {"Na_2CO_3", "N_Na2CO3_anhidro", 2},
    {"Na_2B_4O_7·10H_2O", "N_borax", 2},
};

}  // namespace

std::span<const PatronPrimario> PatronesParaBases() {
  return kParaBases;
}

std::span<const PatronPrimario> PatronesParaAcidos() {
  return kParaAcidos;
}

}  // namespace comun::quimica
