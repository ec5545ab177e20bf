// Message boxes on Qt: a message longer than a box shows on the screen,
// such as a class run's summary, is shown whole in a box that scrolls.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/qt/long_message.h"
#include "platform/qt/qt_services.h"

namespace {

// Runs `look` on the modal window the message opens, then lets it close.
MsgAnswer ShowAndLook(const std::string& text, MsgButtons buttons,
                      const std::function<void(QWidget&)>& look, bool utf8 = false) {
  QtMessages messages("Quillomar");
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    look(*box);
    box->close();
  });
  return utf8 ? messages.ShowUtf8(text, buttons, MsgIcon::Information, "")
              : messages.Show(text, buttons, MsgIcon::Information, "");
}

std::string ClassSummary(int students) {
  std::string text = "Collections printed: " + std::to_string(students);
  for (int i = 1; i <= students; ++i) text += "\r\n    Student " + std::to_string(i) + ".col";
  return text;
}

TEST(LongMessages, AClassOfSixtyIsListedWholeInABoxThatScrolls) {
  const MsgAnswer answer = ShowAndLook(ClassSummary(60), MsgButtons::Ok, [](QWidget& box) {
    auto* lines = box.findChild<QTextEdit*>();
    ASSERT_NE(lines, nullptr) << "a message box cuts the names off at the screen's edge";
    const QString shown = lines->toPlainText();
    for (const char* name : {"Collections printed: 60", "Student 1.col", "Student 60.col"})
      EXPECT_TRUE(shown.contains(QLatin1String(name))) << name;
    EXPECT_FALSE(shown.contains(QLatin1Char('\r')));
    box.adjustSize();
    EXPECT_LE(box.height(), QApplication::primaryScreen()->availableGeometry().height());
    EXPECT_GT(lines->verticalScrollBar()->maximum(), 0);
    EXPECT_NE(box.findChild<QDialogButtonBox*>(), nullptr);
  });
  EXPECT_EQ(answer, MsgAnswer::Ok);
}

TEST(LongMessages, ALongQuestionKeepsItsButtonsAndItsWayOut) {
  // Closed without a choice: the answer that changes nothing.
  EXPECT_EQ(ShowAndLook(ClassSummary(30), MsgButtons::YesNoCancel, [](QWidget&) {}),
            MsgAnswer::Cancel);
  EXPECT_EQ(ShowAndLook(ClassSummary(30), MsgButtons::YesNoDefaultNo,
                        [](QWidget& box) {
                          auto* buttons = box.findChild<QDialogButtonBox*>();
                          ASSERT_NE(buttons, nullptr);
                          EXPECT_TRUE(buttons->button(QDialogButtonBox::No)->isDefault());
                          buttons->button(QDialogButtonBox::Yes)->click();
                        }),
            MsgAnswer::Yes);
}

// A UTF-8 text keeps the letters Windows-1252 lacks, in a box or a long
// message alike; a Windows-1252 text shows its own letters.
TEST(LongMessages, AUtf8TextShowsEveryLetterAsTyped) {
  const std::string typed =
      "\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 \xE2\x86\x92 Lukasz Zolc";
  const QString expected = QString::fromUtf8(typed);
  for (int students : {1, 60}) {
    ShowAndLook(
        ClassSummary(students) + "\r\n" + typed, MsgButtons::Ok,
        [&](QWidget& box) {
          auto* lines = box.findChild<QTextEdit*>();
          const QString shown =
              lines ? lines->toPlainText() : qobject_cast<QMessageBox*>(&box)->text();
          EXPECT_TRUE(shown.contains(expected)) << shown.toStdString();
        },
        true);
  }
  ShowAndLook("Jos\xE9", MsgButtons::Ok, [](QWidget& box) {
    EXPECT_EQ(qobject_cast<QMessageBox*>(&box)->text(), QString::fromUtf8("Jos\xC3\xA9"));
  });
}

// The leftmost place any line of the paragraph of `bloque` takes, in
// pixels from the page's edge, and how many lines it wraps to.
std::pair<qreal, int> Izquierda(const QTextBlock& bloque) {
  const QTextLayout* l = bloque.layout();
  qreal x = 1e9;
  for (int i = 0; i < l->lineCount(); ++i) x = std::min(x, l->position().x() + l->lineAt(i).x());
  return {x, l->lineCount()};
}

// A line under a paragraph that is too long for the box wraps under its
// own first letter, not under the paragraph's: in a message box and in a
// message long enough to scroll alike.
TEST(LongMessages, AnIndentedLineKeepsItsIndentWhereItWraps) {
  const std::string largo =
      "    Problems 13 and 14 share an item: methane (item 13 a) is CH4 (item 14 c). They share "
      "three more items, and problem 14 gives as data the answer to problem 13.";
  const QFont letra = QApplication::font();
  const QFontMetrics medida(letra);
  QTextDocument doc;
  doc.setDefaultFont(letra);
  doc.setHtml(
      HtmlConSangrias(QString::fromStdString("Some problems repeat:\r\n\r\n" + largo), medida));
  doc.setTextWidth(40 * medida.averageCharWidth());
  doc.documentLayout();  // lays the text out
  const QTextBlock primero = doc.begin();
  const QTextBlock sangrado = primero.next().next();
  ASSERT_TRUE(sangrado.text().startsWith(QLatin1String("Problems 13")));
  const auto [xPrimero, lineasPrimero] = Izquierda(primero);
  const auto [xSangrado, lineasSangrado] = Izquierda(sangrado);
  EXPECT_GT(lineasSangrado, 1);
  EXPECT_GE(xSangrado - xPrimero, 4 * medida.horizontalAdvance(QLatin1Char(' ')) - 1);
  EXPECT_FALSE(ConSangrias(QStringLiteral("No list\r\nunder it")));
  // The box shows it so; a message of many lines, in its scrolling box.
  ShowAndLook("Some problems repeat:\r\n\r\n" + largo, MsgButtons::Ok, [](QWidget& box) {
    EXPECT_EQ(qobject_cast<QMessageBox*>(&box)->textFormat(), Qt::RichText);
  });
  ShowAndLook(ClassSummary(30) + "\r\n" + largo, MsgButtons::Ok, [&](QWidget& box) {
    auto* lineas = box.findChild<QTextEdit*>();
    ASSERT_NE(lineas, nullptr);
    EXPECT_TRUE(lineas->toPlainText().contains(QLatin1String("Student 30.col")));
    const QTextBlock ultimo = lineas->document()->lastBlock();
    EXPECT_GE(ultimo.blockFormat().leftMargin(),
              4 * medida.horizontalAdvance(QLatin1Char(' ')) - 1);
  });
}

TEST(LongMessages, AShortMessageIsAPlainMessageBox) {
  ShowAndLook(ClassSummary(5), MsgButtons::Ok, [](QWidget& box) {
    EXPECT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
    EXPECT_EQ(box.findChild<QTextEdit*>(), nullptr);
  });
}

}  // namespace
