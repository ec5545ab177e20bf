#pragma once
// The main window's flags that other windows read or set: the splash and
// start-up windows and the editing-buttons option.

struct EstadoVentanaMain {
  bool SplashMostrado = false;       // the splash has closed once
  bool MostrarVentanaInicio = true;  // show the start-up window at start
  bool SaltarVentanaInicio = false;  // do not open the start-up window by itself
  bool VerBotonesEdicion = false;    // editing buttons on the tool bar
};

EstadoVentanaMain& VentanaMain();
