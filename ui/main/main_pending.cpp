// Collection files from outside: the command line, read once at load, and
// files dropped on the page view. The first opens here, the others each in
// a new instance of the program.
#include <QDir>
#include <algorithm>

#include "core/program/collection_io.h"

#include "platform/files.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"
#include "ui/main/form_main.h"

void FormMain::ProcesaCommand(const QStringList& argumentos) {
  std::vector<std::string> nombres;
  for (const QString& a : argumentos) nombres.push_back(a.toStdString());
  ArchivosPendientes_ =
      ArchivosDeLineaDeOrdenes(nombres, std::filesystem::path(QDir::currentPath().toStdString()));
  // Any argument keeps the start-up window away, also when none of several
  // is a collection file (and so none is pending); blanks are no argument.
  linea_de_ordenes_ = std::any_of(nombres.begin(), nombres.end(), [](const std::string& a) {
    return a.find_first_not_of(" \t") != std::string::npos;
  });
}

// The list is emptied before anything is asked or read: a question or a
// message box reactivates the window when it closes, and a file the reader
// cannot take is then reported once, not tried again at every activation.
void FormMain::OpenDRAGDROPFiles_Command() {
  if (ArchivosPendientes_.empty()) return;
  const ListaArchivos pendientes = std::move(ArchivosPendientes_);
  ArchivosPendientes_.clear();
  if (!PreguntarGuardar()) return;
  AbrirArchivo(pendientes.front());
  for (size_t i = 1; i < pendientes.size(); ++i) iniciar_instancia(pendientes[i]);
}

bool FormMain::AceptaArrastreAhora(const ListaArchivos& arrastrados) const {
  return !Coleccion().AppOcupada && AceptaArrastre(arrastrados);
}

void FormMain::SoltarArchivos(const ListaArchivos& soltados) {
  if (soltados.empty() || Coleccion().AppOcupada) return;
  ArchivosPendientes_ = ArchivosSoltados(soltados);
  OpenDRAGDROPFiles_Command();
}
