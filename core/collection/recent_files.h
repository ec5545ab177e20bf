#pragma once
// The list of recently opened or saved collection files: nine paths, most
// recent first, kept in the settings store (section "Reciente", keys
// "Archivo1".."Archivo9" for the paths and "Titulo1".."Titulo9" for the
// captions the File menu shows).

#include <array>
#include <filesystem>
#include <string>

#include "core/collection/collection_state.h"

class SettingsStore;

using ListaRecientes = std::array<std::filesystem::path, kMaxRecientes>;

// Moves `archivo` to the top: a file already in the list moves up and the
// entries above its old place move down one; a new file pushes the ninth
// out. Paths compare exactly, as the file system does.
void SubirReciente(ListaRecientes& lista, const std::filesystem::path& archivo);

// The caption of an entry: its file name, or the placeholder "Reciente" of
// a free entry.
std::string TituloReciente(const std::filesystem::path& archivo);

void CargarRecientes(SettingsStore& store, ListaRecientes& lista);
void GuardarRecientes(SettingsStore& store, const ListaRecientes& lista);

// What opening and saving a file do: the file goes to the top of the open
// collection's list, the list is stored and the window's menu follows.
void PonerArchivoReciente(const std::filesystem::path& archivo);
