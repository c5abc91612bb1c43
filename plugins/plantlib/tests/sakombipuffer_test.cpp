// The combi-buffer system with stand-ins for its seven components: what a
// new system holds, how it binds and sizes its places, the minute step's
// hand-over between store and boiler through the store's flag byte, the
// hour's results and the summary.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/plantlib/sakombipuffer.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/kombiattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

// Makes the system and stand-ins of its places, leaving out the classes
// named in `Fehlend`; the store is of the class `Speicherklasse`.
struct TKombipufferFabrik {
  static inline std::set<std::string> Fehlend;
  static inline const char* Speicherklasse = "TKombiSpWT";
  static constexpr const char* Anlagenklasse = "Tsakombipuffer";

  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    if (TAbstractKomp* k = ErzeugeHeizungsattrappe(klasse)) return k;
    TAbstractKomp* k = nullptr;
    if (klasse == Anlagenklasse)
      k = new TSAKombipuffer;
    else if (klasse == "TKombiSpWT")
      k = new TAttrappeKombi(Speicherklasse);
    else
      return TAttrappenFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SAKombipufferTest : public KombiAttrappenTest<TSAKombipuffer, TKombipufferFabrik> {
 protected:
  TAttrappeFeld& feld() { return platz<TAttrappeFeld>(KombiPlatzKollektorfeld); }
  double wert(size_t i) { return ergebnis(i).Wert; }
  double wert2(size_t i) { return ergebnis(i).Wert2; }
};

using P = TSAKombipuffer;

TEST_F(SAKombipufferTest, ANewSystemHasItsIdentitySevenPlacesEightResultsAndDefaults) {
  TSAKombipuffer& anlage = neueAnlage();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(k.Klassenname.str(), "Tsakombipuffer");
  EXPECT_EQ(int32_t{k.Klassenindex}, 9);
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=1;KombiSp=1;Puffer=0;Tank=0");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 152);
  // Shown with its heating before its first run.
  EXPECT_EQ(anlage.Parameter().HTKreis, 1);
  EXPECT_EQ(anlage.Parameter().NTKreis, 1);
  Ladeinfo zeile;
  anlage.getladeinfoZeile(zeile);
  EXPECT_EQ(k.Typ.str(), "A5.5");
  const auto& plaetze = anlage.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 7u);
  for (size_t i = 0; i < plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(plaetze[i]);
    EXPECT_TRUE(PasstInPlatz(SAKombiPlaetze[i], plaetze[i]->getKennungPtr()->Klassengruppe.str(),
                             plaetze[i]->getKennungPtr()->Klassenname.str()));
  }
  const char* const namen[] = {"Einsp. HeizoEl", "Verm. CO2-Emissionen", "Deckung Ges.",  "Nutzungsgrad",
                               "E-ZusatzHzg",    "E-Solar",              "NH -> Kombisp", "Kombisp -> Heizkreis"};
  const int32_t arten[] = {6, 10, 5, 5, 1, 1, 1, 1};
  const TErgrecListe& liste = anlage.getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(namen));
  for (size_t i = 0; i < liste.size(); ++i) {
    SCOPED_TRACE(namen[i]);
    EXPECT_EQ(liste[i]->Kurzname.str(), namen[i]);
    EXPECT_EQ(int32_t{liste[i]->Einheit}, arten[i]);
  }

  std::memset(&anlage.Parameter(), 0xAB, sizeof anlage.Parameter());
  anlage.setzedefaultwerte(0, nullptr);
  const double raum = anlage.Parameter().Raumtemperatur;
  EXPECT_EQ(raum, 20.0);
  EXPECT_EQ(anlage.Parameter().WWVorrang, 1);
  EXPECT_EQ(anlage.Parameter().Reserve8[0], 0xAB) << "the other bytes stay as they were";

  // A class built on this one makes its own identity and places.
  struct TAbgeleitet : TSAKombipuffer {};
  TAbgeleitet abgeleitet;
  abgeleitet.init(true, "Abgeleitet", nullptr, nullptr, 0, 0);
  EXPECT_TRUE(abgeleitet.getUnterkomponenten().empty());
  EXPECT_EQ(abgeleitet.getErgrecListe().size(), size_t{P::PufAnzahl});
  abgeleitet.done();
}

// The store gets an all-zero settings record and lists the firm's
// combination buffers; only Marbeck has a firm code.
TEST_F(SAKombipufferTest, BindsTheStoreWithAnEmptyRecordAndTheBufferFilter) {
  struct Fall {
    const char* hersteller;
    const char* filter;
  };
  const Fall faelle[] = {
      {"Standard", "Puff=1"},
      {"Marbeck International KG", "FA=Marbeck;Puff=1"},
      {"Dressel & CO", "Puff=1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hersteller);
    neueAnlage();
    anlage().getKennungPtr()->Hersteller = f.hersteller;
    speicher().Einstellung.mitExternemKreis = 7;
    anlage().setzekomponenten();
    const TKombiEinstellung leer{};
    EXPECT_EQ(std::memcmp(&speicher().Einstellung, &leer, sizeof leer), 0);
    EXPECT_EQ(speicher().Anzeigename, f.filter);
  }
}

// An empty place or weather without hourly values refuses the run with a
// warning; set-up and step with an empty place do nothing.
TEST_F(SAKombipufferTest, AnEmptyPlaceOrMissingClimateRefusesTheRun) {
  struct Fall {
    const char* fehlend;
    bool klimadaten;
    const char* text;
  };
  const Fall faelle[] = {
      {"Tbrenner_mod", true, "Kessel"},
      {"", false, "Klimadaten nicht gefunden"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    TKombipufferFabrik::Fehlend = {f.fehlend};
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", "Tsakombipuffer");
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
    wetter().MitKlimadaten = f.klimadaten;
    meldungen.Meldungen.clear();
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_FALSE(bereit);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_NE(meldungen.Meldungen[0].Text.find(f.text), std::string::npos);
    anlage().initrechne(true, nullptr);
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    Kurzbilanz summe{};
    anlage().kurzrechne(zeitpunkt(720, 60), &summe);
    EXPECT_EQ(summe[1], 0.0);
  }
}

// The field runs without its own exchanger and is never offered matched
// flow, also for a manufacturer's system of marker 1 and when the scheme
// sets it up again.
TEST_F(SAKombipufferTest, TheFieldIsNeverOfferedMatchedFlow) {
  neueAnlage().getKennungPtr()->Markierung = 1;
  bereiteVor();
  const TKollektorfeldKonfig vorher = feld().Konfig;
  EXPECT_NE(vorher.Wetter, nullptr);
  EXPECT_EQ(vorher.WTOption, WTOptionOhne);
  EXPECT_EQ(vorher.MatchedFlowAngeboten, 0);
  TPunkt ende;
  anlage().initpaint({0, 0}, ende, true);
  EXPECT_EQ(feld().Konfig.MatchedFlowAngeboten, 0);
}

TEST_F(SAKombipufferTest, TheBoilerLoopCarriesTheLargerPowerAtTenKelvinAndAtLeast100KgPerHour) {
  struct Fall {
    double heizlast, volumen, soll, leistung, massenstrom;
  };
  const Fall faelle[] = {
      {6000.0, 0.2, 60.0, 5805.5556, 0.14354},
      {0.0, 0.01, 45.0, 203.1944, 1.0 / 36.0},  // 0.00486 kg/s raised to the floor
      {0.0, 0.2, 60.0, 5805.5556, 0.13889},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.heizlast);
    const double leistung = warmwasserNachheizleistung(f.soll - 10.0, f.volumen);
    EXPECT_NEAR(leistung, f.leistung, 1e-4);
    EXPECT_NEAR(kesselkreisMassenstrom(f.heizlast, leistung), f.massenstrom, 1e-5);
  }
  EXPECT_EQ(kesselkreisMassenstrom(0.0, 203.1944), 1.0 / 36.0);

  // Through the system: the stand-ins' 8 kW load beats 0.16 m³ at 50 °C.
  neueAnlage();
  bereiteVor();
  EXPECT_NEAR(anlage().Ladeleistung(), 0.16 * 1000.0 / 7200.0 * 4180.0 * 40.0, 1e-9);
  EXPECT_NEAR(anlage().Ladekreis(), 8000.0 / 41800.0, 1e-12);
}

// The first step starts with the flag byte 0: no flow from the boiler;
// the boiler is asked only when the store asks in that step, and its
// operating state lets the loop flow in the next.
TEST_F(SAKombipufferTest, TheStoresFlagByteCarriesTheBoilersStateInAndTheStoresDemandOut) {
  neueAnlage();
  bereiteVor();
  speicher().Soll = 63.0;
  TSimZeit zeit = zeitpunkt(720, 6);
  anlage().rechne(zeit, nullptr);
  NaechsterSchritt(zeit);
  speicher().Fordert = true;
  anlage().rechne(zeit, nullptr);

  const std::vector<TKombiSchnittstelle>& s = speicher().Eingaben;
  const std::vector<TKesselSchritt>& k = kessel().Eingaben;
  ASSERT_EQ(s.size(), 2u);
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(s[0].NHAnforderung, 0);
  EXPECT_EQ(s[0].mKessel, 0.0);
  EXPECT_EQ(k[0].Anforderung, 0);
  EXPECT_EQ(k[0].Volumenstrom, 0.0);
  // The stand-in boiler is in operation: the second step's loop flows.
  EXPECT_EQ(s[1].NHAnforderung, 1);
  EXPECT_EQ(s[1].mKessel, anlage().Ladekreis());
  EXPECT_EQ(s[1].TKesselVL, 21.0) << "the boiler's outlet of the step before";
  EXPECT_EQ(k[1].Anforderung, 1);
  EXPECT_EQ(k[1].Volumenstrom, anlage().Ladekreis());
  EXPECT_EQ(k[1].Solltemperatur, 63.0);
  EXPECT_EQ(k[1].TRuecklauf, 40.0);
  const double flag = anlage().Schrittsaetze().Speicher.NHAnforderung;
  EXPECT_EQ(flag, 1.0);
  // The boiler's heat reached the store at the outlet it had before.
  EXPECT_NEAR(wert(P::PufKesselSpeicher), (21.0 - 40.0) * anlage().Ladekreis() * 4180.0, 1e-9);
  EXPECT_EQ(wert(P::PufZusatz), wert(P::PufKesselSpeicher));
}

TEST_F(SAKombipufferTest, TheStoreGetsTheMixedHeatingReturnOrNothingWithoutFlow) {
  struct Fall {
    double mHT, rHT, mNT, rNT, menge, ruecklauf;
  };
  const Fall faelle[] = {
      {0.0, 50.0, 0.0, 30.0, 0.0, 0.0},
      {0.1, 50.0, 0.3, 30.0, 0.4, 35.0},
      {0.0, 50.0, 0.2, 30.0, 0.2, 30.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.mNT + f.mHT);
    neueAnlage();
    bereiteVor();
    heizkreis().Antwort.MassenstromHT = f.mHT;
    heizkreis().Antwort.RuecklaufHT = f.rHT;
    heizkreis().Antwort.VorlaufSollHT = 55.0;
    heizkreis().Antwort.MassenstromNT = f.mNT;
    heizkreis().Antwort.RuecklaufNT = f.rNT;
    heizkreis().Antwort.VorlaufSollNT = 58.0;
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    const TKombiSchnittstelle s = speicher().Eingaben.back();
    EXPECT_NEAR(s.mHzg, f.menge, 1e-12);
    EXPECT_NEAR(s.THzgRL, f.ruecklauf, 1e-12);
    EXPECT_EQ(s.THzgVLSoll, 58.0) << "the larger of the circuits' supply temperatures";
    // The circuits were offered the store's heating outlet of the rest state.
    EXPECT_EQ(heizkreis().Eingaben.back().QuelleHT, 20.0);
    EXPECT_NEAR(wert(P::PufSpeicherHeizung), (35.0 - f.ruecklauf) * f.menge * 4180.0, 1e-9);
  }
}

TEST_F(SAKombipufferTest, TheHeatingSeasonStartsWithDemandOrBelowADailyMeanOf14) {
  struct Fall {
    double tagesmittel, bedarf;
    uint8_t heiztag;
  };
  const Fall faelle[] = {{14.0, 0.0, 0}, {13.99, 0.0, 1}, {14.0, 100.0, 1}, {20.0, 0.0, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.tagesmittel + f.bedarf);
    neueAnlage();
    wetter().Tagesmittel = f.tagesmittel;
    heizwaerme().Bedarf = f.bedarf;
    bereiteVor();
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    EXPECT_EQ(kessel().Eingaben.back().Heiztag, f.heiztag);
  }
}

// The results of a minute: the solar fraction over solar and boiler heat,
// the efficiency over the irradiation, the savings on the lower heating
// value; the priority byte changes nothing in the step.
TEST_F(SAKombipufferTest, TheMinutesResultsAndThePriorityOnlyReported) {
  std::vector<double> ergebnisse[2];
  for (uint8_t vorrang : {0, 1}) {
    SCOPED_TRACE(int{vorrang});
    neueAnlage();
    bereiteVor();
    anlage().Parameter().WWVorrang = vorrang;
    feld().Leistung = 2000.0;
    feld().Einstrahlung = 5000.0;
    speicher().Fordert = true;
    TSimZeit zeit = zeitpunkt(720, 6);
    for (int i = 0; i < 3; ++i) {
      anlage().rechne(zeit, nullptr);
      NaechsterSchritt(zeit);
    }
    for (size_t i = 0; i < P::PufAnzahl; ++i) ergebnisse[vorrang].push_back(wert(i));
    for (const TKombiSchnittstelle& s : speicher().Eingaben) ergebnisse[vorrang].push_back(s.mKessel);
    EXPECT_EQ(wert(P::PufSolar), 2000.0);
    EXPECT_EQ(wert(P::PufDeckungGes), 2000.0);
    EXPECT_EQ(wert2(P::PufDeckungGes), 2000.0 + wert(P::PufZusatz));
    EXPECT_EQ(wert(P::PufNutzungsgrad), 2000.0);
    EXPECT_EQ(wert2(P::PufNutzungsgrad), 5000.0);
    EXPECT_NEAR(wert(P::PufEinsparung), 2000.0 / 0.8 / Testoel().Heizwert, 1e-15);
    TMainInfo info{};
    anlage().getmaininfo(info);
    EXPECT_EQ(info.Warmwasservorrang, vorrang != 0);
    EXPECT_TRUE(info.TrennungWW_hzg_nichtmgl);
  }
  EXPECT_EQ(ergebnisse[0], ergebnisse[1]);
}

TEST_F(SAKombipufferTest, ARepeatedMinuteStartsFromTheSameRecords) {
  neueAnlage();
  bereiteVor();
  speicher().Fordert = true;
  heizkreis().Antwort.MassenstromNT = 0.1;
  heizkreis().Antwort.VorlaufSollNT = 45.0;
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(anlage());
  TSimZeit zeit = zeitpunkt(720, 6);
  for (int i = 0; i < 2; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    anlage().rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  zustand.Vorbereiten(zeit.Zaehler);
  anlage().rechne(zeit, nullptr);
  speicher().Fordert = false;  // what the discarded pass asked must not count
  zustand.Vorbereiten(zeit.Zaehler);
  zeit.Schritt = 1;
  anlage().rechne(zeit, nullptr);

  const std::vector<TKesselSchritt>& k = kessel().Eingaben;
  ASSERT_EQ(k.size(), 4u);
  EXPECT_EQ(k[3].Volumenstrom, k[2].Volumenstrom);
  EXPECT_EQ(k[3].TVorlauf, k[2].TVorlauf);
  EXPECT_NE(k[3].Anforderung, k[2].Anforderung) << "only this step's demand changed";
  EXPECT_EQ(heizkreis().Eingaben[3].QuelleNT, heizkreis().Eingaben[2].QuelleNT);
  const std::vector<TKombiSchnittstelle>& s = speicher().Eingaben;
  EXPECT_EQ(s[3].TWW, s[2].TWW);
  EXPECT_EQ(s[3].NHAnforderung, s[2].NHAnforderung);
  EXPECT_EQ(s[3].mKessel, s[2].mKessel);
  EXPECT_EQ(s[3].TKesselVL, s[2].TKesselVL);
}

// The hour writes every result: all auxiliary heat goes into the store and
// all heating heat leaves it.
TEST_F(SAKombipufferTest, TheHourWritesEveryResult) {
  neueAnlage();
  bereiteVor();
  feld().Leistung = 2000.0;
  feld().Einstrahlung = 5000.0;
  heizkreis().Antwort.LeistungNT = 4000.0;
  heizkreis().Antwort.MassenstromNT = 0.1;
  heizkreis().Antwort.RuecklaufNT = 30.0;
  Kurzbilanz summe{};
  anlage().kurzrechne(zeitpunkt(720, 60), &summe);

  // Accepted 1500 W of solar heat, 800 W of reheating, 300 W of solar heat
  // to the heating of its 4000 W.
  EXPECT_EQ(wert(P::PufSolar), 1500.0);
  EXPECT_EQ(wert(P::PufZusatz), 800.0 + 3700.0);
  EXPECT_EQ(wert(P::PufKesselSpeicher), 4500.0);
  EXPECT_EQ(wert(P::PufSpeicherHeizung), 4000.0);
  EXPECT_EQ(wert(P::PufDeckungGes), 1500.0);
  EXPECT_EQ(wert2(P::PufDeckungGes), 6000.0);
  EXPECT_EQ(wert(P::PufNutzungsgrad), 1500.0);
  EXPECT_EQ(wert2(P::PufNutzungsgrad), 5000.0);
  EXPECT_GT(wert(P::PufEinsparung), 0.0);
  EXPECT_EQ(summe[1], 1500.0);
  EXPECT_EQ(summe[2], 1200.0);
  EXPECT_EQ(summe[4], 4500.0);
  EXPECT_EQ(summe[5], 800.0);
  const TKesselSchritt k = kessel().Eingaben.back();
  EXPECT_EQ(k.Waerme, 4500.0);
  EXPECT_EQ(heizkreis().Eingaben.back().QuelleNT, 20.0);
}

// The hour hands the consumer the boiler's operating state of the hour
// before, as the minute step does: none before the first hour, the stand-in
// boiler's after it.
TEST_F(SAKombipufferTest, TheHourHandsTheConsumerTheBoilersStateOfTheHourBefore) {
  neueAnlage();
  bereiteVor();
  Kurzbilanz summe{};
  std::vector<int> zustand;
  for (int32_t stunde : {720, 780}) {
    anlage().kurzrechne(zeitpunkt(stunde, 60), &summe);
    zustand.push_back(anlage().Schrittsaetze().Verbraucher.MischgrenzeA);
  }
  EXPECT_EQ(zustand, (std::vector<int>{0, 1}));
}

// The summary counts the whole solar heat as hot water; the balance check
// counts the heating circuits' heat as output and the collector loop's heat
// as the solar heat.
TEST_F(SAKombipufferTest, TheSummaryTheEnergyBalanceAndTheBalanceCheck) {
  neueAnlage();
  bereiteVor();
  const auto jahr = [](TAttrappe& k, const char* name, double w) { k.E(name).Jahr = w; };
  const auto eigen = [&](size_t i, double w, double w2 = 0.0) {
    anlage().getErgrecListe()[i]->Jahr = w;
    anlage().getErgrecListe()[i]->Jahr2 = w2;
  };
  eigen(P::PufSolar, 2500.0);
  eigen(P::PufDeckungGes, 2500.0, 10000.0);
  eigen(P::PufNutzungsgrad, 2500.0, 6000.0);
  eigen(P::PufKesselSpeicher, 7500.0);
  eigen(P::PufSpeicherHeizung, 7000.0);
  TMainInfo info{};
  anlage().getmaininfo(info);
  EXPECT_EQ(info.ESolarWW, 2500.0);
  EXPECT_EQ(info.DeckungGes, 0.25);
  EXPECT_NEAR(info.Nutzungsgrad, 2500.0 / 6000.0, 1e-15);
  EXPECT_TRUE(info.TrennungWW_hzg_nichtmgl);
  EXPECT_TRUE(info.PufferSpohne);
  EXPECT_TRUE(info.WWSp2ohne);

  TEnergiebilanz w{};
  anlage().geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_EQ(w[10], 7500.0);
  EXPECT_EQ(w[23], 7000.0);
  EXPECT_EQ(w[20], 0.0);

  jahr(feld(), "E-KK", 2600.0);
  jahr(kessel(), "E-Kess", 7500.0);
  jahr(verbraucher(), "E-TWW", 2000.0);
  jahr(verbraucher(), "E-Zirk", 300.0);
  jahr(heizkreis(), "E-HK NT", 7000.0);
  jahr(speicher(), "WV-SP", 800.0);
  Bilanzpruefsatz satz{};
  anlage().bilanzpruefen(&satz);
  const double solar = satz.Solarwaerme, kk = satz.Kollektorkreiswaerme;
  EXPECT_EQ(solar, kk);
  EXPECT_EQ(kk, 2600.0);
  const double differenz = satz.Differenz;
  EXPECT_NEAR(differenz, 0.0, 1e-9);
}

TEST_F(SAKombipufferTest, ASavedSystemLoadsByteEqualAndBindsItsPlacesAgain) {
  TSAKombipuffer& a = neueAnlage();
  a.Parameter().WWVorrang = 0;
  a.Parameter().Raumtemperatur = 17.0;
  a.Parameter().Reserve45[3] = 0x5A;
  std::vector<uint8_t> vorher(sizeof a.Parameter());
  std::memcpy(vorher.data(), &a.Parameter(), vorher.size());
  const std::string datei = pfad("kombipuffer.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSAKombipuffer&>(*platz);
  std::vector<uint8_t> nachher(sizeof b.Parameter());
  std::memcpy(nachher.data(), &b.Parameter(), nachher.size());
  EXPECT_EQ(nachher, vorher);
  ASSERT_EQ(b.getUnterkomponenten().size(), 7u);
  auto& speicher = static_cast<TAttrappeKombi&>(*b.getUnterkomponenten()[KombiPlatzSpeicher]);
  EXPECT_EQ(speicher.Anzeigename, "Puff=1");
  EXPECT_EQ(b.getkollektorkreis1_obj(), b.getUnterkomponenten()[KombiPlatzKollektorfeld].get());
}

TEST_F(SAKombipufferTest, ReadsAPre1002BlockWithoutTakingItsOldSystemData) { ladeBlockVor1002<TSAKombidata>(); }

TEST_F(SAKombipufferTest, TheSchemeCodeFollowsStoreHeatingAndManufacturer) {
  struct Fall {
    const char* speicherklasse;
    bool heizkreis;
    const char* hersteller;
    const char* typ;
  };
  const Fall faelle[] = {
      {"TKombiSpWT", true, "Standard", "A5.5"},
      {"TKombiSpWT", true, "Marbeck International KG", "Marbeck A5.5"},
      {"TKombiSpTank", true, "Marbeck International KG", "Marbeck A5.4"},
      {"TKombiSpWT", true, "Ventrix", "VTX A5.5"},
      {"TKombiSpWT", false, "Ventrix", "A5.6"},
      {"TKombiSpTank", true, "Standard", "A5.4"},
      {"TKombiSpTank", false, "Marbeck International KG", "A5.7"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.speicherklasse) + " " + f.hersteller);
    TKombipufferFabrik::Speicherklasse = f.speicherklasse;
    neueAnlage();
    anlage().getKennungPtr()->Hersteller = f.hersteller;
    bereiteVor();
    const std::string merkmale = anlage().getKennungPtr()->Optionen.str();
    EXPECT_EQ(merkmale.substr(merkmale.size() - 6), std::string(f.speicherklasse) == "TKombiSpWT" ? "Tank=0" : "Tank=1");
    if (!f.heizkreis) anlage().Parameter().NTKreis = anlage().Parameter().HTKreis = 0;
    Ladeinfo zeile;
    EXPECT_TRUE(anlage().getladeinfoZeile(zeile));
    EXPECT_EQ(anlage().getKennungPtr()->Typ.str(), f.typ);
  }
  // A class built on it keeps its own code.
  anlage().getKennungPtr()->Klassenname = "TTAVSATYPKOMBIPUFFER";
  anlage().getKennungPtr()->Typ = "TAV 1";
  Ladeinfo zeile;
  anlage().getladeinfoZeile(zeile);
  EXPECT_EQ(anlage().getKennungPtr()->Typ.str(), "TAV 1");
}

TEST_F(SAKombipufferTest, OnlyTheThreeManufacturersSystemsGetTheLongReport) {
  struct Fall {
    const char* klasse;
    bool lang;
  };
  const Fall faelle[] = {
      {"Tsakombipuffer", false},         {"TTAVSATYPKOMBIPUFFER", true}, {"TLqvSATYPKOMBIPUFFER", true},
      {"TOSSATYPKOMBIPUFFER", true},     {"TDRESATYPKOMBIPUFFER", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    neueAnlage();
    anlage().getKennungPtr()->Klassenname = f.klasse;
    pugi::xml_document doc;
    pugi::xml_node bericht = doc.append_child("Bericht");
    anlage().SchreibeBericht(bericht);
    std::ostringstream text;
    doc.save(text);
    const std::string t = text.str();
    const bool lang = t.find("Solaranlage mit Kombispeicher zur Warmwasserbereitung") != std::string::npos;
    EXPECT_EQ(lang, f.lang) << t;
    EXPECT_EQ(!lang && t.find("Solaranlage mit Kombispeicher.") != std::string::npos, !f.lang) << t;
    // The manufacturer and the test explanation, but no test-report line
    // while its numbers are not known (never a bare "Nr.: und").
    EXPECT_EQ(t.find("Hersteller:") != std::string::npos, f.lang) << t;
    EXPECT_EQ(t.find("unabhaEngigen PruEfinstitut") != std::string::npos, f.lang) << t;
    EXPECT_EQ(t.find("PruEfbericht Nr."), std::string::npos) << t;
    EXPECT_EQ(t.find("KS 700 Beispiel"), std::string::npos) << t;
  }
}

// The boiler's arrow to the heating is hidden whatever it carries; the
// largest arrow is the schema's widest.
TEST_F(SAKombipufferTest, TheSchemaAlwaysHidesTheBoilersArrowToTheHeating) {
  neueAnlage();
  kessel().E("PE-WaErmeerzeuger").Jahr = 12000.0;
  heizkreis().E("E-HK NT").Jahr = 6000.0;
  heizkreis().E("E-HK HT").Jahr = 1000.0;
  anlage().getErgrecListe()[P::PufKesselSpeicher]->Jahr = 9000.0;
  anlage().getErgrecListe()[P::PufSpeicherHeizung]->Jahr = 7000.0;
  anlage().getKennungPtr()->Typ = "A5.5";
  pugi::xml_document d;
  pugi::xml_node wurzel = d.append_child("schema");
  wurzel.append_child("head").append_attribute("maxarrowwidth") = "20";
  pugi::xml_node objekte = wurzel.append_child("objects");
  for (int id = 1; id <= 24; ++id) {
    pugi::xml_node p = objekte.append_child("arrow");
    p.append_attribute("id") = id;
    p.append_attribute("visible") = "1";
  }
  anlage().FillEnergieSchema(wurzel, TMainInfo{});
  const auto pfeil = [&](const char* id) { return objekte.find_child_by_attribute("arrow", "id", id); };
  EXPECT_DOUBLE_EQ(pfeil("10").attribute("width").as_double(), 20.0);
  EXPECT_EQ(pfeil("21").attribute("visible").as_int(), 0);
  for (const char* id : {"11", "22", "23", "24"}) EXPECT_EQ(pfeil(id).attribute("visible").as_int(), 1) << id;
  EXPECT_GT(pfeil("11").attribute("width").as_double(), pfeil("24").attribute("width").as_double());
}

// The scheme, 450 x 280 pixels, drawn by the class itself: each pipe ends
// where a component's picture has its connection; the heating's supplies
// come from the store's heating outlet, its returns go to the store's
// heating inlet (before a run has set the store up, both to the boiler's
// lines).
TEST_F(SAKombipufferTest, TheSchemesPipesMeetTheComponentsConnections) {
  const auto paar = [](TPunkt oben, TPunkt unten) { return Speicheranschlusspaar{true, oben, unten}; };
  OrvatAnschlussorte mitHeizung{};
  mitHeizung.Kollektor = paar({0, 145}, {0, 171});
  mitHeizung.Nachheizung = paar({130, 40}, {130, 60});
  mitHeizung.Entladung = paar({130, 95}, {130, 120});
  OrvatAnschlussorte ohne = mitHeizung;
  ohne.Entladung = {};
  const TPunkt o{10, 20};
  for (const OrvatAnschlussorte& orte : {mitHeizung, ohne}) {
    SCOPED_TRACE(orte.Entladung.Vorhanden ? "mit Heizungsanschluss" : "ohne");
    TTestBackend backend;
    pruefeKombischema(orte, o);
  }

  // A class built on it draws its own scheme.
  struct TAbgeleitet : TSAKombipuffer {};
  TAbgeleitet abgeleitet;
  abgeleitet.init(true, "Abgeleitet", nullptr, nullptr, 0, 0);
  TTestBackend backend;
  TPunkt ende;
  abgeleitet.initpaint(o, ende, true);
  EXPECT_EQ(ende.X, o.X + 450);
  abgeleitet.done();
}

}  // namespace
