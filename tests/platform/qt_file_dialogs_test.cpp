#include "platform/qt/qt_file_dialogs.h"

#include <gtest/gtest.h>

namespace {

// The dialog lists collection files whatever the case of their extension,
// and names each pattern once.
TEST(QtFileDialogs, FilterOffersEveryPatternInBothCases) {
  EXPECT_EQ(ToQtFilter("Quillomar collections  (*.col)|*.col|All files  (*.*)|*.*"),
            QStringLiteral("Quillomar collections (*.col *.COL);;All files (*.*)"));
  EXPECT_EQ(ToQtFilter("Class lists|*.txt;*.csv"),
            QStringLiteral("Class lists (*.txt *.TXT *.csv *.CSV)"));
}

}  // namespace
