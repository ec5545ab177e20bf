// qcdev regenerate IN.col OUT.col [--seed N] [--insert] [--repeats] PROBLEM ...
// Opens a collection file and does to each problem named, in turn, what
// the main window's Regenerate problem does (or, with --insert, what
// Insert does: a copy of the problem put before it and drawn anew; nothing
// on a collection that holds 500 problems already), with a fixed seed;
// writes the collection to OUT.col, with the pictures its problems draw
// (those the file held, and those a problem drawn anew takes from the
// program's picture folders). The collection's problems are known by what
// their texts show, as in a collection the program has just opened.
// Prints, for each problem named, whether it still repeats the sheet, and
// with --repeats the problems it repeats and what they share, as the
// program's message names them.
#include <iostream>
#include <string>
#include <vector>

#include "core/collection/collection_creation.h"
#include "core/collection/collection_format.h"
#include "core/collection/picture_folders.h"
#include "core/modules/catalogue.h"
#include "core/program/startup.h"
#include "core/texts/common_texts.h"
#include "core/texts/language_files.h"
#include "generators/registry.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/random_stream.h"
#include "tools/qcdev/commands.h"
#include "ui/main/repeat_notice.h"

namespace {

int Uso() {
  std::cerr
      << "usage: qcdev regenerate IN.col OUT.col [--seed N] [--insert] [--repeats] PROBLEM ...\n";
  return 2;
}

int Rechazar(const std::string& que) {
  std::cerr << "qcdev regenerate: " << que << '\n';
  return 1;
}

bool Entero(const std::string& texto, int minimo, int maximo, int& n) {
  if (texto.empty() || texto.size() > 6 || texto.find_first_not_of("0123456789") != std::string::npos)
    return false;
  n = std::stoi(texto);
  return n >= minimo && n <= maximo;
}

}  // namespace

int RunRegenerate(const Args& arguments) {
  Args args = arguments;
  std::string semilla = "1";
  TakeOption(args, "--seed", semilla);
  const bool insertar = TakeFlag(args, "--insert");
  const bool repeticiones = TakeFlag(args, "--repeats");
  int semillaN = 0;
  if (args.size() < 3) return Uso();
  if (!Entero(semilla, 0, 999999, semillaN))
    return Rechazar("the seed \"" + semilla + "\" is not a whole number from 0 to 999999");
  const std::optional<std::string> bytes = files::ReadWholeFile(args[0]);
  if (!bytes) return Rechazar("cannot read " + args[0]);
  LecturaColeccion leida = LeerBytesColeccion(*bytes);
  if (!leida.Coleccion) return Rechazar(args[0] + ": " + leida.Error.Mensaje);
  ColeccionLeida& coleccion = *leida.Coleccion;
  std::vector<TProblema>& hoja = coleccion.Problemas;
  std::vector<int> numeros;
  for (size_t i = 2; i < args.size(); ++i) {
    int n = 0;
    if (!Entero(args[i], 1, static_cast<int>(hoja.size()), n))
      return Rechazar("\"" + args[i] + "\" is not a problem of the collection (1 to " +
                      std::to_string(hoja.size()) + ")");
    numeros.push_back(n);
  }

  IniciarPrograma();
  RegistrarModulosGeneradores();
  RecopilarCatalogo();
  TablaIdioma principal("MAI");
  Comunes().TxtError_in_module = principal.GetL_win("Error_in_module");
  Comunes().TxtError_no_routine = principal.GetL_win("Error_no_routine");
  SharedRandom().UseFixedSeed(static_cast<uint64_t>(semillaN));
  for (const int n : numeros) {
    if (insertar) {
      // Insert does nothing on a full collection, as in the program.
      if (hoja.size() >= static_cast<size_t>(kMaxProblemas)) {
        std::cout << "problem " << n << ": nothing inserted, the collection holds " << kMaxProblemas
                  << " problems\n";
        continue;
      }
      hoja.insert(hoja.begin() + (n - 1), hoja[static_cast<size_t>(n - 1)]);
    }
    const bool repite = RegenerarEnHoja(hoja, static_cast<size_t>(n - 1));
    std::cout << "problem " << n << (repite ? ": still repeats the sheet\n" : ": drawn anew\n");
    // As the program's message names them.
    const int32_t indice = n - 1;
    if (repite && repeticiones)
      ImprimirRepeticiones(
          RepeticionesEnHoja(hoja, std::span<const int32_t>(&indice, 1), kLineasAviso),
          coleccion.Cabecera.ProIni, kLineasAviso);
  }
  coleccion.Cabecera.NProb = static_cast<int32_t>(hoja.size());
  // The pictures the file holds go with it; a problem drawn anew may draw
  // others, which come from the program's folders, as when the program
  // saves the collection.
  const ArchivoEscrito escrito =
      EscribirBytesColeccion(coleccion.Cabecera, hoja, [&coleccion](const std::string& nombre) {
        ImagenBuscada imagen;
        for (const ImagenColeccion& i : coleccion.Imagenes)
          if (i.Nombre == nombre) imagen.Bytes = i.Bytes;
        if (!imagen.Bytes)
          if (const auto archivo = BuscarArchivoImagen(nombre))
            imagen.Bytes = files::ReadWholeFile(*archivo);
        return imagen;
      });
  if (escrito.Error)
    return Rechazar(args[1] + " was not written: " +
                    (escrito.Error->ImagenFaltante
                         ? "a picture that one of its problems uses could not be found: " +
                               cp1252::ToUtf8(*escrito.Error->ImagenFaltante)
                         : escrito.Error->Descripcion));
  std::string error;
  if (!files::WriteFileAtomic(args[1], escrito.Bytes, &error)) return Rechazar(error);
  return 0;
}
