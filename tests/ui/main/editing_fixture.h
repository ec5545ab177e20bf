#pragma once
// The main window with a collection to edit: the topic modules answer with
// statements that carry their problem code and a running count (so every
// generation gives a new text), and problems are chosen on the page with
// the mouse, as a teacher does.

#include <QApplication>
#include <QMouseEvent>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/collection/collection_creation.h"
#include "core/modules/module_registry.h"
#include "core/modules/topic_tree.h"
#include "engine/engine_state.h"
#include "tests/ui/main/form_main_fixture.h"
#include "ui/main/page_area.h"
#include "ui/main/page_box.h"
#include "ui/main/undo_state.h"

class EditingTest : public FormMainTest {
 protected:
  void SetUp() override {
    FormMainTest::SetUp();
    OlvidarModulosRegistrados();
    Deshacer() = EstadoDeshacer{};
    ArbolTemas() = EstadoArbol{};
    OlvidarAsuntosAnotados();
    for (const char* module : {"ANEU_QUIM_DIS", "ANEU_QUIM_CEP"}) {
      RegistrarDespachador(module, [this](const std::string& code, std::string& statement,
                                          std::string& answer, bool catalogue) {
        // The catalogue a new collection reads its list types from says
        // nothing here.
        if (catalogue) return std::string();
        ++generated_;
        if (during_generation_) during_generation_();
        if (fixed_text_) {
          statement = "Always the same statement.&LF";
        } else {
          statement = "Problem " + code + " draw " + std::to_string(generated_) + ".&LF";
        }
        answer = "Answer to " + code + ".&LF";
        return std::string();
      });
    }
  }
  void TearDown() override {
    OlvidarModulosRegistrados();
    FormMainTest::TearDown();
  }

  // The window at 100 % with a collection of `n` problems read from a file.
  FormMain& WithProblems(int n = 5) {
    FormMain& w = Shown(1244, 747);
    w.mnu_setup_zoom100_Click();
    Open(n);
    return w;
  }

  static std::vector<TProblema> Records() {
    const EstadoColeccion& c = Coleccion();
    return {c.Problemas.begin(), c.Problemas.begin() + c.Cabecera.NProb};
  }
  // The statements of the records, by the number each had when opened.
  static std::vector<int> Order(const std::vector<TProblema>& original) {
    std::vector<int> order;
    for (const TProblema& p : Records()) {
      int found = 0;
      for (size_t i = 0; i < original.size(); ++i) {
        if (original[i].Enunciado == p.Enunciado) found = static_cast<int>(i) + 1;
      }
      order.push_back(found);
    }
    return order;
  }

  // The zone of the page shown where problem `k` (or its separate answer,
  // with `answer`) is drawn; -1 when it is not on the page.
  static long ZoneOf(int k, bool answer = false) {
    const MarcaPagina& m = MarcasPagina();
    const EstadoColeccion& c = Coleccion();
    for (long z = 0; z < m.NumZonas; ++z) {
      const int problem = c.Bloques[static_cast<size_t>(m.ZonaBloque[z] - 1)].Problema;
      if (problem == (answer ? -k : k)) return z;
    }
    return -1;
  }
  // A point of the page box in pixels: `dx` twips right of the left margin,
  // in the middle of zone `z`.
  static QPointF PointIn(long z, double dx = 300) {
    const MarcaPagina& m = MarcasPagina();
    const double y = (m.ZonaArriba[z] + m.ZonaAbajo[z]) / 2;
    return {(PaginaHTFC().HTFC_MargenIzq + dx) / 15, y / 15};
  }
  static void Mouse(QWidget& target, QEvent::Type type, QPointF at, Qt::MouseButton button,
                    Qt::MouseButtons held) {
    QMouseEvent e(type, at, target.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &e);
  }
  // The pointer moved to `at` on the page box and clicked there.
  static void ClickAt(FormMain& w, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    QWidget& box = w.Area().Picture1();
    Mouse(box, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    Mouse(box, QEvent::MouseButtonPress, at, button, button);
    Mouse(box, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  // Clicks problem `k` on the page shown.
  void Select(FormMain& w, int k, bool answer = false) {
    const long z = ZoneOf(k, answer);
    ASSERT_GE(z, 0) << "problem " << k << " is not on the page shown";
    ClickAt(w, PointIn(z));
    ASSERT_EQ(w.SeleccionActual().problema, k);
  }

  int generated_ = 0;
  bool fixed_text_ = false;
  std::function<void()> during_generation_;
};
