// The energy-saving regulation dialog and its first pages on plain models:
// a hot-water system and one with heating support, each with the default
// building, both norm calculations done. A stand-in presenter answers a
// change as the real one does: take the pages over, calculate, show.
#include "plugins/plantlib/dlg/dlgenevdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/signalton.h"
#include "foundation/ui/tests/uitest.h"
#include "foundation/ui/zwischenablage.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/plantlib/dlg/enevframe.h"
#include "plugins/plantlib/dlg/enevframegebaeude.h"
#include "plugins/plantlib/dlg/enevframeheizung.h"
#include "plugins/plantlib/dlg/enevframerandbedingungen.h"
#include "plugins/plantlib/dlg/enevframesimulation.h"
#include "plugins/plantlib/dlg/enevframesolarertrag.h"
#include "plugins/plantlib/dlg/enevframewarmwasser.h"
#include "plugins/plantlib/dlg/enevmonatstabelle.h"
#include "plugins/plantlib/enev/enevmodell.h"
#include "plugins/plantlib/enev/tests/enevfaelle.h"

namespace {

class TTestablage : public TZwischenablage {
 public:
  std::string Text() const override { return Inhalt; }
  void SetzeText(const std::string& text) override { Inhalt = text; }
  std::string Inhalt;
};

class EnEVDialogTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    Pfade().BinBilderpfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/";
    m_ton = SetzeSignalton(&piepser);
    m_ablage = SetzeZwischenablage(&ablage);
  }
  void TearDown() override {
    SetzeZwischenablage(m_ablage);
    SetzeSignalton(m_ton);
    Pfade().BinBilderpfad.clear();
    DlgUmgebung::TearDown();
  }

  // The dialog on the model, shown, with the stand-in presenter.
  void oeffne(EnEVAnlagenwerte anlage, const EnEVParameterblock& block = EnEVStandardparameter()) {
    modell = std::make_unique<EnEVModell>(EnEVSolaranlage(std::move(anlage)), block);
    dialog = std::make_unique<TDlgEnEVDialog>();
    dialog->OnErsteRechnung = [this] { rechne(); };
    dialog->OnAenderung = [this](const uint8_t* satz) {
      aenderungen.push_back(satz[0]);
      dialog->uebernehmeModell(*modell);
      rechne();
    };
    dialog->show();
  }
  void rechne() {
    modell->Standard().rechne();
    modell->Planung().rechne();
    dialog->zeigeModell(*modell);
  }
  template <class TSeite>
  TSeite& seite(EnEVSeite s) {
    return *dynamic_cast<TSeite*>(dialog->Seite(s));
  }
  TEnEVFrameHeizung& heizung() { return seite<TEnEVFrameHeizung>(EnEVSeite::Heizung); }
  static QString zelle(QTableWidget& t, int zeile, int spalte) { return t.item(zeile, spalte)->text(); }

  std::unique_ptr<EnEVModell> modell;
  std::unique_ptr<TDlgEnEVDialog> dialog;
  std::vector<uint8_t> aenderungen;
  TZaehlenderSignalton piepser;
  TTestablage ablage;

 private:
  TSignalton* m_ton = nullptr;
  TZwischenablage* m_ablage = nullptr;
};

// The norm calculation's button shows only in the developer mode; the first
// showing calculates once and starts on the general page.
TEST_F(EnEVDialogTest, FirstShowingAndTheDeveloperButton) {
  for (const bool entwickler : {false, true}) {
    Pfade().Qualitaetsmodus = entwickler;
    int rechnungen = 0;
    auto d = std::make_unique<TDlgEnEVDialog>();
    d->OnErsteRechnung = [&] { ++rechnungen; };
    d->show();
    d->hide();
    d->show();
    EXPECT_EQ(d->BT_ShowNormrechnung->isVisibleTo(d.get()), entwickler);
    EXPECT_TRUE(d->BT_ShowHeizung->isVisibleTo(d.get()));
    EXPECT_EQ(rechnungen, 1);
    EXPECT_EQ(d->AktiveSeite(), EnEVSeite::Allgemeines);
    EXPECT_TRUE(d->Seite(EnEVSeite::Allgemeines)->isVisible());
    EXPECT_EQ(d->Seite(EnEVSeite::Allgemeines)->LBL_FrameTitle->font().pointSize(), 14);
    EXPECT_TRUE(d->BT_ShowAllgemeines->isChecked());
    EXPECT_EQ(d->windowTitle(), "EnEV");
    EXPECT_EQ(d->BtnOK->text(), "SchliesZen");
  }
}

// The page buttons switch pages; the active page's button does nothing,
// not even activate the page again; the yield, simulation and report
// buttons only notify; zeigeSeite knows its three pages.
TEST_F(EnEVDialogTest, PageSwitch) {
  oeffne(enevfaelle::Warmwasseranlage());
  int ertrag = 0, simulation = 0, bericht = 0;
  dialog->OnSolarertrag = [&] { ++ertrag; };
  dialog->OnSimulationsergebnisse = [&] { ++simulation; };
  dialog->OnBericht = [&] { ++bericht; };
  TEnEVFrame* gebaeude = dialog->Seite(EnEVSeite::Gebaeude);
  dialog->BT_ShowGebaeude->click();
  EXPECT_EQ(dialog->AktiveSeite(), EnEVSeite::Gebaeude);
  EXPECT_TRUE(gebaeude->isVisible());
  EXPECT_FALSE(dialog->Seite(EnEVSeite::Allgemeines)->isVisible());
  EXPECT_EQ(gebaeude->LBL_FrameTitle->font().pointSize(), 14);

  QFont klein = gebaeude->LBL_FrameTitle->font();
  klein.setPointSize(9);
  gebaeude->LBL_FrameTitle->setFont(klein);
  dialog->BT_ShowGebaeude->click();
  EXPECT_EQ(gebaeude->LBL_FrameTitle->font().pointSize(), 9);
  EXPECT_TRUE(dialog->BT_ShowGebaeude->isChecked());

  dialog->BT_ShowSolarertrag->click();
  dialog->BT_ShowSimulationsergebnisse->click();
  dialog->BT_ShowReport->click();
  EXPECT_EQ(ertrag + simulation + bericht, 3);
  EXPECT_EQ(dialog->AktiveSeite(), EnEVSeite::Gebaeude);
  EXPECT_FALSE(dialog->BT_ShowSolarertrag->isChecked());
  EXPECT_FALSE(dialog->BT_ShowSimulationsergebnisse->isChecked());

  dialog->BT_ShowWarmwasser->click();
  dialog->zeigeSeite(3);
  EXPECT_EQ(dialog->AktiveSeite(), EnEVSeite::Gebaeude);
  for (QToolButton* b : {dialog->BT_ShowAllgemeines, dialog->BT_ShowWarmwasser, dialog->BT_ShowHeizung})
    EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
}

// "Abbrechen" notifies; pressing it silences the active page until it is released.
TEST_F(EnEVDialogTest, CancelSilencesThePageWhilePressed) {
  oeffne(enevfaelle::Warmwasseranlage());
  int abgebrochen = 0;
  dialog->OnAbbrechen = [&] { ++abgebrochen; };
  dialog->BT_ShowGebaeude->click();
  TEnEVFrame* s = dialog->Seite(EnEVSeite::Gebaeude);
  QTest::mousePress(dialog->BtnCancel, Qt::LeftButton);
  EXPECT_FALSE(s->Benachrichtigen);
  QTest::mouseRelease(dialog->BtnCancel, Qt::LeftButton);
  EXPECT_TRUE(s->Benachrichtigen);
  EXPECT_EQ(abgebrochen, 1);
  EXPECT_TRUE(dialog->isVisible());  // the presenter closes
  dialog->schliesse();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(abgebrochen, 1);
}

TEST_F(EnEVDialogTest, MessagesWithTheirPictures) {
  oeffne(enevfaelle::Warmwasseranlage());
  dialog->fuegeMeldungHinzu("null", 0);
  dialog->fuegeMeldungHinzu("eins", 1);
  dialog->fuegeMeldungHinzu("Warnung", 2);
  QTableWidget& liste = *dialog->LV_Meldungen;
  ASSERT_EQ(liste.rowCount(), 3);
  const char* bilder[] = {"meldungen_info.bmp", "meldungen_info.bmp", "meldungen_warnung.bmp"};
  for (int zeile = 0; zeile < 3; ++zeile) {
    EXPECT_EQ(liste.item(zeile, 0)->data(Qt::UserRole).toString(), bilder[zeile]);
    EXPECT_FALSE(liste.item(zeile, 0)->icon().pixmap(16).isNull()) << zeile;
  }
  EXPECT_EQ(zelle(liste, 2, 1), "Warnung");
  EXPECT_EQ(liste.columnWidth(0), 20);
  dialog->leereMeldungen();
  EXPECT_EQ(liste.rowCount(), 0);
}

// The defaults derive 176 m², 440 m³ and 550 m³; an edit that passes its
// check recalculates, one that fails reports nothing.
TEST_F(EnEVDialogTest, BuildingPageChecksItsEditsAndDerives) {
  oeffne(enevfaelle::Warmwasseranlage());
  dialog->BT_ShowGebaeude->click();
  auto& g = seite<TEnEVFrameGebaeude>(EnEVSeite::Gebaeude);
  EXPECT_EQ(g.LBL_Nettogrundflaeche->text(), "176 mQUU");
  // The default units show volumes in m³.
  EXPECT_EQ(g.LBL_NettoGebaeudeVolumen->text(), "440 mQUUU");
  EXPECT_EQ(g.LBL_BruttoGebaeudeVolumen->text(), "550 mQUUU");
  EXPECT_TRUE(g.RB_Einfamilienhaus->isChecked());

  const struct {
    TNEdit* edit;
    const char* text;
    std::vector<int> antworten;  // to the soft-limit question: 6 Yes (check again), 7 No
    bool angenommen;
  } faelle[] = {
      {g.NE_BeheizteWohnflaeche, "200", {}, true},
      {g.NE_BeheizteWohnflaeche, "0", {}, false},
      {g.NE_BeheizteWohnflaeche, "-5", {}, false},
      {g.NE_Etagenhoehe, "4.5", {6}, false},
      {g.NE_Etagenhoehe, "3", {}, true},
      {g.NE_GebaeudeLaenge, "abc", {}, false},
  };
  for (const auto& f : faelle) {
    aenderungen.clear();
    const double vorher = modell->Gebaeude().Nettogrundflaeche();
    meldungen.Antworten.assign(f.antworten.begin(), f.antworten.end());
    f.edit->setFocus();
    f.edit->setText(f.text);
    f.edit->setModified(true);
    emit f.edit->editingFinished();
    EXPECT_EQ(aenderungen.size(), f.angenommen ? 1u : 0u) << f.text;
    if (f.angenommen) {
      EXPECT_EQ(aenderungen[0], 1) << f.text;
    } else {
      EXPECT_EQ(modell->Gebaeude().Nettogrundflaeche(), vorher) << f.text;
    }
  }
  EXPECT_EQ(g.LBL_Nettogrundflaeche->text(), "220 mQUU");
  EXPECT_DOUBLE_EQ(modell->Gebaeude().Etagenhoehe, 3.0);

  aenderungen.clear();
  g.RB_Mehrfamilienhaus->click();
  ASSERT_EQ(aenderungen.size(), 1u);
  EXPECT_EQ(aenderungen[0], 1);
  EXPECT_EQ(modell->Gebaeude().Haustyp, 2);
}

// Storeys are taken rounded to the nearest whole number, halves to even.
TEST_F(EnEVDialogTest, StoreysRoundHalfToEven) {
  oeffne(enevfaelle::Warmwasseranlage());
  TNEdit& etagen = *seite<TEnEVFrameGebaeude>(EnEVSeite::Gebaeude).NE_AnzahlEtagen;
  const struct {
    const char* text;
    int32_t etagen;
  } faelle[] = {{"2.5", 2}, {"3.5", 4}, {"3.4", 3}, {"1", 1}};
  for (const auto& f : faelle) {
    etagen.setText(f.text);
    etagen.setModified(true);
    emit etagen.editingFinished();
    EXPECT_EQ(modell->Gebaeude().AnzahlEtagen, f.etagen) << f.text;
  }
}

// 12 kWh per m² of net floor area in a single-family house: 2,112 kWh a
// year, about 124.6 litres a day heated from 10 to 50 °C.
TEST_F(EnEVDialogTest, HotWaterPage) {
  oeffne(enevfaelle::Warmwasseranlage());
  auto& w = seite<TEnEVFrameWarmwasser>(EnEVSeite::Warmwasser);
  QTableWidget& t = *w.GR_Warmwasser;
  ASSERT_EQ(t.rowCount(), 13);
  ASSERT_EQ(t.columnCount(), 5);
  EXPECT_EQ(t.verticalHeaderItem(0)->text(), "Jan");
  EXPECT_EQ(t.verticalHeaderItem(12)->text(), "Gesamt");
  EXPECT_EQ(zelle(t, 12, 0), "2,112");
  EXPECT_TRUE(t.item(12, 0)->font().bold());
  EXPECT_FALSE(t.item(0, 0)->font().bold());
  EXPECT_FALSE(t.item(0, 0)->flags() & Qt::ItemIsEditable);
  const EnEVEnergien& e = modell->Standard().Energien();
  EXPECT_EQ(zelle(t, 0, 4), MonatstabellenZahl(e.Warmwasser_Erzeuger.Wert(0)));
  EXPECT_EQ(zelle(t, 12, 4), MonatstabellenZahl(e.Warmwasser_Erzeuger.Summe()));
  const std::string text = StdText(w.LBL_Erlaeuterung->text());
  EXPECT_NE(text.find("(Einfamilienhaus)"), std::string::npos) << text;
  EXPECT_NE(text.find("von 12 kWh/(m²*a) festgesetzt"), std::string::npos) << text;
  EXPECT_NE(text.find("von 125 Litern pro Tag bei einer ErwaErmung von 10 GGGC auf 50 GGGC."), std::string::npos)
      << text;
  EXPECT_NEAR(2112.0 / 365 / 0.001161 / 40, 124.6, 0.05);
}

// Without heating the page is covered and takes nothing over.
TEST_F(EnEVDialogTest, HotWaterSystemHeatingPageIsCovered) {
  EnEVParameterblock block = enevfaelle::MitErzeugerwaerme(enevfaelle::Heizwaerme);
  block.HK_Anordnung = 2;
  oeffne(enevfaelle::Warmwasseranlage(), block);
  EnEVParameterblock vorher = block, danach = block;
  modell->schreibeParameter(vorher);
  dialog->BT_ShowHeizung->click();
  TEnEVFrameHeizung& h = heizung();
  EXPECT_TRUE(h.PN_KeineHeizung->isVisible());
  EXPECT_FALSE(h.PN_Heizung->isVisible());
  h.CB_HK_Anordnung->setCurrentIndex(0);
  h.RB_Nutzenergie->setChecked(true);
  h.fuegeEin("1\t2\t3");
  dialog->uebernehmeModell(*modell);
  modell->schreibeParameter(danach);
  EXPECT_EQ(danach.HK_Anordnung, 2);
  EXPECT_EQ(std::memcmp(&danach, &vorher, sizeof vorher), 0);
}

// With heating the editable column follows the input kind; the current
// cell stays in it and in the month rows; switching to the generator output
// leaves only its column filled.
TEST_F(EnEVDialogTest, CombinedSystemHeatingGrid) {
  EnEVParameterblock block = enevfaelle::MitErzeugerwaerme(enevfaelle::Heizwaerme);
  block.Eingabeart = 1;
  for (int monat = 0; monat < 12; ++monat) block.Heizwaerme_Nutzenergie[monat] = 100.0 * (monat + 1);
  block.HK_Anordnung = 3;
  oeffne(enevfaelle::Kombianlage(), block);
  dialog->BT_ShowHeizung->click();
  TEnEVFrameHeizung& h = heizung();
  QTableWidget& t = *h.GR_Heizung;
  EXPECT_TRUE(h.PN_Heizung->isVisible());
  EXPECT_TRUE(h.RB_Nutzenergie->isChecked());
  EXPECT_TRUE(h.GB_Heizgeraete->isVisible());
  EXPECT_EQ(h.CB_HK_Anordnung->currentData().toInt(), 3);
  EXPECT_TRUE(h.CB_HK_Anordnung->isEnabled());
  EXPECT_FALSE(h.CB_FH_System->isEnabled());
  EXPECT_EQ(zelle(t, 12, 0), "7,800");
  for (int spalte = 0; spalte < 4; ++spalte) EXPECT_FALSE(zelle(t, 0, spalte).isEmpty()) << spalte;
  EXPECT_TRUE(t.item(0, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(t.item(0, 3)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(t.item(12, 0)->flags() & Qt::ItemIsEditable);

  const struct {
    int zeile, spalte, erwarteteZeile;
  } auswahlen[] = {{5, 2, 5}, {12, 0, 11}, {12, 3, 11}, {0, 0, 0}};
  for (const auto& a : auswahlen) {
    t.setCurrentCell(a.zeile, a.spalte);
    EXPECT_EQ(t.currentRow(), a.erwarteteZeile) << a.zeile << "," << a.spalte;
    EXPECT_EQ(t.currentColumn(), 0) << a.zeile << "," << a.spalte;
  }

  aenderungen.clear();
  h.RB_Erzeugerwaermeabgabe->click();
  EXPECT_EQ(aenderungen.size(), 1u);
  EXPECT_EQ(modell->Gebaeude().Eingabeart, 2);
  EXPECT_FALSE(h.GB_Heizgeraete->isVisible());
  for (int zeile = 0; zeile <= 12; ++zeile)
    for (int spalte = 0; spalte < 3; ++spalte) EXPECT_TRUE(zelle(t, zeile, spalte).isEmpty()) << zeile << spalte;
  EXPECT_FALSE(zelle(t, 12, 3).isEmpty());
  EXPECT_EQ(t.currentColumn(), 3);
  EXPECT_TRUE(t.item(4, 3)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(t.item(4, 0)->flags() & Qt::ItemIsEditable);
  // The series computed from the useful energy stays the input.
  EXPECT_NEAR(modell->Standard().Energien().Heizwaerme_Erzeuger.Summe(), modell->Planung().Energien().Heizwaerme_Erzeuger.Summe(), 1e-9);
}

// Twelve values from a spreadsheet fill January to December of the editable
// column, in both calculations; a thirteenth, or a text that is no number,
// is refused whole with a beep.
TEST_F(EnEVDialogTest, PastingIntoTheEditableColumn) {
  oeffne(enevfaelle::Kombianlage(), enevfaelle::MitErzeugerwaerme(enevfaelle::Heizwaerme));
  dialog->BT_ShowHeizung->click();
  TEnEVFrameHeizung& h = heizung();
  QTableWidget& t = *h.GR_Heizung;
  QFocusEvent betreten(QEvent::FocusIn);
  QApplication::sendEvent(&t, &betreten);
  ASSERT_EQ(t.currentRow(), 0);
  ASSERT_EQ(t.currentColumn(), TEnEVFrameHeizung::SpalteErzeuger);

  const struct {
    const char* text;
    bool angenommen;
  } faelle[] = {
      {"1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t1,200\n", true},
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n", false},
      {"1\tzwei\n", false},
      {"", false},
  };
  for (const auto& f : faelle) {
    aenderungen.clear();
    piepser.Anzahl = 0;
    const MonatsWerte vorher = modell->Standard().Energien().Heizwaerme_Erzeuger;
    t.setCurrentCell(0, 3);
    ablage.Inhalt = f.text;
    QTest::keySequence(&t, QKeySequence::Paste);
    EXPECT_EQ(aenderungen.size(), f.angenommen ? 1u : 0u) << f.text;
    EXPECT_EQ(piepser.Anzahl, f.angenommen ? 0 : 1) << f.text;
    if (!f.angenommen) {
      EXPECT_EQ(modell->Standard().Energien().Heizwaerme_Erzeuger.Werte(), vorher.Werte()) << f.text;
    }
  }
  for (const EnEVNormRechengang* norm : {&modell->Standard(), &modell->Planung()}) {
    EXPECT_EQ(norm->Energien().Heizwaerme_Erzeuger.Wert(0), 1.0);
    EXPECT_EQ(norm->Energien().Heizwaerme_Erzeuger.Wert(11), 1200.0);
  }
  EXPECT_EQ(zelle(t, 12, 3), "1,266");
  // From March on only ten values fit.
  t.setCurrentCell(2, 3);
  EXPECT_FALSE(h.fuegeEin("1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11"));
  EXPECT_TRUE(h.fuegeEin("1\t2\t3\t4\t5\t6\t7\t8\t9\t10"));
}

// A typed cell value is taken; a text that is no number goes back with a beep.
TEST_F(EnEVDialogTest, TypingACell) {
  oeffne(enevfaelle::Kombianlage(), enevfaelle::MitErzeugerwaerme(enevfaelle::Heizwaerme));
  TEnEVFrameHeizung& h = heizung();
  QTableWidget& t = *h.GR_Heizung;
  t.item(5, 3)->setText("250");
  EXPECT_EQ(modell->Standard().Energien().Heizwaerme_Erzeuger.Wert(5), 250.0);
  t.item(6, 3)->setText("viel");
  EXPECT_EQ(zelle(t, 6, 3), "0");
  EXPECT_EQ(piepser.Anzahl, 1);
  EXPECT_EQ(aenderungen.size(), 1u);

  // A choice carries its stored number.
  h.CB_HK_Uebertemperatur->setCurrentIndex(2);
  dialog->uebernehmeModell(*modell);
  EXPECT_EQ(modell->Gebaeude().HK_Uebertemperatur, 3);
}

// The two information lines and the grid's rows by system kind: a
// hot-water system in a small building without buffer has the collector's
// eight rows and the hot-water store's three, a buffer or a large building
// adds the buffer's two, a combi store replaces the stores' rows by its two.
TEST_F(EnEVDialogTest, BoundaryConditionRowsBySystemKind) {
  const auto kombispeicher = [] {
    EnEVAnlagenwerte w = enevfaelle::Kombianlage();
    w.Kombispeicher = true;
    w.KombispeicherVolumen = 0.8;
    return w;
  };
  const auto puffer = [] {
    EnEVAnlagenwerte w = enevfaelle::Warmwasseranlage(false);
    w.PufferSpohne = false;
    w.PufferSpVolumen = 0.5;
    w.PufferSpAnzahl = 1;
    return w;
  };
  const struct {
    const char* name;
    EnEVAnlagenwerte anlage;
    double wohnflaeche;
    const char* heizung;
    const char* zirkulation;
    int zeilen;
    const char* letzte;
  } faelle[] = {
      {"hot water, small", enevfaelle::Warmwasseranlage(), 160, "nein", "ja", 11,
       "WW-Speicher, TaEglicher Energieverlust"},
      {"hot water, buffer", puffer(), 160, "nein", "nein", 13, "Pufferspeicher, taEglicher Energieverlust"},
      {"hot water, large", enevfaelle::Warmwasseranlage(), 600, "nein", "ja", 13,
       "Pufferspeicher, taEglicher Energieverlust"},
      {"combi store", kombispeicher(), 160, "ja (mit Kombispeicher)", "ja", 10,
       "Kombispeicher, taEglicher Energieverlust"},
      {"combined, no combi store", enevfaelle::Kombianlage(), 160,
       "ja (mit WW-Speicher und solarem Pufferspeicher)", "ja", 13, "Pufferspeicher, taEglicher Energieverlust"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EnEVParameterblock block = EnEVStandardparameter();
    block.BeheizteWohnflaeche = f.wohnflaeche;
    oeffne(f.anlage, block);
    auto& r = seite<TEnEVFrameRandbedingungen>(EnEVSeite::Randbedingungen);
    EXPECT_EQ(r.LBL_Heizungsunterstuetzung->text(), f.heizung);
    EXPECT_EQ(r.LBL_Zirkulation->text(), f.zirkulation);
    QTableWidget& t = *r.GR_Randbedingungen;
    ASSERT_EQ(t.rowCount(), f.zeilen);
    EXPECT_EQ(t.verticalHeaderItem(0)->text(), "KollektorflaEche");
    EXPECT_EQ(t.verticalHeaderItem(f.zeilen - 1)->text(), f.letzte);
    EXPECT_EQ(zelle(t, 0, 1), "6 mQUU");  // the system's own area
    for (int zeile = 0; zeile < f.zeilen; ++zeile)
      for (int spalte = 0; spalte < 2; ++spalte) {
        EXPECT_FALSE(zelle(t, zeile, spalte).isEmpty()) << zeile << "," << spalte;
        EXPECT_FALSE(t.item(zeile, spalte)->flags() & Qt::ItemIsEditable);
      }
  }
  EXPECT_EQ(seite<TEnEVFrameRandbedingungen>(EnEVSeite::Randbedingungen).GR_Randbedingungen->horizontalHeaderItem(1)->text(),
            "Planungswerte aus Anlage");
}

// The grid follows the building at every showing: a small building grown
// large gets the buffer rows.
TEST_F(EnEVDialogTest, BoundaryConditionsRebuiltAtEveryShowing) {
  oeffne(enevfaelle::Warmwasseranlage());
  QTableWidget& t = *seite<TEnEVFrameRandbedingungen>(EnEVSeite::Randbedingungen).GR_Randbedingungen;
  ASSERT_EQ(t.rowCount(), 11);
  modell->Gebaeude().BeheizteWohnflaeche = 600;
  dialog->zeigeModell(*modell);
  EXPECT_EQ(t.rowCount(), 13);
  modell->Gebaeude().BeheizteWohnflaeche = 160;
  dialog->zeigeModell(*modell);
  EXPECT_EQ(t.rowCount(), 11);
  EXPECT_EQ(t.item(11, 0), nullptr);
}

// Beyond 5 % either way the deviation from the norm's generator output is
// told with its sign; without a norm output there is nothing to compare.
TEST(EnEVAbweichung, TextOnlyBeyondFivePercent) {
  const struct {
    double simuliert, norm;
    const char* text;
  } faelle[] = {
      {1050.1, 1000, "(+5.01 % Abweichung vom Normbedarf)"},
      {1050.0, 1000, ""},
      {949.9, 1000, "(-5.01 % Abweichung vom Normbedarf)"},
      {950.0, 1000, ""},
      {2000, 1000, "(+100.00 % Abweichung vom Normbedarf)"},
      {500, 0, ""},
      {0, 0, ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(EnEVAbweichungstext(f.simuliert, f.norm), f.text) << f.simuliert;
}

// Without valid results the page says only that; with them it shows the
// year's and each service's yield, coverage and deviation, or why a
// service has none.
TEST_F(EnEVDialogTest, SimulationPage) {
  oeffne(enevfaelle::Kombianlage());
  auto& s = seite<TEnEVFrameSimulation>(EnEVSeite::Simulation);
  dialog->schalteUm(EnEVSeite::Simulation);
  EXPECT_TRUE(s.LBL_KeineErgebnisse->isVisible());
  EXPECT_FALSE(s.PN_Ergebnisse->isVisible());

  const auto monate = [](MonatsWerte& reihe, double jahr) {
    for (int monat = 0; monat < 12; ++monat) reihe.setWert(monat, jahr / 12);
  };
  EnEVEnergien norm, sim;
  monate(norm.Warmwasser_Erzeuger, 2400);
  monate(norm.Heizwaerme_Erzeuger, 0);
  monate(sim.Warmwasser_Erzeuger, 2520.24);  // +5.01 %
  monate(sim.Heizwaerme_Erzeuger, 600);
  monate(sim.Solarertrag_WW, 1200);
  monate(sim.Solarertrag_Hzg, 150);
  monate(sim.Solarertrag, 1350);
  s.zeigeErgebnisse(sim, norm, modell->Solaranlage());
  EXPECT_FALSE(s.LBL_KeineErgebnisse->isVisible());
  EXPECT_TRUE(s.PN_Ergebnisse->isVisible());
  EXPECT_EQ(s.LBL_Solarertrag->text(), "1350 kWh/a");
  EXPECT_EQ(s.LBL_Deckungsanteil->text(), "43.3 %");  // 1350 / 3120.24
  EXPECT_EQ(s.Warmwasser.LBL_Erzeugerabgabe->text(), "2520 kWh/a");
  EXPECT_EQ(s.Warmwasser.LBL_Solarertrag->text(), "1200 kWh/a");
  EXPECT_EQ(s.Warmwasser.LBL_Deckungsanteil->text(), "47.6 %");
  EXPECT_EQ(s.Warmwasser.LBL_Abweichung->text(), "(+5.01 % Abweichung vom Normbedarf)");
  EXPECT_TRUE(s.Heizung.PN_Werte->isVisible());
  EXPECT_EQ(s.Heizung.LBL_Deckungsanteil->text(), "25.0 %");
  EXPECT_EQ(s.Heizung.LBL_Abweichung->text(), "");  // the norm has no heating output
  EXPECT_FALSE(s.PN_KeineHeizung->isVisible());
  EXPECT_FALSE(s.Warmwasser.LBL_KeineTrennung->isVisible());

  // A system that cannot tell its services apart.
  EnEVAnlagenwerte ungetrennt = enevfaelle::Kombianlage();
  ungetrennt.TrennungWW_hzg_nichtmgl = true;
  s.zeigeErgebnisse(sim, norm, EnEVSolaranlage(ungetrennt));
  EXPECT_EQ(s.LBL_Solarertrag->text(), "1350 kWh/a");
  for (const auto* d : {&s.Warmwasser, &s.Heizung}) {
    EXPECT_FALSE(d->PN_Werte->isVisible());
    EXPECT_TRUE(d->LBL_KeineTrennung->isVisible());
  }
  EXPECT_NE(s.Heizung.LBL_KeineTrennung->text().indexOf("HeizungsunterstuEtzung"), -1);

  // A hot-water system: the heating group is covered.
  s.zeigeErgebnisse(sim, norm, EnEVSolaranlage(enevfaelle::Warmwasseranlage()));
  EXPECT_TRUE(s.Warmwasser.PN_Werte->isVisible());
  EXPECT_TRUE(s.PN_KeineHeizung->isVisible());
  EXPECT_EQ(s.PN_KeineHeizung->text(), "Dieses System besitzt keine HeizungsunterstuEtzung.");
  EXPECT_FALSE(s.Heizung.PN_Werte->isVisible());
  EXPECT_FALSE(s.Heizung.LBL_KeineTrennung->isVisible());

  // Showing the model again: its simulation has not run.
  dialog->zeigeModell(*modell);
  EXPECT_TRUE(s.LBL_KeineErgebnisse->isVisible());
  EXPECT_FALSE(s.PN_Ergebnisse->isVisible());
}

// The yield page without a simulation: the two norm calculations as bars
// in their colours, the left axis up to 1.1 times the largest month, the
// grid with both calculations' yields and pumps and an empty simulation
// column.
TEST_F(EnEVDialogTest, YieldPageWithoutSimulation) {
  oeffne(enevfaelle::Warmwasseranlage());
  rechne();
  auto& ertrag = seite<TEnEVFrameSolarertrag>(EnEVSeite::Solarertrag);
  const EnEVEnergien& standard = modell->Standard().Energien();
  const EnEVEnergien& planung = modell->Planung().Energien();
  ASSERT_GT(standard.Solarertrag.Summe(), 0);
  ASSERT_NE(standard.Solarertrag.Maximum(), planung.Solarertrag.Maximum());

  const TDiagramm& d = ertrag.Diagramm();
  ASSERT_EQ(d.Reihen.size(), 2u);
  EXPECT_EQ(d.Reihen[0].Titel, "Norm (Standardwerte)");
  EXPECT_EQ(d.Reihen[0].Farbe, RGBFarbe(37, 81, 147));
  EXPECT_EQ(d.Reihen[1].Titel, "Norm (Planungswerte)");
  EXPECT_EQ(d.Reihen[1].Farbe, RGBFarbe(117, 151, 193));
  for (const TDiagrammreihe& r : d.Reihen) {
    EXPECT_EQ(r.Art, TReihenart::Balken);
    EXPECT_EQ(r.Punkte.size(), 12u);
  }
  EXPECT_DOUBLE_EQ(d.Reihen[1].Punkte[6].Y, planung.Solarertrag.Wert(6));
  EXPECT_DOUBLE_EQ(d.Balkenbreite, 0.8);
  EXPECT_FALSE(d.Links.Automatisch);
  EXPECT_DOUBLE_EQ(d.BereichLinks().Minimum, 0);
  EXPECT_DOUBLE_EQ(d.BereichLinks().Maximum,
                   1.1 * std::max(standard.Solarertrag.Maximum(), planung.Solarertrag.Maximum()));

  QTableWidget& g = *ertrag.GR_Solarertrag;
  ASSERT_EQ(g.rowCount(), 14);
  EXPECT_EQ(g.verticalHeaderItem(TEnEVFrameSolarertrag::Solarpumpenzeile)->text(), "Solarpumpe");
  EXPECT_EQ(g.horizontalHeaderItem(0)->text(), "Norm\nStandardwerte");
  EXPECT_TRUE(g.item(EnEVSummenzeile, 1)->font().bold());
  for (int monat = 0; monat < 12; ++monat) {
    EXPECT_EQ(zelle(g, monat, 0), MonatstabellenZahl(standard.Solarertrag.Wert(monat))) << monat;
    EXPECT_EQ(zelle(g, monat, 1), MonatstabellenZahl(planung.Solarertrag.Wert(monat))) << monat;
  }
  EXPECT_EQ(zelle(g, EnEVSummenzeile, 0), MonatstabellenZahl(standard.Solarertrag.Summe()));
  EXPECT_EQ(zelle(g, TEnEVFrameSolarertrag::Solarpumpenzeile, 0), MonatstabellenZahl(standard.Solarpumpe));
  EXPECT_EQ(zelle(g, TEnEVFrameSolarertrag::Solarpumpenzeile, 1), MonatstabellenZahl(planung.Solarpumpe));
  for (int zeile = 0; zeile < g.rowCount(); ++zeile) EXPECT_TRUE(zelle(g, zeile, 2).isEmpty()) << zeile;
  EXPECT_FALSE(ertrag.CH_Solarertrag->isHidden());
  EXPECT_FALSE(g.isHidden());
}

// A value that is not finite in either calculation hides chart and grid;
// finite values show them again.
TEST_F(EnEVDialogTest, YieldPageHidesNonFiniteResults) {
  oeffne(enevfaelle::Kombianlage(), enevfaelle::MitErzeugerwaerme(enevfaelle::Heizwaerme));
  rechne();
  auto& ertrag = seite<TEnEVFrameSolarertrag>(EnEVSeite::Solarertrag);
  const std::function<void(EnEVModell&)> verdirb[] = {
      [](EnEVModell& m) { m.Standard().Energien().Solarertrag.setWert(3, NAN); },
      [](EnEVModell& m) { m.Planung().Energien().Solarpumpe = INFINITY; },
      [](EnEVModell& m) { m.Standard().Energien().Warmwasser_Speicher.setWert(0, NAN); },
  };
  for (size_t fall = 0; fall < std::size(verdirb); ++fall) {
    verdirb[fall](*modell);
    dialog->zeigeModell(*modell);
    EXPECT_TRUE(ertrag.CH_Solarertrag->isHidden()) << fall;
    EXPECT_TRUE(ertrag.GR_Solarertrag->isHidden()) << fall;
    EXPECT_TRUE(ertrag.Diagramm().Leer()) << fall;
    rechne();
    EXPECT_FALSE(ertrag.CH_Solarertrag->isHidden()) << fall;
    EXPECT_FALSE(ertrag.GR_Solarertrag->isHidden()) << fall;
    EXPECT_EQ(ertrag.Diagramm().Reihen.size(), 2u) << fall;
  }
}

}  // namespace
