// The dialogs of the two-store systems with a directly fired standby store
// on the bundled example's variants of both system types, loaded through the
// plug-ins, with the dialog libraries of the program folder.
#include "plugins/plantlib/dlg/dlgsatypbdft.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/kern/inidatei.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/zeitedit.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/satypbdft.h"

namespace {

class SAtypBDFTDlgTest : public AnlagenDlgUmgebung<TSAtypB_DFT_Dlg> {
 protected:
  // The example's variant of the system class `klasse`.
  void ladeBeispiel(const char* klasse) {
    anlage = typenbeispiel(klasse);
    ASSERT_TRUE(anlage) << "no variant of " << klasse;
  }
  TAbstractKomp* platzVon(size_t i) { return anlage->getUnterkomponenten()[i].get(); }
  TSAtypB_DFTdata& p() { return *reinterpret_cast<TSAtypB_DFTdata*>(parameter().data()); }
  TSAtypB_DFT_extWTData& pWT() { return *reinterpret_cast<TSAtypB_DFT_extWTData*>(parameter().data()); }
};

// The hold time is shown in hours and stored in whole seconds, rounded to
// the nearest.
TEST_F(SAtypBDFTDlgTest, TheHoldTimeIsStoredInWholeSeconds) {
  ladeBeispiel("TSAtypB_DFT");
  p().Legionellenschaltung = 1;
  struct Fall {
    const char* stunden;
    int32_t sekunden;
  };
  for (const Fall& f : {Fall{"1.5", 5400}, Fall{"0.0001", 0}, Fall{"0.0002", 1}}) {
    SCOPED_TRACE(f.stunden);
    p().Legionellen.Haltezeit = 3600;
    zeige([&](TSAtypB_DFT_Dlg& d) {
      EXPECT_EQ(d.NLegdauer->ALabEnht()->text().toStdString(), "h");
      d.NLegdauer->setText(f.stunden);
      d.BtnOK->click();
    });
    EXPECT_EQ(int32_t{p().Legionellen.Haltezeit}, f.sekunden);
  }
}

// Unticking legionella protection disables its five controls and keeps
// their values, which OK still stores; the exchange's edits follow their
// box, which its long text toggles.
TEST_F(SAtypBDFTDlgTest, TheBoxesEnableTheirControlsAndKeepTheirValues) {
  ladeBeispiel("TSAtypB_DFT");
  p().Legionellenschaltung = 1;
  p().Speicherumschichtung = 0;
  zeige([&](TSAtypB_DFT_Dlg& d) {
    EXPECT_FALSE(d.gbLaden2->isVisible()) << "no boiler";
    EXPECT_EQ(d.findChild<QWidget*>("TSRegelung"), d.TSRegelung);
    d.PageControl1->setCurrentWidget(d.TSRegelung);
    const std::vector<QWidget*> legionellen{d.Nlegtemp, d.ZElegzeit, d.clblegtag, d.NLegdauer, d.Nlegmax};
    const std::vector<QWidget*> umschichtung{d.NSpeicherumschichtungZeit, d.NSpeicherumschichtungEin,
                                             d.NSpeicherumschichtungAus};
    for (QWidget* w : legionellen) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : umschichtung) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    d.Nlegtemp->SetWert(66.0);
    d.ZElegzeit->setMinuten(5 * 60);
    d.clblegtag->item(6)->setCheckState(Qt::Unchecked);
    d.cblegionellen->click();
    for (QWidget* w : legionellen) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_DOUBLE_EQ(d.Nlegtemp->GetWert(), 66.0);

    QTest::mouseClick(d.StaticText1, Qt::LeftButton);
    EXPECT_TRUE(d.CBSpeicherumschichtung->isChecked());
    for (QWidget* w : umschichtung) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    d.NSpeicherumschichtungEin->SetWert(7.0);
    d.BtnOK->click();
  });
  EXPECT_EQ(p().Legionellenschaltung, 0);
  EXPECT_EQ(double{p().Legionellen.Schutztemperatur}, 66.0);
  EXPECT_EQ(int32_t{p().Legionellen.Startzeit}, 300);
  EXPECT_EQ(p().Legionellen.Wochentage[6], 0);
  EXPECT_EQ(p().Speicherumschichtung, 1);
  EXPECT_EQ(double{p().SpeicherumschichtungEin}, 7.0);
}

// No exchange can take no time: where the page shows, OK refuses 0.
TEST_F(SAtypBDFTDlgTest, AnExchangeTimeOfZeroIsRefused) {
  ladeBeispiel("TSAtypB_DFT");
  zeige([&](TSAtypB_DFT_Dlg& d) {
    d.NSpeicherumschichtungZeit->SetWert(0.0);
    d.BtnOK->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TSRegelung);
    d.BtnAbbruch->click();
  });
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(double{p().SpeicherumschichtungZeit}, 3600.0);
}

// The variant with the external exchanger hides the page "Regelung"; its
// controls still show the settings at this record's places and store them
// back, the fields the dialog does not edit byte for byte. An exchange time
// of 0 that the planner cannot see does not block OK.
TEST_F(SAtypBDFTDlgTest, TheExchangerVariantHidesTheControlPageAndKeepsItsValues) {
  ladeBeispiel("TSAtypB_DFT_extWT");
  TSAtypB_DFT_extWTData& r = pWT();
  r.Wert8 = 3;
  r.Wert36[4] = 9;
  r.Speicherumschichtung = 1;
  r.SpeicherumschichtungEin = 8.0;
  r.SpeicherumschichtungAus = 2.0;
  r.SpeicherumschichtungZeit = 0.0;
  r.Legionellenschaltung = 1;
  r.Legionellen.Schutztemperatur = 65.0;
  r.Legionellen.Startzeit = 14 * 60;
  r.Legionellen.Wochentage[2] = 0;
  r.Legionellen.MaxDauer = 5400;
  r.Legionellen.Haltezeit = 1800;
  const TSAtypB_DFT_extWTData vorher = r;
  zeige([&](TSAtypB_DFT_Dlg& d) {
    ASSERT_NE(dynamic_cast<TSAtypB_DFT_extWT_Dlg*>(&d), nullptr);
    EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TSRegelung)));
    EXPECT_TRUE(d.CBSpeicherumschichtung->isChecked());
    EXPECT_DOUBLE_EQ(d.NSpeicherumschichtungEin->GetWert(), 8.0);
    EXPECT_DOUBLE_EQ(d.NSpeicherumschichtungAus->GetWert(), 2.0);
    EXPECT_TRUE(d.cblegionellen->isChecked());
    EXPECT_DOUBLE_EQ(d.Nlegtemp->GetWert(), 65.0);
    EXPECT_EQ(d.ZElegzeit->getMinuten(), 14 * 60);
    EXPECT_EQ(d.clblegtag->item(2)->checkState(), Qt::Unchecked);
    EXPECT_DOUBLE_EQ(d.Nlegmax->GetWert(), 5400.0);
    EXPECT_DOUBLE_EQ(d.NLegdauer->GetWert(), 1800.0);
    d.BtnOK->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_EQ(std::memcmp(&r, &vorher, sizeof r), 0);

  zeige([&](TSAtypB_DFT_Dlg& d) {
    d.NSpeicherumschichtungAus->SetWert(4.0);
    d.BtnOK->click();
  });
  EXPECT_EQ(double{r.SpeicherumschichtungAus}, 4.0);
  EXPECT_EQ(int16_t{r.Wert8}, 3);
}

// A store chosen in the library replaces the store, the system binds it to
// its role again and the group shows its manufacturer, type and name at
// once (type and name cut to the group's width); a cancelled choice changes
// nothing. Each store is offered its folder with its firm filter and the
// selection filter its system gave it.
TEST_F(SAtypBDFTDlgTest, AStoreChosenInTheLibraryShowsAtOnce) {
  struct Fall {
    const char* klasse;
    size_t platz;
    QPushButton* TSAtypB_DFT_Dlg::*knopf;
    QLabel* TSAtypB_DFT_Dlg::*hersteller;
    QLabel* TSAtypB_DFT_Dlg::*typ;
    QLabel* TSAtypB_DFT_Dlg::*name;
    const char* ordner;
    const char* filter;
  };
  const Fall faelle[] = {
      {"TSAtypB_DFT", DFTPlatzBereitschaftsspeicher, &TSAtypB_DFT_Dlg::Button2, &TSAtypB_DFT_Dlg::lhersteller3,
       &TSAtypB_DFT_Dlg::ltyp3, &TSAtypB_DFT_Dlg::lbezeichner3, "Mono_DHW_Tank/", "WTU=1;WTO=0;Brenner=1"},
      {"TSAtypB_DFT", DFTPlatzSolarspeicher, &TSAtypB_DFT_Dlg::btnauswaehlen1, &TSAtypB_DFT_Dlg::lhersteller1,
       &TSAtypB_DFT_Dlg::ltyp1, &TSAtypB_DFT_Dlg::lbezeichner1, "Mono_DHW_Tank/", "WTU=1;WTO=0;Brenner=0"},
      {"TSAtypB_DFT_extWT", DFTPlatzBereitschaftsspeicher, &TSAtypB_DFT_Dlg::Button2,
       &TSAtypB_DFT_Dlg::lhersteller3, &TSAtypB_DFT_Dlg::ltyp3, &TSAtypB_DFT_Dlg::lbezeichner3, "Mono_DHW_Tank/",
       "WTU=1;WTO=0;Brenner=1"},
      {"TSAtypB_DFT_extWT", DFTPlatzSolarspeicher, &TSAtypB_DFT_Dlg::btnauswaehlen1, &TSAtypB_DFT_Dlg::lhersteller1,
       &TSAtypB_DFT_Dlg::ltyp1, &TSAtypB_DFT_Dlg::lbezeichner1, "DHW_Tank/", "WTU=0;WTO=0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.klasse) + " " + f.ordner + " " + f.filter);
    ladeBeispiel(f.klasse);
    TAbstractKomp* vorher = platzVon(f.platz);
    ASSERT_NE(vorher, nullptr);
    std::filesystem::create_directories(pfad(f.ordner));
    const std::string datei = pfad(std::string(f.ordner) + "neu.kom");
    const TKomponentenKennung alt = *vorher->getKennungPtr();
    vorher->getKennungPtr()->Hersteller = "Speicherwerk";
    vorher->getKennungPtr()->Typ = "SW 300";
    SpeichereKomponentendatei(*vorher, datei);
    *vorher->getKennungPtr() = alt;
    std::string firma, auswahl;
    vorher->getFirmenkennungFilter(firma);
    bool flag = false;
    vorher->getAnzeigename(flag, auswahl, 255);

    ladedialogAufruf = {};
    zeige([&](TSAtypB_DFT_Dlg& d) {
      (d.*f.knopf)->click();  // nothing chosen
      EXPECT_EQ(platzVon(f.platz), vorher);
      EXPECT_EQ((d.*f.typ)->text().toStdString(), Uebersetze(alt.Typ.str()));
      ladedialogAufruf.Antwort = datei;
      (d.*f.knopf)->click();
      const TKomponentenKennung& neu = *platzVon(f.platz)->getKennungPtr();
      EXPECT_EQ((d.*f.hersteller)->text().toStdString(), "Speicherwerk");
      EXPECT_EQ((d.*f.typ)->text().toStdString(), "SW 300");
      // The name, cut at its end to the group's width.
      const QLabel& name = *(d.*f.name);
      const std::string gezeigt = name.text().toStdString();
      EXPECT_FALSE(gezeigt.empty());
      EXPECT_EQ(Uebersetze(neu.Name.str()).rfind(gezeigt, 0), 0u) << gezeigt;
      EXPECT_LE(QFontMetrics(name.font()).horizontalAdvance(name.text()), TSATypBDlg::Textbreite);
      d.BtnOK->click();
    });
    EXPECT_TRUE(ladedialogAufruf.Ordner.ends_with(f.ordner)) << ladedialogAufruf.Ordner;
    EXPECT_EQ(ladedialogAufruf.Filter, firma + auswahl);
    EXPECT_NE(ladedialogAufruf.Filter.find(f.filter), std::string::npos) << ladedialogAufruf.Filter;
    EXPECT_NE(platzVon(f.platz), vorher);
    EXPECT_EQ(platzVon(f.platz)->getKennungPtr()->Typ.str(), "SW 300");
  }
}

// "Parameter" opens the store's own dialog and the group then shows what
// the store became.
TEST_F(SAtypBDFTDlgTest, TheStoresOwnDialogsOpenFromTheirGroups) {
  struct Fall {
    const char* klasse;
    size_t platz;
    QPushButton* TSAtypB_DFT_Dlg::*knopf;
    QLabel* TSAtypB_DFT_Dlg::*typ;
    const char* dialog;
  };
  const Fall faelle[] = {
      {"TSAtypB_DFT", DFTPlatzBereitschaftsspeicher, &TSAtypB_DFT_Dlg::Button1, &TSAtypB_DFT_Dlg::ltyp3,
       "TStdWWSpeicherDlg"},
      {"TSAtypB_DFT_extWT", DFTPlatzSolarspeicher, &TSAtypB_DFT_Dlg::BtnParameter1, &TSAtypB_DFT_Dlg::ltyp1,
       "TOrvatSpeicherDlg"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    ladeBeispiel(f.klasse);
    std::vector<std::string> geoeffnet;
    zeige(
        [&](TSAtypB_DFT_Dlg& d) {
          (d.*f.knopf)->click();
          EXPECT_EQ((d.*f.typ)->text().toStdString(), "Umbenannt");
          d.BtnOK->click();
        },
        [&](QDialog& d) {
          geoeffnet.push_back(d.objectName().toStdString());
          platzVon(f.platz)->getKennungPtr()->Typ = "Umbenannt";
        });
    EXPECT_EQ(geoeffnet, std::vector<std::string>{f.dialog});
  }
}

// The scheme as the picture of the whole system, which the host may ask for,
// drawn on Qt with the program's pictures.
class DFTGesamtbildTest : public SAtypBDFTDlgTest {
 protected:
  void SetUp() override {
    SAtypBDFTDlgTest::SetUp();
    SetzeZeichenBackend(&backend);
    const std::string bilder = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/";
    Pfade().StandardBitmapPfad = bilder + "standardbitmaps/";
    Pfade().ExtraBitmapPfad = bilder + "extrabitmaps/";
    Pfade().AlternativeSchemabilder = true;
  }
  void TearDown() override {
    anlage.reset();
    Pfade().AlternativeSchemabilder = false;
    Pfade().StandardBitmapPfad.clear();
    Pfade().ExtraBitmapPfad.clear();
    SetzeZeichenBackend(nullptr);
    SAtypBDFTDlgTest::TearDown();
  }
  static QImage bild(TAbstractKomp* k) {
    return static_cast<TQtBild*>(k->getBild())->Bild().convertToFormat(QImage::Format_RGB32);
  }
  static QImage datei(const std::string& name) {
    return QImage(QString::fromStdString(Pfade().ExtraBitmapPfad + name)).convertToFormat(QImage::Format_RGB32);
  }
  // The scheme as the variant window paints it.
  QImage gemalt() {
    QImage leinwand(700, 500, QImage::Format_RGB32);
    leinwand.fill(Qt::white);
    TQtZeichenflaeche flaeche(leinwand);
    anlage->resize({0, 0}, 1.0);
    anlage->paint(&flaeche);
    return leinwand;
  }
  TQtZeichenBackend backend;
};

// The circuit, the preheat store and the standby store lie see-through on
// the squares of the whole system's picture, where a click finds them.
TEST_F(DFTGesamtbildTest, TheCoilSystemShowsItsWholePictureWithItsStoresToClick) {
  ladeBeispiel("TSAtypB_DFT");
  TPunkt ende;
  anlage->initpaint({10, 20}, ende, true);
  const QImage ganz = datei("anlagensystemkaffee.bmp");
  ASSERT_FALSE(ganz.isNull());
  EXPECT_EQ(bild(anlage.get()), ganz);
  struct Fall {
    size_t platz;
    TPunkt ort;
  };
  for (const Fall& f : {Fall{DFTPlatzSolarkreis, {10, 20}}, Fall{DFTPlatzSolarspeicher, {10, 180}},
                        Fall{DFTPlatzBereitschaftsspeicher, {170, 180}}}) {
    SCOPED_TRACE(f.platz);
    const TKomponentenKennung& k = *platzVon(f.platz)->getKennungPtr();
    EXPECT_EQ(k.AlternativerBildname.str(), DFTKomponentenflaeche);
    EXPECT_EQ(int32_t{k.ZeichenX}, f.ort.X);
    EXPECT_EQ(int32_t{k.ZeichenY}, f.ort.Y);
    ASSERT_NE(platzVon(f.platz)->getBild(), nullptr);
    EXPECT_EQ(platzVon(f.platz)->getBild()->Transparenz().value_or(0), RGBFarbe(255, 255, 255));
  }
  EXPECT_EQ(platzVon(DFTPlatzVerbraucher)->getBild(), nullptr);
  EXPECT_EQ(gemalt().copy(10, 20, ganz.width(), ganz.height()), ganz);
  TAbstractKomp* gefunden = nullptr;
  EXPECT_TRUE(anlage->isSelected({250, 260}, gefunden));
  EXPECT_EQ(gefunden, platzVon(DFTPlatzBereitschaftsspeicher));

  // Saved so and opened where the host does not ask for it: the
  // components' scheme again, with no picture of the whole system left.
  const std::string variante = pfad("gesamtbild.var");
  SpeichereKomponentendatei(*anlage, variante);
  Pfade().AlternativeSchemabilder = false;
  anlage = LadeAnlage(KomponentenFabrik(), &fenster, variante);
  anlage->initpaint({10, 20}, ende, true);
  for (const size_t platz : {size_t{0}, size_t{DFTPlatzSolarkreis}, size_t{DFTPlatzSolarspeicher},
                             size_t{DFTPlatzBereitschaftsspeicher}}) {
    TAbstractKomp* k = platz == 0 ? anlage.get() : platzVon(platz);
    EXPECT_EQ(k->getKennungPtr()->AlternativesBild, 0) << platz;
    ASSERT_NE(k->getBild(), nullptr) << platz;
    EXPECT_FALSE(k->getBild()->Transparenz()) << platz;
  }
  EXPECT_NE(bild(platzVon(DFTPlatzBereitschaftsspeicher)).size(), datei(DFTKomponentenflaeche).size());
  EXPECT_NE(platzVon(DFTPlatzVerbraucher)->getBild(), nullptr);
}

// The variant with the external exchanger shows its own picture alone.
TEST_F(DFTGesamtbildTest, TheExchangerSystemShowsItsWholePictureAlone) {
  ladeBeispiel("TSAtypB_DFT_extWT");
  TPunkt ende;
  anlage->initpaint({10, 20}, ende, true);
  const QImage ganz = datei("anlagensystem_hexe.bmp");
  ASSERT_FALSE(ganz.isNull());
  EXPECT_EQ(bild(anlage.get()), ganz);
  for (const TKomponentenPlatz& k : anlage->getUnterkomponenten())
    if (k) EXPECT_EQ(k->getBild(), nullptr) << k->getKennungPtr()->Klassenname.str();
  EXPECT_EQ(gemalt().copy(10, 20, ganz.width(), ganz.height()), ganz);
}

}  // namespace

// OK redraws the scheme (the dialog answers OK with changes as well as
// plain OK), so a loop added or a tank changed is drawn where it now sits;
// a cancelled dialog leaves the drawing as it was.
TEST_F(SAtypBDFTDlgTest, TheExchangerVariantRedrawsItsSchemeAfterOK) {
  ladeBeispiel("TSAtypB_DFT_extWT");
  TAbstractKomp* kreis = platzVon(DFTPlatzSolarkreis);
  struct Fall {
    const char* name;
    bool ok, aendern, neuGezeichnet;
  };
  for (const Fall& f : {Fall{"OK with changes", true, true, true}, Fall{"plain OK", true, false, true},
                        Fall{"cancel", false, true, false}}) {
    SCOPED_TRACE(f.name);
    kreis->getKennungPtr()->ZeichenX = -999;
    const int32_t code = zeige([&](TSAtypB_DFT_Dlg& d) {
      if (f.aendern) d.NSpeicherumschichtungAus->SetWert(d.NSpeicherumschichtungAus->GetWert() + 1.0);
      (f.ok ? d.BtnOK : d.BtnAbbruch)->click();
    });
    if (f.ok) {
      EXPECT_EQ(code % DialogParameterGeaendert, DialogOK);
    }
    EXPECT_EQ(kreis->getKennungPtr()->ZeichenX != -999, f.neuGezeichnet);
  }
}
