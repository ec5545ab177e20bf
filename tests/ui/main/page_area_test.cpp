/*
 * Checks the page view AreaPagina: it asks its acepta_arrastre callback about each drag, passes a
 * whole drop to al_soltar, takes files only as copies, keeps its image while the page is hidden,
 * and fits its page label. Events go through QApplication::sendEvent, which delivers them
 * synchronously, so each result is checked right after the call.
 */
#include "ui/main/page_area.h"

#include "ui/main/page_bars.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace {

// Builds drag data holding one local-file URL per path. The caller owns the returned object; the
// tests wrap it in unique_ptr.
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

  // This list is refused, yet the callback saw both paths, so the whole list is passed to it.
  std::unique_ptr<QMimeData> refused(Files({"/a/notes.txt", "/a/1.col"}));
  QDragEnterEvent enter_refused(QPoint(5, 5), Qt::CopyAction, refused.get(), Qt::LeftButton,
                                Qt::NoModifier);
  QApplication::sendEvent(&area, &enter_refused);
  EXPECT_FALSE(enter_refused.isAccepted());
  EXPECT_EQ(asked.size(), 2u);

  // This list is accepted, and the drop hands over all three paths unchanged, the .txt file and
  // the upper-case extension included.
  std::unique_ptr<QMimeData> welcome(Files({"/a/1.col", "/a/2.txt", "/a/3.COL"}));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, welcome.get(), Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(&area, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, welcome.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&area, &drop);
  EXPECT_EQ(dropped, (ListaArchivos{"/a/1.col", "/a/2.txt", "/a/3.COL"}));
}

// A file manager offers to move or copy; the files are taken as copies,
// so that it never deletes the originals. A drag that offers no copy is
// refused.
TEST(PageArea, DroppedFilesAreTakenAsCopies) {
  AreaPagina area;
  int drops = 0;
  area.acepta_arrastre = [](const ListaArchivos& a) { return AceptaArrastre(a); };
  area.al_soltar = [&](const ListaArchivos&) { ++drops; };
  std::unique_ptr<QMimeData> files(Files({"/a/1.col"}));
  // The source offers both actions and proposes a move; the area must turn each of the three
  // events into a copy.
  const Qt::DropActions moveOrCopy = Qt::MoveAction | Qt::CopyAction;
  QDragEnterEvent enter(QPoint(5, 5), moveOrCopy, files.get(), Qt::LeftButton, Qt::NoModifier);
  enter.setDropAction(Qt::MoveAction);
  QApplication::sendEvent(&area, &enter);
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
  QDragMoveEvent move(QPoint(6, 6), moveOrCopy, files.get(), Qt::LeftButton, Qt::NoModifier);
  move.setDropAction(Qt::MoveAction);
  QApplication::sendEvent(&area, &move);
  EXPECT_TRUE(move.isAccepted());
  EXPECT_EQ(move.dropAction(), Qt::CopyAction);
  QDropEvent drop(QPointF(6, 6), moveOrCopy, files.get(), Qt::LeftButton, Qt::NoModifier);
  drop.setDropAction(Qt::MoveAction);
  QApplication::sendEvent(&area, &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
  EXPECT_EQ(drops, 1);

  // With only a move on offer, both the drag and the drop are refused, and al_soltar is not called
  // again.
  QDragEnterEvent onlyMove(QPoint(5, 5), Qt::MoveAction, files.get(), Qt::LeftButton,
                           Qt::NoModifier);
  QApplication::sendEvent(&area, &onlyMove);
  EXPECT_FALSE(onlyMove.isAccepted());
  QDropEvent dropMove(QPointF(6, 6), Qt::MoveAction, files.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&area, &dropMove);
  EXPECT_FALSE(dropMove.isAccepted());
  EXPECT_EQ(drops, 1);
}

TEST(PageArea, ABlankPageStandsInWhileThePageIsHidden) {
  AreaPagina area;
  QImage page(40, 60, QImage::Format_RGB32);
  page.fill(Qt::black);
  area.MostrarImagen(page);
  // Hiding the page keeps the image: Imagen still returns the black picture.
  area.MostrarPagina(false);
  EXPECT_FALSE(area.PaginaVisible());
  EXPECT_EQ(area.Imagen().pixelColor(3, 3), QColor(Qt::black));
  area.MostrarPagina(true);
  EXPECT_TRUE(area.PaginaVisible());
  area.EtiquetaPagina(QStringLiteral("Page 2/5"));
  EXPECT_EQ(area.Etiqueta(), QStringLiteral("Page 2/5"));
}

// However many pages, the whole label shows between the two page buttons.
TEST(PageArea, ThePageLabelShowsWholeWithManyPages) {
  AreaPagina area;
  const QLabel& label = area.Picture2().LbPage();
  // Longer page counts need more room; the text's width, measured in the label's font, must fit
  // the label's content width.
  for (const char* text : {"Page 1/5", "Page 105/106", "Page 1000/1024"}) {
    area.EtiquetaPagina(QString::fromLatin1(text));
    EXPECT_LE(QFontMetricsF(label.font()).horizontalAdvance(label.text()),
              label.contentsRect().width())
        << text;
  }
  // Going back to a short label restores the 11-point font.
  area.EtiquetaPagina(QStringLiteral("Page 1/5"));
  EXPECT_EQ(label.font().pointSizeF(), 11);
}

}  // namespace
