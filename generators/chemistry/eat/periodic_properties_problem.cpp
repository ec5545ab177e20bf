// Type 8: three main-group elements given by their atomic numbers: their
// configurations, one question on a periodic trend, and the compound of two
// of them.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/eat/eat_module.h"
#include "generators/chemistry/eat/eat_text.h"
#include "generators/chemistry/eat/periodic_properties.h"
#include "generators/common/facts/bonding.h"
#include "generators/common/facts/compounds.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace eat {
namespace {

// First ionisation energies and electron affinities from the CRC Handbook
// of Chemistry and Physics, 97th ed., "Ionization energies of atoms and
// atomic ions" and "Electron affinities" (eV x 96.485 kJ/mol); Pauling
// electronegativities from its "Electronegativity" table. Be, Mg and N bind
// no extra electron (the handbook lists no stable anion): they carry
// estimated negative affinities, and no affinity question is asked of them.
constexpr ElementoPrincipal kMetales[11] = {
    {"Li", 3, 1, 2, 520.2, 59.6, 0.98},  {"Na", 11, 1, 3, 495.8, 52.9, 0.93},
    {"K", 19, 1, 4, 418.8, 48.4, 0.82},  {"Rb", 37, 1, 5, 403.0, 46.9, 0.82},
    {"Cs", 55, 1, 6, 375.7, 45.5, 0.79}, {"Be", 4, 2, 2, 899.5, -48, 1.57},
    {"Mg", 12, 2, 3, 737.7, -40, 1.31},  {"Ca", 20, 2, 4, 589.8, 2.37, 1.00},
    {"Sr", 38, 2, 5, 549.5, 5.03, 0.95}, {"Ba", 56, 2, 6, 502.9, 13.95, 0.89},
    {"Al", 13, 3, 3, 577.5, 41.8, 1.61},
};

// Arsenic's first ionisation energy is 9.7886 eV, 944.5 kJ/mol.
constexpr ElementoPrincipal kNoMetales[13] = {
    {"C", 6, 4, 2, 1086.5, 121.8, 2.55},   {"N", 7, 5, 2, 1402.3, -7, 3.04},
    {"O", 8, 6, 2, 1313.9, 141.0, 3.44},   {"F", 9, 7, 2, 1681.0, 328.0, 3.98},
    {"Si", 14, 4, 3, 786.5, 134.1, 1.90},  {"P", 15, 5, 3, 1011.8, 72.0, 2.19},
    {"S", 16, 6, 3, 999.6, 200.4, 2.58},   {"Cl", 17, 7, 3, 1251.2, 348.6, 3.16},
    {"As", 33, 5, 4, 944.5, 77.6, 2.18},   {"Se", 34, 6, 4, 941.0, 195.0, 2.55},
    {"Br", 35, 7, 4, 1139.9, 324.5, 2.96}, {"Te", 52, 6, 5, 869.3, 190.2, 2.10},
    {"I", 53, 7, 5, 1008.4, 295.2, 2.66},
};

bool Coherentes(const ElementoPrincipal& x, const ElementoPrincipal& y) {
  return (x.periodo - y.periodo) * (x.grupo - y.grupo) <= 0;
}

// Whether the measured values put the three in the order the trend gives:
// E1 < E2 < E3 (`orden`), or E3 above both (otherwise).
bool Creciente(double a, double b, double c, bool orden) {
  return orden ? (a < b && b < c) : (c > a && c > b);
}

// Pairs whose common valences give a compound that does not keep, with
// the compound a teacher expects of the two instead: dinitrogen trioxide
// dissociates into NO and NO2 above -21 °C, and bromine monofluoride
// disproportionates into Br2 and BrF3 (Greenwood & Earnshaw, chapters
// 11 and 17). Nitrogen dioxide and bromine trifluoride are the
// lasting compounds of those pairs. q2 and q3 are written as the formula
// takes them: e3's subscript is q2, e2's q3.
constexpr struct {
  const char* e2;
  const char* e3;
  int q2, q3;
} kCompuestoEsperado[] = {
    {"N", "O", 2, 1},   // NO2
    {"Br", "F", 3, 1},  // BrF3
};

void CompuestoQueSeEspera(const ElementoPrincipal& e2, const ElementoPrincipal& e3, int& q2,
                          int& q3) {
  for (const auto& c : kCompuestoEsperado) {
    if (std::string_view(e2.simbolo) == c.e2 && std::string_view(e3.simbolo) == c.e3) {
      q2 = c.q2;
      q3 = c.q3;
    }
  }
}

std::string Formula(const ElementoPrincipal& e2, int q2, const ElementoPrincipal& e3, int q3) {
  std::string f = e2.simbolo;
  if (q3 != 1) f += "_" + FormatoNumero(q3);
  f += e3.simbolo;
  if (q2 != 1) f += "_" + FormatoNumero(q2);
  return f;
}

}  // namespace

const ElementoPrincipal* ElementoPrincipalDe(std::string_view simbolo) {
  for (const ElementoPrincipal& e : kMetales)
    if (simbolo == e.simbolo) return &e;
  for (const ElementoPrincipal& e : kNoMetales)
    if (simbolo == e.simbolo) return &e;
  return nullptr;
}

// The atomic radius is not checked: its trend holds for every pair the draw
// lets through, within the spread of the radius scales.
bool PreguntaAdmitida(int t, const ElementoPrincipal& e1, const ElementoPrincipal& e2,
                      const ElementoPrincipal& e3) {
  const bool orden = t <= 11;
  if (t <= 6 || (t >= 12 && t <= 14))
    return Creciente(e1.ionizacion, e2.ionizacion, e3.ionizacion, orden);
  if (t <= 8 || (t >= 15 && t <= 16)) {
    const bool ligan = e1.afinidad > 0 && e2.afinidad > 0 && e3.afinidad > 0;
    return ligan && Creciente(e1.afinidad, e2.afinidad, e3.afinidad, orden);
  }
  if (t <= 10 || (t >= 17 && t <= 18))
    return Creciente(e1.electronegatividad, e2.electronegatividad, e3.electronegatividad, orden);
  return true;
}

const char* ClaveEnlace(const std::string& formula) {
  namespace q = comun::quimica;
  if (!q::ConsultarFormula(formula).Existe()) return nullptr;
  switch (q::EnlaceCompuesto(formula)) {
    case q::TipoEnlace::Ionico:
      return "Enlace_ionico";
    case q::TipoEnlace::CovalenteRed:
      return "Enlace_covale_red";
    case q::TipoEnlace::CovalenteMolecular:
      return "Enlace_covale_molec";
    default:
      return nullptr;
  }
}

void ProblemaPropiedadesPeriodicas() {
  if (RamaCatalogo("3", "080", nullptr)) return;
  ParametrosGenerador& g = Generador();
  const std::string y = T("and");
  const std::string simboloEI = T("SIMB_Ener_ioni"), simboloAE = T("SIMB_Afin_elec");
  const std::string simboloEN = T("SIMB_Elec_nega"), simboloRA = T("SIMB_Radi_atom");

  int v = Resto(2) + 1;
  if (RndMayorQue(0.7)) v = Entero(1, 2);

  // Kept when the draws run out: sodium, magnesium and chlorine (MgCl2).
  const ElementoPrincipal *e1 = &kMetales[1], *e2 = &kMetales[6], *e3 = &kNoMetales[7];
  int q2 = 2, q3 = 1;
  bool hallados = false;
  for (int intento = 0; intento < kMaxSorteos && !hallados; ++intento) {
    const ElementoPrincipal *a, *b, *c;
    if (v == 1) {
      const int fa = Entero(1, 11);
      int fb = Entero(1, 11);
      for (int k = 0; fb == fa && k < kMaxSorteos; ++k) fb = Entero(1, 11);
      if (fb == fa) fb = fa % 11 + 1;
      a = &kMetales[fa - 1];
      b = &kMetales[fb - 1];
      c = &kNoMetales[Entero(1, 13) - 1];
    } else {
      a = &kMetales[Entero(1, 11) - 1];
      int fb = 0, fc = 0;
      for (int k = 0; fb == fc && k < kMaxSorteos; ++k) {
        fb = Entero(1, 13);
        fc = Entero(1, 13);
      }
      if (fb == fc) fc = fb % 13 + 1;
      b = &kNoMetales[fb - 1];
      c = &kNoMetales[fc - 1];
    }
    if (!Coherentes(*a, *b) || !Coherentes(*a, *c) || !Coherentes(*b, *c)) continue;
    // The two of one kind: the more metallic (lower group, then higher
    // period) first.
    const ElementoPrincipal** x = v == 1 ? &a : &b;
    const ElementoPrincipal** w = v == 1 ? &b : &c;
    if ((*x)->grupo > (*w)->grupo) std::swap(*x, *w);
    if ((*x)->periodo < (*w)->periodo) std::swap(*x, *w);
    int r3 = 8 - c->grupo;
    int r2 = v == 1 ? b->grupo : 8 - b->grupo;
    const int mcd = rt::CLng(MCD(r2, r3));
    r2 /= mcd;
    r3 /= mcd;
    CompuestoQueSeEspera(*b, *c, r2, r3);
    // A pair that forms no compound of that formula (SO, TeF2, C3N4,
    // alkali carbides), or one known only briefly, is drawn again.
    if (!ClaveEnlace(Formula(*b, r2, *c, r3))) continue;
    e1 = a;
    e2 = b;
    e3 = c;
    q2 = r2;
    q3 = r3;
    hallados = true;
  }
  int periodo = 0, ultimoL = 0, ultimos = 0;
  const ElementoPrincipal* todos[3] = {e1, e2, e3};
  std::string configuracion[3];
  for (int i = 0; i < 3; ++i)
    configuracion[i] = ConfiguracionElectronica(todos[i]->z, periodo, ultimoL, ultimos);

  // Which element gets which letter, and the pair named in part c.
  static const struct {
    int a, b, c;
    const char* par1;
    const char* par2;
  } kLetras[6] = {{0, 1, 2, "B", "C"}, {0, 2, 1, "B", "C"}, {1, 0, 2, "A", "C"},
                  {1, 2, 0, "A", "B"}, {2, 0, 1, "A", "C"}, {2, 1, 0, "A", "B"}};
  const auto& letras = kLetras[Entero(1, 6) - 1];
  const int orden[3] = {letras.a, letras.b, letras.c};
  const char* const nombres[3] = {"A", "B", "C"};
  const std::string par = std::string(letras.par1) + " " + y + " " + letras.par2;
  std::string lista, lineas;
  for (int i = 0; i < 3; ++i) {
    const ElementoPrincipal& e = *todos[orden[i]];
    // The element as the statement lists it: its bare number stands in an
    // answer too, where another element may stand in another draw.
    const std::string elemento = std::string(nombres[i]) + "& (Z=" + FormatoNumero(e.z) + ")";
    lista += elemento;
    if (i == 0) lista += "&,  ";
    if (i == 1) lista += "  " + y + "  ";
    if (i > 0) lineas += "&LF";
    g.Asuntos.Pedir(ConfiguracionElectronicaDe(elemento));
    lineas +=
        std::string("&SP=14:") + nombres[i] + " [" + e.simbolo + "] = " + configuracion[orden[i]];
  }

  int t = Entero(1, 19);
  for (int intento = 0; !PreguntaAdmitida(t, *e1, *e2, *e3); ++intento) {
    t = intento < kMaxSorteos ? Entero(1, 19) : 11;
  }
  const std::string s1 = e1->simbolo, s2 = e2->simbolo, s3 = e3->simbolo;
  std::string pregunta, respuesta;
  if (t <= 6) {
    pregunta = "Clasif_EI_crec";
    respuesta = "EI(" + s1 + ")  <  EI(" + s2 + ")  <  EI(" + s3 + ")";
  } else if (t <= 8) {
    pregunta = "Clasif_AE_crec";
    respuesta = "AE(" + s1 + ")  <  AE(" + s2 + ")  <  AE(" + s3 + ")";
  } else if (t <= 10) {
    pregunta = "Clasif_EN_crec";
    respuesta = "EN(" + s1 + ")  <  EN(" + s2 + ")  <  EN(" + s3 + ")";
  } else if (t == 11) {
    pregunta = "Clasif_RA_crec";
    respuesta = "RA(" + s3 + ")  <  RA(" + s2 + ")  <  RA(" + s1 + ")";
  } else if (t <= 14) {
    pregunta = "Mayor_EI";
    respuesta = s3 + " (Z=" + FormatoNumero(e3->z) + ")";
  } else if (t <= 16) {
    pregunta = "Mayor_AE";
    respuesta = s3 + " (Z=" + FormatoNumero(e3->z) + ")";
  } else if (t <= 18) {
    pregunta = "Mayor_EN";
    respuesta = s3 + " (Z=" + FormatoNumero(e3->z) + ")";
  } else {
    pregunta = "Mayor_RA";
    respuesta = s1 + " (Z=" + FormatoNumero(e1->z) + ")";
  }
  const std::string formula = Formula(*e2, q2, *e3, q3);
  const std::string enlace = T(ClaveEnlace(formula));
  // The compound's formula is asked: no list of molecules on the sheet
  // may print it.
  g.Asuntos.Pedir(Asunto(magnitud::kFormula, Sustancia(formula)));

  g.Enunciado = Poner(T("Sean_elem_ABC_hallar") + "&LF", "%LE%", lista);
  g.Enunciado += "&SP=5:&+Ba)&-B " + T("Config_SIMB_ELEMENTOS") + ".&LF";
  g.Enunciado += "&SP=5:&+Bb)&-B " + T(pregunta) + ".&LF";
  g.Enunciado += "&SP=5:&+Bc)&-B " + Poner(T("Formula_enlace_2ELEM"), "%LE2%", par) + ".&LF";

  std::string s = "&SP=10: &+Ba)&-B  " + lineas + "&LF";
  s += "&SP=10: &+Bb)&-B  " + respuesta + "&LF";
  s += "&SP=10: &+Bc)&-B  " + formula + "&,  " + enlace + ".&LF";
  s = Poner(s, "EI(", simboloEI + "(");
  s = Poner(s, "AE(", simboloAE + "(");
  s = Poner(s, "EN(", simboloEN + "(");
  s = Poner(s, "RA(", simboloRA + "(");
  g.Solucion = s;
}

}  // namespace eat
