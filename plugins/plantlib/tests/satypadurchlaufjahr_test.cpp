// The once-through heater systems as the program runs them and as the
// example project holds them: made through the module manager with their
// default components (the variant with a solar circuit keeping one loop),
// on the shipped weather of 45° N 8° E, through a whole year in 6-minute
// steps with hourly rows, and through the hourly quick run.
//
// Hand estimate beside the type-A system with the same collectors, draw and
// weather ("Deckung WW" 0.89, about 2,450 kWh of hot water): the monovalent
// store takes the same solar heat but never gets auxiliary heat, so it runs
// colder and its collectors a little better; the heater adds what the store
// lacks at the tap, mostly in winter: the store alone reaches the set
// temperature on some 200 to 250 days, on the others it preheats. That is a
// solar fraction between 0.7 and 0.95 and 150 to 900 kWh from the heater
// (0.05 to 0.3 of the demand). The circuit's loop carries the same
// collectors under its own control, so its year lies within 0.1 of the
// field's.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

struct Variante {
  const char* klasse;
  const char* name;
  int32_t klassenindex;
  const char* kollektorklasse;
};
const Variante Varianten[] = {
    {"Tsatypa_Durchlauf", "Durchlauferhitzer", 19, "TKollektorfelder1"},
    {"Tsatypa_DurchlaufOW", "Durchlauferhitzer mit Solarkreis", 28, "Tsolarkreis"},
};

class SATypADurchlaufJahr : public AnlagenJahr {
 protected:
  // The example's variant: a new circuit holds six loops, the example keeps
  // `kreise` of them.
  TStdSA& neueDurchlaufanlage(const Variante& v, int kreise = 1) {
    GibKomponenteFrei(m_anlage);
    auto& anlage = static_cast<TStdSA&>(neueAnlage(v.klasse, v.name));
    if (anlage.zweiKollektorkreisemoeglich()) {
      for (int i = 0; i < 6; ++i) anlage.kollektorkreisentfernen();
      for (int i = 1; i < kreise; ++i) anlage.kollektorkreishinzufuegen();
    }
    return anlage;
  }
  // The quick run's annual solar heat and solar fraction from the system's
  // own results, beside the run's totals.
  struct Stundenjahr {
    double solar = 0, deckung1 = 0, deckung2 = 0;
    Kurzbilanz summe{};
  };
  Stundenjahr stundenjahrMitErgebnissen() {
    Stundenjahr j;
    bool bereit = true;
    m_anlage->vorausrechne(nullptr, bereit, nullptr);
    m_anlage->initrechne(true, nullptr);
    TSimZeit zeit;
    SetzeMinute(0, zeit);
    zeit.Schritt = 60;
    const TErgrecListe& e = m_anlage->getErgrecListe();
    for (int32_t stunde = 0; stunde < 8760; ++stunde) {
      m_anlage->kurzrechne(zeit, &j.summe);
      j.solar += e[4]->Wert;
      j.deckung1 += e[2]->Wert;
      j.deckung2 += e[2]->Wert2;
      NaechsterSchritt(zeit);
    }
    return j;
  }
};

TEST_F(SATypADurchlaufJahr, IsMadeWithItsFivePlacesThroughTheModuleManager) {
  for (const Variante& v : Varianten) {
    SCOPED_TRACE(v.klasse);
    TStdSA& anlage = neueDurchlaufanlage(v);
    const TKomponentenKennung& k = *anlage.getKennungPtr();
    EXPECT_EQ(k.Klassenname.str(), v.klasse);
    EXPECT_EQ(int32_t{k.Klassenindex}, v.klassenindex);
    EXPECT_EQ(int32_t{k.Parametergroesse}, 8040);
    EXPECT_EQ(int32_t{k.AnzahlUnterkomponenten}, 5);
    EXPECT_EQ(k.Typ.str(), "A10");
    const char* klassen[] = {"TWetter", "TWarmwasserverbraucher", v.kollektorklasse, "TWWspmon", "Tbrenner_mod"};
    ASSERT_EQ(anlage.getUnterkomponenten().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
      EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]));
    }
    EXPECT_EQ(platz(3).getKennungPtr()->Name.str(), "Solar beheizter VorwaErmspeicher");
    bool flag = false;
    std::string filter;
    platz(4).getAnzeigename(flag, filter, 255);
    EXPECT_NE(filter.find("DL=1"), std::string::npos) << filter;
    const Ergrec* solar = anlage.findeErgrecKurz("E Solar WW");
    ASSERT_NE(solar, nullptr);
    // The collector field or the circuit's loops supply this heat to the balance.
    EXPECT_EQ(solar->Bilanzkategorie, 0);
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// A record of the wrong size is refused; so is a component of another
// class in any place, with the place named.
TEST_F(SATypADurchlaufJahr, RefusesAWrongRecordAndAWrongClassInAnyPlace) {
  for (const Variante& v : Varianten) {
    SCOPED_TRACE(v.klasse);
    TStdSA& anlage = neueDurchlaufanlage(v);
    double falscherSatz = 0;
    try {
      anlage.getparams(&falscherSatz);
      ADD_FAILURE() << "no exception";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
    }
    for (size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      erwarteFremdeKlasseAbgelehnt(anlage, i);
    }
  }
}

TEST_F(SATypADurchlaufJahr, RunsPlausibleYearsThatBalanceAndRepeatThemselves) {
  double deckungFeld = 0.0;
  for (const Variante& v : Varianten) {
    SCOPED_TRACE(v.klasse);
    TStdSA& anlage = neueDurchlaufanlage(v);
    const std::string erste = minutenjahr();
    keineMeldungen();
    EXPECT_EQ(zeilen(erste), 8760u);

    auto info = std::make_unique<TMainInfo>();
    anlage.getmaininfo(*info);
    const double solar = jahr(anlage, "E Solar WW") / 1000;    // [kWh]
    const double heizer = jahr(platz(4), "E-Kess") / 1000;     // [kWh]
    const double zusatz = jahr(anlage, "E-ZusatzHzg") / 1000;  // [kWh]
    const double deckung = quotient(anlage, "Deckung WW");
    const double bedarf = jahr(platz(1), "E-WW Vorg.") / 1000;  // [kWh]
    const std::string p = v.klassenindex == 19 ? "Feld_" : "Kreis_";
    RecordProperty(p + "DeckungWW", std::to_string(deckung));
    RecordProperty(p + "ESolarWW_kWh", std::to_string(solar));
    RecordProperty(p + "EKess_kWh", std::to_string(heizer));
    RecordProperty(p + "EWWVorg_kWh", std::to_string(bedarf));

    EXPECT_GT(deckung, 0.7);
    EXPECT_LT(deckung, 0.95);
    EXPECT_GT(heizer, 150.0);
    EXPECT_LT(heizer, 900.0);
    EXPECT_NEAR(zusatz, heizer, 1e-6) << "the store has no element";
    EXPECT_NEAR(bedarf, 2450.0, 250.0);
    EXPECT_NEAR(deckung, solar / (solar + zusatz), 1e-9);
    EXPECT_NEAR(info->DeckungWW, deckung, 1e-12);
    EXPECT_NEAR(info->ESolarWW / 1000, solar, 0.02 * solar);
    if (v.klassenindex == 19) deckungFeld = deckung;
    else EXPECT_NEAR(deckung, deckungFeld, 0.1) << "the circuit's year lies near the field's";

    Bilanzpruefsatz satz;
    anlage.bilanzpruefen(&satz);
    RecordProperty(p + "Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
    EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
        << "in " << double{satz.EnergieEin} << " Wh, out " << double{satz.EnergieAus} << " Wh";

    // The energy-flow picture through the shipped template: the largest
    // arrow gets the full width; the heater's arrows carry its energies.
    pugi::xml_document schema;
    ASSERT_TRUE(schema.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A10.xml").c_str()));
    pugi::xml_node wurzel = schema.document_element();
    anlage.FillEnergieSchema(wurzel, *info);
    erwarteVollenPfeil(wurzel);
    const pugi::xml_node objekte = wurzel.child("objects");
    for (const char* id : {"34", "35", "12"})
      EXPECT_GT(objekte.find_child_by_attribute("arrow", "id", id).attribute("width").as_double(), 0.0) << id;

    const std::string zweite = minutenjahr();
    EXPECT_TRUE(zweite == erste) << "the second run differs";

    // The hourly quick run: the store's zones and the heater topping up the
    // hour's draw; its own results carry its solar heat.
    const Stundenjahr stunden = stundenjahrMitErgebnissen();
    const double solarStunden = stunden.summe[1] / 1000, zusatzStunden = stunden.summe[4] / 1000;
    const double deckungStunden = stunden.deckung1 / stunden.deckung2;
    RecordProperty(p + "Stunden_DeckungWW", std::to_string(deckungStunden));
    RecordProperty(p + "Stunden_ESolarWW_kWh", std::to_string(solarStunden));
    RecordProperty(p + "Stunden_EZusatz_kWh", std::to_string(zusatzStunden));
    EXPECT_GT(deckungStunden, 0.0);
    EXPECT_NEAR(stunden.solar, stunden.summe[1], 1e-6 * stunden.summe[1]);
    EXPECT_NEAR(deckungStunden, deckung, 0.1);
    EXPECT_NEAR(solarStunden, solar, 0.15 * solar);
    // The hour's store takes somewhat less solar heat than the minutes', so
    // its heater adds somewhat more; the tap drawing the heater's water
    // keeps it well below twice the minute run's.
    EXPECT_NEAR(zusatzStunden, heizer, 0.5 * heizer);
  }
}

// A minute computed again after a discarded pass gives what a single pass
// gives.
TEST_F(SATypADurchlaufJahr, ARepeatedMinuteGivesTheSameState) {
  for (const Variante& v : Varianten) {
    SCOPED_TRACE(v.klasse);
    TStdSA& anlage = neueDurchlaufanlage(v);
    const std::vector<double> einmal = mittag(anlage, false);
    const std::vector<double> wiederholt = mittag(anlage, true);
    EXPECT_EQ(wiederholt, einmal);
  }
}

// The circuit's collector-circuit operations, and a year with two loops
// whose balance values are the loops' sums.
TEST_F(SATypADurchlaufJahr, TheCircuitVariantSumsItsTwoLoops) {
  TStdSA& anlage = neueDurchlaufanlage(Varianten[1]);
  EXPECT_TRUE(anlage.zweiKollektorkreisemoeglich());
  EXPECT_FALSE(anlage.zweiKollektorkreisevorhanden());
  anlage.kollektorkreishinzufuegen();
  EXPECT_TRUE(anlage.zweiKollektorkreisevorhanden());
  ASSERT_NE(anlage.getkollektorkreis2_obj(), nullptr);
  minutenjahr();
  keineMeldungen();

  const TEnergiebilanz w = erwarteKreissummen(anlage);

  auto info = std::make_unique<TMainInfo>();
  anlage.getmaininfo(*info);
  EXPECT_TRUE(info->hatZwei_Kolls_OW);
  EXPECT_EQ(info->Energiebilanz[6], w[6]);
  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  anlage.kollektorkreisentfernen();
  EXPECT_FALSE(anlage.zweiKollektorkreisevorhanden());
}

// The quick design sizes the store as the type-A system does on the same
// components: (storage days + 1.5) times the daily demand for a reachable
// fraction, nothing else, and no second store.
TEST_F(SATypADurchlaufJahr, TheQuickDesignSizesTheStoreLikeTypeA) {
  const auto auslegung = [&](const char* klasse, const char* name) {
    GibKomponenteFrei(m_anlage);
    TAbstractKomp& anlage = neueAnlage(klasse, name);
    bool bereit = true;
    anlage.vorausrechne(nullptr, bereit, nullptr);
    auto d = std::make_unique<TQUEL_assiData>();
    anlage.TSSchnellauslegung(1, d.get());
    anlage.TSSchnellauslegung(3, d.get());
    return d;
  };
  const auto a = auslegung("Tsatypa", "Typ A");
  const auto d = auslegung("Tsatypa_Durchlauf", "Durchlauferhitzer");
  EXPECT_EQ(double{d->Auslegungswert}, 0.5);
  EXPECT_EQ(d->KesselVorhanden, 1);
  EXPECT_EQ(d->Kesseldatei.str(), platz(4).getKennungPtr()->Typ.str());
  EXPECT_EQ(d->Speicherdatei.str(), platz(3).getKennungPtr()->Typ.str());
  int erreichbar = 0;
  for (int i = 0; i < AuslegungStufen; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d->Erreichbar[i], a->Erreichbar[i]);
    erreichbar += d->Erreichbar[i];
    EXPECT_NEAR(d->Speicher1[i], a->Speicher1[i], 1e-9);
    EXPECT_EQ(double{d->Speicher2[i]}, 0.0);
  }
  EXPECT_GT(erreichbar, 0);
}

}  // namespace
