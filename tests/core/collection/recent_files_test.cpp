/*
 * Tests the recent-files list: SubirReciente reorders a ListaRecientes in place, and
 * PonerArchivoReciente moves a path to the top, shows the list on the installed window and writes
 * it to the settings store Platform() points at. Tests that touch this global state swap in a
 * FileSettingsStore over a temporary folder and a recording window, then restore the previous
 * store, the window and Coleccion().ArchivosRecientes, so later tests start as before. Rewrites
 * counts replacements of the settings file to check that unchanged lists cause no writes.
 */
#include "core/collection/recent_files.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "core/collection/collection_window.h"
#include "core/program_state.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "tests/support/test_support.h"

namespace {

// Fills slots from the front in order; the slots after the given paths keep their default, empty
// path, and the expected lists compare those too.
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

// Nine paths fill the list here: the new one enters at slot 0 and "/9" drops off the end.
TEST(RecentFiles, ANewFilePushesTheNinthOut) {
  ListaRecientes lista = Lista({"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"});
  SubirReciente(lista, "/new.COL");
  EXPECT_EQ(lista, Lista({"/new.COL", "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"}));
}

// Keeps only the last list shown, which the test then compares with what CargarRecientes reads
// back from the store.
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

  // Slot 0 is set afterwards because the path is built from a u8 literal, not from the const char*
  // Lista takes.
  ListaRecientes esperada = Lista({"", "/work/Gases.COL"});
  esperada[0] = umlaut;
  EXPECT_EQ(window.shown, esperada);
  EXPECT_EQ(store.Get(kTituloApp, "Reciente", "Archivo1"), "/work/Säuren.COL");
  EXPECT_EQ(store.Get(kTituloApp, "Reciente", "Titulo1"), "Säuren.COL");
  EXPECT_EQ(store.Get(kTituloApp, "Reciente", "Titulo3"), "Reciente");
  // Slot three is unused: its file key exists with an empty value, since a missing key would
  // return the "?" default.
  EXPECT_EQ(store.Get(kTituloApp, "Reciente", "Archivo3", "?"), "");
  ListaRecientes cargada;
  CargarRecientes(store, cargada);
  EXPECT_EQ(cargada, window.shown);

  InstalarVentana(nullptr);
  Platform().settings = previous;
  Coleccion().ArchivosRecientes = {};
}

// How many times a file of a folder was put in place, as a safe rewrite
// puts the whole new file in place of the old one, since the watch began.
class Rewrites {
 public:
  Rewrites(const std::filesystem::path& folder, std::string name)
      : fd_(inotify_init1(IN_NONBLOCK)), name_(std::move(name)) {
    // IN_MOVED_TO catches a file renamed onto the settings file's name, IN_CLOSE_WRITE one written
    // in place; IN_NONBLOCK lets Count's read return when no events wait.
    inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  ~Rewrites() { close(fd_); }
  // Drains every pending event and returns the running total since construction, since count_ is
  // never reset.
  int Count() {
    alignas(inotify_event) char buffer[16384];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        // Only events naming the settings file count, so a temporary file written and then renamed
        // into place adds one, not two.
        if (event->len > 0 && name_ == event->name) ++count_;
        p += sizeof(inotify_event) + event->len;
      }
    }
    return count_;
  }

 private:
  int fd_;
  std::string name_;
  int count_ = 0;
};

// Opening a collection changes the list once: the settings file is written
// once, and not again while the list stays as it is (as when the program
// closes).
TEST(RecentFiles, EachChangeOfTheListRewritesTheSettingsOnce) {
  testing_support::TempFolder folder;
  FileSettingsStore store(folder.path());
  // Writes an unrelated key first, so the settings file exists before the watch and the test can
  // check that rewrites keep other sections.
  store.Save(kTituloApp, "Other", "Key", "value");
  SettingsStore* previous = Platform().settings;
  Platform().settings = &store;
  RecentListWindow window;
  InstalarVentana(&window);
  Coleccion().ArchivosRecientes = Lista({"/work/Gases.COL", "/work/Acids.COL"});
  Rewrites rewrites(folder.path(), store.FileOf(kTituloApp).filename().string());

  PonerArchivoReciente("/work/Redox.COL");
  EXPECT_EQ(rewrites.Count(), 1);
  // Saving the same list, putting the top path at the top again and saving an unchanged key must
  // each leave the file untouched.
  GuardarRecientes(store, Coleccion().ArchivosRecientes);
  PonerArchivoReciente("/work/Redox.COL");
  store.Save(kTituloApp, "Other", "Key", "value");
  EXPECT_EQ(rewrites.Count(), 1);
  // "/work/Acids.COL" moves from the second slot to the top, so the list changes and the file is
  // rewritten once more.
  PonerArchivoReciente("/work/Acids.COL");
  EXPECT_EQ(rewrites.Count(), 2);
  EXPECT_EQ(store.Get(kTituloApp, "Reciente", "Archivo2"), "/work/Redox.COL");
  EXPECT_EQ(store.Get(kTituloApp, "Other", "Key"), "value");

  InstalarVentana(nullptr);
  Platform().settings = previous;
  Coleccion().ArchivosRecientes = {};
}

}  // namespace
