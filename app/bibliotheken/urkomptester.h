// urkomptester.h: the library test, which opens the parameter dialog of
// every component file of the component library one after the other.
#pragma once

#include <string>
#include <vector>

#include "foundation/komponenten/abstraktkomp.h"

class TUrkompTester {
 public:
  explicit TUrkompTester(TKomponentenFabrik getobj) : m_getobj(getobj) {}

  // Tests the component folder with its sub-folders and saves the report
  // (the folders and the texts the dialogs returned) as "bibotest.txt" in
  // the program's user folder, also when a dialog ended the test.
  void TesteBibliothek();
  // False when a dialog of the folder or of a sub-folder (in name order)
  // was closed to end the test. Linked sub-folders are not entered.
  bool TesteOrdner(const std::string& ordner);
  // The folder's line in the report, then every ".kom" file of it.
  bool TesteDateienImOrdner(const std::string& ordner);
  // Shows the dialog of the file's component (loaded without its
  // sub-components) with the code 777; false when the dialog answered 2.
  // A file that cannot be read, is shorter than an identity record or
  // larger than the component buffer, whose class cannot be made, or whose
  // body does not load, is skipped (true).
  bool TesteDatei(const std::string& datei);

  std::vector<std::string> Protokoll;

 private:
  TKomponentenFabrik m_getobj;
};

// The code the tester shows a dialog with, and the code of a dialog closed
// to end the chain.
inline constexpr int32_t DialogcodeBibliothekstest = 777;
inline constexpr int32_t DialogcodeKetteBeenden = 2;

// Shows the component's dialog as the variant window does (code -10), then
// those of its sub-components, depth first.
void ZeigeAlleDialoge(TAbstractKomp& komponente);
