// The combi-buffer system on a solar circuit with stand-ins for its seven
// components: identity, places and binding of the circuit, the scheme
// codes, the circuit's step within the combi-buffer step, the savings'
// heating value, the refused hourly run, the balance over both loops,
// loading, the framework's quick design and the scheme.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/schnellauslegung.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/plantlib/sakombipufferow.h"
#include "plugins/plantlib/tests/kombiattrappen.h"
#include "plugins/plantlib/tests/kombikreisattrappe.h"

namespace {

struct TKombipufferOWFabrik {
  static inline std::set<std::string> Fehlend;
  static inline const char* Speicherklasse = "TKombiSpWT";
  static constexpr const char* Anlagenklasse = "TSAKombipuffer_OW";

  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    if (TAbstractKomp* k = ErzeugeHeizungsattrappe(klasse)) return k;
    TAbstractKomp* k = nullptr;
    if (klasse == Anlagenklasse)
      k = new TSAKombipuffer_OW;
    else if (klasse == "TKombiSpWT")
      k = new TAttrappeKombi(Speicherklasse);
    else if (klasse == "TSolarkreis")
      k = new TAttrappeKombiKreis;
    else
      return TPufferFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SAKombipufferOWTest : public KombiAttrappenTest<TSAKombipuffer_OW, TKombipufferOWFabrik> {
 protected:
  TAttrappeKombiKreis& kreis() { return platz<TAttrappeKombiKreis>(KombiPlatzKollektorfeld); }
  std::vector<uint8_t> kreisIds() {
    std::vector<uint8_t> ids;
    for (const auto& [id, mitDaten] : kreis().Ids) ids.push_back(id);
    return ids;
  }
  double wert(size_t i) { return ergebnis(i).Wert; }
  // A step with the circuit bringing 0.1 kg/s at 50 °C.
  void mitKreisfluss() {
    kreis().Antwort = {};
    kreis().Antwort.Massenstrom = 0.1;
    kreis().Antwort.TVorlauf = 50.0;
    kreis().Antwort.Einstrahlung = 5000.0;
  }
};

using P = TSAKombipuffer;

// The combi-buffer system's block and results (its "E-Solar" a result
// only: the loops' "E-KK" bring that heat into the balance) with the
// circuit in place 3, bound without a network's results, Ventrix's with
// its manufacturer's control first; the defaults reach the circuit.
TEST_F(SAKombipufferOWTest, ANewSystemHasItsIdentityPlacesAndBindsTheCircuit) {
  TSAKombipuffer_OW& anlage = neueAnlage();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAKombipuffer_OW");
  EXPECT_EQ(int32_t{k.Klassenindex}, 35);
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=1;KombiSp=1;Puffer=0;Tank=0");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 152);
  const auto& plaetze = anlage.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 7u);
  for (size_t i = 0; i < plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(plaetze[i]);
    EXPECT_TRUE(PasstInPlatz(SAKombipufferOWPlaetze[i], plaetze[i]->getKennungPtr()->Klassengruppe.str(),
                             plaetze[i]->getKennungPtr()->Klassenname.str()));
  }
  EXPECT_EQ(plaetze[KombiPlatzKollektorfeld]->getKennungPtr()->Klassenname.str(), "TSolarkreis");
  const TErgrecListe& liste = anlage.getErgrecListe();
  ASSERT_EQ(liste.size(), size_t{P::PufAnzahl});
  EXPECT_EQ(liste[P::PufSolar]->Kurzname.str(), "E-Solar");
  for (const auto& e : liste) EXPECT_EQ(int32_t{e->Bilanzkategorie}, 0) << e->Kurzname.str();
  EXPECT_EQ(speicher().Anzeigename, "Puff=1");
  EXPECT_EQ(kreisIds(), std::vector<uint8_t>{DatenIdKreisErgebnisse});
  EXPECT_TRUE(kreis().Ids[0].second);

  for (const char* hersteller : {"Ventrix", "VENTRIX"}) {
    kreis().Ids.clear();
    anlage.getKennungPtr()->Hersteller = hersteller;
    anlage.setzekomponenten();
    EXPECT_EQ(kreisIds(), (std::vector<uint8_t>{DatenIdHerstellerregelung, DatenIdKreisErgebnisse})) << hersteller;
  }

  kreis().Ids.clear();
  std::memset(&anlage.Parameter(), 0xAB, sizeof anlage.Parameter());
  anlage.setzedefaultwerte(0, nullptr);
  const double raum = anlage.Parameter().Raumtemperatur;
  EXPECT_EQ(raum, 20.0);
  EXPECT_EQ(anlage.Parameter().WWVorrang, 1);
  EXPECT_EQ(kreisIds(), std::vector<uint8_t>{2});
}

// The collector-circuit operations go to the circuit: with one loop the
// second place is empty and the summary says so.
TEST_F(SAKombipufferOWTest, TheCollectorCircuitOperationsGoToTheCircuit) {
  TSAKombipuffer_OW& a = neueAnlage();
  EXPECT_TRUE(a.zweiKollektorkreisemoeglich());
  EXPECT_EQ(a.getkollektorkreis1_obj(), kreis().getUnterkomponenten()[1].get());
  kreis().Ids.clear();
  a.kollektorkreishinzufuegen();
  a.kollektorkreisentfernen();
  EXPECT_EQ(kreisIds(), (std::vector<uint8_t>{DatenIdKreisHinzufuegen, DatenIdKreisEntfernen}));
  kreis().leere(2);
  EXPECT_FALSE(a.zweiKollektorkreisevorhanden());
  EXPECT_EQ(a.getkollektorkreis2_obj(), nullptr);
  TMainInfo info{};
  a.getmaininfo(info);
  EXPECT_FALSE(info.hatZwei_Kolls_OW);
}

TEST_F(SAKombipufferOWTest, TheSchemeCodeFollowsStoreHeatingAndManufacturer) {
  struct Fall {
    bool tank, heizkreis;
    const char* hersteller;
    const char* name;
    const char* typ;
  };
  const Fall faelle[] = {
      {false, true, "Standard", "Kombipuffer", "A5.5"},
      {false, true, "Ventrix", "VEN Kombipuffer", "VTX A5.5"},
      {false, true, "ventrix", "Kombi VEN 2", "VTX A5.5"},
      {false, true, "Ventrix", "Kombipuffer", "A5.5"},
      {false, false, "Ventrix", "VEN Kombipuffer", "A5.6"},
      {true, true, "Ventrix", "VEN Kombipuffer", "A5.4"},
      {false, true, "Marbeck International KG", "Kombipuffer", "A5.5"},
      {true, true, "Marbeck International KG", "Kombipuffer", "A5.4"},
      {false, false, "Standard", "Kombipuffer", "A5.6"},
      {true, false, "Standard", "Kombipuffer", "A5.7"},
      {false, false, "Gavor BT", "Kombipuffer", "GAV A5_4"},
      {true, true, "GAVOR BT", "Kombipuffer", "GAV A5_4"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.hersteller << " " << f.name << " tank " << f.tank << " hk " << f.heizkreis);
    const std::string typ = KombipufferOWTypkennung(f.tank, f.heizkreis, f.hersteller, f.name);
    EXPECT_EQ(typ, f.typ);
    EXPECT_GT(AnlagentypNummer(typ), 0);
  }

  // Through the load dialog's line, from the block and the identity, for
  // the class itself only.
  TSAKombipuffer_OW& a = neueAnlage();
  a.getKennungPtr()->Hersteller = "Gavor BT";
  a.Parameter().HTKreis = a.Parameter().NTKreis = 0;
  a.getKennungPtr()->BildnameFest = 1;
  Ladeinfo info;
  EXPECT_TRUE(a.getladeinfoZeile(info));
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "GAV A5_4");
  EXPECT_EQ(a.getKennungPtr()->BildnameFest, 0);
  a.getKennungPtr()->Klassenname = "TSAKOMBIPUFFER_OW";
  a.getKennungPtr()->Hersteller = "Standard";
  a.getladeinfoZeile(info);
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "A5.6");
  a.getKennungPtr()->Klassenname = "TTAVSATYPKOMBIPUFFER";
  a.getKennungPtr()->Typ = "eigen";
  a.getladeinfoZeile(info);
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "eigen");
}

// The report is the combi-buffer system's: the class is none of the
// manufacturers' systems.
TEST_F(SAKombipufferOWTest, TheReportSaysCombinationStoreSystem) {
  neueAnlage();
  pugi::xml_document doc;
  pugi::xml_node bericht = doc.append_child("Bericht");
  anlage().SchreibeBericht(bericht);
  std::ostringstream text;
  doc.save(text);
  EXPECT_NE(text.str().find("Solaranlage mit Kombispeicher."), std::string::npos) << text.str();
  EXPECT_EQ(text.str().find("PruEfbericht"), std::string::npos) << text.str();
}

// The circuit works from the store's previous step: blocked until the
// store has reported and whenever it refuses collector loading, its limit
// the store's copy of the set temperature it asks of the boiler; the store
// gets its flow, and the solar heat is the flow's heat above the return.
TEST_F(SAKombipufferOWTest, TheCircuitChargesTheStoreFromItsPreviousStep) {
  neueAnlage();
  bereiteVor();
  mitKreisfluss();
  TSimZeit zeit = zeitpunkt(720, 6);
  anlage().rechne(zeit, nullptr);
  ASSERT_EQ(kreis().Eingaben.size(), 1u);
  EXPECT_EQ(kreis().Eingaben[0].Gesperrt, 1) << "blocked until the store has reported";
  const double flaeche = speicher().Auslegung.Kollektorflaeche;
  EXPECT_EQ(flaeche, 6.0) << "the circuit's area for the store";

  const TSchrittwerte vorher = anlage().Laufsummen();
  anlage().Schrittsaetze().Speicher.TNHSollKesselKopie = 61.5;
  const TKombiSchnittstelle nachErstem = anlage().Schrittsaetze().Speicher;
  NaechsterSchritt(zeit);
  anlage().rechne(zeit, nullptr);
  const TSolarkreisDaten e = kreis().Eingaben[1];
  EXPECT_EQ(e.Gesperrt, 0);
  EXPECT_EQ(e.TOben, 61.5);
  EXPECT_EQ(e.TReferenz, nachErstem.TFuehlerKeinaus);
  EXPECT_EQ(e.TRuecklauf, nachErstem.TKollRL);
  const double raum = anlage().Parameter().Raumtemperatur;
  EXPECT_EQ(e.TRaum, raum);
  const TKombiSchnittstelle s = speicher().Eingaben.back();
  EXPECT_EQ(s.TKollVL, 50.0);
  EXPECT_EQ(s.mKoll, 0.1);
  EXPECT_NEAR(wert(P::PufSolar), (50.0 - e.TRuecklauf) * 0.1 * 4180.0, 1e-9);
  EXPECT_EQ(wert(P::PufDeckungGes), wert(P::PufSolar));
  EXPECT_EQ(ergebnis(P::PufNutzungsgrad).Wert2, 5000.0);
  EXPECT_EQ(anlage().Laufsummen().LaufzeitKollektorkreis - vorher.LaufzeitKollektorkreis, 6.0);
  EXPECT_EQ(anlage().Laufsummen().MinutenKollektorkreis - vorher.MinutenKollektorkreis, 6);

  anlage().Schrittsaetze().Speicher.KollLadenErlaubt = 0;
  NaechsterSchritt(zeit);
  anlage().rechne(zeit, nullptr);
  EXPECT_EQ(kreis().Eingaben[2].Gesperrt, 1) << "the store refused collector loading";
}

// The fuel saved counts on the heating value the system data ask for.
TEST_F(SAKombipufferOWTest, TheSavingsUseTheHeatingValueTheSystemDataAskFor) {
  for (uint8_t hu : {1, 0}) {
    SCOPED_TRACE(int{hu});
    neueAnlage();
    anlage().Systemdatenblock().BezugHu = hu;
    anlage().Systemdatenblock().Referenzflag = 0;
    bereiteVor();
    mitKreisfluss();
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    const double solar = wert(P::PufSolar);
    ASSERT_NE(solar, 0.0);
    const double heizwert = hu != 0 ? 36e6 : 38e6;
    EXPECT_NEAR(wert(P::PufEinsparung), solar / 0.8 / heizwert, 1e-15);
  }
}

// No hourly model: the quick run is refused with its message, and an hour
// handed to the system computes nothing.
TEST_F(SAKombipufferOWTest, TheHourlyQuickRunIsRefused) {
  neueAnlage();
  bereiteVor();
  EXPECT_FALSE(anlage().hatStundenmodell());
  try {
    PruefeStundenmodell(anlage());
    ADD_FAILURE() << "the hourly run was not refused";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Stundenmodell"), std::string::npos) << e.what();
  }
  for (const auto& e : anlage().getErgrecListe()) e->Wert = 7.0;
  kreis().Stundenwaerme = 3000.0;
  Kurzbilanz summe{};
  anlage().kurzrechne(zeitpunkt(720, 60), &summe);
  for (const auto& e : anlage().getErgrecListe()) EXPECT_EQ(e->Wert, 7.0) << e->Kurzname.str();
  EXPECT_TRUE(kreis().Stunden.empty());
  EXPECT_TRUE(speicher().Eingaben.empty());
  EXPECT_EQ(summe[1], 0.0);
}

// A minute computed again in finer steps starts from the records of the
// first attempt: the circuit's, the store's, the boiler's and the heating
// circuit's.
TEST_F(SAKombipufferOWTest, ARepeatedMinuteStartsFromTheSameRecords) {
  neueAnlage();
  bereiteVor();
  mitKreisfluss();
  speicher().Fordert = true;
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
  kreis().Antwort.TVorlauf = 70.0;  // what the discarded pass got must not count
  speicher().Fordert = false;
  zustand.Vorbereiten(zeit.Zaehler);
  zeit.Schritt = 1;
  anlage().rechne(zeit, nullptr);
  const std::vector<TSolarkreisDaten>& e = kreis().Eingaben;
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[3].TVorlauf, e[2].TVorlauf);
  EXPECT_EQ(e[3].TRuecklauf, e[2].TRuecklauf);
  EXPECT_EQ(e[3].Gesperrt, e[2].Gesperrt);
  const std::vector<TKombiSchnittstelle>& s = speicher().Eingaben;
  EXPECT_EQ(s[3].TWW, s[2].TWW);
  EXPECT_EQ(s[3].NHAnforderung, s[2].NHAnforderung);
  EXPECT_EQ(s[3].mKessel, s[2].mKessel);
  const std::vector<TKesselSchritt>& k = kessel().Eingaben;
  EXPECT_EQ(k[3].TVorlauf, k[2].TVorlauf);
}

// Both loops' values are summed into the balance; the summary says the
// circuit has two; the balance check takes the loops' irradiation and the
// system's own "E-Solar" as the collector side's heat.
TEST_F(SAKombipufferOWTest, TheBalanceSumsBothLoopsAndChecksOnTheSystemsSolarHeat) {
  TSAKombipuffer_OW& a = neueAnlage();
  bereiteVor();
  for (int32_t i = 1; i <= 2; ++i) {
    TAbstractKomp& schleife = *kreis().getUnterkomponenten()[static_cast<size_t>(i)];
    TAbstractKomp& kollektor = *schleife.getUnterkomponenten().front();
    schleife.getErgrecListe()[0]->Jahr = 1000.0 * i;   // "E-KK"
    kollektor.getErgrecListe()[1]->Jahr = 4000.0 * i;  // "G Bezug, Versch."
  }
  a.getErgrecListe()[P::PufSolar]->Jahr = 2900.0;
  a.getErgrecListe()[P::PufKesselSpeicher]->Jahr = 7500.0;
  a.getErgrecListe()[P::PufSpeicherHeizung]->Jahr = 7000.0;
  kreis().Kreise = 2;
  TMainInfo info{};
  a.getmaininfo(info);
  EXPECT_EQ(info.Energiebilanz[6], 3000.0);
  EXPECT_EQ(info.Energiebilanz[0], 12000.0);
  EXPECT_EQ(info.Energiebilanz[10], 7500.0);
  EXPECT_EQ(info.Energiebilanz[23], 7000.0);
  EXPECT_EQ(info.ESolarWW, 2900.0);
  EXPECT_TRUE(info.hatZwei_Kolls_OW);
  EXPECT_TRUE(info.TrennungWW_hzg_nichtmgl);

  kessel().E("E-Kess").Jahr = 7500.0;
  verbraucher().E("E-TWW").Jahr = 2000.0;
  verbraucher().E("E-Zirk").Jahr = 300.0;
  heizkreis().E("E-HK NT").Jahr = 7000.0;
  speicher().E("WV-SP").Jahr = 1100.0;
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  const double kk = satz.Kollektorkreiswaerme, solar = satz.Solarwaerme, einstrahlung = satz.Einstrahlung;
  EXPECT_EQ(kk, 2900.0);
  EXPECT_EQ(solar, 2900.0);
  EXPECT_EQ(einstrahlung, 12000.0);
  const double differenz = satz.Differenz;
  EXPECT_NEAR(differenz, 0.0, 1e-9);
}

// An empty place refuses the run with a warning; set-up and step then do
// nothing.
TEST_F(SAKombipufferOWTest, AnEmptyPlaceRefusesTheRun) {
  for (const char* fehlend : {"TSolarkreis", "TKombiSpWT"}) {
    SCOPED_TRACE(fehlend);
    TKombipufferOWFabrik::Fehlend = {fehlend};
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", "TSAKombipuffer_OW");
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
    meldungen.Meldungen.clear();
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_FALSE(bereit);
    EXPECT_EQ(meldungen.Meldungen.size(), 1u);
    anlage().initrechne(true, nullptr);
    anlage().rechne(zeitpunkt(720, 6), nullptr);
  }
}

TEST_F(SAKombipufferOWTest, ASavedSystemLoadsByteEqualAndBindsItsPlacesAgain) {
  TSAKombipuffer_OW& a = neueAnlage();
  a.Parameter().WWVorrang = 0;
  a.Parameter().Raumtemperatur = 17.0;
  a.Parameter().Reserve45[3] = 0x5A;
  std::vector<uint8_t> vorher(sizeof a.Parameter());
  std::memcpy(vorher.data(), &a.Parameter(), vorher.size());
  const std::string datei = pfad("kombipufferow.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSAKombipuffer_OW&>(*platz);
  std::vector<uint8_t> nachher(sizeof b.Parameter());
  std::memcpy(nachher.data(), &b.Parameter(), nachher.size());
  EXPECT_EQ(nachher, vorher);
  ASSERT_EQ(b.getUnterkomponenten().size(), 7u);
  EXPECT_EQ(static_cast<TAttrappeKombi&>(*b.getUnterkomponenten()[KombiPlatzSpeicher]).Anzeigename, "Puff=1");
  EXPECT_EQ(b.getkollektorkreis1_obj(),
            b.getUnterkomponenten()[KombiPlatzKollektorfeld]->getUnterkomponenten()[1].get());
}

// The framework's quick design: nothing collected or applied, the base
// part in the last step.
TEST_F(SAKombipufferOWTest, TheQuickDesignIsTheFrameworks) {
  neueAnlage();
  auto leer = std::make_unique<TQUEL_assiData>();
  auto assi = std::make_unique<TQUEL_assiData>();
  for (int32_t modus : {1, 2}) {
    anlage().TSSchnellauslegung(modus, assi.get());
    EXPECT_EQ(std::memcmp(assi.get(), leer.get(), sizeof *leer), 0) << modus;
  }
  const std::string name = anlage().getKennungPtr()->Name.str();
  Schnellauslegung(*leer);
  anlage().TSSchnellauslegung(3, assi.get());
  EXPECT_EQ(std::memcmp(assi.get(), leer.get(), sizeof *leer), 0);
  EXPECT_EQ(anlage().getKennungPtr()->Name.str(), name);
}

// The scheme, 480 x 320 pixels, drawn by the class itself: the
// circuit on the left with its flow on the coil's upper connection, every
// pipe ending at a component's connection, the heating fed from the
// store's heating outlet.
TEST_F(SAKombipufferOWTest, TheSchemesPipesMeetTheCircuitAndTheStoresConnections) {
  const auto paar = [](TPunkt oben, TPunkt unten) { return Speicheranschlusspaar{true, oben, unten}; };
  OrvatAnschlussorte orte{};
  orte.Kollektor = paar({0, 145}, {0, 171});
  orte.Nachheizung = paar({130, 40}, {130, 60});
  orte.Entladung = paar({130, 95}, {130, 120});
  TTestBackend backend;
  neueAnlage();
  speicher().Orte = orte;
  ErwarteKreisschema(anlage(), orte, {10, 20});
}

}  // namespace
