// The fresh-water station's dialog on a station under a test owner, and the
// station's scheme picture drawn on Qt with the program's pictures.
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/presetlib/dlg/presetdialoge.h"
#include "plugins/presetlib/dlg/trinkwwstationdlg.h"
#include "plugins/presetlib/tests/stationsumgebung.h"
#include "plugins/presetlib/wwstation.h"

namespace {

class TrinkWWstationDlgTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(StationsFabrik);
    // The component library inside the test's folder.
    m_komponentenpfad = Pfade().Komponentenpfad;
    Pfade().Komponentenpfad = pfad("komponenten") + "/";
  }
  void TearDown() override {
    frei();
    SetzeDialogOeffner({});
    SetzeKomponentenFabrik(m_fabrik);
    Pfade().Komponentenpfad = m_komponentenpfad;
    DlgUmgebung::TearDown();
  }
  void frei() {
    TAbstractKomp* k = station;
    if (k != nullptr) GibKomponenteFrei(k);
    station = nullptr;
  }
  void neu(const char* eignertyp) {
    frei();
    eigner = std::make_unique<TTestEigner>(eignertyp);
    station = NeueStation(*eigner, &fenster);
    wt().getKennungPtr()->Hersteller = "Standard";
    wt().getKennungPtr()->Typ = "Frischwasserstation 25";
  }
  TSondenWT& wt() { return static_cast<TSondenWT&>(*station->Waermetauscher()); }
  TWarmwasserverbraucher& ww() { return static_cast<TWarmwasserverbraucher&>(*station->Verbraucher()); }

  std::unique_ptr<TTestEigner> eigner;
  TWWstation* station = nullptr;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
  std::string m_komponentenpfad;
};

TEST_F(TrinkWWstationDlgTest, ShowdialogOpensTheRegisteredDialog) {
  neu("A1");
  RegistrierePresetdialoge();
  QString name;
  SetzeDialogOeffner([&](QDialog& d) {
    name = d.objectName();
    return static_cast<int>(DialogAbbruch);
  });
  int32_t code = 0;
  station->showdialog(code, nullptr);
  EXPECT_EQ(name, "TTrinkWWstationdlg");
  EXPECT_EQ(code, DialogAbbruch);
}

// Another owner chooses a station from the library; an "omniTAR" owner one
// of the two models of its product line.
TEST_F(TrinkWWstationDlgTest, TheOwnersTypeChoosesHowTheStationIsChosen) {
  for (const char* typ : {"A1", "omniTAR"}) {
    SCOPED_TRACE(typ);
    neu(typ);
    const bool omniTAR = std::string(typ) == "omniTAR";
    TTrinkWWstationdlg dialog;
    BindeDialog(dialog, *station, 0);
    zeige(dialog, [&] {
      EXPECT_EQ(dialog.GroupBox5->isVisible(), !omniTAR);
      EXPECT_EQ(dialog.GBCorFWSstation->isVisible(), omniTAR);
      EXPECT_FALSE(dialog.GroupBox1->isVisible());
      EXPECT_FALSE(dialog.GroupBoxSpeicher->isVisible());
      EXPECT_EQ(dialog.lhersteller1->text(), "Standard");
      EXPECT_EQ(dialog.ltyp1->text(), "Frischwasserstation 25");
      EXPECT_EQ(dialog.CBFrischwasserStation->count(), 2);
      dialog.BtnAbbruch->click();
    });
  }
}

// The proposal follows the design power of the consumer's daily volume:
// 4,644.4 W at 160 l keeps the first model, 5,805.6 W at 200 l takes the
// second; OK stores the model in the station's block and the name edited
// in the form's name field.
TEST_F(TrinkWWstationDlgTest, TheProposalFollowsTheDailyVolumeAndOkStoresIt) {
  neu("omniTAR");
  station->Parameter().Station = 1;
  TTrinkWWstationdlg dialog;
  BindeDialog(dialog, *station, 0);
  const int code = zeige(dialog, [&] {
    EXPECT_EQ(dialog.CBFrischwasserStation->currentIndex(), 1);
    dialog.AdvGlowButton2->click();
    EXPECT_EQ(dialog.CBFrischwasserStation->currentIndex(), 0);
    ww().Parameter().TagesVerbrauch = 200;
    dialog.AdvGlowButton2->click();
    EXPECT_EQ(dialog.CBFrischwasserStation->currentIndex(), 1);
    ww().Parameter().TagesVerbrauch = 160;
    dialog.AdvGlowButton2->click();
    EXPECT_EQ(dialog.Edit1->text(), "Frischwasserstation");
    QTest::keyClicks(dialog.Edit1, " Haus 2");
    dialog.BtnOK->click();
  });
  EXPECT_EQ(station->getKennungPtr()->Name.str(), "Frischwasserstation Haus 2");
  EXPECT_NE(code, 0);
  EXPECT_NE(code, DialogAbbruch);
  EXPECT_EQ(station->Parameter().Station, 0);
}

// Without the load dialog the station's own file is taken again: the
// exchanger is replaced by the one of the file and sized without a run.
TEST_F(TrinkWWstationDlgTest, ChoosingAStationReplacesTheExchangerAndSizesIt) {
  neu("A1");
  const std::string ordner = Pfade().Komponentenpfad + UnterOrdner().FrischwasserOrdner;
  std::filesystem::create_directories(ordner);
  const std::string datei = ordner + "StandardFrischwasserstation 25.kom";
  wt().FesterKA = StationsKA(StationsVolumenstroeme[0]);
  wt().getKennungPtr()->Dateiname = datei;
  SpeichereKomponentendatei(wt(), datei);
  wt().FesterKA = 0;
  const TAbstractKomp* vorher = station->Waermetauscher();

  TTrinkWWstationdlg dialog;
  BindeDialog(dialog, *station, 0);
  zeige(dialog, [&] {
    dialog.btnauswaehlen1->click();
    dialog.BtnOK->click();
  });
  ASSERT_NE(station->Waermetauscher(), vorher);
  EXPECT_NEAR(wt().FesterKA, 580.56, 0.005);
  EXPECT_EQ(wt().Auslegungen, 1);
  EXPECT_FALSE(wt().LetzteVoll);
  EXPECT_NEAR(wt().Start.kA, 580.56, 0.005);
}

class WWStationBildTest : public TrinkWWstationDlgTest {
 protected:
  void SetUp() override {
    TrinkWWstationDlgTest::SetUp();
    SetzeZeichenBackend(&backend);
    Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
  }
  void TearDown() override {
    Pfade().StandardBitmapPfad.clear();
    SetzeZeichenBackend(nullptr);
    TrinkWWstationDlgTest::TearDown();
  }
  QImage bild() {
    TPunkt ende;
    station->initpaint({100, 200}, ende, false);
    EXPECT_EQ(ende.X, 240);
    EXPECT_EQ(ende.Y, 310);
    return static_cast<TQtBild*>(station->getBild())->Bild().convertToFormat(QImage::Format_RGB32);
  }
  static bool weiss(const QImage& b, int x, int y) { return (b.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; }
  TQtZeichenBackend backend;
};

// 140 x 110 either way: the exchanger's plate only without the pipes-only
// flag; the pipe to the consumer and the cold-water inlet always.
TEST_F(WWStationBildTest, ThePictureShowsTheExchangerOrThePipesOnly) {
  neu("A1");
  for (bool nurVerrohrung : {false, true}) {
    SCOPED_TRACE(nurVerrohrung);
    if (nurVerrohrung) station->seturkompdata(DatenIdNurVerrohrung, nullptr);
    const QImage b = bild();
    EXPECT_EQ(b.width(), 140);
    EXPECT_EQ(b.height(), 110);
    EXPECT_EQ(weiss(b, 40, 80), nurVerrohrung);  // the plate
    EXPECT_FALSE(weiss(b, 10, 60));              // the store's supply
    EXPECT_FALSE(weiss(b, 86, 50));              // up to the consumer
    EXPECT_FALSE(weiss(b, 87, 97));              // the cold-water inlet
    EXPECT_TRUE(weiss(b, 130, 10));
  }
}

// The consumer's picture with the circulation's pump and return pipe at
// (46, 50) only while the consumer has a circulation; the rest as the
// class picture has it.
TEST_F(WWStationBildTest, TheConsumerShowsItsCirculationOnlyWhenItHasOne) {
  neu("A1");
  const QImage klasse =
      QImage(QString::fromStdString(Pfade().StandardBitmapPfad + "Warmwasserverbraucher.bmp")).convertToFormat(QImage::Format_RGB32);
  const QImage zirkulation =
      QImage(QString::fromStdString(Pfade().StandardBitmapPfad + "Zirkulation.bmp")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(klasse.isNull());
  ASSERT_FALSE(zirkulation.isNull());
  for (const uint8_t mit : {0, 1, 0}) {
    SCOPED_TRACE(static_cast<int>(mit));
    ww().Parameter().Zirkulation = mit;
    TPunkt ende;
    ww().initpaint({0, 0}, ende, true);
    const QImage b = static_cast<TQtBild*>(ww().getBild())->Bild().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(b.size(), klasse.size());
    // The circulation's pump: its black wedge at (15, 7) of its picture.
    EXPECT_EQ(b.pixel(46 + 15, 50 + 7) == zirkulation.pixel(15, 7), mit != 0);
    EXPECT_EQ(b.pixel(46 + 15, 50 + 7) == klasse.pixel(61, 57), mit == 0);
    EXPECT_EQ(b.pixel(12, 60), klasse.pixel(12, 60));  // the supply pipe
  }
}

}  // namespace
