// The thermosiphon system's dialog on the bundled example variant
// "Thermosiphon", loaded through the plug-ins, with the dialog libraries of
// the program folder.
#include "plugins/plantlib/dlg/dlgsatypsiphon.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>

#include <gtest/gtest.h>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/collectorlib/kollektorsaetze.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/satypsiphon.h"
#include "plugins/presetlib/wetter.h"

namespace {

constexpr double pi = std::numbers::pi;

class SaTypSiphonDlgTest : public AnlagenDlgUmgebung<TSaTypSiphonDlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung<TSaTypSiphonDlg>::SetUp();
    anlage = typenbeispiel("TsaTypSiphon");
    ASSERT_TRUE(anlage);
  }
  TSATypSiphondata& p() { return *reinterpret_cast<TSATypSiphondata*>(parameter().data()); }
  // The collector loop's block, where the system hands the orientation.
  TKollkreisParameter kreis() {
    TKollkreisParameter k{};
    std::span<uint8_t> bytes = dynamic_cast<TUrKomp&>(unter("kollektorkreise")).Parameterbytes();
    EXPECT_GE(bytes.size(), sizeof k);
    std::memcpy(&k, bytes.data(), std::min(bytes.size(), sizeof k));
    return k;
  }
  void setzeBreitengrad(double breite) {
    std::span<uint8_t> bytes = dynamic_cast<TUrKomp&>(unter("Wetter")).Parameterbytes();
    ASSERT_GE(bytes.size(), sizeof(TWetterParameter));
    reinterpret_cast<TWetterParameter*>(bytes.data())->Breitengrad = breite;
  }
};

// Outdoors and in the attic the store's surroundings are the August and
// February temperatures; in the heating room its room temperature. Clicking
// an installation stores it and shows its fields at once.
TEST_F(SaTypSiphonDlgTest, TheInstallationShowsItsTemperatures) {
  struct Fall {
    const char* name;
    uint8_t aufstellung;
    bool monate;
  };
  const Fall faelle[] = {{"heating room", AufstellungHeizraum, false},
                         {"outdoors", AufstellungImFreien, true},
                         {"attic", AufstellungDachstuhl, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().Aufstellung = f.aufstellung;
    zeige([&](TSaTypSiphonDlg& d) {
      EXPECT_EQ(d.NTUmgebungSpeicherAugust->isVisibleTo(&d), f.monate);
      EXPECT_EQ(d.NTumgebungSpeicherFebruar->isVisibleTo(&d), f.monate);
      EXPECT_EQ(d.numgebungstemphzg->isVisibleTo(&d), !f.monate);
      EXPECT_EQ(d.RBImFreien->isChecked(), f.aufstellung == AufstellungImFreien);
      EXPECT_EQ(d.RBImDachstuhl->isChecked(), f.aufstellung == AufstellungDachstuhl);
      d.BtnAbbruch->click();
    });
  }
  p().Aufstellung = AufstellungHeizraum;
  zeige([&](TSaTypSiphonDlg& d) {
    d.RBImDachstuhl->click();
    EXPECT_TRUE(d.NTUmgebungSpeicherAugust->isVisibleTo(&d));
    EXPECT_FALSE(d.numgebungstemphzg->isVisibleTo(&d));
    d.BtnOK->click();
  });
  EXPECT_EQ(p().Aufstellung, AufstellungDachstuhl);
}

// North of the equator the azimuth shows as stored; south of it the shown
// value is turned by half a turn, so that 0° faces the equator and is stored
// as π. What is stored shows again as typed.
TEST_F(SaTypSiphonDlgTest, TheAzimuthIsTurnedSouthOfTheEquator) {
  struct Fall {
    const char* name;
    double breite;  // [rad]
    const char* gezeigt;
    double gespeichert;
  };
  const Fall faelle[] = {{"north, south-facing", 0.8, "0", 0.0},
                         {"north, west", 0.8, "90", pi / 2},
                         {"south, towards the equator", -0.5, "0", pi},
                         {"south, 90 shown", -0.5, "90", -pi / 2},
                         {"south, -90 shown", -0.5, "-90", pi / 2}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    setzeBreitengrad(f.breite);
    p().Azimut = 0.3;
    zeige([&](TSaTypSiphonDlg& d) {
      d.nazimut->setText(f.gezeigt);
      emit d.nazimut->editingFinished();
      EXPECT_NEAR(p().Azimut, f.gespeichert, 1e-12);
      d.BtnOK->click();
    });
    EXPECT_NEAR(p().Azimut, f.gespeichert, 1e-12);
    // Preparing the system read the site from the weather file again.
    setzeBreitengrad(f.breite);
    zeige([&](TSaTypSiphonDlg& d) {
      EXPECT_NEAR(d.nazimut->GetWert(), std::stod(f.gezeigt), 1e-9);
      d.BtnAbbruch->click();
    });
  }
}

// A new tilt is stored, its sketch drawn anew, and the system prepared
// again, so that the collector loop takes all collectors of all systems in
// the new orientation; Cancel gives the loop the old tilt again.
TEST_F(SaTypSiphonDlgTest, ATiltChangeRedrawsAndReachesTheLoop) {
  p().AnzahlKollektoren = 5;
  p().AnzahlAnlagen = 2;
  const double alteNeigung = p().Neigung;
  ASSERT_GT(std::abs(alteNeigung - pi / 3), 0.01);
  zeige([&](TSaTypSiphonDlg& d) {
    d.PageControl1->setCurrentWidget(d.TSKollektoren);
    const QImage vorher = d.PaintBox2->grab().toImage();
    d.nneigung->setText("60");
    emit d.nneigung->editingFinished();
    EXPECT_NEAR(p().Neigung, pi / 3, 1e-12);
    EXPECT_NE(d.PaintBox2->grab().toImage(), vorher);
    const TKollkreisParameter k = kreis();
    EXPECT_NEAR(k.Aufstellwinkel, pi / 3, 1e-12);
    EXPECT_EQ(k.Anzahl, 10.0);
    d.BtnAbbruch->click();
  });
  EXPECT_NEAR(p().Neigung, alteNeigung, 1e-12);
  EXPECT_NEAR(kreis().Aufstellwinkel, alteNeigung, 1e-12);
}

// The areas are the number of collectors typed times the collector's areas.
TEST_F(SaTypSiphonDlgTest, TheAreasFollowTheNumberOfCollectors) {
  TKollektorabmessungen a;
  unter("kollektoren").getparams(&a);
  ASSERT_GT(a.Bruttoflaeche, 0);
  zeige([&](TSaTypSiphonDlg& d) {
    d.nanzahl->setText("3");
    EXPECT_EQ(d.lbruttofl->text().toStdString(), WertMitEinheit("F", -1, 3 * a.Bruttoflaeche));
    EXPECT_EQ(d.lbezugsfl->text().toStdString(), WertMitEinheit("F", -1, 3 * a.Bezugsflaeche));
    d.BtnAbbruch->click();
  });
}

// A manufacturer's system keeps its collector and its store: the choice of
// collector and the store's and the rod's edits are locked; the rod box
// still switches the operating days.
TEST_F(SaTypSiphonDlgTest, AManufacturersSystemLocksCollectorAndStore) {
  struct Fall {
    const char* hersteller;
    bool frei;
  };
  for (const Fall& f : {Fall{"Standard", true}, Fall{"Ardolen", false}, Fall{"Halvorn", false}}) {
    SCOPED_TRACE(f.hersteller);
    anlage->getKennungPtr()->Hersteller = f.hersteller;
    p().Heizstab = 1;
    zeige([&](TSaTypSiphonDlg& d) {
      EXPECT_EQ(d.btnauswaehlen1->isEnabled(), f.frei);
      EXPECT_TRUE(d.BtnParameter1->isEnabled());
      for (TNEdit* e : {d.NVolumen, d.NHdurchD, d.Ndicke, d.Nlambda, d.nHStabLstgFest, d.nanzahl})
        EXPECT_EQ(e->isEnabled(), f.frei) << e->objectName().toStdString();
      EXPECT_TRUE(d.JahresUhr1->isEnabled());
      d.BtnAbbruch->click();
    });
  }
}

// The rod box switches its power, the year clock and the magnifier.
TEST_F(SaTypSiphonDlgTest, TheRodBoxEnablesItsFields) {
  p().Heizstab = 0;
  zeige([&](TSaTypSiphonDlg& d) {
    for (bool an : {false, true, false}) {
      SCOPED_TRACE(an);
      if (d.CBHeizstab->isChecked() != an) d.CBHeizstab->click();
      EXPECT_EQ(d.nHStabLstgFest->isEnabled(), an);
      EXPECT_EQ(d.JahresUhr1->isEnabled(), an);
      EXPECT_EQ(d.SBLupe->isEnabled(), an);
    }
    d.CBHeizstab->click();
    d.BtnOK->click();
  });
  EXPECT_EQ(p().Heizstab, 1);
}

// The shading comes from the library's folder "Shade/" without a filter; a
// chosen file replaces it inside the collector loop and its name shows.
// Nothing chosen changes nothing.
TEST_F(SaTypSiphonDlgTest, ChoosesTheShadingFromItsFolder) {
  TAbstractKomp* vorher = &unter("Verschattung");
  const std::string datei = pfad("Shade/neu.kom");
  std::filesystem::create_directories(pfad("Shade"));
  const std::string alterName = vorher->getKennungPtr()->Name.str();
  vorher->getKennungPtr()->Name = "Neue Verschattung";
  SpeichereKomponentendatei(*vorher, datei);
  vorher->getKennungPtr()->Name = alterName;

  zeige([&](TSaTypSiphonDlg& d) {
    d.btnauswaehlen3->click();  // nothing chosen
    EXPECT_EQ(&unter("Verschattung"), vorher);
    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen3->click();
    EXPECT_EQ(d.lbezeichner3->text().toStdString(), "Neue Verschattung");
    d.BtnOK->click();
  });
  EXPECT_TRUE(ladedialogAufruf.Ordner.ends_with("Shade/")) << ladedialogAufruf.Ordner;
  EXPECT_TRUE(ladedialogAufruf.Filter.empty()) << ladedialogAufruf.Filter;
  EXPECT_EQ(unter("Verschattung").getKennungPtr()->Name.str(), "Neue Verschattung");
  EXPECT_EQ(unter("kollektorkreise").findeKomponente("Verschattung"), &unter("Verschattung"));
}

// A manufacturer's collector shows its own dialog without its library
// status, so that it offers no replacement; afterwards the status is back.
TEST_F(SaTypSiphonDlgTest, AManufacturersCollectorDialogHasNoLibraryStatus) {
  for (const char* hersteller : {"Standard", "Ardolen"}) {
    SCOPED_TRACE(hersteller);
    anlage->getKennungPtr()->Hersteller = hersteller;
    TAbstractKomp& kollektor = unter("kollektoren");
    kollektor.getKennungPtr()->Bibliotheksstatus = 2;
    int32_t imDialog = -1;
    zeige(
        [&](TSaTypSiphonDlg& d) {
          d.BtnParameter1->click();
          d.BtnOK->click();
        },
        [&](QDialog& d) {
          imDialog = kollektor.getKennungPtr()->Bibliotheksstatus;
          d.reject();
        });
    EXPECT_EQ(imDialog, std::string(hersteller) == "Standard" ? 2 : 0);
    EXPECT_EQ(kollektor.getKennungPtr()->Bibliotheksstatus, 2);
  }
}

// The scheme: the system's own picture from the extra pictures, the heater
// and the consumer in the places it leaves for them, and the number of
// systems below; while the system runs, a notice in place of temperatures.
TEST_F(SaTypSiphonDlgTest, TheSchemeAndTheRunNotice) {
  const std::string extra = Pfade().ExtraBitmapPfad;
  Pfade().ExtraBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/extrabitmaps/";
  p().AnzahlAnlagen = 3;
  TTestFlaeche* text = nullptr;
  {
    TTestBackend backend;
    backend.Dateigroesse = {350, 200};
    TPunkt ende;
    anlage->initpaint({10, 0}, ende, true);
    EXPECT_EQ(ende.X, 360);
    EXPECT_EQ(ende.Y, 200);
    auto* bild = dynamic_cast<TTestBild*>(anlage->getBild());
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Datei, Pfade().ExtraBitmapPfad + "satypsiphon.bmp");
    text = &bild->Flaeche;
  }
  ASSERT_EQ(text->Texte.size(), 1u);
  EXPECT_EQ(text->Texte[0].X, 50);
  EXPECT_EQ(text->Texte[0].Y, 150);
  EXPECT_EQ(text->Texte[0].Text, "Anzahl der Anlagen: 3");
  const auto an = [&](const char* gruppe) {
    const TKomponentenKennung& k = *unter(gruppe).getKennungPtr();
    return std::pair{k.ZeichenX, k.ZeichenY};
  };
  EXPECT_EQ(an("Kessel"), std::pair(160, 20));
  EXPECT_EQ(an("Warmwasserverbraucher"), std::pair(210, 8));
  Pfade().ExtraBitmapPfad = extra;

  TTestFlaeche flaeche;
  anlage->paintsimul(&flaeche);
  ASSERT_EQ(flaeche.Texte.size(), 1u);
  EXPECT_EQ(flaeche.Texte[0].X, 50);
  EXPECT_EQ(flaeche.Texte[0].Y, 50);
  EXPECT_EQ(flaeche.Texte[0].Text, "In diesem System ist es leider nicht moEglich die Systemtemperaturen darzustellen!");
}

}  // namespace
