// Replacing a system and taking its components over, on small trees of
// test components.
#include "app/projekte/systemwechsel.h"

#include <gtest/gtest.h>

#include "app/projekte/tests/testablage.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/tests/testkomponenten.h"

namespace {

// Deleter for TSystem: a test system is given back through GibKomponenteFrei rather than delete.
// The pointer first goes into a TAbstractKomp* variable, the type every caller in these tests
// hands to that function.
struct Freigabe {
  void operator()(TTestSystem* s) const {
    TAbstractKomp* k = s;
    GibKomponenteFrei(k);
  }
};
using TSystem = std::unique_ptr<TTestSystem, Freigabe>;

// The result owns the system, so a test that stops at a failed ASSERT still gives it back. Typ
// goes into the identification record, where the comparisons of old and new system find it.
TSystem neuesSystem(const std::string& name, const std::string& typ) {
  TSystem s(NeueTestKomponente<TTestSystem>(name));
  s->getKennungPtr()->Typ = typ;
  return s;
}

// Builds a component with its owner and then enters it among the owner's subcomponents with
// Haenge. The returned pointer serves only for further set-up; no test frees it. Uebernehmbar
// defaults to false, so a component is carried over only where a test asks for it.
template <typename T>
T* haenge(TTestKomp& owner, const std::string& name, bool uebernehmbar = false) {
  T* k = NeueTestKomponente<T>(name, &owner);
  k->Uebernehmbar = uebernehmbar;
  owner.Haenge(k);
  return k;
}

// Names of the direct subcomponents in the order of their places. Places may be empty and are
// skipped; deeper levels need a call of their own, as for "A1" below "A".
std::vector<std::string> namenUnter(TAbstractKomp& k) {
  std::vector<std::string> namen;
  for (TKomponentenPlatz& p : k.getUnterkomponenten())
    if (p) namen.push_back(p->getKennungPtr()->Name.str());
  return namen;
}

class SystemwechselTest : public BenutzerUmgebung {
 protected:
  std::string ablagedatei() const { return pfad("clpbrd.tmp"); }
  // The file is named after the system, so "Einfamilienhaus" is saved as Einfamilienhaus.Kom.
  // LoadingANewSystem expects that same name back as Vorlagenname.
  std::string vorlage(TTestSystem& s) const {
    const std::string datei = pfad(s.getKennungPtr()->Name.str() + ".Kom");
    SpeichereKomponentendatei(s, datei);
    return datei;
  }
  MitTestFabrik fabrik;
  TTestAblage ablage;
};

TEST_F(SystemwechselTest, KindsAndTypesDecideWhichQuestionIsAsked) {
  struct Fall {
    uint8_t artAlt, artNeu;
    const char* typAlt;
    const char* typNeu;
    bool kind, uebernehmbar;
  };
  // Taking data over needs both a matching kind and types of one group: the third row fails on the
  // kind although its types match, the last on the types although its kinds match.
  const Fall faelle[] = {
      {0, 0, "A1.1", "B5.2", true, true},     // one group of types
      {8, 0, "A1.1", "B5.2", true, true},     // kind 8 fits as 0
      {0, 3, "A1.1", "B5.2", false, false},   // another kind
      {1, 8, "A1.1", "B5.2", false, false},   // neither kind fits
      {0, 0, "DRE A1", "A1.1", true, false},  // types of different groups
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.typAlt) + " " + std::to_string(f.artAlt) + " / " + f.typNeu);
    TSystem alt = neuesSystem("Alt", f.typAlt), neu = neuesSystem("Neu", f.typNeu);
    alt->getKennungPtr()->Markierung = f.artAlt;
    neu->getKennungPtr()->Markierung = f.artNeu;
    EXPECT_EQ(KindVertraeglich(*alt, *neu), f.kind);
    EXPECT_EQ(DatenUebernehmbar(*alt, *neu), f.uebernehmbar);
    const std::string frage = SystemwechselFrage(*alt, *neu);
    EXPECT_NE(frage.find("(Alt)"), std::string::npos);
    // The wording has to agree with DatenUebernehmbar: the offer to take the input data over
    // appears exactly when that returns true. Otherwise the question ends by asking whether the
    // old system may be overwritten.
    EXPECT_EQ(frage.find("Sollen die Eingabedaten") != std::string::npos, f.uebernehmbar);
    EXPECT_EQ(frage.ends_with("Alt uEberschreiben?"), !f.uebernehmbar);
  }
}

TEST_F(SystemwechselTest, FlaggedComponentsOfAClassInTheNewTreeAreTakenOverTheRestListed) {
  TSystem alt = neuesSystem("Alt", "A1.1");
  TTestKomp* a = haenge<TTestKomp>(*alt, "A", true);
  a->Parameter.Wert = 4.5;
  haenge<TTestKomp>(*a, "A1", true);          // moves with its owner
  haenge<TTestHalter>(*alt, "Halter", true);  // no such class in the new tree
  haenge<TTestKomp>(*alt, "Ohne", false);     // not to be carried
  haenge<TTestKomp>(*alt, "Zweite", true);    // the new tree's places of its class are taken by then

  // The new tree has a single place for a TTestKomp, held by "X". "A" comes first in the old tree
  // and takes it, which leaves none for "Zweite" although that one is flagged too.
  TSystem neu = neuesSystem("Neu", "B5.2");
  haenge<TTestKomp>(*neu, "X");

  // The rest keeps the order of the old tree. "A1" is missing from it because it travelled below
  // "A".
  const std::vector<std::string> rest = UebernehmeKomponenten(*alt, *neu, ablagedatei(), ablage);
  EXPECT_EQ(rest, (std::vector<std::string>{"Halter", "Ohne", "Zweite"}));
  ASSERT_EQ(namenUnter(*neu), std::vector<std::string>{"A"});
  // The cast holds because the first place held "X", a TTestKomp, and a component only replaces
  // one of its own class.
  auto* uebernommen = static_cast<TTestKomp*>(neu->getUnterkomponenten()[0].get());
  EXPECT_EQ(uebernommen->Parameter.Wert, 4.5);
  EXPECT_EQ(namenUnter(*uebernommen), std::vector<std::string>{"A1"});
  EXPECT_EQ(namenUnter(*alt), (std::vector<std::string>{"A", "Halter", "Ohne", "Zweite"}));  // left as it was
  // The clipboard of the fixture starts empty, so this text was put there during the take-over.
  EXPECT_EQ(ablage.text, "Test");
  EXPECT_EQ(NichtUebernommenText(rest),
            "Folgende Komponenten wurden nicht uEbernommen:\r\nHalter\r\nOhne\r\nZweite\r\n");
  // An empty list gives an empty text, without the heading.
  EXPECT_EQ(NichtUebernommenText({}), "");
}

TEST_F(SystemwechselTest, LoadingANewSystem) {
  // The template's type decides the branches below: an old system of type "A1.1" is replaced, one
  // of type "B5.2" counts as the same type.
  TSystem vorlageSystem = neuesSystem("Einfamilienhaus", "B5.2");
  haenge<TTestKomp>(*vorlageSystem, "X");
  const std::string datei = vorlage(*vorlageSystem);

  {  // another type with take-over: the new system, under the old name, with the old data
    TSystem alt = neuesSystem("Variante 1", "A1.1");
    haenge<TTestKomp>(*alt, "A", true)->Parameter.Wert = 2.5;
    haenge<TTestHalter>(*alt, "Halter");
    TSystemwechsel w = LadeNeueAnlage(alt.get(), true, datei, false, &TestFabrik, nullptr, ablagedatei(), ablage);
    ASSERT_NE(w.Anlage, nullptr);
    EXPECT_EQ(w.Vorlagenname, "Einfamilienhaus");
    EXPECT_EQ(w.Anlage->getKennungPtr()->Name.str(), "Variante 1");
    EXPECT_EQ(namenUnter(*w.Anlage), std::vector<std::string>{"A"});
    EXPECT_EQ(w.NichtUebernommen, std::vector<std::string>{"Halter"});
  }
  {  // the same type with take-over: the old system stays as it is
    TSystem alt = neuesSystem("Variante 1", "B5.2");
    haenge<TTestKomp>(*alt, "A", true);
    TSystemwechsel w = LadeNeueAnlage(alt.get(), true, datei, false, &TestFabrik, nullptr, ablagedatei(), ablage);
    // A null Anlage means here that the old system is to be kept, not that loading failed; the
    // template's name is filled in all the same.
    EXPECT_EQ(w.Anlage, nullptr);
    EXPECT_EQ(w.Vorlagenname, "Einfamilienhaus");
    EXPECT_EQ(namenUnter(*alt), std::vector<std::string>{"A"});
  }
  {  // without take-over: the template as it is, under the old name
    TSystem alt = neuesSystem("Variante 1", "A1.1");
    haenge<TTestKomp>(*alt, "A", true);
    TSystemwechsel w = LadeNeueAnlage(alt.get(), false, datei, true, &TestFabrik, nullptr, ablagedatei(), ablage);
    ASSERT_NE(w.Anlage, nullptr);
    // The template's own "X" remains and the flagged "A" is not carried. As no take-over was
    // tried, the list of components left behind is empty too.
    EXPECT_EQ(namenUnter(*w.Anlage), std::vector<std::string>{"X"});
    EXPECT_EQ(w.Anlage->getKennungPtr()->Name.str(), "Variante 1");
    EXPECT_TRUE(w.NichtUebernommen.empty());
  }
  {  // without a system the template is taken with its own name
    // The take-over flag is set, but without an old system there is neither data nor a name to
    // carry.
    TSystemwechsel w = LadeNeueAnlage(nullptr, true, datei, false, &TestFabrik, nullptr, ablagedatei(), ablage);
    ASSERT_NE(w.Anlage, nullptr);
    EXPECT_EQ(w.Anlage->getKennungPtr()->Name.str(), "Einfamilienhaus");
  }
  {  // a file that holds no system changes nothing
    // A well-formed component file whose root is an ordinary component. The component is given
    // back before the load, which works from the file alone.
    TTestKomp* kein = NeueTestKomponente<TTestKomp>("Kein System");
    const std::string keinSystem = pfad("kein.Kom");
    SpeichereKomponentendatei(*kein, keinSystem);
    TAbstractKomp* k = kein;
    GibKomponenteFrei(k);
    TSystem alt = neuesSystem("Variante 1", "A1.1");
    haenge<TTestKomp>(*alt, "A", true);
    EXPECT_THROW(LadeNeueAnlage(alt.get(), true, keinSystem, false, &TestFabrik, nullptr, ablagedatei(), ablage),
                 QuelException);
    // The exception leaves the old system with its name and its subcomponents, so the caller can
    // go on with it.
    EXPECT_EQ(alt->getKennungPtr()->Name.str(), "Variante 1");
    EXPECT_EQ(namenUnter(*alt), std::vector<std::string>{"A"});
  }
}

}  // namespace
