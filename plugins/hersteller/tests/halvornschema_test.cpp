// Halvorn's scheme drawing on Qt pictures: the pipe, arrow, valve and pump
// primitives pixel by pixel, and the schemes of the systems, the heater and
// the consumer as the program makes them: where the parts stand, the
// optional circulation loop and pool exchanger, and the fallback of a
// missing picture file.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/hersteller/kompHalvorn/halvornbildorte.h"
#include "plugins/hersteller/kompHalvorn/halvornleitungen.h"
#include "plugins/plantlib/tests/schemabild.h"

namespace {

constexpr QRgb Weiss = 0xFFFFFF, Rot = 0xFF0000, Blau = 0x0000FF, Schwarz = 0, Grau = 0x808080, Gruen = 0x00C800;

// A white picture of 60 x 60 pixels.
struct TLeinwand {
  TLeinwand() : Bild(60, 60) { Bild.Zeichenflaeche().FuelleRechteck({0, 0, 59, 59}, RGBFarbe(255, 255, 255)); }
  QRgb farbe(int x, int y) const { return Bild.Bild().pixel(x, y) & 0xFFFFFF; }
  int gesetzt() const {
    int n = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) n += farbe(x, y) != Weiss;
    return n;
  }
  TQtBild Bild;
};

struct TPixel {
  int x, y;
  QRgb f;
};

// A vertical pipe sets five columns from its start to before its end; an L
// runs its vertical legs at x1 + i and its horizontal legs at y2 + 3 - i
// (falling) or y2 + i (rising), so the band turns its corner closed.
TEST(Halvornprimitive, PipesAreFiveLinesTurningAsAnL) {
  TLeinwand v;
  zeichneLeitung(v.Bild, 10, 10, 10, 40, LeitungVoll, LeitungVorlauf);
  for (int x = 10; x <= 14; ++x) {
    EXPECT_EQ(v.farbe(x, 10), Rot) << x;
    EXPECT_EQ(v.farbe(x, 39), Rot) << x;
    EXPECT_EQ(v.farbe(x, 40), Weiss) << x;
  }
  EXPECT_EQ(v.farbe(9, 20), Weiss);
  EXPECT_EQ(v.farbe(15, 20), Weiss);
  EXPECT_EQ(v.gesetzt(), 5 * 30);

  TLeinwand l;
  zeichneLeitung(l.Bild, 10, 10, 40, 30, LeitungVoll, LeitungRuecklauf);
  const TPixel fallend[] = {
      {10, 33, Blau}, {10, 34, Weiss}, {39, 33, Blau},  {40, 33, Weiss},  // the outer leg i = 0
      {14, 28, Blau}, {14, 29, Blau},  {39, 29, Blau},  {15, 28, Weiss},  // the inner leg i = 4
      {12, 20, Blau}, {16, 20, Weiss}, {20, 28, Weiss},
  };
  for (const TPixel& p : fallend) EXPECT_EQ(l.farbe(p.x, p.y), p.f) << p.x << "," << p.y;

  TLeinwand s;
  zeichneLeitung(s.Bild, 10, 40, 40, 10, LeitungVoll, LeitungVorlauf);
  const TPixel steigend[] = {{10, 10, Rot}, {14, 14, Rot}, {15, 15, Weiss}, {39, 10, Rot}, {10, 39, Rot}};
  for (const TPixel& p : steigend) EXPECT_EQ(s.farbe(p.x, p.y), p.f) << p.x << "," << p.y;

  // Dashed: the same band with gaps.
  TLeinwand g;
  zeichneLeitung(g.Bild, 10, 10, 10, 40, LeitungGestrichelt, LeitungVorlauf);
  EXPECT_GT(g.gesetzt(), 0);
  EXPECT_LT(g.gesetzt(), 5 * 30);
}

// The pump's chevron is drawn in the picture's own pen from the points 45
// degrees off the axis (c = d = 2 on 16 pixels), its tip one pixel inside
// the box (up: one above it); the pen stays the picture's.
TEST(Halvornprimitive, PumpPointsItsChevronInTheCanvasPen) {
  struct TRichtung {
    int32_t Richtung;
    TPunkt Arm1, Spitze, Arm2;
  };
  // The box (20, 20)-(36, 36).
  const TRichtung Richtungen[] = {
      {RichtungLinks, {34, 22}, {21, 28}, {34, 34}},
      {RichtungRechts, {22, 22}, {35, 28}, {22, 34}},
      {RichtungOben, {22, 34}, {28, 19}, {34, 34}},
      {RichtungUnten, {22, 22}, {28, 35}, {34, 22}},
  };
  for (const TRichtung& r : Richtungen) {
    SCOPED_TRACE(r.Richtung);
    TLeinwand b;
    TZeichenflaeche& f = b.Bild.Zeichenflaeche();
    f.SetzeStift({RGBFarbe(0, 200, 0), 1});
    zeichnePumpe(b.Bild, {20, 20, 36, 36}, r.Richtung);
    EXPECT_EQ(b.farbe(r.Arm1.X, r.Arm1.Y), Gruen);
    EXPECT_EQ(b.farbe(r.Spitze.X, r.Spitze.Y), Gruen);
    EXPECT_EQ(b.farbe(r.Arm2.X, r.Arm2.Y), Weiss);  // a line's end is not drawn
    EXPECT_EQ(f.Stift().Farbe, RGBFarbe(0, 200, 0));
    EXPECT_EQ(b.farbe(20, 28), Grau);  // the outer ring
  }
}

// The arrow's seven-point polygon is filled black, the brush given back;
// the valve is a white box in a black and a grey frame with its diagonal.
TEST(Halvornprimitive, ArrowAndValve) {
  TLeinwand b;
  TZeichenflaeche& f = b.Bild.Zeichenflaeche();
  f.SetzePinsel({RGBFarbe(1, 2, 3)});
  zeichnePfeil(b.Bild, {10, 10, 25, 20});  // h = 3, w = 5
  EXPECT_EQ(f.Pinsel().Farbe, RGBFarbe(1, 2, 3));
  EXPECT_EQ(b.farbe(12, 15), Schwarz);  // the shaft
  EXPECT_EQ(b.farbe(12, 11), Weiss);    // above the shaft
  EXPECT_EQ(b.farbe(21, 11), Schwarz);  // the head
  EXPECT_EQ(b.farbe(26, 15), Weiss);

  zeichneVentil(b.Bild, {30, 30, 50, 42});
  EXPECT_EQ(b.farbe(30, 30), Schwarz);
  EXPECT_EQ(b.farbe(49, 36), Schwarz);
  EXPECT_EQ(b.farbe(31, 40), Grau);
  EXPECT_EQ(b.farbe(46, 33), Weiss);
  EXPECT_EQ(b.farbe(50, 36), Weiss);    // right of the box
  EXPECT_EQ(b.farbe(39, 35), Schwarz);  // on the diagonal
}

struct THVSchema {
  const char* Klasse;
  int32_t Breite, Hoehe;                  // the extent
  int32_t Kessel, Verbraucher, Speicher;  // their tops above the picture's bottom
  const char* Speicherklasse;             // nullptr: the two stores of places S1 and S1 + 1
  int32_t S1;
  const char* Feld;
  bool Puffer;  // a heating buffer at (20, bottom - Speicher)
};
const THVSchema Schemata[] = {
    {"THVSATYPA", 430, 460, 150, 280, 200, "TWWspbiv", 0, "THVKollektorfeld", false},
    {"THVSATYPA_HZG", 760, 480, 170, 300, 220, "TWWspbiv", 0, "THVkollektorfelder2WT", true},
    {"THVSATYPB", 630, 430, 150, 280, 200, nullptr, 3, "THVKollektorfeld", false},
    {"THVSATYPB_HZG", 860, 580, 170, 300, 220, nullptr, 4, "THVkollektorfelder2WT", true},
    {"THVSAKOMBI", 630, 470, 150, 280, 200, "TKombiSpWT", 0, "THVKollektorfeld", false},
    {"THVSATYPA_WTHZG", 760, 480, 170, 300, 220, "TWWspbiv", 0, "THVkollektorfelder2WT", true},
    {"THVSASBKOMBI", 630, 550, 250, 380, 300, "TKombiSpWT", 0, "THVKollektorfelderSB", false},
    {"THVSASBTYPA", 430, 530, 250, 380, 300, "TWWspbiv", 0, "THVKollektorfelderSB", false},
    {"THVSASBTYPA_HZG", 760, 580, 270, 400, 320, "TWWspbiv", 0, "THVKollektorfelderSB", false},
};

class Halvornschema : public Schemabild {
 protected:
  static const QImage& pixel(TAbstractKomp& a) { return static_cast<TQtBild&>(*a.getBild()).Bild(); }
  static void setzeByte(TAbstractKomp& k, size_t stelle, uint8_t wert) {
    std::span<uint8_t> bytes = SelbstRef<TUrKomp>(k).Parameterbytes();
    ASSERT_LT(stelle, bytes.size());
    bytes[stelle] = wert;
  }
  // A new component on its own, initialised in full.
  TKomponentenPlatz komponente(const char* gruppe, const char* klasse) {
    TAbstractKomp* k = nullptr;
    m_bindung.getobj(gruppe, klasse, &k);
    if (k != nullptr) k->init(true, "", nullptr, nullptr, 0, 0);
    return TKomponentenPlatz(k);
  }
  // The last exchanger of the two-exchanger field, which stands below it.
  static TAbstractKomp* feldtauscher2WT(TAbstractKomp& a) {
    TAbstractKomp* feld = teil(a, "THVkollektorfelder2WT");
    if (feld == nullptr) return nullptr;
    TAbstractKomp* letzter = nullptr;
    for (size_t i = 1; i <= 2; ++i)
      if (TAbstractKomp* wt = feld->getUnterkomponenten()[i].get()) letzter = wt;
    return letzter;
  }
};

// The white picture of the extent and 20 pixels; the boiler, the consumer
// right of it, the store right of the consumer and the field right of the
// store, each at its height above the picture's bottom.
TEST_F(Halvornschema, PlacesThePartsByTheLayout) {
  for (const THVSchema& s : Schemata) {
    SCOPED_TRACE(s.Klasse);
    TAbstractKomp& a = neueAnlage(s.Klasse);
    zeichne(a);
    ASSERT_NE(a.getBild(), nullptr);
    const int32_t h = s.Hoehe + 20;
    EXPECT_EQ(a.getBild()->Breite(), s.Breite + 20);
    EXPECT_EQ(a.getBild()->Hoehe(), h);
    TAbstractKomp* kessel = teil(a, "Tbrenner_mod");
    TAbstractKomp* verbraucher = teil(a, "THVwarmwasserverbraucher");
    TAbstractKomp* feld = teil(a, s.Feld);
    ASSERT_TRUE(kessel && verbraucher && feld);
    EXPECT_EQ(ort(kessel).Y, h - s.Kessel);
    EXPECT_EQ(ort(verbraucher).X, ecke(kessel).X);
    EXPECT_EQ(ort(verbraucher).Y, h - s.Verbraucher);
    TAbstractKomp* speicher = s.Speicherklasse ? teil(a, s.Speicherklasse) : a.getUnterkomponenten()[s.S1].get();
    ASSERT_NE(speicher, nullptr);
    EXPECT_EQ(ort(speicher).X, ecke(verbraucher).X);
    EXPECT_EQ(ort(speicher).Y, h - s.Speicher);
    if (!s.Speicherklasse) {
      TAbstractKomp* zweiter = a.getUnterkomponenten()[s.S1 + 1].get();
      EXPECT_EQ(speicher->getKennungPtr()->AlternativerBildname.str(), "hvspeichermono.bmp");
      EXPECT_EQ(ort(zweiter).X, ecke(speicher).X + 40);
      EXPECT_EQ(ort(zweiter).Y, h - s.Speicher);
      speicher = zweiter;
    }
    EXPECT_EQ(ort(feld).X, ecke(speicher).X);
    EXPECT_EQ(ort(feld).Y, h - s.Speicher);
    if (s.Puffer) {
      TAbstractKomp* puffer = teil(a, "THzgpuffersp") ? teil(a, "THzgpuffersp") : teil(a, "Tpufferspeicherorvat");
      ASSERT_NE(puffer, nullptr);
      EXPECT_EQ(ort(puffer).X, 20);
      EXPECT_EQ(ort(puffer).Y, h - 220);
    }
    std::string tag;
    kessel->getSystemFirmenkennung(tag);
    EXPECT_EQ(tag, "Halvorn");
    keineMeldungen();
  }
}

// Where a pipe meets a part: the stub of the part's picture, on one of its
// edges, `Versatz` pixels along that edge from the picture's top left.
enum class Rand { Links, Rechts, Oben, Unten };
struct TRohrende {
  const char* Teil;  // class; "S1"/"S2": the type-B stores; "Feldtauscher": the exchanger below the field
  Rand Seite;
  int32_t Versatz;
  QRgb Farbe;
};
struct TSchemarohre {
  const char* Klasse;
  std::vector<TRohrende> Enden;
  bool Pooltauscher = false;  // byte 21 set: the pool systems show their exchanger
  // The field's exchangers taken away, as a run's set-up does where the
  // buffer's coil is charged straight from the field.
  bool OhneFeldtauscher = false;
};

// The boiler and the consumer on to the store, the cold water into the
// last store (with a second store: from its top into the first one's foot).
std::vector<TRohrende> warmwasser(const char* speicher, const char* zweiter = nullptr) {
  using namespace HVBildort;
  std::vector<TRohrende> enden{{"Tbrenner_mod", Rand::Rechts, KesselVorlaufY, Rot},
                               {"Tbrenner_mod", Rand::Rechts, KesselRuecklaufY, Blau},
                               {"THVwarmwasserverbraucher", Rand::Unten, VerbraucherWarmwasserX, Rot},
                               {speicher, Rand::Links, SpeicherWarmwasserY, Rot},
                               {speicher, Rand::Links, SpeicherKesselVorlaufY, Rot},
                               {speicher, Rand::Links, SpeicherKesselRuecklaufY, Blau}};
  if (zweiter == nullptr) {
    enden.push_back({speicher, Rand::Links, SpeicherKaltwasserY, Blau});
    return enden;
  }
  enden.push_back({speicher, Rand::Rechts, SpeicherVorwaermY, Rot});
  enden.push_back({zweiter, Rand::Links, SpeicherWarmwasserY, Rot});
  enden.push_back({zweiter, Rand::Links, SpeicherKaltwasserY, Blau});
  return enden;
}
std::vector<TRohrende> heizung(const char* puffer, const char* feldseite, int32_t vorlaufX, int32_t ruecklaufX) {
  using namespace HVBildort;
  return {{"THeizkreis", Rand::Unten, HeizkreisVorlaufX, Rot},
          {"THeizkreis", Rand::Unten, HeizkreisRuecklaufX, Blau},
          {puffer, Rand::Rechts, PufferHeizungVorlaufY, Rot},
          {puffer, Rand::Rechts, PufferHeizungRuecklaufY, Blau},
          {puffer, Rand::Links, PufferKollektorVorlaufY, Rot},
          {puffer, Rand::Links, PufferKollektorRuecklaufY, Blau},
          {feldseite, Rand::Unten, vorlaufX, Rot},
          {feldseite, Rand::Unten, ruecklaufX, Blau}};
}
std::vector<TRohrende> kombiheizung() {
  using namespace HVBildort;
  return {{"THeizkreis", Rand::Rechts, HeizkreisKombiVorlaufY, Rot},
          {"THeizkreis", Rand::Rechts, HeizkreisKombiRuecklaufY, Blau},
          {"TKombiSpWT", Rand::Links, KombispeicherHeizungY, Blau}};
}
std::vector<TRohrende> pool() {
  using namespace HVBildort;
  return {{"THVKollektorfelderSB", Rand::Unten, FeldPoolVorlaufX, Rot},
          {"THVKollektorfelderSB", Rand::Unten, FeldPoolRuecklaufX, Blau},
          {"TSchwimmbad", Rand::Rechts, PoolVorlaufY, Rot},
          {"TSchwimmbad", Rand::Rechts, PoolRuecklaufY, Blau}};
}
// The field into the exchanger, the exchanger into the pool's left wall (it
// stands 40 pixels below the pool's top).
std::vector<TRohrende> poolMitTauscher() {
  using namespace HVBildort;
  return {{"THVKollektorfelderSB", Rand::Unten, FeldPoolVorlaufX, Rot},
          {"THVKollektorfelderSB", Rand::Unten, FeldPoolRuecklaufX, Blau},
          {"TexternerWT", Rand::Rechts, PooltauscherFeldVorlaufY, Rot},
          {"TexternerWT", Rand::Rechts, PooltauscherFeldRuecklaufY, Blau},
          {"TexternerWT", Rand::Rechts, PooltauscherPoolVorlaufY, Rot},
          {"TexternerWT", Rand::Rechts, PooltauscherPoolRuecklaufY, Blau},
          {"TSchwimmbad", Rand::Links, 40 + PooltauscherPoolVorlaufY, Rot},
          {"TSchwimmbad", Rand::Links, 40 + PooltauscherPoolRuecklaufY, Blau}};
}
std::vector<TRohrende> und(std::vector<TRohrende> a, const std::vector<TRohrende>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every pipe of each example's scheme meets the part it joins: right
// outside each stub of the parts' pictures the scheme shows the pipe's
// colour, not the white of a pipe that ends short, nor another part's
// picture over it.
TEST_F(Halvornschema, EveryPipeMeetsItsPart) {
  using namespace HVBildort;
  const auto feldtauscher = [](const char* puffer) {
    return heizung(puffer, "Feldtauscher", FeldtauscherVorlaufX, FeldtauscherRuecklaufX);
  };
  const TSchemarohre Systeme[] = {
      {"THVSATYPA", warmwasser("TWWspbiv")},
      {"THVSATYPB", warmwasser("S1", "S2")},
      {"THVSATYPA_HZG", und(warmwasser("TWWspbiv"), feldtauscher("THzgpuffersp"))},
      {"THVSATYPA_WTHZG", und(warmwasser("TWWspbiv"), feldtauscher("Tpufferspeicherorvat"))},
      {"THVSATYPB_HZG", und(warmwasser("S1", "S2"), feldtauscher("THzgpuffersp"))},
      // The large system's heater: boiler and consumer on to its preheating
      // stage, from there into its stand-by stage.
      {"THVSAORVATB",
       {{"Tbrenner_mod", Rand::Rechts, KesselVorlaufY, Rot},
        {"Tbrenner_mod", Rand::Rechts, KesselRuecklaufY, Blau},
        {"THVwarmwasserverbraucher", Rand::Unten, VerbraucherWarmwasserX, Rot},
        {"Vorwaermstufe", Rand::Links, SpeicherWarmwasserY, Rot},
        {"Vorwaermstufe", Rand::Links, SpeicherKesselVorlaufY, Rot},
        {"Vorwaermstufe", Rand::Links, SpeicherKesselRuecklaufY, Blau},
        {"Vorwaermstufe", Rand::Rechts, SpeicherVorwaermY, Rot},
        {"Bereitschaftsstufe", Rand::Links, PufferKollektorVorlaufY, Rot},
        {"Bereitschaftsstufe", Rand::Links, PufferKollektorRuecklaufY, Blau}}},
      {"THVSAKOMBI", und(warmwasser("TKombiSpWT"), kombiheizung())},
      {"THVSASBKOMBI", und(und(warmwasser("TKombiSpWT"), kombiheizung()), pool())},
      {"THVSASBTYPA", und(warmwasser("TWWspbiv"), pool())},
      {"THVSASBTYPA_HZG", und(und(warmwasser("TWWspbiv"), heizung("THzgpuffersp", "THVKollektorfelderSB",
                                                                  FeldPufferVorlaufX, FeldPufferRuecklaufX)),
                              pool())},
      {"THVSASBKOMBI", poolMitTauscher(), true},
      {"THVSASBTYPA", poolMitTauscher(), true},
      {"THVSASBTYPA_HZG",
       und(heizung("THzgpuffersp", "THVKollektorfelderSB", FeldPufferVorlaufX, FeldPufferRuecklaufX),
           poolMitTauscher()),
       true},
      {"THVSATYPA_HZG", heizung("THzgpuffersp", "THVkollektorfelder2WT", Feld2WTVorlaufX, Feld2WTRuecklaufX), false,
       true},
      {"THVSATYPB_HZG", heizung("THzgpuffersp", "THVkollektorfelder2WT", Feld2WTVorlaufX, Feld2WTRuecklaufX), false,
       true},
  };
  for (const TSchemarohre& s : Systeme) {
    SCOPED_TRACE(testing::Message() << s.Klasse << (s.Pooltauscher ? " with the pool's exchanger" : "")
                                    << (s.OhneFeldtauscher ? " without the field's exchangers" : ""));
    TAbstractKomp& a = neueAnlage(s.Klasse);
    if (s.Pooltauscher) setzeByte(a, 21, 1);
    if (s.OhneFeldtauscher)
      for (size_t i = 1; i <= 2; ++i) teil(a, "THVkollektorfelder2WT")->getUnterkomponenten()[i].reset();
    const QImage b = gesamtbild(a);
    for (const TRohrende& e : s.Enden) {
      TAbstractKomp* k = nullptr;
      const std::string_view name = e.Teil;
      if (name == "S1" || name == "S2")
        k = a.getUnterkomponenten()[(std::string_view(s.Klasse) == "THVSATYPB" ? 3 : 4) + (e.Teil[1] - '1')].get();
      else if (name == "Feldtauscher")
        k = feldtauscher2WT(a);
      else if (name == "Vorwaermstufe" || name == "Bereitschaftsstufe")
        k = teil(a, "THVWWBEREITERBIV3")->getUnterkomponenten()[name == "Vorwaermstufe" ? 2 : 1].get();
      else
        k = teil(a, e.Teil);
      ASSERT_NE(k, nullptr) << e.Teil;
      const TPunkt o = ort(k), u = ecke(k);
      const TPunkt p = e.Seite == Rand::Links    ? TPunkt{o.X - 1, o.Y + e.Versatz}
                       : e.Seite == Rand::Rechts ? TPunkt{u.X, o.Y + e.Versatz}
                       : e.Seite == Rand::Oben   ? TPunkt{o.X + e.Versatz, o.Y - 1}
                                                 : TPunkt{o.X + e.Versatz, u.Y};
      EXPECT_EQ(b.pixel(p.X, p.Y) & 0xFFFFFF, e.Farbe) << e.Teil << " at " << p.X << "," << p.Y;
    }
  }
}

// The large system B: the heater's own scheme at the left, the consumer
// above it, the buffer right of the heater and the field right of the
// buffer, the two with Halvorn's pictures.
TEST_F(Halvornschema, LargeSystemBPlacesHeaterConsumerBufferAndField) {
  TAbstractKomp& a = neueAnlage("THVSAORVATB");
  zeichne(a);
  ASSERT_NE(a.getBild(), nullptr);
  const int32_t h = 430 + 20;
  EXPECT_EQ(a.getBild()->Breite(), 730 + 20);
  EXPECT_EQ(a.getBild()->Hoehe(), h);
  TAbstractKomp* bereiter = teil(a, "THVWWBEREITERBIV3");
  TAbstractKomp* verbraucher = teil(a, "THVwarmwasserverbraucher");
  TAbstractKomp* puffer = teil(a, "Tpufferspeicherorvat");
  TAbstractKomp* feld = teil(a, "THVKollektorfeld");
  ASSERT_TRUE(bereiter && verbraucher && puffer && feld);
  EXPECT_EQ(ort(bereiter).X, 20);
  EXPECT_EQ(ort(bereiter).Y, h - 230);
  EXPECT_EQ(bereiter->getBild()->Breite(), 450);
  EXPECT_EQ(ort(verbraucher).X, 80);
  EXPECT_EQ(ort(verbraucher).Y, h - 290);
  EXPECT_EQ(ort(puffer).X, 20 + 450);
  EXPECT_EQ(ort(puffer).Y, h - 200);
  EXPECT_EQ(ort(feld).X, ecke(puffer).X);
  EXPECT_EQ(ort(feld).Y, h - 200);
  // The heater's exchanger stands between its stand-by stage and the
  // buffer, over neither, with their pipes' stubs on its edges.
  TAbstractKomp* tauscher = teil(*bereiter, "TexternerWT");
  TAbstractKomp* bereitschaft = bereiter->getUnterkomponenten()[1].get();
  ASSERT_TRUE(tauscher && bereitschaft);
  EXPECT_EQ(ort(tauscher).X, ecke(bereitschaft).X);
  EXPECT_EQ(ecke(tauscher).X, ort(puffer).X);
  EXPECT_EQ(ort(tauscher).Y + HVBildort::BereitertauscherVersatz, ort(bereitschaft).Y);
  EXPECT_EQ(ort(tauscher).Y + HVBildort::BereitertauscherVersatz, ort(puffer).Y);
  EXPECT_EQ(puffer->getKennungPtr()->AlternativerBildname.str(), "hvpufferspeicherorvat.bmp");
  EXPECT_EQ(feld->getKennungPtr()->AlternativerBildname.str(), "hvKollektorfeldWT.bmp");
  std::string tag;
  puffer->getSystemFirmenkennung(tag);
  EXPECT_EQ(tag, "Halvorn");
  keineMeldungen();
}

// Between the type-B system's two stores the dashed circulation loop with
// its valve and pump is drawn when byte 21 or 22 is set, not without.
TEST_F(Halvornschema, TypeBDrawsTheStoresLoopByItsBytes) {
  for (const auto& [b21, b22, kreis] : {std::tuple{0, 0, false}, {1, 0, true}, {0, 1, true}}) {
    SCOPED_TRACE(testing::Message() << b21 << b22);
    TAbstractKomp& a = neueAnlage("THVSATYPB");
    setzeByte(a, 21, b21);
    setzeByte(a, 22, b22);
    zeichne(a);
    // Across the first store's top, from the hot water.
    const TPunkt s = ort(a.getUnterkomponenten()[3].get());
    const QImage& b = pixel(a);
    EXPECT_EQ(b.pixel(s.X + 20, s.Y - 16) & 0xFFFFFF, kreis ? Schwarz : Weiss);  // the valve's frame
    EXPECT_EQ(b.pixel(s.X + 58, s.Y - 18) & 0xFFFFFF, kreis ? Grau : Weiss);     // the pump's ring
  }
}

// A pool system without its exchanger (byte 21 = 0) hides it; with it the
// exchanger stands below and left of the pool.
TEST_F(Halvornschema, PoolSystemsShowTheirExchangerByByte21) {
  for (const char* klasse : {"THVSASBKOMBI", "THVSASBTYPA", "THVSASBTYPA_HZG"}) {
    SCOPED_TRACE(klasse);
    TAbstractKomp& a = neueAnlage(klasse);
    setzeByte(a, 21, 0);
    zeichne(a);
    TAbstractKomp* tauscher = teil(a, "TexternerWT");
    TAbstractKomp* pool = teil(a, "TSchwimmbad");
    ASSERT_TRUE(tauscher && pool);
    EXPECT_EQ(tauscher->getBild()->Breite(), 1);
    EXPECT_EQ(tauscher->getBild()->Hoehe(), 1);
    setzeByte(a, 21, 1);
    tauscher->setBild(nullptr);
    zeichne(a);
    EXPECT_GT(tauscher->getBild()->Breite(), 1);
    EXPECT_LT(ort(tauscher).X, ort(pool).X);
    EXPECT_GT(ort(tauscher).Y, ort(pool).Y);
  }
}

// The two-exchanger field gives its exchangers Halvorn's picture and puts
// the last of them below itself.
TEST_F(Halvornschema, TwoExchangerFieldPutsItsExchangerBelow) {
  TAbstractKomp& a = neueAnlage("THVSATYPA_HZG");
  zeichne(a);
  TAbstractKomp* feld = teil(a, "THVkollektorfelder2WT");
  ASSERT_NE(feld, nullptr);
  TAbstractKomp* letzter = nullptr;
  for (size_t i = 1; i <= 2; ++i) {
    TAbstractKomp* wt = feld->getUnterkomponenten()[i].get();
    if (wt == nullptr) continue;
    EXPECT_EQ(wt->getKennungPtr()->AlternativerBildname.str(), "HVWT.bmp");
    letzter = wt;
  }
  ASSERT_NE(letzter, nullptr);
  EXPECT_EQ(ort(letzter).X, ort(feld).X - 20);
  EXPECT_EQ(ort(letzter).Y, ecke(feld).Y + 4);
}

// The consumer draws its circulation pipe and pump on its picture when its
// first parameter byte is set, and nothing beyond its picture without.
TEST_F(Halvornschema, ConsumerDrawsItsCirculationOnlyWithIt) {
  TKomponentenPlatz verbraucher = komponente("Warmwasserverbraucher", "THVwarmwasserverbraucher");
  ASSERT_TRUE(verbraucher);
  const QImage datei(QString::fromStdString(Pfade().ExtraBitmapPfad + "HVwarmwasserverbraucher.bmp"));
  ASSERT_FALSE(datei.isNull());
  setzeByte(*verbraucher, 0, 0);
  zeichne(*verbraucher);
  EXPECT_EQ(pixel(*verbraucher).convertToFormat(QImage::Format_RGB32), datei.convertToFormat(QImage::Format_RGB32));
  setzeByte(*verbraucher, 0, 1);
  zeichne(*verbraucher);
  const int w = datei.width(), h = datei.height();
  EXPECT_EQ(pixel(*verbraucher).pixel(w / 2 + 7, h - 3) & 0xFFFFFF, Rot);
  EXPECT_EQ(pixel(*verbraucher).pixel(w / 2 - 1, h - 22) & 0xFFFFFF, Grau);
}

// The heater draws its own scheme of 430 x 210 and 20 pixels.
TEST_F(Halvornschema, HeaterDrawsItsOwnScheme) {
  TKomponentenPlatz bereiter = komponente("WWbereiter", "THVWWBEREITERBIV3");
  ASSERT_TRUE(bereiter);
  TPunkt l;
  bereiter->initpaint({100, 50}, l, true);
  ASSERT_NE(bereiter->getBild(), nullptr);
  EXPECT_EQ(bereiter->getBild()->Breite(), 450);
  EXPECT_EQ(bereiter->getBild()->Hoehe(), 230);
  EXPECT_EQ(l.X, 550);
  EXPECT_EQ(ort(bereiter.get()).X, 100);
}

// Without the picture files Halvorn's field and consumer draw the
// library's pictures of their class and the scheme is drawn whole.
TEST_F(Halvornschema, MissingPictureFilesFallBack) {
  const std::string leer = pfad("leer/");
  std::filesystem::create_directories(leer);
  Pfade().ExtraBitmapPfad = leer;
  for (const THVSchema& s : Schemata) {
    SCOPED_TRACE(s.Klasse);
    TAbstractKomp& a = neueAnlage(s.Klasse);
    EXPECT_NO_THROW(zeichne(a));
    TAbstractKomp* verbraucher = teil(a, "THVwarmwasserverbraucher");
    ASSERT_NE(verbraucher->getBild(), nullptr);
    EXPECT_EQ(verbraucher->getBild()->Breite(), 100);
    ASSERT_NE(teil(a, s.Feld)->getBild(), nullptr);
  }
}

}  // namespace
