#pragma once
// The educational systems: ".sed" files in the program folder, each naming
// a school system between "<NOMSYS>" and "</NOMSYS>". The main window lists
// them at start-up; the chosen one is remembered in the settings.

#include <array>
#include <filesystem>
#include <string>

struct DatosSYSEDU {
  // The chosen ".sed" file name, relative to the program folder, and its
  // system name; both empty when no system is chosen.
  std::string SYSEDU_Archivo;
  std::string SYSEDU_Nombre;
  // The systems found at start-up, entries 1 to 99 in the same order; an
  // empty name ends the list.
  std::array<std::string, 100> SYSEDU_Archivos;
  std::array<std::string, 100> SYSEDU_Nombres;
};

DatosSYSEDU& SistemaEducativo();

// The text between the first "<NOMSYS>" and the first "</NOMSYS>" of the
// file; empty for an empty path, a missing or unreadable file, a missing tag
// or an end tag before the start tag.
std::string LeerNombreSYSEDU(const std::filesystem::path& ruta);
