// Copying to the component clipboard, the paste test and the paste itself
// on small trees of test components.
#include "app/projekte/komponentenaustausch.h"

#include <gtest/gtest.h>

#include "app/projekte/tests/testablage.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/tests/testkomponenten.h"

namespace {

// Each test gets a system with one component `a` below it. After a successful paste another
// component stands in the place of `a`, so TearDown frees the tree from the system and does not
// touch `a`.
class KomponentenAustauschTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    system = NeueTestKomponente<TTestSystem>("Anlage");
    a = NeueTestKomponente<TTestKomp>("A", system);
    system->Haenge(a);
  }
  void TearDown() override {
    TAbstractKomp* s = system;
    GibKomponenteFrei(s);
    BenutzerUmgebung::TearDown();
  }
  std::string datei() const { return pfad("clpbrd.tmp"); }

  MitTestFabrik fabrik;
  TTestSystem* system = nullptr;
  TTestKomp* a = nullptr;
  TTestAblage ablage;
};

// The options wanted are the part of the target's display name before the first "|", split at ";".
// Each must occur in the options of the stored copy, which may hold more: "V=3" does no harm. In
// ";|WTO=1" that part names no option, so even a copy without options fits.
TEST_F(KomponentenAustauschTest, PasteIsOfferedOnlyWhereGroupOptionsAndClipboardTextAgree) {
  struct Fall {
    const char* zielgruppe;
    const char* anzeigename;  // of the target
    const char* optionen;     // of the stored copy
    const char* ablagetext;   // nullptr: as the copy left it
    bool datei;
    bool erwartet;
  };
  const Fall faelle[] = {
      {"Test", "", "", nullptr, true, true},
      {"TEST", "", "", nullptr, true, true},                                // letter case ignored
      {"Kollektor", "", "", nullptr, true, false},                          // another class group
      {"Test", "WTU=1;WTO=1|Rest", "WTU=1;WTO=1;V=3", nullptr, true, true},
      {"Test", "WTU=1;WTO=1|Rest", "WTU=1;V=3", nullptr, true, false},      // WTO=1 missing
      {"Test", ";|WTO=1", "", nullptr, true, true},                        // only the first field counts
      {"Test", "", "", "Text eines anderen Programms", true, false},
      {"Test", "", "", nullptr, false, false},                              // no clipboard file
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.zielgruppe) + " / " + f.anzeigename + " / " + f.optionen);
    // Removes the file of the previous row, so that each row depends on its own copy alone.
    std::filesystem::remove(datei());
    TTestKomp* kopie = NeueTestKomponente<TTestKomp>("Kopie");
    kopie->getKennungPtr()->Optionen = f.optionen;
    KopiereKomponente(*kopie, datei(), ablage);
    TAbstractKomp* k = kopie;
    // The copy is freed before the check, which can therefore rest only on the file and the
    // clipboard text.
    GibKomponenteFrei(k);
    EXPECT_EQ(ablage.text, "Test");
    if (f.ablagetext != nullptr) ablage.text = f.ablagetext;
    if (!f.datei) std::filesystem::remove(datei());
    // `a` is reused in all rows, so group and display name are both set each time.
    a->getKennungPtr()->Klassengruppe = f.zielgruppe;
    a->setAnzeigename(f.anzeigename);
    EXPECT_EQ(EinfuegenMoeglich(a, datei(), ablage.Text()), f.erwartet);
    // The free function and the method must give the same answer.
    EXPECT_EQ(TKomponentenAustausch(datei(), a).EinfuegenMoeglich(ablage.Text()), f.erwartet);
  }
  EXPECT_FALSE(EinfuegenMoeglich(nullptr, datei(), "Test"));
}

TEST_F(KomponentenAustauschTest, APasteReplacesInPlaceAndASystemOnlyFromASystemFile) {
  TTestKomp* kopie = NeueTestKomponente<TTestKomp>("Kopie");
  // This value marks the copy, so that it can be recognised after the paste.
  kopie->Parameter.Wert = 9.25;
  KopiereKomponente(*kopie, datei(), ablage);
  TAbstractKomp* k = kopie;
  GibKomponenteFrei(k);

  TKomponentenAustausch austausch(datei(), a);
  // A replaced component stays with its owner, so nothing is returned; `Komponente` then points to
  // the new one.
  EXPECT_EQ(austausch.Einfuegen(&TestFabrik, nullptr), nullptr);
  ASSERT_NE(austausch.Komponente, a);
  EXPECT_EQ(austausch.Komponente->getmyowner(), system);
  EXPECT_EQ(static_cast<TTestKomp*>(austausch.Komponente)->Parameter.Wert, 9.25);
  EXPECT_EQ(austausch.Wurzel(), system);

  // A component that is no system is refused over the system, which stays.
  TKomponentenAustausch ueberSystem(datei(), system);
  EXPECT_THROW(ueberSystem.Einfuegen(&TestFabrik, nullptr), QuelException);
  EXPECT_EQ(ueberSystem.Komponente, system);

  TTestSystem* anderes = NeueTestKomponente<TTestSystem>("Anderes");
  KopiereKomponente(*anderes, datei(), ablage);
  k = anderes;
  GibKomponenteFrei(k);
  EXPECT_EQ(ablage.text, "Solaranlagen");
  TKomponentenAustausch neuesSystem(datei(), system);
  // A system has no owner to hold it, so the new one is returned to the caller. The old system
  // remains for TearDown to free.
  TKomponentenPlatz neu = neuesSystem.Einfuegen(&TestFabrik, nullptr);
  ASSERT_NE(neu, nullptr);
  EXPECT_EQ(neu->getKennungPtr()->Name.str(), "Anderes");
  EXPECT_EQ(neuesSystem.Komponente, neu.get());

  // Without the file nothing happens.
  std::filesystem::remove(datei());
  TKomponentenAustausch ohne(datei(), a);
  // The constructor keeps no file name when the file is missing, and the paste then leaves the
  // tree alone.
  EXPECT_TRUE(ohne.Datei.empty());
  EXPECT_EQ(ohne.Einfuegen(&TestFabrik, nullptr), nullptr);
}

}  // namespace
