/*
 * Each override of VentanaColeccion appends a text naming the call and its argument to `log`,
 * except EtiquetaPagina and MostrarRecientes, which keep only their latest value in `label` and
 * `recent`. VistaPagina hands out the member `page`, so drawing lands on a RecordingSurface the
 * test can inspect. Did tells whether an exact entry was ever logged, regardless of order or
 * count.
 */
#pragma once
// A main window for the collection tests: records what the collection
// routines do to it, in order, and lays pages out on a fixed-metric page.

#include <string>
#include <vector>

#include "core/collection/collection_window.h"
#include "engine/recording_surface.h"

class RecordingWindow : public VentanaColeccion {
 public:
  Surface* VistaPagina() override { return &page; }
  void PonerTitulo(const std::string& t) override { Log("caption " + t); }
  void MostrarVistaPagina(bool v) override { Log(v ? "view shown" : "view hidden"); }
  void ColorSombra(int32_t c) override { Log("shadow " + std::to_string(c)); }
  void HabilitarMandos(bool on) override { Log(on ? "commands on" : "commands off"); }
  void MostrarMenusColeccion(bool on) override { Log(on ? "menus shown" : "menus hidden"); }
  void EtiquetaPagina(const std::string& t) override { label = t; }
  void MostrarRecientes(const std::array<std::filesystem::path, kMaxRecientes>& r) override {
    recent = r;
  }
  void HayColeccion() override { Log("HayColeccion"); }
  void NoColeccion() override { Log("NoColeccion"); }
  // The quotes show the description's bounds, so an empty one is logged as ''.
  void SetUNDO(const std::string& d) override { Log("SetUNDO '" + d + "'"); }
  void ActualizaMenusCheckeados() override { Log("checks"); }
  void ActualizarBotones() override { Log("buttons"); }
  void GuardarComo() override { Log("SaveAs"); }

  bool Did(const std::string& what) const {
    for (const auto& l : log) {
      if (l == what) return true;
    }
    return false;
  }
  void Log(const std::string& what) { log.push_back(what); }

  RecordingSurface page;
  std::vector<std::string> log;
  std::string label;
  std::array<std::filesystem::path, kMaxRecientes> recent;
};
