// Which component each system class answers as its first collector loop,
// the one the system dialog's collector-loop button opens: the system is
// made through the module manager from the built plug-ins, as the program
// makes it. The test benches hold no collector loop and are left out.
#include <gtest/gtest.h>

#include <string>

#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class KollektorkreisFrageTest : public AnlagenJahr {};

TEST_F(KollektorkreisFrageTest, EverySystemAnswersItsCollectorFieldOrTheFirstLoopOfItsSolarCircuit) {
  struct Fall {
    const char* klasse;
    size_t platz;        // the system's place of the collector field or the solar circuit
    bool solarkreis;     // the answer is the circuit's first loop (the circuit's place 1)
    const char* antwort;  // class name of the answer
  };
  const Fall faelle[] = {
      {"Tsatypa", 2, false, "TKollektorfelder1"},
      {"Tsatypa_hzg", 3, false, "TKollektorfelder2WT"},  // place 2 holds the heating demand
      {"Tsatypb", 2, false, "TKollektorfelder1"},
      {"Tsatypb_hzg", 3, false, "TKollektorfelder2WT"},
      {"Tsatypa_WThzg", 3, false, "TKollektorfelder2WT"},  // likewise
      {"Tsaelektro", 2, false, "TKollektorfelder1"},
      {"TsaTypSiphon", 2, false, "TKollSchwerkraft"},
      {"Tsatypa_Durchlauf", 2, false, "TKollektorfelder1"},
      {"TSAtypA_Nur_Hzg", 2, false, "TKollektorfelder1"},
      {"TSAtypAOW", 2, true, "TKollektorkreis06"},
      {"Tsatypb_OW", 2, true, "TKollektorkreis06"},
      {"TSAtypB_DFT", 2, true, "TKollektorkreis06"},
      {"TSAtypB_DFT_extWT", 2, true, "TKollektorkreis06"},
      {"Tsatypa_DurchlaufOW", 2, true, "TKollektorkreis06"},
      {"TsaelektroOW", 2, true, "TKollektorkreis06"},
      {"TSA_spanisch", 1, true, "TKollektorkreis06"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    auto* system = dynamic_cast<TStdSA*>(&neueAnlage(f.klasse));
    ASSERT_NE(system, nullptr);
    TAbstractKomp* erwartet = &platz(f.platz);
    if (f.solarkreis) erwartet = erwartet->getUnterkomponenten().at(1).get();
    TAbstractKomp* antwort = system->getkollektorkreis1_obj();
    ASSERT_NE(antwort, nullptr);
    EXPECT_EQ(antwort, erwartet);
    EXPECT_EQ(antwort->getKennungPtr()->Klassenname.str(), f.antwort);
    GibKomponenteFrei(m_anlage);
  }
}

}  // namespace
