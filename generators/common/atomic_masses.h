#pragma once
// The atomic masses every problem gives and works with: one value per
// element on every sheet, whichever module writes the problem, and one way
// of writing them. They are the IUPAC abridged standard atomic weights
// (CIAAW 2021) rounded to two decimals, as school data sheets print them
// (H = 1.01, C = 12.01, Cl = 35.45, Cu = 63.55); lead keeps the one
// decimal its standard atomic weight is known to (207.2). Two decimals
// give every molar mass from 10 g/mol up four figures or more, so the
// masses never limit an answer below the figures of the problem's own
// data (the titrations and electrolyses work to four).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace comun {

// The atomic mass of an element, g/mol, as the sheet prints it; NaN for a
// symbol the table does not hold.
double MasaAtomica(std::string_view simbolo);

// The atomic mass of an element as the sheet prints it ("1&.01",
// "207&.2"), with the decimals it is known to; "" for a symbol the table
// does not hold.
std::string MasaAtomicaImpresa(std::string_view simbolo);

// The molar mass of a formula, markup or plain ("H_2SO_4", "CH_3(CH_2)_2COOH",
// "Fe2(SO4)3"), summed from these masses; NaN for a formula that cannot be
// read or holds an element the table does not.
double MasaMolar(std::string_view formula);

// The one way every problem writes the atomic masses it gives: those of
// the elements of the formulas (markup or plain; a symbol is a formula),
// each once, in the order they first appear: "&+IAtomic masses &-I(g/mol):
// H = 1&.01&,  Cl = 35&.45.&LF" for HCl ("Atomic mass" where it gives one
// element).
std::string LineaMasasAtomicas(const std::vector<std::string_view>& formulas);

// Whether the stored problem a scratch one is made to read shows a line of
// atomic masses (core/collection/shown_subjects.h); none where no stored
// problem is being read.
std::optional<bool> LineaMasasMostrada();

// The molar mass of a row of a table of substances (rows with a
// `formula`), from these masses, worked out once for every row of the
// table.
template <typename Fila, std::size_t N>
double MasaMolarDeFila(const Fila (&tabla)[N], const Fila& fila) {
  static const std::array<double, N> kMasas = [&tabla] {
    std::array<double, N> m{};
    for (std::size_t i = 0; i < N; ++i) m[i] = MasaMolar(tabla[i].formula);
    return m;
  }();
  return kMasas[static_cast<std::size_t>(&fila - tabla)];
}

}  // namespace comun
