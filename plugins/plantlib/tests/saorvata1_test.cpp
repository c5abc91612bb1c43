// The catalogue buffer system A1 with stand-ins for its eight components:
// what a new system holds and how it binds its places, its saved block,
// its steps, its type ids and its energy balance.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/plantlib/tests/saorvata1test.h"

namespace {

TEST_F(SAOrvatA1Test, ANewSystemHasTheDefaultsItsIdentityAndNinePlacesTheLastEmpty) {
  TSAOrvatA1& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAOrvatA1");
  EXPECT_EQ(int32_t{k.Klassenindex}, 6);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Typ.str(), "A6");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 48);
  const TKomponentenListe& p = a.getUnterkomponenten();
  ASSERT_EQ(p.size(), 9u);
  EXPECT_EQ(p[A1PlatzLeer].get(), nullptr);
  EXPECT_EQ(a.wwverbraucher, &verbraucher());
  EXPECT_EQ(a.heizwaerme, &heizwaerme());
  EXPECT_EQ(a.heizkreis, &heizkreis());
  EXPECT_EQ(a.kollfeld, &feld());
  EXPECT_EQ(a.pufferspeicher, &speicher());
  EXPECT_EQ(a.kessel, &kessel());
  EXPECT_EQ(a.wwbereiter, &bereiter());
  EXPECT_EQ(a.FWstation, nullptr);
  EXPECT_EQ(a.getkollektorkreis1_obj(), &feld());
  EXPECT_EQ(a.getErgrecListe().size(), 6u);
  EXPECT_FALSE(a.hatStundenmodell());

  const TSAOrvatA1data& d = a.Parameter();
  EXPECT_EQ(double{d.Umgebungstemperatur}, 20.0);
  EXPECT_EQ((std::array<int, 7>{d.HTAnbindung, d.NTAnbindung, d.WWAnbindung, d.Heizzweig1, d.Heizzweig2, d.Merker16,
                                d.WWVorrang}),
            (std::array<int, 7>{1, 2, 1, 1, 1, 1, 0}));

  // The consumer models its cold water; the store and the heater are
  // offered what fits.
  EXPECT_EQ(int{verbraucher().Einstellung.mitKW}, 1);
  EXPECT_EQ(int{verbraucher().Einstellung.KeineZirkulation}, 0);
  EXPECT_EQ(speicher().Anzeigename, "WTO=0;WTU=0");
  EXPECT_EQ(bereiter().Anzeigename, "biv=0");
  EXPECT_EQ(speicher().Konfiguration.Detail.str(), "P");
}

TEST_F(SAOrvatA1Test, ASavedSystemLoadsByteEqualWithItsEmptyPlaceAndBindsAgain) {
  TSAOrvatA1& a = neueAnlage();
  a.Parameter().WWVorrang = 1;
  a.Parameter().Merker16 = 0;
  a.Parameter().NTAnbindung = 0;
  a.Parameter().Reserve41[3] = 7;
  const std::vector<uint8_t> vorher = bytes(&a.Parameter(), sizeof a.Parameter());
  const std::string datei = pfad("a1.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSAOrvatA1&>(*platz.get());
  EXPECT_EQ(bytes(&b.Parameter(), sizeof b.Parameter()), vorher);
  const TKomponentenListe& plaetze = b.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 9u);
  EXPECT_EQ(plaetze[A1PlatzLeer].get(), nullptr);
  EXPECT_EQ(b.wwverbraucher, plaetze[A1PlatzVerbraucher].get());
  EXPECT_EQ(b.kollfeld, plaetze[A1PlatzKollektorfeld].get());
  EXPECT_EQ(b.pufferspeicher, plaetze[A1PlatzSpeicher].get());
  EXPECT_EQ(b.kessel, plaetze[A1PlatzKessel].get());
  EXPECT_EQ(b.wwbereiter, plaetze[A1PlatzWWBereiter].get());
  EXPECT_NE(b.wwbereiter, nullptr);
  EXPECT_EQ(static_cast<TAttrappeWWBereiter&>(*b.wwbereiter).Anzeigename, "biv=0");
}

}  // namespace
