#pragma once
// The notation settings: the texts that replace the markup's locale tokens
// ("&." "&," "&·" "&:" "&(" "&)" "&FA" "&DT" "&SM" "&NSM" "&NPM" "&sen"
// "&and" "&E") when a line is laid out, and the sign conventions of mirrors and lenses. Start-up
// puts them at their defaults; the main window and the options window
// replace them from the user's settings.

#include <string>

struct AjustesNotacion {
  std::string NotacionCientifica = "×10";    // before a power of ten ("&E")
  std::string SeparadorDecimal = ".";        // "&."
  std::string SeparadorLista = ",";          // "&,"
  std::string IntervaloAbiertoIzq = "(";     // "&("
  std::string IntervaloAbiertoDer = ")";     // "&)"
  std::string SimboloFrecAbsoluta = "n";     // "&FA"
  std::string SimboloDesvTipica = "&sigma";  // "&DT", itself markup
  std::string MonedaSimbolo = "$";           // "&SM"
  std::string MonedaSingular = "dollar";     // "&NSM"
  std::string MonedaPlural = "dollars";      // "&NPM"
  std::string SignoDivision = ":";           // "&:"
  std::string SignoProducto = "×";           // "&·"
  // Words of the interface language, copied here by the main window from its
  // language file (TextosComunes TxtSin and TxtAnd): the engine links no core.
  std::string TxtSin = "sin";  // "&sen", the sine function
  std::string TxtAnd = "and";  // "&and"
  // Sign conventions (+1 or -1) of the optics problems.
  double EspejoPosObj = -1, EspejoPosImg = -1, EspejoPosFoc = -1, EspejoPosRad = -1;
  double LentePosObj = -1, LentePosImg = 1, LentePosRad = 1, LentePosFoc = 1;
};

// The settings in force for the whole program.
AjustesNotacion& Notacion();
