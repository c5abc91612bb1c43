// anlagenknoepfe.h: the pictures of the buttons that the system dialogs
// share, from the button-picture folder of the paths record. A missing file
// gives an empty picture.
#pragma once

#include <QPixmap>

QPixmap getHeizkreisButton();
QPixmap getHeizwaermeButton();
QPixmap getProzesswaermeButton();
QPixmap getWarmwasserButton();
QPixmap getKlimaButton();
