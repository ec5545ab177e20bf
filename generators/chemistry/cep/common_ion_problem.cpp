// Type 2 of ANEU_QUIM_CEP: solubility of a sparingly soluble salt in a
// solution that already holds one of its ions, and of a hydroxide at a
// given pH.
#include <cmath>

#include "core/generator_params.h"
#include "core/generator_services.h"
#include "generators/chemistry/cep/cep_module.h"
#include "generators/chemistry/cep/cep_text.h"
#include "generators/chemistry/cep/sparingly_soluble_salts.h"
#include "platform/runtime.h"

namespace cep {
namespace {

struct IonComun {
  SalPocoSoluble sal;
  double ksp = 0;
  double s = 0;   // in pure water, mol/L
  double c1 = 0;  // common anion, from the sodium salt, mol/L
  double c2 = 0;  // common cation, from the nitrate, mol/L
  double s2 = 0;  // solubility with the common anion
  double s3 = 0;  // solubility with the common cation
};

// Solubility x with the anion at c1 already present: Ksp = (a·x)^a (b·x + c1)^b,
// three steps of the fixed point from the solubility in pure water.
double SolubilidadConAnion(double ksp, double a, double b, double s, double c1) {
  double x = s;
  for (int i = 0; i < 3; ++i) x = std::pow((ksp / std::pow(a, a)) / std::pow(b * x + c1, b), 1 / a);
  return x;
}

// Likewise with the cation at c2: Ksp = (a·y + c2)^a (b·y)^b.
double SolubilidadConCation(double ksp, double a, double b, double s, double c2) {
  double y = s;
  for (int i = 0; i < 3; ++i) y = std::pow((ksp / std::pow(a * y + c2, a)) / std::pow(b, b), 1 / b);
  return y;
}

bool Sortear(int forma, const std::string& hidroxido, int32_t& offset, IonComun& d) {
  d.sal = DatosSalPocoSoluble(Generador().NumVariante + offset);
  const double a = d.sal.coefCation;
  const double b = d.sal.coefAnion;
  d.ksp = Aleatorio(60, 160, 10, 1) * d.sal.kps / 100;
  d.s = std::pow(d.ksp / (std::pow(a, a) * std::pow(b, b)), 1 / (a + b));

  bool aceptada = true;
  auto rechazar = [&] {
    offset = rt::CLng(Aleatorio(1, 40, 1, 1));
    aceptada = false;
  };
  if (d.s < 1e-8) rechazar();
  d.c1 = Aleatorio(50, 500, 1, 1) * d.s;
  d.c2 = Aleatorio(50, 500, 1, 1) * d.s;
  d.s2 = SolubilidadConAnion(d.ksp, a, b, d.s, d.c1);
  d.s3 = SolubilidadConCation(d.ksp, a, b, d.s, d.c2);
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

std::string Solucion(int forma, const IonComun& d, double sc) {
  const std::string s = FC(d.s, 4);
  const std::string ksp = FC(d.ksp, 4);
  switch (forma) {
    case 1:
      return "&SP=10: &+Ba)&-B " + s + " mol/L,    &+Bb)&-B " + FC(sc, 4) + " mol/L.&LF";
    case 2:
      return "&SP=10: &+Ba)&-B " + ksp + ",    &+Bb)&-B " + FC(sc, 4) + " mol/L.&LF";
    case 3:
      return "&SP=10: &+Ba)&-B " + s + " mol/L,    " + ksp + ",    &+Bb)&-B " + FC(sc, 4) +
             " mol/L.&LF";
    default:
      return "&SP=10: &+Ba)&-B " + s + " mol/L,    &+Bb)&-B " + FC(d.s2, 4) + " mol/L.&LF";
  }
}

// "a " or "an " for the concentration as FC shows it, then the concentration.
std::string ConArticulo(double cc) {
  const std::string texto = FC(cc, 3);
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

  // The common salt: the sodium salt of the anion, or the nitrate of the cation.
  std::string nombreComun = d.sal.nombreSalSodio;
  std::string formulaComun = d.sal.salSodio;
  double cc = d.c1;
  double sc = d.s2;
  const double ph = 14 + std::log10(d.c1);
  if (RndMayorQue(0.5)) {
    nombreComun = d.sal.nombreNitrato;
    formulaComun = d.sal.nitrato;
    cc = d.c2;
    sc = d.s3;
  }

  g.Enunciado = RellenarMarcadores(Enunciado(forma),
                                   {
                                       {"%NSAL%", d.sal.nombre},
                                       {"%deNSAL%", PreposicionDe(d.sal.nombre, false)},
                                       {"%FSAL%", d.sal.formula},
                                       {"%NSC%", nombreComun},
                                       {"%deNSC%", PreposicionDe(nombreComun, false)},
                                       {"%FSC%", formulaComun},
                                       {"%KPS%", FC(d.ksp, 4)},
                                       {"%FCAT%", d.sal.cation},
                                       {"%FSANI%", d.sal.salSodio},
                                       {"%S%", FC(d.s, 4) + "& mol/L"},
                                       {"%MSC%", FC(cc, 3) + "& mol/L"},
                                       {"%MCAT%", FC(d.sal.coefCation * d.s, 4) + "& mol/L"},
                                       {"%PH%", "pH& =& " + FC(ph, 4)},
                                       {"%AAN_MSC%", ConArticulo(cc)},
                                   });
  g.Solucion = Solucion(forma, d, sc);
}

}  // namespace cep
