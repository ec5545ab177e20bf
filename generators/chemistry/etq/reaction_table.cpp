#include "generators/chemistry/etq/reaction_table.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/etq/etq_text.h"
#include "generators/common/atomic_masses.h"
#include "platform/runtime.h"

namespace etq {
namespace {

// Liquid water is named apart from the vapour of row 2. Calcium and
// aluminium hydroxides are too sparingly soluble to be given as solutions
// of 0.3 to 4.8 mol/L: they react as solids. Chloric acid is known in
// solution only and cannot be weighed: lithium hydroxide neutralises
// perchloric acid instead.
constexpr FilaEtq kTabla[kNumReacciones] = {
    {{{-2, "H_2", "g", "N_H", 2},
      {-1, "O_2", "g", "N_O", 32},
      {2, "H_2O", "l", "N_H2O_l", 18},
      {}}},
    {{{-1, "CO_2", "g", "N_CO2", 44},
      {-1, "H_2", "g", "N_H", 2},
      {1, "CO", "g", "N_CO_g", 28},
      {1, "H_2O", "g", "N_H2O", 18}}},
    {{{-1, "CH_4", "g", "N_CH4", 16},
      {-2, "O_2", "g", "N_O", 32},
      {1, "CO_2", "g", "N_CO2", 44},
      {2, "H_2O", "l", "N_H2O_l", 18}}},
    {{{-1, "C_3H_8", "g", "N_C3H8", 44},
      {-5, "O_2", "g", "N_O", 32},
      {3, "CO_2", "g", "N_CO2", 44},
      {4, "H_2O", "l", "N_H2O_l", 18}}},
    {{{-1, "C_2H_4", "g", "N_C2H4", 28},
      {-3, "O_2", "g", "N_O", 32},
      {2, "CO_2", "g", "N_CO2", 44},
      {2, "H_2O", "l", "N_H2O_l", 18}}},
    {{{-1, "N_2", "g", "N_N", 28}, {-3, "H_2", "g", "N_H", 2}, {2, "NH_3", "g", "N_NH3", 17}, {}}},
    {{{-3, "H_2", "g", "N_H", 2}, {-1, "N_2", "g", "N_N", 28}, {2, "NH_3", "g", "N_NH3", 17}, {}}},
    {{{-3, "H_2SO_4", "ac", "N_H2SO4", 98},
      {-2, "Al", "s", "N_Al", 27},
      {1, "Al_2(SO_4)_3", "s", "N_Al2(SO4)3", 342},
      {3, "H_2", "g", "N_H", 2}}},
    {{{-6, "HCl", "ac", "N_HCl_ac", 36.5, "N_HCl"},
      {-2, "Al", "s", "N_Al", 27},
      {2, "AlCl_3", "s", "N_AlCl3", 133.5},
      {3, "H_2", "g", "N_H", 2}}},
    {{{-1, "H_2SO_4", "ac", "N_H2SO4", 98},
      {-1, "Zn", "s", "N_Zn", 65.38},
      {1, "ZnSO_4", "s", "N_ZnSO4", 161.38},
      {1, "H_2", "g", "N_H", 2}}},
    {{{-2, "H_3PO_4", "ac", "N_H3PO4", 98},
      {-2, "Al", "s", "N_Al", 27},
      {2, "AlPO_4", "s", "N_AlPO4", 122},
      {3, "H_2", "g", "N_H", 2}}},
    {{{-2, "HCl", "ac", "N_HCl_ac", 36.5, "N_HCl"},
      {-1, "Zn", "s", "N_Zn", 65.38},
      {1, "ZnCl_2", "s", "N_ZnCl2", 136.38},
      {1, "H_2", "g", "N_H", 2}}},
    {{{-2, "H_3PO_4", "ac", "N_H3PO4", 98},
      {-3, "Zn", "s", "N_Zn", 65.38},
      {1, "Zn_3(PO_4)_2", "s", "N_Zn3(PO4)2", 386.14},
      {3, "H_2", "g", "N_H", 2}}},
    {{{-1, "HCl", "ac", "N_HCl_ac", 36.5, "N_HCl"},
      {-1, "NH_3", "g", "N_NH3", 17},
      {1, "NH_4Cl", "s", "N_NH4Cl", 53.5},
      {}}},
    {{{-1, "H_2SO_4", "ac", "N_H2SO4", 98},
      {-2, "NH_3", "g", "N_NH3", 17},
      {1, "(NH_4)_2SO_4", "s", "N_(NH4)2SO4", 132},
      {}}},
    {{{-1, "NH_3", "ac", "N_NH3", 17},
      {-1, "HCl", "g", "N_HCl", 36.5},
      {1, "NH_4Cl", "s", "N_NH4Cl", 53.5},
      {}}},
    {{{-1, "NaOH", "ac", "N_NaOH", 40},
      {-1, "CO_2", "g", "N_CO2", 44},
      {1, "NaHCO_3", "s", "N_NaHCO3", 84},
      {}}},
    {{{-2, "HCl", "ac", "N_HCl_ac", 36.5, "N_HCl"},
      {-1, "Ca(OH)_2", "s", "N_Ca(OH)2", 74},
      {1, "CaCl_2", "s", "N_CaCl2", 111},
      {2, "H_2O", "l", "N_H2O_l", 18}}},
    {{{-3, "HCl", "ac", "N_HCl_ac", 36.5, "N_HCl"},
      {-1, "Al(OH)_3", "s", "N_Al(OH)3", 78},
      {1, "AlCl_3", "s", "N_AlCl3", 133.5},
      {3, "H_2O", "l", "N_H2O_l", 18}}},
    {{{-3, "H_2SO_4", "ac", "N_H2SO4", 98},
      {-2, "Al(OH)_3", "s", "N_Al(OH)3", 78},
      {1, "Al_2(SO_4)_3", "s", "N_Al2(SO4)3", 342},
      {6, "H_2O", "l", "N_H2O_l", 18}}},
    {{{-1, "H_2SO_4", "ac", "N_H2SO4", 98},
      {-2, "NaOH", "ac", "N_NaOH", 40},
      {1, "Na_2SO_4", "s", "N_Na2SO4", 142},
      {2, "H_2O", "l", "N_H2O_l", 18}}},
    {{{-1, "HCl", "ac", "N_HCl_ac", 36.5, "N_HCl"},
      {-1, "NaOH", "ac", "N_NaOH", 40},
      {1, "NaCl", "s", "N_NaCl", 58.5},
      {1, "H_2O", "l", "N_H2O_l", 18}}},
    {{{-1, "HClO_4", "ac", "N_HClO4", 100.5},
      {-1, "LiOH", "ac", "N_LiOH", 23.9},
      {1, "LiClO_4", "s", "N_LiClO4", 106.4},
      {1, "H_2O", "l", "N_H2O_l", 18}}},
    {{{-1, "HNO_3", "ac", "N_HNO3", 63},
      {-1, "KOH", "ac", "N_KOH", 56.1},
      {1, "KNO_3", "s", "N_KNO3", 101.1},
      {1, "H_2O", "l", "N_H2O_l", 18}}},
    {{{-1, "HCl", "ac", "N_HCl_ac", 36.5, "N_HCl"},
      {-1, "NH_3", "ac", "N_NH3", 17},
      {1, "NH_4Cl", "s", "N_NH4Cl", 53.5},
      {}}},
};

}  // namespace

const FilaEtq& FilaReaccion(int numero) {
  return kTabla[numero - 1];
}

bool AdmiteRendimiento(int numero) {
  return numero >= 6 && numero <= 13;
}

bool VaHastaElFinal(int numero) {
  return numero != 2 && numero != 6 && numero != 7;
}

std::string CondicionesDeReaccion(int numero) {
  if (numero == 6 || numero == 7) return T("ETQ_Condiciones_NH3");
  if (numero == 2) return T("ETQ_Condiciones_CO");
  return "";
}

double RendimientoDeFila(int numero, double sorteado) {
  if (numero != 6 && numero != 7) return sorteado;
  return 15 + std::round((sorteado - 30) * 15 / 55);
}

bool AguaDeNeutralizacionOCombustion(const ReaccionEtq& r, int j) {
  if (r.Coef[j] <= 0 || r.Formula[j] != "H_2O") return false;
  // Burnt in oxygen, or neutralised by a hydroxide; the water vapour of the
  // reverse water-gas shift is neither.
  for (int i = 1; i <= 4; ++i) {
    if (r.Coef[i] < 0 && (r.Formula[i] == "O_2" || r.Formula[i].find("OH") != std::string::npos))
      return true;
  }
  return false;
}

bool ProductoRecogido(const ReaccionEtq& r, int j) {
  return r.Coef[j] > 0 && !AguaDeNeutralizacionOCombustion(r, j);
}

namespace {

// The molar mass of every species of the table, summed once from the
// atomic masses every sheet prints: a student works the answers from
// those, not from the rounded masses the table keeps beside its formulas
// (HCl 36.5, Ca(OH)2 74), which move the last figure of an answer. Every
// element of the table has its atomic mass there: none falls back on the
// rounded mass.
const std::array<std::array<double, 4>, kNumReacciones>& MasasMolares() {
  static const auto masas = [] {
    std::array<std::array<double, 4>, kNumReacciones> m{};
    for (int i = 0; i < kNumReacciones; ++i)
      for (int j = 0; j < 4; ++j) {
        const EspecieEtq& e = kTabla[i].Especie[j];
        if (e.Coef != 0) m[i][j] = comun::MasaMolar(e.Formula);
      }
    return m;
  }();
  return masas;
}

}  // namespace

ReaccionEtq PrepararReaccion(int numero, bool conNombres) {
  ReaccionEtq r;
  r.Fila = numero;
  std::string reactivos, reactivosSin, productos, productosSin;
  for (int j = 1; j <= 4; ++j) {
    const EspecieEtq& e = kTabla[numero - 1].Especie[j - 1];
    if (e.Coef == 0) continue;
    const double c = e.Coef;
    r.Coef[j] = c;
    r.Formula[j] = e.Formula;
    if (conNombres) {
      r.Nombre[j] = T(e.Clave);
      r.NombreCantidad[j] =
          e.ClaveSoluto
              ? RellenarMarcadores(T("ETQ_Soluto_como_NN"),
                                   {{"%SOLUTO%", T(e.ClaveSoluto)}, {"%NN%", r.Nombre[j]}})
              : r.Nombre[j];
    }
    r.MasaMolar[j] = MasasMolares()[numero - 1][j - 1];
    r.Estado[j] = e.Estado;
    std::string& con = c < 0 ? reactivos : productos;
    std::string& sin = c < 0 ? reactivosSin : productosSin;
    if (!con.empty()) {
      con += "  +  ";
      sin += "  +  ";
    }
    if (std::fabs(c) != 1) con += rt::NumTextTrim(std::fabs(c));
    con += e.Formula;
    sin += e.Formula;
    (c < 0 ? r.NumReactivos : r.NumProductos) += 1;
    const std::string estado = e.Estado;
    if (c < 0 && estado == "g") r.HayGasReactivo = true;
    if (c > 0 && estado == "g") r.HayGasProducto = true;
    if (c < 0 && estado == "ac") r.HayReactivoAcuoso = true;
  }
  r.Ecuacion = reactivos + "  &ars  " + productos;
  r.EcuacionSinAjustar = reactivosSin + "  &ars  " + productosSin;
  return r;
}

namespace {

// Row `numero` prepared without its names, worked out once per row.
const ReaccionEtq& Estructura(int numero) {
  static const std::array<ReaccionEtq, kNumReacciones> filas = [] {
    std::array<ReaccionEtq, kNumReacciones> f;
    for (int i = 0; i < kNumReacciones; ++i) f[static_cast<size_t>(i)] = PrepararReaccion(i + 1, false);
    return f;
  }();
  return filas[static_cast<size_t>(numero - 1)];
}

void BuscarNombres() {
  for (const FilaEtq& fila : kTabla) {
    for (const EspecieEtq& e : fila.Especie) {
      if (e.Coef != 0) T(e.Clave);
      if (e.ClaveSoluto) T(e.ClaveSoluto);
    }
  }
  T("ETQ_Soluto_como_NN");
  T("ETQ_Condiciones_NH3");
  T("ETQ_Condiciones_CO");
}

int SortearFila() {
  return static_cast<int>(rt::RoundHalfEven(Aleatorio(1, kNumReacciones, 1, 1)));
}

}  // namespace

namespace {

// The key by which a problem on a row's reaction declares it (Variar of
// its equation, balanced or not), worked out once for each row.
ClaveEntidad ClaveDeFila(int fila) {
  thread_local std::vector<ClaveEntidad> claves;
  if (claves.size() <= static_cast<size_t>(fila)) claves.resize(static_cast<size_t>(fila) + 1, 0);
  ClaveEntidad& k = claves[static_cast<size_t>(fila)];
  if (k == 0) k = Reaccion(PrepararReaccion(fila, false).Ecuacion);
  return k;
}

}  // namespace

ReaccionEtq SortearReaccion(bool (*admitida)(const ReaccionEtq&, int), int forma) {
  BuscarNombres();
  // A sheet spreads its problems round the table's reactions, whatever
  // forms the seeds draw most: one it holds more often than the others is
  // drawn again, a few times.
  int sobradas = 0;
  for (int intento = 0; intento < kMaxIntentos; ++intento) {
    const int fila = SortearFila();
    if (!admitida(Estructura(fila), forma)) continue;
    if (sobradas < kSorteosPorVariedad && HojaActual() && SobradaEnHoja(ClaveDeFila(fila))) {
      ++sobradas;
      --intento;
      continue;
    }
    return PrepararReaccion(fila);
  }
  return {};
}

ReaccionEtq DatosReaccionEstequiometria() {
  // Every name is looked up, so that a missing one shows whatever row comes up.
  BuscarNombres();
  return PrepararReaccion(SortearFila());
}

}  // namespace etq
