#include "generators/chemistry/dis/formula_compounds.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "generators/chemistry/dis/dis_text.h"
#include "generators/common/facts/memo.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/facts.h"
#include "platform/runtime.h"

namespace dis {
namespace {

namespace quimica = comun::quimica;

// A compound text ("H2 O1"), then two substitutions in this order: every
// simbolo1 by a symbol of bolsa1, then every simbolo2 by one of bolsa2. A
// pool is a string of two-character cells (a one-letter symbol padded with
// a blank); a symbol in several cells is drawn more often.
struct Esqueleto {
  const char* texto;
  const char* simbolo1;
  const char* bolsa1;
  const char* simbolo2;
  const char* bolsa2;
};

constexpr Esqueleto kEsqueletos[9] = {
    {"H2 O1", "H", "H H K LiNaNaCuAuAgI ClBr", "O", "O S SeTe"},
    {"Fe2 O3", "Fe", "CrMnFeCoNiAlN P AsSbI ClBr", "O", "O S SeTe"},
    {"Pb1 O2", "Pb", "PbPtSnS C SiSeTe", "O", "O S SeTe"},
    {"H1 N1 O2", "N", "N N P AsSbI ClBr", "H", "H H H K LiNaNaCuAuAg"},
    {"H1 N1 O3", "N", "N N P AsSbI ClClBr", "H", "H H H K LiNaNaCuAuAg"},
    {"H1 Cl1 O4", "Cl", "I ClClBrMnMn", "H", "H H H K LiNaNaCuAuAg"},
    {"H2 S1 O3", "S", "SiC S S SeTe", "H", "H H H K LiNaNaCuAuAg"},
    {"H2 S1 O4", "S", "S S SeTeCrMn", "H", "H K LiNaCuAuAg"},
    {"H2 S2 O7", "S", "S S SeTeCrCr", "H", "H H H K LiNaNaCuAuAg"},
};

// Taken only if the facts admitted no substitution of the whole table.
constexpr const char* kUltimoRecurso = "H2 S1 O4";

std::string Celda(std::string_view bolsa, int c) {
  std::string simbolo(bolsa.substr(static_cast<size_t>(2 * c - 2), 2));
  simbolo.erase(std::remove(simbolo.begin(), simbolo.end(), ' '), simbolo.end());
  return simbolo;
}

int Celdas(std::string_view bolsa) {
  return static_cast<int>(bolsa.size() / 2);
}

std::string Sustituir(const Esqueleto& e, const std::string& primero, const std::string& segundo) {
  return rt::Replace(rt::Replace(e.texto, e.simbolo1, primero), e.simbolo2, segundo);
}

// A halogen stands after the other non-metal of a binary compound (SCl2,
// PBr3), except beside oxygen (Cl2O) and hydrogen (HCl).
void OrdenConvencional(std::vector<std::pair<std::string, int>>& atomos) {
  if (atomos.size() != 2) return;
  const std::string& a = atomos[0].first;
  const std::string& b = atomos[1].first;
  const auto halogeno = [](const std::string& x) {
    return x == "F" || x == "Cl" || x == "Br" || x == "I";
  };
  if (halogeno(a) && !halogeno(b) && b != "O" && b != "H" && !quimica::EsMetal(b))
    std::swap(atomos[0], atomos[1]);
}

// The compound of a substituted text: tokens of a symbol and one digit.
Compuesto Evaluar(const std::string& texto) {
  Compuesto c;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fin = texto.find(' ', inicio);
    if (fin == std::string::npos) fin = texto.size();
    const std::string ficha = texto.substr(inicio, fin - inicio);
    inicio = fin + 1;
    if (ficha.size() >= 2)
      c.atomos.emplace_back(ficha.substr(0, ficha.size() - 1), ficha.back() - '0');
  }
  OrdenConvencional(c.atomos);
  for (const auto& [simbolo, cuenta] : c.atomos) {
    c.formula += simbolo;
    if (cuenta != 1) c.formula += "_" + std::to_string(cuenta);
    c.masaMolar += cuenta * comun::MasaAtomica(simbolo);
    if (simbolo == "O") c.oxigenos += cuenta;
  }
  return c;
}

// Whether the lists take the compound; when they do, the unit it is
// counted in is set.
// The facts are read once a formula: a sheet draws the
// few hundred substitutions of the table over and over.
bool Admitido(Compuesto& c, bool conOxigeno) {
  if (conOxigeno && c.oxigenos == 0) return false;
  struct Veredicto {
    bool admitido, unidadesFormula;
  };
  static quimica::Memoria<Veredicto> leidos;
  const Veredicto v = leidos.Obtener(c.formula, [&c] {
    const bool admitido = CompuestoDeLista(c.formula);
    return Veredicto{admitido, admitido && quimica::SeCuentaEnUnidadesFormula(c.formula)};
  });
  if (!v.admitido) return false;
  c.unidadesFormula = v.unidadesFormula;
  return true;
}

bool Usada(const std::vector<std::string>& usadas, const std::string& formula) {
  return std::find(usadas.begin(), usadas.end(), formula) != usadas.end();
}

// The cells of all nine skeletons drawn, then one of them chosen and
// substituted.
Compuesto SustituirYElegir() {
  int celdas[9][2];
  for (int i = 0; i < 9; ++i) {
    const Esqueleto& e = kEsqueletos[i];
    celdas[i][0] = AEntero(1, Celdas(e.bolsa1));
    celdas[i][1] = AEntero(1, Celdas(e.bolsa2));
  }
  const int i = AEntero(1, 9) - 1;
  const Esqueleto& e = kEsqueletos[i];
  return Evaluar(Sustituir(e, Celda(e.bolsa1, celdas[i][0]), Celda(e.bolsa2, celdas[i][1])));
}

}  // namespace

bool CompuestoDeLista(std::string_view formula) {
  const std::optional<quimica::Formula> f = quimica::LeerFormula(formula);
  if (!f || f->carga != 0 || f->aguas != 0) return false;
  std::set<std::string> simbolos;
  for (const quimica::ParteFormula& p : f->partes)
    if (!p.entreParentesis && !simbolos.insert(p.texto).second) return false;
  return quimica::ConsultarFormula(formula).Existe();
}

Compuesto SortearCompuesto(const std::vector<std::string>& usadas, bool conOxigeno) {
  for (int intento = 0; intento < comun::kMaxIntentos; ++intento) {
    Compuesto c = SustituirYElegir();
    if (Admitido(c, conOxigeno)) return c;
  }
  return CompuestoDeReserva(usadas, conOxigeno);
}

Compuesto CompuestoDeReserva(const std::vector<std::string>& usadas, bool conOxigeno) {
  for (const Esqueleto& e : kEsqueletos)
    for (int a = 1; a <= Celdas(e.bolsa1); ++a)
      for (int b = 1; b <= Celdas(e.bolsa2); ++b) {
        Compuesto c = Evaluar(Sustituir(e, Celda(e.bolsa1, a), Celda(e.bolsa2, b)));
        if (Admitido(c, conOxigeno) && !Usada(usadas, c.formula)) return c;
      }
  Compuesto c = Evaluar(kUltimoRecurso);
  Admitido(c, conOxigeno);
  return c;
}

}  // namespace dis
