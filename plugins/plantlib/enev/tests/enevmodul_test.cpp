// The component that keeps a system's energy-saving regulation data: its
// defaults with the owner's heating demand, how a system finds it, its
// block through the component buffer and the refusal of damaged blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/beliebigeplaetze.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/heizwaermebedarfsberechnung.h"
#include "plugins/plantlib/enev/enevmodul.h"

namespace {

// An owner whose heating demand is given as monthly values (or, with
// `monatlich` false, by its design load) on 123.5 m²; it holds the module
// that is hung into it.
class THeizendeAnlage : public TUrKomp {
 public:
  explicit THeizendeAnlage(bool monatlich = true) : m_monatlich(monatlich) {}
  void geturkompdata(uint8_t id, void* daten) override {
    TUrKomp::geturkompdata(id, daten);
    if (id != DatenIdHeizbedarfAbfragen) return;
    auto& b = *static_cast<THeizwaermeBedarfsBerechnung*>(daten);
    b.Vorgabetyp = m_monatlich ? 2 : 0;
    b.Flaeche = 123.5;
    for (int32_t m = 0; m < 12; ++m) b.Vorgegeben.setWert(m, (m + 1) * 3.6e8);
  }
  void haenge(TAbstractKomp* k) { fuegeUnterkomponenteHinzu(k); }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }

 private:
  bool m_monatlich;
};

TAbstractKomp* modulfabrik(const std::string&, const std::string& klasse) {
  return klasse == "EnEVModul" ? new EnEVModul : nullptr;
}

std::vector<uint8_t> gespeichert(TAbstractKomp& k) {
  TKomponentenpuffer puffer;
  k.speichern(puffer);
  return {puffer.Daten(), puffer.Daten() + puffer.Anzahl()};
}

class EnEVModulTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    m_fabrik = SetzeKomponentenFabrik(modulfabrik);
  }
  void TearDown() override {
    SetzeKomponentenFabrik(m_fabrik);
    TestMitOrdner::TearDown();
  }

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

TEST_F(EnEVModulTest, StartsWithTheOwnersAreaAndMonthlyHeatingDemandInKWh) {
  THeizendeAnlage anlage;
  EnEVModul modul;
  modul.init(true, "EnEVModul", nullptr, &anlage, 0, 0);
  const EnEVParameterblock& p = modul.Parameter();
  EXPECT_EQ(p.BeheizteWohnflaeche, 123.5);
  for (int32_t m = 0; m < 12; ++m) EXPECT_DOUBLE_EQ(p.Heizwaerme_Erzeuger[m], (m + 1) * 100.0);
  EXPECT_EQ(p.Haustyp, 1);
  const TKomponentenKennung& k = *modul.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "EnEV");
  EXPECT_EQ(k.Klassenname.str(), "EnEVModul");
  EXPECT_EQ(k.Name.str(), "EnEVModul");
  EXPECT_EQ(k.Klassenindex, 12);
  EXPECT_EQ(k.Parametergroesse, 248);
  EXPECT_EQ(k.AnzahlUnterkomponenten, 0);

  // A heating demand given otherwise gives its area only; without an owner
  // the defaults stay.
  THeizendeAnlage auslegung(false);
  EnEVModul zweites;
  zweites.init(true, "EnEVModul", nullptr, &auslegung, 0, 0);
  EXPECT_EQ(zweites.Parameter().BeheizteWohnflaeche, 123.5);
  EXPECT_EQ(zweites.Parameter().Heizwaerme_Erzeuger[0], 0.0);
  EnEVModul allein;
  allein.init(true, "EnEVModul", nullptr, nullptr, 0, 0);
  const EnEVParameterblock vorgabe = EnEVStandardparameter();
  EXPECT_EQ(std::memcmp(&allein.Parameter(), &vorgabe, sizeof vorgabe), 0);
}

TEST_F(EnEVModulTest, IsFoundByTheSystemAndItsBlockSavesAndLoadsByteEqual) {
  THeizendeAnlage anlage;
  auto* modul = new EnEVModul;
  modul->init(true, "EnEVModul", nullptr, &anlage, 0, 0);
  modul->Parameter().Haustyp = 2;
  modul->Parameter().Heizwaerme_Nutzenergie[7] = 42.25;
  anlage.haenge(modul);
  TAbstractKomp* gefunden = nullptr;
  anlage.geturkompdata(DatenIdEnEVModul, &gefunden);
  EXPECT_EQ(gefunden, modul);

  const std::vector<uint8_t> bytes = gespeichert(*modul);
  TKomponentenpuffer puffer;
  puffer.UebernimmBytes(bytes.data(), bytes.size());
  TKomponentenPlatz geladen = LadeKomponenteAusPuffer(puffer, KomponentenFabrik(), nullptr, "Test");
  EXPECT_EQ(gespeichert(*geladen), bytes);
  auto& zurueck = dynamic_cast<EnEVModul&>(*geladen);
  EXPECT_EQ(std::memcmp(&zurueck.Parameter(), &modul->Parameter(), sizeof(EnEVParameterblock)), 0);
}

// Choices outside their tables and numbers that are not finite never come
// from the dialog: a block with them is refused as damaged.
TEST_F(EnEVModulTest, RefusesADamagedBlockWhenLoaded) {
  struct Fall {
    const char* Name;
    void (*Beschaedige)(EnEVParameterblock&);
  };
  const Fall faelle[] = {
      {"Heizflaechenart 3", [](EnEVParameterblock& p) { p.Heizflaechenart = 3; }},
      {"Haustyp 0", [](EnEVParameterblock& p) { p.Haustyp = 0; }},
      {"FH_System 6", [](EnEVParameterblock& p) { p.FH_System = 6; }},
      {"Flaeche NaN", [](EnEVParameterblock& p) { p.BeheizteWohnflaeche = std::nan(""); }},
      {"Monatswert unendlich",
       [](EnEVParameterblock& p) { p.Heizwaerme_Erzeuger[11] = std::numeric_limits<double>::infinity(); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Name);
    EnEVModul modul;
    modul.init(true, "EnEVModul", nullptr, nullptr, 0, 0);
    f.Beschaedige(modul.Parameter());
    const std::vector<uint8_t> bytes = gespeichert(modul);
    TKomponentenpuffer puffer;
    puffer.UebernimmBytes(bytes.data(), bytes.size());
    try {
      LadeKomponenteAusPuffer(puffer, KomponentenFabrik(), nullptr, "Test");
      ADD_FAILURE() << "geladen";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerDatenBeschaedigt);
    }
  }
}

}  // namespace
