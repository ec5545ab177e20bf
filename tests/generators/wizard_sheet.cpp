/*
 * Builds sheets the way the wizard does, for tests over whole sheets: catalogue types are read
 * from the built catalogue's records, and chosen types become tree rows, then problem records,
 * which are shuffled and generated. The fixture registers the generator modules and rebuilds the
 * catalogue before each test, so TiposDelCatalogo needs RecopilarCatalogo to have run.
 */
#include "tests/generators/wizard_sheet.h"

#include <algorithm>

#include "core/modules/catalogue.h"
#include "core/modules/topic_tree.h"
#include "generators/registry.h"
#include "platform/random_stream.h"

std::vector<TipoCatalogo> TiposDelCatalogo() {
  // Each record: the module tag, then kind, type and items at 232.
  std::vector<TipoCatalogo> tipos;
  const EstadoCatalogo& c = Catalogo();
  for (int i = 1; i <= c.N_BUILT_CODE; ++i) {
    const std::string& e = c.BUILT_CODE[static_cast<size_t>(i)];
    const size_t r = e.find(':') + 1;
    // Records too short for the fields read up to r+237 are skipped, as is kind '5'; kind '2'
    // marks a list.
    if (e.size() < r + 238 || e[r + 231] == '5') continue;
    tipos.push_back({e.substr(0, r - 1), std::stoi(e.substr(r + 232, 3)), std::stoi(e.substr(r + 235, 3)),
                     e[r + 231] == '2'});
  }
  return tipos;
}

std::vector<TProblema> HojaDelAsistente(const std::vector<TipoCatalogo>& elegidos, int cantidad,
                                        uint64_t semilla, CuentaRedibujos* cuenta, int items) {
  // Seeding first makes the shuffle and generation repeat for one seed.
  SharedRandom().UseFixedSeed(semilla);
  EstadoArbol arbol;
  arbol.NumItemsArbol = 1;
  arbol.Item(1).Carpeta = true;
  for (const TipoCatalogo& t : elegidos) {
    ItemArbol& fila = arbol.Item(++arbol.NumItemsArbol);
    fila.Nivel = 2;
    fila.Seleccionado = true;
    fila.Cantidad = static_cast<int16_t>(cantidad);
    fila.NumTipo = static_cast<int16_t>(t.tipo);
    fila.Modulo = t.modulo;
    // A numeric type gets no items; a list of at most 4 asked for 6 gets 4.
    fila.NumApartados = static_cast<int16_t>(t.maxItems > 0 ? std::min(t.maxItems, items) : 0);
  }
  TCabecera cabecera;
  std::vector<TProblema> problemas(kMaxProblemas);
  // The vector is cut to the count of records Arbol_to_Var returns.
  problemas.resize(static_cast<size_t>(Arbol_to_Var(arbol, cabecera, problemas)));
  Barajar(problemas);
  GenerarProblemas(problemas, {}, cuenta);
  return problemas;
}

void PruebaDeHojas::SetUp() {
  GeneratorTest::SetUp();
  RegistrarModulosGeneradores();
  // Emptied first so no earlier test's catalogue is built upon.
  Catalogo() = EstadoCatalogo{};
  RecopilarCatalogo();
  tiposCatalogo = TiposDelCatalogo();
}

void PruebaDeHojas::TearDown() {
  Catalogo() = EstadoCatalogo{};
  GeneratorTest::TearDown();
}
