// The dialog and the scheme of the type-B system with space heating on the
// bundled example variant, loaded through the plug-ins, with the dialog
// libraries of the program folder.
#include "plugins/plantlib/dlg/dlgsatypb_hzg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/kern/inidatei.h"
#include "foundation/komponenten/simulationslauf.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/zeitedit.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/satypb_hzg.h"

namespace {

class SATypBHzgDlgTest : public AnlagenDlgUmgebung<TSATypBHzgDlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("Tsatypb_hzg"));
    ASSERT_TRUE(anlage) << "no variant of the type B with space heating";
  }
  TSAtypB_Hzgdata& p() { return *reinterpret_cast<TSAtypB_Hzgdata*>(parameter().data()); }
  std::vector<uint8_t> bytes() { return {parameter().begin(), parameter().end()}; }
  TAbstractKomp* platzVon(size_t i) { return anlage->getUnterkomponenten()[i].get(); }
  // Two January days in 6-minute steps from a fresh set-up: the steps in
  // which the boiler heated both the standby store and the heating.
  int beideBedient() {
    bool bereit = true;
    anlage->vorausrechne(nullptr, bereit, nullptr);
    EXPECT_TRUE(bereit);
    anlage->initrechne(true, nullptr);
    const Ergrec* ww = anlage->findeErgrecKurz("E-Kess WW");
    const Ergrec* hzg = anlage->findeErgrecKurz("E-Kess Hzg");
    if (ww == nullptr || hzg == nullptr) {
      ADD_FAILURE() << "no boiler heat results";
      return -1;
    }
    int beide = 0;
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    lauf.Startminute = 10 * 1440;
    lauf.Endminute = 11 * 1440;
    lauf.Rueckmeldung = [&](TSimZeit&) {
      beide += ww->Wert > 0.0 && hzg->Wert > 0.0 ? 1 : 0;
      return true;
    };
    anlage->simuliere(lauf);
    return beide;
  }
};

// Every control of the page "Regelung" shows the field at its byte of the
// record and writes it there; the dialog changes no other byte. Cancel
// leaves the record as it was.
TEST_F(SATypBHzgDlgTest, TheControlPageRoundTripsItsBytes) {
  TSAtypB_Hzgdata& r = p();
  r.Warmwasservorrang = 1;
  r.Legionellenschaltung = 1;
  r.Legionellen.Schutztemperatur = 65.0;
  r.Legionellen.Startzeit = 14 * 60 + 30;
  const uint8_t tage[7] = {1, 0, 1, 0, 1, 0, 0};
  std::memcpy(r.Legionellen.Wochentage, tage, 7);
  r.Legionellen.MaxDauer = 5400;
  r.Legionellen.Haltezeit = 1800;
  r.Speicherumschichtung = 1;
  r.SpeicherumschichtungEin = 9.0;
  r.SpeicherumschichtungAus = 2.0;
  r.SpeicherumschichtungZeit = 1800.0;
  const std::vector<uint8_t> vorher = bytes();

  zeige([&](TSATypBHzgDlg& d) {
    d.CBWWVorrang->setChecked(false);
    d.NSpeicherumschichtungEin->SetWert(12.0);
    d.BtnAbbruch->click();
  });
  EXPECT_EQ(bytes(), vorher) << "cancelled";

  zeige([&](TSATypBHzgDlg& d) {
    EXPECT_TRUE(d.CBWWVorrang->isChecked());
    EXPECT_TRUE(d.cblegionellen->isChecked());
    EXPECT_DOUBLE_EQ(d.Nlegtemp->GetWert(), 65.0);
    EXPECT_EQ(d.ZElegzeit->getMinuten(), 14 * 60 + 30);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d.clblegtag->item(i)->checkState() == Qt::Checked, tage[i] == 1) << i;
    EXPECT_DOUBLE_EQ(d.Nlegmax->GetWert(), 5400.0);
    EXPECT_DOUBLE_EQ(d.NLegdauer->GetWert(), 1800.0);
    EXPECT_TRUE(d.CBSpeicherumschichtung->isChecked());
    EXPECT_DOUBLE_EQ(d.NSpeicherumschichtungEin->GetWert(), 9.0);
    EXPECT_DOUBLE_EQ(d.NSpeicherumschichtungAus->GetWert(), 2.0);
    EXPECT_DOUBLE_EQ(d.NSpeicherumschichtungZeit->GetWert(), 1800.0);
    d.BtnOK->click();
  });
  EXPECT_EQ(bytes(), vorher) << "shown and confirmed unchanged";

  zeige([&](TSATypBHzgDlg& d) {
    d.CBWWVorrang->setChecked(false);
    d.cblegionellen->setChecked(false);
    d.Nlegtemp->SetWert(70.0);
    d.ZElegzeit->setMinuten(6 * 60);
    d.clblegtag->item(1)->setCheckState(Qt::Checked);
    d.Nlegmax->SetWert(7200.4);
    d.NLegdauer->SetWert(3599.6);
    d.CBSpeicherumschichtung->setChecked(false);
    d.NSpeicherumschichtungEin->SetWert(12.0);
    d.NSpeicherumschichtungAus->SetWert(4.0);
    d.NSpeicherumschichtungZeit->SetWert(2700.0);
    d.BtnOK->click();
  });
  TSAtypB_Hzgdata erwartet;
  std::memcpy(&erwartet, vorher.data(), sizeof erwartet);
  erwartet.Warmwasservorrang = 0;
  erwartet.Legionellenschaltung = 0;
  erwartet.Legionellen.Schutztemperatur = 70.0;
  erwartet.Legionellen.Startzeit = 360;
  erwartet.Legionellen.Wochentage[1] = 1;
  erwartet.Legionellen.MaxDauer = 7200;   // whole seconds
  erwartet.Legionellen.Haltezeit = 3600;
  erwartet.Speicherumschichtung = 0;
  erwartet.SpeicherumschichtungEin = 12.0;
  erwartet.SpeicherumschichtungAus = 4.0;
  erwartet.SpeicherumschichtungZeit = 2700.0;
  ASSERT_EQ(vorher.size(), sizeof erwartet);
  std::vector<uint8_t> soll(sizeof erwartet);
  std::memcpy(soll.data(), &erwartet, sizeof erwartet);
  EXPECT_EQ(bytes(), soll);
  EXPECT_EQ(parameter()[56], 0) << "the priority's byte";
}

// With the hot-water priority the boiler never serves both in one step;
// unticking it stores 0 and the next run serves both.
TEST_F(SATypBHzgDlgTest, UntickingThePriorityLetsTheNextRunServeBoth) {
  ASSERT_EQ(p().Warmwasservorrang, 1);
  EXPECT_EQ(beideBedient(), 0);
  zeige([&](TSATypBHzgDlg& d) {
    d.CBWWVorrang->click();
    d.BtnOK->click();
  });
  EXPECT_EQ(p().Warmwasservorrang, 0);
  EXPECT_GT(beideBedient(), 0);
}

// The stores have a page of their own; the base's components page keeps
// the collector loop and the boiler under its caption here, and the
// priority heads the page "Regelung".
TEST_F(SATypBHzgDlgTest, TheStoresLiveOnThePageSpeicher) {
  zeige([&](TSATypBHzgDlg& d) {
    const QTabWidget& seiten = *d.PageControl1;
    EXPECT_EQ(seiten.tabText(seiten.indexOf(d.TabSpeicher)).toStdString(), "Speicher");
    EXPECT_EQ(seiten.tabText(seiten.indexOf(d.TabKomponenten)).toStdString(), "sonstige Komponenten");
    EXPECT_EQ(seiten.tabText(seiten.indexOf(d.TabRegelung)).toStdString(), "Regelung");
    const struct {
      QGroupBox* gruppe;
      const char* titel;
      size_t platz;
      QLabel* bezeichner;
    } gruppen[] = {
        {d.gbLaden1, "Solarspeicher", BHzgPlatzSolarspeicher, d.lbezeichner1},
        {d.gbLaden3, "Warmwasserbereitschaftsspeicher", BHzgPlatzBereitschaftsspeicher, d.lbezeichner3},
        {d.gbLaden4, "Heizungspufferspeicher", BHzgPlatzPuffer, d.lbezeichner4},
    };
    for (const auto& g : gruppen) {
      SCOPED_TRACE(g.titel);
      EXPECT_EQ(g.gruppe->title().toStdString(), g.titel);
      EXPECT_TRUE(d.TabSpeicher->isAncestorOf(g.gruppe));
      EXPECT_EQ(g.bezeichner->text().toStdString(), KuerzePfad(platzVon(g.platz)->getKennungPtr()->Name.str(), 30, true));
    }
    EXPECT_TRUE(d.TabKomponenten->isAncestorOf(d.gbLaden2));
    EXPECT_TRUE(d.TabRegelung->isAncestorOf(d.CBWWVorrang));
    for (const char* name : {"btnauswaehlen1", "BtnParameter1", "btnauswaehlen3", "BtnParameter3", "btnauswaehlen4",
                             "BtnParameter4"})
      EXPECT_NE(d.TabSpeicher->findChild<QPushButton*>(name), nullptr) << name;
    d.BtnAbbruch->click();
  });
}

// The heat demand's button shows its picture and opens the heat demand's
// own dialog through the dialog opener.
TEST_F(SATypBHzgDlgTest, TheHeatDemandButtonOpensItsDialog) {
  const std::string knoepfe = Pfade().ButtonBitmapPfad;
  Pfade().ButtonBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/Buttonbitmap/";
  std::vector<std::string> geoeffnet;
  zeige(
      [&](TSATypBHzgDlg& d) {
        EXPECT_FALSE(d.SPHeizung->icon().isNull());
        EXPECT_EQ(d.SPHeizung->toolTip().toStdString(), "HeizwaErmebedarf");
        d.SPHeizung->click();
        d.BtnAbbruch->click();
      },
      [&](QDialog& d) {
        geoeffnet.push_back(d.objectName().toStdString());
        d.reject();
      });
  Pfade().ButtonBitmapPfad = knoepfe;
  EXPECT_EQ(geoeffnet, std::vector<std::string>{"THeizwaermedlg"});
}

// The buffer is chosen from the buffer library with its own firm filter
// and selection filter: a library file replaces it, the system binds it to
// its role again (its results carry the buffer's detail key) and the group
// shows it, a long type as "..." and what fits of its path. Nothing chosen
// changes nothing.
TEST_F(SATypBHzgDlgTest, ChoosingABufferFileReplacesAndRebindsIt) {
  TAbstractKomp* vorher = platzVon(BHzgPlatzPuffer);
  ASSERT_NE(vorher, nullptr);
  const std::string datei = pfad("Heat_Buffer_Tank/neu.kom");
  speichereAls(*vorher, datei, "Neuer Puffer", "Pufferspeicher aus der Bibliothek mit langem Typ");
  const std::string filter = auswahlfilter(*vorher);

  zeige([&](TSATypBHzgDlg& d) {
    d.btnauswaehlen4->click();  // nothing chosen
    EXPECT_EQ(platzVon(BHzgPlatzPuffer), vorher);
    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen4->click();
    EXPECT_EQ(d.lbezeichner4->text().toStdString(), "Neuer Puffer");
    EXPECT_EQ(d.ltyp4->text().toStdString(), "...");
    d.BtnOK->click();
  });
  EXPECT_TRUE(ladedialogAufruf.Ordner.ends_with("Heat_Buffer_Tank/")) << ladedialogAufruf.Ordner;
  EXPECT_EQ(ladedialogAufruf.Filter, filter);
  TAbstractKomp* neu = platzVon(BHzgPlatzPuffer);
  ASSERT_NE(neu, nullptr);
  EXPECT_EQ(neu->getKennungPtr()->Name.str(), "Neuer Puffer");
  EXPECT_NE(neu->findeErgrecKurz(KomponentenBezeichnung("WV-SP", "P", 0)), nullptr) << "bound to its role again";
}

// The scheme on Qt pictures: the components where the scheme puts them
// (each layout continuing where the one before ended). Before a run the
// heating circuits' bytes are 0 and no circuit is joined to the boiler; a
// run's set-up writes which circuits the heating circuit has (the default
// one: low temperature only), and the scheme draws that pair alone.
TEST_F(SATypBHzgDlgTest, TheSchemePlacesItsPartsAndJoinsTheCircuitsTheRunFound) {
  TQtZeichenBackend backend;
  SetzeZeichenBackend(&backend);
  const std::string bitmaps = Pfade().StandardBitmapPfad;
  Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
  // The system's own picture, which holds the pipes between its components.
  const auto rohre = [&] {
    TPunkt e;
    anlage->initpaint({10, 0}, e, true);
    return dynamic_cast<TQtBild&>(*anlage->getBild()).Bild().copy();
  };
  p().Heizkreis1vorhanden = 0;
  p().Heizkreis2vorhanden = 0;
  const QImage ohne = rohre();

  const auto an = [&](size_t i) {
    const TKomponentenKennung& k = *platzVon(i)->getKennungPtr();
    return TPunkt{k.ZeichenX, k.ZeichenY};
  };
  const auto ende = [&](size_t i) {
    TPunkt e = an(i);
    platzVon(i)->initpaint(an(i), e, true);
    return e;
  };
  const auto gleich = [](TPunkt a, TPunkt b) { return std::pair{a.X, a.Y} == std::pair{b.X, b.Y}; };
  EXPECT_TRUE(gleich(an(BHzgPlatzKollektorfeld), {10, 190}));
  const TPunkt feld = ende(BHzgPlatzKollektorfeld);
  const TPunkt solar = an(BHzgPlatzSolarspeicher);
  EXPECT_TRUE(gleich(solar, {feld.X, feld.Y - 170}));
  const TPunkt bereitschaft = an(BHzgPlatzBereitschaftsspeicher);
  EXPECT_TRUE(gleich(bereitschaft, {solar.X, 2 * solar.Y - ende(BHzgPlatzSolarspeicher).Y}));
  const int32_t rechts = ende(BHzgPlatzBereitschaftsspeicher).X;
  // Boiler and consumer 26 right of the stores, the pipes between them.
  EXPECT_TRUE(gleich(an(BHzgPlatzKessel), {rechts + 26, solar.Y + 20}));
  EXPECT_TRUE(gleich(an(BHzgPlatzVerbraucher), {rechts + 26, bereitschaft.Y}));
  // The buffer right of the boiler, covering none of it.
  const TPunkt puffer = an(BHzgPlatzPuffer);
  EXPECT_TRUE(gleich(puffer, {ende(BHzgPlatzKessel).X, solar.Y + 60}));
  EXPECT_TRUE(gleich(an(BHzgPlatzHeizkreis), {ende(BHzgPlatzPuffer).X, puffer.Y - 150}));
  // Everything inside the 600 x 380 frame.
  int32_t unten = 0;
  for (size_t i : {BHzgPlatzKollektorfeld, BHzgPlatzBereitschaftsspeicher, BHzgPlatzVerbraucher, BHzgPlatzPuffer,
                   BHzgPlatzHeizkreis}) {
    EXPECT_GE(an(i).Y, 0) << i;
    unten = std::max(unten, ende(i).Y);
  }
  // And the field's heating exchanger, where the whole scheme puts it.
  rohre();
  TAbstractKomp* wt = platzVon(BHzgPlatzKollektorfeld)->getUnterkomponenten()[TKollektorfelder2WT::PlatzWTHzg].get();
  ASSERT_NE(wt, nullptr);
  int32_t wtBreite = 0, wtHoehe = 0;
  wt->getBildgroesse(wtBreite, wtHoehe);
  unten = std::max(unten, wt->getKennungPtr()->ZeichenY + wtHoehe);
  EXPECT_LE(unten, 380);

  const auto mit = [&](uint8_t erstes, uint8_t zweites) {
    p().Heizkreis1vorhanden = erstes;
    p().Heizkreis2vorhanden = zweites;
    return rohre();
  };
  const QImage erstes = mit(1, 0), zweites = mit(0, 1);
  // The rightmost column a pair adds lies on its return's riser, the four
  // columns from the circuit's own return pipe at the bottom of its picture,
  // 19 pixels right of its left edge for the high-temperature circuit, 42
  // for the low-temperature one, whose riser the scheme draws anyway for the
  // circuit the picture shows (the origin lies 10 pixels right of the
  // picture's left edge).
  const auto rechtsAussen = [&](const QImage& bild) {
    int x = -1;
    for (int y = 0; y < bild.height(); ++y)
      for (int i = 0; i < bild.width(); ++i)
        if (bild.pixel(i, y) != ohne.pixel(i, y)) x = std::max(x, i);
    return x;
  };
  const int32_t kreis = an(BHzgPlatzHeizkreis).X - 10;
  EXPECT_EQ(rechtsAussen(erstes), kreis + 19 + 3);
  EXPECT_GE(rechtsAussen(zweites), kreis + 42);
  EXPECT_LE(rechtsAussen(zweites), kreis + 42 + 3);

  p().Heizkreis1vorhanden = 0;
  p().Heizkreis2vorhanden = 0;
  bool bereit = true;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  ASSERT_TRUE(bereit);
  anlage->initrechne(true, nullptr);
  EXPECT_EQ(p().Heizkreis1vorhanden, 0);
  EXPECT_EQ(p().Heizkreis2vorhanden, 1);
  // From the buffer's left edge on: left of it the field's second pair
  // runs through the field's heating exchanger, which the new system has
  // and the run's set-up removes.
  const auto abPuffer = [&](const QImage& bild) {
    const int32_t x = puffer.X - 10;
    return bild.copy(x, 0, bild.width() - x, bild.height());
  };
  EXPECT_TRUE(abPuffer(rohre()) == abPuffer(zweites));
  Pfade().StandardBitmapPfad = bitmaps;
  SetzeZeichenBackend(nullptr);
}

}  // namespace
