// Choosing a component of a class from the product library.
#include "foundation/komponenten/komponentenbibliothek.h"

#include <gtest/gtest.h>

#include "foundation/tests/testkomponenten.h"

namespace {

// A database component that answers a product of its class for mode 1.
class TDatenbankKomp : public TTestKomp {
 public:
  static inline int Offen = 0;  // live objects of the class
  TDatenbankKomp() { ++Offen; }
  ~TDatenbankKomp() override { --Offen; }
  const char* Klasse() const override { return "TDatenbankKomp"; }
  bool istDatenbankKomponente() override { return true; }
  TAbstractKomp* waehleAusDatenbank(TAbstractKomp* wurzel, int32_t modus) override {
    EXPECT_EQ(wurzel, nullptr);
    if (modus != 1) return nullptr;
    auto* produkt = new TTestKomp;
    produkt->init(true, "Produkt", nullptr, nullptr, 0, 0);
    return produkt;
  }
};

TAbstractKomp* fabrik(const std::string& gruppe, const std::string& klasse) {
  if (klasse == "TDatenbankKomp") return new TDatenbankKomp;
  return TestFabrik(gruppe, klasse);
}

TEST(Komponentenbibliothek, ADatabaseComponentAnswersTheChosenProductOthersNothing) {
  TKomponentenPlatz produkt(ZeigeKomponentenBibliothek("Test", "TDatenbankKomp", &fabrik, nullptr, 1));
  ASSERT_NE(produkt, nullptr);
  EXPECT_EQ(produkt->getKennungPtr()->Name.str(), "Produkt");
  EXPECT_EQ(TDatenbankKomp::Offen, 0);  // the temporary component is freed
  EXPECT_EQ(ZeigeKomponentenBibliothek("Test", "TDatenbankKomp", &fabrik, nullptr, 0), nullptr);
  EXPECT_EQ(ZeigeKomponentenBibliothek("Test", "TTestKomp", &fabrik, nullptr, 1), nullptr);
  EXPECT_EQ(ZeigeKomponentenBibliothek("Test", "TUnbekannt", &fabrik, nullptr, 1), nullptr);
  EXPECT_EQ(ZeigeKomponentenBibliothek("Test", "TDatenbankKomp", nullptr, nullptr, 1), nullptr);
}

}  // namespace
