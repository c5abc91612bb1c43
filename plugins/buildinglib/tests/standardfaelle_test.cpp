// The building cases of ANSI/ASHRAE Standard 140 (daten/fall600.xml,
// daten/fall900.xml with daten/fallparameter.ini) on a room group, as the
// benchmark tool runs them: the constructions' U values, the room and its
// window, the design heating load and the network's steady state, against
// standardfaelle.py.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/pcmkurve.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/tests/raumverbundumgebung.h"

namespace {

const std::string Daten = QUEL_GEBAEUDE_TESTDATEN;

constexpr double THeizung = 20.0;     // the cases' heating set point [°C]
constexpr double TAuslegung = -12.0;  // outside design temperature [°C]

struct Fall {
  const char* datei;
  double uWand, uDach, uBoden;  // [W/(m² K)]
  double heizlast;              // design heating load [W]
  double tStationaer;           // steady air temperature at 0 °C outside [°C]
};

const Fall Faelle[] = {
    {"fall600.xml", 0.511958, 0.316735, 0.039343, 4313.8651, 2.138532},
    {"fall900.xml", 0.509719, 0.316735, 0.039355, 4307.9664, 2.141053},
};

void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.datei; }

// The case's room group, started with the case parameters in a dark year.
class Standardfall : public RaumverbundUmgebung, public testing::WithParamInterface<Fall> {
 protected:
  void SetUp() override {
    RaumverbundUmgebung::SetUp();
    projekt = LadeProjekt(Daten + GetParam().datei);
    parameter.Initialisieren(Daten + "fallparameter.ini");
    parameter.TDesignWinter = TAuslegung;
    profile.Load(projekt->Datensaetze().Profile());
    TWetterDaten wetter;
    wetter.Stundenwerte = &m_stundenwerte;
    ausrichtungen.SetLocation(wetter);
    gruppe = &neueGruppe();
    gruppe->setEinstrahlungsliste(&ausrichtungen);
    gruppe->setProfile(&profile);
    gruppe->setPCMListe(&pcm);
    const TXMLSystemType system = projekt->Referenzsystem();
    gruppe->Raumverbundknoten = system.Raumparameter().Item(0);
    gruppe->Technikknoten = system.Energietechnik();
    gruppe->Datensatzknoten = projekt->Datensaetze();
    TRaumverbundStart start;
    start.Parameter = &parameter;
    gruppe->initrechne(true, &start);
  }

  const TRoom& raum() const { return gruppe->Raeume()->Room(0); }

  // U [W/(m² K)] of surface j from its share of the design heating load.
  double U(size_t j) const {
    const TWall& w = raum().walls[j];
    return w.opaqueHeatingLoad / (w.netArea * (THeizung - TAuslegung));
  }

  // `minuten` one-minute steps at a constant outside temperature [°C] with
  // heating and cooling off; returns the room's air temperature [°C].
  double laufe(int32_t minuten, double tAussen) {
    TRaumverbundSchritt s;
    s.Heizperiode = 1;  // holds the split unit off
    s.TAussen = tAussen;
    s.TZuluft = -1000.0;
    s.THeizungSoll = THeizung;
    TSimZeit zeit;
    for (int32_t m = 0; m < minuten; ++m) {
      SetzeMinute(m, zeit);
      zeit.Schritt = 1;
      profile.Advance(zeit);
      gruppe->rechne(zeit, &s);
    }
    return s.TLuft[0];
  }

  std::optional<TXMLProjekt> projekt;
  TCalcParams parameter;
  TEinstrahlungsListe ausrichtungen;
  TProfiles profile;
  TPCMList pcm;
  TRaumverbund* gruppe = nullptr;

 private:
  std::unique_ptr<TStundenwerte> m_dunkel = std::make_unique<TStundenwerte>();  // every value 0
  const TStundenwerte* m_stundenwerte = m_dunkel.get();
};

TEST_P(Standardfall, RaumUndFensterWieGegeben) {
  const TRoom& r = raum();
  EXPECT_NEAR(r.floorArea, 48.0, 1e-5);
  EXPECT_NEAR(r.volume, 129.6, 1e-4);
  const TWall& sued = r.walls[1];
  EXPECT_NEAR(sued.windowArea, 12.0, 1e-6);
  EXPECT_NEAR(sued.netArea, 9.6, 1e-5);
  EXPECT_NEAR(sued.windowConductance, 36.0, 1e-5);
  EXPECT_NEAR(sued.windowTransmission, 0.8468, 1e-6);
  EXPECT_EQ(sued.orientationIndex, ausrichtungen.IndexOf(0, 90));
  EXPECT_EQ(r.walls[0].orientationIndex, -1);  // the raised floor is out of the sun
  for (size_t j = 2; j <= 4; ++j) EXPECT_EQ(r.walls[j].windowArea, 0.0) << "wall " << j;
}

TEST_P(Standardfall, UWerteMitDenFilmenDerFaelle) {
  const Fall& fall = GetParam();
  EXPECT_NEAR(U(0), fall.uBoden, 1e-6);
  for (size_t j = 1; j <= 4; ++j) EXPECT_NEAR(U(j), fall.uWand, 1e-6) << "wall " << j;
  EXPECT_NEAR(U(5), fall.uDach, 1e-6);
  EXPECT_NEAR(raum().heatingDesignLoad, fall.heizlast, 1e-3);
}

// Twenty days at 0 °C outside: the 200 W of gains leave through walls,
// roof, floor, window and air change, the surfaces and the window's pane
// exchanging long-wave radiation, so the network's conductances are those
// of the layers, films and exchange; every step closes its balance.
TEST_P(Standardfall, StationaerDurchDieHuelle) {
  EXPECT_NEAR(laufe(20 * 1440, 0.0), GetParam().tStationaer, 1e-3);
  EXPECT_TRUE(gruppe->getFehlerliste().empty()) << gruppe->getFehlerliste().front().Meldung;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Standardfall, testing::ValuesIn(Faelle),
                         [](const testing::TestParamInfo<Fall>& i) {
                           return std::string(i.param.datei).substr(4, 3);
                         });

}  // namespace
