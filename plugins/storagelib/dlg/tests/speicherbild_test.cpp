// The tank pictures on Qt: the drawing primitives pixel by pixel, the live
// layer display and the hot-water stores' scheme pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/programmvariablen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/tests/testordner.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/storagelib/schichtanzeige.h"
#include "plugins/storagelib/speicherzeichnen.h"
#include "plugins/storagelib/pufferspeicher.h"
#include "plugins/storagelib/tests/wwtestspeicher.h"

namespace {

class Speicherbild : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    SetzeZeichenBackend(&backend);
    m_bitmappfad = Pfade().StandardBitmapPfad;
    Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
    SetzeProgrammDatei(pfad("quelpro"));
    std::ofstream(pfad("debugmode.txt")) << "";  // debug lines become recorded messages
  }
  void TearDown() override {
    SetzeProgrammDatei("");
    Pfade().StandardBitmapPfad = m_bitmappfad;
    SetzeZeichenBackend(nullptr);
    TestMitOrdner::TearDown();
  }
  static const QImage& pixel(TBild& bild) { return static_cast<TQtBild&>(bild).Bild(); }
  static bool weiss(TBild& bild, int x, int y) { return (pixel(bild).pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; }
  // The columns holding a pixel that is not white.
  static std::pair<int, int> spalten(TBild& bild) {
    int links = bild.Breite(), rechts = -1;
    for (int x = 0; x < bild.Breite(); ++x)
      for (int y = 0; y < bild.Hoehe(); ++y)
        if (!weiss(bild, x, y)) {
          links = std::min(links, x);
          rechts = std::max(rechts, x);
        }
    return {links, rechts};
  }
  std::unique_ptr<TBild> neu(int breite, int hoehe) { return NeuesBild(breite, hoehe); }

  TQtZeichenBackend backend;

 private:
  std::string m_bitmappfad;
};

// Counts the lines drawn on it.
class Linienzaehler : public TZeichenflaeche {
 public:
  void SetzeSchrift(const std::string&, int32_t, bool) override {}
  void Text(int32_t, int32_t, const std::string&) override {}
  void FuelleRechteck(const TRechteck&, TFarbe) override {}
  void Linie(int32_t, int32_t, int32_t, int32_t) override { ++linien; }
  int linien = 0;
};

TEST(Speicherzeichnen, RowsAndWallsFollowThePictureSize) {
  EXPECT_EQ(HoeheZuPixel(100, 12, 0.5), 54);  // 36.5 rounds to 36
  for (int32_t H : {40, 100, 190, 301}) {
    SCOPED_TRACE(H);
    EXPECT_EQ(HoeheZuPixel(H, 12, 1), 17);
    EXPECT_EQ(HoeheZuPixel(H, 12, 0), H - 10);
  }
}

TEST_F(Speicherbild, WallDistanceAndWidePictures) {
  const std::tuple<int, int, bool> faelle[] = {{119, 30, false}, {120, 45, false}, {121, 45, true}};
  for (const auto& [breite, abstand, breit] : faelle) {
    SCOPED_TRACE(breite);
    auto bild = neu(breite, 100);
    EXPECT_EQ(Wandabstand(*bild), abstand);
    EXPECT_EQ(IstBreitesBild(*bild), breit);
  }
}

TEST_F(Speicherbild, CoilsLieInTheMiddleWithTheirTurns) {
  for (int32_t typ = 0; typ <= 4; ++typ) {
    SCOPED_TRACE(typ);
    auto bild = neu(201, 200);
    WTZeichnen(*bild, 50, 120, typ);
    const auto [links, rechts] = spalten(*bild);
    EXPECT_GE(links, 100 - 17);
    EXPECT_LE(rechts, 100 + 15);
    EXPECT_LT(links, rechts);  // something was drawn
  }
  // Rows 12 apart: a work picture 16 high, 12 rows for the coil, 2 turns of
  // four lines each; 36 rows give 4 turns.
  const std::pair<int32_t, int> faelle[] = {{16, 8}, {40, 16}};
  for (const auto& [hoehe, linien] : faelle) {
    Linienzaehler f;
    ZeichneWendel(f, {0, 0, 50, hoehe}, true, false, false);
    EXPECT_EQ(f.linien, linien) << hoehe;
  }
}

TEST_F(Speicherbild, NothingIsDrawnForAnUnknownExchangerOrNoSensors) {
  auto bild = neu(130, 190);
  const QImage vorher = pixel(*bild);
  WTZeichnen(*bild, 40, 100, 8);
  ZeichneFuehler(*bild, {});
  EXPECT_EQ(pixel(*bild), vorher);
  EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"Fehler in WTZeichnen: UnguEltige Auswahl!"});
}

TEST_F(Speicherbild, AMissingSymbolIsLeftOutAndNoted) {
  Pfade().StandardBitmapPfad = pfad("leer/");
  auto bild = neu(130, 190);
  const QImage vorher = pixel(*bild);
  ZeichneHeizstab(*bild, 100);
  EXPECT_EQ(pixel(*bild), vorher);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_NE(meldungen.Nachrichten[0].find("Heizstab.bmp"), std::string::npos);
}

TEST_F(Speicherbild, ConnectionPairKeepsItsVerticalLegsApart) {
  // Both connections above their entries (H - 45 = 145 > y = 33, H - 19 =
  // 171 > y = 50): the lower pipe turns at x = 5, left of the upper one's 10.
  auto beide = neu(130, 190);
  ZeichneAnschlusspaar(*beide, false, 0.9, 0.8);
  EXPECT_FALSE(weiss(*beide, 4, 110));
  EXPECT_FALSE(weiss(*beide, 9, 100));
  // Only the upper one above: both legs at x = 10.
  auto einer = neu(130, 190);
  ZeichneAnschlusspaar(*einer, false, 0.9, 0.0);
  EXPECT_TRUE(weiss(*einer, 4, 176));
  EXPECT_FALSE(weiss(*einer, 9, 176));
}

TEST(Schichtanzeige, ColoursClampAndRoundHalvesToEven) {
  InitTemperaturFarben();
  const auto farbe = [](int grad) { return Temperaturfarbtabelle[static_cast<size_t>(grad + 20)]; };
  const std::pair<double, int> faelle[] = {{-5, 0}, {130, 100}, {49.5, 50}, {48.5, 48}, {20.2, 20}};
  for (const auto& [t, grad] : faelle) EXPECT_EQ(Schichtfarbe(t), farbe(grad)) << t;
  EXPECT_NE(farbe(0), farbe(100));
}

TEST(Schichtanzeige, TargetLeavesTheTankWallsAndMargins) {
  const TRechteck bereich{10, 50, 110, 250};  // 100 wide, 200 high
  const TRechteck speicher = Schichtziel(bereich, false, 10, 4);
  EXPECT_EQ(speicher.Left, 10 + 28);
  EXPECT_EQ(speicher.Right, 110 - 25);
  EXPECT_EQ(speicher.Top, 50 + 20);
  EXPECT_EQ(speicher.Bottom, 250 - 8);
  const TRechteck puffer = Schichtziel(bereich, true, 0, 0);
  EXPECT_EQ(puffer.Left, 10 + 36);
  EXPECT_EQ(puffer.Right, 110 - 33);
  EXPECT_EQ(puffer.Top, 50);
  EXPECT_EQ(puffer.Bottom, 250);
}

TEST_F(Speicherbild, LayerBarsStackFromTheBottom) {
  TSchichtliste schichten;
  schichten.Anhaengen({1, -10000});
  for (double t : {20.0, 40.0, 60.0, 80.0}) schichten.Anhaengen({0.25, t});
  schichten.Anhaengen({1, 10000});
  auto bild = neu(40, 200);
  ZeichneSchichtbalken(bild->Zeichenflaeche(), 40, 200, schichten);
  const QImage& p = pixel(*bild);
  const auto farbe = [&](int y) { return FarbeAusQt(QColor(p.pixel(20, y))); };
  // Bars over rows 150-199, 100-150, 50-100 and 0-50, each outlined.
  const std::pair<int, double> mitten[] = {{175, 20}, {125, 40}, {75, 60}, {25, 80}};
  for (const auto& [y, t] : mitten) EXPECT_EQ(farbe(y), Schichtfarbe(t)) << y;
  for (int y : {150, 100, 50, 0}) EXPECT_EQ(farbe(y), RGBFarbe(0, 0, 0)) << y;

  TSchichtliste nurAttrappen;
  nurAttrappen.Anhaengen({1, -10000});
  nurAttrappen.Anhaengen({1, 10000});
  auto leer = neu(40, 200);
  const QImage vorher = pixel(*leer);
  ZeichneSchichtbalken(leer->Zeichenflaeche(), 40, 200, nurAttrappen);
  EXPECT_EQ(pixel(*leer), vorher);
}

class Speicherschema : public Speicherbild {
 protected:
  template <typename T>
  std::unique_ptr<TOffenerSpeicher<T>> gezeichnet(bool extrabild = false) {
    auto s = std::make_unique<TOffenerSpeicher<T>>();
    s->init(true, "Speicher", nullptr, nullptr, 0, 0);
    if (extrabild) {
      s->getKennungPtr()->AlternativesBild = 1;
      s->getKennungPtr()->AlternativerBildname = "WWspbiv.bmp";
      Pfade().ExtraBitmapPfad = Pfade().StandardBitmapPfad;
    }
    TPunkt ende;
    s->initpaint({0, 0}, ende, true);
    Pfade().ExtraBitmapPfad.clear();
    return s;
  }
  static QImage klassenbild() {
    return QImage(QString::fromStdString(Pfade().StandardBitmapPfad + "WWspbiv.bmp")).convertToFormat(QImage::Format_RGB32);
  }
  static QImage als32(TBild* bild) { return pixel(*bild).convertToFormat(QImage::Format_RGB32); }
};

TEST_F(Speicherschema, TheStoreAddsItsPartsUnlessTheProductBringsItsPicture) {
  auto biv = gezeichnet<TWWspbiv>();
  ASSERT_NE(biv->getBild(), nullptr);
  EXPECT_EQ(biv->getBild()->Breite(), 100);
  EXPECT_NE(als32(biv->getBild()), klassenbild());
  // The product's own picture stands as it is.
  auto eigenes = gezeichnet<TWWspbiv>(true);
  ASSERT_NE(eigenes->getBild(), nullptr);
  EXPECT_EQ(als32(eigenes->getBild()), klassenbild());
  // Every symbol was found.
  for (const std::string& m : meldungen.Nachrichten) EXPECT_EQ(m.find(".bmp"), std::string::npos) << m;
}

// A monovalent store in the two roles of a two-store system answers where
// its drinking water and its reheating pair leave the picture, and a pipe
// reaches each of those points: the preheating store hands its water on at
// its right edge and takes cold water at its arrow, the standby store takes
// it at an inlet on its right edge, gives it off at the top and has the
// boiler's pair on the right; directly fired it has no pair.
TEST_F(Speicherschema, TheMonovalentStoreAnswersWhereItsPipesLeave) {
  struct Fall {
    const char* name;
    int32_t kollektor, nachheizung, brenner;
    bool paar;
  };
  for (const Fall& f : {Fall{"preheating store", 1, -1, -1, false}, Fall{"standby store", -1, 1, -1, true},
                        Fall{"directly fired standby store", -1, 1, 1, false}}) {
    SCOPED_TRACE(f.name);
    TOffenerSpeicher<TWWspmon> s;
    s.init(true, "Speicher", nullptr, nullptr, 0, 0);
    s.setzedefaultwerte(0, nullptr);
    TWWSpeicherOptionen o{};
    o.Kollektoranschluss = o.WTUnten = f.kollektor;
    o.Nachheizanschluss = o.WTOben = f.nachheizung;
    o.Brenner = f.brenner;
    o.RohrLinks = -1;
    s.setparams(&o);
    TPunkt ende;
    s.initpaint({0, 0}, ende, true);
    ASSERT_NE(s.getBild(), nullptr);
    TBild& bild = *s.getBild();
    const int W = bild.Breite(), H = bild.Hoehe();
    OrvatAnschlussorte orte;
    s.geturkompdata(DatenIdAnschlussorte, &orte);
    ASSERT_TRUE(orte.Trinkwasser.Vorhanden);
    EXPECT_EQ(orte.Nachheizung.Vorhanden, f.paar);
    const TPunkt warm = orte.Trinkwasser.Oben, kalt = orte.Trinkwasser.Unten;
    if (f.kollektor == 1) {
      EXPECT_EQ(warm.X, W);
      EXPECT_EQ(warm.Y, HoeheZuPixel(H, 12, 1));
    } else {
      EXPECT_EQ(warm.Y, 0);
      EXPECT_EQ(kalt.X, W) << "the inlet at the right edge";
    }
    // A pipe's lines run right of its column and below its row.
    const auto erreicht = [&](TPunkt p) {
      return p.Y == 0 ? !weiss(bild, p.X + 1, 0) : !weiss(bild, std::min(p.X, W - 1), p.Y + 1);
    };
    EXPECT_TRUE(erreicht(warm)) << "the hot water at " << warm.X << "," << warm.Y;
    // The arrow's shaft runs in the pipe's middle to one before the edge.
    if (kalt.X == W) EXPECT_FALSE(weiss(bild, W - 2, kalt.Y + 2)) << "the inlet's arrow at the edge";
    for (const TPunkt p : {orte.Nachheizung.Oben, orte.Nachheizung.Unten})
      if (f.paar) EXPECT_TRUE(erreicht(p)) << "the reheating pair at " << p.X << "," << p.Y;
  }
}

TEST_F(Speicherschema, LiveLayersFillTheMiddleOfThePicture) {
  auto biv = gezeichnet<TWWspbiv>();
  biv->resize({0, 0}, 1.0);
  biv->Gleichmaessig(60);
  TQtBild schema(200, 200);
  biv->paintsimul(&schema.Zeichenflaeche());
  EXPECT_EQ(FarbeAusQt(QColor(schema.Bild().pixel(65, 95))), Schichtfarbe(60));
  EXPECT_TRUE((schema.Bild().pixel(20, 95) & 0xFFFFFF) == 0xFFFFFF);  // the tank wall stays free
}

// The buffer tank's pipes reach the picture's edges at the rows of their
// connections: the collector loop on the left, boiler and consumers on the
// right. A pipe's lines run below its row.
TEST_F(Speicherschema, TheBufferTanksPipesLeaveAtTheirRows) {
  struct Fall {
    const char* name;
    int32_t status;  // of all three diverters
    bool ntKreis;
  };
  for (const Fall& f : {Fall{"all diverters", 3, true}, Fall{"no diverter", 0, false}}) {
    SCOPED_TRACE(f.name);
    TPufferSpeicher s;
    s.init(true, "Puffer", nullptr, nullptr, 0, 0);
    s.setzedefaultwerte(0, nullptr);
    TPufferparameter& p = s.Parameter();
    p.StatusKUV = p.StatusBUV = p.StatusRLUV = f.status;
    s.mitNTKreis = f.ntKreis;
    s.mitHTKreis = true;
    TPunkt ende;
    s.initpaint({0, 0}, ende, true);
    ASSERT_NE(s.getBild(), nullptr);
    TBild& bild = *s.getBild();
    const int W = bild.Breite(), H = bild.Hoehe();
    EXPECT_EQ(ende.X, W);
    EXPECT_EQ(ende.Y, H);
    const auto y = [&](double h) { return HoeheZuPixel(H, 12, h); };
    // Left: the collector flow and return enter at H - 45 and H - 19.
    EXPECT_FALSE(weiss(bild, 0, H - 45 + 1));
    EXPECT_FALSE(weiss(bild, 0, H - 19 + 1));
    EXPECT_TRUE(weiss(bild, 0, H / 3));
    // Right: the boiler return, and the consumer returns at 0.1.
    EXPECT_FALSE(weiss(bild, W - 1, y(p.HBRL) + 1));
    EXPECT_FALSE(weiss(bild, W - 1, y(0.1) + 1));
    if (f.status == 0) {
      // One boiler zone: its flow straight out at the upper flow's row.
      EXPECT_FALSE(weiss(bild, W - 1, y(p.HBHTVL) + 1));
    } else {
      // The middle flow and the diverted upper flow.
      EXPECT_FALSE(weiss(bild, W - 1, y(p.HBNTVL) + 1));
      EXPECT_FALSE(weiss(bild, W - 1, y(p.HBHTVL - 0.07) + 1));
      // The lower consumer return of both circuits.
      EXPECT_FALSE(weiss(bild, W - 1, y(p.HRLunten) + 1));
    }
    EXPECT_TRUE(weiss(bild, W - 1, y(0.3)));
  }
  for (const std::string& m : meldungen.Nachrichten) EXPECT_EQ(m.find(".bmp"), std::string::npos) << m;
}

}  // namespace
