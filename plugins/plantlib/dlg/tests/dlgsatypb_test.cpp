// The type-B dialog on the bundled example variants of the system types
// (with a collector field and with a solar circuit), loaded through the
// plug-ins, with the dialog libraries of the program folder.
#include "plugins/plantlib/dlg/dlgsatypb.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/kern/inidatei.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/zeitedit.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/satypb.h"

namespace {

// `Variante` counts the example's variants from 0: the system with a
// collector field, then the one with a solar circuit.
class SATypBDlgTest : public AnlagenDlgUmgebung<TSATypBDlg>, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung<TSATypBDlg>::SetUp();
    anlage = typenbeispiel(GetParam());
    ASSERT_TRUE(anlage);
  }
  TSAtypBdata& p() { return *reinterpret_cast<TSAtypBdata*>(parameter().data()); }
  TAbstractKomp* platzVon(size_t i) { return anlage->getUnterkomponenten()[i].get(); }
};

// Every control of the page "Regelung" shows its byte of the record and
// writes it back; times in whole seconds.
TEST_P(SATypBDlgTest, EveryControlOfTheControlPageRoundTrips) {
  TSAtypBdata& r = p();
  r.Legionellenschaltung = 1;
  r.Legionellen.Schutztemperatur = 65.0;
  r.Legionellen.Startzeit = 14 * 60 + 30;
  const uint8_t tage[7] = {1, 0, 1, 0, 1, 0, 0};
  std::memcpy(r.Legionellen.Wochentage, tage, 7);
  r.Legionellen.MaxDauer = 5400;
  r.Legionellen.Haltezeit = 1800;
  r.Speicherumschichtung = 1;
  r.SpeicherumschichtungEin = 8.0;
  r.SpeicherumschichtungAus = 2.0;
  r.SpeicherumschichtungZeit = 1800.0;
  zeige([&](TSATypBDlg& d) {
    EXPECT_EQ(d.gbLaden1->title().toStdString(), "Solarspeicher");
    EXPECT_TRUE(d.cblegionellen->isChecked());
    EXPECT_DOUBLE_EQ(d.Nlegtemp->GetWert(), 65.0);
    EXPECT_EQ(d.ZElegzeit->getMinuten(), 14 * 60 + 30);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d.clblegtag->item(i)->checkState() == Qt::Checked, tage[i] == 1) << i;
    EXPECT_DOUBLE_EQ(d.Nlegmax->GetWert(), 5400.0);
    EXPECT_DOUBLE_EQ(d.NLegdauer->GetWert(), 1800.0);
    EXPECT_TRUE(d.CBSpeicherumschichtung->isChecked());
    EXPECT_DOUBLE_EQ(d.NSpeicherumschichtungEin->GetWert(), 8.0);
    EXPECT_DOUBLE_EQ(d.NSpeicherumschichtungAus->GetWert(), 2.0);
    EXPECT_DOUBLE_EQ(d.NSpeicherumschichtungZeit->GetWert(), 1800.0);

    d.Nlegtemp->SetWert(70.0);
    d.ZElegzeit->setMinuten(6 * 60);
    d.clblegtag->item(1)->setCheckState(Qt::Checked);
    d.Nlegmax->SetWert(7200.0);
    d.NLegdauer->SetWert(3600.0);  // shown in hours
    EXPECT_EQ(d.NLegdauer->ALabEnht()->text().toStdString(), "h");
    d.NLegdauer->setText("1.5");
    d.NSpeicherumschichtungEin->SetWert(12.0);
    d.NSpeicherumschichtungAus->SetWert(4.0);
    d.NSpeicherumschichtungZeit->SetWert(2700.0);
    d.BtnOK->click();
  });
  EXPECT_EQ(r.Legionellen.Schutztemperatur, 70.0);
  EXPECT_EQ(r.Legionellen.Startzeit, 360);
  EXPECT_EQ(r.Legionellen.Wochentage[1], 1);
  EXPECT_EQ(r.Legionellen.MaxDauer, 7200);
  EXPECT_EQ(r.Legionellen.Haltezeit, 5400) << "whole seconds";
  EXPECT_EQ(r.SpeicherumschichtungEin, 12.0);
  EXPECT_EQ(r.SpeicherumschichtungAus, 4.0);
  EXPECT_EQ(r.SpeicherumschichtungZeit, 2700.0);
  EXPECT_EQ(r.Legionellenschaltung, 1);
  EXPECT_EQ(r.Speicherumschichtung, 1);
}

// The legionella times are stored in whole seconds, rounded half to even
// like every other stored value.
TEST_P(SATypBDlgTest, LegionellaTimesRoundHalfToEven) {
  struct Fall {
    double eingabe;  // [s]
    int32_t gespeichert;
  };
  const Fall faelle[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}};
  for (const Fall& f : faelle) {
    TSAtypBdata& r = p();
    r.Legionellenschaltung = 1;
    zeige([&](TSATypBDlg& d) {
      // Typed in the unit the edit shows, to all digits.
      for (TNEdit* e : {d.Nlegmax, d.NLegdauer}) {
        e->SetWert(f.eingabe);
        e->setText(QString::number(f.eingabe / e->Kern().Faktor, 'g', 17));
        ASSERT_DOUBLE_EQ(e->GetWert(), f.eingabe);
      }
      d.BtnOK->click();
    });
    EXPECT_EQ(r.Legionellen.MaxDauer, f.gespeichert) << f.eingabe;
    EXPECT_EQ(r.Legionellen.Haltezeit, f.gespeichert) << f.eingabe;
  }
}

// Unticking a box disables its controls and keeps their values, which are
// still stored; a click on the exchange's long text toggles its box.
TEST_P(SATypBDlgTest, TheBoxesEnableTheirControlsAndKeepTheirValues) {
  p().Speicherumschichtung = 1;
  p().Legionellenschaltung = 1;
  zeige([&](TSATypBDlg& d) {
    d.PageControl1->setCurrentWidget(d.TabRegelung);
    d.NSpeicherumschichtungEin->SetWert(11.0);
    d.Nlegtemp->SetWert(66.0);
    d.CBSpeicherumschichtung->click();
    d.cblegionellen->click();
    for (QWidget* w : std::initializer_list<QWidget*>{d.NSpeicherumschichtungZeit, d.NSpeicherumschichtungEin,
                                                      d.NSpeicherumschichtungAus, d.Nlegtemp, d.ZElegzeit,
                                                      d.clblegtag, d.NLegdauer, d.Nlegmax})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_DOUBLE_EQ(d.NSpeicherumschichtungEin->GetWert(), 11.0);
    QTest::mouseClick(d.StaticText1, Qt::LeftButton);
    EXPECT_TRUE(d.CBSpeicherumschichtung->isChecked());
    EXPECT_TRUE(d.NSpeicherumschichtungEin->isEnabled());
    QTest::mouseClick(d.StaticText1, Qt::LeftButton);
    EXPECT_FALSE(d.CBSpeicherumschichtung->isChecked());
    d.BtnOK->click();
  });
  EXPECT_EQ(p().Speicherumschichtung, 0);
  EXPECT_EQ(p().Legionellenschaltung, 0);
  EXPECT_EQ(p().SpeicherumschichtungEin, 11.0);
  EXPECT_EQ(p().Legionellen.Schutztemperatur, 66.0);
}

// No exchange can take no time: OK refuses it and the dialog stays open.
TEST_P(SATypBDlgTest, AnExchangeTimeOfZeroIsRefused) {
  zeige([&](TSATypBDlg& d) {
    d.NSpeicherumschichtungZeit->SetWert(0.0);
    d.BtnOK->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TabRegelung);
    d.BtnAbbruch->click();
  });
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(p().SpeicherumschichtungZeit, 3600.0);
}

// Both stores are chosen from the monovalent stores' library with the
// store's selection filter: a library file replaces the store, the system
// binds it to its role again and the group shows it, its type text cut to
// 175 pixels. Nothing chosen changes nothing.
TEST_P(SATypBDlgTest, ChoosingAStoreReplacesItAndCutsItsType) {
  struct Fall {
    const char* name;
    size_t platz;
    QPushButton* TSATypBDlg::*knopf;
    QLabel* TSATypBDlg::*typ;
    const char* rolle;
  };
  const Fall faelle[] = {
      {"standby store", BPlatzBereitschaftsspeicher, &TSATypBDlg::Button2, &TSATypBDlg::ltyp3,
       "WW-Bereitschaftsspeicher"},
      {"solar store", BPlatzSolarspeicher, &TSATypBDlg::btnauswaehlen1, &TSATypBDlg::ltyp1,
       "Solar beheizter VorwaErmspeicher"},
  };
  std::filesystem::create_directories(pfad("Mono_DHW_Tank"));
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TAbstractKomp* vorher = platzVon(f.platz);
    const std::string datei = pfad("Mono_DHW_Tank/neu.kom");
    const std::string alterTyp = vorher->getKennungPtr()->Typ.str();
    const std::string langerTyp = "Speicher aus der Bibliothek mit einem sehr langen Typ, der nicht passt";
    vorher->getKennungPtr()->Typ = langerTyp;
    SpeichereKomponentendatei(*vorher, datei);
    vorher->getKennungPtr()->Typ = alterTyp;
    std::string firma, auswahl;
    vorher->getFirmenkennungFilter(firma);
    bool flag = false;
    vorher->getAnzeigename(flag, auswahl, 255);

    ladedialogAufruf = {};
    zeige([&](TSATypBDlg& d) {
      (d.*f.knopf)->click();  // nothing chosen
      EXPECT_EQ(platzVon(f.platz), vorher);
      ladedialogAufruf.Antwort = datei;
      (d.*f.knopf)->click();
      const QLabel& typ = *(d.*f.typ);
      const std::string gezeigt = typ.text().toStdString();
      EXPECT_LT(gezeigt.size(), langerTyp.size());
      EXPECT_EQ(langerTyp.rfind(gezeigt, 0), 0u) << gezeigt;
      EXPECT_LE(QFontMetrics(typ.font()).horizontalAdvance(typ.text()), TSATypBDlg::Textbreite);
      EXPECT_GT(QFontMetrics(typ.font()).horizontalAdvance(QString::fromStdString(langerTyp)),
                TSATypBDlg::Textbreite);
      d.BtnOK->click();
    });
    EXPECT_TRUE(ladedialogAufruf.Ordner.ends_with("Mono_DHW_Tank/")) << ladedialogAufruf.Ordner;
    EXPECT_EQ(ladedialogAufruf.Filter, firma + auswahl);
    EXPECT_NE(ladedialogAufruf.Filter.find("WTU=1;WTO=0;Brenner=0"), std::string::npos) << ladedialogAufruf.Filter;
    TAbstractKomp* neu = platzVon(f.platz);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->getKennungPtr()->Typ.str(), langerTyp);
    EXPECT_EQ(neu->getKennungPtr()->Name.str(), f.rolle) << "bound to its role again";
  }
}

INSTANTIATE_TEST_SUITE_P(BeideVarianten, SATypBDlgTest, testing::Values(0, 1));

}  // namespace
