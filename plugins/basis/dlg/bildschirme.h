// bildschirme.h: the windows of the dialog bases built and filled for the
// screen pictures (scripts/screens), each shown (offscreen there) and ready
// to be grabbed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/ui/tagesuhr.h"

class TAbstractKomp;
class TJahrdetail2;
class TParameterDlggross;
class TStdanlageDlg;
class TZeitEdit;
class Tstdkompdlg;

// The pages of a parameter dialog that its mode shows, by index.
std::vector<int> SichtbareSeiten(const TParameterDlggross& dialog);

// The plain component dialog on the component (as its showdialog opens it),
// on page `seite`.
std::unique_ptr<Tstdkompdlg> BildschirmStdkompdlg(TAbstractKomp& komponente, int seite);
// The system dialog base on the system, on page `seite`.
std::unique_ptr<TStdanlageDlg> BildschirmStdanlageDlg(TAbstractKomp& anlage, int seite);
// The day picker with the 365 day values (index 0 = 1 January).
std::unique_ptr<TJahrdetail2> BildschirmJahrdetail(const uint8_t* tage);
// The day clock on the week table (by reference), weekday Monday.
std::unique_ptr<TTagesUhr> BildschirmTagesuhr(TTagesUhr::TWochenzeiten& zeiten);
// The time edit showing the time of the minute counter.
std::unique_ptr<TZeitEdit> BildschirmZeitEdit(int32_t minuten);
