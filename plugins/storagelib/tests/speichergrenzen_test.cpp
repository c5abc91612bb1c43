// The stores', exchangers' and boilers' parameters that their dialogs refuse
// (NaN, a negative value, 0 where a step divides by it) refuse a run before
// its first step, naming the component and the field; a new component's
// values pass, and a field its settings do not use is not checked.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <string>

#include "foundation/komponenten/feldpruefung.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/brenner_mod.h"
#include "plugins/storagelib/externerwt.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/pufferspeicher.h"
#include "plugins/storagelib/speicher03.h"
#include "plugins/storagelib/wwspmon.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr size_t Keiner = SIZE_MAX;

struct Fall {
  const char* klasse;
  size_t offset;
  double wert;
  const char* feld;
  size_t schalter = Keiner;  // a byte that decides whether the field counts ...
  uint8_t an = 1;            // ... the value by which it does
};

std::unique_ptr<TAbstractKomp> neu(std::string_view klasse) {
  std::unique_ptr<TAbstractKomp> k;
  if (klasse == "TSpeicher03") k = std::make_unique<TSpeicher03>();
  if (klasse == "TPufferSpeicher") k = std::make_unique<TPufferSpeicher>();
  if (klasse == "TKombiSpTank") k = std::make_unique<TKombiSpTank>();
  if (klasse == "TKombiSpWT") k = std::make_unique<TKombiSpWT>();
  if (klasse == "TWWspmon") k = std::make_unique<TWWspmon>();
  if (klasse == "TexternerWT") k = std::make_unique<TexternerWT>();
  if (klasse == "Tbrenner_mod") k = std::make_unique<Tbrenner_mod>();
  if (k) {
    k->init(true, "", nullptr, nullptr, 0, 0);
    k->setzedefaultwerte(0, nullptr);
  }
  return k;
}

void pruefe(std::span<const Fall> faelle) {
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.klasse) + " " + f.feld);
    std::unique_ptr<TAbstractKomp> k = neu(f.klasse);
    ASSERT_TRUE(k);
    EXPECT_EQ(PruefeVorDemLauf(*k), "") << "a new component keeps the rules";
    std::span<uint8_t> block = dynamic_cast<TUrKomp&>(*k).Parameterbytes();
    ASSERT_LE(f.offset + sizeof f.wert, block.size());
    std::memcpy(block.data() + f.offset, &f.wert, sizeof f.wert);
    if (f.schalter != Keiner) {
      block[f.schalter] = f.an == 0 ? 1 : 0;
      EXPECT_EQ(PruefeVorDemLauf(*k), "") << "a field the settings do not use";
      block[f.schalter] = f.an;
    }
    const std::string meldung = PruefeVorDemLauf(*k);
    EXPECT_NE(meldung.find("Komponente \"" + KomponentenName(*k) + "\""), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(std::string("(") + f.feld + ")"), std::string::npos) << meldung;
  }
}

// The boiler takes its fuel from the fuels database the build made.
class Speichergrenzen : public BrennstoffUmgebung {};

TEST_F(Speichergrenzen, ATankVolumeShapeOrInsulationTheDialogRefusesRefusesTheRun) {
  using S = TSpeicher03Parameter;
  using P = TPufferparameter;
  using K = TKombiParameter;
  const Fall faelle[] = {
      {"TSpeicher03", offsetof(S, Speicherdaten.Volumen), 0.0, "AdvNVolumenfest"},
      {"TSpeicher03", offsetof(S, Speicherdaten.Daemmdicke), -0.1, "AdvNDaemmdicke"},
      {"TSpeicher03", offsetof(S, HdurchD), nan, "AdvNhdurchd"},
      {"TPufferSpeicher", offsetof(P, Volumenfest), 0.0, "NVolumen"},
      {"TPufferSpeicher", offsetof(P, daemmlambda), -0.03, "Nlambda"},
      // A new tank's volume is specific; the fixed one counts once it is
      // not.
      {"TKombiSpTank", offsetof(K, Volumenspez_proqm), nan, "NVolumenspez_proqm"},
      {"TKombiSpTank", offsetof(K, Volumenfest), -0.2, "NVolumenfest", offsetof(K, VolumenSpezifisch), 0},
      // The inner tank: a new one's volume is specific too.
      {"TKombiSpTank", offsetof(TKombiTankParameter, Voltankspez), 0.0, "nVolTankSpez"},
      {"TKombiSpTank", offsetof(TKombiTankParameter, ProzvolZ1), nan, "NProzVolZ1"},
      {"TKombiSpWT", offsetof(K, HdurchD), 0.0, "NHdurchD"},
      {"TKombiSpWT", offsetof(K, Dicke), -0.05, "Ndicke"},
  };
  pruefe(faelle);
}

TEST_F(Speichergrenzen, AnExchangersKaTheDialogRefusesRefusesTheRun) {
  using W = TWWSpeicherParameter;
  using K = TKombiParameter;
  using S = TSpeicher03Parameter;
  const Fall faelle[] = {
      // The external exchanger: dT log for a specific kA, else the fixed kA.
      {"TexternerWT", offsetof(TexternerWTdata, dTlog), 0.0, "NDtlog", offsetof(TexternerWTdata, Spezifisch), 1},
      {"TexternerWT", offsetof(TexternerWTdata, kAWert), nan, "NkAWert", offsetof(TexternerWTdata, Spezifisch), 0},
      // The stores' coils: the fixed or the specific kA, as chosen.
      {"TWWspmon", offsetof(W, kafestKF), -100.0, "nkafestKF", offsetof(W, kaKFspezifisch), 0},
      {"TWWspmon", offsetof(W, kaspezNH), nan, "nkaspezNH", offsetof(W, kaNHspezifisch), 1},
      {"TKombiSpTank", offsetof(K, kafestKF), -1.0, "nkafestKF", offsetof(K, kAspezifisch), 0},
      {"TSpeicher03", offsetof(S, Beladung.WT.kAspez), nan, "AdvNkAspez", offsetof(S, Beladung.WT.kAproVolumen), 1},
  };
  pruefe(faelle);
}

TEST_F(Speichergrenzen, ABoilersPowerSpreadOrEfficiencyTheDialogRefusesRefusesTheRun) {
  using B = TBrennerParameter;
  const Fall faelle[] = {
      {"Tbrenner_mod", offsetof(B, Nennleistung), 0.0, "Nnennleistung", offsetof(B, LeistungSpezifisch), 0},
      {"Tbrenner_mod", offsetof(B, EtaRuecklaufTLow), 0.0, "NRL40"},
      {"Tbrenner_mod", offsetof(B, NutzungsgradSommer), nan, "NWW"},
      {"Tbrenner_mod", offsetof(B, THighRuecklauf), -5.0, "nRLtemphigh"},
      // The spreads of the burner kind in use (a new boiler modulates); the
      // others are not looked at.
      {"Tbrenner_mod", offsetof(B, NennSpreizung), 0.0, "Nnennspreiz3"},
      {"Tbrenner_mod", offsetof(B, MaxSpreizung), -2.0, "Nspreizmax"},
      {"Tbrenner_mod", offsetof(B, SpreizungErsteStufe), 0.0, "Nspreiz1stufe", offsetof(B, Zweistufig), 1},
  };
  pruefe(faelle);
}

}  // namespace
