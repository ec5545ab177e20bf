#pragma once
// The wizard's own widgets: a page surface with its stripes, titled frames
// and panels; the picture button with its caption that moves while
// pressed; and a label or picture that reports clicks.

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

// A page of the wizard (Frame1): white, with thin grey stripes, the skinned
// titled frames and the opaque panels drawn in that order under the
// page's controls.
class PaginaAsistente : public QWidget {
 public:
  explicit PaginaAsistente(QWidget* parent);

  struct Marco {
    QRect caja;
    std::string titulo;  // Windows-1252
    bool resaltado = true;
  };
  struct Panel {
    QRect caja;
    QColor relleno, borde;
    bool opaco = true;
  };
  void AnadirMarco(const Marco& m) { marcos_.push_back(m); }
  void AnadirPanel(const Panel& p) { paneles_.push_back(p); }
  const std::vector<Marco>& Marcos() const { return marcos_; }
  // The titles, once the language file is read.
  void TitularMarco(size_t i, const std::string& titulo);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<Marco> marcos_;
  std::vector<Panel> paneles_;
};

// One of the three picture buttons (Image1 with its caption Label3): the
// usable or disabled picture, the caption centred over it, both one pixel
// right and down while the button is held. A release over the button is a
// click; a disabled button takes no clicks.
class BotonAsistente : public QWidget {
 public:
  explicit BotonAsistente(QWidget* parent);

  void FijarCaption(const std::string& texto);  // Windows-1252; "&" marks the access key
  const std::string& Caption() const { return caption_; }
  bool Pulsado() const { return pulsado_; }

  // The pressed look (Label3_MouseDown) and the look at rest (Label3_MouseUp).
  void Pulsar();
  void Soltar();

  std::function<void()> al_pulsar;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void changeEvent(QEvent*) override;

 private:
  std::string caption_;
  bool pulsado_ = false;
};

// A label that reports a press, a click and a double click.
class EtiquetaPulsable : public QLabel {
 public:
  explicit EtiquetaPulsable(QWidget* parent) : QLabel(parent) {}
  std::function<void()> al_bajar, al_pulsar, al_doble;

 protected:
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
};

// The selection frame of the subject grid: an orange rectangle the
// chosen picture stands in front of.
class MarcoSeleccion : public QWidget {
 public:
  explicit MarcoSeleccion(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// The viewport of the subject grid: grey, with a single-line border.
class VisorAsignaturas : public QWidget {
 public:
  explicit VisorAsignaturas(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
};
