/*
 * Writes a problem as a fixed-layout clipboard record and reads one back, refusing any text whose
 * prefix, module, code, markers or pictures fail a check. The reader walks the same offsets the
 * writer lays out, in the same order, and reports the first check that fails. Only a fully checked
 * record carries a TProblema, so callers test Problema rather than Fallo.
 */
#include "core/collection/clipboard_record.h"

#include <algorithm>

#include "core/collection/collection_format.h"
#include "core/modules/module_registry.h"
#include "core/modules/problem_code.h"
#include "engine/picture_files.h"

namespace {

constexpr std::string_view kAbreEnu = "#ENU(", kCierraEnu = "#ENU)", kAbreSol = "#SOL(",
                           kCierraSol = "#SOL)";

// Trims spaces only; an all-blank field gives an empty view.
std::string_view SinBlancos(std::string_view s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// True for an empty view; callers always pass fixed-length slices.
bool SoloDigitos(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes at most four digits here, so the value fits int16_t (9999 at most).
int16_t Numero(std::string_view digitos) {
  int v = 0;
  for (char c : digitos) v = v * 10 + (c - '0');
  return static_cast<int16_t>(v);
}

bool TieneMarcador(std::string_view texto) {
  for (std::string_view m : {kAbreEnu, kCierraEnu, kAbreSol, kCierraSol}) {
    if (texto.find(m) != std::string_view::npos) return true;
  }
  return false;
}

// Every "#IMG(" construct whole, naming a plain file: no path leads a
// pasted text out of the picture folders, and the collection stays savable.
bool ImagenesSeguras(std::string_view texto) {
  // The search starts where a collection file's header ends.
  const NombresImagenes nombres = BuscarNombresImagenes(std::string(100, ' ') + std::string(texto));
  // A malformed construct refuses the whole text.
  if (nombres.Error) return false;
  return std::all_of(nombres.Nombres.begin(), nombres.Nombres.end(),
                     [](const std::string& n) { return imagenes::NombreSeguro(n); });
}

// A failed read carries no problem, only the reason.
RegistroLeido Fallo(FalloRegistro f) {
  RegistroLeido r;
  r.Fallo = f;
  return r;
}

}  // namespace

bool ModuloConocido(std::string_view nombre) {
  return std::find(kModulosTema.begin(), kModulosTema.end(), nombre) != kModulosTema.end() ||
         BuscarModuloRegistrado(nombre) != nullptr;
}

std::string RegistroPortapapeles(const TProblema& p) {
  // Pads with blanks, then cuts to 80 characters: "ANEU_QUIM_TER" gets 67 blanks, and longer names
  // are truncated.
  std::string modulo = p.Modulo + std::string(kLargoModuloPortapapeles, ' ');
  modulo.resize(kLargoModuloPortapapeles);
  std::string r(kPrefijoPortapapeles);
  r += modulo;
  r += CodigoProblema(p.NumTipo, p.Aux, p.NumVariante, p.NumApartados, p.OpcionA, p.OpcionB);
  r += kAbreEnu;
  r += p.Enunciado;
  r += kCierraEnu;
  r += kAbreSol;
  r += p.Solucion;
  r += kCierraSol;
  return r;
}

bool EmpiezaComoRegistro(std::string_view texto) {
  return texto.starts_with(kPrefijoPortapapeles);
}

RegistroLeido LeerRegistroPortapapeles(std::string_view texto,
                                       const std::function<bool(std::string_view)>& conocido) {
  if (!EmpiezaComoRegistro(texto)) return Fallo(FalloRegistro::SinPrefijo);
  // This length check keeps the fixed offsets below in range: module at 18, code at 98 (18+80) and
  // texts at 114 (98+16).
  if (texto.size() < kLargoFijoPortapapeles) return Fallo(FalloRegistro::Corto);
  const std::string_view modulo =
      SinBlancos(texto.substr(kPrefijoPortapapeles.size(), kLargoModuloPortapapeles));
  if (modulo.empty()) return Fallo(FalloRegistro::SinModulo);
  // An empty `conocido` falls back to ModuloConocido.
  if (!(conocido ? conocido(modulo) : ModuloConocido(modulo))) {
    return Fallo(FalloRegistro::ModuloDesconocido);
  }
  const std::string_view codigo = texto.substr(98, 16);
  if (!SoloDigitos(codigo)) return Fallo(FalloRegistro::CodigoNoNumerico);

  // "#ENU(" E "#ENU)#SOL(" S "#SOL)", with no marker inside E or S: the
  // split is then the only one there is.
  const std::string_view x = texto.substr(114);
  const size_t medio = x.find("#ENU)#SOL(");
  if (!x.starts_with(kAbreEnu) || !x.ends_with(kCierraSol) || medio == std::string_view::npos ||
      medio < kAbreEnu.size() || x.size() < medio + 15) {
    return Fallo(FalloRegistro::Marcadores);
  }
  const std::string_view enunciado = x.substr(5, medio - 5);
  const std::string_view solucion = x.substr(medio + 10, x.size() - medio - 15);
  // A marker inside either text would make the split ambiguous, so it is refused.
  if (TieneMarcador(enunciado) || TieneMarcador(solucion)) return Fallo(FalloRegistro::Marcadores);
  if (!ImagenesSeguras(enunciado) || !ImagenesSeguras(solucion)) {
    return Fallo(FalloRegistro::ImagenNoSegura);
  }

  TProblema p;
  p.Modulo = std::string(modulo);
  // The 16 code digits split as 3, 3, 4, 2, 2 and 2, matching what CodigoProblema writes.
  p.NumTipo = Numero(codigo.substr(0, 3));
  p.Aux = Numero(codigo.substr(3, 3));
  p.NumVariante = Numero(codigo.substr(6, 4));
  p.NumApartados = Numero(codigo.substr(10, 2));
  p.OpcionA = Numero(codigo.substr(12, 2));
  p.OpcionB = Numero(codigo.substr(14, 2));
  p.Enunciado = std::string(enunciado);
  p.Solucion = std::string(solucion);
  // Fallo keeps its default here; a present Problema is what marks success.
  RegistroLeido r;
  r.Problema = std::move(p);
  return r;
}
