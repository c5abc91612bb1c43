// The air-collector circuit's dialog on a circuit made with its defaults as
// the module manager makes it, with its collector and shading, prepared on
// the bundled weather: the round trip of the block, the flows per row and
// per m², the date window, the collector count's limit, the closing
// warnings, the recommended fan power, what shows for hot water and
// recirculation, the profile limit, the irradiation following the tilt, a
// collector chosen from the product database and the row-spacing dialog.
#include "plugins/airlib/dlg/dlgluftkollektorkreis.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/komponenten/produktdialog.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/produkte/sqliteprodukte.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/numedit.h"
#include "plugins/airlib/dlg/tests/luftdialogumgebung.h"
#include "plugins/airlib/luftkollektor.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/collectorlib/dach/mindestabstand.h"
#include "plugins/collectorlib/dlg/dlgmindestabstand.h"

namespace {

class DlgLuftkreisTest : public LuftdialogUmgebung {
 protected:
  void SetUp() override {
    LuftdialogUmgebung::SetUp();
    eigner = std::make_unique<TLuftkreisjahr>(QUEL_PROGRAMM_DIR "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv");
    ASSERT_TRUE(eigner->Bereit());
    kreis().setFensterHandleRef(&fenster);
  }
  void TearDown() override {
    eigner.reset();
    LuftdialogUmgebung::TearDown();
  }
  QuelarAirCircuit& kreis() { return eigner->Kreis(); }
  TLuftkreisParameter& p() { return kreis().Parameter(); }
  TLuftkollektorParameter& kp() { return kreis().Kollektor()->Parameter(); }
  template <typename Pruefe>
  int32_t zeige(const char* knopf, Pruefe pruefe) {
    return ZeigeKomponentendialog<TDlgSolarAirCircuit>(kreis(), knopf, pruefe);
  }
  // Types the text into the edit and leaves it.
  static void tippe(TAdvNEdit& edit, const char* text) {
    edit.Edit().setText(text);
    emit edit.OnExit();
  }
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const auto& m : meldungen.Meldungen) t.push_back(m.Text);
    return t;
  }

  std::unique_ptr<TLuftkreisjahr> eigner;
};

// Shown and confirmed unchanged twice: the second pass leaves every byte,
// the hidden speed-control settings and the ducts included.
TEST_F(DlgLuftkreisTest, SetdataThenGetdataLeavesTheBlockUnchanged) {
  p().Drehzahlgeregelt = 1;
  p().MinVolumenstromAnteil = 0.25;
  p().ZielDeltaT = 7.5;
  p().ZielTemperatur = 55.0;
  p().Zieltemperaturart = 1;
  p().Bezugsfuehler = 1;
  p().Luftkanaele[KanalNachWT].Lambda = 0.041;
  p().Umluft = 1;
  zeige("BtnOK", [](TDlgSolarAirCircuit& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Kollektorkreis");
    EXPECT_TRUE(d.CB_Drehzahlgeregelt->isHidden());
    EXPECT_TRUE(d.GBRegelung->isHidden());
  });
  const TLuftkreisParameter vorher = p();
  const TLuftkollektorParameter kollektorVorher = kp();
  EXPECT_EQ(zeige("BtnOK", [](TDlgSolarAirCircuit&) {}) % DialogParameterGeaendert, DialogOK);
  EXPECT_EQ(std::memcmp(&vorher, &p(), sizeof vorher), 0);
  EXPECT_EQ(std::memcmp(&kollektorVorher, &kp(), sizeof kollektorVorher), 0);
  EXPECT_EQ(p().Drehzahlgeregelt, 1);
  EXPECT_EQ(p().ZielDeltaT, 7.5);
  EXPECT_EQ(p().Bezugsfuehler, 1);
  EXPECT_EQ(p().Umluft, 1);
  EXPECT_EQ(p().Luftkanaele[KanalNachWT].Lambda, 0.041);
  // Cancelled after a new count: the circuit and its collector as they were.
  zeige("BtnAbbruch", [](TDlgSolarAirCircuit& d) { tippe(*d.Feld("nArrayLength"), "7"); });
  EXPECT_EQ(std::memcmp(&vorher, &p(), sizeof vorher), 0);
  EXPECT_EQ(std::memcmp(&kollektorVorher, &kp(), sizeof kollektorVorher), 0);
}

// 2.0 per m² on 7.37 m² per row gives 14.74, kept as 14.7 m³/h; a field of
// no area shows 0 per m².
TEST_F(DlgLuftkreisTest, TheFlowPerSquareMetreKeepsOneDecimalOfTheFlowUnit) {
  kp().Kollektoranzahl = 1;  // the dialog shows the collector's count
  kp().BruttoLaenge = 7.37;
  kp().BruttoBreite = 1.0;
  kp().BruttoflaecheKollektor = 7.37;
  zeige("BtnOK", [](TDlgSolarAirCircuit& d) { tippe(*d.npvolumenstromproqm, "2.0"); });
  EXPECT_NEAR(p().Nennvolumenstrom, 14.7, 1e-12);
  kp().Kollektoranzahl = 0;
  zeige("BtnAbbruch", [](TDlgSolarAirCircuit& d) { EXPECT_EQ(d.npvolumenstromproqm->GetWert(), 0.0); });
}

TEST_F(DlgLuftkreisTest, ADayZeroShowsAsTheFirstAndCollectorsPerRowStopAt25) {
  p().ProfilVonTag = 0;
  zeige("BtnOK", [](TDlgSolarAirCircuit& d) {
    EXPECT_EQ(d.TXT_RelativeMaxRoomTempFrom->getZeit(), 0);
    EXPECT_EQ(d.Feld("nArrayLength")->Maximum(), 25.0);
    d.Feld("nArrayLength")->Edit().setText("26");
    EXPECT_FALSE(d.Feld("nArrayLength")->PruefeEingabe(false));
    d.Feld("nArrayLength")->Edit().setText("25");
    EXPECT_TRUE(d.Feld("nArrayLength")->PruefeEingabe(false));
  });
  EXPECT_EQ(p().ProfilVonTag, 1);
  EXPECT_EQ(p().KollektorenProReihe, 25.0);
  EXPECT_EQ(kp().Kollektoranzahl, 25);
}

// Below the collector's minimum: the first warning once, not the second;
// the building's warning follows when the total flow is beyond the zone's.
TEST_F(DlgLuftkreisTest, ClosingWarnsOfAFlowTheCollectorOrTheBuildingDoesNotTake) {
  p().Nennvolumenstrom = 20.0;  // the collector's minimum is 30 m³/h
  p().MaxVolumenstrom = 1000.0;
  zeige("BtnOK", [](TDlgSolarAirCircuit&) {});
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(texte()[0].rfind("Der angegebene Volumenstrom pro Reihe ist niedriger", 0), 0u);
  EXPECT_NE(texte()[0].find("Volumenstrom: 20.0 mQUUU/h\r\nMinimaler Volumenstrom: 30.0 mQUUU/h"), std::string::npos)
      << texte()[0];
  meldungen.Meldungen.clear();
  p().AnzahlReihen = 3;
  p().Nennvolumenstrom = 500.0;  // above the maximum of 400 m³/h, 1500 m³/h in all
  zeige("BtnAbbruch", [](TDlgSolarAirCircuit&) {});
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(texte()[0].rfind("Der angegebene Volumenstrom pro Reihe ist hoEher", 0), 0u);
  EXPECT_EQ(texte()[1].rfind("Der Volumenstrom des Luftkollektorkreises", 0), 0u);
  EXPECT_NE(texte()[1].find("1,500.0 mQUUU/h"), std::string::npos) << texte()[1];
}

TEST(Ventilatorrichtwert, IsFiveWattsTimesTheRoundedRatioWithHalvesToEven) {
  const struct {
    double v, c, n, watt;
  } faelle[] = {{300, 2.01, 2, 70}, {300, 2.01, 4, 80}, {300, 0, 2, 60}, {312.5, 0, 2, 60}, {337.5, 0, 2, 70}};
  for (const auto& f : faelle)
    EXPECT_EQ(EmpfohleneVentilatorleistung(f.v, f.c, f.n), f.watt) << f.v << " " << f.c << " " << f.n;
}

TEST_F(DlgLuftkreisTest, HotWaterAndRecirculationChooseWhatShows) {
  const struct {
    uint8_t warmwasser, umluft;
    bool wwGruppen, aussenwand;
  } faelle[] = {{0, 0, false, false}, {0, 1, false, true}, {1, 0, true, true}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.warmwasser) + std::to_string(f.umluft));
    p().mitWarmwasser = f.warmwasser;
    p().Umluft = f.umluft;
    zeige("BtnAbbruch", [&](TDlgSolarAirCircuit& d) {
      EXPECT_EQ(!d.GBWarmwasser->isHidden(), f.wwGruppen);
      EXPECT_EQ(!d.GBSammelleitungTWW->isHidden(), f.wwGruppen);
      EXPECT_EQ(!d.GBDaemmungTWW->isHidden(), f.wwGruppen);
      for (QWidget* w : d.ZeileAussenwandKollektor) EXPECT_EQ(!w->isHidden(), f.aussenwand);
      EXPECT_EQ(d.ZeileAussenwandKollektor.size(), 10u);  // three labels and two edits in each group
    });
  }
}

TEST_F(DlgLuftkreisTest, TheProfileLimitAndTheTiltActAtOnce) {
  p().MaxRaumtempNachProfil = 1;
  p().Neigung = std::numbers::pi / 4;
  double bei45 = 0, bei90 = 0;
  zeige("BtnAbbruch", [&](TDlgSolarAirCircuit& d) {
    EXPECT_TRUE(d.TXT_RelativeMaxRoomTempFrom->isEnabled());
    d.CB_RelativeMaxRoomTemp->click();
    for (QWidget* w : std::initializer_list<QWidget*>{d.TXT_RelativeMaxRoomTempFrom, d.TXT_RelativeMaxRoomTempTo,
                                                      d.lVon, d.lBis, d.Feld("NOverHeat")})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    bei45 = p().SummeGEbene;
    const std::string text45 = d.lEinstrahlung[0][0]->text().toStdString();
    d.Feld("nneigung")->Edit().setText("90");
    bei90 = p().SummeGEbene;
    EXPECT_NE(d.lEinstrahlung[0][0]->text().toStdString(), text45);
    EXPECT_DOUBLE_EQ(d.Mindestabstand().Daten.Beta, 90.0);
  });
  EXPECT_GT(bei45, bei90);
  EXPECT_GT(bei90, 0.0);
}

// "AuswaEhlen" through the product selection, which the test answers with
// a seed product: it takes place 0 with its count and flow; a cancelled
// choice changes nothing.
TEST_F(DlgLuftkreisTest, ACollectorChosenFromTheDatabaseTakesItsPlace) {
  std::filesystem::copy_file(QUEL_PRODUKTDATENBANK, pfad("quel.sdf"));
  RegistriereProduktdatenbank();
  Pfade().Datenbank.Datenbankdatei = pfad("quel.sdf");
  Pfade().ProduktdatenbankOk = true;
  bool waehlen = true;
  const auto auswahl = [](TAbstractKomp&, int32_t& code, void* daten) {
    auto& a = *static_cast<TProduktauswahl*>(daten);
    a.Produkt = a.Repository->GetProductByNameAndCompanyName("PA Wallrun 3", "Prairie Airheat Corp.");
    code = a.Produkt ? mrOk : mrCancel;
  };
  QuelarAirCollector* vorher = kreis().Kollektor();
  const std::string hersteller = vorher->getKennungPtr()->Hersteller.str();
  const auto pruefe = [&](TDlgSolarAirCircuit& d) {
    // Without a selection dialog the choice counts as cancelled.
    RegistriereKomponentendialog("TDlgComponentSelection", waehlen ? +auswahl : nullptr);
    d.btnauswaehlen1->click();
    EXPECT_EQ(d.lHersteller1->text().toStdString(), waehlen ? "Prairie Airheat Corp." : hersteller);
    EXPECT_EQ(d.lTyp1->text().toStdString() == "PA Wallrun 3", waehlen);
  };
  waehlen = false;
  zeige("BtnOK", pruefe);
  EXPECT_EQ(kreis().Kollektor(), vorher);
  waehlen = true;
  zeige("BtnOK", pruefe);
  EXPECT_NE(kreis().Kollektor(), vorher) << (texte().empty() ? "" : texte().back());
  EXPECT_EQ(kreis().getUnterkomponenten()[0].get(), kreis().Kollektor());
  EXPECT_EQ(kp().Kollektoranzahl, 3);
  EXPECT_EQ(p().KollektorenProReihe, 3.0);
  EXPECT_EQ(p().Nennvolumenstrom, 310.0);
  SetzeFassadenFabrik(nullptr);
  Pfade().ProduktdatenbankOk = false;
}

// The row-spacing dialog gets the calculator's current result; cancelled,
// the calculator is as it was given.
TEST_F(DlgLuftkreisTest, TheRowSpacingDialogLeavesTheCalculatorWhenCancelled) {
  TDlgSolarAirCircuit d;
  BindeDialog(d, kreis(), -10);
  d.show();
  const TMindestabstandDaten vorher = d.Mindestabstand().Daten;
  EXPECT_EQ(vorher.Beta, 45.0);
  EXPECT_EQ(vorher.Datum, MindestabstandDatumNord);
  EXPECT_EQ(vorher.b, 1.0);  // the collector's gross width
  EXPECT_GT(vorher.d, 0.0);
  double gezeigt = -1;
  SetzeDialogOeffner([&](QDialog& dialog) {
    if (dynamic_cast<TDlgMindestAbstand*>(&dialog) == nullptr) return 1;
    gezeigt = d.Mindestabstand().Daten.d;
    d.Mindestabstand().Daten.Alpha = 20.0;  // the frame's pitch, changed
    d.Mindestabstand().Berechne();
    return static_cast<int>(QDialog::Rejected);
  });
  d.BtnMindestabstand->click();
  SetzeDialogOeffner({});
  EXPECT_EQ(gezeigt, vorher.d);
  EXPECT_EQ(d.Mindestabstand().Daten.Alpha, vorher.Alpha);
  EXPECT_EQ(d.Mindestabstand().Daten.d, vorher.d);
  d.BtnAbbruch->click();
}

}  // namespace
