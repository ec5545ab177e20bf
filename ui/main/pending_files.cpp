/*
 * Filters the files that come in by command line or by a drop down to the pending collection
 * files, never more than kMaxPendientes. Command-line arguments lose their blank entries first. A
 * single remaining argument is kept whatever it is, while several are cut down to ".COL" names and
 * made absolute. A drop keeps only its collection files, and AceptaArrastre looks only at the
 * first dragged file.
 */
#include "ui/main/pending_files.h"

#include "platform/cp1252.h"
#include "platform/runtime.h"

bool EsArchivoColeccion(const std::filesystem::path& archivo) {
  const std::string nombre = archivo.string();
  // Only the last four characters are upper-cased, through the Windows-1252 mapping, so ".col" and
  // ".Col" both match.
  return nombre.size() >= 4 && cp1252::ToUpper(nombre.substr(nombre.size() - 4)) == ".COL";
}

ListaArchivos ArchivosDeLineaDeOrdenes(const std::vector<std::string>& argumentos,
                                       const std::filesystem::path& carpeta) {
  std::vector<std::string> nombres;
  for (const std::string& a : argumentos) {
    if (!rt::Trim(a).empty()) nombres.push_back(a);
  }
  ListaArchivos pendientes;
  for (const std::string& nombre : nombres) {
    const std::filesystem::path archivo(nombre);
    // The count is of non-blank arguments, so "notes.txt" given alone is kept but dropped once
    // another argument stands beside it.
    if (nombres.size() > 1 && !EsArchivoColeccion(archivo)) continue;
    pendientes.push_back(archivo.is_absolute() ? archivo : (carpeta / archivo).lexically_normal());
    if (pendientes.size() == kMaxPendientes) break;
  }
  return pendientes;
}

bool AceptaArrastre(const ListaArchivos& arrastrados) {
  return !arrastrados.empty() && EsArchivoColeccion(arrastrados.front());
}

ListaArchivos ArchivosSoltados(const ListaArchivos& soltados) {
  ListaArchivos pendientes;
  for (const auto& archivo : soltados) {
    if (!EsArchivoColeccion(archivo)) continue;
    pendientes.push_back(archivo);
    if (pendientes.size() == kMaxPendientes) break;
  }
  return pendientes;
}
