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

// A reaction of the tables as a list weighs it against a sheet.
struct Candidata {
  bool acida = true;
  int fila = 0, k = 0;              // the k-th reaction of its row
  std::string clave;                // as the list compares it
  std::string pregunta, respuesta;  // as the sheet prints it
  ClaveEntidad ionica = 0;          // what it is about
};
using Tabla = std::vector<std::vector<Candidata>>;  // row by row

// Every reaction a table gives, each once: worked out the first time a
// list walks through it, and again in another language.
const Tabla& Reacciones(bool acidas) {
  thread_local Tabla tablas[2];
  thread_local std::string idiomas[2];
  // The keys and texts used here are no problem's: they are noted in a
  // recipe book of their own, not in that of a problem being read from a
  // file. (A reaction a list takes is made again for the list.)
  const Recetario aparte;
  Tabla& tabla = tablas[acidas ? 0 : 1];
  const std::string idioma = T("RDX_Con_acido_concentrado");
  if (!tabla.empty() && idiomas[acidas ? 0 : 1] == idioma) return tabla;
  idiomas[acidas ? 0 : 1] = idioma;
  const int filas = acidas ? kFilasAcidas : kFilasBasicas;
  tabla.assign(static_cast<size_t>(filas), {});
  for (int f = 0; f < filas; ++f) {
    const int n = ReaccionesDeFila(acidas, f);
    for (int k = 0; k < n; ++k) {
      Candidata c;
      c.acida = acidas;
      c.fila = f;
      c.k = k;
      EcuacionRedox r;
      ReaccionDeFila(acidas, f, k, r);
      c.clave = Clave(r.ecuacion);
      c.pregunta = ConCondiciones(r.sinAjustar, r);
      c.respuesta = ConCondiciones(r.ecuacion, r);
      c.ionica = comun::ReaccionIonica(r.ecuacion);
      tabla[static_cast<size_t>(f)].push_back(std::move(c));
    }
  }
  return tabla;
}

// Whether the sheet prints the reaction already, in these words.
bool Impresa(const Candidata& c) {
  HuellaDeItem h;
  HojaActual()->Huella(c.pregunta, c.respuesta, AsuntosProblema{}, h);
  return HojaActual()->Choques(h) > 0;
}

// One list as it is drawn: its items so far, and, on a sheet, what the
// walks through the tables found.
class ListaEnHoja {
 public:
  explicit ListaEnHoja(Medio medio) : medio_(medio) {}

  bool HayHoja() const { return lista_.HayHoja(); }
  // Whether the sheet holds every reaction of the tables: the items look
  // for one it does not print in these words (the other alkali metal, the
  // other acid) instead of drawing.
  bool Llena() const { return HayHoja() && (!lista_.Recorrer() || tomadas_); }
  bool Tomada(const std::string& ecuacion) const {
    return std::find(hechas_.begin(), hechas_.end(), Clave(ecuacion)) != hechas_.end();
  }

  // How a drawn reaction weighs against the list and the sheet.
  ItemsSinRepetir::Peso Pesar(const EcuacionRedox& r) {
    asuntos_.Vaciar();
    asuntos_.TratarDe(comun::ReaccionIonica(r.ecuacion));
    return lista_.Pesar(ConCondiciones(r.sinAjustar, r), ConCondiciones(r.ecuacion, r), asuntos_);
  }

  // A walk through every reaction of the tables, each row's from one of
  // them drawn at random: from row `indice` of the table of the draw (a
  // mixed list then the other), the first free one taken; on a full
  // sheet from a row drawn at random, the first the sheet does not print
  // taken, and once none is left, the best of a few. Otherwise the one
  // that repeats least; r unchanged when none is weighed.
  void Recorrer(bool acida, long indice, EcuacionRedox& r) {
    const bool llena = Llena();
    const int limite = llena && impresas_ ? kSorteosTrasAgotar : 1 << 30;
    int vistas = 0;
    const Candidata* mejor = nullptr;
    const bool tablas[2] = {acida, !acida};
    for (int t = 0; t < (medio_ == Medio::Mixto ? 2 : 1) && vistas < limite; ++t) {
      const Tabla& tabla = Reacciones(tablas[t]);
      const int filas = static_cast<int>(tabla.size());
      const long desde = llena ? comun::SorteoEntero(0, filas - 1) : indice;
      for (int f = 0; f < filas && vistas < limite; ++f) {
        const auto& fila = tabla[static_cast<size_t>(((desde + f) % filas + filas) % filas)];
        const int n = static_cast<int>(fila.size());
        const int primera = comun::SorteoEntero(0, n - 1);
        for (int k = 0; k < n && vistas < limite; ++k) {
          const Candidata& c = fila[static_cast<size_t>((primera + k) % n)];
          if (std::find(hechas_.begin(), hechas_.end(), c.clave) != hechas_.end()) continue;
          asuntos_.Vaciar();
          asuntos_.TratarDe(c.ionica);
          const ItemsSinRepetir::Peso peso = lista_.Pesar(c.pregunta, c.respuesta, asuntos_);
          ++vistas;
          if (peso == ItemsSinRepetir::Peso::Libre) return Tomar(c, r);
          if (peso != ItemsSinRepetir::Peso::Mejor) continue;
          mejor = &c;
          if (llena && !Impresa(c)) return Tomar(c, r);
        }
      }
    }
    if (vistas < limite) (llena ? impresas_ : tomadas_) = true;
    if (mejor) Tomar(*mejor, r);
  }

  void Anotar(const EcuacionRedox& r) {
    lista_.Anotar();
    hechas_.push_back(Clave(r.ecuacion));
  }

 private:
  // The reaction made again, as a draw of it makes it.
  static void Tomar(const Candidata& c, EcuacionRedox& r) {
    r = EcuacionRedox{};
    ReaccionDeFila(c.acida, c.fila, c.k, r);
  }

  Medio medio_;
  ItemsSinRepetir lista_;
  AsuntosProblema asuntos_;
  std::vector<std::string> hechas_;
  bool tomadas_ = false;   // a walk found every reaction on the sheet
  bool impresas_ = false;  // and every one printed in its words
};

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
  ListaEnHoja lista(medio);
  for (int i = 1; i <= n; ++i) {
    int repeticiones = 0;
    if (RndMayorQue(0.9)) ++saltos;
    EcuacionRedox r;
    const bool llena = lista.Llena();
    if (llena) {
      const long indice = g.NumVariante + i + saltos;
      lista.Recorrer(medio == Medio::Basico ? false : medio == Medio::Acido || RndMayorQue(0.5),
                     indice, r);
    }
    // Each draw that repeats an earlier item (or gives its reaction with
    // the other alkali metal) is tried again at the same row (new slots);
    // nine repeats in a row move one row on. A list can always be
    // finished: past the bound a repeat is taken. On a sheet, a draw that
    // repeats an item, or whose ionic reaction the sheet holds, gives way
    // to a walk through the tables.
    for (int intento = 1; !llena; ++intento) {
      const long indice = g.NumVariante + i + saltos;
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
      const bool repetida = lista.Tomada(r.ecuacion);
      if (lista.HayHoja()) {
        if (repetida || lista.Pesar(r) != ItemsSinRepetir::Peso::Libre)
          lista.Recorrer(acida, indice, r);
        break;
      }
      if (!repetida) break;
      if (++repeticiones > 8) {
        ++saltos;
        repeticiones = 0;
      }
      if (intento >= kMaxSorteos) break;
    }
    lista.Anotar(r);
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
