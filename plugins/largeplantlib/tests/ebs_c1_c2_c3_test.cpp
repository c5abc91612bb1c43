// The energy-flow templates of the large system B ("C2" and "C3" share
// one, "C1" with the preparer's two stores has its own; A3's "C2_402" has
// none): which arrows and pictures each carries, its balances, which close
// for a record that balances, and the years of the example with one and
// with two stores in them, as the variant window draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/largeplantlib/tests/grossanlagenjahr.h"

namespace {

// A year as the system's record gives it [kWh], by arrow: the buffer
// passes on the field's heat less its losses, the preparer's stores take
// it with the boiler's heat and give hot water, circulation and losses.
TEnergiebilanz Jahr(bool zweiSpeicher, double zirkulation) {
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
  setze(10, 1200);
  setze(33, 1000);
  setze(31, 150);
  if (zweiSpeicher) {
    setze(26, 3300);
    setze(28, 3150);
    setze(27, 250);
    setze(30, 3150 + 1000 - 250 - zirkulation);
  } else {
    setze(29, 3300);
    setze(30, 3300 + 1000 - 150 - zirkulation);
  }
  setze(32, zirkulation);
  return w;
}

void Fuelle(TEnergyBalanceSchema& schema, const char* typ, const TEnergiebilanz& w) {
  schema.Schablonenordner = std::string(QUEL_PROGRAMM_DIR) + "/Reports/";
  schema.LadeSchablone(AnlagentypNummer(typ));
  if (schema.HatDokument()) FuelleEnergieSchema(schema.Dokument().document_element(), w, nullptr);
}

TEST(EBSC1C2C3, EachTemplateCarriesTheArrowsAndPicturesOfItsType) {
  EXPECT_EQ(EBSSchablonendatei(AnlagentypNummer("C2")), "EBS_C2_C3.xml");
  EXPECT_EQ(EBSSchablonendatei(AnlagentypNummer("C3")), "EBS_C2_C3.xml");
  EXPECT_EQ(EBSSchablonendatei(AnlagentypNummer("C1")), "EBS_C1.xml");
  EXPECT_EQ(EBSSchablonendatei(AnlagentypNummer("C2_402")), "");
  struct Fall {
    const char* typ;
    std::multiset<int> pfeile, bilder;
  };
  // Collector, loop, buffer, the preparer's store(s), its boiler, consumer.
  const Fall faelle[] = {
      {"C2", {1, 2, 3, 4, 5, 6, 7, 8, 10, 29, 30, 31, 32, 33, 69}, {1, 2, 3, 3, 4, 5}},
      {"C1", {1, 2, 3, 4, 5, 6, 7, 8, 10, 26, 27, 28, 30, 31, 32, 33, 69}, {1, 2, 3, 3, 3, 4, 5}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.typ);
    TEnergyBalanceSchema schema("");
    Fuelle(schema, f.typ, Jahr(false, 0));
    ASSERT_TRUE(schema.HatDokument());
    std::multiset<int> pfeile, bilder;
    for (pugi::xml_node p : schema.Objekte().children("arrow")) pfeile.insert(p.attribute("id").as_int());
    for (pugi::xml_node g : schema.Objekte().children("graphic")) bilder.insert(g.attribute("id").as_int());
    EXPECT_EQ(pfeile, f.pfeile);
    EXPECT_EQ(bilder, f.bilder);
  }
}

TEST(EBSC1C2C3, TheBalancesCloseForARecordThatBalances) {
  for (const bool zwei : {false, true}) {
    SCOPED_TRACE(zwei);
    TEnergyBalanceSchema schema("");
    Fuelle(schema, zwei ? "C1" : "C3", Jahr(zwei, 300));
    const std::vector<TSchemabilanz> bilanzen = schema.PruefeBilanzen();
    ASSERT_EQ(bilanzen.size(), zwei ? 5u : 4u);
    for (const TSchemabilanz& b : bilanzen) EXPECT_NEAR(b.second.Wert, 0.0, 1e-4) << b.first;
  }
}

// The example's year with its preparer of one store, and with the one of
// two stores, in the template of its code as the variant window loads it:
// the largest flow is the widest arrow, the circulation's arrow follows
// the consumer's circulation, every balance closes within 1 % of the
// largest flow.
class EBSC1C2C3Jahr : public GrossanlagenJahr {};

TEST_F(EBSC1C2C3Jahr, TheYearsOfTheExampleFillTheirTemplates) {
  for (const char* bereiter : {"TWWbereiterBiv1", "TWWbereiterBiv3"}) {
    SCOPED_TRACE(bereiter);
    auto& a = static_cast<TStdSA&>(neueAnlage("TSAOrvatB", "Katalogsystem B"));
    a.setzedefaultwerte(0, nullptr);
    TAbstractKomp* neu = nullptr;
    m_bindung.getobj("WWbereiter", bereiter, &neu);
    ASSERT_NE(neu, nullptr);
    neu->init(true, "", nullptr, &a, 0, 0);
    neu->setzedefaultwerte(0, nullptr);
    a.getUnterkomponenten()[4].reset(neu);
    a.setzekomponenten();
    minutenjahr();
    keineMeldungen();
    Ladeinfo info;
    a.getladeinfoZeile(info);
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), std::string(bereiter) == "TWWbereiterBiv1" ? "C2" : "C1");
    TEnergiebilanz w{};
    a.geturkompdata(DatenIdEnergiebilanz, w.data());
    const double groesste = *std::max_element(w.begin(), w.end());
    TEnergyBalanceSchema schema("");
    schema.Schablonenordner = std::string(QUEL_PROGRAMM_DIR) + "/Reports/";
    schema.LadeAnlagenschablone(a, TMainInfo{});
    ASSERT_TRUE(schema.HatDokument());
    const pugi::xml_node kopf = schema.Dokument().document_element().child("head");
    double breiteste = 0.0, gezeigt = 0.0;
    for (pugi::xml_node p : schema.Objekte().children("arrow")) {
      breiteste = std::max(breiteste, p.attribute("width").as_double());
      gezeigt = std::max(gezeigt, w[static_cast<size_t>(p.attribute("id").as_int() - 1)]);
    }
    EXPECT_NEAR(breiteste, kopf.attribute("maxarrowwidth").as_double() * gezeigt / groesste, 1e-7);
    const pugi::xml_node zirkulation = schema.Objekte().find_child_by_attribute("arrow", "id", "32");
    EXPECT_STREQ(zirkulation.attribute("visible").value(), w[31] != 0.0 ? "1" : "0");
    for (const TSchemabilanz& b : schema.PruefeBilanzen()) {
      RecordProperty(std::string(bereiter) + "_" + b.first, std::to_string(b.second.Wert));
      EXPECT_LT(std::fabs(b.second.Wert), 0.01 * groesste) << b.first << " " << b.second.Wert;
    }
  }
}

}  // namespace
