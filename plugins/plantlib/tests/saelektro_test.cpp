// The heating-rod systems with stand-ins for their components: the scheme
// codes by firm, the solar circuit's defaults and the run record.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/tests/testordner.h"
#include "plugins/plantlib/saelektro.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

struct Codefall {
  const char* hersteller;
  const char* bisher;
  bool lanze;
  const char* erwartet;
};

TEST(SAElektroSchemacode, FollowsTheLanceAndTheFirm) {
  const Codefall faelle[] = {
      {"Standard", "", false, "A1.2"},
      {"Standard", "alt", true, "A1.3"},
      {"Dressel & CO", "", true, "DRE A1.2"},
      {"dressel & co", "", false, "DRE A1.2"},
      {"Marbeck International KG", "X", false, "Marbeck A1.2"},
      {"Bramwick", "", false, "BRA A1.2"},
      {"Solvinor", "", false, "SVN A1.2"},
      {"Corvell GmbH", "CRV 7", false, "CRV 7"},
      {"Corvell Italy", "", true, ""},
      {"Brisset Loval", "BRL 2", false, "BRL 2"},
      {"Brisset Loval", "", true, "A1.3"},
  };
  for (const Codefall& f : faelle) {
    SCOPED_TRACE(std::string(f.hersteller) + " / " + f.bisher);
    EXPECT_EQ(ElektroSchemacode(f.lanze, f.hersteller, f.bisher), f.erwartet);
  }
}

// A solar circuit that keeps the ids it was handed.
class TAttrappeElektroKreis : public TAttrappe {
 public:
  TAttrappeElektroKreis() : TAttrappe("Solarkreis", "TSolarkreis", {}) {}
  void seturkompdata(uint8_t id, void* daten) override {
    Ids.push_back(id);
    TAttrappe::seturkompdata(id, daten);
  }
  std::vector<uint8_t> Ids;
};

TAbstractKomp* Fabrik(const std::string& gruppe, const std::string& klasse) {
  TAbstractKomp* k = nullptr;
  if (klasse == "Tsaelektro")
    k = new TSAElektro;
  else if (klasse == "TsaelektroOW")
    k = new TSAElektroOW;
  else if (klasse == "TSolarkreis")
    k = new TAttrappeElektroKreis;
  else
    return TAttrappenFabrik::Erzeuge(gruppe, klasse);
  ++Pfade().Urkompindex;
  return k;
}

class SAElektroTest : public AttrappenAnlageTest {
 protected:
  TKomponentenFabrik fabrik() const override { return &Fabrik; }
  TAttrappeElektroKreis& kreis() { return platz<TAttrappeElektroKreis>(EPlatzKollektor); }
};

// The circuit takes its defaults (id 2) in every form of the system's, and
// is told at binding to leave out the network's results (id 5).
TEST_F(SAElektroTest, TheCircuitTakesItsDefaultsInEveryForm) {
  erzeugeAnlage("TsaelektroOW", EPlatzKessel);
  EXPECT_EQ(kreis().Ids, std::vector<uint8_t>{DatenIdKreisErgebnisse});
  for (int32_t modus : {0, 1, 4}) {
    SCOPED_TRACE(modus);
    kreis().Ids.clear();
    m_anlage->setzedefaultwerte(modus, nullptr);
    EXPECT_EQ(kreis().Ids, std::vector<uint8_t>{2});
  }
  EXPECT_EQ(m_anlage->getUnterkomponenten()[EPlatzKessel], nullptr);
}

// Only the circuit's system reports the consumer's circulation in its run
// record; the field's keeps the framework's record.
TEST_F(SAElektroTest, OnlyTheCircuitVariantReportsTheCirculation) {
  for (const char* klasse : {"Tsaelektro", "TsaelektroOW"}) {
    SCOPED_TRACE(klasse);
    erzeugeAnlage(klasse, EPlatzKessel);
    platz<TAttrappeVerbraucher>(EPlatzVerbraucher).Zirkulation = 1;
    bereiteVor();
    TLaufsatz lauf{};
    m_anlage->getparams(&lauf);
    EXPECT_EQ(lauf.Weitere[0], GleichOhneGross(klasse, "TsaelektroOW") ? 1 : 0);
  }
}

}  // namespace
