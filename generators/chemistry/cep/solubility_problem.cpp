// Type 1 of ANEU_QUIM_CEP: solubility and solubility product of a sparingly
// soluble salt in pure water.
#include <cmath>

#include "core/generator_params.h"
#include "core/generator_services.h"
#include "generators/chemistry/cep/cep_module.h"
#include "generators/chemistry/cep/cep_text.h"
#include "generators/chemistry/cep/sparingly_soluble_salts.h"
#include "platform/runtime.h"

namespace cep {
namespace {

// The data of one accepted draw.
struct Saturada {
  SalPocoSoluble sal;
  double ksp = 0;
  double s = 0;     // mol/L in pure water
  double v = 0;     // mL; in form 3 the computed volume in L
  double masa = 0;  // g
  double ph = 0;    // of the saturated solution, the anion taken as hydroxide
};

bool EsHidroxido(const SalPocoSoluble& sal, const std::string& palabraHidroxido) {
  return !palabraHidroxido.empty() && rt::InStr(sal.nombre, palabraHidroxido) > 0;
}

// One draw of salt and data; `offset` gets a fresh value for every rule
// that rejects the draw. Answers whether the draw fits the form.
bool Sortear(int forma, const std::string& hidroxido, int32_t& offset, Saturada& d) {
  d.sal = DatosSalPocoSoluble(Generador().NumVariante + offset);
  const double a = d.sal.coefCation;
  const double b = d.sal.coefAnion;
  d.ksp = Aleatorio(60, 160, 10, 1) * d.sal.kps / 100;
  d.s = std::pow(d.ksp / (std::pow(a, a) * std::pow(b, b)), 1 / (a + b));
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
    d.masa = Aleatorio(5, 45, 1, 1) / 20;
    n = d.masa / d.sal.masaMolar;
    d.v = n / d.s;
    if (d.v > 400) rechazar();
  }
  if (forma == 7 && !(hidrox && d.ph >= 8)) rechazar();
  return aceptada;
}

std::string TextoMasa(double masa) {
  if (masa < 0.01) return FC(masa * 1000, 4) + "& mg";
  return FC(masa, 4) + "& g";
}

std::string Solucion(int forma, const Saturada& d) {
  const std::string s = FC(d.s, 4);
  const std::string ksp = FC(d.ksp, 4);
  const std::string cation = "[" + d.sal.cation + "] = " + FC(d.sal.coefCation * d.s, 4) + " mol/L";
  const std::string anion = "[" + d.sal.anion + "] = " + FC(d.sal.coefAnion * d.s, 4) + " mol/L";
  switch (forma) {
    case 1:
      return "&SP=10: &+Ba)&-B " + s + " mol/L,    &+Bb)&-B " + ksp + ".&LF";
    case 2:
      return "&SP=10: &+Ba)&-B " + s + " mol/L,    &+Bb)&-B " + cation + ",    " + anion + ".&LF";
    case 3:
      return "&SP=10: " + FC(d.v, 4) + " L.&LF";
    case 4:
      return "&SP=10: " + TextoMasa(d.masa) + ".&LF";
    case 5:
      return "&SP=10: &+Ba)&-B " + ksp + ",    &+Bb)&-B " + cation + ",    " + anion + ".&LF";
    case 6:
      return "&SP=10: &+Ba)&-B " + s + " mol/L,    " + ksp + ",    &+Bb)&-B " + cation + ".&LF";
    default:
      return "&SP=10: &+Ba)&-B " + s + " mol/L,    &+Bb)&-B " + cation + ",    &+Bc)&-B " +
             FC(d.ph, 4) + ".&LF";
  }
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

  g.Enunciado =
      RellenarMarcadores(Enunciado(forma), {
                                               {"%NSAL%", d.sal.nombre},
                                               {"%deNSAL%", PreposicionDe(d.sal.nombre, false)},
                                               {"%FSAL%", d.sal.formula},
                                               {"%V%", FC(d.v, 4) + "& mL"},
                                               {"%KPS%", FC(d.ksp, 4)},
                                               {"%FCAT%", d.sal.cation},
                                               {"%FANI%", d.sal.anion},
                                               {"%S%", FC(d.s, 4) + "& mol/L"},
                                               {"%CANI%", FC(d.sal.coefAnion * d.s, 4) + "& mol/L"},
                                               {"%PH%", "pH& =& " + FC(d.ph, 4)},
                                               {"%MS%", TextoMasa(d.masa)},
                                           });
  g.Solucion = Solucion(forma, d);
}

}  // namespace cep
