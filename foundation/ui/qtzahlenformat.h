// qtzahlenformat.h: the number form of Qt's own widgets.
//
// Qt's widgets (spin boxes and the like) write and read numbers by the
// default locale, not by the program's number format; they are made to
// follow the format the program shows.
#pragma once

#include "foundation/kern/zahlenformat.h"

// Makes the default locale the German or the American one when the format
// has its decimal and thousands separators; any other format leaves the
// default locale (the user's) as it is.
void SetzeQtZahlenformat(const TZahlenformat& format);
