#pragma once
// Educational systems: ".sed" files in the program folder that organise the
// catalogue by a school system's own subjects instead of the modules' own.
// A file names the system between "<NOMSYS>" and "</NOMSYS>" and lists its
// subjects in "<ASIG>" blocks, each with "<NOM>" (the subject's name),
// "<MODG>" (its subject text file in the lang folder), "<IMG>" (its picture
// in the program folder) and "<MODB>" (its base areas; "<QUI>" marks a
// chemistry subject). Tags match with case; values are kept as written.
//
// The subject texts (core/modules/subject_texts.h) then say which types each
// subject offers and under which labels (core/modules/topic_labels.h).

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The most subjects a system holds, and the most systems listed.
inline constexpr int kMaxAsignaturas = 99;
inline constexpr int kMaxSistemas = 99;

struct DatosSYSEDU {
  // The chosen system: its ".sed" file name in the program folder and its
  // name; both empty when none is chosen (the modules' own organisation).
  std::string SYSEDU_Archivo;
  std::string SYSEDU_Nombre;
  // The systems found in the program folder, entries 1 to 99 in the same
  // order; an empty name ends the list.
  std::array<std::string, kMaxSistemas + 1> SYSEDU_Archivos;
  std::array<std::string, kMaxSistemas + 1> SYSEDU_Nombres;
  // The subjects of the chosen system, entries 1 to N_ASIG, as written in
  // the file; ASIG_MODB upper-cased.
  int N_ASIG = 0;
  std::array<std::string, kMaxAsignaturas + 1> ASIG_NOM;
  std::array<std::string, kMaxAsignaturas + 1> ASIG_MODG;
  std::array<std::string, kMaxAsignaturas + 1> ASIG_IMG;
  std::array<std::string, kMaxAsignaturas + 1> ASIG_MODB;
};

DatosSYSEDU& SistemaEducativo();

// ---- Reading a ".sed" file ------------------------------------------------

// The system name of a ".sed" file: the text between the first "<NOMSYS>"
// and the first "</NOMSYS>", cut to 80 characters; empty for an empty path, a missing or
// unreadable file, a missing tag or the end tag first.
std::string LeerNombreSYSEDU(const std::filesystem::path& ruta);

struct BloqueAsignatura {
  std::string NOM, MODG, IMG, MODB;  // MODB as written
};

// The subject blocks of a ".sed" file's contents, in file order; a
// subject's name is cut to 80 characters. A block that lacks one of its
// four tags, has a closing tag before its opening one, or a file name or
// area list longer than 255 characters, spoils the whole file: `Error` then says which block and
// tag, and `Bloques` holds the blocks read before it. Blocks beyond the 99th are counted in
// `Sobrantes` and not kept.
struct LecturaSED {
  std::vector<BloqueAsignatura> Bloques;
  int Sobrantes = 0;
  std::string Error;  // empty when the file is sound
};
LecturaSED LeerBloquesSED(std::string_view contenido);

// ---- The chosen system --------------------------------------------------

// The path of a system file or subject text file named in a setting or a
// ".sed" file: a plain file name of the given folder. A name with a folder
// part ("/", "\", "..") gives nothing, so that no setting or system file
// reaches files elsewhere. A name that exists only in another letter case
// (files written on systems that ignore case) is found as well.
std::optional<std::filesystem::path> ArchivoDeCarpeta(const std::filesystem::path& carpeta,
                                                      const std::string& nombre);

// Reads the subjects of SYSEDU_Archivo into N_ASIG and the ASIG_ lists.
// No system, a missing or unreadable file, a spoilt block or a file with
// no whole subject block give no subjects (N_ASIG 0). A file with more
// than 99 subjects keeps the first 99 and says so in a message. Returns
// what was wrong with the file, starting with its name ("" when nothing),
// for the callers that report it.
std::string CargarAsignaturasSYSEDU();

// Lists the ".sed" files of the program folder (extension in any case) with
// their names into SYSEDU_Archivos and SYSEDU_Nombres: named systems first,
// by file name, then the files without a name (which would end the list);
// at most 99. Returns how many were listed.
int ListarSistemasEducativos();

// Picks a system as the wizard does: SYSEDU_Archivo and SYSEDU_Nombre, its
// subjects and their texts, and a catalogue to be rebuilt. An empty name
// picks no system. Returns what CargarAsignaturasSYSEDU reported.
std::string ElegirSistemaEducativo(const std::string& archivo);
