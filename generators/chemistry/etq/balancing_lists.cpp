// Type 5 of ANEU_QUIM_ETQ: a lettered list of equations to balance.
#include "generators/chemistry/etq/balancing_lists.h"

#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/etq/etq_module.h"
#include "generators/chemistry/etq/etq_text.h"
#include "platform/runtime.h"

namespace etq {
namespace {

// Combustions (0 to 7), metals displacing hydrogen from acids (9 to 15),
// hydroxides neutralised by acids (16 to 25), the ammonia synthesis (26).
const char* const kPlantillas[kNumPlantillas] = {
    "CH_4 + 2O_2 = CO_2 + 2H_2O",
    "2C_2H_6 + 7O_2 = 4CO_2 + 6H_2O",
    "C_2H_4 + 3O_2 = 2CO_2 + 2H_2O",
    "2C_2H_2 + 5O_2 = 4CO_2 + 2H_2O",
    "C_3H_8 + 5O_2 = 3CO_2 + 4H_2O",
    "2C_4H_1_0 + 13O_2 = 8CO_2 + 10H_2O",
    "C_5H_1_2 + 8O_2 = 5CO_2 + 6H_2O",
    "CH_3CH_2OH + 3O_2 = 2CO_2 + 3H_2O",
    "4M3 + 3O_2 = 2M3_2O_3",
    "2Q3 + 6HA1 = 2Q3A1_3 + 3H_2",
    "Q2 + 2HA1 = Q2A1_2 + H_2",
    "2Q3 + 3H_2A2 = Q3_2A2_3 + 3H_2",
    "2Q3 + 3H_2X6O_4 = Q3_2(X6O_4)_3 + 3H_2",
    "Q2 + 2HX5O_3 = Q2(X5O_3)_2 + H_2",
    "2Q3 + 3H_2X4O_3 = Q3_2(X4O_3)_3 + 3H_2",
    "2Q3 + 6HX7O_4 = 2Q3(X7O_4)_3 + 3H_2",
    "M2(OH)_2 + 2HA1 = M2A1_2 + 2H_2O",
    "M3(OH)_3 + 3HA1 = M3A1_3 + 3H_2O",
    "M4(OH)_4 + 4HA1 = M4A1_4 + 4H_2O",
    "2M1OH + H_2A2 = M1_2A2 + 2H_2O",
    "2M3(OH)_3 + 3H_2A2 = M3_2A2_3 + 6H_2O",
    "M2(OH)_2 + 2HX5O_3 = M2(X5O_3)_2 + 2H_2O",
    "M3(OH)_3 + 3HX3O_2 = M3(X3O_2)_3 + 3H_2O",
    "M4(OH)_4 + 4HX5O_3 = M4(X5O_3)_4 + 4H_2O",
    "2M1OH + H_2X4O_3 = M1_2X4O_3 + 2H_2O",
    "2M3(OH)_3 + 3H_2X6O_4 = M3_2(X6O_4)_3 + 6H_2O",
    "N_2 + 3H_2 = 2NH_3",
};

struct Hueco {
  const char* nombre;
  const char* elementos;  // an element listed twice comes up twice as often
};

// Filled in this order. Only metals above hydrogen displace it from an
// acid: those templates draw from Q2 and Q3, metals whose reaction with a
// dilute acid gives the salt of the valence written (iron, cobalt, nickel
// and manganese give their +2 salts, chromium its +2 salt in air-free acid,
// so none of them stands in Q3).
constexpr Hueco kHuecos[] = {
    {"M1", "Li Na Na Na K K Rb Cs Cs Ag Ag Cu Cu Hg Au"},
    {"M2", "Be Mg Mg Ca Ca Ca Sr Ba Cu Cu Hg Cr Mn Fe Fe Co Ni Ni Sn Pb Pt"},
    {"M3", "Al Al Al Cr Mn Fe Fe Co Ni Ni"},
    {"M4", "Sn Pb Pt"},
    {"A1", "F Cl Cl Br I"},
    {"A2", "S S S Se Te"},
    {"X3", "N N N P As Sb Cl Cl Cl Br Br I I"},
    {"X4", "S S S Se Te"},
    {"X5", "N N N P As Sb Cl Cl Cl Br Br I I"},
    {"X6", "S S S Se Te Cr Cr Mn Mn"},
    {"X7", "Cl Cl Cl Br Br I I Mn Mn"},
    {"Q2", "Be Mg Mg Ca Ca Ca Sr Ba Zn Zn Mn Fe Fe Co Ni Ni Sn Cd"},
    {"Q3", "Al Al Al Ga In"},
};

std::vector<std::string> Palabras(const std::string& lista) {
  std::vector<std::string> palabras;
  size_t inicio = 0;
  while (inicio <= lista.size()) {
    const size_t fin = lista.find(' ', inicio);
    palabras.push_back(lista.substr(inicio, fin - inicio));
    if (fin == std::string::npos) break;
    inicio = fin + 1;
  }
  return palabras;
}

}  // namespace

void PlantillasAjusteReacciones(int indice, std::string& ajustada, std::string& sinAjustar) {
  const int i = ((indice % kNumPlantillas) + kNumPlantillas) % kNumPlantillas;
  std::string t = kPlantillas[i];
  for (const Hueco& h : kHuecos) {
    const std::vector<std::string> palabras = Palabras(h.elementos);
    const int n = static_cast<int>(palabras.size());
    const int w = rt::CLng(Aleatorio(1, n, 1, 1) - 1);
    t = rt::Replace(t, h.nombre, palabras[static_cast<size_t>(w)]);
  }
  ajustada = rt::Replace(t, "=", "&ars");
  std::string u = " " + ajustada;
  for (int c = 20; c >= 2; --c) u = rt::Replace(u, " " + std::to_string(c), " ");
  sinAjustar = rt::Trim(u);
}

void ListaAjusteReacciones() {
  ParametrosGenerador& g = Generador();
  g.MaxApartados = "027";
  if (RamaCatalogo("010", "2")) return;

  int n = g.NumApartados;
  if (n < 2) n = 2;
  if (n > 26) n = 26;
  if (rt::Val(g.MaxApartados) < n) n = rt::CLng(rt::Val(g.MaxApartados));

  g.Enunciado = T("AjustaReacciones") + ":&LF";
  g.Solucion.clear();
  std::vector<std::string> vistas;
  const std::string letras = "abcdefghijklmnopqrstuvwxyz";
  for (int i = 0; i < n; ++i) {
    std::string ajustada, sinAjustar;
    bool nueva = false;
    for (int intento = 0; intento < kMaxIntentos && !nueva; ++intento) {
      PlantillasAjusteReacciones(rt::CLng(Aleatorio(1, 100, 1, 1)), ajustada, sinAjustar);
      nueva = true;
      for (const std::string& v : vistas) nueva = nueva && v != ajustada;
    }
    if (!nueva) return FallaSorteo("ListaAjusteReacciones");
    vistas.push_back(ajustada);
    const std::string marca = std::string("&SP=10:&+B") + letras[static_cast<size_t>(i)] + ")&-B  ";
    g.Enunciado += marca + sinAjustar + "&LF";
    g.Solucion += marca + ajustada + "&LF";
  }
  g.Enunciado += "&LF";
}

}  // namespace etq
