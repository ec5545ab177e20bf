// qcdev collection OUT.col [--seed N] [--title T] [--school S] [--line L]
//   [--answers 0-3] [--redraws] [--repeats] MODULE:TYPE:AMOUNT[:ITEMS] ...
// A collection file made from problem types, as the program makes one from
// the wizard's choices (a problem that repeats an earlier one of the sheet
// drawn again), with a fixed seed so the file is the same on every run.
// The program's example collections are made with it. --redraws prints how
// many problems were drawn again and how many still repeat the sheet;
// --repeats, which problems repeat each other and what they share, in the
// words of the program's message to the teacher.
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/collection/collection_creation.h"
#include "core/collection/collection_format.h"
#include "core/collection/picture_folders.h"
#include "core/modules/catalogue.h"
#include "core/modules/module_dispatch.h"
#include "core/modules/problem_code.h"
#include "core/program/startup.h"
#include "core/texts/common_texts.h"
#include "core/texts/language_files.h"
#include "generators/registry.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/random_stream.h"
#include "tools/qcdev/commands.h"
#include "ui/main/repeat_notice.h"

namespace {

struct Pedido {
  std::string modulo;
  int tipo = 0, cantidad = 0, apartados = 0;
};

bool LeerNumero(const std::string& texto, int minimo, int maximo, int& n) {
  if (texto.empty() || texto.size() > 6 ||
      texto.find_first_not_of("0123456789") != std::string::npos)
    return false;
  n = std::stoi(texto);
  return n >= minimo && n <= maximo;
}

std::string FueraDeRango(const char* que, const std::string& valor, int minimo, int maximo) {
  return "has the " + std::string(que) + " \"" + valor + "\", which is not a whole number from " +
         std::to_string(minimo) + " to " + std::to_string(maximo);
}

// "MODULE:TYPE:AMOUNT[:ITEMS]"; what is wrong with it otherwise.
std::string LeerPedido(const std::string& texto, Pedido& p) {
  std::vector<std::string> partes;
  size_t inicio = 0;
  for (size_t fin; (fin = texto.find(':', inicio)) != std::string::npos; inicio = fin + 1)
    partes.push_back(texto.substr(inicio, fin - inicio));
  partes.push_back(texto.substr(inicio));
  if (partes.size() < 3 || partes.size() > 4 || partes[0].empty())
    return "is not MODULE:TYPE:AMOUNT[:ITEMS]";
  p.modulo = partes[0];
  if (!LeerNumero(partes[1], 1, 999, p.tipo)) return FueraDeRango("type", partes[1], 1, 999);
  if (!LeerNumero(partes[2], 1, kMaxProblemas, p.cantidad))
    return FueraDeRango("amount", partes[2], 1, kMaxProblemas);
  if (partes.size() == 4 && !LeerNumero(partes[3], 0, 99, p.apartados))
    return FueraDeRango("number of items", partes[3], 0, 99);
  return "";
}

// The items a type takes, as the wizard lets them be chosen: from 2 up to
// the catalogue's largest count for the type, 26 at most; 0 (or no
// ITEMS) leaves the count to the type. What is wrong otherwise.
constexpr int kMinApartados = 2, kMaxApartados = 26;
std::string ComprobarApartados(const std::string& texto, const Pedido& p, int maximo) {
  if (p.apartados == 0) return "";
  const int tope = std::min(maximo, kMaxApartados);
  if (tope < kMinApartados)
    return texto + " has the number of items \"" + std::to_string(p.apartados) +
           "\", but type " + std::to_string(p.tipo) + " of " + p.modulo + " takes no items";
  if (p.apartados >= kMinApartados && p.apartados <= tope) return "";
  return texto + " " + FueraDeRango("number of items", std::to_string(p.apartados), kMinApartados,
                                    tope);
}

// Input that is no problem type, amount, seed or answer place: what is
// wrong, and the exit status of bad input.
int Rechazar(const std::string& que) {
  std::cerr << "qcdev collection: " << que << '\n';
  return 1;
}

// The problem types the catalogue offers, by module name (as the catalogue
// spells it) and type number, with the largest number of items each
// takes: what the wizard could choose. A module's type that the catalogue
// does not list (the shared science module is reached only through the
// topic modules) cannot be re-created.
std::map<std::pair<std::string, int>, int> TiposDelCatalogo() {
  RecopilarCatalogo();
  const EstadoCatalogo& c = Catalogo();
  std::map<std::pair<std::string, int>, int> tipos;
  for (int32_t i = 1; i <= c.N_BUILT_CODE; ++i) {
    const std::string& entrada = c.BUILT_CODE[static_cast<size_t>(i)];
    const size_t dos_puntos = entrada.find(':');
    // After the tag: topic, subtopic, subject, topic and type names, the
    // kind (one character, 5 for a topic's header) and the type number.
    constexpr size_t kClase = 3 + 3 + 65 + 80 + 80;
    if (dos_puntos == std::string::npos || entrada.size() < dos_puntos + 1 + kClase + 4) continue;
    const std::string registro = entrada.substr(dos_puntos + 1);
    if (registro[kClase] == '5') continue;
    const std::string numero = registro.substr(kClase + 1, 3);
    const std::string apartados = registro.substr(kClase + 4, 3);
    if (numero.find_first_not_of("0123456789") != std::string::npos) continue;
    const bool con_apartados = apartados.find_first_not_of("0123456789") == std::string::npos;
    tipos.emplace(std::make_pair(entrada.substr(0, dos_puntos), std::stoi(numero)),
                  con_apartados ? std::stoi(apartados) : 0);
  }
  return tipos;
}

ImagenBuscada BuscarImagen(const std::string& nombre) {
  ImagenBuscada out;
  if (const auto archivo = BuscarArchivoImagen(nombre)) out.Bytes = files::ReadWholeFile(*archivo);
  return out;
}

}  // namespace

void ImprimirRepeticiones(const std::vector<RepeticionEnHoja>& repeticiones, int32_t primero,
                          size_t maximo) {
  if (repeticiones.empty()) return;
  std::cout << "  " << cp1252::ToUtf8(LineasRepeticiones(repeticiones, primero, maximo, "\n  "))
            << '\n';
}

namespace {

int Uso() {
  std::cerr << "usage: qcdev collection OUT.col [--seed N] [--title T] [--school S] [--line L] "
               "[--answers 0-3] [--redraws] [--repeats] MODULE:TYPE:AMOUNT[:ITEMS] ...\n";
  return 2;
}

}  // namespace

int RunCollection(const Args& arguments) {
  Args args = arguments;
  std::string semilla = "1", titulo, escuela, linea, respuestas = "2";
  TakeOption(args, "--seed", semilla);
  TakeOption(args, "--title", titulo);
  TakeOption(args, "--school", escuela);
  TakeOption(args, "--line", linea);
  TakeOption(args, "--answers", respuestas);
  const bool cuentaRedibujos = TakeFlag(args, "--redraws");
  const bool repeticiones = TakeFlag(args, "--repeats");
  int semillaN = 0, posSol = 0;
  if (args.size() < 2) return Uso();
  if (!LeerNumero(semilla, 0, 999999, semillaN))
    return Rechazar("the seed \"" + semilla + "\" is not a whole number from 0 to 999999");
  if (!LeerNumero(respuestas, 0, 3, posSol))
    return Rechazar("--answers \"" + respuestas + "\" is not 0, 1, 2 or 3");
  std::vector<Pedido> pedidos(args.size() - 1);
  int total = 0;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string error = LeerPedido(args[i], pedidos[i - 1]);
    if (!error.empty()) return Rechazar(args[i] + " " + error);
    total += pedidos[i - 1].cantidad;
  }
  if (total > kMaxProblemas)
    return Rechazar("the entries ask for " + std::to_string(total) +
                    " problems; a collection holds at most " + std::to_string(kMaxProblemas));

  IniciarPrograma();
  RegistrarModulosGeneradores();
  TablaIdioma principal("MAI");
  Comunes().TxtError_in_module = principal.GetL_win("Error_in_module");
  Comunes().TxtError_no_routine = principal.GetL_win("Error_no_routine");
  const std::map<std::pair<std::string, int>, int> tipos = TiposDelCatalogo();
  for (size_t i = 0; i < pedidos.size(); ++i) {
    const Pedido& p = pedidos[i];
    const auto tipo = tipos.find({p.modulo, p.tipo});
    if (tipo == tipos.end()) {
      return Rechazar(p.modulo + ":" + std::to_string(p.tipo) +
                      " is not a problem type of the catalogue (qcdev catalogue lists them)");
    }
    const std::string error = ComprobarApartados(args[i + 1], p, tipo->second);
    if (!error.empty()) return Rechazar(error);
  }
  // Which types are lists, asked of the catalogue before the seed is set.
  const TiposDeLista tiposLista;
  std::vector<bool> listas;
  for (const Pedido& p : pedidos) listas.push_back(tiposLista.Es(p.modulo, p.tipo));
  SharedRandom().UseFixedSeed(static_cast<uint64_t>(semillaN));

  TCabecera cabecera;
  cabecera.Titulo = cp1252::FromUtf8(titulo);
  cabecera.PreTit = cp1252::FromUtf8(escuela);
  cabecera.PosTi1 = cp1252::FromUtf8(linea);
  cabecera.PosSol = posSol;
  cabecera.ProSuf = std::string(1, ')');
  cabecera.PosNumPag = 11;
  cabecera.ColResPro = 16777215;
  cabecera.Ordena = true;
  std::vector<TProblema> problemas;
  HojaSinRepetir hoja;
  int redibujados = 0, agotados = 0, generados = 0;
  std::vector<int32_t> conRepeticion, sinSalida;
  for (size_t i = 0; i < pedidos.size(); ++i) {
    const Pedido& p = pedidos[i];
    const bool lista = listas[i];
    int agotadosTipo = 0;
    VariedadTipo variedadTipo;
    for (int k = 1; k <= p.cantidad; ++k) {
      TProblema pr;
      pr.Modulo = p.modulo;
      pr.NumTipo = static_cast<int16_t>(p.tipo);
      pr.Aux = static_cast<int16_t>(Rnd() * 1000);
      pr.NumVariante = static_cast<int16_t>(Rnd() * 10000);
      pr.NumApartados = static_cast<int16_t>(p.apartados);
      pr.OpcionA = static_cast<int16_t>(p.cantidad);
      pr.OpcionB = static_cast<int16_t>(k);
      int generaciones = 0;
      bool nadaLibre = false;
      const bool agotado = GenerarSinRepetir(
          pr, hoja, lista, agotadosTipo < kAgotadosPorTipo ? kRedibujosPorProblema : 1,
          [&generaciones](TProblema& x) {
            ++generaciones;
            GenerarDesdeCodigo(x);
          },
          {}, p.cantidad - k, agotadosTipo > 0, &variedadTipo, &nadaLibre);
      generados += generaciones;
      if (nadaLibre) sinSalida.push_back(static_cast<int32_t>(problemas.size()));
      if (generaciones > 1) ++redibujados;
      if (agotado) {
        ++agotados, ++agotadosTipo;
        conRepeticion.push_back(static_cast<int32_t>(problemas.size()));
      }
      problemas.push_back(std::move(pr));
    }
  }
  ReducirRepeticiones(
      problemas, conRepeticion,
      [&generados](TProblema& x) {
        ++generados;
        GenerarDesdeCodigo(x);
      },
      sinSalida, PresupuestoDeLaPasada(generados));
  agotados = static_cast<int>(conRepeticion.size());
  cabecera.NProb = static_cast<int32_t>(problemas.size());
  if (cuentaRedibujos)
    std::cout << "problems " << problemas.size() << ", drawn again " << redibujados
              << ", still repeating " << agotados << ", generated " << generados << '\n';
  if (repeticiones)
    ImprimirRepeticiones(RepeticionesEnHoja(problemas, conRepeticion), cabecera.ProIni, SIZE_MAX);
  const ArchivoEscrito escrito = EscribirBytesColeccion(cabecera, problemas, BuscarImagen);
  const std::string archivo = args[0];
  if (escrito.Error) {
    std::cerr << "qcdev collection: " << archivo << " was not written: "
              << (escrito.Error->ImagenFaltante
                      ? "a picture that one of its problems uses could not be found: " +
                            cp1252::ToUtf8(*escrito.Error->ImagenFaltante)
                      : escrito.Error->Descripcion)
              << '\n';
    return 1;
  }
  std::string error;
  if (!files::WriteFileAtomic(archivo, escrito.Bytes, &error)) {
    std::cerr << "qcdev collection: cannot write " << archivo << ": " << error << '\n';
    return 1;
  }
  return 0;
}
