#pragma once
// The open collection: its header record, its problems, the page blocks made
// from them, and the state the main window and the page routines share
// (file, modified and busy flags, pages, recent files). The page view's
// zoom belongs to the page layout (PaginaHTFC().Zoom). One collection
// is open at a time; everything runs on the user-interface thread.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kMaxProblemas = 500;  // problems in a collection
inline constexpr int kMaxBloques = 1024;   // page blocks (at most 2 per problem)
inline constexpr int kMaxRecientes = 9;    // entries of the recent-file list

// The header record of a collection.
struct TCabecera {
  int32_t PagIni = 1;     // number printed on the first page
  int32_t PosNumPag = 0;  // page-number position: 0 none, 1-5 top, 9-13 bottom
  int32_t NProb = 0;      // problems in use, 0 to 500
  int32_t ColResPro = 0;  // colour behind each problem number (red in the low byte)
  std::string ProPre;     // text before each problem number
  std::string ProSuf;     // text after each problem number
  int32_t ProIni = 1;     // number of the first problem
  int32_t PosSol = 0;     // answers: 0 none, 1 after each problem, 2 at the end, 3 separate pages
  std::string PreTit;     // line above the title (the school)
  std::string Titulo;
  std::string PosTi1;  // two lines under the title
  std::string PosTi2;
  bool Ordena = false;  // keep topic order instead of shuffling on creation

  bool operator==(const TCabecera&) const = default;
};

// One problem: the module and code it is generated from, and its texts.
struct TProblema {
  std::string Modulo;        // generator module, e.g. "ANEU_QUIM_CEP"
  int16_t NumTipo = 0;       // problem type within the module
  int16_t Aux = 0;           // auxiliary number
  int16_t OpcionA = 0;       // problems of this type in the collection
  int16_t OpcionB = 0;       // position of this one among them
  int16_t NumApartados = 0;  // items of a list exercise
  int16_t NumVariante = 0;   // variant number
  std::string Enunciado;     // statement markup
  std::string Solucion;      // solution markup; may be empty

  bool operator==(const TProblema&) const = default;
};

// A picture the open collection's file carried: the bytes as read, which
// the pages draw and a save writes whatever else bears its name, and the
// file in the picture cache that holds exactly them (empty when they could
// not be stored there).
struct ImagenPropia {
  std::string Nombre;
  std::string Bytes;
  std::filesystem::path Archivo;
};

// A collection file as the open collection last read or wrote it: a save
// tells by these whether another program has written it since.
struct HuellaArchivo {
  std::filesystem::path Archivo;
  std::uintmax_t Tamano = 0;
  std::filesystem::file_time_type Cambio;
  uint64_t Contenido = 0;  // a hash of the bytes

  bool operator==(const HuellaArchivo&) const = default;
};

// One composed page block: markup that begins with its page mark.
struct TBloque {
  std::string Texto;
  int32_t Pagina = 0;    // 0 until the pagination places it
  int32_t Problema = 0;  // i: statement of problem i; negative: a separate answer
  // A block taller than a page continues on the pages after Pagina: where
  // in Texto (at the start of a line) each further page begins.
  std::vector<size_t> Cortes;
};

struct EstadoColeccion {
  std::filesystem::path ArchivoColeccion;  // empty until saved or read
  TCabecera Cabecera;
  // Problem i (1-based, as the program counts them) is Problemas[i - 1];
  // Cabecera.NProb of them are in use.
  std::array<TProblema, kMaxProblemas> Problemas;
  // Block k (1-based) is Bloques[k - 1]; NumBloques of them are in use.
  std::array<TBloque, kMaxBloques> Bloques;
  int32_t NumBloques = 0;  // 0: no document composed
  int32_t NumPaginas = 1;
  int16_t PaginaActual = 1;
  bool HayCambios = false;
  // What the damaged file the collection was read from, only in part, had
  // lost: a line each as the teacher was told on opening it, none for a
  // whole file. Save does not write over such a file but asks for a name,
  // as Save As does; a per-student run names the damage again, since every
  // student's collection lacks it too.
  std::vector<std::string> DanosArchivo;
  // Pictures the texts draw that the file read had lost (or never held) and
  // that the program's own pictures lack: they draw missing, whatever the
  // picture cache holds under their names, and a save leaves them out,
  // naming their problems.
  std::vector<std::string> ImagenesPerdidas;
  // The pictures the file read carried (Save As and a per-student run
  // keep them: the collection is still the one read).
  std::vector<ImagenPropia> ImagenesPropias;
  // The file as read or last written; empty while the collection has none.
  std::optional<HuellaArchivo> ArchivoEnDisco;
  bool AppOcupada = false;                    // a layout, pagination or file operation runs
  std::vector<std::string> CodigosColeccion;  // distinct module names
  // Recent collection files, most recent first; an empty path is a free entry.
  std::array<std::filesystem::path, kMaxRecientes> ArchivosRecientes;

  // The collection was read from a damaged file.
  bool ArchivoDanado() const { return !DanosArchivo.empty(); }
  TProblema& Problema(int i) { return Problemas[static_cast<size_t>(i - 1)]; }
  TBloque& Bloque(int k) { return Bloques[static_cast<size_t>(k - 1)]; }
};

EstadoColeccion& Coleccion();

// Sets the busy flag for the life of the object and restores what it was.
class Ocupada {
 public:
  Ocupada();
  ~Ocupada();
  Ocupada(const Ocupada&) = delete;
  Ocupada& operator=(const Ocupada&) = delete;

 private:
  bool previous_;
};
