#pragma once
// Whole-file reading and safe writing. Paths are native (UTF-8 on Linux) and
// never pass through the Windows-1252 text type; file contents are bytes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace files {

using Path = std::filesystem::path;

// The whole file as bytes; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const Path& path);

// Whether a write first removes what earlier saves of the same file left
// when they were cut short. That looks through the whole folder: a caller
// writing many files into a folder of its own has nothing to clear.
enum class Limpieza { TemporalesViejos, Ninguna };

// Writes `bytes` to `path` atomically: into a temporary file in the same
// folder (".NAME.XXXXXX", locked while it is written), flushed to disk,
// then renamed over `path`. On any failure `path` is as it was (absent or
// with its old contents) and no temporary file is left behind. A file that is replaced keeps its
// permissions; a symbolic link is written through (its target is replaced, the link stays); the
// temporary files of an earlier save of the same file that was cut short
// are removed unless `limpieza` says not to. `error` receives a short reason.
bool WriteFileAtomic(const Path& path, std::string_view bytes, std::string* error = nullptr,
                     Limpieza limpieza = Limpieza::TemporalesViejos);

// A file written piece by piece and then put in place atomically, as
// WriteFileAtomic does with bytes at hand: the pieces go into a temporary
// file beside `path`; every write, the flush to disk and the close are
// checked, and only a file written whole is renamed over `path`. Until
// then `path` is as it was. A writing that fails, is given up or is
// destroyed before Confirmar leaves no temporary file. The first failure
// is kept (its errno and the system's text) and stops all further writes.
class EscrituraAtomica {
 public:
  explicit EscrituraAtomica(const Path& path, Limpieza limpieza = Limpieza::TemporalesViejos);
  ~EscrituraAtomica();
  EscrituraAtomica(const EscrituraAtomica&) = delete;
  EscrituraAtomica& operator=(const EscrituraAtomica&) = delete;

  // Appends `bytes`; false once anything failed. Small pieces are gathered
  // and written in large ones.
  bool Escribir(std::string_view bytes);
  // Writes what is gathered, flushes it to disk, closes the file and puts
  // it in place; false (and `path` as it was) when any step failed. With
  // `reemplazar` false a file already at `path` is never replaced: the
  // writing then fails with EEXIST, whoever put that file there meanwhile.
  bool Confirmar(bool reemplazar = true);
  // Gives the writing up: the temporary file goes, `path` stays as it was.
  void Abandonar();

  bool Fallo() const { return error_ != 0; }
  // The errno of the first failure (0 while there is none).
  int Error() const { return error_; }
  // The system's text for it ("No space left on device").
  std::string TextoError() const;
  // The file that is replaced (`path` with its links followed).
  const Path& Destino() const { return destino_; }

 private:
  bool EscribirTodo(std::string_view bytes);
  bool Volcar();
  bool PonerEnSuSitio(bool reemplazar);
  void Fallar(int error);

  Path destino_;
  std::string temporal_;
  int fd_ = -1;
  int error_ = 0;
  bool terminada_ = false;
  std::string pendiente_;  // gathered, not yet written
};

// Writes `bytes` to `path` as WriteFileAtomic does, but only where no file
// is: a file already at `path`, or one another program puts there while
// this one writes, is left as it is.
enum class Nuevo { Escrito, Existe, Fallo };
Nuevo WriteFileNew(const Path& path, std::string_view bytes, std::string* error = nullptr);

// Removes the temporary files that earlier saves of `path` (the file a
// link leads to) left when they were cut short, the program killed or the
// machine off: files of ours named as WriteFileAtomic names them, that no
// save holds locked and that nothing wrote to for a few seconds. A save in
// progress in another instance keeps its file. Returns how many went.
int QuitarTemporalesViejos(const Path& path);

// One running program's use of something that several share, such as a
// folder of files: it holds `archivo` locked shared while it lives (the
// file is made, private to the user, when missing; a program that holds
// it alone is waited for). The lock goes with the program, however it
// ends, and is not handed down to the programs it starts.
class UsoCompartido {
 public:
  explicit UsoCompartido(const Path& archivo);
  ~UsoCompartido();
  UsoCompartido(const UsoCompartido&) = delete;
  UsoCompartido& operator=(const UsoCompartido&) = delete;

  // False when the file could not be made or locked.
  bool Tomado() const { return fd_ >= 0; }
  // Holds the file alone when no other use of it is left, and then stays
  // the only one until this use ends: true. False while another holds it;
  // this use then stays as it was, shared.
  bool SoloYo();
  // Whether another use of the same file is held now (another running
  // program's, or another of this one's); this use stays shared and held
  // throughout. A program that ended, however, holds none.
  bool OtrosLoUsan();

 private:
  int fd_ = -1;
};

// The file a path names after following symbolic links to their end (the
// path itself when it is no link); a link to nowhere gives the path it
// points to. What WriteFileAtomic writes.
Path DestinoFinal(const Path& path);

// A 64-bit hash of `bytes` (FNV-1a): tells apart the contents of two
// files without keeping either.
uint64_t Huella(std::string_view bytes);

bool RenameFile(const Path& from, const Path& to);
bool DeleteFile(const Path& path);
bool FileExists(const Path& path);    // a regular file (or a link to one)
bool FolderExists(const Path& path);  // a folder (or a link to one)
// Creates the folder and any missing parents; true when it exists afterwards.
bool CreateFolder(const Path& path);

}  // namespace files
