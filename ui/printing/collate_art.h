#pragma once
// The two collation pictures of the print dialog: three copies of a
// three-page document, as sets (1 2 3, 1 2 3, 1 2 3) or page by page
// (1 1 1, 2 2 2, 3 3 3).

#include <QPixmap>

QPixmap DibujoIntercalar(bool intercalado);
