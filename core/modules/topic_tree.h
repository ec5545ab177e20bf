#pragma once
// The wizard's topic tree: the subject root, its topics and their problem
// types, with what the teacher chose of each. The wizard builds and edits
// the rows; on Finish the main window makes one problem per unit of
// `Cantidad` of every selected type row. The rows outlive the wizard.

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kMaxItemsArbol = 390;  // rows 1 to 390; row 0 is never used

// Row kinds.
enum ClaseItem : int16_t {
  kClaseCuestion = 1,  // question type
  kClaseEjercicio = 2,
  kClaseProblema = 3,
  kClaseTeoria = 4,
  kClaseTema = 5,       // topic (folder)
  kClaseAsignatura = 6  // subject root (folder)
};

// One row of the tree.
struct ItemArbol {
  int16_t Nivel = 0;          // 0 the subject root, 1 a topic, 2 a problem type
  bool Carpeta = false;       // root and topic rows
  bool Expandido = false;     // a folder row shows its children
  std::string Nombre;         // subject name, topic name or type title
  std::string Descripcion;    // the type's description; empty for folders
  int16_t NumTipo = 0;        // problem type within its module
  std::string Modulo;         // generator module, blank-padded to 80 characters
  bool Seleccionado = false;  // the type is chosen for the collection
  int16_t Cantidad = 0;       // problems of this type
  int16_t NumApartados = 0;   // items of each problem (list exercises)
  int16_t MaxApartados = 0;   // the type's largest item count
  int16_t IndiceLista = 0;    // position (from 0) of the catalogue entry in the sorted list
  int16_t Clase = 0;          // ClaseItem
};

struct EstadoArbol {
  // Row r (1-based) is Arbol[r]; NumItemsArbol rows are in use.
  std::array<ItemArbol, kMaxItemsArbol + 1> Arbol;
  int16_t NumItemsArbol = 0;

  ItemArbol& Item(int r) { return Arbol[static_cast<size_t>(r)]; }
};

EstadoArbol& ArbolTemas();
