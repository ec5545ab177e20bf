// Type 5 of ANEU_QUIM_RDX: stoichiometry of a redox reaction. An
// acid-medium reaction with key species, its unbalanced equation and one
// quantity (a mass, a solution, a gas volume); the student balances it and
// works out two more quantities.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "generators/chemistry/rdx/rdx_text.h"
#include "generators/chemistry/rdx/redox_equations.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/formula.h"
#include "generators/common/gas_constant.h"
#include "generators/common/vapour_pressure.h"
#include "platform/runtime.h"

namespace rdx {
namespace {

constexpr double kR = comun::kRGases;  // as the statement gives it
constexpr double kCeroCelsius = 273.15;

struct Sustancia {
  std::string formula, nombre;
  double masaMolar = 0, coef = 0;
};

// A key species: its formula, its name, its molar mass from the atomic
// masses the statement prints, and its coefficient.
Sustancia Leer(const EspecieClave& e) {
  Sustancia s;
  const size_t barra = e.formula.find('/');
  s.formula = e.formula.substr(0, barra);
  s.nombre = e.nombreMasa.substr(0, e.nombreMasa.find('/'));
  s.masaMolar = comun::MasaMolar(s.formula);
  s.coef = e.coef;
  return s;
}

// The atomic masses of every element of the equation, on the statement's
// last line.
std::string LineaMasas(const std::string& ecuacion) {
  std::vector<std::string_view> formulas;
  const std::optional<comun::quimica::Ecuacion> ec = comun::quimica::LeerEcuacion(ecuacion);
  if (ec) {
    for (const auto* lado : {&ec->reactivos, &ec->productos})
      for (const comun::quimica::TerminoEcuacion& t : *lado) formulas.push_back(t.texto);
  }
  return comun::LineaMasasAtomicas(formulas);
}

// The concentrations (mol/L) the oxidant's solution may be stated at.
// Potassium permanganate and dichromate dissolve only to about 0.4 mol/L
// at room temperature; the acids and sodium permanganate go far beyond 5.
// Nitric acid gives nitrogen dioxide only when concentrated (65 to 70 %,
// 12 to 16 mol/L); the dilute acid gives nitrogen monoxide.
struct Intervalo {
  double minimo, maximo;
};
Intervalo Concentraciones(const Sustancia& oxidante, const Sustancia& reducida) {
  if (oxidante.formula == "HNO_3" && reducida.formula == "NO_2") return {12, 16};
  if (oxidante.formula == "KMnO_4" || oxidante.formula == "K_2Cr_2O_7") return {0.05, 0.4};
  return {0.05, 5};
}

bool Termina(const std::string& s, const char* fin) {
  const std::string f = fin;
  return s.size() >= f.size() && s.compare(s.size() - f.size(), f.size(), f) == 0;
}

}  // namespace

void ProblemaEstequiometriaRedox() {
  if (RamaCatalogo("100")) return;
  ParametrosGenerador& g = Generador();
  const int v = Resto(6) + 1;

  EcuacionRedox r;
  double mOX1 = 0, t = 0, p = 0, vsol = 0, conc = 0;
  Sustancia ox1, rd1, ox2, rd2;
  long desplazamiento = 0;
  int sobradas = 0;
  // The search ends at the first suitable attempt; past the bound the
  // nitric acid and sulfur reaction, which suits every form, is tried.
  for (int intento = 1;; ++intento) {
    r.ox1.formula.clear();
    const long indice = intento > kMaxSorteos ? 4 : g.NumVariante + desplazamiento;
    EcuacionRedoxAcida(indice, r);
    desplazamiento = rt::CLng(Aleatorio(1, 50, 1, 1));
    if (r.ox1.formula.empty() || (r.invertida && intento < 2 * kMaxSorteos)) continue;
    ox1 = Leer(r.ox1);
    // A sheet spreads its problems round the oxidants: one it holds more
    // often than the others is drawn again, a few times.
    if (intento <= kMaxSorteos && sobradas < kSorteosPorVariedad && HojaActual() &&
        SobradaEnHoja(::Sustancia(ox1.formula))) {
      ++sobradas;
      --intento;
      continue;
    }
    rd1 = Leer(r.rd1);
    ox2 = Leer(r.ox2);
    rd2 = Leer(r.rd2);
    mOX1 = Aleatorio(5, 150, 1, 1);
    // A gas is collected at the temperature and pressure of the room.
    t = Aleatorio(15, 35, 1, 1);
    if (RndMayorQue(0.6)) t = 25;
    p = Aleatorio(90, 110, 1, 1) / 100;
    if (RndMayorQue(0.7)) p = 1;
    vsol = Aleatorio(100, 900, 5, 1);
    // The solution as it is prepared: a concentration of two figures.
    conc = Impreso(mOX1 / ox1.masaMolar / (vsol * 0.001), 2);
    if (intento >= 2 * kMaxSorteos) break;
    // The gas collected stays a gas at the temperature and pressure printed
    // (nitrogen dioxide condenses as N2O4 near room temperature).
    if ((v == 5 || v == 6) &&
        (!Termina(r.rd1.formula, "/G") || !comun::SigueGas(rd1.formula, p, t))) {
      continue;
    }
    if (v == 3 || v == 4) {
      const Intervalo c = Concentraciones(ox1, rd1);
      if (!Termina(r.ox1.formula, "/D") || conc < c.minimo || conc > c.maximo) continue;
    }
    break;
  }
  const double tk = t + kCeroCelsius;
  // Masses from the extent of reaction; the datum each form gives is taken
  // as the sheet prints it, so the answers follow from the printed figures.
  auto masa = [](const Sustancia& s, double avance) { return avance * s.coef * s.masaMolar; };
  auto gas = [&](double avance) { return avance * rd1.coef * kR * tk / p; };
  const double avance0 = (v == 3 || v == 4 ? conc * vsol * 0.001 : mOX1 / ox1.masaMolar) / ox1.coef;
  const double mRD1 = masa(rd1, avance0), mOX2 = masa(ox2, avance0);
  const double vRD1 = gas(avance0);
  // The data as printed: masses of the statement with the figures they
  // are given with (a drawn whole mass three, a worked one four), the
  // solution's concentration and volume three, the room's temperature
  // and pressure three. Molar masses, from the atomic masses the
  // statement prints to the hundredths, do not limit an answer.
  const std::string textoMOX1 = FormatoDato(mOX1, 3), textoMRD1 = FormatoDato(mRD1, 4),
                    textoMOX2 = FormatoDato(mOX2, 4), textoVRD1 = FormatoDato(vRD1, 4),
                    textoVsol = FormatoDato(vsol, 3), textoConc = FormatoDato(conc, 3),
                    textoT = FormatoDato(t, 2), textoP = FormatoDato(p, 3),
                    textoTK = FormatoSuma(tk, {textoT, "273&.15"});
  double avance = avance0, vsolRespuesta = vsol;
  int cb = 3, cc = 3;  // the figures of answers b) and c)
  switch (v) {
    case 2:
      avance = Impreso(mRD1) / rd1.masaMolar / rd1.coef;
      cb = cc = CifrasResultado({textoMRD1});
      break;
    case 3:
      cb = cc = CifrasResultado({textoConc, textoVsol});
      break;
    case 4:
      avance = Impreso(mOX2) / ox2.masaMolar / ox2.coef;
      vsolRespuesta = avance * ox1.coef / conc * 1000;
      cb = CifrasResultado({textoMOX2});
      cc = CifrasResultado({textoMOX2, textoConc});
      break;
    case 5:
      cb = CifrasResultado({textoMOX1, textoTK, textoP});
      cc = CifrasResultado({textoMOX1});
      break;
    case 6:
      avance = p * Impreso(vRD1) / (kR * tk) / rd1.coef;
      cb = cc = CifrasResultado({textoVRD1, textoTK, textoP});
      break;
    default:
      cb = cc = CifrasResultado({textoMOX1});
      break;
  }

  struct Forma {
    const char* textos[3];  // before DCH
    const char *b, *c;
  };
  static const Forma kFormas[6] = {
      {{"RDX_NOX1_NRD2_NRD1_NOX2", "Ec_NO_AJUS_ES", "RDX_reacc_M_de_NOX1"},
       "Hallar_masa_NOX2",
       "Hallar_masa_NRD2"},
      {{"RDX_NRD2_NOX1_NOX2_NRD1", "Ec_NO_AJUS_ES", "RDX_forman_M_de_NRD1"},
       "Hallar_masa_NOX2",
       "Hallar_masa_NRD2"},
      {{"RDX_reacVol_NOX1_NRD2_NOX2_NRD1_REAC", nullptr, nullptr},
       "Hallar_masa_NRD1",
       "Hallar_masa_NRD2"},
      {{"RDX_reac_disNOX1_NRD2_NOX2_NRD1_REAC", "RDX_forman_M_de_NOX2", nullptr},
       "Hallar_masa_NRD1",
       "Hallar_VolDis_NOX1"},
      {{"RDX_NOX1_NRD2_NRD1_NOX2", "Ec_NO_AJUS_ES", "RDX_reacc_M_de_NOX1"},
       "Hallar_VolGasTP_NRD1",
       "Hallar_masa_NRD2"},
      {{"RDX_NOX1_NRD2_NRD1_NOX2", "Ec_NO_AJUS_ES", "RDX_forman_VolGas_NRD1"},
       "Hallar_masa_NOX1",
       "Hallar_masa_NOX2"},
  };
  const Forma& f = kFormas[v - 1];
  std::string e;
  for (const char* clave : f.textos) {
    if (clave == nullptr) continue;
    e += T(clave);
    e += std::string(clave) == "Ec_NO_AJUS_ES" ? ".  " : ". ";
  }
  e += T("DCH_Determinar");
  e += ":&LF    &+Ba)&-B ";
  e += T("Hallar_Ec_Redox_Ajus");
  e += ".&LF    &+Bb)&-B ";
  e += T(f.b);
  e += ".&LF    &+Bc)&-B ";
  e += T(f.c);
  e += ".&LF";

  struct Respuesta {
    double valor;
    const char* unidad;
    const Sustancia* de;
  };
  Respuesta rb{0, " g ", nullptr}, rc{0, " g ", nullptr};
  switch (v) {
    case 1:
    case 2:
      rb = {masa(ox2, avance), " g ", &ox2};
      rc = {masa(rd2, avance), " g ", &rd2};
      break;
    case 3:
      rb = {masa(rd1, avance), " g ", &rd1};
      rc = {masa(rd2, avance), " g ", &rd2};
      break;
    case 4:
      rb = {masa(rd1, avance), " g ", &rd1};
      rc = {vsolRespuesta, " mL ", &ox1};
      break;
    case 5:
      rb = {gas(avance), " L ", &rd1};
      rc = {masa(rd2, avance), " g ", &rd2};
      break;
    default:
      rb = {masa(ox1, avance), " g ", &ox1};
      rc = {masa(ox2, avance), " g ", &ox2};
      break;
  }
  g.Solucion = "&SP=10: &+Ba)&-B " + ConCondiciones(r.ecuacion, r) + "&LF&SP=10: &+Bb)&-B " +
               FormatoDato(rb.valor, cb) + rb.unidad + rb.de->formula + "    &+Bc)&-B " +
               FormatoDato(rc.valor, cc) + rc.unidad + rc.de->formula + ".&LF";

  // The acid the reaction runs in, where the key species leave it out
  // ("copper in dilute sulfuric acid"), so that the sentence names every
  // reactant of the equation.
  const std::string medio =
      r.medio.empty() ? std::string()
                      : " " + rt::Replace(T("RDX_En_acido_diluido"), "%ACIDO%", T(r.medio));
  // A gas volume is worked with R, given after the conditions.
  e = RellenarMarcadores(comun::ConDatoR(e, "%P%"),
                         {
                             {"%NOX1%", ox1.nombre},
                             {"%NOX2%", ox2.nombre},
                             {"%NRD1%", rd1.nombre},
                             {"%NRD2%", rd2.nombre},
                             {"%deNOX1%", PreposicionDe(ox1.nombre, false)},
                             {"%deNOX2%", PreposicionDe(ox2.nombre, false)},
                             {"%deNRD1%", PreposicionDe(rd1.nombre, false)},
                             {"%deNRD2%", PreposicionDe(rd2.nombre, false)},
                             {"%UNOX1%", Capitalizar(ox1.nombre)},
                             {"%UNRD2%", Capitalizar(rd2.nombre)},
                             {"%MEDIO%", medio},
                             {"%REAC%", ConCondiciones(r.sinAjustar, r)},
                             {"%MR1%", textoMOX1 + "& g"},
                             {"%MP1%", textoMRD1 + "& g"},
                             {"%MP2%", textoMOX2 + "& g"},
                             {"%VD1%", textoVsol + "& mL"},
                             {"%CR1%", textoConc + "& mol/L"},
                             {"%T%", textoT + "& °C"},
                             {"%P%", textoP + "& atm"},
                             {"%VGP1%", textoVRD1 + "& L"},
                             {"%AA_CR1%", ArticuloIngles(conc, true) + textoConc + "& mol/L"},
                             {"%LAA_CR1%", ArticuloIngles(conc, false) + textoConc + "& mol/L"},
                         });
  g.Enunciado = rt::Replace(e, "?.", "?") + LineaMasas(r.ecuacion);
  // About its ionic reaction, which a list may ask to balance as well. A
  // sheet spreads its oxidants: nitric acid stands in most rows.
  g.Asuntos.TratarDe(ReaccionMostrada(r.ecuacion, ConCondiciones(r.ecuacion, r)));
  g.Asuntos.Variar(::Sustancia(ox1.formula));
}

}  // namespace rdx
