// Hot water per floor on Qt: the group's and the floor's dialogs, and the
// floor's and the group's scheme pictures with the program's pictures.
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/presetlib/dlg/presetdialoge.h"
#include "plugins/presetlib/dlg/wwetagedlg.h"
#include "plugins/presetlib/dlg/wwetagegruppedlg.h"
#include "plugins/presetlib/tests/wwetageumgebung.h"

namespace {

// Reads the display text the group sets from four floors on.
class TSichtbareGruppe : public TWW_EtagenWUES {
 public:
  using TWW_EtagenWUES::m_beschriftung;
  using TWW_EtagenWUES::m_beschriftungswerte;
};

class TZeichnendesFenster : public TTestFenster {
 public:
  void ZeichneAnlageNeu() override { ++Neuzeichnungen; }
  int Neuzeichnungen = 0;
};

class WWEtageDlgTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(EtagenFabrik);
    MitAttrappen() = true;
    RegistrierePresetdialoge();
    gruppe = new TSichtbareGruppe;
    ++Pfade().Urkompindex;
    gruppe->init(true, "", &zeichnendes, nullptr, 0, 0);
  }
  void TearDown() override {
    TAbstractKomp* k = gruppe;
    GibKomponenteFrei(k);
    SetzeDialogOeffner({});
    EntferneKomponentendialoge();
    MitAttrappen() = false;
    SetzeKomponentenFabrik(m_fabrik);
    DlgUmgebung::TearDown();
  }
  QStringList liste(const T_DLG_WUES_TWW_Etagen& dialog) const {
    QStringList namen;
    for (int i = 0; i < dialog.ListBoxTwwWUEStationen->count(); ++i)
      namen << dialog.ListBoxTwwWUEStationen->item(i)->text();
    return namen;
  }

  TZeichnendesFenster zeichnendes;
  TSichtbareGruppe* gruppe = nullptr;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

// The list shows the floors by place; adding selects the new floor,
// removing takes the selected one; "bearbeiten" without a selection warns,
// with one it opens the floor's dialog. There is nothing to cancel, and
// only "&SchliesZen" closes it: it flips the accept byte and has the
// scheme drawn anew.
TEST_F(WWEtageDlgTest, GruppendialogVerwaltetDieEtagen) {
  T_DLG_WUES_TWW_Etagen dialog;
  BindeDialog(dialog, *gruppe, 0);
  std::vector<std::string> geoeffnet;
  SetzeDialogOeffner([&](QDialog& d) {
    geoeffnet.push_back(d.objectName().toStdString());
    return 2;
  });
  uint8_t vorOK = 0;
  const int code = zeige(dialog, [&] {
    EXPECT_TRUE(dialog.BtnAbbruch->isHidden());
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog.BtnOK->text(), "&SchliesZen");
    EXPECT_EQ(dialog.PageControl1->tabText(0), "UEbergabestation");
    EXPECT_EQ(liste(dialog), (QStringList{"WohnungsuEbergabestation (TWW 1)", "WohnungsuEbergabestation (TWW 2)"}));
    EXPECT_EQ(dialog.ListBoxTwwWUEStationen->currentRow(), 0);

    dialog.ButtonWaermeuebergabeStWeg->click();
    EXPECT_EQ(liste(dialog), QStringList{"WohnungsuEbergabestation (TWW 2)"});
    dialog.ButtonWaermeUbergabeStHinzu->click();
    dialog.ButtonWaermeUbergabeStHinzu->click();
    EXPECT_EQ(gruppe->AnzahlEtagen(), 3);
    EXPECT_EQ(dialog.ListBoxTwwWUEStationen->currentItem()->text(), "WohnungsuEbergabestation (TWW 3)");

    dialog.ListBoxTwwWUEStationen->clearSelection();
    meldungen.Meldungen.clear();
    dialog.ButtonBearbeiten->click();
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text,
              "Bitte stellen Sie sicher, dass eine Trinkwarmwasserstation vorhanden ist. Gegebenenfalls fuEgen Sie "
              "eine Neue hinzu.");
    EXPECT_TRUE(geoeffnet.empty());
    dialog.ListBoxTwwWUEStationen->setCurrentRow(1);
    dialog.ButtonBearbeiten->click();
    EXPECT_EQ(geoeffnet, std::vector<std::string>{"TTrinkWWEtagedlg"});

    dialog.close();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(zeichnendes.Neuzeichnungen, 0);
    dialog.AdvEdit1->setText("Haus 3");
    vorOK = gruppe->Parameter().Bestaetigt;
    dialog.BtnOK->click();
  });
  EXPECT_NE(code, 0);
  EXPECT_TRUE(dialog.Geschlossen());
  EXPECT_EQ(zeichnendes.Neuzeichnungen, 1);
  EXPECT_EQ(gruppe->getKennungPtr()->Name.str(), "Haus 3");
  EXPECT_EQ(gruppe->Parameter().Bestaetigt, vorOK == 0 ? 1 : 0);
}

// The floor's dialog shows its consumer's annual demand and load profile,
// not the heater's labels, and opens the consumer's and heater's dialogs.
TEST_F(WWEtageDlgTest, EtagendialogZeigtDenVerbraucher) {
  MitAttrappen() = false;
  auto* etage = NeueKomponente<TWW_Etage>("WohnungsuEbergabestation");
  // The heater's dialog lives in another library; a stand-in says it opened.
  static int kesseldialoge;
  kesseldialoge = 0;
  RegistriereKomponentendialog("TDlgBrenner_mod", [](TAbstractKomp&, int32_t& code, void*) {
    ++kesseldialoge;
    code = 2;
  });
  TTrinkWWEtagedlg dialog;
  BindeDialog(dialog, *etage, 0);
  std::vector<std::string> geoeffnet;
  SetzeDialogOeffner([&](QDialog& d) {
    geoeffnet.push_back(d.objectName().toStdString());
    return 2;
  });
  TWWVerbraucherDaten daten;
  etage->Verbraucher()->getparams(&daten);
  zeige(dialog, [&] {
    EXPECT_EQ(dialog.AdvEdit1->text(), "WohnungsuEbergabestation");
    EXPECT_EQ(dialog.LabelJahresbedarf->text().toStdString(), WertMitEinheit("Eth", -1, daten.Jahresenergie));
    EXPECT_FALSE(dialog.LabelJahresbedarf->text().isEmpty());
    const TKomponentenListe& profil = etage->Verbraucher()->getUnterkomponenten();
    ASSERT_FALSE(profil.empty());
    EXPECT_EQ(dialog.LabelProfil->text().toStdString(), profil[0]->getKennungPtr()->Name.str());
    for (QLabel* l : {dialog.Label6, dialog.Label3, dialog.Label7, dialog.Label8}) EXPECT_TRUE(l->isHidden());
    EXPECT_TRUE(dialog.Label7->text().isEmpty());
    dialog.ButtonTWWverbrauch->click();
    dialog.SpeedButtonKessel->click();
    dialog.BtnAbbruch->click();
  });
  EXPECT_EQ(geoeffnet, std::vector<std::string>{"TWWverbraucherDlg"});
  EXPECT_EQ(kesseldialoge, 1);
  Freigeben(etage);
}

class WWEtageBildTest : public WWEtageDlgTest {
 protected:
  void SetUp() override {
    WWEtageDlgTest::SetUp();
    SetzeZeichenBackend(&backend);
    Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
  }
  void TearDown() override {
    Pfade().StandardBitmapPfad.clear();
    SetzeZeichenBackend(nullptr);
    WWEtageDlgTest::TearDown();
  }
  static QImage bild(TAbstractKomp& k) {
    return static_cast<TQtBild*>(k.getBild())->Bild().convertToFormat(QImage::Format_RGB32);
  }
  static bool weiss(const QImage& b, int x, int y) { return (b.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; }
  TQtZeichenBackend backend;
};

// The floor: its supply pipe with the valve, the heater 20 right and 50
// below, the consumer beside the heater and 100 above its bottom.
TEST_F(WWEtageBildTest, EtagenbildMitVentilKesselUndVerbraucher) {
  TWW_Etage& e = dynamic_cast<TWW_Etage&>(*gruppe->Etage(0));
  TPunkt ende;
  e.initpaint({100, 200}, ende, true);
  const QImage b = bild(e);
  EXPECT_EQ(b.width(), 170);
  EXPECT_EQ(b.height(), 100);
  EXPECT_FALSE(weiss(b, 10, 67));   // the valve's handwheel above the pipe
  EXPECT_FALSE(weiss(b, 100, 73));  // the pipe to the consumer
  const TKomponentenKennung& kessel = *e.Kessel()->getKennungPtr();
  EXPECT_EQ(kessel.ZeichenX, 120);
  EXPECT_EQ(kessel.ZeichenY, 250);
  const TKomponentenKennung& verbraucher = *e.Verbraucher()->getKennungPtr();
  const TBild* kesselbild = e.Kessel()->getBild();
  ASSERT_NE(kesselbild, nullptr);
  EXPECT_EQ(verbraucher.ZeichenX, 120 + kesselbild->Breite());
  EXPECT_EQ(verbraucher.ZeichenY, 250 + kesselbild->Hoehe() - 100);
}

// The group: one, two or three floors drawn where the supply line branches
// to them; from four floors on the first and the last, with their number.
TEST_F(WWEtageBildTest, GruppenbildNachAnzahlDerEtagen) {
  struct Fall {
    int32_t etagen;
    std::vector<int32_t> hoehen;  // drawing y of each floor by place, origin y 300; -1 hidden
    bool steigleitung;            // the line rises to a floor above
    std::string text;
  } const faelle[] = {
      {1, {250}, false, ""},
      {2, {250, 150}, true, ""},
      {3, {150, 250, 350}, true, ""},
      {5, {150, -1, -1, -1, 350}, true, "... 5 WohnungsuEbergabestationen ..."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.etagen);
    gruppe->entferneEtagenAb(0);
    for (int32_t i = 0; i < f.etagen; ++i) gruppe->fuegeEtageHinzu();
    gruppe->m_beschriftung = "alt";
    TPunkt ende;
    gruppe->initpaint({40, 300}, ende, true);
    const QImage b = bild(*gruppe);
    EXPECT_EQ(b.width(), 240);
    EXPECT_EQ(b.height(), 250);
    EXPECT_EQ(gruppe->getKennungPtr()->ZeichenY, 200);
    EXPECT_EQ(ende.X, 280);
    EXPECT_EQ(ende.Y, 450);
    EXPECT_FALSE(weiss(b, 30, 119));  // the line to the floors
    bool steigt = false;
    for (int x = 0; x < 12; ++x) steigt = steigt || !weiss(b, x, 60);
    EXPECT_EQ(steigt, f.steigleitung);
    EXPECT_EQ(gruppe->m_beschriftung, f.text);
    if (f.etagen > 3) {
      EXPECT_EQ(gruppe->m_beschriftungswerte, (std::array<int32_t, 3>{30, -140, 16}));
    }
    for (size_t p = 0; p < f.hoehen.size(); ++p) {
      SCOPED_TRACE(p);
      auto* etage = dynamic_cast<TUrKomp*>(gruppe->Etage(p));
      ASSERT_NE(etage, nullptr);
      EXPECT_EQ(etage->getSichtbar(), f.hoehen[p] >= 0);
      if (f.hoehen[p] < 0) continue;
      EXPECT_EQ(etage->getKennungPtr()->ZeichenX, 60);
      EXPECT_EQ(etage->getKennungPtr()->ZeichenY, f.hoehen[p]);
    }
  }
}

// The group's report section shows the group's picture, saved for the report.
TEST_F(WWEtageBildTest, BerichtZeigtDasGruppenbild) {
  TPunkt ende;
  gruppe->initpaint({0, 100}, ende, true);
  const auto zeilen = berichtszeilen(*gruppe);
  ASSERT_FALSE(zeilen.empty());
  ASSERT_GE(zeilen[0].size(), 6u);
  EXPECT_EQ(zeilen[0][3], "Bild");
  EXPECT_TRUE(std::filesystem::is_regular_file(zeilen[0][4])) << zeilen[0][4];
  EXPECT_EQ(QImage(QString::fromStdString(zeilen[0][4])).size(), QSize(240, 250));
}

}  // namespace
