// The parameter variation window driven offscreen over a small test system
// (whose runs compute nothing): the pick, the edits, the checks of the
// start, writing a run back and the question on closing.
#include "app/variation/dlg/variationform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <fstream>

#include <gtest/gtest.h>

#include "app/fenster/desktopdienst.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/tests/testkomponenten.h"
#include "foundation/ui/tests/uitest.h"

namespace {

// A variant of a test system with two components in its menu; the dialog of
// the first picks a field with the limits "0" and "10".
class TTestumgebung : public TVariationsumgebung {
 public:
  TTestumgebung() : anlage(NeueTestKomponente<TTestSystem>("Anlage")) {
    kreis = NeueTestKomponente<TTestKomp>("Kreis", anlage.get());
    speicher = NeueTestKomponente<TTestKomp>("Speicher", anlage.get());
    static_cast<TTestSystem*>(anlage.get())->Haenge(kreis);
    static_cast<TTestSystem*>(anlage.get())->Haenge(speicher);
    projekt.Ordner = "/tmp";
  }
  TAbstractKomp* Anlage() override { return anlage.get(); }
  std::vector<TKomponentenwahl> Komponentenmenue() override {
    return {{"&Klima", nullptr, true}, {"&Kollektorkreis", kreis, true}, {"&Speicher", speicher, true}};
  }
  void ZeigeKomponentenDialog(TAbstractKomp* k) override {
    TVerwaltungsrec rec{};
    k->getVerwaltungsrec(rec);
    EXPECT_EQ(rec.Flag2[0], 1);  // the dialog opens for a pick
    if (form != nullptr && waehlen) form->UebernehmeParameter(auswahl);
  }
  const Projekt& Projektdaten() override { return projekt; }
  std::string Variantenname() override { return "Anlage"; }
  void WerteGeaendert() override { ++geaendert; }

  MitTestFabrik fabrik;
  TKomponentenPlatz anlage;
  TTestKomp* kreis;
  TTestKomp* speicher;
  Projekt projekt;
  TVariationform* form = nullptr;
  bool waehlen = true;
  TParameterAuswahl auswahl{"0", "10", 0, "Anzahl", "nanzahl", "", 6, "Anzahl", "", 1, 1};
  int geaendert = 0;
};

class VariationformTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = std::make_unique<TVariationform>(nullptr, umgebung);
    umgebung.form = form.get();
    form->Arbeiter = 2;
    form->Initialisiere();
  }
  void TearDown() override {
    form.reset();
    Pfade().Parametervariation = false;
    UiTest::TearDown();
  }
  template <typename T>
  T* feld(const char* name) {
    auto* f = form->findChild<T*>(name);
    EXPECT_NE(f, nullptr) << name;
    return f;
  }
  std::string text(const char* name) { return feld<QLineEdit>(name)->text().toStdString(); }
  void waehle(const char* picker, int eintrag) {
    feld<QComboBox>(picker)->setCurrentIndex(eintrag);
    if (std::string(picker) == "CBKomponenten") form->CBKomponentenChange();
    else form->CBKomponentenChange2();
  }

  TTestumgebung umgebung;
  std::unique_ptr<TVariationform> form;
};

TEST_F(VariationformTest, APickFillsTheFirstSlotAndItsEdits) {
  // "Klima" is not offered.
  EXPECT_EQ(feld<QComboBox>("CBKomponenten")->count(), 3);
  waehle("CBKomponenten", 1);
  const TVariationsParameter& s = form->Modell().Slots[0];
  EXPECT_EQ(s.Min, 0);
  EXPECT_EQ(s.Max, 10);
  EXPECT_EQ(s.Anzahl, 3);
  EXPECT_EQ(s.Dialog, "Kollektorkreis");
  EXPECT_EQ(text("eMin1"), "0");
  EXPECT_EQ(text("emax1"), "10");
  EXPECT_EQ(text("eAnz1"), "3");
  EXPECT_EQ(feld<QLabel>("lxwerte1")->text().toStdString(), "0.00; 5.00; 10.0; ");
  EXPECT_FALSE(feld<QTabWidget>("PageControl1")->isHidden());

  // The same parameter for the second slot is refused and the slot reset.
  waehle("CBkomponenten2", 1);
  EXPECT_EQ(letzteMeldung(),
            "Bitte uEberpruEfen Sie ihre Eingaben. Der erste und zweite Parameter muEsZen unterschiedliche Namen haben.");
  EXPECT_EQ(feld<QComboBox>("CBkomponenten2")->currentIndex(), 0);
  EXPECT_EQ(form->Modell().Slots[1].Dialog, "-- Keine Auswahl --");

  // Item 0 of the first picker resets the slot and brings the help back.
  waehle("CBKomponenten", 0);
  EXPECT_EQ(form->Modell().Slots[0].Dialog, "-- Keine Auswahl --");
  EXPECT_TRUE(feld<QTabWidget>("PageControl1")->isHidden());
  EXPECT_FALSE(feld<QWidget>("Panel7")->isHidden());

  // A dialog closed without a pick leaves the picker on item 0.
  umgebung.waehlen = false;
  waehle("CBKomponenten", 2);
  EXPECT_EQ(feld<QComboBox>("CBKomponenten")->currentIndex(), 0);
}

TEST_F(VariationformTest, TheStartChecksCountsAndRangesBeforeAnyRun) {
  waehle("CBKomponenten", 1);
  const struct {
    const char *anz1, *max1, *anz2;  // nullptr: second picker unset
    std::vector<int> antworten;
    const char* meldung;
  } faelle[] = {
      {"4", "10", nullptr, {mrNo}, "Jede Simulation benoEtigt Zeit. Wollen Sie 4 Simulationen durchfuEhren?"},
      {"5", "10", "4", {mrNo}, "Jede Simulation benoEtigt Zeit. Wollen Sie 5 x 4 Simulationen durchfuEhren?"},
      {"5", "10", "11", {}, "Es sind fuEr Parameter 2 nur 10 Kurven vorgesehen. Verkleinern Sie die Anzahl der "
                            "StuEtzstellen des Parameter 2"},
      {"1", "10", nullptr, {}, "UEberpruEfen Sie Bitte Ihren GuEltigkeitsbereich und weitere Angaben: Anzahl der "
                               "StuEtzstellen <= 2 !"},
      {"21", "10", nullptr, {mrYes}, "UEberpruEfen Sie Bitte Ihren GuEltigkeitsbereich und weitere Angaben: Anzahl der "
                                     "StuEtzstellen <= 20 !"},
      {"3", "0", nullptr, {}, "UEberpruEfen Sie Bitte Ihren GuEltigkeitsbereich und weitere Angaben: min < max ?"},
  };
  for (const auto& f : faelle) {
    umgebung.auswahl.Kurztext = "Volumen";
    waehle("CBkomponenten2", f.anz2 != nullptr ? 2 : 0);
    umgebung.auswahl.Kurztext = "Anzahl";
    feld<QLineEdit>("eAnz1")->setText(f.anz1);
    feld<QLineEdit>("emax1")->setText(f.max1);
    if (f.anz2 != nullptr) feld<QLineEdit>("eanz2")->setText(f.anz2);
    meldungen.Meldungen.clear();
    meldungen.Antworten.assign(f.antworten.begin(), f.antworten.end());
    form->BtnStartClick();
    EXPECT_EQ(letzteMeldung(), f.meldung) << f.anz1 << " " << (f.anz2 ? f.anz2 : "-");
    EXPECT_FALSE(form->Laeuft());
  }
  // Three runs start without a question; 0 typed as the minimum is a value.
  waehle("CBkomponenten2", 0);
  feld<QLineEdit>("eAnz1")->setText("3");
  feld<QLineEdit>("emax1")->setText("10");
  umgebung.auswahl.Minimum = "2";
  waehle("CBKomponenten", 1);
  feld<QLineEdit>("eMin1")->setText("0");
  meldungen.Meldungen.clear();
  form->BtnStartClick();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(letzteMeldung(), "Variationsrechnung abgeschlossen ");
  EXPECT_EQ(form->Modell().Laufwerte[0], 0.0);
  EXPECT_EQ(form->Modell().Laufwerte[1], 5.0);

  // Only the second picker set: the first slot is not found.
  waehle("CBKomponenten", 0);
  waehle("CBkomponenten2", 2);
  meldungen.Meldungen.clear();
  form->BtnStartClick();
  EXPECT_EQ(letzteMeldung(), "-- Keine Auswahl --  wurde nicht gefunden! Der erste Parameter ist Einzugeben!");
}

TEST_F(VariationformTest, ARowWrittenBackTakesItsTwoDecimalsAndClosingAsksOnlyAfterLoading) {
  waehle("CBKomponenten", 1);
  feld<QLineEdit>("eMin1")->setText("12.346");
  feld<QLineEdit>("emax1")->setText("20");
  form->BtnStartClick();
  ASSERT_EQ(form->Modell().Tiefe, 0);
  // A plain variation closes without a question.
  meldungen.Meldungen.clear();
  form->close();
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_EQ(umgebung.geaendert, 0);

  form->AdvSimErgsTabClickCell(1);
  form->uebernehemeWerteClick();
  EXPECT_EQ(umgebung.kreis->Parameter.Wert, 12.35);
  EXPECT_EQ(letzteMeldung(), "Es wurden die Werte  Parameter 1: Anzahl 12.35\r\n in die aktuelle Variante uEbernommen.");

  // After loading a configuration the closing asks once, and Yes writes the
  // values and marks the variant's results stale.
  const std::string datei = pfad("Anzahl.PIni");
  form->SpeichereKonfiguration(datei);
  form->LadeKonfiguration(datei);
  meldungen.Meldungen.clear();
  meldungen.Antworten = {mrYes};
  form->close();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(letzteMeldung(), "Wollen Sie die Werte Anzahl : 12.35 uEbernehmen?");
  EXPECT_EQ(umgebung.geaendert, 1);
  meldungen.Meldungen.clear();
  form->close();
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(VariationformTest, TheTableButtonShowsTheTableAndHelpOpensItsTopic) {
  waehle("CBKomponenten", 1);
  form->BtnStartClick();
  ASSERT_EQ(form->Modell().Tiefe, 0);
  auto* seiten = feld<QTabWidget>("PageControl1");
  seiten->setCurrentIndex(0);
  feld<QPushButton>("BnTabell")->click();
  EXPECT_EQ(seiten->currentWidget(), feld<QTableView>("AdvSimErgsTab"));
  EXPECT_EQ(feld<QTableView>("AdvSimErgsTab")->model()->rowCount(), 4);

  struct Aufzeichner : TDesktopDienst {
    bool Oeffne(const std::string& a) override {
      Adressen.push_back(a);
      return true;
    }
    std::vector<std::string> Adressen;
  } desktop;
  TDesktopDienst* vorher = SetzeDesktopDienst(&desktop);
  const std::string ordner = Pfade().Konfigurator.HilfeOrdner;
  // Without a help file nothing opens; with one, the variation's topic.
  Pfade().Konfigurator.HilfeOrdner = pfad("ohne/");
  feld<QPushButton>("BntHilfe")->click();
  EXPECT_TRUE(desktop.Adressen.empty());
  Pfade().Konfigurator.HilfeOrdner = pfad("");
  std::ofstream(Hilfedatei()) << "Hilfe";
  feld<QPushButton>("BntHilfe")->click();
  EXPECT_EQ(desktop.Adressen, std::vector<std::string>{"file://" + Hilfedatei() + "#15300"});
  Pfade().Konfigurator.HilfeOrdner = ordner;
  SetzeDesktopDienst(vorher);
}

}  // namespace
