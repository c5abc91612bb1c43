// The pool system with heat exchanger and auxiliary heating as the program
// runs it and as the example project holds it ("Schwimmbad B6.2"): made
// through the module manager with its default collector field (6 m²), the
// default outdoor pool (30 m², 2 m deep, 22 °C set, season 15 May to 15
// September with a 10-day lead) with its auxiliary heating, the default
// boiler and heat exchanger, on the shipped weather of 45° N 8° E, through
// a whole year in 6-minute steps with hourly rows.
//
// Estimate from the pool's formulas on that year's hours with a stand-in
// for the default loop (6 m², eta0 0.8, a1 3.5 W/(m² K)): about 3,400 kWh
// of solar heat into the pool, and some 1,300 kWh from the boiler, most of
// it heating the fresh water of the lead days from 8.8 to 22 °C.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/tests/anlagenjahr.h"
#include "plugins/poollib/schwimmbadparameter.h"

namespace {

constexpr size_t PlatzFeld = 1, PlatzBecken = 2, PlatzKessel = 3;

class SAsbMitWTJahr : public AnlagenJahr {
 protected:
  // The example: a new system whose pool has auxiliary heating.
  TStdSA& neueB62() {
    auto& anlage = static_cast<TStdSA&>(neueAnlage("Tsasb_mitWT", "Schwimmbad B6.2"));
    *poolbytes(offsetof(SchwimmbadParameter, mitNachheizung)) = 1;
    anlage.setzekomponenten();
    return anlage;
  }
  uint8_t* poolbytes(size_t versatz) {
    return dynamic_cast<TUrKomp&>(platz(PlatzBecken)).Parameterbytes().data() + versatz;
  }
  double poolwert(size_t versatz) {
    double w = 0;
    std::memcpy(&w, poolbytes(versatz), sizeof w);
    return w;
  }
};

TEST_F(SAsbMitWTJahr, IsMadeWithItsFivePlacesAndRefusesAWrongClassInAny) {
  TStdSA& anlage = neueB62();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsasb_mitWT");
  EXPECT_EQ(int32_t{k.Klassenindex}, 2);
  EXPECT_EQ(int32_t{k.AnzahlUnterkomponenten}, 5);
  const char* klassen[] = {"TWetter", "TKollektorfelderSB1", "TSchwimmbad", "Tbrenner_mod", "TexternerWt"};
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]));
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
  Ladeinfo info;
  anlage.getladeinfoZeile(info);
  EXPECT_EQ(anlage.getKennungPtr()->Typ.str(), "B6.2") << "the pool's auxiliary heating shows before a run";
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    erwarteFremdeKlasseAbgelehnt(anlage, i);
  }
}

// A minute computed again in one-minute passes, as the year loop does when
// a component asks for finer steps, gives the state of the minute computed
// only so.
TEST_F(SAsbMitWTJahr, ARepeatedMinuteGivesTheSameState) {
  TStdSA& anlage = neueB62();
  const std::vector<double> einmal = mittag(anlage, false);
  const std::vector<double> wiederholt = mittag(anlage, true);
  EXPECT_EQ(wiederholt, einmal);
}

TEST_F(SAsbMitWTJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TStdSA& anlage = neueB62();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = jahr(anlage, "E-SB Solar") / 1000;    // [kWh]
  const double kessel = jahr(anlage, "E-ZusatzHzg") / 1000;  // [kWh]
  const double deckung = quotient(anlage, "Deckung-SB");
  const double ueberSoll = poolwert(offsetof(SchwimmbadParameter, anteilUeberSoll));
  RecordProperty("ESBSolar_kWh", std::to_string(solar));
  RecordProperty("EZusatzHzg_kWh", std::to_string(kessel));
  RecordProperty("EKess_kWh", std::to_string(jahr(platz(PlatzKessel), "E-Kess") / 1000));
  RecordProperty("EKKSB_kWh", std::to_string(jahr(platz(PlatzFeld), "E-KK->SB") / 1000));
  RecordProperty("DeckungSB", std::to_string(deckung));
  RecordProperty("SBTempueberTSOLL", std::to_string(ueberSoll));
  RecordProperty("TSB_mittel", std::to_string(quotient(platz(PlatzBecken), "T-SB mittl.")));
  RecordProperty("Nutzungsgrad", std::to_string(quotient(anlage, "Nutzungsgrad")));
  EXPECT_GT(kessel, 500.0);
  EXPECT_LT(kessel, 3000.0);
  EXPECT_GT(deckung, 0.5);
  EXPECT_LT(deckung, 0.9);
  EXPECT_GE(ueberSoll, 0.9);

  // The check measures what it names: the field's and the boiler's heat
  // against what the two streams brought into the pool.
  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << double{satz.EnergieEin} << " Wh, out " << double{satz.EnergieAus} << " Wh";
  EXPECT_NEAR(double{satz.Deckungsanteil}, deckung, 1e-12);

  auto info = std::make_unique<TMainInfo>();
  anlage.getmaininfo(*info);
  EXPECT_NEAR(info->DeckungSB, deckung, 1e-12);
  EXPECT_TRUE(info->mitDeckungSB);
  EXPECT_FALSE(info->Nachheizungohne);
  EXPECT_GT(info->BrennstoffEinsparung, 0.0);

  // The energy-flow picture through the shipped template: the largest arrow
  // gets the full width, the boiler and its arrows show.
  TEnergiebilanz w{};
  anlage.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_DOUBLE_EQ(w[3], w[38] + w[5] + w[4]);
  EXPECT_GT(w[9], w[41]) << "the boiler burns more than it delivers";
  auto doc = std::make_unique<pugi::xml_document>();
  ASSERT_TRUE(doc->load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_B6.xml").c_str()));
  pugi::xml_node wurzel = doc->document_element();
  anlage.FillEnergieSchema(wurzel, *info);
  erwarteVollenPfeil(wurzel);
  const auto sichtbar = [&](const char* art, const char* id) {
    return wurzel.child("objects").find_child_by_attribute(art, "id", id).attribute("visible").as_int();
  };
  EXPECT_EQ(sichtbar("graphic", "5"), 1);
  EXPECT_EQ(sichtbar("arrow", "10"), 1);
  EXPECT_EQ(sichtbar("arrow", "42"), 1);

  erwarteGleichenLauf(erste, minutenjahr());

  // Without an hourly model of the pool the hourly quick run is refused.
  EXPECT_THROW(PruefeStundenmodell(anlage), std::runtime_error);
}

}  // namespace
