// bildschirme.h: the storage plug-in's dialogs and scheme pictures built and
// filled for the screen pictures (scripts/screens), each shown (offscreen
// there) and ready to be grabbed.
#pragma once

#include <memory>

class QLabel;
class TAbstractKomp;
class TStdWWSpeicherDlg;

// The hot-water tank dialog on the tank, on page `seite`.
std::unique_ptr<TStdWWSpeicherDlg> BildschirmStdWWSpeicherDlg(TAbstractKomp& speicher, int seite);
// The tank's scheme picture as initpaint draws it, twice enlarged. A tank of
// no system gets the role its class has in the library.
std::unique_ptr<QLabel> BildschirmSpeicherbild(TAbstractKomp& speicher);
