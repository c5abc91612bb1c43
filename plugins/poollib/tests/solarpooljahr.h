// solarpooljahr.h: the year of a pool system on a solar circuit as the
// program runs it (made through the module manager on the shipped weather):
// a new system with its defaults and one loop, its places, a repeated
// minute, the system without the pool and the pool without solar heat for
// comparison, the bands of the pool's share, and the checks every such year
// closes with: the system's balance check, the balance window's (the loops'
// "E-KK" the only solar supply) and the energy-flow template filled to its
// full width with the boiler's arrow to a pool without auxiliary heating
// hidden.
#pragma once

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/kopierteergebnisse.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/tests/anlagenjahr.h"
#include "plugins/poollib/schwimmbadparameter.h"
#include "plugins/poollib/tests/poolsaison.h"

class SolarpoolJahr : public AnlagenJahr {
 protected:
  // How far the heat the store and the pool took may lie from the
  // circuit's, and the system's balance check from closing [-].
  double Solarabweichung = 0.03;
  double Bilanzabweichung = 0.01;

  // A new system with its defaults, its circuit keeping one loop.
  TStdSA& beispiel(const char* klasse, const char* name) {
    auto& a = static_cast<TStdSA&>(neueAnlage(klasse, name));
    a.setzedefaultwerte(0, nullptr);
    for (int i = 0; i < 6; ++i) a.kollektorkreisentfernen();
    return a;
  }
  double kWh(TAbstractKomp& k, const char* kurzname) { return jahr(k, kurzname) / 1000.0; }
  // The system has its places of the classes `klassen` and the type `typ`,
  // without messages, and refuses a component of a wrong class in any place.
  void erwartePlaetze(TStdSA& anlage, const std::vector<const char*>& klassen, const char* typ) {
    ASSERT_EQ(anlage.getUnterkomponenten().size(), klassen.size());
    for (size_t i = 0; i < klassen.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
      EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]));
    }
    EXPECT_TRUE(meldungen.Meldungen.empty());
    Ladeinfo info;
    anlage.getladeinfoZeile(info);
    EXPECT_EQ(anlage.getKennungPtr()->Typ.str(), typ);
    for (size_t i = 0; i < klassen.size(); ++i) {
      SCOPED_TRACE(i);
      erwarteFremdeKlasseAbgelehnt(anlage, i);
    }
  }
  // A minute computed again from the same state ends in the same state.
  void erwarteGleicheWiederholung(TStdSA& anlage) {
    const std::vector<double> einmal = mittag(anlage, false);
    const std::vector<double> wiederholt = mittag(anlage, true);
    EXPECT_EQ(wiederholt, einmal);
  }
  // The year of the system without the pool, for comparison.
  struct OhnePool {
    double DeckungGes, Solar;
  };
  OhnePool jahrOhnePool(TStdSA& eltern) {
    minutenjahr();
    keineMeldungen();
    const OhnePool ohne{quotient(eltern, "Deckung Ges."), kWh(eltern, "E-Solar")};
    RecordProperty("DeckungGes_ohnePool", std::to_string(ohne.DeckungGes));
    RecordProperty("ESolar_ohnePool_kWh", std::to_string(ohne.Solar));
    return ohne;
  }
  // The mean pool temperature of a year in which the pool of place `platz`
  // never accepts solar heat (its maximum below any water temperature), its
  // solar heat `solarSB` staying nought.
  double poolAllein(size_t platzBecken, const char* solarSB = "E-Solar an Schwimmbad") {
    auto& pool = dynamic_cast<TUrKomp&>(platz(platzBecken));
    const double nie = -100.0;
    std::memcpy(pool.Parameterbytes().data() + offsetof(SchwimmbadParameter, tMax), &nie, sizeof nie);
    minutenjahr();
    EXPECT_EQ(jahr(*m_anlage, solarSB), 0.0);
    const double tAllein = quotient(platz(platzBecken), "T-SB mittl.");
    RecordProperty("TSB_allein", std::to_string(tAllein));
    return tAllein;
  }
  // What the year of a system whose circuit charges the store first gave
  // the store and the pool [kWh], and the pool's mean temperature.
  struct Poolanteile {
    double DeckungGes, Solar, SolarSB, SolarSpeicher, TPool;
  };
  // The bands every such year keeps: the pool gets a few hundred to a few
  // thousand kWh in its season only and is warmer than alone (`tAllein`) by
  // no more than a few kelvin; without auxiliary heating it takes no boiler
  // heat; the store's and the pool's solar heat make the system's, within
  // Solarabweichung.
  Poolanteile erwartePoolanteile(TStdSA& anlage, size_t platzBecken, double tAllein) {
    const Poolanteile a{quotient(anlage, "Deckung Ges."), kWh(anlage, "E-Solar"),
                        kWh(anlage, "E-Solar an Schwimmbad"), kWh(anlage, "E-Solar an Speicher"),
                        quotient(platz(platzBecken), "T-SB mittl.")};
    RecordProperty("DeckungGes", std::to_string(a.DeckungGes));
    RecordProperty("ESolar_kWh", std::to_string(a.Solar));
    RecordProperty("ESolarSpeicher_kWh", std::to_string(a.SolarSpeicher));
    RecordProperty("ESolarSB_kWh", std::to_string(a.SolarSB));
    RecordProperty("TSB_mittel", std::to_string(a.TPool));
    RecordProperty("Nutzungsgrad", std::to_string(quotient(anlage, "Nutzungsgrad")));
    EXPECT_GE(a.SolarSB, 200.0);
    EXPECT_LE(a.SolarSB, 3000.0);
    ErwarteNurInDerSaison(anlage, platz(platzBecken), "E-Solar an Schwimmbad");
    EXPECT_GE(a.TPool, tAllein);
    EXPECT_LE(a.TPool, tAllein + 3.0);
    EXPECT_EQ(jahr(anlage, "E-Kess SB"), 0.0) << "the example's pool has no auxiliary heating";
    EXPECT_NEAR(a.SolarSpeicher + a.SolarSB, a.Solar, Solarabweichung * a.Solar);
    return a;
  }
  // The main info of such a year: its fraction, no auxiliary heating of the
  // pool and so no pool fraction, the pool's solar heat.
  std::unique_ptr<TMainInfo> erwartePoolinfo(TStdSA& anlage, double deckungGes) {
    auto info = std::make_unique<TMainInfo>();
    anlage.getmaininfo(*info);
    EXPECT_NEAR(info->DeckungGes, deckungGes, 1e-12);
    EXPECT_TRUE(info->Nachheizungohne);
    EXPECT_FALSE(info->mitDeckungSB);
    EXPECT_EQ(info->ESolarSB, jahr(anlage, "E-Solar an Schwimmbad"));
    return info;
  }
  // The year's heat of the circuit's one loop ("E-KK").
  double kreiswaerme(TStdSA& anlage) {
    TAbstractKomp& loop = *anlage.getkollektorkreis1_obj();
    std::string schluessel;
    loop.getDetailschluessel(schluessel);
    return jahr(loop, KomponentenBezeichnung("E-KK", schluessel, loop.getDetailindex()).c_str());
  }
  // The system's balance check closes within Bilanzabweichung, the balance
  // window's within 1 %.
  void erwarteSchliessendeBilanzen(TStdSA& anlage) {
    Bilanzpruefsatz satz;
    anlage.bilanzpruefen(&satz);
    RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
    EXPECT_LT(std::fabs(satz.RelativeDifferenz), Bilanzabweichung)
        << "in " << double{satz.EnergieEin} << " Wh, out " << double{satz.EnergieAus} << " Wh";
    TBilanzTabelle tabelle;
    tabelle.InitTabelle(anlage.getKennungPtr()->Name.str(), EinheitenDatei());
    const TBilanzpruefung pruefung = PruefeEnergiebilanz(anlage, tabelle);
    EXPECT_EQ(pruefung.Meldung, "");
    RecordProperty("Bilanzfenster_Prozent", std::to_string(pruefung.RelativerFehler));
    EXPECT_LE(std::fabs(pruefung.RelativerFehler), 1.0);
  }
  // Both close, and the window counts the loops' solar heat once, the
  // system's "E-Solar" being a result only.
  void erwarteGeschlosseneBilanzen(TStdSA& anlage) {
    erwarteSchliessendeBilanzen(anlage);
    int solarzufuhr = 0;
    for (const Ergrec& e : KopierteErgebnisse(anlage)) {
      if (e.Bilanzkategorie != 199) continue;
      ++solarzufuhr;
      EXPECT_EQ(e.Kurzname.str().rfind("E-KK", 0), 0u) << e.Kurzname.str() << " is not the loop's solar heat";
    }
    EXPECT_EQ(solarzufuhr, 1) << "the one loop's solar heat, once";
    EXPECT_EQ(anlage.findeErgrecKurz("E-Solar")->Bilanzkategorie, 0);
  }
  // The template of Reports/`vorlage` filled by the system after its row of
  // the load info: its largest arrow as wide as it allows, the pool's solar
  // arrow and those of `auchSichtbar` shown, the boiler's to the pool hidden.
  void erwartePoolschema(TStdSA& anlage, const TMainInfo& info, const std::string& vorlage,
                         std::initializer_list<const char*> auchSichtbar = {}) {
    Ladeinfo zeile;
    anlage.getladeinfoZeile(zeile);
    auto doc = std::make_unique<pugi::xml_document>();
    ASSERT_TRUE(doc->load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/" + vorlage).c_str()));
    pugi::xml_node wurzel = doc->document_element();
    anlage.FillEnergieSchema(wurzel, info);
    erwarteVollenPfeil(wurzel);
    const pugi::xml_node objekte = wurzel.child("objects");
    const auto pfeil = [&](const char* id) { return objekte.find_child_by_attribute("arrow", "id", id); };
    EXPECT_EQ(pfeil("42").attribute("visible").as_int(), 0);
    EXPECT_EQ(pfeil("39").attribute("visible").as_int(), 1);
    for (const char* id : auchSichtbar) EXPECT_EQ(pfeil(id).attribute("visible").as_int(), 1) << "arrow " << id;
  }
};
