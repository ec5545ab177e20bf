#pragma once
// The wizard's settings in the per-user store (section "Wizard", and the
// educational system in "SYSEDU"/"cmbtext"): what a new collection starts
// with, read once when the wizard opens and written when it closes. Flags
// are "S"/"N" (anything but exactly "N" reads as yes); numbers are their
// decimal text.

#include <cstdint>
#include <string>

#include "core/collection/collection_state.h"

// One remembered heading line of the titles page: whether it is kept as the
// default ("Chkpretit") and its text as typed ("Pretit").
struct LineaRecordada {
  bool Recordar = true;
  std::string Texto;
};

struct AjustesAsistente {
  bool Ordena = true;            // "Ordena"
  int32_t PosSol = 3;            // "Solpos": 0 to 3; empty or out of range gives 1
  std::string ProPre;            // "Propre"
  std::string ProSuf = ")";      // "Prosuf"
  int32_t PosNumPag = 11;        // "PagPos", taken as it stands
  int32_t ColResPro = 16777215;  // "Procol"; 0 gives white
  bool Showini = true;           // start on the welcome page
  bool Showavan = false;         // show the advanced pages
  LineaRecordada Pretit, Posti1, Posti2;
};

// The settings with their defaults and corrections. The text of a line
// whose flag is "N" is not read (the line starts empty).
AjustesAsistente LeerAjustesAsistente();

// Copies the header's part of the settings into `cabecera`.
void AplicarAjustes(const AjustesAsistente& a, TCabecera& cabecera);

// What GuardarAjustes writes besides the header's fields.
struct EstadoVentanaAsistente {
  std::string Asignatura;     // the chosen subject's name, "" for none
  std::string SysEduArchivo;  // the chosen system's file, "" for none
  bool Showini = true;
  bool Showavan = false;
};

// Writes "Ordena", "Solpos", "Propre", "Prosuf", "Pagpos", "Procol" from the
// header, then "Asignatura", "SYSEDU"/"cmbtext", "Showini", "Showavan".
void GuardarAjustes(const TCabecera& cabecera, const EstadoVentanaAsistente& ventana);

// Writes the chosen system at once ("SYSEDU"/"cmbtext").
void GuardarSistemaEducativo(const std::string& archivo);

// Finish's remembered lines: the flag always, the text only when the line
// is kept (a line no longer kept keeps its old text in the store).
void GuardarLineasRecordadas(const LineaRecordada& pretit, const LineaRecordada& posti1,
                             const LineaRecordada& posti2);

// The number a setting holds: the number its text begins with, rounded to
// the nearest whole number (halves to even); 0 when it has none.
int32_t NumeroAjuste(const std::string& texto);
