// The heating-rod systems as the program runs them and as the example
// project holds them: made through the module manager with their default
// components (the variant with a solar circuit keeping one loop), on the
// shipped weather of 45° N 8° E, through a whole year in 6-minute steps with
// hourly rows, and through the hourly quick run.
//
// Hand estimate beside the type-A system with the same collectors, store,
// draw and weather ("Deckung WW" 0.89, about 2,450 kWh of hot water): the
// rod heats the same upper part of the same store to the same set
// temperature as the boiler does there, so the store runs as warm and the
// collectors yield about as much; the solar fraction lies near type A's
// (0.75 to 0.95, within 0.08 of it). The rod covers the rest of the demand,
// the circulation and the store's losses above its level: about 0.1 to 0.25
// of some 2,900 kWh, i.e. 150 to 800 kWh. The circuit's loop carries the
// same collectors under its own control, so its year lies within 0.1 of
// the field's.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/brennstoffauswahl.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

struct Variante {
  const char* klasse;
  const char* name;
  int32_t klassenindex;
  int32_t parametergroesse;
  size_t lanze;  // the byte of the loading-lance copy
  const char* kollektorklasse;
};
const Variante Varianten[] = {
    {"Tsaelektro", "Elektroheizstab", 8, 8040, 8039, "TKollektorfelder1"},
    {"TsaelektroOW", "Elektroheizstab mit Solarkreis", 33, 32, 28, "Tsolarkreis"},
};
constexpr size_t PlatzKessel = 4;

class SAElektroJahr : public AnlagenJahr {
 protected:
  // The example's variant: a new circuit holds six loops, the example keeps
  // `kreise` of them.
  TStdSA& neueElektroanlage(const Variante& v, int kreise = 1) {
    GibKomponenteFrei(m_anlage);
    auto& anlage = static_cast<TStdSA&>(neueAnlage(v.klasse, v.name));
    if (anlage.zweiKollektorkreisemoeglich()) {
      for (int i = 0; i < 6; ++i) anlage.kollektorkreisentfernen();
      for (int i = 1; i < kreise; ++i) anlage.kollektorkreishinzufuegen();
    }
    return anlage;
  }
  // The hourly run's annual values from the system's own results.
  struct Stundenjahr {
    double solar = 0, zusatz = 0, deckung1 = 0, deckung2 = 0, einsparung = 0;
    double verluste = 0, inhalt = 0;  // the store's losses and its content's gain [Wh]
    Kurzbilanz summe{};
  };
  Stundenjahr stundenjahrMitErgebnissen() {
    Stundenjahr j;
    const TErgrecListe& e = m_anlage->getErgrecListe();
    j.summe = stundenjahr([&] {
      j.einsparung += e[0]->Wert;
      j.deckung1 += e[2]->Wert;
      j.deckung2 += e[2]->Wert2;
      j.solar += e[4]->Wert;
      j.zusatz += e[5]->Wert;
      const TErgrecListe& speicher = platz(3).getErgrecListe();
      j.verluste += speicher[0]->Wert;
      j.inhalt += speicher[1]->Wert;
    });
    return j;
  }
  std::string ladezeile(TStdSA& anlage) {
    Ladeinfo info{};
    anlage.getladeinfoZeile(info);
    return anlage.getKennungPtr()->Typ.str();
  }
  double deckungTypA() {
    GibKomponenteFrei(m_anlage);
    neueAnlage("Tsatypa", "Typ A");
    minutenjahr();
    return quotient(*m_anlage, "Deckung WW");
  }
};

TEST_F(SAElektroJahr, IsMadeWithFourComponentsAndAnEmptyHeaterPlace) {
  TBrennstoffRecord strom{};
  setzeBrennstoffNachIndex(1, strom);
  for (const Variante& v : Varianten) {
    SCOPED_TRACE(v.klasse);
    TStdSA& anlage = neueElektroanlage(v);
    const TKomponentenKennung& k = *anlage.getKennungPtr();
    EXPECT_EQ(k.Klassenname.str(), v.klasse);
    EXPECT_EQ(int32_t{k.Klassenindex}, v.klassenindex);
    EXPECT_EQ(int32_t{k.Parametergroesse}, v.parametergroesse);
    EXPECT_EQ(int32_t{k.AnzahlUnterkomponenten}, 5);
    EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0");
    const char* klassen[] = {"TWetter", "TWarmwasserverbraucher", v.kollektorklasse, "TWWspbiv"};
    ASSERT_EQ(anlage.getUnterkomponenten().size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
      EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]));
    }
    EXPECT_EQ(anlage.getUnterkomponenten()[PlatzKessel], nullptr);
    const Ergrec* solar = anlage.findeErgrecKurz("E Solar WW");
    ASSERT_NE(solar, nullptr);
    // The collector field or the circuit's loops supply this heat to the balance.
    EXPECT_EQ(solar->Bilanzkategorie, 0);

    // A new system values its solar heat against electricity with the
    // block's efficiency.
    const TSystemdaten& block = anlage.Systemdatenblock();
    EXPECT_EQ(block.Referenzflag, 1);
    EXPECT_EQ(double{block.Referenznutzungsgrad}, 0.78);
    EXPECT_EQ(block.Referenzbrennstoff.Name.str(), strom.Name.str());
    EXPECT_EQ(block.Brennstoff2.Name.str(), strom.Name.str());
    EXPECT_EQ(double{block.Referenzbrennstoff.Heizwert}, double{strom.Heizwert});

    // The store's lance chooses the load line's scheme code.
    EXPECT_EQ(ladezeile(anlage), "A1.2");
    dynamic_cast<TUrKomp&>(anlage).Parameterbytes()[v.lanze] = 1;
    EXPECT_EQ(ladezeile(anlage), "A1.3");

    // A firm's system gets its tag; only the field's system filters its
    // store library by firm and exchangers.
    anlage.getKennungPtr()->Hersteller = "Dressel & CO";
    anlage.setzekomponenten();
    bool flag = false;
    std::string filter;
    platz(3).getAnzeigename(flag, filter, 255);
    EXPECT_EQ(filter.find("FA=Dressel;WTU=1;WTO=1") != std::string::npos, v.klassenindex == 8) << filter;
    EXPECT_EQ(filter.find("FA=") != std::string::npos, v.klassenindex == 8) << filter;
    // The new store has its rod.
    auto info = std::make_unique<TMainInfo>();
    platz(3).getmaininfo(*info);
    EXPECT_NE(info->EHeizstab, -1.0);
    // The summary carries the block's fuel before any run.
    anlage.getmaininfo(*info);
    EXPECT_EQ(info->Brennstoff.Name.str(), strom.Name.str());

  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// A record of the wrong size is refused; so is a component of another
// class in any place, the empty heater place too, with the place named.
TEST_F(SAElektroJahr, RefusesAWrongRecordAndAWrongClassInAnyPlace) {
  for (const Variante& v : Varianten) {
    SCOPED_TRACE(v.klasse);
    TStdSA& anlage = neueElektroanlage(v);
    double falscherSatz = 0;
    try {
      anlage.getparams(&falscherSatz);
      ADD_FAILURE() << "no exception";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
    }
    for (size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      if (i == 3)
        erwarteFremdeKlasseAbgelehnt(anlage, i, "WWspmon", "TWWspmon");
      else
        erwarteFremdeKlasseAbgelehnt(anlage, i);
    }
  }
}

TEST_F(SAElektroJahr, RunsPlausibleYearsThatBalanceAndRepeatThemselves) {
  const double deckungA = deckungTypA();
  RecordProperty("TypA_DeckungWW", std::to_string(deckungA));
  double deckungFeld = 0.0;
  for (const Variante& v : Varianten) {
    SCOPED_TRACE(v.klasse);
    TStdSA& anlage = neueElektroanlage(v);
    const std::string erste = minutenjahr();
    keineMeldungen();
    EXPECT_EQ(zeilen(erste), 8760u);

    auto info = std::make_unique<TMainInfo>();
    anlage.getmaininfo(*info);
    const double solar = jahr(anlage, "E Solar WW") / 1000;    // [kWh]
    const double stab = jahr(platz(3), "E-el HS") / 1000;      // [kWh]
    const double zusatz = jahr(anlage, "E-ZusatzHzg") / 1000;  // [kWh]
    const double deckung = quotient(anlage, "Deckung WW");
    const std::string p = v.klassenindex == 8 ? "Feld_" : "Kreis_";
    RecordProperty(p + "DeckungWW", std::to_string(deckung));
    RecordProperty(p + "ESolarWW_kWh", std::to_string(solar));
    RecordProperty(p + "EelHS_kWh", std::to_string(stab));

    EXPECT_GT(deckung, 0.75);
    EXPECT_LT(deckung, 0.95);
    EXPECT_NEAR(deckung, deckungA, 0.08);
    EXPECT_GT(stab, 150.0);
    EXPECT_LT(stab, 800.0);
    EXPECT_NEAR(zusatz, stab, 1e-6 * stab) << "the rod is all the auxiliary heat";
    EXPECT_NEAR(deckung, solar / (solar + zusatz), 1e-9);
    if (v.klassenindex == 8) deckungFeld = deckung;
    else EXPECT_NEAR(deckung, deckungFeld, 0.1) << "the circuit's year lies near the field's";

    // No boiler: the summary says so and carries the system's fuel.
    EXPECT_NEAR(info->DeckungWW, deckung, 1e-12);
    EXPECT_EQ(info->Kesselbez.str(), "Kein Kessel vorhanden");
    EXPECT_EQ(info->KesselHersteller.str(), "Kein Kessel vorhanden");
    EXPECT_EQ(info->KesselTyp.str(), "Kein Kessel vorhanden");
    EXPECT_EQ(info->KesselArt.str(), "Kein Kessel vorhanden");
    EXPECT_EQ(info->KesselLeistung, 0.0);
    EXPECT_EQ(info->Brennstoff.Name.str(), anlage.Systemdatenblock().Referenzbrennstoff.Name.str());
    EXPECT_NEAR(info->ESolarWW / 1000, solar, 0.02 * solar);

    Bilanzpruefsatz satz;
    anlage.bilanzpruefen(&satz);
    RecordProperty(p + "Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
    EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
        << "in " << double{satz.EnergieEin} << " Wh, out " << double{satz.EnergieAus} << " Wh";

    // The energy-flow picture through the shipped template: the largest
    // arrow gets the full width, the boiler and its arrows are hidden, the
    // rod's arrow shows while the store has a rod.
    const auto schema = [&](double heizstab) {
      auto doc = std::make_unique<pugi::xml_document>();
      EXPECT_TRUE(doc->load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A1.xml").c_str()));
      pugi::xml_node wurzel = doc->document_element();
      info->EHeizstab = heizstab;
      anlage.FillEnergieSchema(wurzel, *info);
      return doc;
    };
    const auto sichtbar = [](const pugi::xml_document& doc, const char* art, const char* id) {
      return doc.document_element().child("objects").find_child_by_attribute(art, "id", id).attribute("visible").as_int();
    };
    const auto mitStab = schema(stab * 1000);
    erwarteVollenPfeil(mitStab->document_element());
    EXPECT_EQ(sichtbar(*mitStab, "graphic", "5"), 0);
    EXPECT_EQ(sichtbar(*mitStab, "arrow", "10"), 0);
    EXPECT_EQ(sichtbar(*mitStab, "arrow", "11"), 0);
    EXPECT_EQ(sichtbar(*mitStab, "arrow", "13"), 1);
    EXPECT_EQ(sichtbar(*mitStab, "arrow", "9"), satz.Zirkulation != 0.0 ? 1 : 0);
    EXPECT_EQ(sichtbar(*schema(-1.0), "arrow", "13"), 0) << "without a rod";

    const std::string zweite = minutenjahr();
    EXPECT_TRUE(zweite == erste) << "the second run differs";

    // The hourly quick run writes all six results, the rod's heat as the
    // auxiliary heat. The store's hour meets the whole demand and balances:
    // solar heat and the rod's cover the delivery, the losses and the
    // content's gain. It heats its two upper zones with the rod, where the
    // minute step heats the water above the rod: the store runs warmer, the
    // collectors yield a little less, the rod adds more, and the fraction
    // comes out a few points lower, as type A's hour does.
    const Stundenjahr stunden = stundenjahrMitErgebnissen();
    const double solarStunden = stunden.solar / 1000, zusatzStunden = stunden.zusatz / 1000;
    const double deckungStunden = stunden.deckung1 / stunden.deckung2;
    RecordProperty(p + "Stunden_DeckungWW", std::to_string(deckungStunden));
    RecordProperty(p + "Stunden_ESolarWW_kWh", std::to_string(solarStunden));
    RecordProperty(p + "Stunden_EZusatz_kWh", std::to_string(zusatzStunden));
    RecordProperty(p + "Stunden_Bedarf_kWh", std::to_string(stunden.summe[12] / 1000));
    RecordProperty(p + "Stunden_Lieferung_kWh", std::to_string(stunden.summe[13] / 1000));
    RecordProperty(p + "Stunden_Verluste_kWh", std::to_string(stunden.verluste / 1000));
    RecordProperty(p + "Stunden_Inhalt_kWh", std::to_string(stunden.inhalt / 1000));
    EXPECT_NEAR(stunden.solar, stunden.summe[1], 1e-6 * stunden.summe[1]);
    EXPECT_NEAR(stunden.zusatz, stunden.summe[4], 1e-6 * stunden.summe[4]);
    EXPECT_NEAR(stunden.deckung2, stunden.solar + stunden.zusatz, 1e-6 * stunden.deckung2)
        << "the fraction's base is the solar heat and the rod's";
    const double bedarf = stunden.summe[12], lieferung = stunden.summe[13];
    EXPECT_NEAR(lieferung, bedarf, 0.01 * bedarf);
    EXPECT_NEAR(stunden.solar + stunden.zusatz, lieferung + stunden.verluste + stunden.inhalt, 0.01 * lieferung);
    EXPECT_NEAR(deckungStunden, deckung, 0.07);
    EXPECT_NEAR(solarStunden, solar, 0.1 * solar);
    EXPECT_GT(zusatzStunden, zusatz);
    EXPECT_LT(zusatzStunden, 2.0 * zusatz);
  }
}

// The savings divide the solar heat by the block's efficiency while the
// system compares with its own fuel, else by 1, the empty heater place's
// preset.
TEST_F(SAElektroJahr, TheSavingsUseTheBlocksEfficiencyOrOne) {
  TStdSA& anlage = neueElektroanlage(Varianten[0]);
  const double mitBlock = stundenjahrMitErgebnissen().einsparung;
  anlage.Systemdatenblock().Referenzflag = 0;
  const double ohne = stundenjahrMitErgebnissen().einsparung;
  EXPECT_GT(mitBlock, 0.0);
  EXPECT_NEAR(ohne / mitBlock, 0.78, 1e-9);
}

// A minute computed again after a discarded pass gives what a single pass
// gives.
TEST_F(SAElektroJahr, ARepeatedMinuteGivesTheSameState) {
  for (const Variante& v : Varianten) {
    SCOPED_TRACE(v.klasse);
    TStdSA& anlage = neueElektroanlage(v);
    const std::vector<double> einmal = mittag(anlage, false);
    const std::vector<double> wiederholt = mittag(anlage, true);
    EXPECT_EQ(wiederholt, einmal);
  }
}

// The circuit's collector-circuit operations, and a year with two loops
// whose balance values are the loops' sums.
TEST_F(SAElektroJahr, TheCircuitVariantSumsItsTwoLoops) {
  TStdSA& anlage = neueElektroanlage(Varianten[1]);
  EXPECT_TRUE(anlage.zweiKollektorkreisemoeglich());
  EXPECT_FALSE(anlage.zweiKollektorkreisevorhanden());
  anlage.kollektorkreishinzufuegen();
  EXPECT_TRUE(anlage.zweiKollektorkreisevorhanden());
  ASSERT_NE(anlage.getkollektorkreis2_obj(), nullptr);
  minutenjahr();
  keineMeldungen();

  const TEnergiebilanz w = erwarteKreissummen(anlage);
  EXPECT_DOUBLE_EQ(w[12], jahr(platz(3), "E-el HS"));

  auto info = std::make_unique<TMainInfo>();
  anlage.getmaininfo(*info);
  EXPECT_TRUE(info->hatZwei_Kolls_OW);
  EXPECT_DOUBLE_EQ(info->ESolarWW, jahr(anlage, "E Solar WW"));
  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  anlage.kollektorkreisentfernen();
  EXPECT_FALSE(anlage.zweiKollektorkreisevorhanden());
}

// The quick design offers no heater and keeps the empty place empty; the
// store is chosen by its type.
TEST_F(SAElektroJahr, TheQuickDesignLeavesTheHeaterPlaceEmpty) {
  for (const Variante& v : Varianten) {
    SCOPED_TRACE(v.klasse);
    TStdSA& anlage = neueElektroanlage(v);
    bool bereit = true;
    anlage.vorausrechne(nullptr, bereit, nullptr);
    auto d = std::make_unique<TQUEL_assiData>();
    d->Kesseldatei = "alt.kes";
    anlage.TSSchnellauslegung(1, d.get());
    EXPECT_EQ(double{d->Auslegungswert}, 0.5);
    EXPECT_EQ(d->Kesseldatei.str(), "");
    EXPECT_EQ(d->KesselBehalten, 1);
    EXPECT_EQ(d->SpeicherVorhanden, 1);
    EXPECT_EQ(d->Speicherdatei.str(), platz(3).getKennungPtr()->Typ.str());
    d->SpeicherBehalten = 1;
    d->Variantenname = "Ausgelegt";
    anlage.TSSchnellauslegung(2, d.get());
    EXPECT_EQ(anlage.getKennungPtr()->Name.str(), "Ausgelegt");
    EXPECT_EQ(anlage.getUnterkomponenten()[PlatzKessel], nullptr);
    keineMeldungen();
  }
}

// A heater the quick design puts in the heater place is set up with the
// run: its fuel names its result, and the year runs and balances.
TEST_F(SAElektroJahr, AHeaterInTheHeaterPlaceIsSetUp) {
  TAbstractKomp* heizer = nullptr;
  m_bindung.getobj("Kessel", "Tbrenner_mod", &heizer);
  ASSERT_NE(heizer, nullptr);
  heizer->init(true, "Heizer", nullptr, nullptr, 0, 0);
  const std::string datei = pfad("heizer.kom");
  SpeichereKomponentendatei(*heizer, datei);
  GibKomponenteFrei(heizer);

  TStdSA& anlage = neueElektroanlage(Varianten[0]);
  bool bereit = true;
  anlage.vorausrechne(nullptr, bereit, nullptr);
  auto d = std::make_unique<TQUEL_assiData>();
  anlage.TSSchnellauslegung(1, d.get());
  d->SpeicherBehalten = 1;
  d->KesselBehalten = 0;
  d->Kesseldatei = datei;
  anlage.TSSchnellauslegung(2, d.get());
  ASSERT_NE(anlage.getUnterkomponenten()[PlatzKessel], nullptr);
  minutenjahr();
  keineMeldungen();
  EXPECT_EQ(platz(PlatzKessel).findeErgrecKurz("siehe Initrechne"), nullptr);
  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
}

}  // namespace
