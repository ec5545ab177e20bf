#pragma once
// The wizard's texts: its language table (file code "WIZ") and the
// captions of its controls, which keep their built-in texts when the file
// cannot be loaded. The window puts the captions on its controls.

#include <array>
#include <string>
#include <string_view>

#include "core/texts/language_files.h"

// The wizard's language table, loaded on first use.
TablaIdioma& IdiomaWIZ();

// The text of a key of the wizard's file ("" when missing or when the file
// cannot be loaded), "%CRLF%" a line break and, with quitarAmpersand,
// every "&" removed.
std::string GetL_WIZ(std::string_view clave, bool quitarAmpersand = false);

// Every caption the window shows, with its built-in text.
struct TextosAsistente {
  std::string WizardCaption = "Asistente para crear colecciones de problemas";
  std::string Cancel = "Cancelar";
  std::string Back = "< Atrás";
  std::string Next = "Siguiente >";
  std::string ShowAdvancesOptions = "Mostrar opciones avanzadas";
  std::string ShowWelcomePanel = "Mostrar panel inicial";
  std::string ThisWizardHelps =
      "Este asistente le guiará paso a paso en la creación de su colección de problemas y/o "
      "ejercicios.";
  std::string ClickNextOrCancel =
      "Haga clic en Siguiente para continuar o en Cancelar para salir del asistente.";
  std::string QuillyGreeting = "Quilly";
  std::string NoSubjectSelec =
      "No hay asignaturas                                               seleccionadas";
  std::string SysEduCaption = "Sistema educativo:";
  // Document kinds 1 to 4 (index 0 unused).
  std::array<std::string, 5> Tipos = {"", "Cuestiones", "Ejercicios", "Problemas",
                                      "Temas de teoría"};
  std::string WarningChangeDocType =
      "AVISO:  Al cambiar los tipos de documentos se perderán las selecciones de temas y tipos "
      "de problemas.";
  std::string Amount = "Cantidad:";
  std::string ItemsEach = "Nº cuestiones en cada uno";
  std::string Total = "TOTAL";
  // Legend of the kind icons, kinds 1 to 4.
  std::array<std::string, 5> Leyenda = {"", "Cuestiones teóricas", "Ejercicios", "Problemas",
                                        "Temas de teoría"};
  std::string ProgreDiff = "Dificultad progresiva";
  std::array<std::string, 4> Dificultad = {"", "", "", ""};  // levels 1 to 3
  std::string Prefix = "Prefijo:", StartAt = "Iniciar en:", Suffix = "Sufijo:";
  std::string ProblemColorHighlight = "Color resalte nº de problema:";
  std::string ShowPageNUM = "Numerar páginas", PageStartAt = "Iniciar en";
  std::string PagePOS = "Posición", PageALIG = "Alineación";
  std::string AnswersNo = "Sin soluciones", AnswersAfter = "Después de cada problema";
  std::string AnswersEnd = "Todas juntas al final", AnswersPage = "En página aparte";
  std::string SortByTopics = "Ordenar por temas", Unsorted = "No ordenar (aleatorio)";
  std::string Problem = "Problema", Answer = "Solución";
  std::string EducationalCenter = "Centro educativo:";
  std::string TitleWorkSheet = "Título de la colección:";
  std::string AdditionalText = "Texto adicional:";
  std::string SetAsDefault = "Predeterminar";
  // Items of the page-number lists: top, bottom; left, centre, right,
  // inner, outer. Empty without a language file.
  std::array<std::string, 2> Posiciones;
  std::array<std::string, 5> Alineaciones;
};

// Applies the language file to `t`: nothing when it cannot be loaded, so
// the built-in texts stay. The Cancel, system-list and answer captions come
// from the main window's texts.
void SetLanguage(TextosAsistente& t);

// The titles of the page frames, by page (index 0 unused), and of the
// legend frame of the tree page.
struct TitulosMarcos {
  std::array<std::string, 8> Pagina;
  std::string NumeracionPaginas;  // the second frame of page 5
  std::string Ordenacion;         // the second frame of page 6
  std::string Leyenda;
};
TitulosMarcos LeerTitulosMarcos();
