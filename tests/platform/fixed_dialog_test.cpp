// A dialog of one size keeps its title bar and close box and loses the
// minimise and maximise buttons, whatever it asked for before; the window
// manager sees the flags customised, so it does not add buttons of its own.
#include "platform/qt/fixed_dialog.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace {

TEST(FixedDialog, TitleAndCloseBoxOnlyAtOneSize) {
  for (const Qt::WindowFlags antes : {Qt::WindowFlags(Qt::Dialog), Qt::WindowFlags(Qt::Window),
                                      Qt::Dialog | Qt::WindowMinMaxButtonsHint}) {
    QDialog d(nullptr, antes);
    BordeDialogoFijo(d, 624, 356);
    const Qt::WindowFlags f = d.windowFlags();
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(f.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f & (Qt::WindowMinMaxButtonsHint | Qt::WindowFullscreenButtonHint));
    EXPECT_EQ(d.minimumSize(), QSize(624, 356));
    EXPECT_EQ(d.maximumSize(), QSize(624, 356));
    d.show();  // showing keeps the flags as given
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(d.size(), QSize(624, 356));
  }
}

}  // namespace
