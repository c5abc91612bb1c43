// uitest.h: the fixture of the widget tests: a folder of its own, messages
// recorded and answered from a queue, beeps counted, the English number
// format, and a small units table.
#pragma once

#include <string>

#include "foundation/einheiten/einheiten.h"
#include "foundation/tests/testordner.h"
#include "foundation/ui/signalton.h"

class TZaehlenderSignalton : public TSignalton {
 public:
  void Piep() override { ++Anzahl; }
  int Anzahl = 0;
};

class UiTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    m_vorherigerTon = SetzeSignalton(&piepser);
    // Energy shown in kWh of 1000 Wh; lengths in m; no unit moves.
    einheiten.SetDatei(schreibe("einheiten.txt",
                                "G\tTest\n"
                                "F\tEth\tEnergie\t20\t0\n"
                                "x\tkWh\t1000\t0\n"
                                "F\tl\tLaenge\t20\t0\n"
                                "x\tm\t1\t0\n"));
  }
  void TearDown() override {
    SetzeSignalton(m_vorherigerTon);
    TestMitOrdner::TearDown();
  }

  // The text of the last message box; empty when none was shown.
  std::string letzteMeldung() const { return meldungen.Meldungen.empty() ? "" : meldungen.Meldungen.back().Text; }

  TZaehlenderSignalton piepser;
  TEinheiten einheiten;

 private:
  TSignalton* m_vorherigerTon = nullptr;
};
