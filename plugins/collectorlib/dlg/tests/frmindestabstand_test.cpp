// The frame and dialog of the minimum row distance: the pitch and the
// collector length a user may give, the grids, and a linked roof refilled.
#include <QCheckBox>
#include <QPrinter>
#include <QTableWidget>
#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/testordner.h"
#include "foundation/ui/nedit.h"
#include "plugins/collectorlib/dach/belegungsfeld.h"
#include "plugins/collectorlib/dach/dachflaeche.h"
#include "plugins/collectorlib/dach/gesamtdach.h"
#include "plugins/collectorlib/dach/mindestabstand.h"
#include "plugins/collectorlib/dlg/dlgmindestabstand.h"
#include "plugins/collectorlib/dlg/formulardruck.h"
#include "plugins/collectorlib/dlg/frmindestabstand.h"

namespace {

class MindestabstandTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    abstand.InitDaten();
    abstand.SetzeVorgaben();
    abstand.Daten.Beta = 45;
    abstand.Daten.Gamma = 16.5;
    abstand.Daten.b = 1.28;
    dialog.aFrame->SetzeMindestabstand(&abstand);
    dialog.Vorbereiten();
  }
  TfrMindestAbstand& frame() { return *dialog.aFrame; }
  std::string zelle(const QTableWidget& gitter, int zeile, int spalte = 1) {
    const QTableWidgetItem* z = gitter.item(zeile, spalte);
    return z ? z->text().toStdString() : std::string();
  }
  std::string vorgabe(int zeile, int spalte = 1) { return zelle(*frame().AdvStringGridVorgaben, zeile, spalte); }
  std::string ergebnis(int zeile) { return zelle(*frame().AdvStringGridErgebnisse, zeile); }
  void tippeAlpha(const char* text) {
    frame().AdvNEditAlpha->setText(text);
    emit frame().AdvNEditAlpha->editingFinished();
  }
  void tippeB(const char* text) { frame().AdvStringGridVorgaben->item(1, 1)->setText(text); }

  TMindestabstandObj abstand{nullptr};
  TDlgMindestAbstand dialog;
};

TEST_F(MindestabstandTest, ShowsInputsAndResults) {
  EXPECT_EQ(vorgabe(0, 0), "Bezeichnung");
  EXPECT_EQ(vorgabe(1, 0), "b");
  EXPECT_EQ(vorgabe(1), "1.28");
  EXPECT_EQ(vorgabe(2), "0.91");  // h = b sin 45°
  EXPECT_EQ(vorgabe(3), "45.00");
  EXPECT_EQ(vorgabe(4), "16.50");
  EXPECT_EQ(vorgabe(5), "12/21 12:00");
  EXPECT_EQ(ergebnis(1), "3.96");
  EXPECT_EQ(ergebnis(2), "3.06");
  EXPECT_EQ(frame().AdvNEditAlpha->text().toStdString(), "0.00");
  EXPECT_TRUE(frame().cbdwertVerwenden->isHidden());
  // Only b takes input here, in the highlight colour.
  const QTableWidgetItem* b = frame().AdvStringGridVorgaben->item(1, 1);
  EXPECT_TRUE(b->flags() & Qt::ItemIsEditable);
  EXPECT_EQ(b->background().color(), QColor(0xFF, 0xDD, 0x84));
  EXPECT_FALSE(frame().AdvStringGridErgebnisse->item(1, 1)->flags() & Qt::ItemIsEditable);

  SetzeZahlenformat(TZahlenformat::Deutsch());
  frame().Fuellen();
  EXPECT_EQ(vorgabe(5), "21.12. 12:00");
  EXPECT_EQ(ergebnis(1), "3,96");
}

// The design day shows without its year in any short date format, with two
// or four year digits, in front or behind; quoted text stays as it is.
TEST_F(MindestabstandTest, TheDesignDayShowsWithoutItsYear) {
  const std::pair<const char*, const char*> faelle[] = {
      // Without a separator left over but for the German closing dot.
      {"M/d/yyyy", "12/21 12:00"},
      {"dd.MM.yy", "21.12. 12:00"},
      {"d/M/yy", "21/12 12:00"},
      {"yy/MM/dd", "12/21 12:00"},
      {"yyyy-MM-dd", "12-21 12:00"},
      {"d 'of yy' M", "21 of yy 12 12:00"},
  };
  for (const auto& [muster, erwartet] : faelle) {
    SCOPED_TRACE(muster);
    TZahlenformat format = TZahlenformat::Englisch();
    format.KurzesDatumsformat = muster;
    SetzeZahlenformat(format);
    frame().Fuellen();
    EXPECT_EQ(vorgabe(5), erwartet);
  }
  abstand.Daten.Datum = MindestabstandDatumSued;
  frame().Fuellen();
  EXPECT_EQ(vorgabe(5), "21 of yy 6 12:00");
}

TEST_F(MindestabstandTest, PitchUpToFiveDegreesBelowTheTiltIsTaken) {
  struct Fall {
    const char* text;
    double alpha;  // in the object afterwards
    const char* d;
  } faelle[] = {
      {"10", 10, "2.52"},
      {"40.5", 10, "2.52"},  // above 45 - 5: the previous pitch stays
      {"-1", 10, "2.52"},
      {"abc", 10, "2.52"},
      {"40", 40, "1.35"},
      {"0", 0, "3.96"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    tippeAlpha(f.text);
    EXPECT_DOUBLE_EQ(abstand.Daten.Alpha, f.alpha);
    EXPECT_DOUBLE_EQ(frame().AdvNEditAlpha->GetWert(), f.alpha);
    EXPECT_EQ(ergebnis(1), f.d);
  }
}

TEST_F(MindestabstandTest, CollectorLengthFromHalfAMetreToFifty) {
  struct Fall {
    const char* text;
    double b;
  } faelle[] = {{"2", 2}, {"0.4", 2}, {"50.1", 2}, {"x", 2}, {"0.5", 0.5}, {"50", 50}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    tippeB(f.text);
    EXPECT_DOUBLE_EQ(abstand.Daten.b, f.b);
    EXPECT_EQ(vorgabe(1), ZahlFest(f.b, 2, '.'));
  }
  frame().SetzeBEditierbar(false);
  frame().Fuellen();
  tippeB("3");
  EXPECT_DOUBLE_EQ(abstand.Daten.b, 50);
}

// The form printed into a PDF file: written where the folder exists; where
// it does not, a message says that nothing could be printed.
TEST_F(MindestabstandTest, PrintingThatCannotStartSaysSo) {
  const std::pair<std::string, bool> faelle[] = {
      {pfad("formular.pdf"), true},
      {pfad("fehlt/formular.pdf"), false},
  };
  for (const auto& [datei, gedruckt] : faelle) {
    SCOPED_TRACE(datei);
    meldungen.Meldungen.clear();
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(datei));
    EXPECT_EQ(DruckeFormular(dialog, drucker), gedruckt);
    EXPECT_EQ(std::filesystem::exists(datei), gedruckt);
    if (gedruckt) {
      EXPECT_TRUE(meldungen.Meldungen.empty());
    } else {
      ASSERT_EQ(meldungen.Meldungen.size(), 1u);
      EXPECT_EQ(meldungen.Meldungen[0].Text, "Das Formular kann nicht gedruckt werden.");
    }
  }
}

TEST_F(MindestabstandTest, ALinkedRoofIsFilledAgainAfterAChange) {
  TGesamtDachObj dach(nullptr);
  dach.InitDaten();
  dach.SetzeVorgaben();
  dach.Modultypen = {{1, 1, "Kollektor", 2.0, 1.0}};
  auto& feld = dynamic_cast<TFeldObj&>(*dach.DachObj()->Kinder().front().Objekt);
  EXPECT_TRUE(feld.Kinder().empty());
  frame().SetzeDach(dach.DachObj());
  tippeAlpha("5");
  EXPECT_EQ(feld.Kinder().size(), 9u);
  dach.Leeren();
}

}  // namespace
