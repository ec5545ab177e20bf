#pragma once
// What start-up fixes for the whole run: the product identifier, the
// folders and the application title.

#include <filesystem>
#include <string>

struct EstadoPrograma {
  std::string ReferenciaInicio;             // the 4-character product identifier
  std::filesystem::path CarpetaPrograma;    // the program folder (lang/, img/, *.sed)
  std::filesystem::path CarpetaTemp;        // the program's private temporary folder
  std::string TituloApp;                    // the main window's caption
};

EstadoPrograma& Programa();

// The product identifier: "QCH1".
inline constexpr const char* kReferenciaProducto = "QCH1";
// The application title, under which the settings are stored too.
inline constexpr const char* kTituloApp = "Tembrolux - Quillomar - Chemistry";

// The "lang" folder under the program folder.
std::filesystem::path CarpetaIdiomas();

// A temporary folder as the system reports it, without a trailing "/" or "\".
std::string SinSeparadorFinal(std::string folder);
