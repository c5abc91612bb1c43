// The charging systems' report sections and pictures: the whole section of
// each class against its golden file, the rows that follow the settings, the
// picture row's file, and where the places are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/tests/goldvergleich.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/storagelib/tests/berichtszeilen.h"
#include "plugins/storagelib/tests/wwbereiterumgebung.h"

namespace {

class WWBereiterBericht : public BereiterUmgebung {
 protected:
  std::string zeile(const std::string& anfang) {
    for (const std::string& z : berichtszeilen(*bereiter))
      if (z.rfind(anfang, 0) == 0) return z;
    return "";
  }
};

TEST_F(WWBereiterBericht, TheSectionOfEachClass) {
  struct Fall {
    int32_t zeile;
    const char* gold;
  };
  for (const Fall& f : {Fall{21, "wwbereiterbiv1_bericht.xml"}, Fall{22, "wwbereiterbiv2_bericht.xml"},
                        Fall{23, "wwbereiterbiv3_bericht.xml"}}) {
    TWWbereiterBiv& b = neuInZeile(f.zeile);
    TWWbereiterBivdata& p = b.Parameter();
    if (f.zeile == 21) {
      // A fixed primary flow, no mixing valve.
      p.PSpezifisch = 0;
      p.Beimischung = 0;
    } else if (f.zeile == 22) {
      p.Drehzahlgeregelt = 1;
    } else {
      p.Drehzahlgeregelt = 1;
      p.SollTempFestGewaehlt = 1;
      p.Legionellenschaltung = 1;
      std::fill(std::begin(p.Legionellen.Wochentage), std::end(p.Legionellen.Wochentage), uint8_t{0});
      p.Legionellen.Wochentage[0] = p.Legionellen.Wochentage[4] = 1;
    }
    starte();
    pugi::xml_document dokument;
    pugi::xml_node bericht = dokument.append_child("Projektbericht");
    b.SchreibeBericht(bericht);
    std::ostringstream text;
    dokument.save(text, "  ");
    VergleicheMitGold(text.str(), f.gold);
  }
}

TEST_F(WWBereiterBericht, TheRowsFollowTheSettings) {
  // The preheating system has no secondary circuit of its own.
  neu<TWWbereiterBiv2>();
  EXPECT_FALSE(enthaelt(berichtszeilen(*bereiter), "leer d2")) << alle(berichtszeilen(*bereiter));
  TWWbereiterBiv& b = neu<TWWbereiterBiv3>();
  EXPECT_TRUE(enthaelt(berichtszeilen(b), "leer d2"));
  // Without the speed-controlled pump neither its flows nor its set temperature.
  EXPECT_EQ(zeile("text Min./Max. Volumenstrom:"), "");
  EXPECT_EQ(zeile("text Solltemperatur:"), "");
  b.Parameter().Drehzahlgeregelt = 1;
  EXPECT_EQ(zeile("text Solltemperatur:"), "text Solltemperatur: wert Solltemperatur wird uEbernommen.");
  EXPECT_NE(zeile("text Min./Max. Volumenstrom:"), "");

  // The days of the legionella protection.
  b.Parameter().Legionellenschaltung = 1;
  struct Fall {
    std::vector<int> tage;
    const char* text;
  };
  const Fall faelle[] = {{{}, " um"}, {{0, 1, 2, 3, 4, 5, 6}, "TaEglich um"}, {{0, 4}, "Mo Fr  um"}};
  for (const Fall& f : faelle) {
    std::fill(std::begin(b.Parameter().Legionellen.Wochentage), std::end(b.Parameter().Legionellen.Wochentage),
              uint8_t{0});
    for (int t : f.tage) b.Parameter().Legionellen.Wochentage[t] = 1;
    EXPECT_EQ(zeile("text an den folgenden Tagen"), std::string("text an den folgenden Tagen  wert ") + f.text);
  }
  EXPECT_EQ(zeile("text  wert"), "text  wert 15:00 Uhr aufgeheizt.");
}

TEST_F(WWBereiterBericht, EachComponentSavesItsPictureToAFileOfItsOwn) {
  TSpeicherTestBackend backend({40, 50});
  TWWbereiterBiv3 andere;
  andere.init(true, "", nullptr, nullptr, 0, 0);
  TWWbereiterBiv& b = neu<TWWbereiterBiv3>();
  TPunkt ecke{};
  b.initpaint({0, 0}, ecke, false);
  andere.initpaint({0, 0}, ecke, false);
  std::string bilder[2];
  int i = 0;
  for (TAbstractKomp* k : {static_cast<TAbstractKomp*>(&b), static_cast<TAbstractKomp*>(&andere)}) {
    pugi::xml_document dokument;
    pugi::xml_node bericht = dokument.append_child("Projektbericht");
    k->SchreibeBericht(bericht);
    const pugi::xml_node bild = bericht.child("Gruppe").child("Felder").find_child_by_attribute("Name", "Bild");
    bilder[i++] = bild.attribute("Wert").value();
  }
  EXPECT_NE(bilder[0], bilder[1]);
  for (const std::string& d : bilder) {
    EXPECT_TRUE(std::filesystem::is_regular_file(d)) << d;
    EXPECT_EQ(d, BerichtBilddatei(d == bilder[0] ? static_cast<const void*>(&b) : &andere, "TWWbereiterBiv3", ".bmp"));
  }
}

TEST_F(WWBereiterBericht, ThePlacesAreDrawnWhereTheLayoutPutsThem) {
  TTestBackend backend;
  backend.Dateigroesse = {40, 50};
  // The places' pictures, each 40 x 50 here.
  const std::string bisher = Pfade().StandardBitmapPfad;
  Pfade().StandardBitmapPfad = pfad("bilder/");
  std::filesystem::create_directories(pfad("bilder"));
  for (const char* name : {"externerWT.bmp", "wwspeicherorvat.bmp", "wwspeicherorvatvorwaerm.bmp", "brenner_mod.bmp",
                           "kessel.bmp"})
    std::ofstream(pfad("bilder/") + name) << "BM";
  const TPunkt o{100, 200};
  const auto ursprung = [](TAbstractKomp* k) { return TPunkt{k->getKennungPtr()->ZeichenX, k->getKennungPtr()->ZeichenY}; };
  const auto ecke = [&](TAbstractKomp* k) {
    int32_t w = 0, h = 0;
    k->getBildgroesse(w, h);
    return TPunkt{ursprung(k).X + std::max(w, 0), ursprung(k).Y + std::max(h, 0)};
  };
  const auto gleich = [](TPunkt a, TPunkt b) { return a.X == b.X && a.Y == b.Y; };
  TPunkt ende{};

  auto& b3 = static_cast<TWWbereiterBiv3&>(neu<TWWbereiterBiv3>());
  b3.initpaint(o, ende, false);
  int32_t w = 0, h = 0;
  b3.getBildgroesse(w, h);
  EXPECT_EQ(w, 170);
  EXPECT_EQ(h, 170);
  EXPECT_TRUE(gleich(ende, {o.X + 170, o.Y + 175}));
  const TPunkt c1 = ecke(b3.Waermetauscher());
  EXPECT_TRUE(gleich(ursprung(b3.Waermetauscher()), {o.X, o.Y + 110}));
  EXPECT_TRUE(gleich(ursprung(b3.Solarstufe()), {c1.X, c1.Y - 55}));
  EXPECT_TRUE(gleich(ursprung(b3.Speicher()), {c1.X, o.Y}));
  EXPECT_TRUE(gleich(ursprung(b3.Kessel()), {ecke(b3.Speicher()).X, o.Y + 20}));

  TWWbereiterBiv& b1 = neu<TWWbereiterBiv1>();
  b1.initpaint(o, ende, false);
  b1.getBildgroesse(w, h);
  EXPECT_EQ(w, 170);
  EXPECT_EQ(h, 110);
  const TPunkt d1 = ecke(b1.Waermetauscher());
  EXPECT_TRUE(gleich(ursprung(b1.Waermetauscher()), {o.X, o.Y + 50}));
  EXPECT_TRUE(gleich(ursprung(b1.Speicher()), {d1.X, d1.Y - 110}));
  EXPECT_TRUE(gleich(ursprung(b1.Kessel()), {ecke(b1.Speicher()).X, d1.Y - 90}));

  TWWbereiterBiv& b2 = neu<TWWbereiterBiv2>();
  b2.initpaint(o, ende, false);
  b2.getBildgroesse(w, h);
  EXPECT_EQ(w, 170);
  EXPECT_EQ(h, 170);
  const TPunkt e1 = ecke(b2.Waermetauscher());
  EXPECT_TRUE(gleich(ursprung(b2.Speicher()), {e1.X, e1.Y - 170}));
  EXPECT_TRUE(gleich(ursprung(b2.Kessel()), {ecke(b2.Speicher()).X, e1.Y - 150}));
  Pfade().StandardBitmapPfad = bisher;
}

// Drawn in full, the exchanger stands where its secondary pipes meet the
// charging pair of the tank it feeds (the pair's middle on the middle of
// the exchanger's two ports), in the heater with one tank and in the one
// with a solar and a boiler stage.
TEST_F(WWBereiterBericht, TheExchangerMeetsTheChargingPairOfItsTank) {
  TTestBackend backend;
  backend.Dateigroesse = {40, 50};
  const std::string bisher = Pfade().StandardBitmapPfad;
  Pfade().StandardBitmapPfad = pfad("bilder/");
  std::filesystem::create_directories(pfad("bilder"));
  for (const char* name : {"externerWT.bmp", "wwspeicherorvat.bmp", "wwspeicherorvatvorwaerm.bmp", "brenner_mod.bmp",
                           "kessel.bmp"})
    std::ofstream(pfad("bilder/") + name) << "BM";
  const auto mitte = [](TAbstractKomp* tank) {
    OrvatAnschlussorte orte{};
    tank->geturkompdata(DatenIdAnschlussorte, &orte);
    EXPECT_TRUE(orte.Beladung.Vorhanden);
    return tank->getKennungPtr()->ZeichenY + (orte.Beladung.Oben.Y + orte.Beladung.Unten.Y) / 2;
  };
  TPunkt ende{};
  TWWbereiterBiv& b1 = neu<TWWbereiterBiv1>();
  b1.initpaint({100, 200}, ende, true);
  EXPECT_EQ(b1.Waermetauscher()->getKennungPtr()->ZeichenY + (ExternerWTRohrObenY + ExternerWTRohrUntenY) / 2,
            mitte(b1.Speicher()));
  auto& b3 = static_cast<TWWbereiterBiv3&>(neu<TWWbereiterBiv3>());
  b3.initpaint({100, 200}, ende, true);
  EXPECT_EQ(b3.Waermetauscher()->getKennungPtr()->ZeichenY + (ExternerWTRohrObenY + ExternerWTRohrUntenY) / 2,
            mitte(b3.Solarstufe()));
  // The charging system with space heating feeds its solar stage so too.
  auto& station = static_cast<TWWbereiterBiv3&>(neuInZeile(24));
  station.initpaint({100, 200}, ende, true);
  EXPECT_EQ(station.Waermetauscher()->getKennungPtr()->ZeichenY + (ExternerWTRohrObenY + ExternerWTRohrUntenY) / 2,
            mitte(station.Solarstufe()));
  Pfade().StandardBitmapPfad = bisher;
}

// In the preheating heater the exchanger's secondary ports meet the tank:
// a pipe leaves the upper port onto the tank's picture (which lies over the
// gap beside the exchanger) and ends at the cold-water stub that the tank
// reports at its bottom, and the cold water's arrow stands on the tank's
// picture at the lower port, where no later picture hides it.
TEST_F(WWBereiterBericht, ThePreheatedWaterReachesTheTanksColdWaterInlet) {
  TTestBackend backend;
  backend.Dateigroesse = {130, 190};  // the catalogue tank's picture
  const std::string bisher = Pfade().StandardBitmapPfad;
  Pfade().StandardBitmapPfad = pfad("bilder/");
  std::filesystem::create_directories(pfad("bilder"));
  for (const char* name : {"externerWT.bmp", "wwspeicherorvat.bmp", "brenner_mod.bmp", "kaltwasser.bmp"})
    std::ofstream(pfad("bilder/") + name) << "BM";
  TWWbereiterBiv& b2 = neu<TWWbereiterBiv2>();
  TPunkt ende{};
  b2.initpaint({100, 200}, ende, true);
  TAbstractKomp& tank = *b2.Speicher();
  OrvatAnschlussorte orte{};
  tank.geturkompdata(DatenIdAnschlussorte, &orte);
  ASSERT_TRUE(orte.Trinkwasser.Vorhanden);
  const TPunkt ein = orte.Trinkwasser.Unten;
  const auto& bild = static_cast<TTestBild&>(*tank.getBild());
  EXPECT_EQ(ein.Y, bild.Hoehe()) << "the cold water enters through the bottom";

  const TKomponentenKennung& t = *tank.getKennungPtr();
  const TKomponentenKennung& w = *b2.Waermetauscher()->getKennungPtr();
  const TPunkt rand{w.ZeichenX + backend.Dateigroesse.first - t.ZeichenX, w.ZeichenY - t.ZeichenY};
  const TTestFlaeche& f = bild.Flaeche;
  EXPECT_TRUE(f.EndetBei({rand.X, rand.Y + ExternerWTRohrObenY})) << "from the exchanger's upper secondary port";
  EXPECT_TRUE(std::any_of(f.Linien.begin(), f.Linien.end(), [&](const TTestFlaeche::TLinie& l) {
    return l.Bis.X == ein.X && l.Von.Y == l.Bis.Y && l.Bis.Y >= ein.Y - 5 && l.Bis.Y < ein.Y;
  })) << "into the stub at the bottom";

  const int32_t kalt = rand.Y + ExternerWTRohrUntenY;
  EXPECT_TRUE(std::any_of(f.Kopien.begin(), f.Kopien.end(), [&](const TRechteck& r) {
    return r.Left <= rand.X && rand.X - r.Left <= 2 && r.Top <= kalt && kalt <= r.Bottom;
  })) << "the cold water's arrow at the exchanger's lower port";
  Pfade().StandardBitmapPfad = bisher;
}

// Drawn in full, each heater's boiler (and the charging system with space
// heating's) stands right of the tank it reheats where the tank reports its
// reheating pair on its right edge, and the tank's reheating pipes reach
// the boiler's flow and return there.
TEST_F(WWBereiterBericht, TheTanksReheatingPipesMeetTheBoiler) {
  TTestBackend backend;
  backend.Dateigroesse = {130, 190};
  const std::string bisher = Pfade().StandardBitmapPfad;
  Pfade().StandardBitmapPfad = pfad("bilder/");
  std::filesystem::create_directories(pfad("bilder"));
  for (const char* name : {"externerWT.bmp", "wwspeicherorvat.bmp", "wwspeicherorvatvorwaerm.bmp", "brenner_mod.bmp"})
    std::ofstream(pfad("bilder/") + name) << "BM";
  for (int32_t zeile : {21, 22, 23, 24}) {
    SCOPED_TRACE(zeile);
    TWWbereiterBiv& b = neuInZeile(zeile);
    TPunkt ende{};
    b.initpaint({100, 200}, ende, true);
    TAbstractKomp& tank = *b.Speicher();
    OrvatAnschlussorte orte{};
    tank.geturkompdata(DatenIdAnschlussorte, &orte);
    ASSERT_TRUE(orte.Nachheizung.Vorhanden);
    const TKomponentenKennung &t = *tank.getKennungPtr(), &k = *b.Kessel()->getKennungPtr();
    const int32_t W = backend.Dateigroesse.first;
    ASSERT_EQ(k.ZeichenX, t.ZeichenX + W);
    const TTestFlaeche& f = static_cast<TTestBild&>(*tank.getBild()).Flaeche;
    // zeichneRohr rows: two above the pipe's middle.
    EXPECT_TRUE(f.EndetBei({W, k.ZeichenY - t.ZeichenY + KesselbildVorlauf - 2})) << "the boiler's flow";
    EXPECT_TRUE(f.EndetBei({W, k.ZeichenY - t.ZeichenY + KesselbildRuecklauf - 2})) << "the boiler's return";
  }
  Pfade().StandardBitmapPfad = bisher;
}

}  // namespace
