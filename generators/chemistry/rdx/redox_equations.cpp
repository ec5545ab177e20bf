#include "generators/chemistry/rdx/redox_equations.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/modules/generator_services.h"
#include "generators/chemistry/rdx/rdx_text.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/facts.h"
#include "platform/runtime.h"

namespace rdx {
namespace {

namespace q = comun::quimica;

// Whether a row's slots are drawn or take their first values: a row whose
// draws keep giving reactions the facts reject falls back on its first
// values, which the tables choose so that they always give a real one.
struct Sorteo {
  bool activo = true;
};

// A walk through a row's slot values: while one is under way, each slot
// the row draws takes the value the walk gives it (1 for its first, 2 for
// its second, ...; 1 past the values given) and notes how many it has.
struct Recorrido {
  std::vector<int> dados;    // slot by slot, in the order the row draws them
  std::vector<int> valores;  // how many values each slot drawn has
};
thread_local Recorrido* recorrido = nullptr;

int Entre1y(Sorteo s, int n);

// A slot that starts at a and takes b, then c, each time a draw exceeds
// `umbral` (two draws).
std::string Cadena(Sorteo s, const char* a, const char* b, const char* c, double umbral) {
  if (!s.activo) return a;
  if (recorrido) {
    const int k = Entre1y(s, 3);
    return k == 1 ? a : k == 2 ? b : c;
  }
  std::string v = a;
  if (RndMayorQue(umbral)) v = b;
  if (RndMayorQue(umbral)) v = c;
  return v;
}

// A slot of two values: b when one draw exceeds `umbral`.
std::string DosValores(Sorteo s, const char* a, const char* b, double umbral) {
  if (!s.activo) return a;
  if (recorrido) return Entre1y(s, 2) == 2 ? b : a;
  return RndMayorQue(umbral) ? b : a;
}

int Entre1y(Sorteo s, int n) {
  if (!s.activo) return 1;
  if (recorrido) {
    const size_t i = recorrido->valores.size();
    recorrido->valores.push_back(n);
    return i < recorrido->dados.size() ? recorrido->dados[i] : 1;
  }
  return rt::CLng(Aleatorio(1, n, 1, 1));
}

std::string NombreMasa(const std::string& clave, const char* masa) {
  return T(clave) + "/" + masa;
}

void Especie(EspecieClave& e, const char* formula, const char* clave, const char* masa,
             double coef, const char* par) {
  e.formula = formula;
  e.nombreMasa = clave ? NombreMasa(clave, masa) : std::string();
  e.coef = coef;
  e.par = par;
}

struct Huecos {
  std::string J, Q, X;
};

// The slots filled in one pass (no slot value holds a slot letter, so the
// letters may be taken in any order).
std::string Rellenar(const std::string& s, const Huecos& h) {
  std::string r;
  r.reserve(s.size() + 16);
  for (const char c : s) {
    if (c == 'J') {
      r += h.J;
    } else if (c == 'Q') {
      r += h.Q;
    } else if (c == 'X') {
      r += h.X;
    } else {
      r += c;
    }
  }
  return r.find("(S)") == std::string::npos ? r : rt::Replace(r, "(S)", "S");
}

// One draw of a row: the equation with its slot letters and "=", and the
// couple of the oxidant and that of the reductant as the shared facts
// write them (oxidised form, reduced form), where the facts hold both and
// some draw of the row could pair them the wrong way round. `acido` names
// the acid of a classic preparation that runs only with it concentrated
// (MnO2 with hydrochloric acid), as the facts write it.
struct Reaccion {
  std::string plantilla;
  std::string oxidante[2], reductor[2];
  std::string acido;
  std::string medio;  // the key of the acid besides the key species, if any
};

void Pares(Reaccion& rx, const char* ox1, const char* rd1, const char* ox2, const char* rd2) {
  rx.oxidante[0] = ox1;
  rx.oxidante[1] = rd1;
  rx.reductor[0] = ox2;
  rx.reductor[1] = rd2;
}

enum class Juicio { NoOcurre, Ocurre, ConAcidoConcentrado };

// A judgement, and for a reaction that needs it the acid that must be
// concentrated, as the facts write it ("HCl", "H2SO4", "HNO3").
struct Veredicto {
  Juicio juicio = Juicio::NoOcurre;
  std::string acido;
};

// The acid of a reaction that goes by the potentials but gives a product
// its acid gives only concentrated (nitrogen dioxide from nitric acid);
// empty for any other.
std::string AcidoConcentradoPorProducto(const q::Ecuacion& ec) {
  for (const q::TerminoEcuacion& a : ec.reactivos) {
    for (const q::TerminoEcuacion& p : ec.productos) {
      if (q::ReducidoSoloConcentrado(a.texto, p.texto)) return rt::Replace(a.texto, "_", "");
    }
  }
  return "";
}

// A reaction that happens as written: every species exists (in solution at
// least) and none of them reacts with the water the reaction runs in, and
// the oxidant's couple stands above the reductant's in the standard
// potentials, unless the facts know the pairing does not run all the same;
// or it is a preparation that runs with the row's acid concentrated. One
// that gives a product of the concentrated acid (NO2 from nitric acid)
// runs with that acid concentrated. The species and couples come filled
// in.
Veredicto Juzgar(const std::string& plantilla, const std::string (&par)[4],
                 const std::string& acido, q::Medio medio) {
  const std::optional<q::Ecuacion> ec = q::LeerEcuacion(plantilla);
  if (!ec) return {};
  for (const auto* lado : {&ec->reactivos, &ec->productos}) {
    for (const q::TerminoEcuacion& t : *lado) {
      const q::Existencia e = q::ConsultarFormula(t.texto).existencia;
      if (e != q::Existencia::Existe && e != q::Existencia::EnDisolucion) return {};
      if (q::ComportamientoEnAguaFormula(t.texto).solubilidad == q::Solubilidad::SeDescompone)
        return {};
    }
  }
  const auto ocurre = [&]() -> Veredicto {
    const std::string concentrado = AcidoConcentradoPorProducto(*ec);
    if (concentrado.empty()) return {Juicio::Ocurre, ""};
    return {Juicio::ConAcidoConcentrado, concentrado};
  };
  const auto& [ox, suRed, red, suOx] = par;
  if (ox.empty()) return ocurre();
  if (q::Oxida(ox, suRed, red, suOx, medio).value_or(false))
    return q::NoReaccionaAunqueOxide(ox, suRed, red, suOx, medio) ? Veredicto{} : ocurre();
  if (!acido.empty() && q::OxidaConAcidoConcentrado(ox, suRed, red, suOx, acido))
    return {Juicio::ConAcidoConcentrado, acido};
  return {};
}

// The judgement of a row's draw. A table row gives only a handful of
// reactions, judged again on every draw of every list; the judgement,
// which depends on nothing but the reaction, is kept the first time.
Veredicto Real(const Reaccion& rx, const Huecos& h, q::Medio medio) {
  const std::string plantilla = Rellenar(rx.plantilla, h);
  const std::string par[4] = {Rellenar(rx.oxidante[0], h), Rellenar(rx.oxidante[1], h),
                              Rellenar(rx.reductor[1], h), Rellenar(rx.reductor[0], h)};
  const std::string acido = Rellenar(rx.acido, h);
  const std::string clave = std::to_string(static_cast<int>(medio)) + "|" + plantilla + "|" +
                            par[0] + "|" + par[1] + "|" + par[2] + "|" + par[3] + "|" + acido;
  static std::unordered_map<std::string, Veredicto> juzgadas;
  const auto it = juzgadas.find(clave);
  if (it != juzgadas.end()) return it->second;
  return juzgadas[clave] = Juzgar(plantilla, par, acido, medio);
}

// "with concentrated hydrochloric acid": the wording a sheet gives a
// preparation that needs the concentrated acid.
std::string ConAcidoConcentrado(const std::string& acido) {
  const std::string nombre = T(acido == "HCl"    ? "N_HCl_ac"
                               : acido == "HNO3" ? "N_HNO3"
                                                 : "N_H2SO4");
  return rt::Replace(T("RDX_Con_acido_concentrado"), "%ACIDO%", nombre);
}

// A row whose draws the facts keep rejecting this many times takes its
// first slot values.
constexpr int kSorteosFila = 200;

// Slots filled, arrow put in, and the form without coefficients. Every
// row is written in the direction it goes by the standard potentials, so
// its reverse never happens: the draw that once wrote one equation in five
// backwards is still made, so that the draws after it stay in step, and
// changes nothing.
void Terminar(const Reaccion& rx, const Huecos& h, const Veredicto& veredicto, EcuacionRedox& r) {
  const std::string ecuacion = rt::Replace(Rellenar(rx.plantilla, h), "=", "&ars");
  RndMayorQue(0.8);
  r.invertida = false;
  r.ecuacion = ecuacion;
  r.sinAjustar = QuitarCoeficientes(ecuacion);
  r.condiciones = veredicto.juicio == Juicio::ConAcidoConcentrado
                      ? ConAcidoConcentrado(veredicto.acido)
                      : std::string();
  r.medio = rx.medio;
}

// The halogen slots share their names: the halogen itself (X_2), its
// manganese(II) salt and its hydrogen halide in solution.
struct Halogeno {
  const char* simbolo;
  const char *clave, *masa, *claveMn, *masaMn, *claveHX, *masaHX;
};
constexpr Halogeno kHalogenos[] = {
    {"Cl", "N_Cl", "70.9", "N_MnCl2", "125.9", "N_HCl_ac", "36.5"},
    {"I", "N_I", "253.8", "N_MnI2", "308.7", "N_HI_ac", "127.9"},
    {"Br", "N_Br", "159.8", "N_MnBr2", "214.7", "N_HBr_ac", "80.9"},
};
const Halogeno& DeHalogeno(const std::string& s) {
  for (const Halogeno& h : kHalogenos) {
    if (s == h.simbolo) return h;
  }
  return kHalogenos[0];
}

// The rows of the acid-medium table: slots drawn in the order the table
// fixes, then the equation, the couples and the key species that follow
// from them.
Reaccion FilaAcida(int fila, Sorteo s, Huecos& h, EcuacionRedox& r) {
  Reaccion rx;
  switch (fila) {
    case 0: {
      // Concentrated nitric acid takes phosphorus and arsenic to their
      // acids and sulfur to sulfuric acid. (The halogens that stood here
      // are not oxidised by it: their halic acids stand above NO3-/NO2.)
      h.J = Cadena(s, "P", "As", "S", 0.8);
      struct Elemento {
        const char *simbolo, *plantilla, *coef, *oxoacido, *claveOxo, *masaOxo, *clave, *masa,
            *par;
      };
      // Phosphoric and arsenic acid are weak and stand as molecules in the
      // pair; sulfuric acid is strong and gives its sulfate ion.
      static const Elemento elementos[] = {
          {"P", "5HNO_3 + J = 5NO_2 + H_3JO_4 + H_2O", "5", "H_3PO_4/D", "N_H3PO4", "98", "N_P",
           "31", "H_3PO_4"},
          {"As", "5HNO_3 + J = 5NO_2 + H_3JO_4 + H_2O", "5", "H_3AsO_4/D", "N_H3AsO4", "141.9",
           "N_As", "74.9", "H_3AsO_4"},
          {"S", "6HNO_3 + J = 6NO_2 + H_2SO_4 + 2H_2O", "6", "H_2SO_4/D", "N_H2SO4", "98", "N_S",
           "32", "SO#SPB(L2-#T)(4#SPB)"},
      };
      const Elemento& x = h.J == "P" ? elementos[0] : h.J == "As" ? elementos[1] : elementos[2];
      rx.plantilla = x.plantilla;
      const double n = rt::Val(x.coef);
      Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", n, "NO#SPB(L-#T)(3#SPB)");
      Especie(r.rd1, "NO_2/G", "N_NO2", "46", n, "NO_2");
      Especie(r.ox2, x.oxoacido, x.claveOxo, x.masaOxo, 1, x.par);
      Especie(r.rd2, "J", x.clave, x.masa, 1, "J");
      break;
    }
    case 1: {
      rx.plantilla = "8HNO_3 + 3J = 3J(NO_3)_2 + 2NO + 4H_2O";
      Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 8, "NO#SPB(L-#T)(3#SPB)");
      Especie(r.rd1, "NO/G", "N_NO_g", "30", 2, "NO");
      Especie(r.ox2, "J(NO_3)_2/D", nullptr, "", 3, "J^2^+");
      Especie(r.rd2, "J", nullptr, "", 3, "J");
      struct Metal {
        const char *simbolo, *nitrato, *masa;
      };
      static const Metal metales[] = {
          {"Zn", "189.4", "65.4"}, {"Fe", "179.8", "55.8"},  {"Cd", "236.4", "112.4"},
          {"Ca", "164.1", "40.1"}, {"Mg", "148.3", "24.3"},  {"Ni", "182.7", "58.7"},
          {"Co", "182.9", "58.9"}, {"Hg", "324.6", "200.6"}, {"Cu", "187.5", "63.5"}};
      const int k = Entre1y(s, 12);
      const Metal& m = metales[k >= 9 ? 8 : k - 1];
      h.J = m.simbolo;
      r.ox2.nombreMasa = NombreMasa("N_" + h.J + "(NO3)2", m.nitrato);
      r.rd2.nombreMasa = NombreMasa("N_" + h.J, m.masa);
      if (h.J == "Fe") {
        // Nitric acid in excess takes iron on to iron(III) (NO3-/NO 0.957
        // V stands above Fe3+/Fe2+ 0.771 V): iron(III) nitrate, not iron(II).
        rx.plantilla = "4HNO_3 + J = J(NO_3)_3 + NO + 2H_2O";
        Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 4, "NO#SPB(L-#T)(3#SPB)");
        Especie(r.rd1, "NO/G", "N_NO_g", "30", 1, "NO");
        Especie(r.ox2, "J(NO_3)_3/D", "N_Fe(NO3)3", "241.8", 1, "Fe^3^+");
        Especie(r.rd2, "J", "N_Fe", "55.8", 1, "Fe");
      }
      if (h.J == "Zn" || h.J == "Mg" || h.J == "Ca") {
        // The active metals take dilute nitric acid further down, to
        // dinitrogen oxide (to ammonium when very dilute): not to NO.
        rx.plantilla = "10HNO_3 + 4J = 4J(NO_3)_2 + N_2O + 5H_2O";
        Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 10, "NO#SPB(L-#T)(3#SPB)");
        Especie(r.rd1, "N_2O/G", "N_N2O", "44", 1, "N_2O");
        r.ox2.coef = 4;
        r.rd2.coef = 4;
        Pares(rx, "NO3^-", "N2O", "J^2+", "J");
      } else {
        Pares(rx, "NO3^-", "NO", "J^2+", "J");
      }
      break;
    }
    case 2:
    case 3: {
      h.J = Cadena(s, "Cl", "I", "Br", 0.8);
      const Halogeno& x = DeHalogeno(h.J);
      if (fila == 2) {
        // With chlorine this is the classic preparation, which needs the
        // concentrated acid (MnO2/Mn2+ stands below Cl2/Cl- at 1 mol/L).
        rx.plantilla = "MnO_2 + 4HJ = J_2 + MnJ_2 + 2H_2O";
        Especie(r.ox1, "MnO_2", "N_MnO2", "86.9", 1, "MnO_2");
        Especie(r.rd1, "MnJ_2/D", nullptr, "", 1, "Mn^2^+");
        Especie(r.ox2, "J_2", nullptr, "", 1, "J_2");
        Especie(r.rd2, "HJ/D", nullptr, "", 4, "J#SPB(L-#T)( #SPB)");
        Pares(rx, "MnO2", "Mn^2+", "J2", "J^-");
        rx.acido = "HJ";
      } else {
        rx.plantilla = "2QMnO_4 + 16HJ = 2QJ + 2MnJ_2 + 5J_2 + 8H_2O";
        Especie(r.ox1, "QMnO_4/D", nullptr, "", 2, "MnO#SPB(L-#T)(4#SPB)");
        Especie(r.rd1, "MnJ_2/D", nullptr, "", 2, "Mn^2^+");
        Especie(r.ox2, "J_2", nullptr, "", 5, "J_2");
        Especie(r.rd2, "HJ/D", nullptr, "", 16, "J#SPB(L-#T)( #SPB)");
        Pares(rx, "MnO4^-", "Mn^2+", "J2", "J^-");
      }
      r.rd1.nombreMasa = NombreMasa(x.claveMn, x.masaMn);
      r.ox2.nombreMasa = NombreMasa(x.clave, x.masa);
      r.rd2.nombreMasa = NombreMasa(x.claveHX, x.masaHX);
      if (fila == 3) {
        h.Q = DosValores(s, "K", "Na", 0.8);
        r.ox1.nombreMasa =
            h.Q == "K" ? NombreMasa("N_KMnO4", "158") : NombreMasa("N_NaMnO4", "141.9");
      }
      break;
    }
    case 4:
      rx.plantilla = "2HNO_3 + S = H_2SO_4 + 2NO";
      Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 2, "NO#SPB(L-#T)(3#SPB)");
      Especie(r.rd1, "NO/G", "N_NO_g", "30", 2, "NO");
      Especie(r.ox2, "H_2SO_4/D", "N_H2SO4", "98", 1, "SO#SPB(L2-#T)(4#SPB)");
      Especie(r.rd2, "S", "N_S", "32", 1, "S");
      break;
    case 5: {
      // Manganese(IV) oxide takes arsenic(III) oxide to arsenic acid,
      // oxalic acid to carbon dioxide (the assay of pyrolusite) and
      // iron(II) to iron(III). The anhydrides P2O5, As2O5 and Sb2O5 that
      // stood as products are not what forms in water; and hydriodic and
      // hydrobromic acid, which stood as the acid, MnO2 would oxidise
      // themselves: sulfuric acid takes their place. The slots keep their
      // draws: J the acid (Cl hydrochloric, else sulfuric), Q the reductant.
      h.J = Cadena(s, "Cl", "I", "Br", 0.8);
      h.Q = Cadena(s, "As", "P", "Sb", 0.9);
      const bool cloruro = h.J == "Cl";
      if (h.Q == "As") {
        rx.plantilla = cloruro ? "2MnO_2 + As_2O_3 + 4HCl + H_2O = 2MnCl_2 + 2H_3AsO_4"
                               : "2MnO_2 + As_2O_3 + 2H_2SO_4 + H_2O = 2MnSO_4 + 2H_3AsO_4";
        Pares(rx, "MnO2", "Mn^2+", "H3AsO4", "HAsO2");
      } else if (h.Q == "P") {
        rx.plantilla = cloruro ? "MnO_2 + H_2C_2O_4 + 2HCl = MnCl_2 + 2CO_2 + 2H_2O"
                               : "MnO_2 + H_2C_2O_4 + H_2SO_4 = MnSO_4 + 2CO_2 + 2H_2O";
        Pares(rx, "MnO2", "Mn^2+", "CO2", "H2C2O4");
      } else {
        rx.plantilla = cloruro ? "MnO_2 + 2FeCl_2 + 4HCl = MnCl_2 + 2FeCl_3 + 2H_2O"
                               : "MnO_2 + 2FeSO_4 + 2H_2SO_4 = MnSO_4 + Fe_2(SO_4)_3 + 2H_2O";
        Pares(rx, "MnO2", "Mn^2+", "Fe^3+", "Fe^2+");
      }
      break;
    }
    case 6: {
      h.J = Cadena(s, "Cl", "I", "Br", 0.8);
      // Antimony forms no acid H3SbO4 (antimonic acid is hydrated Sb2O5):
      // sulfurous acid takes its place.
      h.Q = Cadena(s, "As", "P", "S", 0.9);
      if (h.Q == "S") {
        rx.plantilla = "J_2 + H_2SO_3 + H_2O = H_2SO_4 + 2HJ";
        Pares(rx, "J2", "J^-", "SO4^2-", "H2SO3");
      } else {
        rx.plantilla = "2J_2 + Q_2O_3 + 5H_2O = 2H_3QO_4 + 4HJ";
        if (h.Q == "As") Pares(rx, "J2", "J^-", "H3AsO4", "HAsO2");
        if (h.Q == "P") Pares(rx, "J2", "J^-", "H3PO4", "H3PO3");
      }
      break;
    }
    case 7: {
      h.J = Cadena(s, "Cl", "I", "Br", 0.8);
      h.Q = DosValores(s, "K", "Na", 0.8);
      const int k = Entre1y(s, 7);
      h.X = k == 1 ? "Al" : k == 2 ? "Cr" : k == 3 ? "Bi" : "Fe";
      // Permanganate in acid oxidises bromide and iodide (Br2/Br- 1.07 V,
      // I2/I- 0.54 V stand far below MnO4-/Mn2+ 1.51 V): no hydrobromic or
      // hydriodic acid can stand beside it as a mere acid. The draws that
      // took them dissolve the metal in sulfuric acid instead.
      rx.plantilla = h.J == "Cl"
                         ? "5X + 24HCl + 3QMnO_4 = 5XCl_3 + 3MnCl_2 + 3QCl + 12H_2O"
                         : "10X + 24H_2SO_4 + 6QMnO_4 = 5X_2(SO_4)_3 + 6MnSO_4 + 3Q_2SO_4 + 24H_2O";
      // Permanganate takes chromium past chromium(III) on to dichromate
      // (Cr2O7 2-/Cr3+ 1.33 V stands below MnO4-/Mn2+ 1.51 V), in sulfuric
      // acid only: chromium(III) is no better a reductant than chloride
      // (Cl2/Cl- 1.36 V), so in hydrochloric acid the permanganate would
      // set chlorine free as well, and the dichromate would take the acid
      // to chlorine itself.
      if (h.X == "Cr") {
        rx.plantilla = "10X + 13H_2SO_4 + 12QMnO_4 = 5Q_2Cr_2O_7 + 12MnSO_4 + Q_2SO_4 + 13H_2O";
      }
      break;
    }
    case 8: {
      // Only the active metals take nitrate down to ammonium, in very
      // dilute acid: zinc, magnesium and aluminium. Copper and mercury
      // (which nitrate oxidises only to NO), iron, cadmium, calcium,
      // nickel and cobalt stood here; each draw that gave one gives the
      // active metal nearest it (calcium magnesium, cadmium zinc).
      static const char* const metales[] = {"Al", "Al", "Zn", "Mg", "Mg", "Zn", "Zn", "Zn"};
      const int k = Entre1y(s, 12);
      h.J = k >= 9 ? "Zn" : metales[k - 1];
      // Hydrogen sulfide, which stood as the second acid, is a reductant
      // itself and leaves sulfides that acid dissolves: hydrochloric acid
      // takes its place.
      h.Q = DosValores(s, "SO_4", "Cl", 0.9);
      if (h.J == "Al") {
        rx.plantilla = h.Q == "Cl"
                           ? "8J + 3HNO_3 + 27HCl = 8JCl_3 + 3NH_4Cl + 9H_2O"
                           : "16J + 6HNO_3 + 27H_2SO_4 = 8J_2(SO_4)_3 + 3(NH_4)_2SO_4 + 18H_2O";
      } else {
        rx.plantilla = h.Q == "Cl" ? "4J + HNO_3 + 9HCl = 4JCl_2 + NH_4Cl + 3H_2O"
                                   : "8J + 2HNO_3 + 9H_2Q = 8JQ + (NH_4)_2Q + 6H_2O";
      }
      break;
    }
    case 9: {
      h.J = Cadena(s, "I", "Cl", "Br", 0.8);
      h.Q = DosValores(s, "K", "Na", 0.8);
      // With hydrogen sulfide as the acid the row gave chromium(III)
      // sulfide, which water hydrolyses: hydrochloric acid takes its place.
      h.X = DosValores(s, "SO_4", "Cl", 0.9);
      rx.plantilla = h.X == "Cl" ? "Q_2Cr_2O_7 + 6HJ + 8HCl = 2QCl + 2CrCl_3 + 3J_2 + 7H_2O"
                                 : "Q_2Cr_2O_7 + 6HJ + 4H_2X = Q_2X + Cr_2(X)_3 + 3J_2 + 7H_2O";
      if (h.J == "Cl") {
        // Chlorine from dichromate is the classic preparation with the
        // concentrated acid (Cr2O7 2-/Cr3+ stands below Cl2/Cl- at 1
        // mol/L), the acid alone.
        rx.plantilla = "Q_2Cr_2O_7 + 14HCl = 2QCl + 2CrCl_3 + 3Cl_2 + 7H_2O";
        rx.acido = "HCl";
      }
      Pares(rx, "Cr2O7^2-", "Cr^3+", "J2", "J^-");
      break;
    }
    case 10:
      h.Q = DosValores(s, "K", "Na", 0.8);
      h.X = DosValores(s, "SO_4", "Cl", 0.9);
      rx.plantilla = h.X == "Cl" ? "5H_2O_2 + 2QMnO_4 + 6HCl = 5O_2 + 2MnCl_2 + 2QCl + 8H_2O"
                                 : "5H_2O_2 + 2QMnO_4 + 3H_2X = 5O_2 + 2MnX + Q_2X + 8H_2O";
      Pares(rx, "MnO4^-", "Mn^2+", "O2", "H2O2");
      break;
    case 11:
      rx.plantilla = "2KMnO_4 + 5Na_2SO_3 + 3H_2SO_4 = 2MnSO_4 + 5Na_2SO_4 + K_2SO_4 + 3H_2O";
      rx.medio = "N_H2SO4";
      Especie(r.ox1, "KMnO_4/D", "N_KMnO4", "158", 2, "MnO#SPB(L-#T)(4#SPB)");
      Especie(r.rd1, "MnSO_4/D", "N_MnSO4", "150.9", 2, "Mn^2^+");
      Especie(r.ox2, "Na_2SO_4/D", "N_Na2SO4", "142", 5, "SO#SPB(L2-#T)(4#SPB)");
      Especie(r.rd2, "Na_2SO_3/D", "N_Na2SO3", "126", 5, "SO#SPB(L2-#T)(3#SPB)");
      break;
    case 12:
      rx.plantilla = "2HNO_3 + 3H_2S = 2NO + 3S + 4H_2O";
      Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 2, "NO#SPB(L-#T)(3#SPB)");
      Especie(r.rd1, "NO/G", "N_NO_g", "30", 2, "NO");
      Especie(r.ox2, "S", "N_S", "32", 3, "S");
      Especie(r.rd2, "H_2S/D", "N_H2S_ac", "34", 3, "H_2S");
      break;
    case 13:
      rx.plantilla = "2QMnO_4 + 10QJ + 8H_2SO_4 = 2MnSO_4 + 5J_2 + 6Q_2SO_4 + 8H_2O";
      h.Q = DosValores(s, "K", "Na", 0.8);
      h.J = Cadena(s, "Cl", "I", "Br", 0.8);
      Pares(rx, "MnO4^-", "Mn^2+", "J2", "J^-");
      break;
    case 14:
      // Nitric acid oxidises hydriodic acid, but not hydrochloric or
      // hydrobromic acid (NO3-/NO stands below Cl2 and Br2): sulfurous and
      // phosphorous acid take their places.
      h.J = Cadena(s, "I", "S", "P", 0.8);
      if (h.J == "I") {
        rx.plantilla = "2HNO_3 + 6HI = 2NO + 3I_2 + 4H_2O";
        Pares(rx, "NO3^-", "NO", "I2", "I^-");
      } else if (h.J == "S") {
        rx.plantilla = "2HNO_3 + 3H_2SO_3 = 2NO + 3H_2SO_4 + H_2O";
        Pares(rx, "NO3^-", "NO", "SO4^2-", "H2SO3");
      } else {
        rx.plantilla = "2HNO_3 + 3H_3PO_3 = 2NO + 3H_3PO_4 + H_2O";
        Pares(rx, "NO3^-", "NO", "H3PO4", "H3PO3");
      }
      break;
    case 15: {
      rx.plantilla = "4HNO_3 + Q = QO_2 + 4NO_2 + 2H_2O";
      Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 4, "NO#SPB(L-#T)(3#SPB)");
      Especie(r.rd1, "NO_2/G", "N_NO2", "46", 4, "NO_2");
      // Lead gives its nitrate, not PbO2: carbon takes its place.
      h.Q = DosValores(s, "Sn", "C", 0.8);
      const bool estano = h.Q == "Sn";
      Especie(r.ox2, estano ? "QO_2" : "QO_2/G", nullptr, "", 1, "QO_2");
      Especie(r.rd2, "Q", nullptr, "", 1, "Q");
      r.ox2.nombreMasa = estano ? NombreMasa("N_SnO2", "150.7") : NombreMasa("N_CO2", "44");
      r.rd2.nombreMasa = estano ? NombreMasa("N_Sn", "118.7") : NombreMasa("N_C", "12");
      break;
    }
    case 16:
      // Concentrated sulfuric acid oxidises an iodide and is taken down to
      // hydrogen sulfide. It leaves chloride alone, and so does hydrogen
      // peroxide: a chloride gives chlorine with manganese(IV) oxide and
      // the concentrated acid. Hydrogen peroxide sets bromine free.
      h.Q = DosValores(s, "K", "Na", 0.8);
      h.J = Cadena(s, "I", "Cl", "Br", 0.8);
      if (h.J == "I") {
        rx.plantilla = "8QI + 5H_2SO_4 = 4I_2 + H_2S + 4Q_2SO_4 + 4H_2O";
        Pares(rx, "SO4^2-", "H2S", "I2", "I^-");
        rx.acido = "H2SO4";
      } else if (h.J == "Cl") {
        rx.plantilla = "2QCl + MnO_2 + 2H_2SO_4 = Cl_2 + MnSO_4 + Q_2SO_4 + 2H_2O";
        Pares(rx, "MnO2", "Mn^2+", "Cl2", "Cl^-");
        rx.acido = "H2SO4";
      } else {
        rx.plantilla = "2QBr + H_2O_2 + H_2SO_4 = Br_2 + Q_2SO_4 + 2H_2O";
        Pares(rx, "H2O2", "H2O", "Br2", "Br^-");
      }
      break;
    case 17:
      // Concentrated sulfuric acid oxidises a bromide and is taken down to
      // sulfur dioxide; lead(IV) oxide in sulfuric acid sets chlorine and
      // iodine free.
      h.Q = DosValores(s, "K", "Na", 0.8);
      h.J = Cadena(s, "Br", "Cl", "I", 0.8);
      if (h.J == "Br") {
        rx.plantilla = "2QBr + 2H_2SO_4 = Q_2SO_4 + Br_2 + SO_2 + 2H_2O";
        Pares(rx, "SO4^2-", "SO2", "Br2", "Br^-");
        rx.acido = "H2SO4";
      } else {
        rx.plantilla = "2QJ + PbO_2 + 2H_2SO_4 = J_2 + PbSO_4 + Q_2SO_4 + 2H_2O";
        Pares(rx, "PbO2", "PbSO4", "J2", "J^-");
      }
      break;
    case 18: {
      // Permanganate takes iron(II), tin(II) and mercury(I) to their
      // higher states; nickel(III) and cobalt(III), which stood here, do
      // not form so, and the sulfides do not survive the acid. Mercury(II)
      // sulfate hydrolyses, so mercury comes only as its chlorides.
      h.Q = DosValores(s, "K", "Na", 0.8);
      h.J = Cadena(s, "Fe", "Sn", "Hg", 0.8);
      h.X = DosValores(s, "SO_4", "Cl", 0.8);
      const bool cloruro = h.X == "Cl";
      if (h.J == "Fe") {
        rx.plantilla = cloruro ? "QMnO_4 + 5FeCl_2 + 8HCl = MnCl_2 + 5FeCl_3 + QCl + 4H_2O"
                               : "2QMnO_4 + 10JX + 8H_2X = 2MnX + 5J_2(X)_3 + Q_2X + 8H_2O";
        Pares(rx, "MnO4^-", "Mn^2+", "Fe^3+", "Fe^2+");
      } else if (h.J == "Sn") {
        rx.plantilla = cloruro ? "2QMnO_4 + 5SnCl_2 + 16HCl = 2MnCl_2 + 5SnCl_4 + 2QCl + 8H_2O"
                               : "2QMnO_4 + 5SnX + 8H_2X = 2MnX + 5Sn(X)_2 + Q_2X + 8H_2O";
        Pares(rx, "MnO4^-", "Mn^2+", "Sn^4+", "Sn^2+");
      } else {
        rx.plantilla = cloruro ? "2QMnO_4 + 5Hg_2Cl_2 + 16HCl = 2MnCl_2 + 10HgCl_2 + 2QCl + 8H_2O"
                               : "2QMnO_4 + 5Hg_2X + 8H_2X = 2MnX + 10HgX + Q_2X + 8H_2O";
        Pares(rx, "MnO4^-", "Mn^2+", "Hg^2+", "Hg2^2+");
      }
      break;
    }
    case 19:
      rx.plantilla = "K_2Cr_2O_7 + 4H_2SO_4 + 3H_2S = Cr_2(SO_4)_3 + K_2SO_4 + 3S + 7H_2O";
      rx.medio = "N_H2SO4";
      Especie(r.ox1, "K_2Cr_2O_7/D", "N_K2Cr2O7", "294.2", 1, "Cr_2O#SPB(L2-#T)(7#SPB)");
      Especie(r.rd1, "Cr_2(SO_4)_3/D", "N_Cr2(SO4)3", "392", 1, "Cr^3^+");
      Especie(r.ox2, "S", "N_S", "32", 3, "S");
      Especie(r.rd2, "H_2S/D", "N_H2S_ac", "34", 3, "H_2S");
      break;
    case 20:
      // Dilute sulfuric acid oxidises no metal to SO2 (aluminium gives
      // hydrogen with it): nitric acid dissolves copper in sulfuric acid.
      rx.plantilla = "2HNO_3 + 3Cu + 3H_2SO_4 = 2NO + 3CuSO_4 + 4H_2O";
      rx.medio = "N_H2SO4";
      Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 2, "NO#SPB(L-#T)(3#SPB)");
      Especie(r.rd1, "NO/G", "N_NO_g", "30", 2, "NO");
      Especie(r.ox2, "CuSO_4/D", "N_CuSO4", "159.6", 3, "Cu^2^+");
      Especie(r.rd2, "Cu", "N_Cu", "63.5", 3, "Cu");
      Pares(rx, "NO3^-", "NO", "Cu^2+", "Cu");
      break;
    case 21:
      // Perchloric acid beside zinc and hydrochloric acid gave chlorine
      // that zinc would take up again: silver in nitric acid instead.
      rx.plantilla = "4HNO_3 + 3Ag = 3AgNO_3 + NO + 2H_2O";
      Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 4, "NO#SPB(L-#T)(3#SPB)");
      Especie(r.rd1, "NO/G", "N_NO_g", "30", 1, "NO");
      Especie(r.ox2, "AgNO_3/D", "N_AgNO3", "169.9", 3, "Ag^+");
      Especie(r.rd2, "Ag", "N_Ag", "107.9", 3, "Ag");
      Pares(rx, "NO3^-", "NO", "Ag^+", "Ag");
      break;
    default:  // 22
      // Ozone sets iodine free from acidified potassium iodide, the test
      // and the assay of ozone. Ozone with zinc and hydrochloric acid,
      // which stood here, is no reaction: the zinc dissolves in the acid
      // with hydrogen, and no handbook gives ozone oxidising it so.
      rx.plantilla = "O_3 + 2KI + H_2SO_4 = O_2 + I_2 + K_2SO_4 + H_2O";
      rx.medio = "N_H2SO4";
      Especie(r.ox1, "O_3", "N_O3", "48", 1, "O_3");
      Especie(r.rd1, "O_2/G", "N_O", "32", 1, "O_2");
      Especie(r.ox2, "I_2", "N_I", "253.8", 1, "I_2");
      Especie(r.rd2, "KI/D", "N_KI", "166", 2, "I#SPB(L-#T)( #SPB)");
      Pares(rx, "O3", "O2", "I2", "I^-");
      break;
  }
  return rx;
}

// The rows of the basic-medium table. Several slot values of the old
// table gave no real reaction (an iodite, a halate that manganate cannot
// make, nickel(III) oxide, chromium(III) sulfide); each such value now
// stands for a real reaction of the same kind, as the comments say.
Reaccion FilaBasica(int fila, Sorteo s, Huecos& h) {
  Reaccion rx;
  // Nitrogen stands in the J slot as nitrite and nitrate six times in nine.
  auto unoDeNueve = [s](const char* uno, const char* dos, const char* tres, const char* resto) {
    const int k = Entre1y(s, 9);
    return std::string(k == 1 ? uno : k == 2 ? dos : k == 3 ? tres : resto);
  };
  switch (fila) {
    case 0:
      // Manganate oxidises iodide to iodate, but not chloride or bromide
      // (their halates stand above MnO4 2-/MnO2): nitrite and sulfite.
      h.J = Cadena(s, "I", "N", "S", 0.8);
      h.Q = DosValores(s, "K", "Na", 0.8);
      rx.plantilla = h.J == "I"   ? "3Q_2MnO_4 + 3H_2O + QJ = 3MnO_2 + QJO_3 + 6QOH"
                     : h.J == "N" ? "Q_2MnO_4 + QNO_2 + H_2O = MnO_2 + QNO_3 + 2QOH"
                                  : "Q_2MnO_4 + Q_2SO_3 + H_2O = MnO_2 + Q_2SO_4 + 2QOH";
      if (h.J == "I") Pares(rx, "MnO4^2-", "MnO2", "IO3^-", "I^-");
      if (h.J == "N") Pares(rx, "MnO4^2-", "MnO2", "NO3^-", "NO2^-");
      if (h.J == "S") Pares(rx, "MnO4^2-", "MnO2", "SO4^2-", "SO3^2-");
      break;
    case 1:
      rx.plantilla = "3J_2 + 6QOH = 5QJ + QJO_3 + 3H_2O";
      h.J = Cadena(s, "Cl", "I", "Br", 0.8);
      h.Q = DosValores(s, "Na", "K", 0.8);
      // The halogen disproportionates: J2/J- stands above JO3-/J-.
      Pares(rx, "J2", "J^-", "JO3^-", "J^-");
      break;
    case 2:
      rx.plantilla = "8Al + 3QNO_3 + 5QOH + 2H_2O = 3NH_3 + 8QAlO_2";
      h.Q = DosValores(s, "Na", "K", 0.8);
      Pares(rx, "NO3^-", "NH3", "Al(OH)4^-", "Al");
      break;
    case 3:
      h.Q = DosValores(s, "K", "Na", 0.8);
      // One alkali metal throughout: with two, the products would pair
      // them with the anions at will (KClO3 and NaOH, or NaClO3 and KOH).
      // The second one's draw is made all the same.
      DosValores(s, "Na", "K", 0.8);
      h.X = h.Q;
      // No iodite exists, and bromite has no tabulated potential: sulfite
      // and selenite stand for them.
      h.J = unoDeNueve("Cl", "S", "Se", "N");
      if (h.J == "S" || h.J == "Se") {
        rx.plantilla = "2QMnO_4 + 3X_2JO_3 + H_2O = 2MnO_2 + 3X_2JO_4 + 2QOH";
      } else {
        rx.plantilla = "2QMnO_4 + 3XJO_2 + H_2O = 2MnO_2 + 3XJO_3 + 2QOH";
      }
      if (h.J == "N") Pares(rx, "MnO4^-", "MnO2", "NO3^-", "NO2^-");
      if (h.J == "S") Pares(rx, "MnO4^-", "MnO2", "SO4^2-", "SO3^2-");
      break;
    case 4: {
      h.Q = DosValores(s, "Na", "K", 0.8);
      h.J = Cadena(s, "Br", "Cl", "I", 0.8);
      const int k = Entre1y(s, 9);
      h.X = k == 1 ? "F" : k == 2 ? "Br" : k == 3 ? "I" : "Cl";
      // A halogen oxidises the halides below it in basic solution as well
      // (chlorine takes bromide and iodide, bromine iodide, on to their
      // halates): the chromium(III) halide it would leave untouched is the
      // chloride.
      if ((h.J == "Cl" && (h.X == "Br" || h.X == "I")) || (h.J == "Br" && h.X == "I")) h.X = "Cl";
      rx.plantilla = h.X == h.J ? "3J_2 + 2CrX_3 + 16QOH = 2Q_2CrO_4 + 12QX + 8H_2O"
                                : "3J_2 + 2CrX_3 + 16QOH = 6QJ + 2Q_2CrO_4 + 6QX + 8H_2O";
      Pares(rx, "J2", "J^-", "CrO4^2-", "Cr(OH)3");
      break;
    }
    case 5:
      // Permanganate makes no perhalate from a halogen (perbromate stands
      // far above it): hydrogen peroxide, sulfide and iodide, each
      // oxidised by permanganate in basic medium.
      h.Q = DosValores(s, "K", "Na", 0.8);
      h.J = Cadena(s, "O", "S", "I", 0.8);
      rx.plantilla = h.J == "O"   ? "2QMnO_4 + 3H_2O_2 = 2MnO_2 + 3O_2 + 2QOH + 2H_2O"
                     : h.J == "S" ? "8QMnO_4 + 3Q_2S + 4H_2O = 8MnO_2 + 3Q_2SO_4 + 8QOH"
                                  : "2QMnO_4 + QI + H_2O = 2MnO_2 + QIO_3 + 2QOH";
      if (h.J == "I") Pares(rx, "MnO4^-", "MnO2", "IO3^-", "I^-");
      break;
    case 6:
      // Nitrogen monoxide is taken to nitrate in basic solution by
      // permanganate (which goes to manganate), hypochlorite and chlorite,
      // the alkaline absorbents of nitric oxide. The halates that stood
      // here leave it alone (the facts say so). The slot keeps its draws:
      // J "I" permanganate, "Br" hypochlorite, "Cl" chlorite.
      h.Q = DosValores(s, "K", "Na", 0.8);
      h.J = Cadena(s, "I", "Br", "Cl", 0.8);
      if (h.J == "I") {
        rx.plantilla = "NO + 3QMnO_4 + 4QOH = QNO_3 + 3Q_2MnO_4 + 2H_2O";
        Pares(rx, "MnO4^-", "MnO4^2-", "NO3^-", "NO");
      } else if (h.J == "Br") {
        rx.plantilla = "2NO + 3QClO + 2QOH = 2QNO_3 + 3QCl + H_2O";
        Pares(rx, "ClO^-", "Cl^-", "NO3^-", "NO");
      } else {
        rx.plantilla = "4NO + 3QClO_2 + 4QOH = 4QNO_3 + 3QCl + 2H_2O";
        Pares(rx, "ClO2^-", "Cl^-", "NO3^-", "NO");
      }
      break;
    case 7:
      // Hypochlorite takes sulfur, hydrogen sulfide and thiosulfate (the
      // "antichlor") to sulfate in basic solution. The perhalates that
      // stood here oxidise nothing in water (perchlorate is inert). The
      // slot keeps its draws: J "Cl" sulfur, "Br" the hydrogensulfide,
      // "I" the thiosulfate.
      h.Q = DosValores(s, "Na", "K", 0.8);
      h.J = Cadena(s, "Cl", "Br", "I", 0.8);
      if (h.J == "Cl") {
        rx.plantilla = "S + 3QClO + 2QOH = Q_2SO_4 + 3QCl + H_2O";
        Pares(rx, "ClO^-", "Cl^-", "SO4^2-", "S");
      } else if (h.J == "Br") {
        rx.plantilla = "QHS + 4QClO + QOH = Q_2SO_4 + 4QCl + H_2O";
      } else {
        rx.plantilla = "Q_2S_2O_3 + 4QClO + 2QOH = 2Q_2SO_4 + 4QCl + H_2O";
      }
      break;
    case 8:
      // A halite or nitrite does not oxidise MnO2 to manganate (its
      // couple stands below MnO4 2-/MnO2); chlorate, bromate and
      // hypochlorite do.
      h.Q = DosValores(s, "K", "Na", 0.8);
      h.J = unoDeNueve("ClO_3", "BrO_3", "ClO", "ClO_3");
      if (h.J == "ClO") {
        rx.plantilla = "MnO_2 + 2QOH + QClO = Q_2MnO_4 + QCl + H_2O";
        Pares(rx, "ClO^-", "Cl^-", "MnO4^2-", "MnO2");
      } else {
        const bool cloro = h.J == "ClO_3";
        rx.plantilla = cloro ? "3MnO_2 + 6QOH + QClO_3 = 3Q_2MnO_4 + QCl + 3H_2O"
                             : "3MnO_2 + 6QOH + QBrO_3 = 3Q_2MnO_4 + QBr + 3H_2O";
        Pares(rx, cloro ? "ClO3^-" : "BrO3^-", cloro ? "Cl^-" : "Br^-", "MnO4^2-", "MnO2");
      }
      break;
    case 9: {
      // Chlorite takes cobalt(II) and iron(II) hydroxides to the
      // metal(III) oxides, and manganese(II) on to manganese(IV) oxide
      // (MnO2/Mn2O3 0.15 V in base stands far below ClO2-/Cl- 0.76 V);
      // nickel(III) oxide does not exist. Chlorite oxidises an iodide to
      // iodate as well (IO3-/I- 0.26 V): the iodides give up both. The
      // bromides, which it would attack too, gave way to the sulfates.
      h.Q = DosValores(s, "K", "Na", 0.8);
      h.J = Cadena(s, "Cl", "Br", "I", 0.8);
      h.X = Cadena(s, "Co", "Mn", "Fe", 0.8);
      const bool mn = h.X == "Mn";
      if (h.J == "Cl") {
        rx.plantilla = mn ? "2MnCl_2 + 4QOH + QClO_2 = 2MnO_2 + 5QCl + 2H_2O"
                          : "4XCl_2 + 8QOH + QClO_2 = 2X_2O_3 + 9QCl + 4H_2O";
      } else if (h.J == "Br") {
        rx.plantilla = mn ? "2MnSO_4 + 4QOH + QClO_2 = 2MnO_2 + 2Q_2SO_4 + QCl + 2H_2O"
                          : "4XSO_4 + 8QOH + QClO_2 = 2X_2O_3 + 4Q_2SO_4 + QCl + 4H_2O";
      } else {
        rx.plantilla = mn ? "2MnI_2 + 7QClO_2 + 4QOH = 2MnO_2 + 4QIO_3 + 7QCl + 2H_2O"
                          : "4XI_2 + 13QClO_2 + 8QOH = 2X_2O_3 + 8QIO_3 + 13QCl + 4H_2O";
      }
      break;
    }
    case 10:
      h.Q = DosValores(s, "Na", "K", 0.8);
      // Chromium(III) sulfide hydrolyses in water: the chloride instead.
      h.X = DosValores(s, "SO_4", "Cl", 0.8);
      rx.plantilla = h.X == "Cl" ? "2CrCl_3 + 10QOH + 3H_2O_2 = 2Q_2CrO_4 + 6QCl + 8H_2O"
                                 : "Cr_2(X)_3 + 10QOH + 3H_2O_2 = 2Q_2CrO_4 + 3Q_2X + 8H_2O";
      Pares(rx, "HO2^-", "OH^-", "CrO4^2-", "Cr(OH)3");
      break;
    default:  // 11
      h.Q = DosValores(s, "K", "Na", 0.8);
      h.J = Cadena(s, "Cl", "Br", "I", 0.8);
      h.X = DosValores(s, "SO_4", "Cl", 0.8);
      if (h.X == "SO_4") {
        rx.plantilla = "Cr_2(X)_3 + QJO_3 + 10QOH = 2Q_2CrO_4 + QJ + 3Q_2X + 5H_2O";
      } else if (h.J == "Cl") {
        rx.plantilla = "2CrCl_3 + QClO_3 + 10QOH = 2Q_2CrO_4 + 7QCl + 5H_2O";
      } else {
        rx.plantilla = "2CrCl_3 + QJO_3 + 10QOH = 2Q_2CrO_4 + QJ + 6QCl + 5H_2O";
      }
      Pares(rx, "JO3^-", "J^-", "CrO4^2-", "Cr(OH)3");
      break;
  }
  return rx;
}

// Draws a row until the facts take its reaction, then its first values;
// the slots the equation was filled with.
template <typename Fila>
Huecos Sacar(Fila fila, q::Medio medio, EcuacionRedox& r) {
  for (int intento = 1; intento <= kSorteosFila; ++intento) {
    Huecos h;
    const Reaccion rx = fila(Sorteo{true}, h);
    const Veredicto veredicto = Real(rx, h, medio);
    if (veredicto.juicio != Juicio::NoOcurre) {
      Terminar(rx, h, veredicto, r);
      return h;
    }
  }
  Huecos h;
  const Reaccion rx = fila(Sorteo{false}, h);
  Terminar(rx, h, Real(rx, h, medio), r);
  return h;
}

// The slot values of every reaction a row gives, each reaction once as
// printed, in the order of the values: a walk through every value of each
// slot the row draws (a slot drawn after another may depend on it), the
// draws the facts reject left out. A row none of whose draws the facts
// take gives its first values, as Sacar does. Kept per row.
template <typename Fila>
const std::vector<std::vector<int>>& ValoresDeFila(int clave, Fila fila, q::Medio medio) {
  thread_local std::unordered_map<int, std::vector<std::vector<int>>> filas;
  if (const auto it = filas.find(clave); it != filas.end()) return it->second;
  std::vector<std::vector<int>> reacciones;
  std::vector<std::string> impresas;
  Recorrido rc;
  for (;;) {
    rc.valores.clear();
    Huecos h;
    recorrido = &rc;
    const Reaccion rx = fila(Sorteo{true}, h);
    recorrido = nullptr;
    rc.dados.resize(rc.valores.size(), 1);
    const Veredicto veredicto = Real(rx, h, medio);
    if (veredicto.juicio != Juicio::NoOcurre) {
      std::string impresa = Rellenar(rx.plantilla, h) + "|" + veredicto.acido;
      if (std::find(impresas.begin(), impresas.end(), impresa) == impresas.end()) {
        impresas.push_back(std::move(impresa));
        reacciones.push_back(rc.dados);
      }
    }
    // The next values: the last slot that has one left takes it, the
    // slots after it start again (they may be others now).
    size_t j = rc.dados.size();
    while (j > 0 && rc.dados[j - 1] >= rc.valores[j - 1]) --j;
    if (j == 0) break;
    ++rc.dados[j - 1];
    rc.dados.resize(j);
  }
  if (reacciones.empty()) reacciones.emplace_back();
  return filas[clave] = std::move(reacciones);
}

// The reaction of a row with the slot values given.
template <typename Fila>
Huecos Tomar(Fila fila, q::Medio medio, const std::vector<int>& valores, EcuacionRedox& r) {
  Recorrido rc;
  rc.dados = valores;
  Huecos h;
  recorrido = &rc;
  const Reaccion rx = fila(Sorteo{true}, h);
  recorrido = nullptr;
  Terminar(rx, h, Real(rx, h, medio), r);
  return h;
}

int FilaDe(long indice, int filas) {
  return static_cast<int>(((indice % filas) + filas) % filas);
}

// The slots filled into the four key species' formulas, whatever they
// hold: the rows without key species leave the caller's values as they
// were.
void RellenarClaves(const Huecos& h, EcuacionRedox& r) {
  for (EspecieClave* k : {&r.ox1, &r.rd1, &r.ox2, &r.rd2}) {
    k->formula = Rellenar(k->formula, h);
    k->par = Rellenar(k->par, h);
  }
}

// The slot values of each reaction of a row of either table.
const std::vector<std::vector<int>>& ValoresAcidos(int fila) {
  EcuacionRedox borrador;
  const auto f = [&](Sorteo s, Huecos& h) { return FilaAcida(fila, s, h, borrador); };
  return ValoresDeFila(fila, f, q::Medio::Acido);
}

const std::vector<std::vector<int>>& ValoresBasicos(int fila) {
  const auto f = [&](Sorteo s, Huecos& h) { return FilaBasica(fila, s, h); };
  return ValoresDeFila(kFilasAcidas + fila, f, q::Medio::Basico);
}

}  // namespace

int ReaccionesDeFila(bool acida, long indice) {
  const auto& valores = acida ? ValoresAcidos(FilaDe(indice, kFilasAcidas))
                              : ValoresBasicos(FilaDe(indice, kFilasBasicas));
  return static_cast<int>(valores.size());
}

void ReaccionDeFila(bool acida, long indice, int k, EcuacionRedox& r) {
  if (acida) {
    const int fila = FilaDe(indice, kFilasAcidas);
    const auto f = [&](Sorteo s, Huecos& h) { return FilaAcida(fila, s, h, r); };
    RellenarClaves(Tomar(f, q::Medio::Acido, ValoresAcidos(fila).at(static_cast<size_t>(k)), r), r);
    return;
  }
  const int fila = FilaDe(indice, kFilasBasicas);
  const auto f = [&](Sorteo s, Huecos& h) { return FilaBasica(fila, s, h); };
  Tomar(f, q::Medio::Basico, ValoresBasicos(fila).at(static_cast<size_t>(k)), r);
}

std::string ConCondiciones(const std::string& ecuacion, const EcuacionRedox& r) {
  return r.condiciones.empty() ? ecuacion : ecuacion + "  (" + r.condiciones + ")";
}

std::string QuitarCoeficientes(const std::string& ecuacion) {
  return comun::QuitarCoeficientes(ecuacion, 30);
}

namespace {

// A printed equation without the conditions after it.
std::string_view SinCondiciones(std::string_view impresa) {
  if (const size_t p = impresa.rfind("  ("); p != std::string_view::npos) impresa = impresa.substr(0, p);
  return impresa;
}

// The equation of a printed one, its conditions ("  (with concentrated
// nitric acid)") left out, balanced: as printed where it is, else with the
// smallest whole coefficients that keep every element and the charge;
// none where the equation reads no formulas or its coefficients are not
// settled by that alone.
std::optional<std::string> Ajustar(std::string_view impresa) {
  impresa = SinCondiciones(impresa);
  const std::optional<q::Ecuacion> e = q::LeerEcuacion(impresa);
  if (!e) return std::nullopt;
  if (q::Ajustada(*e)) return std::string(impresa);
  std::vector<const q::TerminoEcuacion*> terminos;
  for (const q::TerminoEcuacion& t : e->reactivos) terminos.push_back(&t);
  const size_t reactivos = terminos.size();
  for (const q::TerminoEcuacion& t : e->productos) terminos.push_back(&t);
  const size_t m = terminos.size();
  if (m < 2) return std::nullopt;
  // One row per element and one for the charge: reactants count plus,
  // products minus; the coefficients are what the rows send to zero.
  std::vector<std::vector<double>> filas;
  std::vector<std::string> elementos;
  std::vector<q::Composicion> atomos;
  for (const q::TerminoEcuacion* t : terminos) {
    if (t->electron) return std::nullopt;
    atomos.push_back(t->formula.AtomosTotales());
    for (const auto& [simbolo, n] : atomos.back())
      if (std::find(elementos.begin(), elementos.end(), simbolo) == elementos.end()) elementos.push_back(simbolo);
  }
  for (size_t f = 0; f <= elementos.size(); ++f) {
    std::vector<double> fila(m);
    for (size_t j = 0; j < m; ++j) {
      const double n = f < elementos.size() ? atomos[j][elementos[f]] : terminos[j]->formula.carga;
      fila[j] = j < reactivos ? n : -n;
    }
    filas.push_back(std::move(fila));
  }
  // Reduced to echelon form: one column left free, or the equation is open.
  std::vector<size_t> pivotes;
  size_t r = 0;
  for (size_t c = 0; c < m && r < filas.size(); ++c) {
    size_t mayor = r;
    for (size_t i = r + 1; i < filas.size(); ++i)
      if (std::abs(filas[i][c]) > std::abs(filas[mayor][c])) mayor = i;
    if (std::abs(filas[mayor][c]) < 1e-9) continue;
    std::swap(filas[r], filas[mayor]);
    for (size_t i = 0; i < filas.size(); ++i) {
      if (i == r || filas[i][c] == 0) continue;
      const double k = filas[i][c] / filas[r][c];
      for (size_t j = 0; j < m; ++j) filas[i][j] -= k * filas[r][j];
    }
    pivotes.push_back(c);
    ++r;
  }
  if (pivotes.size() != m - 1) return std::nullopt;
  size_t libre = 0;
  while (libre < pivotes.size() && pivotes[libre] == libre) ++libre;
  std::vector<double> x(m, 0);
  x[libre] = 1;
  for (size_t i = 0; i < pivotes.size(); ++i) x[pivotes[i]] = -filas[i][libre] / filas[i][pivotes[i]];
  // The smallest whole multiple, every coefficient above zero.
  for (int multiplo = 1; multiplo <= 1000; ++multiplo) {
    std::vector<long> n(m);
    bool enteros = true;
    for (size_t j = 0; j < m && enteros; ++j) {
      const double v = x[j] * multiplo;
      n[j] = std::lround(v);
      enteros = std::abs(v - static_cast<double>(n[j])) < 1e-6 && n[j] > 0;
    }
    if (!enteros) continue;
    std::string s;
    for (size_t j = 0; j < m; ++j) {
      if (j > 0) s += j == reactivos ? " &ars " : " + ";
      if (n[j] > 1) s += std::to_string(n[j]);
      s += terminos[j]->texto;
    }
    return s;
  }
  return std::nullopt;
}

// The balanced equation of every reaction the two tables give, by the
// equation printed without coefficients: elements and charge alone leave
// some of them open ("K_2Cr_2O_7 + H_2SO_4 + H_2S", where sulfur is both
// reduced and left as it was), and the table's row settles them. A printed
// equation two reactions share with different balances settles none.
// Made once per thread, when the first open equation is read; the keys
// and texts its reactions use are no problem's, and are noted in a recipe
// book of their own.
const std::unordered_map<std::string, std::string>& AjustadasDeLasTablas() {
  thread_local std::unordered_map<std::string, std::string> ajustadas = [] {
    const Recetario aparte;
    std::unordered_map<std::string, std::string> m;
    std::vector<std::string> dudosas;
    for (const bool acida : {true, false}) {
      for (int fila = 0; fila < (acida ? kFilasAcidas : kFilasBasicas); ++fila) {
        const int n = ReaccionesDeFila(acida, fila);
        for (int k = 0; k < n; ++k) {
          EcuacionRedox r;
          ReaccionDeFila(acida, fila, k, r);
          const auto [it, nueva] = m.try_emplace(r.sinAjustar, r.ecuacion);
          if (!nueva && it->second != r.ecuacion) dudosas.push_back(r.sinAjustar);
        }
      }
    }
    for (const std::string& d : dudosas) m.erase(d);
    return m;
  }();
  return ajustadas;
}

ClaveEntidad IonicaImpresa(std::string_view impresa) {
  std::optional<std::string> ajustada = Ajustar(impresa);
  if (!ajustada) {
    const auto& tablas = AjustadasDeLasTablas();
    if (const auto it = tablas.find(std::string(SinCondiciones(impresa))); it != tablas.end())
      ajustada = it->second;
  }
  return ajustada ? comun::ReaccionIonica(*ajustada) : EntidadNombrada(impresa);
}

}  // namespace

ClaveEntidad ReaccionMostrada(const std::string& ecuacion, const std::string& impresa,
                              bool imprimeAjustada) {
  const ClaveEntidad clave = comun::ReaccionIonica(ecuacion);
  // How the key is read off the printed equation matters only where the
  // recipes of keys are noted.
  Recetario* recetas = Recetario::Abierto();
  if (recetas == nullptr || Derivada(&IonicaImpresa, impresa) == clave) return clave;
  // Read otherwise off the printed equation: noted again as made, from the
  // balanced equation where the problem prints it, else from the one it
  // prints all the same (a key kept from a scratch problem of another
  // reaction would be no subject of the stored one).
  if (imprimeAjustada) return comun::ReaccionIonica(ecuacion);
  Receta receta;
  receta.f = &IonicaImpresa;
  receta.textos = {impresa};
  recetas->Anotar(clave, std::move(receta));
  return clave;
}

void EcuacionRedoxAcida(long indice, EcuacionRedox& r) {
  const int fila = FilaDe(indice, kFilasAcidas);
  RellenarClaves(
      Sacar([&](Sorteo s, Huecos& hh) { return FilaAcida(fila, s, hh, r); }, q::Medio::Acido, r),
      r);
}

void EcuacionRedoxBasica(int indice, EcuacionRedox& r) {
  const int fila = FilaDe(indice, kFilasBasicas);
  Sacar([&](Sorteo s, Huecos& h) { return FilaBasica(fila, s, h); }, q::Medio::Basico, r);
}

}  // namespace rdx
