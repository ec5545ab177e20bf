// Type 2 of ANEU_QUIM_CEP: solubility of a sparingly soluble salt in a
// solution that already holds one of its ions, and of a hydroxide at a
// given pH.
#include <algorithm>
#include <charconv>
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

struct IonComun {
  SalPocoSoluble sal;
  double ksp = 0;  // as printed
  double s = 0;    // in pure water, mol/L
  double c1 = 0;   // common anion, from the sodium salt, mol/L
  double c2 = 0;   // common cation, from the nitrate, mol/L; 0 when none is offered
};

// The fixed point of `paso` from x, run until it settles. With at least 50
// times s of the common ion each step shrinks the error hundreds of times,
// so a few steps reach the last bit; the bound only guards the loop.
constexpr int kMaxPasos = 100;

double PuntoFijo(double x, const auto& paso) {
  for (int i = 0; i < kMaxPasos; ++i) {
    const double siguiente = paso(x);
    if (std::fabs(siguiente - x) <= 1e-15 * std::fabs(siguiente)) return siguiente;
    x = siguiente;
  }
  return x;
}

// Solubility x with the anion at c1 already present: Ksp = (a·x)^a (b·x + c1)^b,
// from the solubility in pure water.
double SolubilidadConAnion(double ksp, double a, double b, double s, double c1) {
  return PuntoFijo(s, [&](double x) {
    return std::pow((ksp / std::pow(a, a)) / std::pow(b * x + c1, b), 1 / a);
  });
}

// Likewise with the cation at c2: Ksp = (a·y + c2)^a (b·y)^b.
double SolubilidadConCation(double ksp, double a, double b, double s, double c2) {
  return PuntoFijo(s, [&](double y) {
    return std::pow((ksp / std::pow(a * y + c2, a)) / std::pow(b, b), 1 / b);
  });
}

// A common-ion concentration of 50 to 500 times s that the salt supplying
// it can reach: at most its solubility at 25 °C and at most 1 mol/L. The
// multiplier is drawn among those that fit, which is what redrawing until
// one fits would give, without a loop; 0 when none fits.
double ConcentracionComun(double s, double solubilidadFuente) {
  const double tope = std::min(solubilidadFuente, 1.0);
  const double maximo = std::min(500.0, std::floor(tope / s));
  if (maximo < 50) return 0;
  return Aleatorio(50, maximo, 1, 1) * s;
}

// pH with two decimals, as pH is given (whatever the program's locale).
std::string TextoPh(double ph) {
  char texto[32];
  const auto fin = std::to_chars(texto, texto + sizeof texto, ph, std::chars_format::fixed, 2).ptr;
  return rt::Replace(std::string(texto, fin), ".", "&.");
}

bool Sortear(int forma, const std::string& hidroxido, int32_t& offset, IonComun& d) {
  // In a basic solution only a hydroxide that excess hydroxide does not
  // dissolve again follows its solubility product; which one is drawn
  // anew each time, as the other forms' salts are.
  const int32_t indice = Generador().NumVariante + offset;
  d.sal = forma == 4 ? DatosHidroxidoEnBase(indice + rt::CLng(Aleatorio(0, 5, 1, 0)))
                     : DatosSalPocoSoluble(indice);
  const double a = d.sal.coefCation;
  const double b = d.sal.coefAnion;
  // A named salt has its handbook constant; the draw that once scattered it
  // is still taken, so that the later draws keep their order.
  Aleatorio(60, 160, 10, 1);
  d.ksp = d.sal.kps;
  d.s = std::pow(d.ksp / (std::pow(a, a) * std::pow(b, b)), 1 / (a + b));

  bool aceptada = true;
  auto rechazar = [&] {
    offset = rt::CLng(Aleatorio(1, 40, 1, 1));
    aceptada = false;
  };
  if (d.s < 1e-8) rechazar();
  d.c1 = ConcentracionComun(d.s, d.sal.solubilidadSalSodio);
  d.c2 = d.sal.nitrato.empty() ? 0 : ConcentracionComun(d.s, d.sal.solubilidadNitrato);
  // The sodium salt is always offered, and it sets the pH of form 4.
  if (d.c1 == 0) rechazar();
  const bool hidrox = !hidroxido.empty() && rt::InStr(d.sal.nombre, hidroxido) > 0;
  if (hidrox && forma != 4) rechazar();
  if (!hidrox && forma == 4) rechazar();
  if (forma == 3 && a == 1 && RndMayorQue(0.1)) rechazar();
  return aceptada;
}

std::string Enunciado(int forma) {
  switch (forma) {
    case 1:
      return EnunciadoConPreguntas("kps_de_SAL_es", {"Solub_H2Opura", "Solub_con_SAL_ion_Comun"});
    case 2:
      return EnunciadoConPreguntas("Solub_de_SAL_es", {"Halla_kps", "Solub_con_SAL_ion_Comun"});
    case 3:
      return EnunciadoConPreguntas("Molarid_cation_de_SAL_es",
                                   {"Halla_solub_kps", "Solub_con_SAL_ion_Comun"});
    default:
      return EnunciadoConPreguntas("kps_de_SAL_es",
                                   {"Halla_Solub_hidrox", "Solub_con_ion_Comun_pH"});
  }
}

// The figures of the data: the constant has its handbook's two, the
// solubility, an ion's and the common salt's concentration three, and the
// pH two decimals, which give [OH-] two figures.
constexpr int kCifrasDato = 3;
constexpr int kCifrasKps = 2;

// The answers, recomputed from what the statement prints: Ksp (forms 1
// and 4), the solubility (form 2) or the cation's concentration (form 3),
// the common salt's concentration and the pH; each with the figures of the
// least precise datum it comes from.
std::string Solucion(int forma, const IonComun& d, bool conNitrato, const std::string& textoPh) {
  const double a = d.sal.coefCation;
  const double b = d.sal.coefAnion;
  double s = d.s;
  double ksp = d.ksp;
  if (forma == 2) s = ValorImpreso(d.s, kCifrasDato);
  if (forma == 3) s = ValorImpreso(a * d.s, kCifrasDato) / a;
  if (forma == 2 || forma == 3) ksp = std::pow(a, a) * std::pow(b, b) * std::pow(s, a + b);
  const int c = forma == 2 || forma == 3 ? kCifrasDato : kCifrasKps;
  const std::string ts = "&+Is&-I& =& " + FormatoDato(s, c) + "& mol/L";
  const std::string tksp = "&+IK&-I_s_p& =& " + FormatoDato(ksp, c);
  if (forma == 4) {
    const double oh = std::pow(10.0, rt::Val(rt::Replace(textoPh, "&.", ".")) - 14);
    return "&SP=10: &+Ba)&-B& " + ts + "&,    &+Bb)&-B& &+Is&-I'& =& " +
           FormatoDato(SolubilidadConAnion(ksp, a, b, s, oh), kCifrasKps) + "& mol/L.&LF";
  }
  const double sc = conNitrato ? SolubilidadConCation(ksp, a, b, s, ValorImpreso(d.c2, kCifrasDato))
                               : SolubilidadConAnion(ksp, a, b, s, ValorImpreso(d.c1, kCifrasDato));
  const std::string tsc = "&+Bb)&-B& &+Is&-I'& =& " + FormatoDato(sc, c) + "& mol/L.&LF";
  switch (forma) {
    case 1:
      return "&SP=10: &+Ba)&-B& " + ts + "&,    " + tsc;
    case 2:
      return "&SP=10: &+Ba)&-B& " + tksp + "&,    " + tsc;
    default:
      return "&SP=10: &+Ba)&-B& " + ts + "&,    " + tksp + "&,    " + tsc;
  }
}

// "a " or "an " for the concentration as printed, then the concentration.
std::string ConArticulo(double cc) {
  const std::string texto = FormatoDato(cc, kCifrasDato);
  const long e = rt::InStr(texto, "&E");
  const std::string mantisa = e > 0 ? rt::Left(texto, e - 1) : texto;
  return ArticuloIngles(rt::Val(rt::Replace(mantisa, "&.", ".")), false) + texto + "& mol/L";
}

}  // namespace

void ProblemaIonComun() {
  if (RamaCatalogo("830", "T_Equilibrio_precip", "040")) return;
  ParametrosGenerador& g = Generador();
  const int forma = Forma(4);
  const std::string hidroxido = T("hidroxido");

  IonComun d;
  int32_t offset = 0;
  for (int sorteo = 0; !Sortear(forma, hidroxido, offset, d); ++sorteo) {
    if (sorteo + 1 == kMaxSorteosSal) return FallaSorteo("ProblemaIonComun");
  }

  // The common salt: the sodium salt of the anion, or the nitrate of the
  // cation when the salt has one that reaches its concentration.
  std::string nombreComun = d.sal.nombreSalSodio;
  std::string formulaComun = d.sal.salSodio;
  double cc = d.c1;
  const std::string textoPh = TextoPh(14 + std::log10(d.c1));
  const bool conNitrato = RndMayorQue(0.5) && d.c2 > 0;
  if (conNitrato) {
    nombreComun = d.sal.nombreNitrato;
    formulaComun = d.sal.nitrato;
    cc = d.c2;
  }

  g.Enunciado = RellenarMarcadores(
      Enunciado(forma),
      {
          {"%NSAL%", d.sal.nombre},
          {"%deNSAL%", PreposicionDe(d.sal.nombre, false)},
          {"%FSAL%", d.sal.formula},
          {"%NSC%", nombreComun},
          {"%deNSC%", PreposicionDe(nombreComun, false)},
          {"%FSC%", formulaComun},
          {"%KPS%", FormatoDato(d.ksp, kCifrasKps)},
          {"%FCAT%", d.sal.cation},
          {"%FSANI%", d.sal.salSodio},
          {"%S%", FormatoDato(d.s, kCifrasDato) + "& mol/L"},
          {"%MSC%", FormatoDato(cc, kCifrasDato) + "& mol/L"},
          {"%MCAT%", FormatoDato(d.sal.coefCation * d.s, kCifrasDato) + "& mol/L"},
          {"%PH%", "pH& =& " + textoPh},
          {"%AAN_MSC%", ConArticulo(cc)},
      });
  g.Solucion = Solucion(forma, d, conNitrato, textoPh);
  using namespace magnitud;
  switch (forma) {
    case 1:
    case 4:
      DeclararAsuntosSal(d.sal, {kKps}, {kSolubilidad});
      break;
    case 2:
      DeclararAsuntosSal(d.sal, {kSolubilidad}, {kKps});
      break;
    default:
      DeclararAsuntosSal(d.sal, {kConcentracionCation}, {kSolubilidad, kKps});
      break;
  }
}

}  // namespace cep
