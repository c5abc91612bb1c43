// The energy-balance schema: choosing and loading a template, drawing its
// arrows and pictures, the anti-aliased outline, the balances and the
// errors of broken templates.
#include "foundation/berichte/energiebilanzschema.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/berichte/energiebilanztexte.h"
#include "foundation/berichte/tests/pixelbild.h"
#include "foundation/kern/fehler.h"
#include "foundation/tests/testordner.h"

namespace {

TEST(EBSSchablonendatei, ChoosesTheFileBySystemTypeNumber) {
  const std::vector<std::pair<uint8_t, std::string>> faelle = {
      {0, "EBS_A1.xml"},     {1, "EBS_A1.xml"},  {21, "EBS_A6.xml"},          {13, "EBS_A5.xml"},
      {172, "EBS_A8.xml"},   {169, "EBS_A1-OW.xml"}, {234, "EBS_B18.xml"},    {11, ""},
      {AnlagentypNummer("gibt es nicht"), ""},
      // The manufacturers' combi-store systems take the combi systems' file.
      {50, "EBS_A5.xml"}, {56, "EBS_A5.xml"}, {AnlagentypNummer("OSZ Kombi"), "EBS_A5.xml"},
      // Halvorn's systems take the files of the systems they wrap.
      {57, "EBS_A1.xml"}, {AnlagentypNummer("HV A3.2"), "EBS_A3.xml"}, {AnlagentypNummer("HV B3"), "EBS_B5.xml"},
      {AnlagentypNummer("HV Kavelo-2"), "EBS_B3.xml"}, {AnlagentypNummer("HV C1"), ""},
      // The comparison of two buildings has no number in the table.
      {AnlagentypNummer("PCM1"), ""}};
  for (const auto& [nummer, datei] : faelle) EXPECT_EQ(EBSSchablonendatei(nummer), datei) << int(nummer);
  EXPECT_EQ(EBSSchablonendatei(AnlagentypNummer("A1.1")), "EBS_A1.xml");
}

TEST(EnergyBalanceSchema, SizeRules) {
  EXPECT_NEAR(TEnergyBalanceSchema::Kopflaenge(10, 100), 5.312, 1e-12);
  EXPECT_EQ(TEnergyBalanceSchema::Schriftgroesse(738), 13);
  EXPECT_EQ(TEnergyBalanceSchema::Schriftgroesse(1150), 20);
}

// Every pixel the outline of (0, 0) to (10, 3) in black touches on white:
// x, y and the grey it leaves, 255 · (1 − weight / 20) rounded down.
TEST(EnergyBalanceSchema, AntiAliasedLineBlendsAsWorkedByHand) {
  TPixelBild bild(12, 6);
  TEnergyBalanceSchema::LinieZuGeglaettet(bild, {0, 0}, {10, 3}, 0);
  const std::vector<std::tuple<int, int, int>> soll = {
      {0, 0, 0},    {1, 1, 178}, {1, 0, 76},  {2, 0, 153}, {2, 1, 102}, {3, 0, 229}, {3, 1, 25},
      {4, 2, 204},  {4, 1, 51},  {5, 1, 127}, {5, 2, 127}, {6, 1, 204}, {6, 2, 51},  {7, 3, 229},
      {7, 2, 25},   {8, 3, 153}, {8, 2, 102}, {9, 2, 178}, {9, 3, 76},  {10, 3, 0}};
  int beruehrt = 0;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 12; ++x) beruehrt += bild.Pixel(x, y) != 0xFFFFFF;
  EXPECT_EQ(beruehrt, static_cast<int>(soll.size()));
  for (const auto& [x, y, grau] : soll) {
    const TFarbe p = bild.Pixel(x, y);
    EXPECT_EQ(RotVon(p), grau) << x << "," << y;
    EXPECT_EQ(BlauVon(p), grau) << x << "," << y;
  }
  // The same line drawn backwards and steep lines transposed blend alike.
  TPixelBild rueck(12, 6), steil(6, 12);
  TEnergyBalanceSchema::LinieZuGeglaettet(rueck, {10, 3}, {0, 0}, 0);
  TEnergyBalanceSchema::LinieZuGeglaettet(steil, {0, 0}, {3, 10}, 0);
  for (const auto& [x, y, grau] : soll) {
    EXPECT_EQ(RotVon(rueck.Pixel(x, y)), grau) << x << "," << y;
    EXPECT_EQ(RotVon(steil.Pixel(y, x)), grau) << y << "," << x;
  }
}

class SchemaTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    std::filesystem::create_directories(ordner / "Images");
    for (const char* datei : EBSBilddateien) schreibe(std::string("Images/") + datei, "");
  }

  // A schema over a template of the given objects and balances.
  std::unique_ptr<TEnergyBalanceSchema> schema(const std::string& objekte, const std::string& kopf,
                                               const std::string& bilanzen = "") {
    schreibe("EBS_A1.xml", "<ebs><head " + kopf + "/><objects>" + objekte + "</objects>" + bilanzen + "</ebs>");
    auto s = std::make_unique<TEnergyBalanceSchema>(pfad("Images"));
    s->Schablonenordner = ordner.string();
    s->LadeSchablone(1);
    return s;
  }
  std::unique_ptr<TEnergyBalanceSchema> schema(const std::string& objekte) {
    return schema(objekte, R"(width="738" height="575" maxarrowwidth="40" maxenergy="4000")");
  }
  static TPixelBild& zeichne(TEnergyBalanceSchema& s, int breite, int hoehe) {
    s.Bildbreite = breite;
    s.Bildhoehe = hoehe;
    return dynamic_cast<TPixelBild&>(s.Zeichne());
  }

  TPixelBackend backend;
};

TEST_F(SchemaTest, LoadingShowsArrowsAndGraphicsAndKeepsTheOldDocumentOnErrors) {
  auto s = schema(R"(<arrow id="7" visible="0"/><graphic id="3" visible="0"/><arrow id="8"/><note visible="0"/>)");
  ASSERT_TRUE(s->HatDokument());
  int geprueft = 0;
  for (pugi::xml_node o : s->Objekte().children()) {
    const bool anzeigbar = std::string(o.name()) != "note";
    EXPECT_STREQ(o.attribute("visible").value(), anzeigbar ? "1" : "0") << o.name();
    ++geprueft;
  }
  EXPECT_EQ(geprueft, 4);
  EXPECT_TRUE(s->IstSichtbarerPfeil(0));
  EXPECT_EQ(s->PfeilId(2), 8);

  // A file the chooser names but the folder lacks, and a broken file.
  s->Schablonenordner = pfad("leer");
  try {
    s->LadeSchablone(21);
    FAIL();
  } catch (const QuelException& e) {
    EXPECT_NE(std::string(e.what()).find("EBS_A6.xml"), std::string::npos) << e.what();
  }
  s->Schablonenordner = ordner.string();
  schreibe("EBS_A5.xml", "<ebs><head></ebs>");
  EXPECT_THROW(s->LadeSchablone(13), QuelException);
  EXPECT_EQ(s->PfeilId(0), 7) << "the old document stays";

  s->LadeSchablone(11);
  EXPECT_FALSE(s->HatDokument());
  s->LadeSchablone(AnlagentypNummer("PCM1"));
  EXPECT_FALSE(s->HatDokument());
  EXPECT_EQ(s->AnzahlObjekte(), 0);
}

TEST_F(SchemaTest, AMissingPictureFailsTheCreation) {
  std::filesystem::remove(ordner / "Images" / "img_pool.png");
  try {
    TEnergyBalanceSchema s(pfad("Images"));
    FAIL();
  } catch (const QuelException& e) {
    EXPECT_NE(std::string(e.what()).find("img_pool.png"), std::string::npos) << e.what();
  }
}

TEST_F(SchemaTest, PicturesScaleWithTheDrawingAndKeepTheirAspect) {
  // 738 × 575 drawn at 1150 × 896: sx ≈ sy ≈ 1.558.
  auto s = schema(R"(<graphic id="5" x="369" y="287.5" width="100" height="100"/>)");
  TPixelBild& bild = zeichne(*s, 1150, 896);
  ASSERT_EQ(bild.Bilder.size(), 1u);
  const TRechteck r = bild.Bilder[0];
  EXPECT_EQ(std::tie(r.Left, r.Top, r.Right, r.Bottom), std::make_tuple(497, 370, 653, 526));
  ASSERT_EQ(bild.Rahmen.size(), 1u);
  EXPECT_EQ(bild.Rahmen[0].Left, 497);
  EXPECT_EQ(s->Kopfbreite, 738);
  // Twice as wide as high: the picture stays square at the smaller scale.
  TPixelBild& breit = zeichne(*s, 1476, 575);
  EXPECT_EQ(breit.Bilder[0].Right - breit.Bilder[0].Left, 100);
}

TEST_F(SchemaTest, AnArrowBendsWithUnequalScales) {
  auto s = schema(R"(<arrow id="7" x="50" y="50" length="100" width="0" angle="45" align="center"/>)",
                  R"(width="100" height="100" maxarrowwidth="40")");
  TPixelBild& bild = zeichne(*s, 200, 100);
  ASSERT_EQ(bild.Polygone.size(), 1u);
  const TPunkt spitze = bild.Polygone[0].Punkte[2];
  EXPECT_NEAR(std::atan2(spitze.Y - 50, spitze.X - 100), std::atan(0.5), 0.02);
  // Half of 100 · √((cos 45° · 2)² + (sin 45° · 1)²).
  EXPECT_NEAR(std::hypot(spitze.X - 100, spitze.Y - 50), 79, 1);
}

TEST_F(SchemaTest, BandSideAndLabelSide) {
  // Pointing right: the arrow's left-hand side is up on the screen.
  auto s = schema(R"(<arrow id="7" x="300" y="100" length="100" width="20" angle="0" align="left" padding="4"/>
                     <arrow id="8" x="300" y="300" length="100" width="20" angle="0" align="center" padding="4"/>
                     <arrow id="12" x="500" y="200" length="100" width="20" angle="90" align="center" nrpos="right"/>
                     <arrow id="13" x="600" y="200" length="100" width="20" angle="90" align="center" nrpos="left"/>)");
  TPixelBild& bild = zeichne(*s, 738, 575);
  ASSERT_EQ(bild.Polygone.size(), 4u);
  const auto spanne = [](const TPixelBild::TPolygon& p) {
    const auto [lo, hi] = std::minmax_element(p.Punkte.begin(), p.Punkte.end(),
                                              [](TPunkt a, TPunkt b) { return a.Y < b.Y; });
    return std::make_pair(lo->Y, hi->Y);
  };
  EXPECT_EQ(spanne(bild.Polygone[0]), std::make_pair(76, 96)) << "4 pixels off the anchor line";
  EXPECT_EQ(spanne(bild.Polygone[1]), std::make_pair(290, 310)) << "centred, padding ignored";
  EXPECT_EQ(bild.Polygone[1].Farbe, Energiebilanztext(8).Farbe);
  ASSERT_EQ(bild.Texte.size(), 4u);
  EXPECT_EQ(bild.Texte[2].Text, "9");
  EXPECT_LT(bild.Texte[2].X + 8, 500 - 10) << "nrpos right of a downward arrow: left on screen";
  EXPECT_GT(bild.Texte[3].X, 600 + 10);
  EXPECT_EQ(bild.Texte[0].Schrifthoehe, 13);
  EXPECT_EQ(bild.Schrift, "Tahoma");
  EXPECT_TRUE(bild.Fett);
}

TEST_F(SchemaTest, EmptyHiddenAndUnlabelledArrows) {
  auto s = schema(R"(<arrow id="7" x="100" y="100" length="100" width="0" angle="0"/>
                     <arrow id="49" x="100" y="200" length="100" width="10" angle="0"/>
                     <arrow id="50" x="100" y="300" length="100" width="10" angle="0"/>
                     <arrow id="70" x="100" y="400" length="100" width="10" angle="0"/>)");
  s->Objekte().append_child("arrow").append_attribute("id").set_value(9);
  s->Objekte().last_child().append_attribute("visible").set_value("0");
  TPixelBild& bild = zeichne(*s, 738, 575);
  // Energy 0: a hairline with its outline and number; 49 and 50 without
  // a number; 70 and the hidden arrow not at all.
  ASSERT_EQ(bild.Polygone.size(), 3u);
  ASSERT_EQ(bild.Texte.size(), 1u);
  EXPECT_EQ(bild.Texte[0].Text, "2.1");
  EXPECT_NE(bild.Pixel(50, 100), 0xFFFFFFu) << "outline";
  EXPECT_FALSE(s->IstSichtbarerPfeil(s->AnzahlObjekte() - 1));

  // The editor's drawing mode draws everything 5 wide and writes it back.
  s->Bearbeitungsmodus = 1;
  TPixelBild& alles = zeichne(*s, 738, 575);
  EXPECT_EQ(alles.Polygone.size(), 4u);
  EXPECT_STREQ(s->Objekte().last_child().attribute("width").value(), "5.00000000");
  EXPECT_STREQ(s->Objekte().first_child().attribute("width").value(), "5.00000000");
}

TEST_F(SchemaTest, BalancesAddTheArrowsEnergies) {
  auto s = schema(R"(<arrow id="7" width="40"/><arrow id="8" width="10"/><arrow id="9" width="2"/>)",
                  R"(width="738" height="575" maxarrowwidth="40" maxenergy="4000000")",
                  "<balances><speicher><e>7</e><e>-8</e><!-- Zirkulation --><e>-9</e></speicher>"
                  "<leer/><fremd><e>70</e></fremd></balances>");
  const std::vector<TSchemabilanz> b = s->PruefeBilanzen();
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].first, " + 2.1 - 3.1 - 3.2");
  EXPECT_DOUBLE_EQ(b[0].second.Wert, (4000000.0 - 1000000.0 - 200000.0) / 1000);
  EXPECT_EQ(b[1].first, "");
  EXPECT_EQ(b[2].second.Wert, 0.0) << "a kind outside the table counts 0";
  EXPECT_TRUE(schema("<arrow id=\"7\"/>")->PruefeBilanzen().empty());
}

// Each check a drawing or balance relies on names the template and the element.
TEST_F(SchemaTest, BrokenTemplatesGiveTheirErrors) {
  const std::string kopf = R"(width="738" height="575" maxarrowwidth="40")";
  const std::string bild = R"(<graphic id="3" x="10" y="10" width="10" height="10"/>)";
  struct TFall {
    std::string Kopf, Objekte, Bilanzen, Element;
  };
  const std::vector<TFall> faelle = {
      {R"(width="0" height="575" maxarrowwidth="40")", bild, "", "head"},
      {R"(width="738" height="-1" maxarrowwidth="40")", bild, "", "head"},
      {R"(width="738" height="575")", bild, "", "head"},
      {kopf, R"(<graphic id="3" width="0" height="10"/>)", "", "graphic id=3"},
      {kopf, R"(<graphic id="3" width="10"/>)", "", "graphic id=3"},
      {kopf, R"(<graphic id="22" width="10" height="10"/>)", "", "graphic id=22"},
      {kopf, R"(<pump width="10" height="10"/>)", "", "pump"},
      {kopf, bild, "<balances><b><e>x</e></b></balances>", "b/e"},
      {kopf, bild, "<balances><b><e>0</e></b></balances>", "b/e"},
      {kopf, bild, "<balances><b><e>2.5</e></b></balances>", "b/e"},
      // Far outside the picture: beyond every integer, or a line whose
      // pixels would be walked for minutes.
      {kopf, R"(<graphic id="3" x="1e125" y="10" width="10" height="10"/>)", "", "graphic id=3"},
      {kopf, R"(<arrow id="7" x="50" y="50" length="1e9" width="5" angle="30"/>)", "", "arrow id=7"},
      {kopf, R"(<arrow id="7" x="-1e300" y="50" length="100" width="5" angle="30"/>)", "", "arrow id=7"},
  };
  for (const TFall& f : faelle) {
    auto s = schema(f.Objekte, f.Kopf, f.Bilanzen);
    s->Bildbreite = 738;
    s->Bildhoehe = 575;
    try {
      if (f.Bilanzen.empty())
        s->Zeichne();
      else
        s->PruefeBilanzen();
      ADD_FAILURE() << f.Objekte << f.Bilanzen;
    } catch (const QuelException& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find("EBS_A1.xml"), std::string::npos) << text;
      EXPECT_NE(text.find(f.Element), std::string::npos) << text;
    }
  }
}

TEST_F(SchemaTest, EditorHitTestAttributesAndSave) {
  auto s = schema(R"(<graphic id="1" x="100" y="100" width="100" height="100"/>
                     <arrow id="7" x="100" y="100" length="100" width="20" angle="0" align="center"/>
                     <arrow id="8" x="400" y="100" length="100" width="20" angle="90" align="center"/>)");
  s->Bildbreite = 738;
  s->Bildhoehe = 575;
  // Where two objects overlap the earlier one is hit, though drawn below.
  EXPECT_STREQ(s->Treffer({100, 100}).name(), "graphic");
  EXPECT_EQ(s->Treffer({100, 100}, true).attribute("id").as_int(), 7);
  const TRechteck senkrecht = s->ObjektRechteck(s->Objekte().last_child());
  EXPECT_EQ(std::tie(senkrecht.Left, senkrecht.Top, senkrecht.Right, senkrecht.Bottom),
            std::make_tuple(390, 50, 410, 150));
  EXPECT_FALSE(s->Treffer({600, 500}));

  TEnergyBalanceSchema::SchreibeZahl(s->Objekte().last_child(), "x", 12.5);
  s->Speichere(pfad("neu.xml"));
  TEnergyBalanceSchema wieder(pfad("Images"));
  wieder.LadeDatei(pfad("neu.xml"));
  EXPECT_EQ(TEnergyBalanceSchema::LiesZahl(wieder.Objekte().last_child(), "x"), 12.5);
  EXPECT_STREQ(wieder.Objekte().last_child().attribute("x").value(), "12.50000000");
}

}  // namespace
