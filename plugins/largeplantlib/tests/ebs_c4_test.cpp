// The energy-flow templates of the large system A2 ("C4", and "C4.1"
// without heating): which arrows and pictures each carries, its balances,
// which close for a record that balances, and the year of the example
// through the module manager in them, as the variant window draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

// A year as the system's record gives it [kWh], by arrow: the buffer
// passes on the field's heat less its losses (29 = 7 - 8), the boiler adds
// its heat (36), both reach the loads side by side (37, 43), the heater
// passes on its heat less its tank's losses.
TEnergiebilanz Jahr(double ht, double nt, double zirkulation) {
  TEnergiebilanz w{};
  const auto setze = [&w](int id, double wert) { w[static_cast<size_t>(id - 1)] = wert; };
  setze(69, 12000);
  setze(1, 10000);
  setze(2, 2500);
  setze(3, 3500);
  setze(4, 4000);
  setze(5, 100);
  setze(6, 200);
  setze(7, 3700);
  setze(8, 400);
  setze(29, 3300);
  setze(37, 3300);
  setze(34, 11000);
  setze(36, 9000);
  setze(43, 9000);
  setze(22, ht);
  setze(23, nt);
  setze(25, 3300 + 9000 - ht - nt);
  setze(31, 200);
  setze(32, zirkulation);
  setze(30, 3300 + 9000 - ht - nt - 200 - zirkulation);
  return w;
}

// The template loaded as the program loads it for the type, its arrows
// sized by the record.
void Fuelle(TEnergyBalanceSchema& schema, const char* typ, const TEnergiebilanz& w) {
  schema.Schablonenordner = std::string(QUEL_PROGRAMM_DIR) + "/Reports/";
  schema.LadeSchablone(AnlagentypNummer(typ));
  if (schema.HatDokument()) FuelleEnergieSchema(schema.Dokument().document_element(), w, nullptr);
}

TEST(EBSC4, EachTemplateCarriesTheArrowsAndPicturesOfItsType) {
  EXPECT_EQ(EBSSchablonendatei(AnlagentypNummer("C4")), "EBS_C4.xml");
  EXPECT_EQ(EBSSchablonendatei(AnlagentypNummer("C4.1")), "EBS_C4.1.xml");
  struct Fall {
    const char* typ;
    std::multiset<int> pfeile, bilder;
  };
  const std::multiset<int> ohneHeizung = {1, 2, 3, 4, 5, 6, 7, 8, 25, 29, 30, 31, 32, 34, 36, 37, 43, 69};
  std::multiset<int> mitHeizung = ohneHeizung;
  mitHeizung.insert({22, 23});
  // Collector, loop, buffer and the heater's tank, consumer, boiler, the
  // supply line's two bars and the heating.
  const Fall faelle[] = {{"C4", mitHeizung, {1, 2, 3, 3, 4, 5, 6, 7, 7}},
                         {"C4.1", ohneHeizung, {1, 2, 3, 3, 4, 5, 7, 7}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.typ);
    TEnergyBalanceSchema schema("");
    Fuelle(schema, f.typ, Jahr(0, 0, 0));
    ASSERT_TRUE(schema.HatDokument());
    std::multiset<int> pfeile, bilder;
    for (pugi::xml_node p : schema.Objekte().children("arrow")) pfeile.insert(p.attribute("id").as_int());
    for (pugi::xml_node g : schema.Objekte().children("graphic")) bilder.insert(g.attribute("id").as_int());
    EXPECT_EQ(pfeile, f.pfeile);
    EXPECT_EQ(bilder, f.bilder);
  }
}

// Each component's balance closes: a record that balances gives 0 in each
// of the template's six balances.
TEST(EBSC4, TheBalancesCloseForARecordThatBalances) {
  for (const char* typ : {"C4", "C4.1"}) {
    SCOPED_TRACE(typ);
    const bool heizung = std::string(typ) == "C4";
    TEnergyBalanceSchema schema("");
    Fuelle(schema, typ, Jahr(heizung ? 5000 : 0, heizung ? 3000 : 0, 500));
    const std::vector<TSchemabilanz> bilanzen = schema.PruefeBilanzen();
    ASSERT_EQ(bilanzen.size(), 6u);
    for (const TSchemabilanz& b : bilanzen) EXPECT_NEAR(b.second.Wert, 0.0, 1e-4) << b.first;
  }
}

// The year of the example (the defaults) in its template as the variant
// window loads it: the largest flow is the widest arrow, the
// circulation's and the hot water's arrows follow the consumer's
// circulation, a circuit that gave nothing is hidden in "C4", every
// balance closes within 1 % of the largest flow; as "C4.1" the same year
// goes into the template without heating, where the supply line's balance
// misses just the circuits' heat.
class EBSC4Jahr : public AnlagenJahr {};

TEST_F(EBSC4Jahr, TheYearOfTheExampleFillsBothTemplates) {
  TAbstractKomp& a = neueAnlage("TSAOrvatA2", "Katalogsystem A2");
  a.setzedefaultwerte(0, nullptr);
  minutenjahr();
  keineMeldungen();
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  const double groesste = *std::max_element(w.begin(), w.end());
  const bool zirkulation = w[31] != 0.0;
  ASSERT_GT(w[21] + w[22], 0.0) << "the example heats";
  for (const char* typ : {"C4", "C4.1"}) {
    SCOPED_TRACE(typ);
    a.getKennungPtr()->Typ = typ;
    TEnergyBalanceSchema schema("");
    schema.Schablonenordner = std::string(QUEL_PROGRAMM_DIR) + "/Reports/";
    schema.LadeAnlagenschablone(a, TMainInfo{});
    ASSERT_TRUE(schema.HatDokument());
    const pugi::xml_node kopf = schema.Dokument().document_element().child("head");
    // The widest arrow carries the largest flow the template shows, in
    // proportion to the largest of the record.
    double breiteste = 0.0, gezeigt = 0.0;
    for (pugi::xml_node p : schema.Objekte().children("arrow")) {
      breiteste = std::max(breiteste, p.attribute("width").as_double());
      gezeigt = std::max(gezeigt, w[static_cast<size_t>(p.attribute("id").as_int() - 1)]);
    }
    EXPECT_NEAR(breiteste, kopf.attribute("maxarrowwidth").as_double() * gezeigt / groesste, 1e-7);
    EXPECT_NEAR(kopf.attribute("maxenergy").as_double(), groesste, 1e-6 * groesste);
    const auto element = [&](const char* art, int id) {
      return schema.Objekte().find_child_by_attribute(art, "id", std::to_string(id).c_str());
    };
    EXPECT_STREQ(element("arrow", 32).attribute("visible").value(), zirkulation ? "1" : "0");
    EXPECT_STREQ(element("arrow", 30).attribute("align").value(), zirkulation ? "left" : "center");
    if (std::string(typ) == "C4") {
      EXPECT_STREQ(element("arrow", 22).attribute("visible").value(), w[21] != 0.0 ? "1" : "0");
      EXPECT_STREQ(element("arrow", 23).attribute("visible").value(), w[21] != 0.0 && w[22] == 0.0 ? "0" : "1");
    }
    const double ohne = std::string(typ) == "C4.1" ? w[21] + w[22] : 0.0;
    for (const TSchemabilanz& b : schema.PruefeBilanzen()) {
      const double rest = b.first == "verteiler" ? b.second.Wert - ohne : b.second.Wert;
      EXPECT_LT(std::fabs(rest), 0.01 * groesste) << b.first << " " << b.second.Wert;
    }
  }
}

}  // namespace
