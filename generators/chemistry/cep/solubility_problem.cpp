// Type 1 of ANEU_QUIM_CEP: solubility and solubility product of a sparingly
// soluble salt in pure water.
#include <cmath>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/cep/cep_module.h"
#include "generators/chemistry/cep/cep_text.h"
#include "generators/chemistry/cep/sparingly_soluble_salts.h"
#include "platform/runtime.h"

namespace cep {
namespace {

// The data of one accepted draw.
struct Saturada {
  SalPocoSoluble sal;
  double ksp = 0;   // as printed
  double s = 0;     // mol/L in pure water
  double v = 0;     // mL; in form 3 the computed volume in L
  double masa = 0;  // g
  double ph = 0;    // of the saturated solution, the anion taken as hydroxide
};

bool EsHidroxido(const SalPocoSoluble& sal, const std::string& palabraHidroxido) {
  return !palabraHidroxido.empty() && rt::InStr(sal.nombre, palabraHidroxido) > 0;
}

// a^a·b^b: Ksp = Factor·s^(a+b) for a salt of a cations and b anions.
double FactorKps(const SalPocoSoluble& sal) {
  return std::pow(sal.coefCation, sal.coefCation) * std::pow(sal.coefAnion, sal.coefAnion);
}

double SolubilidadDeKps(const SalPocoSoluble& sal, double ksp) {
  return std::pow(ksp / FactorKps(sal), 1 / (sal.coefCation + sal.coefAnion));
}

double KpsDeSolubilidad(const SalPocoSoluble& sal, double s) {
  return FactorKps(sal) * std::pow(s, sal.coefCation + sal.coefAnion);
}

// One draw of salt and data; `offset` gets a fresh value for every rule
// that rejects the draw. Answers whether the draw fits the form.
bool Sortear(int forma, const std::string& hidroxido, int32_t& offset, Saturada& d) {
  d.sal = DatosSalPocoSoluble(Generador().NumVariante + offset);
  const double a = d.sal.coefCation;
  const double b = d.sal.coefAnion;
  // A named salt has its handbook constant; the draw that once scattered it
  // is still taken, so that the later draws keep their order.
  Aleatorio(60, 160, 10, 1);
  d.ksp = d.sal.kps;
  d.s = SolubilidadDeKps(d.sal, d.ksp);
  d.v = Aleatorio(250, 3000, 50, 1);
  double n = d.s * d.v / 1000;
  d.masa = d.sal.masaMolar * n;
  d.ph = 14 + std::log10(b * d.s);

  bool aceptada = true;
  auto rechazar = [&] {
    offset = rt::CLng(Aleatorio(1, 40, 1, 1));
    aceptada = false;
  };
  const bool hidrox = EsHidroxido(d.sal, hidroxido);
  if ((forma == 1 || forma == 4) && d.masa < 0.0001) rechazar();
  if ((forma == 2 || forma == 6) && a == 1 && b == 1 && RndMayorQue(0.2)) rechazar();
  if ((forma == 2 || forma == 5 || forma == 6) && hidrox) rechazar();
  if (forma == 3) {
    d.masa = Aleatorio(5, 45, 1, 1) / 20;  // 0.250 to 2.25 g
    n = d.masa / d.sal.masaMolar;
    d.v = n / d.s;
    if (d.v > 400) rechazar();
  }
  if (forma == 7 && !(hidrox && d.ph >= 8)) rechazar();
  return aceptada;
}

// The figures of the data the statements give (the constant has its
// handbook's two) and of the answers each form works out from them.
constexpr int kCifrasDato = 3;
constexpr int kCifrasKps = 2;
int CifrasRespuesta(int forma) {
  return forma == 1 || forma == 5 || forma == 6 ? kCifrasDato : kCifrasKps;
}

std::string TextoMasa(double masa, int cifras) {
  if (masa < 0.01) return FormatoDato(masa * 1000, cifras) + "& mg";
  return FormatoDato(masa, cifras) + "& g";
}

// The mass as its text shows it, in g.
double MasaImpresa(double masa) {
  if (masa < 0.01) return ValorImpreso(masa * 1000, kCifrasDato) / 1000;
  return ValorImpreso(masa, kCifrasDato);
}

// A volume of solution: in mL below a litre, in litres from 1000 mL up.
std::string TextoVolumen(double mL) {
  return mL < 1000 ? FormatoDato(mL, kCifrasDato) + "& mL"
                   : FormatoDato(mL / 1000, kCifrasDato) + "& L";
}

// The answers of an accepted draw, recomputed from what the statement
// prints: the mass (forms 1 and 3), the solubility (form 5) or the anion's
// concentration (form 6); Ksp is printed as drawn.
void ResolverDesdeDatos(int forma, Saturada& d) {
  const double M = d.sal.masaMolar;
  switch (forma) {
    case 1:
      d.s = MasaImpresa(d.masa) / M / (d.v / 1000);
      d.ksp = KpsDeSolubilidad(d.sal, d.s);
      break;
    case 3:
      d.v = MasaImpresa(d.masa) / M / d.s;
      break;
    case 4:
      d.masa = M * d.s * d.v / 1000;
      break;
    case 5:
      d.s = ValorImpreso(d.s, kCifrasDato);
      d.ksp = KpsDeSolubilidad(d.sal, d.s);
      break;
    case 6:
      d.s = ValorImpreso(d.sal.coefAnion * d.s, kCifrasDato) / d.sal.coefAnion;
      d.ksp = KpsDeSolubilidad(d.sal, d.s);
      break;
    default:
      break;
  }
  d.ph = 14 + std::log10(d.sal.coefAnion * d.s);
}

std::string Solucion(int forma, const Saturada& d) {
  const int c = CifrasRespuesta(forma);
  const std::string s = "&+Is&-I& =& " + FormatoDato(d.s, c) + "& mol/L";
  const std::string ksp = "&+IK&-I_s_p& =& " + FormatoDato(d.ksp, c);
  const std::string cation =
      "[" + d.sal.cation + "]& =& " + FormatoDato(d.sal.coefCation * d.s, c) + "& mol/L";
  const std::string anion =
      "[" + d.sal.anion + "]& =& " + FormatoDato(d.sal.coefAnion * d.s, c) + "& mol/L";
  switch (forma) {
    case 1:
      return "&SP=10: &+Ba)&-B& " + s + "&,    &+Bb)&-B& " + ksp + ".&LF";
    case 2:
      return "&SP=10: &+Ba)&-B& " + s + "&,    &+Bb)&-B& " + cation + "&,    " + anion + ".&LF";
    case 3:
      return "&SP=10: &+IV&-I& =& " + FormatoDato(d.v, c) + "& L.&LF";
    case 4:
      return "&SP=10: &+Im&-I& =& " + TextoMasa(d.masa, c) + ".&LF";
    case 5:
      return "&SP=10: &+Ba)&-B& " + ksp + "&,    &+Bb)&-B& " + cation + "&,    " + anion + ".&LF";
    case 6:
      return "&SP=10: &+Ba)&-B& " + s + "&,    " + ksp + "&,    &+Bb)&-B& " + cation + ".&LF";
    default:
      return "&SP=10: &+Ba)&-B& " + s + "&,    &+Bb)&-B& " + cation + "&,    &+Bc)&-B& pH& =& " +
             FormatoLogaritmo(d.ph, c) + ".&LF";
  }
}

// The molar mass the mass forms need, as a data line under the statement:
// the sum of the atomic masses every sheet prints, to their hundredths.
std::string LineaMasaMolar(const SalPocoSoluble& sal) {
  return "&+I" + T("Dato") + ":&-I &+IM&-I(" + sal.formula +
         ") = " + FormatoFijo(sal.masaMolar, 2) + "& g/mol&LF";
}

std::string Enunciado(int forma) {
  switch (forma) {
    case 1:
      return EnunciadoConPreguntas("Vol_m_Satur_NS_FS", {"Solub_H2Opura", "Halla_kps"});
    case 2:
      return EnunciadoConPreguntas("kps_de_SAL_es", {"Solub_H2Opura", "Hallar_Molar_CAT_ANI_sat"});
    case 3:
      return EnunciadoConPreguntas("Hallar_V_de_KPS_mSal", {});
    case 4:
      return EnunciadoConPreguntas("Hallar_mSAL_de_V_KPS", {});
    case 5:
      return EnunciadoConPreguntas("Solub_de_SAL_es", {"Halla_kps", "Hallar_Molar_CAT_ANI_sat"});
    case 6:
      return EnunciadoConPreguntas("Molarid_anion_de_SAL_es",
                                   {"Halla_solub_kps", "Hallar_Molar_CATION"});
    default:
      return EnunciadoConPreguntas("kps_de_SAL_es",
                                   {"Solub_H2Opura", "Hallar_Molar_CATION", "Hallar_pH_Saturada"});
  }
}

// What each form gives and asks about the salt.
void DeclararAsuntos(int forma, const SalPocoSoluble& sal) {
  using namespace magnitud;
  switch (forma) {
    case 1:
      return DeclararAsuntosSal(sal, {}, {kSolubilidad, kKps});
    case 2:
      return DeclararAsuntosSal(sal, {kKps},
                                {kSolubilidad, kConcentracionCation, kConcentracionAnion});
    case 3:
    case 4:
      return DeclararAsuntosSal(sal, {kKps}, {});
    case 5:
      return DeclararAsuntosSal(sal, {kSolubilidad},
                                {kKps, kConcentracionCation, kConcentracionAnion});
    case 6:
      return DeclararAsuntosSal(sal, {kConcentracionAnion},
                                {kSolubilidad, kKps, kConcentracionCation});
    default:
      return DeclararAsuntosSal(sal, {kKps}, {kSolubilidad, kConcentracionCation});
  }
}

}  // namespace

void ProblemaSolubilidad() {
  if (RamaCatalogo("830", "T_Equilibrio_precip", "020")) return;
  ParametrosGenerador& g = Generador();
  const int forma = Forma(7);
  const std::string hidroxido = T("hidroxido");

  Saturada d;
  int32_t offset = 0;
  for (int sorteo = 0; !Sortear(forma, hidroxido, offset, d); ++sorteo) {
    if (sorteo + 1 == kMaxSorteosSal) return FallaSorteo("ProblemaSolubilidad");
  }
  // The statement shows the drawn data; the answers follow from them as printed.
  Saturada datos = d;

  g.Enunciado = RellenarMarcadores(
      Enunciado(forma), {
                            {"%NSAL%", d.sal.nombre},
                            {"%deNSAL%", PreposicionDe(d.sal.nombre, false)},
                            {"%FSAL%", d.sal.formula},
                            {"%V%", TextoVolumen(d.v)},
                            {"%KPS%", FormatoDato(d.ksp, kCifrasKps)},
                            {"%FCAT%", d.sal.cation},
                            {"%FANI%", d.sal.anion},
                            {"%S%", FormatoDato(d.s, kCifrasDato) + "& mol/L"},
                            {"%CANI%", FormatoDato(d.sal.coefAnion * d.s, kCifrasDato) + "& mol/L"},
                            {"%MS%", TextoMasa(d.masa, kCifrasDato)},
                        });
  if (forma == 1 || forma == 3 || forma == 4) g.Enunciado += LineaMasaMolar(d.sal);
  ResolverDesdeDatos(forma, datos);
  g.Solucion = Solucion(forma, datos);
  DeclararAsuntos(forma, d.sal);
}

}  // namespace cep
