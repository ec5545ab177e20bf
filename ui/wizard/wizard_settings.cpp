/*
 * Reads and writes the wizard's settings through the platform's SettingsStore, keyed by the
 * program title, a section and a key. The private helpers turn each read into a string with a
 * default and each flag into "S" or "N". LeerAjustesAsistente applies range and zero corrections,
 * AplicarAjustes copies the header's part into a TCabecera, and the Guardar functions write values
 * back. With no store, reads return their defaults and writes do nothing.
 */
#include "ui/wizard/wizard_settings.h"

#include <algorithm>

#include "core/program_state.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace {

constexpr const char* kSeccion = "Wizard";

std::string Leer(const char* seccion, const char* clave, const char* defecto) {
  SettingsStore* store = Platform().settings;
  if (!store) return defecto;
  return store->Get(Programa().TituloApp, seccion, clave, defecto);
}

void Guardar(const char* seccion, const char* clave, const std::string& valor) {
  if (SettingsStore* store = Platform().settings)
    store->Save(Programa().TituloApp, seccion, clave, valor);
}

bool Bandera(const char* clave, const char* defecto) {
  // Only the exact text "N" reads as false, so an empty or mistyped value reads as yes.
  return Leer(kSeccion, clave, defecto) != "N";
}

std::string SN(bool si) {
  return si ? "S" : "N";
}

LineaRecordada LeerLinea(const char* bandera, const char* texto) {
  LineaRecordada linea;
  linea.Recordar = Bandera(bandera, "S");
  // A line that is not kept is left with an empty Texto, because its stored text is never read.
  if (linea.Recordar) linea.Texto = Leer(kSeccion, texto, "");
  return linea;
}

void GuardarLinea(const char* bandera, const char* texto, const LineaRecordada& linea) {
  Guardar(kSeccion, bandera, SN(linea.Recordar));
  if (linea.Recordar) Guardar(kSeccion, texto, linea.Texto);
}

}  // namespace

int32_t NumeroAjuste(const std::string& texto) {
  const double v = rt::RoundHalfEven(rt::Val(texto));
  // Clamping to the int32 range before the cast keeps very large values defined: text holding 5e12
  // gives 2147483647.
  return static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

AjustesAsistente LeerAjustesAsistente() {
  AjustesAsistente a;
  a.Ordena = Bandera("Ordena", "S");
  const std::string solpos = Leer(kSeccion, "Solpos", "3");
  // An empty Solpos gives 1, not the default 3, and a number outside 0 to 3, such as 7, also falls
  // back to 1.
  a.PosSol = solpos.empty() ? 1 : NumeroAjuste(solpos);
  if (a.PosSol < 0 || a.PosSol > 3) a.PosSol = 1;
  a.ProPre = Leer(kSeccion, "Propre", "");
  a.ProSuf = Leer(kSeccion, "Prosuf", ")");
  a.PosNumPag = NumeroAjuste(Leer(kSeccion, "PagPos", "11"));
  a.ColResPro = NumeroAjuste(Leer(kSeccion, "Procol", "16777215"));
  // Zero, which includes text that holds no number, becomes 16777215, the largest 24-bit value.
  if (a.ColResPro == 0) a.ColResPro = 16777215;
  a.Showini = Bandera("Showini", "S");
  a.Showavan = Bandera("Showavan", "N");
  a.Pretit = LeerLinea("Chkpretit", "Pretit");
  a.Posti1 = LeerLinea("Chkposti1", "Posti1");
  a.Posti2 = LeerLinea("Chkposti2", "Posti2");
  return a;
}

void AplicarAjustes(const AjustesAsistente& a, TCabecera& cabecera) {
  cabecera.Ordena = a.Ordena;
  cabecera.PosSol = a.PosSol;
  cabecera.ProPre = a.ProPre;
  cabecera.ProSuf = a.ProSuf;
  cabecera.PosNumPag = a.PosNumPag;
  cabecera.ColResPro = a.ColResPro;
  // The heading lines are trimmed on their way into the header, while the settings keep them
  // exactly as typed.
  cabecera.PreTit = rt::Trim(a.Pretit.Texto);
  cabecera.PosTi1 = rt::Trim(a.Posti1.Texto);
  cabecera.PosTi2 = rt::Trim(a.Posti2.Texto);
}

void GuardarAjustes(const TCabecera& c, const EstadoVentanaAsistente& v) {
  Guardar(kSeccion, "Ordena", SN(c.Ordena));
  Guardar(kSeccion, "Solpos", std::to_string(c.PosSol));
  Guardar(kSeccion, "Propre", c.ProPre);
  Guardar(kSeccion, "Prosuf", c.ProSuf);
  Guardar(kSeccion, "Pagpos", std::to_string(c.PosNumPag));
  Guardar(kSeccion, "Procol", std::to_string(c.ColResPro));
  Guardar(kSeccion, "Asignatura", v.Asignatura);
  GuardarSistemaEducativo(v.SysEduArchivo);
  Guardar(kSeccion, "Showini", SN(v.Showini));
  Guardar(kSeccion, "Showavan", SN(v.Showavan));
}

void GuardarSistemaEducativo(const std::string& archivo) {
  Guardar("SYSEDU", "cmbtext", archivo);
}

void GuardarLineasRecordadas(const LineaRecordada& pretit, const LineaRecordada& posti1,
                             const LineaRecordada& posti2) {
  GuardarLinea("Chkpretit", "Pretit", pretit);
  GuardarLinea("Chkposti1", "Posti1", posti1);
  GuardarLinea("Chkposti2", "Posti2", posti2);
}
