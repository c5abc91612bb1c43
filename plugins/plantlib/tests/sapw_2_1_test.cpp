// The process-heat system on the general tank ("A14.1") with stand-ins for
// its five components: its binding of the tank, the boiler in series on
// the tank's top, the repeated minute and the store search (its energy
// balance beside the catalogue store's in sapw_test.cpp).
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/tests/ladedialogattrappe.h"
#include "plugins/plantlib/tests/sapwtest.h"

namespace {

class SAPW21Test : public SAPW2Test {
 protected:
  TSAPW_2_1& neueAnlage() { return static_cast<TSAPW_2_1&>(SAPWTest::neueAnlage("TSAPW_2_1")); }
  TSAPW_2_1& eingerichteteAnlage() { return static_cast<TSAPW_2_1&>(SAPWTest::eingerichteteAnlage("TSAPW_2_1")); }
  TAttrappeSpeicher03& speicher() { return platz<TAttrappeSpeicher03>(PWPlatzSpeicher); }
};

// A new system: its identity, the general tank in the store's place with
// its record as bytes (collector loop with the upper entry, controlled
// draw-off, two outlet corrections, sized by the area, detail "P"), without
// auxiliary heating and with the hot-water service's bypass, its options;
// the set-up: the boiler for the load's peak on the load's design flow,
// the tank with the area and the set supply.
TEST_F(SAPW21Test, IdentityTankAndSetUp) {
  TSAPW_2_1& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAPW_2_1");
  EXPECT_EQ(int32_t{k.Klassenindex}, 25);
  EXPECT_EQ(k.Typ.str(), "A14.1");
  EXPECT_EQ(k.Optionen.str(), "WW=0;Hzg=0;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1;ProzW=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 40);
  EXPECT_EQ(double{a.Parameter().Umgebungstemperatur}, 20.0);
  EXPECT_FALSE(a.hatStundenmodell());
  ASSERT_EQ(a.getUnterkomponenten().size(), 5u);
  EXPECT_EQ(a.pufferspeicher, &speicher());
  EXPECT_EQ(speicher().getKennungPtr()->Klassenname.str(), "Tspeicher03");
  const std::set<size_t> gesetzt = {4, 7, 18, 19, 26};
  const auto* b = reinterpret_cast<const uint8_t*>(&speicher().Konfiguration);
  for (size_t i = 0; i < sizeof(Speicheranschlusssatz); ++i) {
    if (i == 29 || i == 30) continue;
    EXPECT_EQ(b[i], gesetzt.count(i) ? 1 : 0) << "byte " << i;
  }
  EXPECT_EQ(b[29], 1);
  EXPECT_EQ(b[30], 'P');
  EXPECT_EQ(speicher().Ids, (std::vector<std::pair<uint8_t, int>>{{11, -1}, {22, -1}}));
  EXPECT_EQ(speicher().Anzeigename, "WTU=0;nh=0");
  a.getKennungPtr()->Hersteller = "marbeck INTERNATIONAL kg";
  a.setzekomponenten();
  EXPECT_EQ(speicher().Anzeigename, "FA=Marbeck;WTU=0;nh=0");
  a.getKennungPtr()->Typ = "x";
  Ladeinfo info{};
  EXPECT_TRUE(a.getladeinfoZeile(info));
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "A14.1");

  eingerichteteAnlage();
  const TKesselAuslegung& kessel = anlage().Kesselauslegung();
  EXPECT_EQ(kessel.Leistung4, 41800.0);
  EXPECT_EQ(kessel.Volumenstromregelung, 0);
  EXPECT_EQ(kessel.Volumenstrom, 0.5);
  EXPECT_EQ(speicher().Kopplung.Kollektorflaeche, 6.0);
  EXPECT_EQ(speicher().Kopplung.Anlagenwert16, 60.0);
  const TSystemdaten& block = anlage().Systemdatenblock();
  EXPECT_EQ((std::array<int, 3>{block.DienstWW, block.DienstHzg, block.DienstPW}), (std::array<int, 3>{0, 0, 1}));
}

// A saved system loads byte-equal with the general tank in its place and
// binds it again.
TEST_F(SAPW21Test, ASavedSystemLoadsByteEqualAndBindsTheTankAgain) {
  TSAPW_2_1& a = neueAnlage();
  a.Parameter().Umgebungstemperatur = 16.5;
  a.Parameter().Basisoptionen[3] = 1;
  const std::vector<uint8_t> vorher = bytes(&a.Parameter(), sizeof a.Parameter());
  const std::string datei = pfad("pw21.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  ASSERT_TRUE(platz);
  auto& b = static_cast<TSAPW_2_1&>(*platz.get());
  EXPECT_EQ(bytes(&b.Parameter(), sizeof b.Parameter()), vorher);
  EXPECT_EQ(b.getKennungPtr()->Typ.str(), "A14.1");
  const TKomponentenListe& plaetze = b.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 5u);
  EXPECT_EQ(b.pufferspeicher, plaetze[PWPlatzSpeicher].get());
  EXPECT_EQ(b.pwaerme, plaetze[PWPlatzLast].get());
  EXPECT_EQ(static_cast<TAttrappeSpeicher03&>(*plaetze[PWPlatzSpeicher]).Anzeigename, "WTU=0;nh=0");
}

// As with the catalogue store, on the tank's top; the process flow leaves
// and returns through the tank's hot-water service, which has no
// reheating.
TEST_F(SAPW21Test, TheBoilerLiftsTheProcessFlowWhenTheTankIsTooCold) {
  pruefeSerienkessel(
      "TSAPW_2_1", [&](double t) { speicher().Antwort.TWWVorlauf = t; },
      [&] {
        const TSpeicher03Schritt& s = speicher().Eingaben.back();
        EXPECT_EQ(s.mWW, 0.2);
        EXPECT_EQ(s.TWWRuecklauf, 40.0);
        EXPECT_EQ(s.mNH, 0.0);
      });
}

// The field on the tank's collector sensor and return against the
// process's supply, locked while the tank passes its cut-off; its flow
// charges the tank.
TEST_F(SAPW21Test, TheFieldChargesTheTank) {
  TSAPW_2_1& a = eingerichteteAnlage();
  speicher().Antwort.TKollEinAus = 33.0;
  speicher().Antwort.TBelRuecklauf = 28.0;
  feld().Leistung = 4180.0;
  a.rechne(zeitpunkt(600, 6), nullptr);
  const TKollektorfeldDaten& erst = feld().Eingaben.back();
  EXPECT_EQ(erst.TReferenz, 20.0);
  EXPECT_EQ(erst.TRuecklauf, 20.0);
  a.rechne(zeitpunkt(606, 6), nullptr);
  const TKollektorfeldDaten f = feld().Eingaben.back();
  EXPECT_EQ(f.TReferenz, 33.0);
  EXPECT_EQ(f.TBasis, 60.0);
  EXPECT_EQ(f.TRuecklauf, 28.0);
  EXPECT_EQ(f.TInnen, 20.0);
  EXPECT_EQ(f.Freigabe, 1);
  const TSpeicher03Schritt& s = speicher().Eingaben.back();
  EXPECT_EQ(s.mBel, 0.1);
  EXPECT_DOUBLE_EQ(s.TBelVorlauf, 38.0);
  EXPECT_EQ(s.TUmgebung, 20.0);
  a.Tankschritt().KollAbschalten = 1;  // as the tank leaves it past its cut-off
  a.rechne(zeitpunkt(612, 6), nullptr);
  EXPECT_EQ(feld().Eingaben.back().Freigabe, 0);
}

// The repeated minute starts from the records the first attempt started
// from: the tank's, the field's, the boiler's and the load's.
TEST_F(SAPW21Test, ARepeatedMinuteGivesTheFirstAttemptsValues) {
  TSAPW_2_1& a = eingerichteteAnlage();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(a);
  speicher().Antwort.TWWVorlauf = 50.0;
  speicher().Antwort.TKollEinAus = 40.0;
  last().Mindestvorlauf = 0.0;
  last().Strom = 0.1;
  feld().Leistung = 2000.0;
  TSimZeit zeit = zeitpunkt(600, 6);
  for (int i = 0; i < 3; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
    speicher().Antwort.TWWVorlauf += 5.0;
  }
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  const TSpeicher03Schritt speicher1 = speicher().Eingaben.back();
  const TKesselSchritt kessel1 = kessel().Eingaben.back();
  const TKollektorfeldDaten feld1 = feld().Eingaben.back();
  const Prozesswaermeschnittstelle last1 = last().Eingaben.back();
  const double zusatz1 = ergebnis(PufferErgZusatz);
  speicher().Antwort.TWWVorlauf += 5.0;  // the tank would answer otherwise on a step not taken back
  zustand.Vorbereiten(zeit.Zaehler);
  speicher().Antwort.TWWVorlauf -= 5.0;
  a.rechne(zeit, nullptr);
  EXPECT_EQ(bytes(&speicher().Eingaben.back(), sizeof speicher1), bytes(&speicher1, sizeof speicher1));
  EXPECT_EQ(bytes(&kessel().Eingaben.back(), sizeof kessel1), bytes(&kessel1, sizeof kessel1));
  EXPECT_EQ(bytes(&feld().Eingaben.back(), sizeof feld1), bytes(&feld1, sizeof feld1));
  EXPECT_EQ(bytes(&last().Eingaben.back(), sizeof last1), bytes(&last1, sizeof last1));
  EXPECT_EQ(ergebnis(PufferErgZusatz), zusatz1);
}

// The design assistant's store search: the type's options behind
// "FA=Standard" or the template's store maker, the buffer volume in litres
// in the general tanks' folder; no file leaves the tank and tells the user.
TEST_F(SAPW21Test, TheStoreSearchAsksTheLibraryForTheTypesTank) {
  SetzeLadedialog(&fakeLadedialog);
  for (const auto& [flag, filter] :
       {std::pair{0, "FA=Standard;WTU=0;nh=0"}, std::pair{1, "FA=Tankbau;WTU=0;nh=0"}}) {
    SCOPED_TRACE(filter);
    TSAPW_2_1& a = neueAnlage();
    ladedialogAufruf = {};
    meldungen.Meldungen.clear();
    Vorgabesatz v{};
    v.Speicherfirmenspez = flag;
    v.speicherhersteller = "Tankbau";
    v.SpVolPuff = 0.75;
    TKlassenSatz klassen;
    TAbstractKomp* platz = a.pufferspeicher;
    a.sucheSpeicher(v, klassen, platz);
    EXPECT_EQ(ladedialogAufruf.Filter, filter);
    EXPECT_EQ(ladedialogAufruf.Vorgaben, "Volumen=750");
    EXPECT_EQ(ladedialogAufruf.Ordner, Pfade().Komponentenpfad + "Buffer_Tank/");
    EXPECT_EQ(ladedialogAufruf.Klasse, "Tspeicher03");
    EXPECT_EQ(platz, &speicher());
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, "Speicher nicht gefunden: Tspeicher03");
  }
  SetzeLadedialog(nullptr);
}

}  // namespace
