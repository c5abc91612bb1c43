// The energy-flow diagram: loading into groups, the layout's band places and
// thicknesses, its failures, the shapes as they reach the canvas, and the
// labels.
#include "app/bilanz/senkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "app/bilanz/senkeybeschriftung.h"
#include "app/bilanz/tests/aufzeichnung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/tests/testordner.h"

namespace {

class SenkeyTest : public TestMitOrdner {
 protected:
  // Lays the list out with the origin (X0, Y0) = (100, 50) and W = 500.
  const std::vector<std::unique_ptr<Tstdsenkeyobj>>& baender(const Flussliste& liste, int32_t H = 300) {
    diagramm.LadeFlussliste(liste);
    EXPECT_EQ(diagramm.BerechneDiagramm({X0, Y0}, {W, H}, true), TSenkeyFehler::Keiner);
    return *diagramm.Baender();
  }
  static int32_t dicke(const Tstdsenkeyobj& b) { return b.Daten.bottom - b.Daten.top; }

  static constexpr int32_t X0 = 100, Y0 = 50, W = 500;
  Tsenkey diagramm;
};

TEST_F(SenkeyTest, InputsScaleToTheHeightAndTheFontToATwentieth) {
  const auto& b = baender({{"Typ", "Bilanz", ""}, {"++", "G", "100000"}, {"++", "H", "50000"}, {"=", "", ""},
                           {"=", "", ""}, {"->>", "WW", "150000"}});
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(dicke(*b[0]), 200);
  EXPECT_EQ(dicke(*b[1]), 100);
  EXPECT_EQ(b[1]->Daten.top, b[0]->Daten.bottom);
  EXPECT_EQ(diagramm.Schrifthoehe(), 15);
  EXPECT_NE(dynamic_cast<TSOleft*>(b[0].get()), nullptr);
  EXPECT_EQ(b[0]->Kerbe, 1);
  EXPECT_EQ(b[0]->Daten.farbe, RGBFarbe(255, 255, 0));
  EXPECT_EQ(b[0]->Daten.right, X0 + 200 - 5);
  EXPECT_EQ(b[0]->Daten.prozent, "67 %");
  EXPECT_EQ(b[0]->Daten.wert, "100 kWh");
  // The heading entry marked "Typ" is not kept.
  EXPECT_EQ(diagramm.Gruppe(1)->size(), 2u);
}

TEST_F(SenkeyTest, ListsThatMakeNoBands) {
  // Without a third group nothing is drawn, however full the others are.
  EXPECT_TRUE(baender({{"++", "G", "100"}, {"=", "", ""}, {"->", "KK", "60"}, {"-u", "V", "40"}}).empty());
  // Entries after a third "=" belong to no group.
  EXPECT_TRUE(baender({{"++", "G", "100"}, {"=", "", ""}, {"=", "", ""}, {"=", "", ""}, {"->>", "WW", "9"}}).empty());
}

TEST_F(SenkeyTest, AFailingLayoutIsReportedOnceAndLeavesTheDiagramEmpty) {
  const struct {
    Flussliste liste;
    TSenkeyFehler fehler;
    const char* text;
  } faelle[] = {
      {{{"++", "G", "0"}, {"=", "", ""}, {"=", "", ""}, {"->>", "WW", "1"}}, TSenkeyFehler::Skalierung, "Skalierung?"},
      {{{"Typ", "Bilanz", ""}, {"=", "", ""}, {"=", "", ""}}, TSenkeyFehler::LeereListe, "Datalist leer?"},
  };
  for (const auto& f : faelle) {
    meldungen.Nachrichten.clear();
    Tsenkey d;
    d.LadeFlussliste({{"++", "G", "10"}, {"=", "", ""}, {"=", "", ""}, {"->>", "WW", "10"}});
    d.BerechneDiagramm({0, 0}, {100, 100}, true);
    ASSERT_NE(d.Baender(), nullptr);
    d.LadeFlussliste(f.liste);
    EXPECT_EQ(d.BerechneDiagramm({0, 0}, {100, 100}, true), f.fehler);
    EXPECT_EQ(d.BerechneDiagramm({0, 0}, {200, 200}), f.fehler);  // a resize: no second box
    EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{f.text});
    EXPECT_EQ(d.Baender(), nullptr);
  }
  Tsenkey ohneListe;
  EXPECT_EQ(ohneListe.BerechneDiagramm({0, 0}, {100, 100}, true), TSenkeyFehler::KeineListe);
  EXPECT_EQ(meldungen.Nachrichten.back(), "Datalist=nil?");
}

TEST_F(SenkeyTest, AValueThatIsNoNumberRaises) {
  diagramm.LadeFlussliste({{"++", "G", "viel"}, {"=", "", ""}, {"=", "", ""}, {"->>", "WW", "1"}});
  EXPECT_THROW(diagramm.BerechneDiagramm({0, 0}, {100, 100}), Enub_StrToFloatError);
}

TEST_F(SenkeyTest, SecondColumnPlacesFlowsAndDownwardBands) {
  // 1000 units over 300 pixels: 300 -> 90, 150 -> 45, 100 -> 30.
  const auto& b = baender({{"++", "G", "700"},
                           {"=", "", ""},
                           {"+o", "Kessel", "300"},
                           {"->", "KK", "300"},
                           {"-u", "V1", "150"},
                           {"-u", "V2", "100"},
                           {"=", "", ""},
                           {"->>", "WW", "600"}});
  ASSERT_EQ(b.size(), 6u);
  const Tstdsenkeyobj &kessel = *b[1], &kk = *b[2], &v1 = *b[3], &v2 = *b[4], &ww = *b[5];
  // The input from above lies above the incoming band: Y1 = Y0 + O.
  EXPECT_EQ(b[0]->Daten.top, Y0 + 90);
  EXPECT_EQ(kessel.Daten.bottom, Y0 + 90);
  EXPECT_EQ(kessel.Daten.top, Y0);
  EXPECT_EQ(kessel.Daten.left, X0 + 200 + 5);
  EXPECT_EQ(kessel.Daten.depth, (kessel.Daten.right - kessel.Daten.left) / 3);
  EXPECT_EQ(kk.Daten.right, X0 + 500 - 5);
  EXPECT_EQ(kk.Daten.top, Y0 + 90);
  EXPECT_EQ(v1.Daten.right, X0 + 500);
  EXPECT_EQ(v2.Daten.right, X0 + 500 - dicke(v1) - 5);  // inside the first by its thickness and the gap
  EXPECT_EQ(v2.Daten.top, v1.Daten.bottom);
  EXPECT_NE(dynamic_cast<const TSOInDown*>(&v1), nullptr);
  EXPECT_EQ(v1.Daten.farbe, RGBFarbe(0, 0, 255));
  // Y2 is the highest top so far: the output starts level with the boiler's band.
  EXPECT_EQ(ww.Daten.top, Y0);
  EXPECT_EQ(ww.Daten.left, X0 + 500 + 5);
  EXPECT_EQ(ww.Daten.right, X0 + 800);
}

TEST_F(SenkeyTest, InputsFromAboveInTheThirdColumnLieOnTopOfEachOther) {
  const auto& b = baender({{"++", "G", "100"},
                           {"=", "", ""},
                           {"=", "", ""},
                           {"+o", "A", "30"},
                           {"+o", "B", "20"},
                           {"->>", "WW", "110"},
                           {"-u", "V1", "20"},
                           {"-u", "V2", "10"}},
                          100);
  ASSERT_EQ(b.size(), 6u);
  const int32_t Y2 = Y0;
  EXPECT_EQ(b[1]->Daten.top, Y2 - 30);
  EXPECT_EQ(b[2]->Daten.top, Y2 - 20);
  EXPECT_EQ(b[1]->Daten.bottom, Y2);
  EXPECT_EQ(b[2]->Daten.bottom, Y2);
  EXPECT_EQ(b[3]->Daten.top, Y2 + 30 + 20);
  EXPECT_NE(dynamic_cast<TSOright*>(b[3].get()), nullptr);
  EXPECT_EQ(b[4]->Daten.right, X0 + 800);
  EXPECT_EQ(b[5]->Daten.right, X0 + 800 - 20 - 5);
}

TEST_F(SenkeyTest, SixPointBands) {
  TAufzeichnung flaeche;
  TSOleft band;
  band.SetzeDaten({10, 20, 110, 27, 25, "Solar", "", "", RGBFarbe(0, 128, 0), 6, 3});
  band.Zeichne(flaeche);
  ASSERT_EQ(flaeche.Polygone.size(), 1u);
  const std::vector<TPunkt> erwartet{{10, 20}, {110, 20}, {116, 23}, {110, 26}, {10, 26}, {13, 23}};
  EXPECT_EQ(flaeche.Polygone[0].Punkte, erwartet);  // odd thickness 7: lower edge at 20 + 7 - 1
  EXPECT_EQ(flaeche.Polygone[0].Pinsel.Farbe, RGBFarbe(0, 128, 0));
  EXPECT_EQ(flaeche.Polygone[0].Stift.Farbe, 0u);
  EXPECT_TRUE(flaeche.Texte.empty());  // the diagram writes the labels

  // With the notch flag a quarter of the length; an output's head is a quarter too.
  TAufzeichnung rechts;
  TSOright ausgang;
  ausgang.SetzeDaten({0, 0, 100, 10, 30, "WW", "", "", 0, 0, 0});
  ausgang.Zeichne(rechts);
  EXPECT_EQ(rechts.Polygone.at(0).Punkte[2], (TPunkt{125, 5}));

  // A band of no thickness draws nothing.
  TAufzeichnung leer;
  band.SetzeDaten({10, 20, 110, 20, 25, "Solar", "", "", 0, 0, 0});
  band.Zeichne(leer);
  EXPECT_TRUE(leer.Polygone.empty());
}

TEST_F(SenkeyTest, BentBands) {
  TAufzeichnung flaeche;
  TSOInDown runter;
  runter.SetzeDaten({0, 100, 90, 130, 30, "Verluste", "", "", 0, 0, 0});
  runter.Zeichne(flaeche);
  const std::vector<TPunkt>& p = flaeche.Polygone.at(0).Punkte;
  ASSERT_EQ(p.size(), 41u);
  EXPECT_EQ(p[2], (TPunkt{30, 100}));
  EXPECT_EQ(p[18], (TPunkt{90, 160}));
  EXPECT_EQ(p[20], (TPunkt{75, 175}));  // the head points down
  EXPECT_EQ(p[21], (TPunkt{60, 160}));
  EXPECT_EQ(p[38], (TPunkt{30, 130}));

  TAufzeichnung oben;
  TSOoutDown kessel;
  kessel.SetzeDaten({100, 50, 300, 70, 40, "Kessel", "", "", 0, 0, 0});
  kessel.Zeichne(oben);
  const std::vector<TPunkt>& q = oben.Polygone.at(0).Punkte;
  EXPECT_EQ(q[0], (TPunkt{100, 10}));
  EXPECT_EQ(q[19], (TPunkt{300, 70}));
  EXPECT_EQ(q[21], (TPunkt{300, 50}));
  EXPECT_EQ(q[39], (TPunkt{120, 10}));
  EXPECT_EQ(q[40], (TPunkt{110, 15}));
}

TEST_F(SenkeyTest, DrawingWritesTheLabelsInTheirFontAfterTheBands) {
  baender({{"++", "G", "100000"}, {"=", "", ""}, {"=", "", ""}, {"->>", "WW", "100000"}});
  TAufzeichnung flaeche;
  diagramm.Zeichne(flaeche, {0, 0, 1000, 500});
  EXPECT_EQ(flaeche.Schrifthoehe, -15);
  EXPECT_EQ(flaeche.Polygone.size(), 2u);
  ASSERT_EQ(flaeche.Texte.size(), 2u);
  EXPECT_EQ(flaeche.Texte[0].Text, "G 100 kWh");
  EXPECT_TRUE(flaeche.Texte[0].Pinsel.Leer);
  Tsenkey ohneLayout;
  TAufzeichnung nichts;
  ohneLayout.Zeichne(nichts, {0, 0, 1000, 500});
  EXPECT_TRUE(nichts.Polygone.empty());
  EXPECT_TRUE(nichts.Texte.empty());
}

// A balance like a hot-water system's with its thin losses, in Wh written
// with the German separators.
Flussliste hauswasserbilanz() {
  return {{"++", "Einstrahlung auf die Bezugsfläche", "10354550,00"},
          {"=", "", ""},
          {"+o", "Vom Kessel abgegebene Energie", "335090,00"},
          {"->", "Vom Kollektorkreis abgegebene Energie", "2736990,00"},
          {"-u", "Verluste Verrohrung außerhalb", "106080,00"},
          {"-u", "Verluste Verrohrung innerhalb", "742680,00"},
          {"-u", "Optische Verluste", "2507160,00"},
          {"-u", "Thermische Verluste Kollektoren", "4261630,00"},
          {"=", "", ""},
          {"->>", "Energielieferung Trinkwassererwärmung", "2468500,00"},
          {"-u", "Zirkulationsverluste", "30000,00"},
          {"-u", "Speicherverluste", "595720,00"}};
}

bool ueberlappen(const TRechteck& a, const TRechteck& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST_F(SenkeyTest, EveryDrawnBandIsLabelledWithItsNameAndEnergyInsideThePicture) {
  SetzeZahlenformat(TZahlenformat::Deutsch());
  for (const auto& [breite, hoehe] : {std::pair{720, 450}, std::pair{892, 508}, std::pair{300, 190}}) {
    Tsenkey d;
    d.LadeFlussliste(hauswasserbilanz());
    const TSenkeyRahmen rahmen = SenkeyRahmen(breite, hoehe);
    ASSERT_EQ(d.BerechneDiagramm(rahmen.Ursprung, rahmen.Groesse), TSenkeyFehler::Keiner);
    size_t gezeichnet = 0;
    for (const auto& b : *d.Baender()) gezeichnet += !b->Umriss().empty();
    TAufzeichnung flaeche;
    const TRechteck bild{0, 0, breite, hoehe};
    const std::vector<TSenkeyBeschriftung> l = SenkeyBeschriftungen(flaeche, *d.Baender(), d.Schrifthoehe(), bild);
    ASSERT_EQ(l.size(), gezeichnet) << breite;
    for (size_t i = 0; i < l.size(); ++i) {
      const TRechteck& r = l[i].Rechteck;
      EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= breite && r.Bottom <= hoehe)
          << breite << ": " << l[i].Zeilen[0] << " " << r.Left << " " << r.Top << " " << r.Right << " " << r.Bottom;
      EXPECT_TRUE(l[i].Zeilen.back().ends_with(" kWh")) << l[i].Zeilen.back();
      for (size_t k = 0; k < i && breite > 300; ++k)
        EXPECT_FALSE(ueberlappen(r, l[k].Rechteck)) << breite << ": " << l[i].Zeilen[0] << " / " << l[k].Zeilen[0];
    }
    if (breite == 892) {
      // Translated names and whole kWh with the thousands separator.
      std::vector<std::string> texte;
      for (const TSenkeyBeschriftung& b : l) {
        std::string t;
        for (const std::string& z : b.Zeilen) t += (t.empty() ? "" : " ") + z;
        texte.push_back(t);
      }
      EXPECT_EQ(texte.front(), "Einstrahlung auf die Bezugsfläche 10.355 kWh");
      EXPECT_NE(std::find(texte.begin(), texte.end(), "Verluste Verrohrung außerhalb 106 kWh"), texte.end());
      EXPECT_NE(std::find(texte.begin(), texte.end(), "Zirkulationsverluste 30 kWh"), texte.end());
      // The input's label lies inside its band.
      const TsenkeyRec& gelb = (*d.Baender())[0]->Daten;
      EXPECT_TRUE(l[0].Rechteck.Left > gelb.left && l[0].Rechteck.Right < gelb.right &&
                  l[0].Rechteck.Top >= gelb.top && l[0].Rechteck.Bottom <= gelb.bottom);
    }
  }
}

// Balances as the bundled examples give them: a pool whose losses exceed
// its gains (its water content fell), a large system with two outputs and
// two thin store losses, a solar circuit's, outputs twice the inputs, and
// many thin losses side by side.
Flussliste schwimmbadbilanz() {
  return {{"++", "Einstrahlung auf die Bezugsfläche", "10354550,00"},
          {"=", "", ""},
          {"+o", "Gewinne durch Strahlung", "37194000,00", true},
          {"->", "Vom Kollektorkreis abgegebene Energie", "3351000,00"},
          {"-u", "Verluste Verrohrung außerhalb", "88000,00"},
          {"-u", "Verluste Verrohrung innerhalb", "605000,00"},
          {"-u", "Optische Verluste", "2507160,00"},
          {"-u", "Thermische Verluste Kollektoren", "3804000,00"},
          {"=", "", ""},
          {"-u", "Verluste Gesamt", "41132000,00"}};
}

std::vector<Flussliste> beispielbilanzen() {
  Flussliste viele{{"++", "Einstrahlung", "10000000,00"}, {"=", "", ""}, {"->", "Kollektorkreis", "6000000,00"}};
  for (int i = 1; i <= 8; ++i) viele.push_back({"-u", "Verlust " + std::to_string(i), std::to_string(50000 * i) + ",00"});
  viele.push_back({"=", "", ""});
  viele.push_back({"->>", "Warmwasser", "4000000,00"});
  for (int i = 1; i <= 5; ++i) viele.push_back({"-u", "Speicher " + std::to_string(i), std::to_string(40000 * i) + ",00"});
  return {hauswasserbilanz(),
          schwimmbadbilanz(),
          {{"++", "Einstrahlung auf die Bezugsfläche", "10354550,00"},
           {"=", "", ""},
           {"+o", "Vom Kessel abgegebene Energie", "10041000,00"},
           {"->", "Vom Kollektorkreis abgegebene Energie", "3680000,00"},
           {"-u", "Verluste Verrohrung außerhalb", "90000,00"},
           {"-u", "Verluste Verrohrung innerhalb", "621000,00"},
           {"-u", "Optische Verluste", "2507160,00"},
           {"-u", "Thermische Verluste Kollektoren", "3457000,00"},
           {"=", "", ""},
           {"->>", "Energielieferung Trinkwassererwärmung", "2468000,00"},
           {"->>", "Wärmelieferung Niedrigtemperaturheizkreis", "10516000,00"},
           {"-u", "Speicherverluste", "289000,00"},
           {"-u", "Speicherverluste (P)", "446000,00"}},
          {{"++", "Einstrahlung auf die Bezugsfläche (KK 1)", "10354550,00"},
           {"=", "", ""},
           {"+o", "Vom Kessel abgegebene Energie", "317000,00"},
           {"->", "Vom Kollektorkreis abgegebene Energie (KK 1)", "2904000,00"},
           {"-u", "Verluste Verrohrung außerhalb (KK 1)", "105000,00"},
           {"-u", "Verluste Verrohrung innerhalb (KK 1)", "573000,00"},
           {"-u", "Optische Verluste (KK 1)", "2507160,00"},
           {"-u", "Thermische Verluste Kollektoren (KK 1)", "4266000,00"},
           {"=", "", ""},
           {"->>", "Energielieferung Trinkwassererwärmung", "2468000,00"},
           {"-u", "Speicherverluste", "352000,00"},
           {"-u", "Speicherverluste (S)", "388000,00"}},
          {{"++", "Gewinn", "1000000,00"},
           {"=", "", ""},
           {"->", "Kreis", "1000000,00"},
           {"=", "", ""},
           {"->>", "Nutzen", "500000,00"},
           {"-u", "Speicherverluste", "1500000,00"}},
          viele};
}

bool liegtInnen(const TRechteck& r, const TRechteck& bild) {
  return r.Left >= bild.Left && r.Top >= bild.Top && r.Right <= bild.Right && r.Bottom <= bild.Bottom;
}

// Whether the box covers a part of the band (sampled every pixel).
bool bedeckt(const TRechteck& r, const std::vector<TPunkt>& umriss) {
  if (umriss.empty()) return false;
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x)
      if (ImPolygon(x + 0.5, y + 0.5, umriss)) return true;
  return false;
}

// Whether the line passes through the box.
bool durchquert(const std::array<TPunkt, 2>& linie, const TRechteck& r) {
  const int schritte = 4 * (std::abs(linie[1].X - linie[0].X) + std::abs(linie[1].Y - linie[0].Y)) + 1;
  for (int i = 0; i <= schritte; ++i) {
    const double x = linie[0].X + (linie[1].X - linie[0].X) * double(i) / schritte;
    const double y = linie[0].Y + (linie[1].Y - linie[0].Y) * double(i) / schritte;
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return true;
  }
  return false;
}

// Laid out where the balance window puts it, every diagram lies whole
// inside its picture: bands with their bends and arrow heads, labels on no
// foreign band and no other label, and no leader line through a label.
TEST_F(SenkeyTest, EveryBandAndLabelStaysInsideThePictureAndClearOfTheOthers) {
  SetzeZahlenformat(TZahlenformat::Deutsch());
  const std::vector<Flussliste> bilanzen = beispielbilanzen();
  for (size_t n = 0; n < bilanzen.size(); ++n)
    for (const auto& [breite, hoehe] : {std::pair{892, 508}, std::pair{720, 450}, std::pair{1200, 700}}) {
      const std::string fall = std::to_string(n) + " in " + std::to_string(breite) + "x" + std::to_string(hoehe);
      const TRechteck bild{0, 0, breite, hoehe};
      Tsenkey d;
      d.LadeFlussliste(bilanzen[n]);
      ASSERT_EQ(d.BerechneDiagrammIn(bild), TSenkeyFehler::Keiner) << fall;
      ASSERT_TRUE(d.Umfang().has_value()) << fall;
      EXPECT_TRUE(liegtInnen(*d.Umfang(), bild)) << fall;
      std::vector<std::vector<TPunkt>> umrisse;
      for (const auto& b : *d.Baender()) {
        umrisse.push_back(b->Umriss());
        for (const TPunkt& q : umrisse.back())
          EXPECT_TRUE(q.X >= 0 && q.X < breite && q.Y >= 0 && q.Y < hoehe) << fall << ": " << b->Daten.name << q;
      }
      TAufzeichnung flaeche;
      const std::vector<TSenkeyBeschriftung> l = SenkeyBeschriftungen(flaeche, *d.Baender(), d.Schrifthoehe(), bild);
      // The labels follow the drawn bands in their order.
      std::vector<size_t> band;
      for (size_t i = 0; i < umrisse.size(); ++i)
        if (!umrisse[i].empty()) band.push_back(i);
      ASSERT_EQ(l.size(), band.size()) << fall;
      for (size_t i = 0; i < l.size(); ++i) {
        const std::string name = fall + ": " + l[i].Zeilen.front();
        EXPECT_TRUE(liegtInnen(l[i].Rechteck, bild)) << name;
        for (size_t k = 0; k < umrisse.size(); ++k)
          if (k != band[i]) EXPECT_FALSE(bedeckt(l[i].Rechteck, umrisse[k])) << name << " / " << (*d.Baender())[k]->Daten.name;
        for (size_t k = 0; k < l.size(); ++k) {
          if (k == i) continue;
          EXPECT_FALSE(ueberlappen(l[i].Rechteck, l[k].Rechteck)) << name << " / " << l[k].Zeilen.front();
          if (l[k].Linie) EXPECT_FALSE(durchquert(*l[k].Linie, l[i].Rechteck)) << name << " / line of " << l[k].Zeilen.front();
        }
      }
    }
}

// A diagram that fits keeps the window's rectangle to the pixel; one whose
// output is twice its input is laid out smaller from the same origin.
TEST_F(SenkeyTest, ADiagramThatLeavesThePictureIsLaidOutSmallerFromTheSameOrigin) {
  SetzeZahlenformat(TZahlenformat::Deutsch());
  Tsenkey passend, rahmen;
  passend.LadeFlussliste(hauswasserbilanz());
  rahmen.LadeFlussliste(hauswasserbilanz());
  ASSERT_EQ(passend.BerechneDiagrammIn({0, 0, 892, 508}), TSenkeyFehler::Keiner);
  const TSenkeyRahmen r = SenkeyRahmen(892, 508);
  rahmen.BerechneDiagramm(r.Ursprung, r.Groesse);
  ASSERT_EQ(passend.Baender()->size(), rahmen.Baender()->size());
  for (size_t i = 0; i < rahmen.Baender()->size(); ++i) {
    const TsenkeyRec &a = (*passend.Baender())[i]->Daten, &b = (*rahmen.Baender())[i]->Daten;
    EXPECT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom && a.depth == b.depth)
        << b.name;
  }

  // 1000 x 500: origin (100, 100), W = 500, H = 250, labels 12 pixels high
  // with a margin of 3. There the loss of 200 (500 pixels thick) would end
  // far below the picture. At H = 116 (W = 232): the input is 116 thick,
  // from 100 to 100 + R(92.8) - R(2.32) = 191; the loss 232 thick, from
  // 100 + 232 + 2 = 334 to 100 + R(371.2) = 471, its leg (471 - 334) div 3
  // = 45 long, its head's tip at 332 + 45 + 116 = 493, inside 500 - 3. At
  // H = 117 the tip would be at 334 + (374 - 236) div 3 + 117 = 497.
  Tsenkey d;
  d.LadeFlussliste({{"++", "G", "100"}, {"=", "", ""}, {"=", "", ""}, {"-u", "V", "200"}});
  ASSERT_EQ(d.BerechneDiagrammIn({0, 0, 1000, 500}), TSenkeyFehler::Keiner);
  ASSERT_EQ(d.Baender()->size(), 2u);
  const TsenkeyRec &g = (*d.Baender())[0]->Daten, &v = (*d.Baender())[1]->Daten;
  EXPECT_EQ((std::array{g.left, g.top, g.right, g.bottom}), (std::array{100, 100, 191, 216}));
  EXPECT_EQ((std::array{v.left, v.top, v.right, v.bottom, v.depth}), (std::array{334, 100, 471, 332, 45}));
  EXPECT_EQ((*d.Baender())[1]->Umriss().at(20), (TPunkt{355, 493}));
  const TRechteck u = *d.Umfang();
  EXPECT_EQ((std::array{u.Left, u.Top, u.Right, u.Bottom}), (std::array{100, 100, 472, 494}));
  EXPECT_EQ(d.Schrifthoehe(), 12);  // the labels keep the picture's font
}

TEST(BezierTest, PointsOfTheQuadraticCurve) {
  TCurveB2N kurve;
  kurve.SetzeKontrollpunkte({0, 0}, {10, 0}, {10, 10});
  std::vector<TPunkt> p(7, TPunkt{-1, -1});
  kurve.BerechnePunkte(p, 2, 6);
  EXPECT_EQ(p[1], (TPunkt{-1, -1}));
  EXPECT_EQ(p[2], (TPunkt{0, 0}));
  EXPECT_EQ(p[4], (TPunkt{8, 2}));  // t = 1/2: (7.5, 2.5) rounded to even
  EXPECT_EQ(p[6], (TPunkt{10, 10}));
  std::vector<TPunkt> kurz(4, TPunkt{-1, -1});
  kurve.BerechnePunkte(kurz, 0, 3);
  EXPECT_EQ(kurz[0], (TPunkt{-1, -1}));
  EXPECT_EQ(PunktLinearkombination({3, 4}, {1, -2}, -1, 1), (TPunkt{2, 6}));
  EXPECT_EQ(PunktLinearkombination({0, 0}, {5, 3}, 0.5, 1), (TPunkt{2, 2}));
}

}  // namespace
