/*
 * Keeps the fixed-size list of recent collection paths. SubirReciente reorders the list in memory,
 * and CargarRecientes and GuardarRecientes move it to and from the settings store in cp1252.
 * PonerArchivoReciente joins the open collection's list, the store and the window's menu in that
 * order.
 */
#include "core/collection/recent_files.h"

#include <algorithm>

#include "core/collection/collection_window.h"
#include "core/program_state.h"
#include "platform/cp1252.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace {

constexpr const char* kSeccion = "Reciente";

std::string Clave(const char* palabra, size_t indice) {
  return palabra + std::to_string(indice + 1);
}

}  // namespace

void SubirReciente(ListaRecientes& lista, const std::filesystem::path& archivo) {
  const auto encontrado = std::find(lista.begin(), lista.end(), archivo);
  // Example: with c at index 2, entries 0 and 1 move to 1 and 2, over c, and c goes to the front.
  // A path not in the list shifts every entry but the last down one, and the last is lost.
  const auto fin = encontrado == lista.end() ? lista.end() - 1 : encontrado;
  std::move_backward(lista.begin(), fin, fin + 1);
  lista.front() = archivo;
}

std::string TituloReciente(const std::filesystem::path& archivo) {
  if (archivo.empty()) return kSeccion;
  return cp1252::FromUtf8(archivo.filename().string());
}

void CargarRecientes(SettingsStore& store, ListaRecientes& lista) {
  for (size_t i = 0; i < lista.size(); ++i) {
    // Keys count from 1 (Clave adds one), and only the "Archivo" keys are read back. Captions are
    // worked out again from the paths.
    lista[i] = cp1252::ToUtf8(store.Get(kTituloApp, kSeccion, Clave("Archivo", i)));
  }
}

void GuardarRecientes(SettingsStore& store, const ListaRecientes& lista) {
  SettingsStore::Values valores;
  for (size_t i = 0; i < lista.size(); ++i) {
    valores.emplace_back(Clave("Titulo", i), TituloReciente(lista[i]));
    valores.emplace_back(Clave("Archivo", i), cp1252::FromUtf8(lista[i].string()));
  }
  store.SaveAll(kTituloApp, kSeccion, valores);
}

void PonerArchivoReciente(const std::filesystem::path& archivo) {
  ListaRecientes& lista = Coleccion().ArchivosRecientes;
  SubirReciente(lista, archivo);
  // Without a settings store the list is still moved up and shown, but not kept.
  if (Platform().settings) GuardarRecientes(*Platform().settings, lista);
  Ventana().MostrarRecientes(lista);
}
