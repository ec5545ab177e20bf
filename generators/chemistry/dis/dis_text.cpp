#include "generators/chemistry/dis/dis_text.h"

#include <charconv>

#include "core/generator_params.h"
#include "core/generator_services.h"
#include "core/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace dis {

std::string T(std::string_view clave) {
  return GetL_QUI(clave, -1);
}

std::string FN(double x) {
  return FormatoNumero(x);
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

double R(double x, int e) {
  return RedondearPotencia(x, e);
}

double A(double minimo, double maximo, double paso) {
  return Aleatorio(minimo, maximo, paso, 1);
}

double A0(double minimo, double maximo, double paso) {
  return Aleatorio(minimo, maximo, paso, 0);
}

int AEntero(int minimo, int maximo) {
  const int n = static_cast<int>(Aleatorio(minimo, maximo, 1, 1) + 0.5);
  return n < minimo ? minimo : (n > maximo ? maximo : n);
}

bool Suceso(double p) {
  return static_cast<double>(static_cast<float>(Rnd())) > 1.0 - p;
}

}  // namespace dis
