// The heating circuits' dialog on a circuit of its own, and the circuit's
// scheme picture drawn on Qt with the program's pictures.
#include <QRadioButton>
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "foundation/einstellungen/programmvariablen.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/presetlib/dlg/heizkreisdlg.h"
#include "plugins/presetlib/dlg/presetdialoge.h"
#include "plugins/presetlib/heizkreis.h"

namespace {

class HeizkreisDlgTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    ++Pfade().Urkompindex;
    kreis.init(true, "Heizkreis", &fenster, nullptr, 0, 0);
    kreis.setzedefaultwerte(0, nullptr);
  }
  void TearDown() override {
    kreis.done();
    SetzeDialogOeffner({});
    DlgUmgebung::TearDown();
  }
  THeizkreisParameter& p() { return kreis.Parameter(); }
  THeizkreis kreis;
};

// The share edit of the chosen split mode is the enabled one.
TEST_F(HeizkreisDlgTest, TheSplitModeEnablesItsShare) {
  THeizkreisdlg dialog;
  BindeDialog(dialog, kreis, 0);
  zeige(dialog, [&] {
    EXPECT_TRUE(dialog.RBProzaufteilung->isChecked());
    EXPECT_TRUE(dialog.NProzHochtemperatur->isEnabled());
    EXPECT_FALSE(dialog.NGrundlastbis->isEnabled());
    dialog.RBGrundlast->click();
    EXPECT_FALSE(dialog.NProzHochtemperatur->isEnabled());
    EXPECT_TRUE(dialog.NGrundlastbis->isEnabled());
    dialog.RBProzaufteilung->click();
    EXPECT_TRUE(dialog.NProzHochtemperatur->isEnabled());
    EXPECT_FALSE(dialog.NGrundlastbis->isEnabled());
  });
}

// OK is refused, with the message, while either circuit's supply is not
// above its return; corrected, the values are taken, the NT share as the
// rest of the HT share.
TEST_F(HeizkreisDlgTest, OkWantsEachSupplyAboveItsReturn) {
  const struct {
    const char *vorlauf1, *ruecklauf1, *vorlauf2, *ruecklauf2;
  } falsch[] = {{"50", "50", "40", "25"}, {"60", "40", "30", "35"}};
  for (const auto& f : falsch) {
    SCOPED_TRACE(f.vorlauf2);
    meldungen.Meldungen.clear();
    THeizkreisdlg dialog;
    BindeDialog(dialog, kreis, 0);
    const int code = zeige(dialog, [&] {
      tippe(*dialog.NVorlauf1, f.vorlauf1);
      tippe(*dialog.NRuecklauf1, f.ruecklauf1);
      tippe(*dialog.NVorlauf2, f.vorlauf2);
      tippe(*dialog.NRuecklauf2, f.ruecklauf2);
      dialog.BtnOK->click();
      EXPECT_TRUE(dialog.isVisible());
      ASSERT_EQ(meldungen.Meldungen.size(), 1u);
      EXPECT_EQ(meldungen.Meldungen[0].Text, "Die Vorlauftemperatur muss hoEher als die RuEcklauftemperatur sein!");
      dialog.BtnAbbruch->click();
    });
    EXPECT_EQ(code, DialogAbbruch);
    EXPECT_EQ(p().Vorlauf1, 60.0);
    EXPECT_EQ(p().Vorlauf2, 40.0);
  }

  meldungen.Meldungen.clear();
  THeizkreisdlg dialog;
  BindeDialog(dialog, kreis, 0);
  const int code = zeige(dialog, [&] {
    tippe(*dialog.NVorlauf1, "70");
    tippe(*dialog.NRuecklauf1, "50");
    tippe(*dialog.NVorlauf2, "35");
    tippe(*dialog.NRuecklauf2, "28");
    tippe(*dialog.NProzHochtemperatur, "30");
    dialog.RBGrundlast->click();
    tippe(*dialog.NGrundlastbis, "60");
    dialog.BtnOK->click();
  });
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_NE(code, 0);
  EXPECT_NE(code, DialogAbbruch);
  EXPECT_EQ(p().Vorlauf1, 70.0);
  EXPECT_EQ(p().Ruecklauf1, 50.0);
  EXPECT_EQ(p().Vorlauf2, 35.0);
  EXPECT_EQ(p().Ruecklauf2, 28.0);
  EXPECT_EQ(p().Prozaufteilung, 0);
  EXPECT_NEAR(p().ProzHochtemperatur, 0.3, 1e-12);
  EXPECT_NEAR(p().ProzNiedertemperatur, 0.7, 1e-12);
  EXPECT_NEAR(p().Grundlastbis, 0.6, 1e-12);
}

// Leaving a temperature edit with a pair out of order says so.
TEST_F(HeizkreisDlgTest, LeavingATemperatureChecksBothPairs) {
  THeizkreisdlg dialog;
  BindeDialog(dialog, kreis, 0);
  zeige(dialog, [&] {
    EXPECT_TRUE(dialog.NVorlauf1Exit());
    tippe(*dialog.NRuecklauf2, "45");
    EXPECT_FALSE(dialog.NVorlauf1Exit());
    EXPECT_EQ(meldungen.Meldungen.size(), 1u);
    dialog.BtnAbbruch->click();
  });
}

// The circuit's showdialog opens the registered dialog.
TEST_F(HeizkreisDlgTest, ShowdialogOpensTheRegisteredDialog) {
  RegistrierePresetdialoge();
  QString name;
  SetzeDialogOeffner([&](QDialog& d) {
    name = d.objectName();
    return static_cast<int>(DialogAbbruch);
  });
  int32_t code = 0;
  kreis.showdialog(code, nullptr);
  EXPECT_EQ(name, "THeizkreisdlg");
  EXPECT_EQ(code, DialogAbbruch);
}

// The colour of the temperature scale as Qt reads it back.
QRgb skalenfarbe(int grad) {
  const TFarbe f = Temperaturfarbtabelle[static_cast<size_t>(grad + 20)];
  return static_cast<QRgb>(RotVon(f)) << 16 | static_cast<QRgb>(GruenVon(f)) << 8 | BlauVon(f);
}

// A surface that cannot take a picture.
class TKaputteFlaeche : public TZeichenflaeche {
 public:
  void SetzeSchrift(const std::string&, int32_t, bool) override {}
  void Text(int32_t, int32_t, const std::string&) override {}
  void FuelleRechteck(const TRechteck&, TFarbe) override {}
  void KopiereBild(const TRechteck&, TBild&, std::optional<TFarbe>) override {
    throw std::runtime_error("kaputt");
  }
};

class HeizkreisBildTest : public HeizkreisDlgTest {
 protected:
  void SetUp() override {
    HeizkreisDlgTest::SetUp();
    SetzeZeichenBackend(&backend);
    InitTemperaturFarben();
    Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
  }
  void TearDown() override {
    Pfade().StandardBitmapPfad.clear();
    SetzeZeichenBackend(nullptr);
    HeizkreisDlgTest::TearDown();
  }
  QImage bild() { return static_cast<TQtBild*>(kreis.getBild())->Bild().convertToFormat(QImage::Format_RGB32); }
  static QImage datei(const std::string& name) {
    return QImage(QString::fromStdString(Pfade().StandardBitmapPfad + name)).convertToFormat(QImage::Format_RGB32);
  }
  // The two pictures over each other as the circuit lays them, white left out.
  static QImage uebereinander(const std::vector<std::string>& namen) {
    QImage ergebnis(THeizkreis::Bildbreite, THeizkreis::Bildhoehe, QImage::Format_RGB32);
    ergebnis.fill(Qt::white);
    for (const std::string& name : namen) {
      const QImage b = datei(name);
      for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
          if (b.pixel(x, y) != b.pixel(0, 0)) ergebnis.setPixel(x, y, b.pixel(x, y));
    }
    return ergebnis;
  }
  void teile(double htAnteil) {
    p().ProzHochtemperatur = htAnteil;
    p().ProzNiedertemperatur = 1 - htAnteil;
    Heizkreisauslegung d;
    d.Heizlast = 6500;
    kreis.initrechne(true, &d);
  }
  TQtZeichenBackend backend;
};

// Each circuit in use brings its picture, the right-hand ones after data id
// 29; the picture is 90 x 120 whatever the circuits.
TEST_F(HeizkreisBildTest, ThePictureShowsTheCircuitsInUse) {
  const struct {
    double htAnteil;
    bool rechts;
    std::vector<std::string> bilder;
  } faelle[] = {
      {0, false, {"heizkreisnt.bmp"}},
      {1, false, {"heizkreisht.bmp"}},
      {0.5, false, {"heizkreisht.bmp", "heizkreisnt.bmp"}},
      {0.5, true, {"heizkreisht_r.bmp", "heizkreisnt_r.bmp"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.htAnteil << " " << f.rechts);
    for (const std::string& name : f.bilder) ASSERT_FALSE(datei(name).isNull()) << name;
    teile(f.htAnteil);
    if (f.rechts) kreis.seturkompdata(DatenIdHeizkreisbilderRechts, nullptr);
    TPunkt ecke;
    kreis.initpaint({10, 20}, ecke, true);
    EXPECT_EQ(ecke.X, 10 + 90);
    EXPECT_EQ(ecke.Y, 20 + 120);
    EXPECT_EQ(bild(), uebereinander(f.bilder));
  }
  // Both pictures differ where the other circuit lies.
  EXPECT_NE(uebereinander({"heizkreisht.bmp"}), uebereinander({"heizkreisnt.bmp"}));
}

// In quality mode a running circuit shows source, delivered supply and
// return in the colours of the scale; a circuit without flow and a run
// outside quality mode show nothing; a failing surface ends nothing.
TEST_F(HeizkreisBildTest, TheLiveTemperaturesInQualityMode) {
  teile(0.5);
  TPunkt ecke;
  kreis.initpaint({0, 0}, ecke, true);
  kreis.resize({0, 0}, 1.0);
  const QImage ruhe = bild();
  Heizkreisschnittstelle r;
  r.QuelleHT = r.QuelleNT = 70;
  r.Bedarf = 3000;
  r.Lastanteil = 0.5;
  TSimZeit zeit;
  zeit.Schritt = 60;
  SetzeMinute(600, zeit);
  kreis.rechne(zeit, &r);
  r.QuelleNT = 0;  // the NT circuit draws nothing now
  r.MassenstromNT = 0;
  const auto live = [&] {
    TQtBild leinwand(90, 120);
    leinwand.Zeichenflaeche().FuelleRechteck({0, 0, 89, 119}, RGBFarbe(255, 255, 255));
    kreis.paintsimul(&leinwand.Zeichenflaeche());
    return leinwand.Bild().convertToFormat(QImage::Format_RGB32);
  };
  Pfade().Qualitaetsmodus = false;
  EXPECT_EQ(live().pixel(10, 117), QColor(Qt::white).rgb());
  Pfade().Qualitaetsmodus = true;
  const QImage b = live();
  EXPECT_EQ(b.pixel(10, 117) & 0xFFFFFF, skalenfarbe(70));
  EXPECT_EQ(b.pixel(21, 110) & 0xFFFFFF, skalenfarbe(static_cast<int>(std::nearbyint(r.RuecklaufHT))));
  EXPECT_EQ(b.pixel(33, 117), ruhe.pixel(33, 117));  // NT: no flow, picture as it is
  EXPECT_EQ(b.pixel(44, 110), ruhe.pixel(44, 110));

  TKaputteFlaeche kaputt;
  EXPECT_NO_THROW(kreis.paintsimul(&kaputt));
  EXPECT_NO_THROW(kreis.paintsimul(&kaputt));
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_EQ(bild(), ruhe);
}

}  // namespace
