#pragma once
// A PDF document drawn with Qt's PDF writer into a file, safely: what the
// writer puts out goes into a temporary file beside the chosen one
// (files::EscrituraAtomica), every write of it checked, and that file takes
// the place of the chosen one only once it is whole; its text is then
// written compactly (pdf_compact.h). A disk that fills up, or any other
// failure to write, leaves the chosen file as it was (a file of that name
// from before kept whole, or none at all) and no temporary file, and the
// document says which failure it was.

#include <QPdfWriter>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/files.h"

class DispositivoEscritura;

class DocumentoPdf {
 public:
  // `limpieza`: whether leftovers of earlier writings of the same file cut
  // short are looked for and removed first (files.h).
  explicit DocumentoPdf(const std::filesystem::path& destino,
                        files::Limpieza limpieza = files::Limpieza::TemporalesViejos);
  // A document not ended is given up.
  ~DocumentoPdf();
  DocumentoPdf(const DocumentoPdf&) = delete;
  DocumentoPdf& operator=(const DocumentoPdf&) = delete;

  // The device the pages are drawn on; its page layout, resolution and
  // names are the caller's.
  QPdfWriter& Writer() { return *writer_; }
  // Once the writer has ended the document (the painter on it ended): the
  // file put in place and, with `compactar`, written compactly. False when
  // the file could not be written whole; the chosen file is then as it was.
  bool Terminar(bool compactar = true);
  // Nothing is written: the chosen file stays as it was.
  void Abandonar();

  // True once a write failed.
  bool Fallo() const;
  // The errno of the failure (0 while there is none).
  int Error() const;

 private:
  std::unique_ptr<files::EscrituraAtomica> escritura_;
  std::unique_ptr<DispositivoEscritura> dispositivo_;
  std::unique_ptr<QPdfWriter> writer_;
  bool terminado_ = false;
};

// The system's text for the failure `error` (an errno), as Windows-1252
// text for the program's messages.
std::string TextoErrorSistema(int error);
// Whether `error` says that the disk (or the user's share of it) is full.
bool EsDiscoLleno(int error);
