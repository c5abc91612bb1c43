// The horizon editor on the bundled example's shading, opened through the
// shading's showdialog as the windowed program opens it: drawing with the
// mouse, the point table, the clipboard, the obstacles, the overhang, what
// OK and cancel store, and the save to the shading library.
#include <QComboBox>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include <gtest/gtest.h>

#include "foundation/kern/zwischenablage.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/signalton.h"
#include "foundation/ui/tests/uitest.h"
#include "foundation/ui/zwischenablage.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/collectorlib/dlg/schatten2dlg.h"
#include "plugins/collectorlib/dlg/schattendlg.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/solarbasis/verschattung.h"

namespace {

namespace fs = std::filesystem;

class TAblage : public TZwischenablage {
 public:
  std::string Text() const override { return text; }
  void SetzeText(const std::string& t) override { text = t; }
  std::string text;
};

class SchattenDlgTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    ladeDialogbibliotheken();
    Pfade().Komponentenpfad = pfad("bibliothek/");
    fs::create_directories(pfad("bibliothek/") + UnterOrdner().VerschattungOrdner);
    m_ablage = SetzeZwischenablage(&ablage);
    m_ton = SetzeSignalton(&ton);
  }
  void TearDown() override {
    SetzeZwischenablage(m_ablage);
    SetzeSignalton(m_ton);
    Pfade().NurHorizont = false;
    BeispielUmgebung::TearDown();
  }
  TVerschattung& schatten() {
    auto* s = dynamic_cast<TVerschattung*>(dynamic_cast<TKollkreis&>(unter("kollektorkreise")).Verschattung());
    if (s == nullptr) throw std::runtime_error("das Beispiel hat keine Verschattung");
    return *s;
  }
  TVerschattungsparameter& p() { return schatten().Parameter(); }
  std::vector<uint8_t> bytes() {
    const auto* b = reinterpret_cast<const uint8_t*>(&p());
    return {b, b + sizeof(TVerschattungsparameter)};
  }
  double horizont(int azimut) { return p().Horizont[azimut + 180]; }
  template <typename Pruefe>
  int32_t zeige(const char* knopf, Pruefe pruefe) {
    return zeigeDialog<TSchattenDlg>(schatten(), knopf, pruefe);
  }
  // The chart pixel of an azimuth and elevation [°], and its elevation's
  // precision: one pixel.
  static THorizontdiagramm diagramm(TSchattenDlg& d) { return {d.Painthoriz->width(), d.Painthoriz->height()}; }
  static void druecke(TSchattenDlg& d, double azimut, double hoehe, bool links = true) {
    d.PainthorizMouseDown(diagramm(d).x(azimut), diagramm(d).y(hoehe), links);
  }
  static double pixelhoehe(TSchattenDlg& d) { return 90.0 / d.Painthoriz->height(); }
  static std::vector<std::pair<int, double>> tabelle(TSchattenDlg& d) {
    std::vector<std::pair<int, double>> zeilen;
    for (int r = 0; r < d.StringGrid1->rowCount(); ++r)
      zeilen.emplace_back(d.StringGrid1->item(r, 0)->text().toInt(), d.StringGrid1->item(r, 1)->text().toDouble());
    return zeilen;
  }

  TAblage ablage;
  TZaehlenderSignalton ton;

 private:
  TZwischenablage* m_ablage = nullptr;
  TSignalton* m_ton = nullptr;
};

TEST_F(SchattenDlgTest, DrawingWithTheMouse) {
  zeige("BtnOK", [&](TSchattenDlg& d) {
    ASSERT_GT(d.Painthoriz->width(), 300);
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TSHorizont);
    d.btnloeschenClick();
    EXPECT_EQ(d.Painthoriz->cursor().shape(), Qt::CrossCursor);
    druecke(d, 0, 30);
    druecke(d, 90, 10, false);
    EXPECT_EQ(d.Painthoriz->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_NEAR(horizont(-90), 15, pixelhoehe(d));
    EXPECT_NEAR(horizont(0), 30, pixelhoehe(d));
    EXPECT_EQ(horizont(1), 0);
    EXPECT_EQ(tabelle(d).size(), 4u);  // -180, 0, 1 and 180

    // Not drawing: a press within 2° of the line starts drawing, one 3°
    // away does nothing.
    druecke(d, 120, 3);
    EXPECT_EQ(d.Painthoriz->cursor().shape(), Qt::PointingHandCursor);
    druecke(d, 120, 1.5);
    EXPECT_EQ(d.Painthoriz->cursor().shape(), Qt::CrossCursor);
    // While drawing a press left of the last fixed point does nothing; one
    // beyond 178° fixes the line up to there and ends drawing.
    druecke(d, 100, 20);
    EXPECT_EQ(horizont(100), 0);
    druecke(d, 180, 0);
    EXPECT_EQ(d.Painthoriz->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_NEAR(horizont(150), 1.5 * 30 / 60, pixelhoehe(d));
  });
  EXPECT_EQ(p().Vorhanden, 1);
}

TEST_F(SchattenDlgTest, PointTableSetsAddsAndDeletesPoints) {
  std::fill(std::begin(p().Horizont), std::end(p().Horizont), 0.0);
  zeige("BtnOK", [&](TSchattenDlg& d) {
    EXPECT_EQ(tabelle(d), (std::vector<std::pair<int, double>>{{-180, 0}, {180, 0}}));
    // A new point at 0°.
    d.Button2Click();
    EXPECT_EQ(d.Button2->text(), "Punkt hinzufuEgen");
    d.numedit1->setText("0");
    d.numedit2->setText("20");
    d.Button2Click();
    EXPECT_EQ(d.Button2->text(), "Neuer Punkt");
    // Each value is the one before plus the slope rounded to 6 decimals.
    EXPECT_NEAR(horizont(0), 20, 1e-4);
    EXPECT_NEAR(horizont(-90), 10, 1e-4);
    EXPECT_EQ(tabelle(d).size(), 3u);
    // A new point at an azimuth that has one only changes its elevation.
    d.Button2Click();
    d.numedit1->setText("0");
    d.numedit2->setText("30");
    d.Button2Click();
    EXPECT_EQ(tabelle(d), (std::vector<std::pair<int, double>>{{-180, 0}, {0, 30}, {180, 0}}));
    EXPECT_NEAR(horizont(90), 15, 1e-4);
    // Choosing a row and typing an elevation moves that point. The new
    // point's row is the current one since it was added.
    EXPECT_EQ(d.StringGrid1->currentRow(), 1);
    d.StringGrid1->setCurrentCell(0, 0);
    d.StringGrid1->setCurrentCell(1, 0);
    EXPECT_FALSE(d.numedit1->isEnabled());
    EXPECT_EQ(d.numedit1->getWert(), 0);
    d.numedit2->setText("40");
    EXPECT_NEAR(horizont(0), 40, 1e-4);
    // Deleting it leaves the zero horizon; deleting the last points too.
    d.Button3Click();
    EXPECT_EQ(horizont(0), 0);
    d.numedit1->setText("-180");
    d.Button3Click();
    d.numedit1->setText("180");
    d.Button3Click();
    EXPECT_TRUE(std::all_of(std::begin(p().Horizont), std::end(p().Horizont), [](double h) { return h == 0; }));
  });
}

// "Punkt hinzufuEgen" takes the point only when both fields pass their
// checks; until then the entry goes on and the horizon stays.
TEST_F(SchattenDlgTest, AddingAPointChecksBothFieldsFirst) {
  std::fill(std::begin(p().Horizont), std::end(p().Horizont), 0.0);
  zeige("BtnOK", [&](TSchattenDlg& d) {
    const std::vector<uint8_t> vorher = bytes();
    d.Button2Click();
    struct Fall {
      const char* azimut;
      const char* hoehe;
    };
    const Fall faelle[] = {{"abc", "20"}, {"0", "abc"}, {"500", "20"}, {"0", "-5"}};
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::string(f.azimut) + " " + f.hoehe);
      meldungen.Meldungen.clear();
      d.numedit1->setText(f.azimut);
      d.numedit2->setText(f.hoehe);
      d.Button2Click();
      EXPECT_EQ(meldungen.Meldungen.size(), 1u);
      EXPECT_EQ(d.Button2->text(), "Punkt hinzufuEgen");
      EXPECT_EQ(tabelle(d).size(), 2u);
      EXPECT_EQ(bytes(), vorher);
    }
    d.numedit1->setText("0");
    d.numedit2->setText("20");
    d.Button2Click();
    EXPECT_EQ(d.Button2->text(), "Neuer Punkt");
    EXPECT_NEAR(horizont(0), 20, 1e-4);
  });
}

TEST_F(SchattenDlgTest, ClipboardCopiesPastesAndRefuses) {
  std::fill(std::begin(p().Horizont), std::end(p().Horizont), 0.0);
  zeige("BtnOK", [&](TSchattenDlg& d) {
    d.btnkopierenClick();
    EXPECT_EQ(ablage.text, "-180\t0.00\r\n180\t0.00\r\n");
    // Points out of order are sorted before the horizon is built.
    ablage.text = "10\t5\r\n-20\t3\r\n";
    d.btneinfuegenClick();
    EXPECT_NEAR(horizont(-20), 3, 1e-4);
    EXPECT_NEAR(horizont(10), 5, 1e-4);
    const std::vector<uint8_t> vorher = bytes();
    struct Fall {
      const char* text;
      const char* meldung;
    };
    const Fall faelle[] = {
        {"0\t-0.3\r\n", "Daten enthalten nicht kompatible Werte"},
        {"0\t5\t7\r\n", "Falsches Datenformat- die Daten muEssen in zwei Spalten vorliegen!"},
        {"5\r\n", "Falsches Datenformat- die Daten muEssen in zwei Spalten vorliegen!"},
    };
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.text);
      meldungen.Nachrichten.clear();
      ablage.text = f.text;
      d.btneinfuegenClick();
      EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{f.meldung});
      EXPECT_EQ(bytes(), vorher);
    }
    ablage.text.clear();
    d.btneinfuegenClick();
    EXPECT_EQ(ton.Anzahl, 1);
    EXPECT_EQ(bytes(), vorher);
  });
}

TEST_F(SchattenDlgTest, ObstaclesAreCreatedDeletedAndFoundOnTheChart) {
  zeige("BtnOK", [&](TSchattenDlg& d) {
    d.PageControl1->setCurrentWidget(d.TSObjektliste);
    EXPECT_FALSE(d.GBObjekt->isEnabled());
    d.BtnNeuHausClick();
    const TVerschattungsobjekt& haus = p().Objekte[0];
    EXPECT_EQ(haus.Art, 1);
    EXPECT_STREQ(haus.Bezeichnung, "Objekt Nr. 1");
    EXPECT_EQ(d.combibez->currentText(), "Objekt Nr. 1");
    EXPECT_EQ(d.nhoehe1->GetWert(), 20);
    EXPECT_EQ(d.nbreite1->GetWert(), 10);
    EXPECT_EQ(d.nentfernung1->GetWert(), 30);
    EXPECT_EQ(d.nazimut1->GetWert(), -30);
    EXPECT_EQ(d.ehoehenw->text(), "33.69");
    EXPECT_EQ(d.eomega1->text(), "-39.00");
    EXPECT_EQ(d.eomega2->text(), "-21.00");
    EXPECT_TRUE(std::equal(std::begin(haus.Monatsverschattung), std::end(haus.Monatsverschattung),
                           std::begin({40, 40, 40, 70, 70, 90, 90, 90, 70, 70, 40, 40})));
    EXPECT_EQ(p().AnzahlObjekte, 1);

    d.BtnNeuBaumClick();
    d.BtnNeuHausClick();
    EXPECT_EQ(p().AnzahlObjekte, 3);
    // Deleting the second of three and adding one: place 2, end of the list.
    d.combibez->setCurrentIndex(1);
    d.BtnLoeschen2Click();
    EXPECT_EQ(p().Objekte[1].Art, 0);
    EXPECT_EQ(d.combibez->currentIndex(), 1);
    EXPECT_EQ(d.Platz(1), 3);
    d.BtnNeuBaumClick();
    EXPECT_EQ(d.combibez->count(), 3);
    EXPECT_EQ(d.Platz(2), 2);
    EXPECT_EQ(p().AnzahlObjekte, 3);

    // A double click on its drawing selects it: azimuth 40° away from the
    // others after the move.
    d.combibez->setCurrentIndex(2);
    verlasse(*d.nazimut1, 60);
    EXPECT_EQ(p().Objekte[1].AzimutVon, 51);
    d.combibez->setCurrentIndex(0);
    d.combibezClick();
    d.PageControl1->setCurrentWidget(d.TSHorizont);
    druecke(d, 60, 10, false);
    d.PainthorizDblClick();
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TSObjektliste);
    EXPECT_EQ(d.combibez->currentIndex(), 2);
    EXPECT_EQ(d.nazimut1->GetWert(), 60);

    // Up to 21 obstacles.
    for (int i = 3; i < 21; ++i) d.BtnNeuHausClick();
    meldungen.Meldungen.clear();
    d.BtnNeuHausClick();
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text,
              "Es kann kein neues Objekt mehr hinzugefuEgt werden!\rDie Maximale Objektanzahl ist 21");
    EXPECT_EQ(d.combibez->count(), 21);
  });
}

TEST_F(SchattenDlgTest, DistanceZeroIsRefusedAndKeepsThePage) {
  NeuesHindernis(p(), HindernisHaus);
  zeige("BtnAbbruch", [&](TSchattenDlg& d) {
    d.PageControl1->setCurrentWidget(d.TSObjektliste);
    meldungen.Meldungen.clear();
    verlasse(*d.nentfernung1, 0);
    EXPECT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(p().Objekte[0].Entfernung, 30);
    d.PageControl1->setCurrentWidget(d.TSHorizont);
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TSObjektliste);
  });
}

TEST_F(SchattenDlgTest, OkStoresOverhangAndPresenceCancelKeepsTheBlock) {
  struct Fall {
    double wert;  // one horizon value [°]
    uint8_t vorhanden;
  };
  for (const Fall f : {Fall{0.4, 0}, Fall{0.6, 1}}) {
    std::fill(std::begin(p().Horizont), std::end(p().Horizont), 0.0);
    p().Horizont[200] = f.wert;
    zeige("BtnOK", [](TSchattenDlg&) {});
    EXPECT_EQ(p().Vorhanden, f.vorhanden) << f.wert;
  }
  zeige("BtnOK", [&](TSchattenDlg& d) {
    d.CBVerschVonOben->click();
    EXPECT_EQ(d.CBVerschVonOben->isChecked(), d.NhVerschVonOben1->isEnabled());
    d.CBVerschVonOben->setChecked(true);
    d.CBVerschVonObenClick();
    d.NhVerschVonOben1->setText("70");
    d.NhVerschVonOben2->setText("50");
  });
  EXPECT_EQ(p().VonOben, 1);
  EXPECT_NEAR(p().UntererGrenzwinkel, 70 * std::numbers::pi / 180, 1e-12);
  EXPECT_EQ(p().UntererGrenzwinkel, p().ObererGrenzwinkel);

  const std::vector<uint8_t> vorher = bytes();
  zeige("BtnAbbruch", [&](TSchattenDlg& d) {
    d.btnloeschenClick();
    druecke(d, 0, 40);
    d.BtnNeuHausClick();
    d.CBVerschVonOben->click();
  });
  EXPECT_EQ(bytes(), vorher);
}

TEST_F(SchattenDlgTest, OnlyTheHorizonWhenThePathsSaySo) {
  Pfade().NurHorizont = true;
  zeige("BtnAbbruch", [](TSchattenDlg& d) {
    for (QWidget* w : std::initializer_list<QWidget*>{d.GBVerschVonOben, d.CBVerschVonOben, d.btnkopieren,
                                                      d.btneinfuegen, d.speicherhalvorn})
      EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TSObjektliste)));
    EXPECT_FALSE(d.SBImport->isHidden());
    EXPECT_TRUE(d.Edit1->isEnabled());
  });
}

TEST_F(SchattenDlgTest, SavesToTheShadingLibraryAndKeepsTheOldFileOnFailure) {
  const std::string ordner = pfad("bibliothek/") + UnterOrdner().VerschattungOrdner;
  const std::string datei = ordner + "Haus_Sued_Ost.kom";
  NeuesHindernis(p(), HindernisBaum);
  zeige("BtnAbbruch", [&](TSchattenDlg& d) {
    d.Edit1->setText("Haus.Sued/Ost");
    d.speicherhalvornClick();
    EXPECT_TRUE(meldungen.Meldungen.empty());
    ASSERT_TRUE(fs::is_regular_file(datei));
    EXPECT_EQ(schatten().getKennungPtr()->Dateiname.str(), "Haus_Sued_Ost.kom");
    EXPECT_EQ(schatten().getKennungPtr()->Bibliotheksstatus, BibliotheksstatusAnwender);
    // Saving again asks first; No writes nothing.
    meldungen.Antworten.push_back(mrNo);
    p().Objekte[0].Hoehe = 99;
    d.speicherhalvornClick();
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Art, mtConfirmation);
  });
  TKomponentenPlatz geladen = LadeKomponente(KomponentenFabrik(), nullptr, datei);
  ASSERT_TRUE(geladen);
  const TVerschattungsparameter& gespeichert = dynamic_cast<TVerschattung&>(*geladen).Parameter();
  EXPECT_EQ(gespeichert.Objekte[0].Art, HindernisBaum);
  EXPECT_EQ(gespeichert.Objekte[0].Hoehe, 20);

  // A save that cannot replace the target (here a folder of that name,
  // which even a superuser cannot write over) is reported naming the file;
  // the target stays as it was and the component keeps its library name.
  fs::remove(datei);
  fs::create_directories(datei);
  schreibe(datei + "/alt", "alt");
  schatten().getKennungPtr()->Dateiname = "vorher.kom";
  meldungen.Meldungen.clear();
  meldungen.Antworten.push_back(mrYes);
  zeige("BtnAbbruch", [&](TSchattenDlg& d) {
    d.Edit1->setText("Haus.Sued/Ost");
    d.speicherhalvornClick();
    ASSERT_EQ(meldungen.Meldungen.size(), 2u);
    EXPECT_EQ(meldungen.Meldungen[1].Art, mtError);
    EXPECT_NE(meldungen.Meldungen[1].Text.find("Haus_Sued_Ost.kom"), std::string::npos)
        << meldungen.Meldungen[1].Text;
    EXPECT_EQ(schatten().getKennungPtr()->Dateiname.str(), "vorher.kom");
  });
  EXPECT_EQ(lies(datei + "/alt"), "alt");
}

// An obstacle from a file that never counted it: deleting it leaves the
// count at 0 instead of wrapping round.
TEST_F(SchattenDlgTest, DeletingDoesNotCountBelowZero) {
  NeuesHindernis(p(), HindernisHaus);
  p().AnzahlObjekte = 0;
  zeige("BtnOK", [&](TSchattenDlg& d) {
    d.PageControl1->setCurrentWidget(d.TSObjektliste);
    d.combibez->setCurrentIndex(0);
    d.BtnLoeschen2Click();
    EXPECT_EQ(d.combibez->count(), 0);
  });
  EXPECT_EQ(p().Objekte[0].Art, 0);
  EXPECT_EQ(p().AnzahlObjekte, 0);
}

// A library whose shading folder does not exist yet, below a folder whose
// path is longer than 255 characters: the folder is made and the file saved
// under the whole path.
TEST_F(SchattenDlgTest, SavingMakesTheShadingFolderAndKeepsALongPath) {
  std::string tief = pfad("neu/");
  while (tief.size() <= 300) tief += std::string(60, 'x') + "/";
  Pfade().Komponentenpfad = tief;
  const std::string datei = tief + UnterOrdner().VerschattungOrdner + "Lang.kom";
  zeige("BtnAbbruch", [&](TSchattenDlg& d) {
    d.Edit1->setText("Lang");
    d.speicherhalvornClick();
    EXPECT_TRUE(meldungen.Meldungen.empty());
  });
  EXPECT_TRUE(fs::is_regular_file(datei));
}

TEST_F(SchattenDlgTest, MonthlyShadingTakesWholePerCentAndRefusesMoreThanAll) {
  NeuesHindernis(p(), HindernisBaum);
  TSchatten2Dlg dialog;
  dialog.setzeKomponente(&schatten());
  dialog.setzePlatz(1);
  dialog.show();
  EXPECT_DOUBLE_EQ(dialog.Monate[0]->GetWert(), 0.4);
  dialog.Monate[5]->SetWert(1.01);
  dialog.BtnOKClick();
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(p().Objekte[0].Monatsverschattung[5], 90);
  dialog.Monate[5]->SetWert(0.35);
  dialog.BtnOKClick();
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(p().Objekte[0].Monatsverschattung[5], 35);

  // Cancel puts back the block as it was when the dialog was given it.
  TSchatten2Dlg abbruch;
  abbruch.setzeKomponente(&schatten());
  p().Objekte[0].Monatsverschattung[0] = 77;
  abbruch.BtnAbbruch->click();
  EXPECT_EQ(p().Objekte[0].Monatsverschattung[0], 40);
}

}  // namespace
