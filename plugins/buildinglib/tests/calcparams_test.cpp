#include "plugins/buildinglib/calcparams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/inidatei.h"
#include "foundation/tests/benutzerumgebung.h"
#include "plugins/buildinglib/gebaeudefehler.h"

namespace {

// The program runs in a temporary folder in debug mode, so that what
// DebugMeldung says is recorded as plain messages.
class CalcParamsTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    schreibe(pfad("programm/debugmode.txt"), "");
  }
  std::string parameterDatei() const { return Pfade().Binpfad + "hidpar.bin"; }
};

// The defaults as they stand in memory: the four rates per second.
TCalcParams defaultsPerSecond() {
  TCalcParams p;
  p.AirchangeDoor = 50.0 / 3600;
  p.NSummerNight = 5.0 / 3600;
  p.NFreeAirChange = 0.2 / 3600;
  p.NManualCooling = 4.0 / 3600;
  return p;
}

TEST_F(CalcParamsTest, WithoutAFileEveryValueIsItsDefault) {
  TCalcParams p;
  p.Tground = 99;  // a value of an earlier run is reset
  ASSERT_NO_THROW(p.Initialisieren());
  const TCalcParams erwartet = defaultsPerSecond();
  EXPECT_DOUBLE_EQ(p.Tground, 10.0);
  EXPECT_DOUBLE_EQ(p.NSummerNight, erwartet.NSummerNight);
  EXPECT_TRUE(p == erwartet);
  EXPECT_TRUE(TCalcParams::Defaults() == erwartet);

  // A file that cannot be read is named in the debug log and changes nothing.
  std::filesystem::create_directories(parameterDatei());
  meldungen.Nachrichten.clear();
  p.Initialisieren();
  EXPECT_TRUE(p == erwartet);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Error at initalization: " + parameterDatei());
}

TEST_F(CalcParamsTest, ReadsTheFileAndConvertsTheRates) {
  struct ParamCase {
    const char* name;
    const char* text;
    double TCalcParams::*feld;
    double erwartet;
  };
  const ParamCase faelle[] = {
      {"night ventilation per second", "[Cooling]\nNSummerNight=3.6\n", &TCalcParams::NSummerNight, 0.001},
      {"door air flow per second", "[General]\nAirchangeDoor=36\n", &TCalcParams::AirchangeDoor, 0.01},
      {"decimal comma", "[General]\nTground=12,5\n", &TCalcParams::Tground, 12.5},
      {"decimal point", "[Heating]\nTheatingCurvemax=16.5\n", &TCalcParams::TheatingCurvemax, 16.5},
      {"section names ignore case", "[heating]\nHysteresisForHeating=3\n", &TCalcParams::HysteresisForHeating, 3},
      {"a key under another section is not it", "[General]\nHysteresisForHeating=3\n",
       &TCalcParams::HysteresisForHeating, 2.0},
      {"no number keeps the default", "[General]\nTground=warm\n", &TCalcParams::Tground, 10.0},
      {"an empty value keeps the default", "[General]\nTground=\n", &TCalcParams::Tground, 10.0},
      {"test mode reads its start temperature", "[General]\nProgramMode=1\n[ProgramMode1]\nTRoomsInit=20\n",
       &TCalcParams::TRoomsInit, 20},
      {"outside test mode it is ignored", "[General]\nProgramMode=0\n[ProgramMode1]\nTRoomsInit=20\n",
       &TCalcParams::TRoomsInit, -1.0},
      {"program mode 2 is no test mode", "[General]\nProgramMode=2\n[ProgramMode1]\nAngleSunHeight=30\n",
       &TCalcParams::AngleSunHeight, 0},
      {"the long-wave exchange by default", "[General]\nTground=7\n", &TCalcParams::alphaRadiationInside, 5.2},
      {"combined inside coefficients of a file without it have none", "[General]\nalphaVerticalInside=4\n",
       &TCalcParams::alphaRadiationInside, 0},
      {"a file's own long-wave exchange", "[General]\nalphaHorizontalInside=3\nalphaRadiationInside=4.5\n",
       &TCalcParams::alphaRadiationInside, 4.5},
  };
  for (const ParamCase& f : faelle) {
    SCOPED_TRACE(f.name);
    schreibe(parameterDatei(), f.text);
    TCalcParams p;
    p.Initialisieren();
    EXPECT_DOUBLE_EQ(p.*f.feld, f.erwartet);
  }
}

TEST_F(CalcParamsTest, RadiationWeightsThatDoNotSumToOneStopTheInitialisation) {
  schreibe(parameterDatei(), "[General]\nfWindowRadiationAir=0.2\n");
  TCalcParams p;
  try {
    p.Initialisieren();
    FAIL() << "no error";
  } catch (const EInitialization& e) {
    EXPECT_STREQ(e.what(), "TCalcParams.Initialisieren");
  }
  // A distribution that differs from the default but sums to 1 passes.
  schreibe(parameterDatei(), "[General]\nfWindowRadiationAir=0.2\nfWindowRadiationWalls=0.35\n");
  EXPECT_NO_THROW(p.Initialisieren());
}

// The program folder is read-only: the file is read to its end and nothing
// is written into it; each key it lacks is named in the debug log.
TEST_F(CalcParamsTest, AReadOnlyFileWithMissingKeysIsReadCompletely) {
  const std::string text = "[General]\nProgramMode=0\nTground=7\n[Cooling]\nRoomDependingShadowControl=0\n";
  schreibe(parameterDatei(), text);
  std::filesystem::permissions(parameterDatei(), std::filesystem::perms::owner_read);
  TCalcParams p;
  p.Initialisieren();
  EXPECT_DOUBLE_EQ(p.Tground, 7);
  EXPECT_DOUBLE_EQ(p.RoomDependingShadowControl, 0);  // the last key of the file
  EXPECT_EQ(lies(parameterDatei()), text);

  const std::vector<std::string>& log = meldungen.Nachrichten;
  EXPECT_EQ(log.size(), 40u - 3u);  // the keys outside test mode less the three present
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "Not found or invalid: [General] ExternResults");
  EXPECT_EQ(log.back(), "Not found or invalid: [Cooling] GMinForShadowing");
  for (const std::string& zeile : log) EXPECT_EQ(zeile.find("Tground"), std::string::npos) << zeile;
}

TEST_F(CalcParamsTest, ShippedFileHoldsEveryKeyAtItsDefault) {
  Pfade().Binpfad = std::string(QUEL_PROGRAMMORDNER) + "/bin/";
  TCalcParams p;
  p.Initialisieren();
  EXPECT_TRUE(p == defaultsPerSecond());
  EXPECT_TRUE(meldungen.Nachrichten.empty()) << meldungen.Nachrichten.front();

  // Its [ProgramMode1] keys are there too.
  const std::string mitgeliefert = parameterDatei();
  Pfade().Binpfad = Pfade().Programmpfad + "bin/";
  schreibe(parameterDatei(), lies(mitgeliefert));
  TIniDatei(parameterDatei()).SchreibeString("General", "ProgramMode", "1");
  p.Initialisieren();
  TCalcParams erwartet = defaultsPerSecond();
  erwartet.ProgramMode = 1;
  EXPECT_TRUE(p == erwartet);
  EXPECT_TRUE(meldungen.Nachrichten.empty()) << meldungen.Nachrichten.front();
}

TEST_F(CalcParamsTest, MeasurementValuesFillTwoColumnsOfAtMost1001Lines) {
  std::string text = "1\n2\n3\n4\n5\n6\n";
  for (int k = 0; k < 1200; ++k) {
    if (k == 5) text += "t5\t7,5\n";  // no third field
    else text += "t\t" + std::to_string(k) + "\t" + std::to_string(-k) + "\n";
  }
  schreibe(Pfade().Binpfad + "MeasurementValues.txt", text);
  TCalcParams::TMeasurementValues werte;
  werte.fill(99);
  TCalcParams::ReadMeasurementValues(werte);
  EXPECT_EQ(werte[0], 0);
  EXPECT_EQ(werte[1001], 0);
  EXPECT_EQ(werte[1], 1);
  EXPECT_EQ(werte[1001 + 1], -1);
  EXPECT_EQ(werte[5], 7.5);
  EXPECT_EQ(werte[1001 + 5], 0);
  EXPECT_EQ(werte[1000], 1000);  // the 1001st data line
  EXPECT_EQ(werte[2001], -1000); // is the last one read

  // A short file leaves the rest at 0.
  schreibe(Pfade().Binpfad + "MeasurementValues.txt", "h\nh\nh\nh\nh\nh\nx\t3\t4\n");
  werte.fill(99);
  TCalcParams::ReadMeasurementValues(werte);
  EXPECT_EQ(werte[0], 3);
  EXPECT_EQ(werte[1001], 4);
  EXPECT_EQ(werte[1], 0);
  EXPECT_EQ(werte[2001], 0);

  std::filesystem::remove(Pfade().Binpfad + "MeasurementValues.txt");
  EXPECT_THROW(TCalcParams::ReadMeasurementValues(werte), QuelException);
}

}  // namespace
