// The combination-store system on a solar circuit with stand-ins for its
// seven components: its short block and places, the binding of circuit and
// heating, the type ids, the circuit's step and hour within the combination
// system's step, the energy balance over both loops, loading and the scheme.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/plantlib/sakombiow.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/kombiattrappen.h"
#include "plugins/plantlib/tests/kombikreisattrappe.h"
#include "plugins/plantlib/tests/pufferattrappen.h"

namespace {

struct TKombiOWFabrik {
  static inline std::set<std::string> Fehlend;
  static inline const char* Speicherklasse = "TKombiSpWT";
  static constexpr const char* Anlagenklasse = "TSAkombi_OW";

  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    if (TAbstractKomp* k = ErzeugeHeizungsattrappe(klasse)) return k;
    TAbstractKomp* k = nullptr;
    if (klasse == "TSAkombi_OW")
      k = new TSAKombi_OW;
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

class SAKombiOWTest : public KombiAttrappenTest<TSAKombi_OW, TKombiOWFabrik> {
 protected:
  TAttrappeKombiKreis& kreis() { return platz<TAttrappeKombiKreis>(KombiPlatzKollektorfeld); }
  static bool hatId(const TAttrappeSolarkreis& k, uint8_t id) {
    for (const auto& [gesendet, mitDaten] : k.Ids)
      if (gesendet == id) return true;
    return false;
  }
};

TEST_F(SAKombiOWTest, ANewSystemHasItsShortBlockSevenPlacesTheCombinationResultsAndDefaults) {
  TSAKombi_OW& anlage = neueAnlage();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAkombi_OW");
  EXPECT_EQ(int32_t{k.Klassenindex}, 29);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=1;KombiSp=1;Puffer=0;Tank=0");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 16);

  const auto& plaetze = anlage.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 7u);
  for (size_t i = 0; i < plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(plaetze[i]);
    EXPECT_TRUE(PasstInPlatz(SAKombiOWPlaetze[i], plaetze[i]->getKennungPtr()->Klassengruppe.str(),
                             plaetze[i]->getKennungPtr()->Klassenname.str()));
  }
  // The system's own records of the solar heat are results only: the
  // loops' "E-KK" bring that heat into the balance.
  const TErgrecListe& liste = anlage.getErgrecListe();
  ASSERT_EQ(liste.size(), size_t{TSAKombi::ErgAnzahl});
  for (size_t i : {TSAKombi::ErgSolar, TSAKombi::ErgKesselSpeicher, TSAKombi::ErgKesselHeizung})
    EXPECT_EQ(int32_t{liste[i]->Bilanzkategorie}, 0) << liste[i]->Kurzname.str();
  EXPECT_EQ(liste[TSAKombi::ErgSolar]->Kurzname.str(), "E-Solar");

  // The circuit is bound without its network's results; the defaults reach
  // it in every mode.
  EXPECT_TRUE(hatId(kreis(), DatenIdKreisErgebnisse));
  kreis().Ids.clear();
  std::memset(&anlage.Parameter(), 0xAB, sizeof anlage.Parameter());
  anlage.setzedefaultwerte(0, nullptr);
  const double raum = anlage.Parameter().Raumtemperatur;
  EXPECT_EQ(raum, 20.0);
  EXPECT_EQ(anlage.Parameter().WWVorrang, 1);
  EXPECT_EQ(anlage.Parameter().Reserve12[0], 0xAB) << "the other bytes stay as they were";
  EXPECT_TRUE(hatId(kreis(), 2));
  double gesetzt = 16.5;
  anlage.seturkompdata(26, &gesetzt);
  const double nachher = anlage.Parameter().Raumtemperatur;
  EXPECT_EQ(nachher, 16.5);
}

// Without a heating circuit heat demand and heating circuit leave the
// lists and documents (a new system keeps them until its first set-up).
TEST_F(SAKombiOWTest, BindingWithoutHeatingCircuitTakesHeatDemandAndHeatingOut) {
  for (bool mitHeizung : {true, false}) {
    SCOPED_TRACE(mitHeizung);
    TSAKombi_OW& a = neueAnlage();
    const std::vector<TAbstractKomp*> heizung = {&heizkreis(), &heizwaerme()};
    for (TAbstractKomp* k : heizung) {
      TVerwaltungsrec v{};
      k->getVerwaltungsrec(v);
      EXPECT_EQ(v.Flag[2], 1) << "a new system keeps its heating in the menus";
      std::memset(v.Flag, 1, sizeof v.Flag);
      std::memset(v.Flag2, 1, sizeof v.Flag2);
      v.MitBezeichnung = 1;
      k->setVerwaltungsrec(v);
    }
    a.Parameter().HTKreis = 0;
    a.Parameter().NTKreis = mitHeizung ? 1 : 0;
    a.setzekomponenten();
    const uint8_t erwartet = mitHeizung ? 1 : 0;
    for (TAbstractKomp* k : heizung) {
      TVerwaltungsrec v{};
      k->getVerwaltungsrec(v);
      for (uint8_t flag : v.Flag) EXPECT_EQ(flag, erwartet);
      EXPECT_EQ(v.Flag2[0], 1);
      EXPECT_EQ(v.Flag2[1], erwartet);
      EXPECT_EQ(v.Flag2[2], 1);
      EXPECT_EQ(v.MitBezeichnung, erwartet);
    }
    EXPECT_EQ(speicher().Anzeigename, "Puff=0");
    EXPECT_EQ(speicher().Einstellung.mitExternemKreis, 1);
  }
}

TEST_F(SAKombiOWTest, TheTypeIdsFollowStoreHeatingAndManufacturer) {
  struct Fall {
    bool tank, heizkreis;
    const char* hersteller;
    const char* bisher;
    const char* typ;
  };
  const Fall faelle[] = {
      {false, true, "Standard", "", "A5"},
      {false, true, "Ventrix", "", "VTX A5.2"},
      {true, true, "Ventrix", "", "A5.2"},
      {true, true, "Standard", "", "A5.2"},
      {true, true, "Dressel & CO", "", "DRE A5.2"},
      {true, false, "Standard", "", "A5.3"},
      {true, false, "Dressel & CO", "", "DRE A5.3"},
      {true, true, "Gavor BT", "", "GAV A5_2"},
      {true, false, "Gavor BT", "", "GAV A5_2"},
      {false, false, "Standard", "", "A5.1"},
      {false, false, "Ventrix", "", "A5.1"},
      {false, true, "Gavor BT", "", "GAV A5"},
      {false, true, "Dressel & CO", "", "A5"},
      {true, true, "Corvell GmbH", "COR -Deu- A5.2", "COR -Deu- A5.2"},
      {false, true, "Corvell Italy", "COR -Ita- A5", "COR -Ita- A5"},
      {true, true, "Brisset Loval", "", "A5.2"},
      {true, true, "Brisset Loval", "A5.3", "A5.3"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.hersteller << " tank " << f.tank << " hk " << f.heizkreis);
    const std::string typ = KombiOWTypkennung(f.tank, f.heizkreis, f.hersteller, f.bisher);
    EXPECT_EQ(typ, f.typ);
    EXPECT_GT(AnlagentypNummer(typ), 0);
  }

  // Through the load dialog's line, for the class itself only.
  TSAKombi_OW& a = neueAnlage();
  a.Parameter().Tank = 1;
  a.getKennungPtr()->BildnameFest = 1;
  Ladeinfo info;
  EXPECT_TRUE(a.getladeinfoZeile(info));
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "A5.2");
  EXPECT_EQ(a.getKennungPtr()->BildnameFest, 0);
  a.getKennungPtr()->Klassenname = "TSAKOMBI_OW";
  a.getKennungPtr()->Typ = "eigen";
  a.getladeinfoZeile(info);
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "eigen");
}

// The circuit works from the store's previous step; the solar heat is its
// flow's heat above the return it was handed.
TEST_F(SAKombiOWTest, TheCircuitChargesTheStoreFromItsPreviousStep) {
  neueAnlage();
  bereiteVor();
  kreis().Antwort.Massenstrom = 0.1;
  kreis().Antwort.TVorlauf = 50.0;
  kreis().Antwort.Einstrahlung = 5000.0;
  TSimZeit zeit = zeitpunkt(720, 6);
  anlage().rechne(zeit, nullptr);
  ASSERT_EQ(kreis().Eingaben.size(), 1u);
  const TSchrittwerte vorher = anlage().Laufsummen();
  EXPECT_EQ(kreis().Eingaben[0].Gesperrt, 1) << "blocked until the store has reported";
  const TKombiSchnittstelle nachErstem = anlage().Schrittsaetze().Speicher;
  NaechsterSchritt(zeit);
  anlage().rechne(zeit, nullptr);

  const TSolarkreisDaten& e = kreis().Eingaben[1];
  EXPECT_EQ(e.Gesperrt, 0);
  EXPECT_EQ(e.TReferenz, nachErstem.TFuehlerKeinaus);
  EXPECT_EQ(e.TRuecklauf, nachErstem.TKollRL);
  EXPECT_EQ(e.TOben, nachErstem.TWWNHSoll);
  const double raum = anlage().Parameter().Raumtemperatur;
  EXPECT_EQ(e.TRaum, raum);
  const TKombiSchnittstelle& s = speicher().Eingaben.back();
  EXPECT_EQ(s.TKollVL, 50.0);
  EXPECT_EQ(s.mKoll, 0.1);
  EXPECT_NEAR(ergebnis(TSAKombi::ErgSolar).Wert, (50.0 - e.TRuecklauf) * 0.1 * 4180.0, 1e-9);
  EXPECT_EQ(ergebnis(TSAKombi::ErgNutzungsgrad).Wert2, 5000.0);
  // Whole steps of the circuit's run time, no run fraction.
  EXPECT_EQ(anlage().Laufsummen().LaufzeitKollektorkreis - vorher.LaufzeitKollektorkreis, 6.0);
  EXPECT_EQ(anlage().Laufsummen().MinutenKollektorkreis - vorher.MinutenKollektorkreis, 6);

  const TSchrittwerte mitFluss = anlage().Laufsummen();
  kreis().Antwort.Massenstrom = 0.0;
  NaechsterSchritt(zeit);
  anlage().rechne(zeit, nullptr);
  EXPECT_EQ(ergebnis(TSAKombi::ErgSolar).Wert, 0.0);
  EXPECT_EQ(anlage().Laufsummen().LaufzeitKollektorkreis, mitFluss.LaufzeitKollektorkreis);
  EXPECT_EQ(anlage().Laufsummen().MinutenKollektorkreis, mitFluss.MinutenKollektorkreis);
}

// The fuel saved counts on the heating value the system data ask for in
// the minute run, on the lower one in the hourly run.
TEST_F(SAKombiOWTest, TheSavingsUseTheChosenHeatingValueAndTheHourTheLowerOne) {
  for (uint8_t hu : {1, 0}) {
    SCOPED_TRACE(int{hu});
    neueAnlage();
    anlage().Systemdatenblock().BezugHu = hu;
    anlage().Systemdatenblock().Referenzflag = 0;
    bereiteVor();
    kreis().Antwort = {};
    kreis().Antwort.Massenstrom = 0.1;
    kreis().Antwort.TVorlauf = 50.0;
    TSimZeit zeit = zeitpunkt(720, 6);
    anlage().rechne(zeit, nullptr);
    const double solar = ergebnis(TSAKombi::ErgSolar).Wert;
    ASSERT_NE(solar, 0.0);
    const double heizwert = hu != 0 ? 36e6 : 38e6;
    EXPECT_NEAR(ergebnis(TSAKombi::ErgEinsparung).Wert, solar / 0.8 / heizwert, 1e-15);

    anlage().initrechne(true, nullptr);
    kreis().Stundenwaerme = 3000.0;
    Kurzbilanz summe{};
    anlage().kurzrechne(zeitpunkt(720, 60), &summe);
    const double stunde = ergebnis(TSAKombi::ErgSolar).Wert;
    ASSERT_GT(stunde, 0.0);
    EXPECT_NEAR(ergebnis(TSAKombi::ErgEinsparung).Wert, stunde / 0.8 / 36e6, 1e-15);
  }
}

// The hour on the circuit's first loop: released by the store, its flow
// temperature that of the previous hour, what the store refused handed
// back; the boiler's two heats written as in the minute step.
TEST_F(SAKombiOWTest, TheHourRunsTheCircuitAndHandsBackTheRefusedHeat) {
  neueAnlage();
  bereiteVor();
  kreis().Stundenwaerme = 4000.0;
  TSimZeit zeit = zeitpunkt(720, 60);
  Kurzbilanz summe{};
  anlage().kurzrechne(zeit, &summe);
  NaechsterSchritt(zeit);
  anlage().kurzrechne(zeit, &summe);
  ASSERT_EQ(kreis().Stunden.size(), 2u);
  const TKollektorkreis06Stunde& h = kreis().Stunden[1];
  EXPECT_EQ(h.PumpeEin, 0) << "the stand-in store allows no collector loading in the hour";
  EXPECT_EQ(h.TVorlauf, 50.0);
  EXPECT_NEAR(h.Energie, 1000.0, 1e-9) << "the quarter the store refused";
  EXPECT_NEAR(ergebnis(TSAKombi::ErgSolar).Wert, 3000.0, 1e-9);
  EXPECT_EQ(ergebnis(TSAKombi::ErgKesselSpeicher).Wert, 800.0);
  EXPECT_EQ(speicher().Eingaben.back().QKollAngebot, 4000.0);
}

// A minute computed again in finer steps starts from the records of the
// first attempt, the circuit's among them.
TEST_F(SAKombiOWTest, ARepeatedMinuteStartsFromTheSameCircuitRecord) {
  neueAnlage();
  bereiteVor();
  kreis().Antwort.Massenstrom = 0.1;
  kreis().Antwort.TVorlauf = 50.0;
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(anlage());
  TSimZeit zeit = zeitpunkt(720, 6);
  zustand.Vorbereiten(zeit.Zaehler);
  anlage().rechne(zeit, nullptr);
  NaechsterSchritt(zeit);
  zustand.Vorbereiten(zeit.Zaehler);
  anlage().rechne(zeit, nullptr);
  kreis().Antwort.TVorlauf = 70.0;  // what the discarded pass got must not count
  zustand.Vorbereiten(zeit.Zaehler);
  zeit.Schritt = 1;
  anlage().rechne(zeit, nullptr);
  const std::vector<TSolarkreisDaten>& e = kreis().Eingaben;
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[2].TVorlauf, e[1].TVorlauf);
  EXPECT_EQ(e[2].TRuecklauf, e[1].TRuecklauf);
  EXPECT_EQ(speicher().Eingaben[2].TWW, speicher().Eingaben[1].TWW);
}

// Both loops' values are summed; the summary gets the record and whether
// the circuit has two loops; a loop without its record fails the record
// and leaves the summary's as it was.
TEST_F(SAKombiOWTest, TheEnergyBalanceSumsBothLoopsAndGoesIntoTheSummary) {
  TSAKombi_OW& a = neueAnlage();
  for (int32_t i = 1; i <= 2; ++i) {
    TAbstractKomp& schleife = *kreis().getUnterkomponenten()[static_cast<size_t>(i)];
    TAbstractKomp& kollektor = *schleife.getUnterkomponenten().front();
    schleife.getErgrecListe()[0]->Jahr = 1000.0 * i;  // "E-KK"
    kollektor.getErgrecListe()[1]->Jahr = 4000.0 * i;  // "G Bezug, Versch."
    kollektor.getErgrecListe()[4]->Jahr = 10.0 * i;    // "WV-Koll Rohrinnen"
  }
  speicher().E("E-SP Hzg RL").Jahr = 1500.0;
  heizkreis().E("E-HK HT").Jahr = 2000.0;
  a.getErgrecListe()[TSAKombi::ErgKesselSpeicher]->Jahr = 1100.0;
  a.getErgrecListe()[TSAKombi::ErgKesselHeizung]->Jahr = 6500.0;
  kreis().Kreise = 2;
  TMainInfo info{};
  a.getmaininfo(info);
  EXPECT_EQ(info.Energiebilanz[6], 3000.0);
  EXPECT_EQ(info.Energiebilanz[0], 12000.0);
  EXPECT_EQ(info.Energiebilanz[4], 30.0);
  EXPECT_EQ(info.Energiebilanz[3], 3030.0);
  EXPECT_EQ(info.Energiebilanz[23], 1500.0);
  EXPECT_EQ(info.Energiebilanz[21], 2000.0);
  EXPECT_EQ(info.Energiebilanz[10], 1100.0);
  EXPECT_EQ(info.Energiebilanz[20], 6500.0);
  EXPECT_TRUE(info.hatZwei_Kolls_OW);
  EXPECT_TRUE(a.zweiKollektorkreisevorhanden());
  EXPECT_TRUE(a.zweiKollektorkreisemoeglich());
  EXPECT_EQ(a.getkollektorkreis1_obj(), kreis().getUnterkomponenten()[1].get());
  EXPECT_EQ(a.getkollektorkreis2_obj(), kreis().getUnterkomponenten()[2].get());
  kreis().Ids.clear();
  a.kollektorkreishinzufuegen();
  a.kollektorkreisentfernen();
  ASSERT_EQ(kreis().Ids.size(), 2u);
  EXPECT_EQ(kreis().Ids[0].first, DatenIdKreisHinzufuegen);
  EXPECT_EQ(kreis().Ids[1].first, DatenIdKreisEntfernen);

  kreis().getUnterkomponenten()[2]->getErgrecListe()[0]->Kurzname = "anders";
  TMainInfo alt{};
  alt.Energiebilanz[0] = 7.0;
  EXPECT_THROW(a.getmaininfo(alt), QuelException);
  EXPECT_EQ(alt.Energiebilanz[0], 7.0);
  TEnergiebilanz w{};
  EXPECT_THROW(a.geturkompdata(DatenIdEnergiebilanz, w.data()), QuelException);
}

TEST_F(SAKombiOWTest, TheReportSaysCombinationStoreSystem) {
  neueAnlage();
  pugi::xml_document doc;
  pugi::xml_node bericht = doc.append_child("Bericht");
  anlage().SchreibeBericht(bericht);
  std::ostringstream text;
  doc.save(text);
  EXPECT_NE(text.str().find("Solaranlage mit Kombispeicher."), std::string::npos) << text.str();
  EXPECT_EQ(text.str().find("PruEfbericht"), std::string::npos) << text.str();
}

// Saved and loaded byte-equal and bound again; an old file's type id "A5-OW"
// is shown as "A5"; a block stored before format 1002 is read without its
// old system data.
TEST_F(SAKombiOWTest, LoadsByteEqualRenamesTheOldTypeIdAndReadsPre1002Blocks) {
  TSAKombi_OW& a = neueAnlage();
  a.Parameter().WWVorrang = 0;
  a.Parameter().Raumtemperatur = 17.0;
  a.Parameter().Reserve12[2] = 0x5A;
  a.getKennungPtr()->Typ = "A5-OW";
  std::vector<uint8_t> vorher(sizeof a.Parameter());
  std::memcpy(vorher.data(), &a.Parameter(), vorher.size());
  const std::string datei = pfad("kombiow.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSAKombi_OW&>(*platz);
  std::vector<uint8_t> nachher(sizeof b.Parameter());
  std::memcpy(nachher.data(), &b.Parameter(), nachher.size());
  EXPECT_EQ(nachher, vorher);
  EXPECT_EQ(b.getKennungPtr()->Typ.str(), "A5");
  ASSERT_EQ(b.getUnterkomponenten().size(), 7u);
  EXPECT_EQ(static_cast<TAttrappeKombi&>(*b.getUnterkomponenten()[KombiPlatzSpeicher]).Anzeigename, "Puff=0");
  EXPECT_EQ(b.getkollektorkreis1_obj(), b.getUnterkomponenten()[KombiPlatzKollektorfeld]->getUnterkomponenten()[1].get());

  ladeBlockVor1002<TSAKombiOWdata>();
}

// 480 x 320 pixels: the circuit's flow straight on the coil's upper
// connection, its return down to the lower one; the rest on the store's
// connections as the system with field draws it.
TEST_F(SAKombiOWTest, TheSchemesPipesMeetTheCircuitAndTheStoresConnections) {
  const auto paar = [](TPunkt oben, TPunkt unten) { return Speicheranschlusspaar{true, oben, unten}; };
  OrvatAnschlussorte orte{};
  orte.Kollektor = paar({0, 145}, {0, 171});
  orte.Nachheizung = paar({130, 60}, {130, 80});
  orte.Entladung = paar({130, 120}, {130, 120});
  TTestBackend backend;
  neueAnlage();
  speicher().Orte = orte;
  ErwarteKreisschema(anlage(), orte, {10, 20});
}

}  // namespace
