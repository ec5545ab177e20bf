// Types 2 to 4 of ANEU_QUIM_RDX: lettered lists of redox equations to
// balance, in acid medium, in basic medium, or both mixed. The statement
// lists the equations without coefficients, the solution balanced.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/generator_params.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "generators/chemistry/rdx/rdx_text.h"
#include "generators/chemistry/rdx/redox_equations.h"
#include "generators/common/common_helpers.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace rdx {
namespace {

enum class Medio { Acido, Basico, Mixto };

// An equation as a list compares it with the others: with sodium written
// as potassium, since the same reaction of the sodium salt is the same
// exercise ("2KMnO4 + 16HCl" and "2NaMnO4 + 16HCl").
std::string Clave(const std::string& ecuacion) {
  return rt::Replace(ecuacion, "Na", "K");
}

void ListaRedox(Medio medio, const char* numSubtema, const char* claveEnunciado) {
  ParametrosGenerador& g = Generador();
  g.MaxApartados = "027";
  if (RamaCatalogo(numSubtema, "2")) return;
  int n = std::clamp(g.NumApartados, 2, 26);
  const int maximo = rt::CLng(rt::Val(g.MaxApartados));
  if (maximo < n) n = maximo;

  g.Enunciado = T(claveEnunciado) + ":&LF";
  g.Solucion = "";
  long saltos = 0;
  std::vector<std::string> hechas;
  ItemsSinRepetir lista;
  AsuntosProblema asuntos;
  // On a sheet an item goes through the rows of its table once at most,
  // drawing each row's slots a few times: one row gives several reactions
  // (other metals, halogens, acids), some of them seldom.
  const int filas = medio == Medio::Acido    ? kFilasAcidas
                    : medio == Medio::Basico ? kFilasBasicas
                                             : kFilasAcidas + kFilasBasicas;
  constexpr int kSorteosPorFila = 2;
  for (int i = 1; i <= n; ++i) {
    int repeticiones = 0, contraHoja = 0, enFila = 0;
    // Once the table is found used up, an item looks at a row once.
    const int porFila = lista.Recorrer() ? kSorteosPorFila : 1;
    if (RndMayorQue(0.9)) ++saltos;
    EcuacionRedox r, guardada;
    // Each attempt that repeats an earlier item (or gives its reaction with
    // the other alkali metal) is tried again at the same row (new slots);
    // nine repeats in a row move one row on. A list can always be
    // finished: past the bound a repeat is taken. On a sheet, an attempt
    // whose ionic reaction the sheet already holds is a repeat as well,
    // until the attempts for it run out and the one that repeats least is
    // taken.
    bool parejos = false;  // after a draw the sheet holds
    for (int intento = 1;; ++intento) {
      const long indice = g.NumVariante + i + saltos;
      const HuecosParejos huecos(parejos);
      bool acida = medio == Medio::Acido;
      if (medio == Medio::Mixto) {
        const bool sorteo = RndMayorQue(0.9);
        acida = indice % 2 == 0 || sorteo;
      }
      if (acida) {
        EcuacionRedoxAcida(indice, r);
      } else {
        EcuacionRedoxBasica(static_cast<int16_t>(indice), r);
      }
      const bool repetida =
          std::find(hechas.begin(), hechas.end(), Clave(r.ecuacion)) != hechas.end();
      ItemsSinRepetir::Peso peso = ItemsSinRepetir::Peso::Libre;
      if (!repetida && lista.HayHoja()) {
        asuntos.Vaciar();
        asuntos.TratarDe(comun::ReaccionIonica(r.ecuacion));
        peso = lista.Pesar(ConCondiciones(r.sinAjustar, r), ConCondiciones(r.ecuacion, r), asuntos);
        if (peso == ItemsSinRepetir::Peso::Mejor) guardada = r;
      }
      if (repetida) ++repeticiones;
      // A reaction the sheet holds is drawn again at its row a few times,
      // then at the next row.
      if (peso != ItemsSinRepetir::Peso::Libre && ++enFila >= porFila) repeticiones = 9;
      if (repeticiones > 8) {
        ++saltos;
        repeticiones = 0;
        enFila = 0;
      }
      if (!repetida && peso == ItemsSinRepetir::Peso::Libre) break;
      if (peso != ItemsSinRepetir::Peso::Libre) {
        ++contraHoja;
        parejos = true;
      }
      if (lista.Agotado() || contraHoja >= filas * kSorteosPorFila) {
        r = guardada;
        break;
      }
      if (intento >= kMaxSorteos) break;
    }
    lista.Anotar();
    hechas.push_back(Clave(r.ecuacion));
    // Each item is about its ionic reaction, whatever its spectators.
    // (of the equation as the answer prints it)
    const std::string ajustada = ConCondiciones(r.ecuacion, r);
    g.Asuntos.TratarDe(comun::ReaccionIonica(ajustada));
    const char letra = static_cast<char>('a' + i - 1);
    g.Enunciado +=
        std::string("&SP=10:&+B") + letra + ")&-B  " + ConCondiciones(r.sinAjustar, r) + "&LF";
    g.Solucion += std::string("&SP=10:&+B") + letra + ")&-B  " + ajustada + "&LF";
  }
  g.Enunciado += "&LF";
}

}  // namespace

void ListaRedoxAcido() {
  ListaRedox(Medio::Acido, "040", "AjustarRedoxAcido");
}

void ListaRedoxBasico() {
  ListaRedox(Medio::Basico, "060", "AjustarRedoxBasico");
}

void ListaRedoxAcidoBasico() {
  ListaRedox(Medio::Mixto, "080", "AjustarRedoxAci_bas");
}

}  // namespace rdx
