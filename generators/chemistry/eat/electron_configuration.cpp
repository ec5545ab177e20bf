// Electron configurations from the atomic number, and type 4: the
// configuration, period and group of a drawn element.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/eat/eat_module.h"
#include "generators/chemistry/eat/eat_text.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace eat {
namespace {

// Elements whose ground state is not the one the (n + l) filling gives:
// the subshells (n, l) whose electron counts differ, with the real counts
// (0 removes the subshell).
struct Excepcion {
  int z;
  struct {
    int n, l, electrones;
  } cambios[3];
};

constexpr Excepcion kExcepciones[] = {
    {24, {{3, 2, 5}, {4, 0, 1}, {0, 0, 0}}},   // Cr [Ar] 3d5 4s1
    {29, {{3, 2, 10}, {4, 0, 1}, {0, 0, 0}}},  // Cu [Ar] 3d10 4s1
    {41, {{4, 2, 4}, {5, 0, 1}, {0, 0, 0}}},   // Nb [Kr] 4d4 5s1
    {42, {{4, 2, 5}, {5, 0, 1}, {0, 0, 0}}},   // Mo [Kr] 4d5 5s1
    {44, {{4, 2, 7}, {5, 0, 1}, {0, 0, 0}}},   // Ru [Kr] 4d7 5s1
    {45, {{4, 2, 8}, {5, 0, 1}, {0, 0, 0}}},   // Rh [Kr] 4d8 5s1
    {46, {{4, 2, 10}, {5, 0, 0}, {0, 0, 0}}},  // Pd [Kr] 4d10
    {47, {{4, 2, 10}, {5, 0, 1}, {0, 0, 0}}},  // Ag [Kr] 4d10 5s1
    {57, {{4, 3, 0}, {5, 2, 1}, {0, 0, 0}}},   // La [Xe] 5d1 6s2
    {58, {{4, 3, 1}, {5, 2, 1}, {0, 0, 0}}},   // Ce [Xe] 4f1 5d1 6s2
    {64, {{4, 3, 7}, {5, 2, 1}, {0, 0, 0}}},   // Gd [Xe] 4f7 5d1 6s2
    {78, {{5, 2, 9}, {6, 0, 1}, {0, 0, 0}}},   // Pt [Xe] 4f14 5d9 6s1
    {79, {{5, 2, 10}, {6, 0, 1}, {0, 0, 0}}},  // Au [Xe] 4f14 5d10 6s1
    {89, {{5, 3, 0}, {6, 2, 1}, {0, 0, 0}}},   // Ac [Rn] 6d1 7s2
    {90, {{5, 3, 0}, {6, 2, 2}, {0, 0, 0}}},   // Th [Rn] 6d2 7s2
    {91, {{5, 3, 2}, {6, 2, 1}, {0, 0, 0}}},   // Pa [Rn] 5f2 6d1 7s2
    {92, {{5, 3, 3}, {6, 2, 1}, {0, 0, 0}}},   // U  [Rn] 5f3 6d1 7s2
    {93, {{5, 3, 4}, {6, 2, 1}, {0, 0, 0}}},   // Np [Rn] 5f4 6d1 7s2
    {96, {{5, 3, 7}, {6, 2, 1}, {0, 0, 0}}},   // Cm [Rn] 5f7 6d1 7s2
};

// The markup of one subshell: "3&+Id&-I^ ^6  ", ten or more electrons as
// "^1^0" and so on.
std::string Subcapa(int n, int l, int electrones) {
  std::string t = std::to_string(n) + "&+I" + std::string(1, "spdfg"[l]) + "&-I^ ";
  if (electrones >= 10) t += "^1";
  t += "^" + std::to_string(electrones % 10) + "  ";
  return t;
}

}  // namespace

std::string ConfiguracionElectronica(double numeroAtomico, int& periodo, int& ultimoL,
                                     int& ultimosElectrones) {
  const int z = std::clamp(rt::CLng(numeroAtomico), 0, 120);
  static const struct {
    int electrones, capa;
    const char* simbolo;
  } kNucleos[] = {{86, 7, "Rn"}, {54, 6, "Xe"}, {36, 5, "Kr"}, {18, 4, "Ar"}};
  std::string texto;
  int k = 1, resto = z;
  for (const auto& nucleo : kNucleos) {
    if (z > nucleo.electrones) {
      texto = std::string("[") + nucleo.simbolo + "]  ";
      k = nucleo.capa;
      resto = z - nucleo.electrones;
      break;
    }
  }
  // The subshells filled, by (n, l), which is also the order they are
  // written in (3d before 4s).
  std::map<std::pair<int, int>, int> subcapas;
  periodo = 0;
  ultimoL = 0;
  ultimosElectrones = 0;
  int n = k, l = 0;
  while (n <= 9) {
    const int capacidad = 4 * l + 2;
    int electrones = capacidad;
    if (capacidad > resto) {
      if (resto == 0) break;
      electrones = resto;
      resto = 0;
    } else {
      resto -= capacidad;
    }
    subcapas[{n, l}] = electrones;
    periodo = std::max(periodo, n);
    ultimoL = l;
    ultimosElectrones = electrones;
    if (l == 0) {
      const int nAnterior = n;
      l = nAnterior / 2;
      n = (nAnterior + 1) / 2 + 1;
    } else {
      ++n;
      --l;
    }
  }
  for (const Excepcion& e : kExcepciones) {
    if (e.z != z) continue;
    for (const auto& c : e.cambios) {
      if (c.n == 0) continue;
      if (c.electrones == 0) {
        subcapas.erase({c.n, c.l});
      } else {
        subcapas[{c.n, c.l}] = c.electrones;
      }
    }
  }
  for (const auto& [capa, electrones] : subcapas)
    texto += Subcapa(capa.first, capa.second, electrones);
  return texto;
}

int GrupoElemento(int z) {
  static const int kDesplazamiento[4] = {0, 12, 2, 0};
  int periodo = 0, ultimoL = 0, ultimos = 0;
  ConfiguracionElectronica(z, periodo, ultimoL, ultimos);
  if (z == 2) return 18;
  return kDesplazamiento[std::clamp(ultimoL, 0, 3)] + ultimos;
}

void ProblemaConfiguracionElectronica() {
  if (RamaCatalogo("3", "060", nullptr)) return;
  ParametrosGenerador& g = Generador();
  std::string nombreGrupo[19];
  nombreGrupo[1] = T("Grupo1");
  nombreGrupo[2] = T("Grupo2");
  // Zinc, cadmium and mercury close the d block but are no transition
  // metals: neither the atom nor any ion they form has a part-filled d
  // subshell.
  const std::string transicion = T("GrupoMT");
  for (int i = 3; i <= 11; ++i) nombreGrupo[i] = transicion;
  nombreGrupo[12] = T("Grupo12");
  for (int i = 13; i <= 18; ++i) nombreGrupo[i] = T("Grupo" + std::to_string(i));

  int z = 26, periodo = 0, ultimoL = 0, ultimos = 0;
  for (int intento = 0;; ++intento) {
    if (intento >= kMaxSorteos) {
      z = 26;  // iron: a d-block element that every draw could give
      break;
    }
    z = Entero(1, 100);
    const bool ligeroRechazado = RndMayorQue(0.3);
    if (z < 10 && ligeroRechazado) continue;
    ConfiguracionElectronica(z, periodo, ultimoL, ultimos);
    if (ultimoL >= 3) continue;
    const bool bloqueDRechazado = RndMayorQue(0.4);
    if (ultimoL == 2 && bloqueDRechazado) continue;
    break;
  }
  const std::string configuracion = ConfiguracionElectronica(z, periodo, ultimoL, ultimos);
  const int grupo = GrupoElemento(z);
  g.Enunciado =
      Poner(T("Hallar_ConfigELE_PER_GRU") + ".&LF", "%Z%", "&+IZ&-I& =& " + FormatoNumero(z));
  g.Solucion = "&SP=10: " + configuracion + "&LF";
  g.Solucion += "&SP=10:" + T("Num_periodo") + " = " + std::to_string(periodo) + ".  ";
  // Hydrogen stands in group 1 but is no alkali metal: its group is given
  // without the family name.
  g.Solucion += T("Num_grupo") + " = " + FormatoNumero(grupo) +
                (z == 1 ? std::string() : ", " + nombreGrupo[grupo]) + ".&LF";
}

}  // namespace eat
