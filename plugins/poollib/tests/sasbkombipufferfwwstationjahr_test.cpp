// The buffer-store system with fresh-water station and a pool as the
// program runs it and as the example project holds it ("Pufferspeicher,
// Frischwasserstation und Schwimmbad B18"): made through the module manager
// with its defaults, the circuit keeping one loop of the standard
// collectors, the default general buffer store, the default outdoor pool
// without auxiliary heating, on the shipped weather of 45° N 8° E, through
// a whole year in 6-minute steps with hourly rows; beside it the buffer
// store with fresh-water station on a solar circuit ("Pufferspeicher mit
// Frischwasserstation und Solarkreis") and the pool without solar heat.
//
// The bands: the circuit charges the store first and gives the pool only
// what the store cannot take, so the overall fraction stays at or a little
// below the system's without pool, the store gets most of what that
// system's store got, the pool a few hundred to a few thousand kWh in its
// season and is warmer than alone by no more than a few kelvin.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/tests/anlagenjahr.h"
#include "plugins/poollib/schwimmbadparameter.h"
#include "plugins/poollib/tests/poolsaison.h"

namespace {

constexpr size_t PlatzSpeicher = 4, PlatzBecken = 7;

class SASBKombiPufferFWWStationJahr : public AnlagenJahr {
 protected:
  // An example: a new system with its defaults, its circuit keeping one loop.
  TStdSA& beispiel(const char* klasse, const char* name) {
    auto& a = static_cast<TStdSA&>(neueAnlage(klasse, name));
    a.setzedefaultwerte(0, nullptr);
    for (int i = 0; i < 6; ++i) a.kollektorkreisentfernen();
    return a;
  }
  TStdSA& neueB18() {
    return beispiel("TSASBKombiPufferFWWstation", "Pufferspeicher, Frischwasserstation und Schwimmbad B18");
  }
  double kWh(TAbstractKomp& k, const std::string& kurzname) { return jahr(k, kurzname.c_str()) / 1000.0; }
  void setzePoolwert(size_t offset, double wert) {
    auto& pool = dynamic_cast<TUrKomp&>(platz(PlatzBecken));
    std::memcpy(pool.Parameterbytes().data() + offset, &wert, sizeof wert);
  }
};

TEST_F(SASBKombiPufferFWWStationJahr, IsMadeWithItsTenPlacesAndRefusesAWrongClassInAny) {
  TStdSA& anlage = neueB18();
  const char* klassen[] = {"TWetter",     "THeizwaerme",  "THeizkreis", "TSolarkreis", "Tspeicher03",
                           "Tbrenner_mod", "TWWstation",  "TSchwimmbad", "TexternerWt", "TexternerWt"};
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]));
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_NE(anlage.getKennungPtr()->Optionen.str().find("SB=1"), std::string::npos);
  ASSERT_NE(anlage.getkollektorkreis1_obj(), nullptr);
  EXPECT_EQ(anlage.getkollektorkreis2_obj(), nullptr);
  Ladeinfo info;
  anlage.getladeinfoZeile(info);
  EXPECT_EQ(anlage.getKennungPtr()->Typ.str(), "B18");
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    erwarteFremdeKlasseAbgelehnt(anlage, i);
  }
}

TEST_F(SASBKombiPufferFWWStationJahr, ARepeatedMinuteGivesTheSameState) {
  TStdSA& anlage = neueB18();
  const std::vector<double> einmal = mittag(anlage, false);
  const std::vector<double> wiederholt = mittag(anlage, true);
  EXPECT_EQ(wiederholt, einmal);
}

TEST_F(SASBKombiPufferFWWStationJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  // The system without the pool, and the pool alone (never accepting solar heat).
  struct {
    double DeckungGes, Speicher;
  } eltern{};
  {
    TStdSA& ow = beispiel("TSAPufferFWWStationOW", "Pufferspeicher mit Frischwasserstation und Solarkreis");
    minutenjahr();
    keineMeldungen();
    eltern = {quotient(ow, "Deckung Ges."), kWh(ow, "E-Solar")};
  }
  neueB18();
  setzePoolwert(offsetof(SchwimmbadParameter, tMax), -100.0);
  minutenjahr();
  const double tAllein = quotient(platz(PlatzBecken), "T-SB mittl.");
  EXPECT_EQ(jahr(*m_anlage, "E-Solar an Schwimmbad"), 0.0);

  TStdSA& anlage = neueB18();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double deckungGes = quotient(anlage, "Deckung Ges.");
  const double solar = kWh(anlage, "E-Solar"), solarSB = kWh(anlage, "E-Solar an Schwimmbad");
  const double solarSpeicher = kWh(anlage, "E-Solar an Speicher");
  const double tPool = quotient(platz(PlatzBecken), "T-SB mittl.");
  RecordProperty("DeckungGes", std::to_string(deckungGes));
  RecordProperty("DeckungGes_Eltern", std::to_string(eltern.DeckungGes));
  RecordProperty("ESolar_kWh", std::to_string(solar));
  RecordProperty("ESolarSpeicher_kWh", std::to_string(solarSpeicher));
  RecordProperty("ESolarSpeicher_Eltern_kWh", std::to_string(eltern.Speicher));
  RecordProperty("ESolarSB_kWh", std::to_string(solarSB));
  RecordProperty("TSB_mittel", std::to_string(tPool));
  RecordProperty("TSB_allein", std::to_string(tAllein));
  RecordProperty("Nutzungsgrad", std::to_string(quotient(anlage, "Nutzungsgrad")));
  EXPECT_GE(solarSB, 200.0);
  EXPECT_LE(solarSB, 3000.0);
  ErwarteNurInDerSaison(anlage, platz(PlatzBecken), "E-Solar an Schwimmbad");
  EXPECT_GE(tPool, tAllein);
  EXPECT_LE(tPool, tAllein + 3.0);
  EXPECT_LE(deckungGes, eltern.DeckungGes) << "the store keeps its share, the pool takes the rest";
  EXPECT_GE(deckungGes, eltern.DeckungGes - 0.1);
  EXPECT_GE(solarSpeicher, 0.8 * eltern.Speicher);
  EXPECT_EQ(jahr(anlage, "E-Kess SB"), 0.0) << "the example's pool has no auxiliary heating";
  EXPECT_NEAR(solarSpeicher + solarSB, solar, 0.03 * solar);

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << double{satz.EnergieEin} << " Wh, out " << double{satz.EnergieAus} << " Wh";

  // The balance window's check: every heat flow counted once, the loop's
  // "E-KK" bringing the solar heat in, the system's "E-Solar" a result.
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(anlage.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(anlage, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  RecordProperty("Bilanzfenster_Prozent", std::to_string(pruefung.RelativerFehler));
  EXPECT_LE(std::fabs(pruefung.RelativerFehler), 1.0);

  auto info = std::make_unique<TMainInfo>();
  anlage.getmaininfo(*info);
  EXPECT_NEAR(info->DeckungGes, deckungGes, 1e-12);
  EXPECT_TRUE(info->TrennungWW_hzg_nichtmgl);
  EXPECT_TRUE(info->Nachheizungohne);
  EXPECT_FALSE(info->mitDeckungSB);
  EXPECT_EQ(info->ESolarSB, jahr(anlage, "E-Solar an Schwimmbad"));
  EXPECT_EQ(info->ESolarWW, jahr(anlage, "E-Solar an Speicher"));

  // The energy balance: the store's arrow carries the solar heat the store
  // took, the pool's that the pool took, the collectors' both with the
  // pipes' losses.
  TEnergiebilanz w{};
  anlage.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_NEAR(w[6], solarSpeicher * 1000.0, 0.02 * solarSpeicher * 1000.0);
  EXPECT_EQ(w[38], solarSB * 1000.0);
  EXPECT_EQ(w[3], w[38] + w[6] + w[5] + w[4]);

  // The energy flows in the template: the largest exactly as wide as it
  // allows, the boiler's to the pool hidden without any.
  Ladeinfo zeile;
  anlage.getladeinfoZeile(zeile);
  auto doc = std::make_unique<pugi::xml_document>();
  ASSERT_TRUE(doc->load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_B18.xml").c_str()));
  pugi::xml_node wurzel = doc->document_element();
  anlage.FillEnergieSchema(wurzel, *info);
  erwarteVollenPfeil(wurzel);
  const pugi::xml_node objekte = wurzel.child("objects");
  const auto pfeil = [&](const char* id) { return objekte.find_child_by_attribute("arrow", "id", id); };
  EXPECT_EQ(pfeil("42").attribute("visible").as_int(), 0);
  EXPECT_EQ(pfeil("39").attribute("visible").as_int(), 1);

  erwarteGleichenLauf(erste, minutenjahr());
  EXPECT_THROW(PruefeStundenmodell(anlage), std::runtime_error);
}

}  // namespace
