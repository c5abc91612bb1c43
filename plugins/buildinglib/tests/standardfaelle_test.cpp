// The building cases of ANSI/ASHRAE Standard 140 (daten/fall600.xml,
// daten/fall900.xml with daten/fallparameter.ini) as the network builder
// makes them: the constructions' U values, the room and its window, the
// design heating load and the network's steady state, against
// standardfaelle.py.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/netzsteuerung.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/pcmkurve.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/raumverbund.h"
#include "plugins/buildinglib/xmlzuknotenmodell.h"

namespace {

const std::string Daten = QUEL_GEBAEUDE_TESTDATEN;

constexpr double THeizung = 20.0;     // [°C]
constexpr double TAuslegung = -12.0;  // outside design temperature [°C]

// A case's network, built as the room group builds it from the case
// parameters, in a dark year with heating and cooling off.
class Fallnetz {
 public:
  explicit Fallnetz(const std::string& datei) : projekt(LadeProjekt(Daten + datei)) {
    parameter.Initialisieren(Daten + "fallparameter.ini");
    C.SetRoomCount(1);
    uebernimmRechenparameter(parameter, C);
    C.TGround = parameter.Tground;
    C.THeatingSetpoint = THeizung;
    C.TDesignWinter = TAuslegung;
    C.roomTemperatures[0] = THeizung;
    profile.Load(projekt.Datensaetze().Profile());
    TWetterDaten wetter;
    wetter.Stundenwerte = &m_stundenwerte;
    ausrichtungen.SetLocation(wetter);
    raeume.SetContext(&netz, &C, &profile, &ausrichtungen);
    TXMLToNodeModel builder;
    builder.SetComposite(&raeume);
    builder.SetOrientationList(&ausrichtungen);
    builder.SetPCMList(pcm);
    builder.SetProfiles(&profile);
    const TXMLSystemType system = projekt.Referenzsystem();
    builder.Build(netz, C, projekt.Datensaetze(), system.Energietechnik(), system.Raumparameter().Item(0));
    raum().airNode->SetTemperature(THeizung);
  }

  TRoom& raum() { return raeume.Room(0); }

  // U [W/(m² K)] of surface j from its share of the design heating load.
  double U(int32_t j) {
    const TWall& w = raum().walls[static_cast<size_t>(j)];
    const double tAussen = j == 0 ? C.TGround : TAuslegung;
    return w.opaqueHeatingLoad / (w.netArea * (THeizung - tAussen));
  }

  // `minuten` one-minute steps at a constant outside temperature [°C] with
  // the profiles' values of the first hour of the year.
  void Laufe(int32_t minuten, double tAussen) {
    TSimZeit zeit;
    zeit.Monat = 1;
    zeit.TagDesJahres = 1;
    profile.Advance(zeit);
    C.TOutside = tAussen;
    C.TSupplyAir = -1000.0;
    for (int32_t m = 0; m < minuten; ++m) {
      raeume.UpdateRooms(0.0);
      netz.Simulate(60);
      netz.Update();
    }
  }

  TXMLProjekt projekt;
  TCalcParams parameter;
  TConditions C;
  TNodeController netz;
  TEinstrahlungsListe ausrichtungen;
  TProfiles profile;
  TPCMList pcm;
  TRoomComposite raeume;

 private:
  std::unique_ptr<TStundenwerte> m_dunkel = std::make_unique<TStundenwerte>();  // every value 0
  const TStundenwerte* m_stundenwerte = m_dunkel.get();
};

struct Fall {
  const char* datei;
  double uWand, uDach, uBoden;  // [W/(m² K)]
  double heizlast;              // design heating load [W]
  double tStationaer;           // steady air temperature at 0 °C outside [°C]
};

const Fall Faelle[] = {
    {"fall600.xml", 0.514392, 0.317665, 0.039395, 4262.7444, 2.109567},
    {"fall900.xml", 0.512132, 0.317665, 0.039407, 4256.7728, 2.112537},
};

void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.datei; }

class Standardfall : public testing::TestWithParam<Fall> {};

TEST_P(Standardfall, RaumUndFensterWieGegeben) {
  Fallnetz f(GetParam().datei);
  const TRoom& r = f.raum();
  EXPECT_NEAR(r.floorArea, 48.0, 1e-5);
  EXPECT_NEAR(r.volume, 129.6, 1e-4);
  const TWall& sued = r.walls[1];
  EXPECT_NEAR(sued.windowArea, 12.0, 1e-6);
  EXPECT_NEAR(sued.netArea, 9.6, 1e-5);
  EXPECT_NEAR(sued.windowConductance, 36.0, 1e-5);
  EXPECT_NEAR(sued.windowTransmission, 0.877, 1e-6);
  EXPECT_EQ(sued.orientationIndex, f.ausrichtungen.IndexOf(0, 90));
  for (int32_t j = 2; j <= 4; ++j) EXPECT_EQ(r.walls[static_cast<size_t>(j)].windowArea, 0.0) << "wall " << j;
}

TEST_P(Standardfall, UWerteMitDenFilmenDerFaelle) {
  const Fall& fall = GetParam();
  Fallnetz f(fall.datei);
  EXPECT_NEAR(f.U(0), fall.uBoden, 1e-6);
  for (int32_t j = 1; j <= 4; ++j) EXPECT_NEAR(f.U(j), fall.uWand, 1e-6) << "wall " << j;
  EXPECT_NEAR(f.U(5), fall.uDach, 1e-6);
  EXPECT_NEAR(f.raum().heatingDesignLoad, fall.heizlast, 1e-3);
}

// Twenty days at 0 °C outside: the 200 W of gains and the ground's heat
// leave through walls, roof, window and air change, so the network's
// conductances are those of the U values.
TEST_P(Standardfall, StationaerDurchDieHuelle) {
  const Fall& fall = GetParam();
  Fallnetz f(fall.datei);
  f.Laufe(20 * 1440, 0.0);
  EXPECT_NEAR(f.raum().airNode->GetTemperature(false), fall.tStationaer, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Standardfall, testing::ValuesIn(Faelle),
                         [](const testing::TestParamInfo<Fall>& i) {
                           return std::string(i.param.datei).substr(4, 3);
                         });

}  // namespace
