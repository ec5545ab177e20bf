#pragma once
// The subjects the wizard offers: the distinct subject names of the
// catalogue, ordered by the chosen educational system (or, without one,
// by a rough family code), and the picture that stands for each. Plain
// routines; the subject page (subject_page.h) shows them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/modules/catalogue.h"
#include "core/modules/educational_system.h"

inline constexpr int kMaxAsignaturasOfrecidas = 33;  // 11 rows of 3 on the grid

// The distinct subject names of the catalogue (trimmed, compared with
// case), in catalogue order; at most 99.
std::vector<std::string> NombresAsignaturas(const EstadoCatalogo& catalogo);

// The three-digit sort code of a subject: with a system, 100 + its place in
// the system file (N_ASIG + 101 when the file does not name it); without
// one, "001" mathematics, "002" physics, "003" chemistry, "000" the rest.
std::string CodigoOrdenAsignatura(const std::string& nombre, const DatosSYSEDU& sistema);

// The items of the hidden subject list: code, one blank, name, sorted by
// text without regard to case; the subject is the item from its fifth
// character on. Only the first 33 names are offered.
std::vector<std::string> ListaAsignaturas(const std::vector<std::string>& nombres,
                                          const DatosSYSEDU& sistema);

// The subject name of a list item (from its fifth character on).
std::string NombreDeItem(const std::string& item);

// The picture file of a subject in the program folder: the system's own
// picture for the subject, "nada.jpg" for a subject it does not name, or,
// without a system, the subject's name and ".jpg". Nothing when the file
// does not exist or the name would reach outside the folder.
std::optional<std::filesystem::path> ImagenAsignatura(const std::string& nombre,
                                                      const DatosSYSEDU& sistema,
                                                      const std::filesystem::path& carpeta);
