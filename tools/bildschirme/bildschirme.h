// bildschirme.h: the screens tool's pictures: every window and dialog of
// the program, each built and filled as a user would see it for the bundled
// example, to be grabbed as a picture.
//
// One entry per window or dialog: its name (the class name) and a function
// that builds it, fills it and hands it to the recording, once per page or
// layout (the page's name then follows the class name after a '-'). The
// function runs while the main window shows the example's project with its
// variant window active and simulated once.
//
// Each family of windows (a plug-in's dialogs, a window family of the
// program) names its entries in a list beside its dialogs, its
// bildschirmliste.cpp; the tool compiles them in. A new window or dialog adds
// its entry to its family's list; folge.cpp holds the order of the walk.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;
class TMainForm;

// Grabs the widgets handed to it as pictures.
class TBildschirmAufnahme {
 public:
  virtual ~TBildschirmAufnahme() = default;
  // Shows the widget at the size it has (its design size, or what the entry
  // set), lets it lay itself out and records it as "<name>[-<seite>]".
  virtual void Bild(QWidget& widget, const std::string& seite = {}) = 0;
  // Where a further file of that name (a report's PDF) goes beside the
  // pictures.
  virtual std::string Ablage(const std::string& dateiname) = 0;
};

struct TBildschirm {
  const char* Name;
  std::function<void(TMainForm& hauptfenster, TBildschirmAufnahme& aufnahme)> Baue;
};

// The program's windows and dialogs, in the order they are grabbed.
const std::vector<TBildschirm>& Bildschirme();

// The families' lists, each in the order its entries are grabbed.
std::vector<TBildschirm> HauptfensterBildschirme();      // app/fenster/hauptfenster/bildschirmliste.cpp
std::vector<TBildschirm> VariantenfensterBildschirme();  // app/fenster/variantenfenster/bildschirmliste.cpp
std::vector<TBildschirm> ProjektbaumBildschirme();       // app/fenster/projektbaum/bildschirmliste.cpp
std::vector<TBildschirm> ProjektdialogBildschirme();     // app/fenster/projektdialoge/bildschirmliste.cpp
std::vector<TBildschirm> DialogBildschirme();            // app/dialoge/bildschirmliste.cpp
std::vector<TBildschirm> AssistentBildschirme();         // app/fenster/assistent/bildschirmliste.cpp
std::vector<TBildschirm> SystemauswahlBildschirme();     // app/fenster/systemauswahl/bildschirmliste.cpp
std::vector<TBildschirm> MessdatenBildschirme();         // app/fenster/messdaten/bildschirmliste.cpp
std::vector<TBildschirm> ErgebnisgrafikBildschirme();    // app/ergebnisgrafik/bildschirmliste.cpp
std::vector<TBildschirm> BilanzBildschirme();            // app/bilanz/dlg/bildschirmliste.cpp
std::vector<TBildschirm> VariationBildschirme();         // app/variation/dlg/bildschirmliste.cpp
std::vector<TBildschirm> VergleichBildschirme();         // app/vergleich/dlg/bildschirmliste.cpp
std::vector<TBildschirm> UpdateBildschirme();            // app/fenster/update/bildschirmliste.cpp
std::vector<TBildschirm> BerichtBildschirme();           // tools/bildschirme/berichtsbildschirme.cpp
std::vector<TBildschirm> MorcommonBildschirme();         // modules/morcommon/dlg/bildschirmliste.cpp
std::vector<TBildschirm> BasisBildschirme();             // plugins/basis/dlg/bildschirmliste.cpp
std::vector<TBildschirm> PresetlibBildschirme();         // plugins/presetlib/dlg/bildschirmliste.cpp
std::vector<TBildschirm> CollectorlibBildschirme();      // plugins/collectorlib/dlg/bildschirmliste.cpp
std::vector<TBildschirm> AirlibBildschirme();            // plugins/airlib/dlg/bildschirmliste.cpp
std::vector<TBildschirm> StoragelibBildschirme();        // plugins/storagelib/dlg/bildschirmliste.cpp
std::vector<TBildschirm> BuildinglibBildschirme();       // plugins/buildinglib/dlg/bildschirmliste.cpp
std::vector<TBildschirm> PlantlibBildschirme();          // plugins/plantlib/dlg/bildschirmliste.cpp
std::vector<TBildschirm> LargeplantlibBildschirme();     // plugins/largeplantlib/dlg/bildschirmliste.cpp
std::vector<TBildschirm> PoollibBildschirme();           // plugins/poollib/dlg/bildschirmliste.cpp
std::vector<TBildschirm> HerstellerBildschirme();        // plugins/hersteller/bildschirmliste.cpp
