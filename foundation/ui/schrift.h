// schrift.h: the standard font of the windows on Qt.
#pragma once

#include <QFont>

// The standard font ("Tahoma") at the given size in points. Where Tahoma is
// not installed, Qt substitutes the free fonts of StandardSchriftErsatz; the
// substitution is installed with the first call.
QFont StandardQtSchrift(int punkte);
