#include "core/collection/collection_creation.h"

#include <algorithm>
#include <utility>

#include "core/modules/module_dispatch.h"
#include "core/modules/problem_code.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace {

double Azar(const FuenteAzar& azar) {
  return azar ? azar() : Rnd();
}

int16_t Sorteo(const FuenteAzar& azar, int rango) {
  return static_cast<int16_t>(static_cast<int>(Azar(azar) * rango));
}

// The module name without the blanks that pad it in the tree.
std::string SinBlancos(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

}  // namespace

int32_t Arbol_to_Var(EstadoArbol& arbol, TCabecera& cabecera, std::span<TProblema> problemas,
                     const FuenteAzar& azar) {
  const int32_t capacidad = static_cast<int32_t>(std::min<size_t>(problemas.size(), kMaxProblemas));
  int32_t n = 0;
  const int filas = arbol.NumItemsArbol;
  for (int i = 1; i <= filas && i <= kMaxItemsArbol; ++i) {
    ItemArbol& fila = arbol.Item(i);
    if (!fila.Seleccionado || fila.Cantidad <= 0) {
      fila.Seleccionado = false;
      fila.Cantidad = 0;
      continue;
    }
    for (int k = 1; k <= fila.Cantidad && n < capacidad; ++k) {
      ++n;
      TProblema& p = problemas[static_cast<size_t>(n - 1)];
      if (k == 1) {
        p.Aux = Sorteo(azar, kSemillasAux);
        p.NumVariante = Sorteo(azar, kSemillasVariante);
      } else {
        const TProblema& anterior = problemas[static_cast<size_t>(n - 2)];
        p.Aux = static_cast<int16_t>(anterior.Aux + 1);
        p.NumVariante = static_cast<int16_t>(anterior.NumVariante + 1);
      }
      p.OpcionA = fila.Cantidad;
      p.OpcionB = static_cast<int16_t>(k);
      p.NumTipo = fila.NumTipo;
      p.Modulo = SinBlancos(fila.Modulo);
      p.NumApartados = fila.NumApartados;
    }
  }
  cabecera.NProb = n;
  return n;
}

void Barajar(std::span<TProblema> problemas, const FuenteAzar& azar) {
  const double n = static_cast<double>(problemas.size());
  const size_t cambios = problemas.size() + 1;
  for (size_t c = 0; c < cambios && !problemas.empty(); ++c) {
    const auto a = static_cast<size_t>(rt::Int(Azar(azar) * n * 0.99999));
    const auto b = static_cast<size_t>(rt::Int(Azar(azar) * n * 0.99999));
    TProblema& x = problemas[a];
    TProblema& y = problemas[b];
    std::swap(x.NumTipo, y.NumTipo);
    std::swap(x.Aux, y.Aux);
    std::swap(x.NumVariante, y.NumVariante);
    std::swap(x.OpcionA, y.OpcionA);
    std::swap(x.OpcionB, y.OpcionB);
    std::swap(x.NumApartados, y.NumApartados);
    std::swap(x.Modulo, y.Modulo);
  }
}

void GenerarProblemas(std::span<TProblema> problemas, const ProgresoGeneracion& progreso) {
  const auto total = static_cast<int32_t>(problemas.size());
  int32_t hechos = 0;
  for (TProblema& p : problemas) {
    const std::string codigo =
        CodigoProblema(p.NumTipo, p.Aux, p.NumVariante, p.NumApartados, p.OpcionA, p.OpcionB);
    EjecutarModulo(p.Modulo, codigo, p.Enunciado, p.Solucion);
    if (progreso) progreso(++hechos, total);
  }
}

void DesplazarSemillas(std::span<TProblema> problemas, int dV, int dA) {
  for (TProblema& p : problemas) {
    int v = p.NumVariante + dV;
    if (v >= kSemillasVariante) v -= kSemillasVariante;
    int a = p.Aux + dA;
    if (a >= kSemillasAux) a -= kSemillasAux;
    p.NumVariante = static_cast<int16_t>(v);
    p.Aux = static_cast<int16_t>(a);
  }
}

void SemillasNuevas(TProblema& problema, const FuenteAzar& azar) {
  problema.NumVariante = Sorteo(azar, kSemillasVariante);
  problema.Aux = Sorteo(azar, kSemillasAux);
}
