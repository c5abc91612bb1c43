// The energy-balance record's lookups and the sizing of the energy-flow
// schema's arrows, with the arrow rules of the standard hot-water systems.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/anlagen/maininfo.h"
#include "foundation/tests/beliebigeplaetze.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/tests/basisumgebung.h"

namespace {

// A component with result records whose annual values the test sets.
class TErgebnisTeil : public TStdKompNonUI {
public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    Kennung.Klassenname = "TErgebnisTeil";
  }
  void ergebnis(const std::string& kurzname, double jahr, double jahr2) {
    Ergrec& e = *m_ergrecs[static_cast<size_t>(fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, kurzname,
                                                                    kurzname, 0))];
    e.Jahr = jahr;
    e.Jahr2 = jahr2;
  }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }
  TErgebnisTeil* unterteil(const std::string& name) {
    auto* teil = new TErgebnisTeil;
    teil->init(true, name, nullptr, this, 0, 0);
    fuegeUnterkomponenteHinzu(teil);
    return teil;
  }
};

TKomponentenPlatz neuesTeil(const std::string& name) {
  auto* teil = new TErgebnisTeil;
  teil->init(true, name, nullptr, nullptr, 0, 0);
  return TKomponentenPlatz(teil);
}

// A schema as the diagram templates have it: a text object between the
// arrows, attributes of their own on head and arrows, an id used twice and
// two ids outside the record.
constexpr const char* Schema = R"(<schema>
  <head maxarrowwidth="40" title="Energiefluss"/>
  <objects>
    <text id="1" width="keep"/>
    <arrow id="1" color="#ff0000"/>
    <arrow id="7"/>
    <arrow id="7"/>
    <arrow id="9" visible="1"/>
    <arrow id="12" align="left"/>
    <arrow id="13"/>
    <arrow id="70"/>
    <arrow id="0"/>
  </objects>
</schema>)";

std::string alsText(const pugi::xml_document& dokument) {
  std::ostringstream text;
  dokument.save(text);
  return text.str();
}

class EnergieSchemaTest : public BasisUmgebung {
protected:
  void SetUp() override {
    BasisUmgebung::SetUp();
    ASSERT_TRUE(dokument.load_string(Schema));
    werte.fill(0.0);
  }
  // The n-th arrow (from 0) of the objects, in document order.
  pugi::xml_node pfeil(int n) const {
    pugi::xml_node p = dokument.document_element().child("objects").child("arrow");
    for (int i = 0; i < n; ++i) p = p.next_sibling("arrow");
    return p;
  }
  std::string attribut(pugi::xml_node knoten, const char* name) const { return knoten.attribute(name).value(); }
  std::string kopf(const char* name) const { return attribut(dokument.document_element().child("head"), name); }

  pugi::xml_document dokument;
  TEnergiebilanz werte{};
};

TEST(Jahreswert, TakesTheFirstSeriesOfTheComponentsOwnRecordIgnoringCase) {
  TKomponentenPlatz platz = neuesTeil("Kollektorfeld");
  auto& feld = static_cast<TErgebnisTeil&>(*platz);
  feld.ergebnis("E-KK", 512.5, 900.0);
  feld.ergebnis("WV-SP", 12.0, 0.0);
  EXPECT_DOUBLE_EQ(Jahreswert(feld, "e-kk"), 512.5);
  EXPECT_DOUBLE_EQ(Jahreswert(feld, "WV-SP"), 12.0);
}

// A record of the same name further down the tree must not stand in for the
// one the component lacks.
TEST(Jahreswert, MissingRecordRaisesNamingRecordAndComponent) {
  TKomponentenPlatz platz = neuesTeil("Kollektorfeld");
  auto& feld = static_cast<TErgebnisTeil&>(*platz);
  feld.ergebnis("E-KK", 512.5, 0.0);
  feld.unterteil("Kollektorkreis")->ergebnis("G Brutto, Versch.", 3000.0, 0.0);
  try {
    Jahreswert(feld, "G Brutto, Versch.");
    FAIL() << "no exception";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerDatenBeschaedigt);
    const std::string text = e.what();
    EXPECT_NE(text.find("G Brutto, Versch."), std::string::npos) << text;
    EXPECT_NE(text.find("TErgebnisTeil (Kollektorfeld)"), std::string::npos) << text;
  }
}

// Widths by hand: 40 × value / 1234.5 for the largest value 1234.5 at index 0.
TEST_F(EnergieSchemaTest, SizesArrowsByTheirShareOfTheLargestEnergy) {
  werte[0] = 1234.5;
  werte[6] = 1234.5 / 4;  // arrow 7
  werte[8] = -61.725;     // arrow 9: a negative energy keeps its sign
  werte[11] = 0.1;        // arrow 12
  FuelleEnergieSchema(dokument.document_element(), werte, nullptr);

  EXPECT_EQ(attribut(pfeil(0), "width"), "40.00000000");
  EXPECT_EQ(attribut(pfeil(1), "width"), "10.00000000");
  EXPECT_EQ(attribut(pfeil(2), "width"), "10.00000000");
  EXPECT_EQ(attribut(pfeil(3), "width"), "-2.00000000");
  EXPECT_EQ(attribut(pfeil(4), "width"), "0.00324018");
  EXPECT_EQ(attribut(pfeil(5), "width"), "0.00000000");
  EXPECT_EQ(kopf("maxenergy"), "1234.50000000");

  // Ids outside the record are skipped and logged; nothing else is touched.
  EXPECT_TRUE(pfeil(6).attribute("width").empty());
  EXPECT_TRUE(pfeil(7).attribute("width").empty());
  EXPECT_TRUE(gesagt("id 70")) << "id 70 not logged";
  EXPECT_TRUE(gesagt("id 0")) << "id 0 not logged";
  const pugi::xml_node text = dokument.document_element().child("objects").child("text");
  EXPECT_EQ(attribut(text, "width"), "keep");
  EXPECT_EQ(attribut(pfeil(0), "color"), "#ff0000");
  EXPECT_EQ(attribut(pfeil(3), "visible"), "1");
  EXPECT_EQ(attribut(pfeil(4), "align"), "left");
  EXPECT_EQ(kopf("title"), "Energiefluss");
}

TEST_F(EnergieSchemaTest, WithoutPositiveEnergyEveryArrowIsThin) {
  struct Fall {
    const char* name;
    double alle, index5;
    const char* maxenergy;
  };
  const Fall faelle[] = {
      {"no run yet: all zero", 0.0, 0.0, "0.00000000"},
      {"all negative: the largest is reported", -3.0, -0.5, "-0.50000000"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(dokument.load_string(Schema));
    werte.fill(f.alle);
    werte[5] = f.index5;
    FuelleEnergieSchema(dokument, werte, nullptr);  // the whole document stands for its element
    for (int i = 0; i < 6; ++i) EXPECT_EQ(attribut(pfeil(i), "width"), "1") << "arrow " << i;
    EXPECT_EQ(kopf("maxenergy"), f.maxenergy);
  }
}

TEST_F(EnergieSchemaTest, RejectsBrokenSchemaWithoutChangingIt) {
  struct Fall {
    const char* name;
    const char* xml;
  };
  const Fall faelle[] = {
      {"id not an integer",
       R"(<s><head maxarrowwidth="40"/><objects><arrow id="1"/><arrow id="7.5"/></objects></s>)"},
      {"id letters", R"(<s><head maxarrowwidth="40"/><objects><arrow id="1"/><arrow id="x"/></objects></s>)"},
      {"id missing", R"(<s><head maxarrowwidth="40"/><objects><arrow id="1"/><arrow/></objects></s>)"},
      {"width not a number", R"(<s><head maxarrowwidth="breit"/><objects><arrow id="1"/></objects></s>)"},
      {"width missing", R"(<s><head/><objects><arrow id="1"/></objects></s>)"},
      {"no head", R"(<s><objects><arrow id="1"/></objects></s>)"},
      {"no objects", R"(<s><head maxarrowwidth="40"/></s>)"},
      {"no document element", ""},
  };
  werte[0] = 100.0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    pugi::xml_document kaputt;
    kaputt.load_string(f.xml);
    const std::string vorher = alsText(kaputt);
    try {
      FuelleEnergieSchema(kaputt.document_element(), werte, nullptr);
      ADD_FAILURE() << "no exception";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerDatenBeschaedigt);
    }
    EXPECT_EQ(alsText(kaputt), vorher);
  }
}

TEST_F(EnergieSchemaTest, AcceptsDecimalCommaInMaxArrowWidth) {
  dokument.document_element().child("head").attribute("maxarrowwidth") = "12,5";
  werte[0] = 2.0;
  FuelleEnergieSchema(dokument.document_element(), werte, nullptr);
  EXPECT_EQ(attribut(pfeil(0), "width"), "12.50000000");
}

// Arrow 13 follows the store's element (EHeizstab −1 = none), not its heat;
// arrows 9 and 12 follow the circulation losses (index 8).
TEST_F(EnergieSchemaTest, HotWaterRulesFollowCirculationAndElectricElement) {
  struct Fall {
    const char* name;
    double zirkulation, eHeizstab;
    const char *sichtbar9, *ausrichtung12, *sichtbar13;
  };
  const Fall faelle[] = {
      {"no circulation, no element", 0.0, -1.0, "0", "center", "0"},
      {"circulation, element without heat", 150.0, 0.0, "1", "left", "1"},
      {"circulation, element with heat", 150.0, 420.0, "1", "left", "1"},
  };
  auto info = std::make_unique<TMainInfo>();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(dokument.load_string(Schema));
    werte.fill(0.0);
    werte[0] = 1000.0;
    werte[8] = f.zirkulation;
    info->EHeizstab = f.eHeizstab;
    FuelleEnergieSchema(dokument.document_element(), werte, [&](pugi::xml_node p, int id, const TEnergiebilanz& w) {
      PfeilregelWarmwasser(p, id, w, *info);
    });
    EXPECT_EQ(attribut(pfeil(3), "visible"), f.sichtbar9);
    EXPECT_EQ(attribut(pfeil(4), "align"), f.ausrichtung12);
    EXPECT_EQ(attribut(pfeil(5), "visible"), f.sichtbar13);
    // The rules add nothing to the other arrows.
    EXPECT_TRUE(pfeil(0).attribute("visible").empty());
    EXPECT_TRUE(pfeil(1).attribute("align").empty());
  }
}

// A type's picture rule reaches the schema's pictures by id, as its arrow
// rule reaches the arrows; a picture without an integer id is skipped.
TEST_F(EnergieSchemaTest, PictureRuleReachesGraphicsById) {
  ASSERT_TRUE(dokument.load_string(R"(<schema>
  <head maxarrowwidth="40"/>
  <objects>
    <graphic id="5" visible="1"/>
    <arrow id="9"/>
    <graphic id=" 9 " visible="1"/>
    <graphic id="x9" visible="1"/>
    <graphic visible="1"/>
  </objects>
</schema>)"));
  werte[8] = 10.0;
  std::vector<int> erreicht;
  FuelleEnergieSchema(
      dokument.document_element(), werte, nullptr, [&](pugi::xml_node grafik, int id) {
        erreicht.push_back(id);
        if (id == 9) grafik.attribute("visible") = "0";
      });
  EXPECT_EQ(erreicht, (std::vector<int>{5, 9}));
  const pugi::xml_node objekte = dokument.document_element().child("objects");
  std::vector<std::string> sichtbar;
  for (const pugi::xml_node g : objekte.children("graphic")) sichtbar.push_back(g.attribute("visible").value());
  EXPECT_EQ(sichtbar, (std::vector<std::string>{"1", "0", "1", "1"}));
  EXPECT_EQ(attribut(objekte.child("arrow"), "width"), "40.00000000");
  EXPECT_TRUE(gesagt("'x9'")) << "id x9 not logged";
  EXPECT_TRUE(gesagt("''")) << "missing id not logged";
}

}  // namespace
