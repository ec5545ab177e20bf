/*
 * Turns versions into comparable numbers, the clock into a day count, and the update server's
 * answer into an offer. LeerRespuestaActualizacion finds the version entry with Entrada and splits
 * it at two dots. It reads each part with Parte and compares the weights PesoVersion gives both
 * versions. Only for a newer version does it read and check the address entry. Arranque keeps one
 * state shared by the whole process.
 */
#include "core/program/update_answer.h"

#include <cmath>
#include <ctime>

#include "platform/runtime.h"

EstadoArranque& Arranque() {
  static EstadoArranque state;
  return state;
}

VersionPrograma VersionInstalada() {
  return {QC_VERSION_MAJOR, QC_VERSION_MINOR, QC_VERSION_PATCH};
}

std::optional<int32_t> PesoVersion(const VersionPrograma& v) {
  const int64_t peso =
      int64_t{v.Mayor} * 1'000'000 + int64_t{v.Menor} * 1'000 + int64_t{v.Revision};
  // The sum is taken in 64 bits, so the range test itself cannot overflow: a major part of 3000
  // weighs 3,000,000,000, which is above INT32_MAX, and gives nothing.
  if (peso < INT32_MIN || peso > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(peso);
}

std::string TextoVersion(const VersionPrograma& v) {
  return std::to_string(v.Mayor) + "." + std::to_string(v.Menor) + "." + std::to_string(v.Revision);
}

double NumeroDia(std::time_t momento) {
  std::tm local{};
  localtime_r(&momento, &local);
  // Days from 30 December 1899 to the local date, by the civil calendar.
  std::tm base{};
  base.tm_year = -1;  // 1899
  base.tm_mon = 11;
  base.tm_mday = 30;
  base.tm_hour = 12;
  std::tm dia = local;
  dia.tm_hour = 12;
  dia.tm_min = dia.tm_sec = 0;
  dia.tm_isdst = base.tm_isdst = -1;
  // Both dates are set to noon and converted with timegm, so the time zone and summer time cannot
  // shift the difference, and rounding leaves whole days. For noon on 1 January 1900 this gives 2,
  // and the time of day then adds 0.5, making 2.5.
  const double dias = std::round(std::difftime(timegm(&dia), timegm(&base)) / 86400.0);
  return dias + (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

std::string TextoNumeroDia(double dia) {
  return rt::NumTextTrim(dia);
}

double LeerNumeroAjuste(std::string_view texto) {
  return rt::Val(texto);
}

bool ComprobacionDebida(double ahora, double ultima, double periodo) {
  // The test is written as a negated less-than, so a NaN difference counts as due. With ahora
  // 45130, ultima 45123 and periodo 7, the test 7 < 7 is false, so the check is due.
  return !(ahora - ultima < periodo);
}

namespace {

// The value of the first "<id><sufijo>" entry: the text after the key up to
// the first ";" after it; nothing without the entry or its ";".
std::optional<std::string_view> Entrada(std::string_view respuesta, std::string_view id,
                                        std::string_view sufijo) {
  const std::string clave = std::string(id) + std::string(sufijo);
  const size_t at = respuesta.find(clave);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view resto = respuesta.substr(at + clave.size());
  const size_t fin = resto.find(';');
  if (fin == std::string_view::npos) return std::nullopt;
  return resto.substr(0, fin);
}

// A version part by the leading-number rule, rounded halves to even.
std::optional<int> Parte(std::string_view texto) {
  const double x = rt::RoundHalfEven(rt::Val(texto));
  // The negated test also turns away NaN, and it keeps the cast to int in range.
  if (!(std::fabs(x) < 2e9)) return std::nullopt;
  return static_cast<int>(x);
}

}  // namespace

LecturaRespuesta LeerRespuestaActualizacion(std::string_view respuesta,
                                            std::string_view id_producto,
                                            const VersionPrograma& instalada) {
  LecturaRespuesta lectura;
  if (id_producto.empty() || respuesta.size() > kMaxLargoRespuesta) return lectura;
  const auto version = Entrada(respuesta, id_producto, "_VER=");
  if (!version || version->empty()) return lectura;
  const size_t punto1 = version->find('.');
  if (punto1 == std::string_view::npos) return lectura;
  const std::string_view tras1 = version->substr(punto1 + 1);
  const size_t punto2 = tras1.find('.');
  // Fewer than two dots makes the answer not valid. With "1.19.2" the parts are "1", "19" and "2",
  // and everything after the second dot goes to the revision.
  if (punto2 == std::string_view::npos) return lectura;
  const auto mayor = Parte(version->substr(0, punto1));
  const auto menor = Parte(tras1.substr(0, punto2));
  const auto revision = Parte(tras1.substr(punto2 + 1));
  if (!mayor || !menor || !revision) return lectura;
  const VersionPrograma ofrecida{*mayor, *menor, *revision};
  const auto disponible = PesoVersion(ofrecida);
  const auto nuestra = PesoVersion(instalada);
  if (!disponible || !nuestra) return lectura;
  // Equal weights do not count as newer: installed 1.19.2 weighs 1019002, so an offered 1.19.2 is
  // NoMasNueva, while 1.20.0 (1020000) goes on.
  if (*disponible <= *nuestra) {
    lectura.Estado = LecturaRespuesta::NoMasNueva;
    return lectura;
  }
  const auto url = Entrada(respuesta, id_producto, "_URL=");
  // A newer version needs the address entry to be present; an empty address is accepted and kept
  // as empty.
  if (!url || (!url->empty() && !DireccionDescargaValida(*url))) return lectura;
  lectura.Estado = LecturaRespuesta::Nueva;
  lectura.Oferta = {ofrecida, std::string(*url)};
  return lectura;
}

bool DireccionDescargaValida(std::string_view url) {
  auto empieza = [&](std::string_view prefijo) {
    if (url.size() < prefijo.size()) return false;
    for (size_t i = 0; i < prefijo.size(); ++i) {
      char c = url[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefijo[i]) return false;
    }
    return true;
  };
  size_t largo = 0;
  if (empieza("http://"))
    largo = 7;
  else if (empieza("https://"))
    largo = 8;
  else
    return false;
  if (url.size() == largo || url[largo] == '/' || url[largo] == ':') return false;  // no host
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') return false;
  }
  return true;
}
