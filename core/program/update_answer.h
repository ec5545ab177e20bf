#pragma once
// The answer of the maker's update server, and the arithmetic of the update
// check: when a check is due, what a version number weighs, and what the
// answer offers. Plain functions; the download itself is the window side's.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// A program version: major, minor and revision.
struct VersionPrograma {
  int Mayor = 0;
  int Menor = 0;
  int Revision = 0;
};

// The running program's own version.
VersionPrograma VersionInstalada();

// major × 1,000,000 + minor × 1,000 + revision; nothing when a part is out
// of range (the weight must fit in 32 bits).
std::optional<int32_t> PesoVersion(const VersionPrograma& v);

// "1.19.2": the three numbers joined with ".".
std::string TextoVersion(const VersionPrograma& v);

// The local date and time as a count of days since 30 December 1899, the
// fraction being the time of day (noon on 1 January 1900 is 2.5), and its
// text as the settings keep it ("45123.5678356481": up to 15 significant
// digits, "." as the point, no exponent, no blank).
double NumeroDia(std::time_t momento);
std::string TextoNumeroDia(double dia);

// A day count or a period read back from the settings: the number the text
// begins with, 0 when it begins with none.
double LeerNumeroAjuste(std::string_view texto);

// An automatic check is due when `periodo` days have passed since `ultima`
// (exactly that many counts as due).
bool ComprobacionDebida(double ahora, double ultima, double periodo);

// What an answer offers.
struct OfertaVersion {
  VersionPrograma Version;  // the version offered
  std::string Url;          // its download address as written (may be empty)
};

// What an answer says.
struct LecturaRespuesta {
  enum EstadoLectura { NoValida, NoMasNueva, Nueva };
  EstadoLectura Estado = NoValida;
  OfertaVersion Oferta;  // meaningful when Nueva
};

// Reads an answer: the first "<id>_VER=" entry gives three "."-separated
// numbers up to its ";", the first "<id>_URL=" entry the address up to its
// ";". A version newer than `instalada` with an address entry is an offer;
// a version not newer offers nothing; anything else, or an address that is
// neither empty nor a web address (DireccionDescargaValida), is no valid
// answer.
LecturaRespuesta LeerRespuestaActualizacion(std::string_view respuesta,
                                            std::string_view id_producto,
                                            const VersionPrograma& instalada);

// A download address the notice may hand to the browser: "http://" or
// "https://" (in any case) and a host, without blanks or control characters.
bool DireccionDescargaValida(std::string_view url);

// What the last check found (set together, only when a newer version is
// offered); the new-version notice shows it.
struct EstadoArranque {
  bool HayActualizacion = false;
  std::string UrlDescarga;        // as the answer gives it; may be empty
  std::string VersionDisponible;  // "1.19.2"
};
EstadoArranque& Arranque();

// How a check ended.
enum class ResultadoComprobacion {
  NoDebida,       // automatic, and not due (or already tried in this run)
  SinConfigurar,  // no update server is set
  Fallida,        // no answer, an HTTP error, the time limit, or an answer that is no answer
  AlDia,          // the server offers nothing newer than this program
  HayVersion,     // a newer version is offered (Arranque() says which)
};

// The most an answer may hold; a longer one is no answer of the server.
inline constexpr size_t kMaxLargoRespuesta = 32767;
