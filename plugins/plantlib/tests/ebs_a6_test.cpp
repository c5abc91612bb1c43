// The energy-flow template of the catalogue buffer system A1 ("A6", and
// "A6.1" without heating), filled as the buffer systems fill theirs with the
// circulation on arrow 32 and the hot water on arrow 30: which arrows and
// pictures it carries, the widths, what each case hides or centres, and its
// balances, which close for a record that balances; then the year of a new
// system through the module manager in it, as the program draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

// A year of the system as its record gives it [kWh]: the buffer passes on
// what it took less its losses (29 = 7 + 11 - 8 - 24), the heater its
// heat less its tank's losses.
TEnergiebilanz Jahr(double ht, double nt, double zirkulation) {
  TEnergiebilanz w{};
  const auto setze = [&w](int id, double wert) { w[static_cast<size_t>(id - 1)] = wert; };
  setze(69, 9000);
  setze(1, 8000);
  setze(2, 2000);
  setze(3, 2500);
  setze(5, 200);
  setze(6, 300);
  setze(7, 3000);
  setze(4, 3500);
  setze(8, 600);
  setze(10, 15000);
  setze(11, 12000);
  setze(22, ht);
  setze(23, nt);
  setze(24, ht + nt);
  setze(29, 3000 + 12000 - 600 - ht - nt);
  setze(31, 400);
  setze(32, zirkulation);
  setze(30, 3000 + 12000 - 600 - ht - nt - 400 - zirkulation);
  return w;
}

class EBSA6Test : public testing::Test {
 protected:
  // The template loaded as the program loads it for the type, filled with
  // the record.
  void fuelle(const char* typ, const TEnergiebilanz& w) {
    schema.Schablonenordner = std::string(QUEL_PROGRAMM_DIR) + "/Reports/";
    schema.LadeSchablone(AnlagentypNummer(typ));
    ASSERT_TRUE(schema.HatDokument()) << typ;
    TPufferschemaregel regel = StandardPufferschemaregel();
    regel.Zirkulation = 32;
    regel.Warmwasser = 30;
    PfeilregelPufferanlage(schema.Dokument().document_element(), w, AnlagentypNummer(typ), regel);
  }
  pugi::xml_node objekt(const char* art, int id) {
    return schema.Objekte().find_child_by_attribute(art, "id", std::to_string(id).c_str());
  }
  std::string sichtbar(const char* art, int id) { return objekt(art, id).attribute("visible").value(); }
  std::string ausrichtung(int id) { return objekt("arrow", id).attribute("align").value(); }

  TEnergyBalanceSchema schema{""};
};

TEST_F(EBSA6Test, BothTypesShareTheTemplateWithItsArrowsAndPictures) {
  EXPECT_EQ(EBSSchablonendatei(AnlagentypNummer("A6")), "EBS_A6.xml");
  EXPECT_EQ(EBSSchablonendatei(AnlagentypNummer("A6.1")), "EBS_A6.xml");
  fuelle("A6", Jahr(6000, 4500, 1000));
  std::multiset<int> pfeile, bilder;
  for (pugi::xml_node p : schema.Objekte().children("arrow")) pfeile.insert(p.attribute("id").as_int());
  for (pugi::xml_node g : schema.Objekte().children("graphic")) bilder.insert(g.attribute("id").as_int());
  EXPECT_EQ(pfeile, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 22, 23, 24, 29, 30, 31, 32, 69}));
  // Collector, loop, buffer and the heater's tank, boiler, consumer, the
  // heating's header and its circuits.
  EXPECT_EQ(bilder, (std::multiset<int>{1, 2, 3, 3, 4, 5, 6, 8}));
}

// What each case shows: the widest arrow is exactly maxarrowwidth; without
// circulation its arrow hides and the hot water's is centred; a missing
// circuit hides and the other is centred; "A6.1" hides the heating's
// pictures and arrows.
TEST_F(EBSA6Test, EachCaseShowsWhatTheSystemDelivered) {
  struct Fall {
    const char* name;
    const char* typ;
    double ht, nt, zirkulation;
    const char *sichtbar32, *mitte30, *sichtbar22, *mitte22, *sichtbar23, *mitte23, *heizung;
  };
  const Fall faelle[] = {
      {"everything", "A6", 6000, 4500, 1000, "1", "left", "1", "left", "1", "right", "1"},
      {"no circulation", "A6", 6000, 4500, 0, "0", "center", "1", "left", "1", "right", "1"},
      {"only the low-temperature circuit", "A6", 0, 4500, 1000, "1", "left", "0", "left", "1", "center", "1"},
      {"only the high-temperature circuit", "A6", 6000, 0, 1000, "1", "left", "1", "center", "0", "right", "1"},
      {"no heating", "A6.1", 0, 0, 1000, "1", "left", "0", "left", "0", "center", "0"},
      {"no heating, no circulation", "A6.1", 0, 0, 0, "0", "center", "0", "left", "0", "center", "0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    fuelle(f.typ, Jahr(f.ht, f.nt, f.zirkulation));
    const pugi::xml_node kopf = schema.Dokument().document_element().child("head");
    double breiteste = 0.0;
    for (pugi::xml_node p : schema.Objekte().children("arrow"))
      breiteste = std::max(breiteste, p.attribute("width").as_double());
    EXPECT_EQ(breiteste, kopf.attribute("maxarrowwidth").as_double());
    EXPECT_EQ(kopf.attribute("maxenergy").as_double(), 15000.0);
    EXPECT_EQ(sichtbar("arrow", 32), f.sichtbar32);
    EXPECT_EQ(ausrichtung(30), f.mitte30);
    EXPECT_EQ(sichtbar("arrow", 22), f.sichtbar22);
    EXPECT_EQ(ausrichtung(22), f.mitte22);
    EXPECT_EQ(sichtbar("arrow", 23), f.sichtbar23);
    EXPECT_EQ(ausrichtung(23), f.mitte23);
    EXPECT_EQ(sichtbar("arrow", 24), f.heizung);
    EXPECT_EQ(sichtbar("graphic", 6), f.heizung);
    EXPECT_EQ(sichtbar("graphic", 8), f.heizung);
    // The rest of the picture stays whatever the case.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 29, 30, 31, 69}) EXPECT_EQ(sichtbar("arrow", id), "1") << id;
    for (int id : {1, 2, 3, 4, 5}) EXPECT_EQ(sichtbar("graphic", id), "1") << id;
  }
}

// Each component's balance closes: a record that balances gives 0 in each
// of the template's five balances.
TEST_F(EBSA6Test, TheBalancesCloseForARecordThatBalances) {
  fuelle("A6", Jahr(6000, 4500, 1000));
  const std::vector<TSchemabilanz> bilanzen = schema.PruefeBilanzen();
  ASSERT_EQ(bilanzen.size(), 5u);
  for (const TSchemabilanz& b : bilanzen) EXPECT_NEAR(b.second.Wert, 0.0, 1e-4) << b.first;
}

// The year of a new system (the defaults, as the bundled example) in its
// template as the variant window loads it: the largest flow is exactly the
// widest arrow, the arrows of the circulation and the hot water follow the
// consumer's circulation, every balance closes within 1 % of the largest
// flow; as "A6.1" the same year shows no heating.
class EBSA6Jahr : public AnlagenJahr {};

TEST_F(EBSA6Jahr, TheYearOfANewSystemFillsTheTemplate) {
  TAbstractKomp& a = neueAnlage("TSAOrvatA1", "Katalogsystem A1");
  a.setzedefaultwerte(0, nullptr);
  minutenjahr();
  keineMeldungen();
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  const double groesste = *std::max_element(w.begin(), w.end());
  const bool zirkulation = w[31] != 0.0;
  ASSERT_GT(w[23], 0.0) << "the new system heats";
  for (const char* typ : {"A6", "A6.1"}) {
    SCOPED_TRACE(typ);
    a.getKennungPtr()->Typ = typ;
    TEnergyBalanceSchema schema("");
    schema.Schablonenordner = std::string(QUEL_PROGRAMM_DIR) + "/Reports/";
    schema.LadeAnlagenschablone(a, TMainInfo{});
    ASSERT_TRUE(schema.HatDokument());
    const pugi::xml_node kopf = schema.Dokument().document_element().child("head");
    double breiteste = 0.0;
    for (pugi::xml_node p : schema.Objekte().children("arrow"))
      breiteste = std::max(breiteste, p.attribute("width").as_double());
    EXPECT_EQ(breiteste, kopf.attribute("maxarrowwidth").as_double());
    EXPECT_NEAR(kopf.attribute("maxenergy").as_double(), groesste, 1e-6 * groesste);
    const auto element = [&](const char* art, int id) {
      return schema.Objekte().find_child_by_attribute(art, "id", std::to_string(id).c_str());
    };
    EXPECT_STREQ(element("arrow", 32).attribute("visible").value(), zirkulation ? "1" : "0");
    EXPECT_STREQ(element("arrow", 30).attribute("align").value(), zirkulation ? "left" : "center");
    // A circuit that gave nothing is hidden (the new system's
    // high-temperature branch).
    const bool heizung = std::string(typ) == "A6";
    const auto sichtbar = [](bool ja) { return ja ? "1" : "0"; };
    EXPECT_STREQ(element("arrow", 22).attribute("visible").value(), sichtbar(heizung && w[21] != 0.0));
    EXPECT_STREQ(element("arrow", 23).attribute("visible").value(), sichtbar(heizung && w[22] != 0.0));
    EXPECT_STREQ(element("arrow", 24).attribute("visible").value(), sichtbar(heizung));
    for (int id : {6, 8}) EXPECT_STREQ(element("graphic", id).attribute("visible").value(), sichtbar(heizung)) << id;
    for (const TSchemabilanz& b : schema.PruefeBilanzen())
      EXPECT_LT(std::fabs(b.second.Wert), 0.01 * groesste) << b.first << " " << b.second.Wert;
  }
}

}  // namespace
