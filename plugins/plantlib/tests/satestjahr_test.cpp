// The test benches with the real components, made through the module
// manager from the built plug-ins: the heat-exchanger bench through a
// year, and the bivalent bench replaying a sequence that its own store
// produced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/tests/testordner.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/satestkombisp.h"
#include "plugins/plantlib/satestwaermetauscher.h"
#include "plugins/plantlib/satestwwspbiv.h"
#include "plugins/plantlib/tests/anlagenjahr.h"
#include "plugins/plantlib/tests/messzeilen.h"

namespace {

class SATestJahr : public AnlagenJahr {};

TEST_F(SATestJahr, TheHeatExchangerBenchRunsAYearWithoutACalculationError) {
  TAbstractKomp& anlage = neueAnlage("TSATestWaermetauscher", "WT-Test");
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 1u);
  ASSERT_NE(anlage.getUnterkomponenten()[0], nullptr);
  EXPECT_EQ(anlage.getKennungPtr()->Optionen.str(), "WW=1;");
  const std::string datei = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(datei), 8760u);
  const TexternerWTSchritt& s = static_cast<TSATestWaermetauscher&>(anlage).Schrittsatz();
  EXPECT_GT(s.TPrimAus, 35.0);
  EXPECT_LT(s.TPrimAus, 70.0);
}

TEST_F(SATestJahr, TheCombinationBenchDrivesTheRealCombinationStore) {
  auto& bank = static_cast<TSATestKombiSp&>(neueAnlage("TSATestKombiSp", "Kombi-Test"));
  ASSERT_NE(bank.Speicher(), nullptr);
  const auto ordner = std::filesystem::temp_directory_path() / ("quel_satestkombi_" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  // An hour of the rig, type 0: the collector charging at 0.1 kg/s from
  // 60 °C, 0.1 kg/s of cold water of 10 °C drawn in its second half.
  std::vector<std::string> zeilen;
  for (size_t j = 0; j < 40; ++j)
    zeilen.push_back(VolleMesszeile(78, {{1, 7, 0.025 * double(j)},
                                         {8, 7, 20.0},
                                         {15, 7, 60.0},
                                         {129, 11, 0.0001},
                                         {29, 7, 10.0},
                                         {140, 11, j >= 20 ? 0.0001 : 0.0}}));
  const std::string datei = (ordner / "Kombi.dat").string();
  std::ofstream(datei, std::ios::binary) << Zeilenfolge(zeilen);
  bank.Parameter().Messdatei = datei;
  m_anlage->initrechne(true, nullptr);  // the class's code lives in the plug-in
  TSimZeit zeit;
  SetzeMinute(0, zeit);
  zeit.Schritt = 1;
  double kollektor = 0.0, warmwasser = 0.0;  // the largest [W] and [°C] of the hour
  for (int32_t minute = 0; minute < 90; ++minute) {
    m_anlage->rechne(zeit, nullptr);
    kollektor = std::max(kollektor, m_anlage->findeErgrecKurz("PKoll")->Wert);
    warmwasser = std::max(warmwasser, m_anlage->findeErgrecKurz("TTW out")->Wert);
    NaechsterSchritt(zeit);
  }
  std::filesystem::remove_all(ordner);
  keineMeldungen();
  EXPECT_EQ(bank.Fehlerminuten(), 60.0);
  const TKombiSchnittstelle& r = bank.Schrittsatz();
  EXPECT_TRUE(std::isfinite(r.TKollRL) && std::isfinite(r.TWW));
  EXPECT_GT(kollektor, 0.0) << "the collector's water leaves the store cooler";
  EXPECT_GT(warmwasser, 10.0) << "the drawn water leaves the store warmer";
}

// Six minutes of the rig: a store in a room of 20 °C, charged from the
// collector around noon, heated by the auxiliary morning and evening, hot
// water drawn at breakfast, lunch and supper. Flows in the rig's unit.
struct TEintrag {
  double TKollEin, vKoll, TNhEin, vNh, TTwEin, vTw;
};
TEintrag eintrag(size_t k) {
  const size_t stunde = (k / 10) % 24;
  const size_t inStunde = k % 10;
  TEintrag e{55.0, 0.0, 70.0, 0.0, 12.0, 0.0};
  if (stunde >= 10 && stunde < 16) e.vKoll = 0.00005;
  if (stunde == 6 || stunde == 17) e.vNh = 0.0002;
  if ((stunde == 7 || stunde == 12 || stunde == 19) && inStunde < 2) e.vTw = 0.0001;
  return e;
}

// The simulated outlets of a step: collector, auxiliary, drinking water [°C].
using TAustritte = std::array<double, 3>;

std::string bivalenteSequenz(size_t eintraege, const std::vector<TAustritte>& gemessen, double versatz) {
  std::vector<std::string> zeilen;
  for (size_t k = 0; k < eintraege; ++k) {
    const TEintrag e = eintrag(k);
    const TAustritte aus = gemessen.empty() ? TAustritte{} : gemessen[k];
    for (size_t j = 0; j < 4; ++j)
      zeilen.push_back(Messzeile({{1, 7, 0.025 * double(4 * k + j)},
                                  {8, 7, 20.0},
                                  {15, 7, e.TTwEin},
                                  {22, 7, aus[2] + versatz},
                                  {29, 11, e.vTw},
                                  {40, 7, e.TKollEin},
                                  {47, 7, aus[0] + versatz},
                                  {54, 11, e.vKoll},
                                  {74, 7, e.TNhEin},
                                  {81, 7, aus[1] + versatz},
                                  {88, 11, e.vNh}},
                                 100));
  }
  return Zeilenfolge(zeilen);
}

class SATestBivalentJahr : public SATestJahr {
 protected:
  void SetUp() override {
    SATestJahr::SetUp();
    m_ordner = std::filesystem::temp_directory_path() / ("quel_satestbiv_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_ordner);
  }
  void TearDown() override {
    std::filesystem::remove_all(m_ordner);
    SATestJahr::TearDown();
  }
  // A new bivalent bench replaying `inhalt` over `eintraege` 6-minute steps;
  // the simulated outlets of every step.
  std::vector<TAustritte> spiele(const std::string& inhalt, size_t eintraege) {
    GibKomponenteFrei(m_anlage);
    m_anlage = nullptr;
    auto& bank = static_cast<TSATestWWSPBIV&>(neueAnlage("TSATestWWSPBIV", "Biv-Test"));
    EXPECT_NE(bank.Speicher(), nullptr);
    const std::string datei = (m_ordner / "Sequenz.dat").string();
    std::ofstream(datei, std::ios::binary) << inhalt;
    bank.Parameter().Messdatei = datei;
    m_anlage->initrechne(true, nullptr);  // the class's code lives in the plug-in
    EXPECT_EQ(bank.Messreihe().size(), eintraege);
    std::vector<TAustritte> aus;
    TSimZeit zeit;
    SetzeMinute(0, zeit);
    zeit.Schritt = TSATestWWSPBIV::Eintragsminuten;
    for (size_t k = 0; k < eintraege; ++k) {
      m_anlage->rechne(zeit, nullptr);
      aus.push_back({jahr0("TK out"), jahr0("TNH out"), jahr0("TTW out")});
      NaechsterSchritt(zeit);
    }
    return aus;
  }
  double qualitaet() {
    Bilanzpruefsatz satz{};
    m_anlage->bilanzpruefen(&satz);
    return satz.Kollektorkreiswaerme;
  }

 private:
  double jahr0(const char* kurz) { return m_anlage->findeErgrecKurz(kurz)->Wert; }
  std::filesystem::path m_ordner;
};

TEST_F(SATestBivalentJahr, ASequenceOfTheStoresOwnRunReplaysCloselyAndOutletsTwoKelvinOffDoNot) {
  constexpr size_t Eintraege = 2 * 240;  // two days
  const std::vector<TAustritte> simuliert = spiele(bivalenteSequenz(Eintraege, {}, 0.0), Eintraege);
  keineMeldungen();
  // At 11 o'clock the collector's water leaves the store between the room
  // and its inlet; at 6 o'clock the auxiliary's below its 70 °C.
  EXPECT_GT(simuliert[110][0], 20.0);
  EXPECT_LT(simuliert[110][0], 55.0);
  EXPECT_GT(simuliert[60][1], 20.0);
  EXPECT_LT(simuliert[60][1], 70.0);

  spiele(bivalenteSequenz(Eintraege, simuliert, 0.0), Eintraege);
  const double eigen = qualitaet();
  spiele(bivalenteSequenz(Eintraege, simuliert, 2.0), Eintraege);
  const double versetzt = qualitaet();
  RecordProperty("QualitaetEigenerLauf", std::to_string(eigen));
  RecordProperty("QualitaetPlus2K", std::to_string(versetzt));
  std::printf("quality of the store's own run %.6f, with outlets +2 K %.6f\n", eigen, versetzt);
  // The outlets are written with three decimals: at most 0.0005 K off, some
  // 0.4 W at the largest flow.
  EXPECT_GE(eigen, 0.0);
  EXPECT_LT(eigen, 0.05);
  // 2 K at 0.05 to 0.2 kg/s are 400 to 1,700 W in the steps with flow.
  EXPECT_GT(versetzt, 2.0);
}

}  // namespace
