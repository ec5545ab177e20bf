#include "generators/chemistry/cep/cep_text.h"

#include <charconv>

#include "core/generator_params.h"
#include "core/generator_services.h"
#include "core/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace cep {

std::string T(std::string_view clave) {
  return GetL_QUI(clave, -1);
}

std::string FC(double x, int cifras) {
  return FormatoCientifico(x, cifras);
}

double Impreso(double x, int cifras) {
  std::string texto = rt::Replace(FC(x, cifras), "&.", ".");
  texto = rt::Replace(texto, "&E", "e");
  double valor = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return valor;
}

bool RndMayorQue(double umbral) {
  return static_cast<double>(static_cast<float>(Rnd())) > umbral;
}

int Forma(int numFormas) {
  // A code never holds a negative seed, but a hand-made one could: keep
  // the form within the table all the same.
  const int resto = Generador().NumVariante % numFormas;
  return (resto < 0 ? resto + numFormas : resto) + 1;
}

bool RamaCatalogo(const char* numTema, const char* claveTema, const char* numSubtema) {
  ParametrosGenerador& g = Generador();
  if (!g.ModoCatalogo) return false;
  g.ClaseProblema = "3";
  g.NombreAsignatura = T("Asig");
  g.NumTema = numTema;
  g.ClaveTema = claveTema;
  g.NumSubtema = numSubtema;
  return true;
}

std::string EnunciadoConPreguntas(std::string_view claveLead,
                                  std::initializer_list<const char*> clavesPreguntas) {
  std::string texto = T(claveLead);
  if (clavesPreguntas.size() == 0) return texto + ".&LF";
  texto += ". " + T("DCH") + ":&LF";
  char letra = 'a';
  for (const char* clave : clavesPreguntas) {
    texto += std::string("    &+B") + letra++ + ")&-B " + T(clave) + ".&LF";
  }
  return texto;
}

std::string RellenarMarcadores(std::string texto, const std::vector<Marcador>& marcadores) {
  for (const Marcador& m : marcadores) texto = rt::Replace(texto, m.nombre, m.valor);
  return texto;
}

void FallaSorteo(const char* rutina) {
  if (!Generador().TextosOK) return;
  throw rt::RuntimeError(rt::kInvalidCall, std::string(rutina) +
                                               ": no salt of the table fits the problem after " +
                                               std::to_string(kMaxSorteosSal) + " draws");
}

}  // namespace cep
