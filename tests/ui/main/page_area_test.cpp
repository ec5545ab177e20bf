#include "ui/main/page_area.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

QMimeData* Files(const QStringList& paths) {
  auto* data = new QMimeData;
  QList<QUrl> urls;
  for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
  data->setUrls(urls);
  return data;
}

// The page view asks the window about a drag and hands a drop over whole.
TEST(PageArea, DragsAndDropsGoThroughTheWindowsCallbacks) {
  AreaPagina area;
  ListaArchivos asked, dropped;
  area.acepta_arrastre = [&](const ListaArchivos& a) {
    asked = a;
    return AceptaArrastre(a);
  };
  area.al_soltar = [&](const ListaArchivos& a) { dropped = a; };

  std::unique_ptr<QMimeData> refused(Files({"/a/notes.txt", "/a/1.col"}));
  QDragEnterEvent enter_refused(QPoint(5, 5), Qt::CopyAction, refused.get(), Qt::LeftButton,
                                Qt::NoModifier);
  QApplication::sendEvent(&area, &enter_refused);
  EXPECT_FALSE(enter_refused.isAccepted());
  EXPECT_EQ(asked.size(), 2u);

  std::unique_ptr<QMimeData> welcome(Files({"/a/1.col", "/a/2.txt", "/a/3.COL"}));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, welcome.get(), Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(&area, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, welcome.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&area, &drop);
  EXPECT_EQ(dropped, (ListaArchivos{"/a/1.col", "/a/2.txt", "/a/3.COL"}));
}

TEST(PageArea, ABlankPageStandsInWhileThePageIsHidden) {
  AreaPagina area;
  QImage page(40, 60, QImage::Format_RGB32);
  page.fill(Qt::black);
  area.MostrarImagen(page);
  area.MostrarPagina(false);
  EXPECT_FALSE(area.PaginaVisible());
  EXPECT_EQ(area.Imagen().pixelColor(3, 3), QColor(Qt::black));
  area.MostrarPagina(true);
  EXPECT_TRUE(area.PaginaVisible());
  area.EtiquetaPagina(QStringLiteral("Page 2/5"));
  EXPECT_EQ(area.Etiqueta(), QStringLiteral("Page 2/5"));
}

}  // namespace
