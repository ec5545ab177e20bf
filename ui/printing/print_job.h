#pragma once
// One print job: a surface the pages are laid out on, a new sheet between
// pages, and the end of the document. A job remembers its first failure;
// after a failure nothing more reaches the printer. Nothing reaches the
// printer before the job ends, so a job given up prints nothing.

#include <filesystem>
#include <memory>
#include <string>

#include "ui/printing/print_settings.h"

class Surface;

class TrabajoImpresion {
 public:
  virtual ~TrabajoImpresion() = default;
  // The surface of the first sheet, or nullptr when the job cannot start.
  virtual Surface* Superficie() = 0;
  // Ends the sheet drawn last and starts the next one.
  virtual bool NuevaHoja() = 0;
  // Ends the document and hands it to the printer (or writes the file).
  virtual bool Terminar() = 0;
  // Gives the job up: nothing is printed and no file is left. A job
  // destroyed before it ended is given up.
  virtual void Abortar() = 0;
  // True once the printer has reported a failure.
  virtual bool Fallo() const = 0;
  // When the job failed because its file could not be written (the PDF
  // file chosen, or the temporary one for a printer's queue): the errno of
  // that failure; else 0.
  virtual int ErrorArchivo() const { return 0; }
  // The file the job writes (or the folder where it could not make one).
  virtual std::filesystem::path ArchivoTrabajo() const { return {}; }
  // For a printer: the temporary folder its job file goes into.
  virtual std::filesystem::path CarpetaTemporal() const { return {}; }
};

// A job on the given printer or PDF file, on the program's printed page
// (A4, 600 dpi), named `titulo` in the printer's queue (UTF-8).
std::unique_ptr<TrabajoImpresion> CrearTrabajoImpresion(const DestinoImpresion& destino,
                                                        const std::string& titulo);
