#include "core/collection/recent_files.h"

#include <gtest/gtest.h>

#include "core/collection/collection_window.h"
#include "core/program_state.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "tests/support/test_support.h"

namespace {

ListaRecientes Lista(std::initializer_list<const char*> rutas) {
  ListaRecientes lista;
  size_t i = 0;
  for (const char* r : rutas) lista[i++] = r;
  return lista;
}

TEST(RecentFiles, AFileMovesToTheTop) {
  ListaRecientes lista = Lista({"/a.COL", "/b.COL", "/c.COL", "/d.COL"});
  SubirReciente(lista, "/c.COL");  // the third moves up; the first two move down
  EXPECT_EQ(lista, Lista({"/c.COL", "/a.COL", "/b.COL", "/d.COL"}));
  SubirReciente(lista, "/c.COL");
  EXPECT_EQ(lista, Lista({"/c.COL", "/a.COL", "/b.COL", "/d.COL"}));
  SubirReciente(lista, "/C.COL");  // another file on this system
  EXPECT_EQ(lista, Lista({"/C.COL", "/c.COL", "/a.COL", "/b.COL", "/d.COL"}));
}

TEST(RecentFiles, ANewFilePushesTheNinthOut) {
  ListaRecientes lista = Lista({"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"});
  SubirReciente(lista, "/new.COL");
  EXPECT_EQ(lista, Lista({"/new.COL", "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"}));
}

class RecentListWindow : public VentanaColeccion {
 public:
  void MostrarRecientes(const ListaRecientes& recientes) override { shown = recientes; }
  ListaRecientes shown;
};

TEST(RecentFiles, TheListIsKeptInTheSettingsStore) {
  testing_support::TempFolder folder;
  FileSettingsStore store(folder.path());
  SettingsStore* previous = Platform().settings;
  Platform().settings = &store;
  RecentListWindow window;
  InstalarVentana(&window);
  Coleccion().ArchivosRecientes = Lista({"/work/Gases.COL"});

  const std::filesystem::path umlaut(u8"/work/Säuren.COL");  // paths are UTF-8
  PonerArchivoReciente(umlaut);

  ListaRecientes esperada = Lista({"", "/work/Gases.COL"});
  esperada[0] = umlaut;
  EXPECT_EQ(window.shown, esperada);
  EXPECT_EQ(store.Get(kTituloApp, "Reciente", "Archivo1"), "/work/Säuren.COL");
  EXPECT_EQ(store.Get(kTituloApp, "Reciente", "Titulo1"), "Säuren.COL");
  EXPECT_EQ(store.Get(kTituloApp, "Reciente", "Titulo3"), "Reciente");
  EXPECT_EQ(store.Get(kTituloApp, "Reciente", "Archivo3", "?"), "");
  ListaRecientes cargada;
  CargarRecientes(store, cargada);
  EXPECT_EQ(cargada, window.shown);

  InstalarVentana(nullptr);
  Platform().settings = previous;
  Coleccion().ArchivosRecientes = {};
}

}  // namespace
