// The type-A system with a solar circuit as the windowed program shows it:
// a new system of the class made by the program's plug-ins, its scheme on
// the program's pictures, and the circuit's dialog changing its loops
// between two runs.
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "foundation/komponenten/simulationslauf.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/basis/stdsa.h"
#include "plugins/collectorlib/dlg/solarkreisdlg.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/satypaow.h"
#include "plugins/plantlib/tests/programmbilder.h"

namespace {

class SATypAOWTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    ladeDialogbibliotheken();
    anlage.reset(ErzeugeKomponente("Solaranlagen", "TSAtypAOW"));
    ASSERT_TRUE(anlage);
    anlage->init(true, "Typ A Solarkreis", &fenster, nullptr, 0, 0);
    behalteKreise(1);
  }
  TStdSA& sa() { return dynamic_cast<TStdSA&>(*anlage); }
  TSolarkreis& sk() { return dynamic_cast<TSolarkreis&>(*anlage->getUnterkomponenten()[OWPlatzSolarkreis]); }
  TAbstractKomp& speicher() { return *anlage->getUnterkomponenten()[OWPlatzSpeicher]; }
  void behalteKreise(int32_t anzahl) {
    while (sk().AnzahlKreise() > anzahl) sa().kollektorkreisentfernen();
    while (sk().AnzahlKreise() < anzahl) sa().kollektorkreishinzufuegen();
  }
  // What the variant window does after a dialog that changed parameters.
  void bereiteVor() {
    bool bereit = true;
    anlage->vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit);
    anlage->initrechne(false, nullptr);
    TPunkt ende;
    anlage->initpaint({10, 0}, ende, true);
  }
  // Ten summer days in 6-minute steps; the system's annual "E Solar WW".
  double sommertage() {
    anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    lauf.Startminute = 180 * 1440;
    lauf.Endminute = 189 * 1440;
    sa().simuliere(lauf);
    TFehlerliste fehler;
    anlage->sammleFehler(&fehler);
    for (const TErrorRec& f : fehler) ADD_FAILURE() << f.Meldung;
    const Ergrec* solar = anlage->findeErgrecKurz("E Solar WW");
    return solar ? solar->Jahr : 0.0;
  }
};

const QImage& bildVon(TAbstractKomp& k) { return dynamic_cast<TQtBild&>(*k.getBild()).Bild(); }

// The picture of every visible component of the tree as a rectangle.
void sammleBilder(TAbstractKomp& k, std::vector<std::pair<std::string, TRechteck>>& bilder) {
  auto* ur = dynamic_cast<TUrKomp*>(&k);
  if (ur != nullptr && !ur->getSichtbar()) return;
  int32_t breite = 0, hoehe = 0;
  k.getBildgroesse(breite, hoehe);
  const TKomponentenKennung& kennung = *k.getKennungPtr();
  if (breite > 0 && hoehe > 0)
    bilder.push_back({kennung.Klassenname.str(),
                      {kennung.ZeichenX, kennung.ZeichenY, kennung.ZeichenX + breite, kennung.ZeichenY + hoehe}});
  for (const TKomponentenPlatz& platz : k.getUnterkomponenten())
    if (platz) sammleBilder(*platz, bilder);
}

// One loop, two with the exchanger, three as one picture with the
// exchanger: the whole system lies inside its picture, the loops' flow and
// return run on into the exchanger and from it (or from the loops) into the
// store's collector connections.
TEST_F(SATypAOWTest, TheSchemeHoldsTheWholeSystemAndItsPipesMeet) {
  TQtZeichenBackend backend;
  SetzeZeichenBackend(&backend);
  const std::string bitmaps = Pfade().StandardBitmapPfad;
  Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
  struct Fall {
    int32_t kreise;
    bool mitWT;
  };
  for (const Fall& f : {Fall{1, false}, Fall{2, true}, Fall{3, true}}) {
    SCOPED_TRACE(f.kreise);
    behalteKreise(f.kreise);
    if (f.mitWT) sk().WaermetauscherAnlegen();
    TPunkt ende;
    anlage->initpaint({10, 0}, ende, true);

    int32_t breite = 0, hoehe = 0;
    anlage->getBildgroesse(breite, hoehe);
    EXPECT_GE(breite, 400);
    EXPECT_GE(hoehe, 300);
    const TRechteck schema{10, 0, 10 + breite, hoehe};
    std::vector<std::pair<std::string, TRechteck>> bilder;
    sammleBilder(*anlage, bilder);
    EXPECT_GE(bilder.size(), 6u);
    for (const auto& [klasse, r] : bilder) {
      SCOPED_TRACE(klasse);
      EXPECT_GE(r.Left, schema.Left);
      EXPECT_GE(r.Top, schema.Top);
      EXPECT_LE(r.Right, schema.Right);
      EXPECT_LE(r.Bottom, schema.Bottom);
    }

    // Where the pipes reach the store: the exchanger's right edge, or the
    // end of the loops' pipes.
    TAbstractKomp* vorSpeicher = sk().Waermetauscher();
    if (vorSpeicher == nullptr && f.kreise < 3) vorSpeicher = sk().Kreis(static_cast<size_t>(f.kreise));
    if (vorSpeicher == nullptr) vorSpeicher = &sk();
    const TKomponentenKennung& v = *vorSpeicher->getKennungPtr();
    const QImage& vorBild = bildVon(*vorSpeicher);
    const TKomponentenKennung& s = *speicher().getKennungPtr();
    EXPECT_EQ(s.ZeichenX, v.ZeichenX + vorBild.width());
    // A pipe's grey core lies one pixel below its height; the store's
    // connections lie 26 pixels apart where the loops' pipes lie 24, so its
    // return may sit two pixels lower.
    const QImage& speicherBild = bildVon(speicher());
    for (int32_t y : {SolarkreisVorlaufY + 1, SolarkreisRuecklaufY + 1}) {
      SCOPED_TRACE(y);
      EXPECT_FALSE(IstWeiss(vorBild, vorBild.width() - 1, y - v.ZeichenY));
      bool angeschlossen = false;
      for (int32_t dy = 0; dy <= 2; ++dy) angeschlossen |= !IstWeiss(speicherBild, 1, y + dy - s.ZeichenY);
      EXPECT_TRUE(angeschlossen);
    }
  }
  Pfade().StandardBitmapPfad = bitmaps;
  SetzeZeichenBackend(nullptr);
}

// A loop added, edited or removed in the circuit's dialog: after what the
// window does on OK the system runs again without an error, and its solar
// heat follows the loops.
TEST_F(SATypAOWTest, TheCircuitsDialogLeavesTheSystemReadyToRun) {
  bereiteVor();
  const double einKreis = sommertage();
  EXPECT_GT(einKreis, 0.0);
  const auto imDialog = [&](const char* knopf) {
    const int32_t code = zeigeDialog<TSolarkreisDlg>(sk(), "BtnOK", [&](TSolarkreisDlg& d) {
      if (std::string(knopf) == "BtnKollektorkreisloeschen")
        d.ListBoxKollektorkreise->setCurrentRow(d.ListBoxKollektorkreise->count() - 1);
      d.findChild<QPushButton*>(knopf)->click();
    });
    EXPECT_GE(code, 1000);
    bereiteVor();
  };
  imDialog("ButtonKollkreisHinzu");
  EXPECT_EQ(sk().AnzahlKreise(), 2);
  const double zweiKreise = sommertage();
  EXPECT_GT(zweiKreise, 1.05 * einKreis) << "the second loop brings heat";

  imDialog("ButtonBearbeiten");  // the loop's own dialog, answered with OK
  EXPECT_EQ(sommertage(), zweiKreise);

  imDialog("BtnKollektorkreisloeschen");
  EXPECT_EQ(sk().AnzahlKreise(), 1);
  EXPECT_NEAR(sommertage(), einKreis, 1e-9 * einKreis);
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
}

}  // namespace
