// Base behaviour of the component and changes of a component tree.
#include "foundation/komponenten/urkomp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/produktdialog.h"
#include "foundation/tests/testkomponenten.h"

namespace fs = std::filesystem;

namespace {

// Every test has to bring Pfade().Urkompindex back to its starting value. The factory raises this
// count for each component it makes; tests that call new on a component class and release it
// through GibKomponenteFrei raise it by hand.
class UrKompTest : public ::testing::Test {
protected:
  MitTestFabrik fabrik;
  // Read while the fixture is built, so before the test body makes its first component.
  int32_t anfangsbestand = Pfade().Urkompindex;
  void TearDown() override { EXPECT_EQ(Pfade().Urkompindex, anfangsbestand) << "components leaked or freed twice"; }

  // A root holding the given places (nullptr = empty); names "0", "1", ...
  TTestKomp* wurzelMit(std::initializer_list<bool> gefuellt) {
    auto* wurzel = NeueTestKomponente<TTestKomp>("Wurzel");
    int i = 0;
    for (bool voll : gefuellt) {
      // Haenge(nullptr) adds an empty place. The index counts empty places too: {true, false,
      // false, true} gives components named "0" and "3", so a name tells the place it was made
      // for.
      wurzel->Haenge(voll ? NeueTestKomponente<TTestKomp>(std::to_string(i), wurzel) : nullptr);
      ++i;
    }
    return wurzel;
  }
  // An empty place reads as "-", so a failed comparison shows a text instead of following a null
  // pointer.
  static std::string name(TAbstractKomp* k) { return k ? k->getKennungPtr()->Name.str() : "-"; }
};

TEST_F(UrKompTest, InitFillsTheIdentityAndDoneCountsDown) {
  const int32_t vorher = Pfade().Urkompindex;
  TAbstractKomp* k = NeueTestKomponente<TTestKomp>("Kollektor");
  EXPECT_EQ(Pfade().Urkompindex, vorher + 1);
  const TKomponentenKennung& kennung = *k->getKennungPtr();
  EXPECT_EQ(kennung.Satzart.str(), "Komponente");
  EXPECT_EQ(kennung.Version, 1015);
  EXPECT_EQ(kennung.Name.str(), "Kollektor");
  EXPECT_EQ(kennung.Code.str(), "000");
  TVerwaltungsrec rec{};
  k->getVerwaltungsrec(rec);
  EXPECT_EQ(rec.Flag[0] + rec.Flag[1] + rec.Flag[2] + rec.Flag[3], 4);
  EXPECT_EQ(rec.MitBezeichnung, 1);
  // The count falls in done, not in the delete below. If the destructor counted down once more,
  // the check in TearDown would fail.
  k->done();
  k->done();  // a second done changes nothing
  EXPECT_EQ(Pfade().Urkompindex, vorher);
  delete k;
}

TEST_F(UrKompTest, NamesAreCutBetweenCharacters) {
  TAbstractKomp* k = NeueTestKomponente<TTestKomp>("Wärmespeicher");
  k->setAnzeigename("Wärme");
  // Starts as true so that the check after the loop proves that getAnzeigename cleared it.
  bool flag = true;
  std::string text;
  struct Fall {
    int32_t laenge;
    const char* anzeigename;
    const char* bezeichnung;
  };
  // Lengths count characters, not bytes. "ä" takes two bytes in UTF-8, so a cut after 2 bytes
  // would leave "W" and half a letter, while 2 characters give "Wä". A length beyond the end, such
  // as 6 for the five characters of "Wärme", returns the whole text.
  for (const Fall& f : {Fall{0, "", ""}, Fall{1, "W", "W"}, Fall{2, "Wä", "Wä"}, Fall{3, "Wär", "Wär"},
                        Fall{6, "Wärme", "Wärmes"}, Fall{255, "Wärme", "Wärmespeicher"}}) {
    SCOPED_TRACE(f.laenge);
    k->getAnzeigename(flag, text, f.laenge);
    EXPECT_EQ(text, f.anzeigename);
    k->getDetailBezeichnung(text, f.laenge);
    EXPECT_EQ(text, f.bezeichnung);
  }
  EXPECT_FALSE(flag);
  GibKomponenteFrei(k);
}

TEST_F(UrKompTest, WalkSkipsEmptyPlaces) {
  TAbstractKomp* wurzel = wurzelMit({true, false, false, true});
  TAbstractKomp* k = nullptr;
  wurzel->ersteUnterkomponente(k);
  EXPECT_EQ(name(k), "0");
  wurzel->naechsteUnterkomponente(k);
  EXPECT_EQ(name(k), "3");
  wurzel->naechsteUnterkomponente(k);
  EXPECT_EQ(k, nullptr);
  // A step from the end stays at the end, so a caller that goes on with a null pointer gets null
  // again.
  wurzel->naechsteUnterkomponente(k);
  EXPECT_EQ(k, nullptr);
  GibKomponenteFrei(wurzel);
}

// A row of the place table without class is a place empty by design: the
// new component's place stays empty and the factory is not asked for it
// (the module manager would report the request as invalid).
struct THalterMitLeeremPlatz : TTestKomp {
  // Rows stand in the order of the places: the first one has a component made, the second leaves
  // its place empty.
  static constexpr TPlatzregel Regeln[] = {{"Test", "TTestKomp", "Erster"}, {"", "", ""}};
  std::span<const TPlatzregel> Platzregeln() const override { return Regeln; }
  using TUrKomp::erzeugeNaechstenPlatz;
};

TEST_F(UrKompTest, ARowWithoutClassMakesAnEmptyPlaceWithoutAskingTheFactory) {
  // Static so that the lambda below can count without capturing anything. The separate reset
  // matters when the test runs several times in one process, as the initializer takes effect only
  // once.
  static int anfragen = 0;
  anfragen = 0;
  const TKomponentenFabrik vorher = SetzeKomponentenFabrik([](const std::string& g, const std::string& k) {
    ++anfragen;
    return TestFabrik(g, k);
  });
  auto* halter = new THalterMitLeeremPlatz;
  ++Pfade().Urkompindex;
  halter->init(true, "Halter", nullptr, nullptr, 0, 0);
  EXPECT_NE(halter->erzeugeNaechstenPlatz("Erster"), nullptr);
  // Each call takes the next row. This one meets the row without class: it returns null and still
  // adds a place, so there are two places after a single request to the factory.
  EXPECT_EQ(halter->erzeugeNaechstenPlatz(""), nullptr);
  EXPECT_EQ(anfragen, 1);
  ASSERT_EQ(halter->getUnterkomponenten().size(), 2u);
  EXPECT_EQ(halter->getUnterkomponenten()[1], nullptr);
  SetzeKomponentenFabrik(vorher);
  TAbstractKomp* wurzel = halter;
  GibKomponenteFrei(wurzel);
}

TEST_F(UrKompTest, AnswersFromTheTree) {
  TTestKomp* wurzel = wurzelMit({true, true});
  auto* zweites = static_cast<TUrKomp*>(wurzel->getUnterkomponenten()[1].get());
  // getTextNachName compares Typ ignoring case and returns Code, so "typ_b" finds "Typ_B" and
  // yields "B42".
  zweites->getKennungPtr()->Typ = "Typ_B";
  zweites->getKennungPtr()->Code = "B42";
  std::string text;
  wurzel->getTextNachName("typ_b", text);
  EXPECT_EQ(text, "B42");
  // Without a match the text becomes "-1"; the "B42" of the call before must not remain.
  wurzel->getTextNachName("gibtsnicht", text);
  EXPECT_EQ(text, "-1");

  EXPECT_EQ(wurzel->findeKomponente("test"), wurzel);  // itself first
  EXPECT_EQ(wurzel->findeKomponenteNachKennung("TEST", "", 0, ""), wurzel);
  zweites->setDetailschluessel("Kreis");
  zweites->setDetailindex(2);
  // The root has the same group and class and would be met first, so it is the key and index that
  // lead to the second child.
  EXPECT_EQ(wurzel->findeKomponenteNachKennung("test", "ttestkomp", 2, "Kreis"), zweites);
  // Index 0 accepts any index, here the 2 set above; the 3 further down matches nothing.
  EXPECT_EQ(wurzel->findeKomponenteNachKennung("test", "ttestkomp", 0, "Kreis"), zweites);
  EXPECT_EQ(wurzel->findeKomponenteNachKennung("test", "ttestkomp", 0, "kreis"), nullptr);  // key matches exactly
  EXPECT_EQ(wurzel->findeKomponenteNachKennung("test", "ttestkomp", 3, "Kreis"), nullptr);
  EXPECT_EQ(zweites->getSystem(), wurzel);

  struct Fall {
    const char* kennung;
    const char* filter;
  };
  // Only the first word of the identification enters the filter, so the first two cases give the
  // same result. An empty identification empties the filter, which "alt" makes visible.
  for (const Fall& f : {Fall{"Sonnig Solar GmbH", "FA=Sonnig;"}, Fall{"Sonnig", "FA=Sonnig;"}, Fall{"", ""}}) {
    SCOPED_TRACE(f.kennung);
    wurzel->setSystemFirmenkennung(f.kennung);
    std::string filter = "alt";
    wurzel->getFirmenkennungFilter(filter);
    EXPECT_EQ(filter, f.filter);
  }
  struct TKonfiguration : TAbstractDatabaseDialogConfig {
    void AddGridColumns(TGridColumns&) const override {}
    std::string GetDialogCaption() const override { return {}; }
  } konfiguration;
  // The last case of the loop left the identification empty, so this call must not add a
  // manufacturer.
  wurzel->setDatabaseFilterForBoilers(konfiguration);
  EXPECT_TRUE(konfiguration.Herstellerfilter.empty());
  wurzel->setSystemFirmenkennung("Sonnig");
  wurzel->setDatabaseFilterForCollectors(konfiguration);
  EXPECT_EQ(konfiguration.Herstellerfilter, std::vector<std::string>{"Sonnig"});
  TAbstractKomp* w = wurzel;
  GibKomponenteFrei(w);
}

// Counts fine-step requests as a system does.
class TZaehlSystem : public TTestKomp {
public:
  // Overriding both methods ends the climb here: the test sees what arrives at the top of the tree
  // instead of it being passed on.
  void fordereFeinschritt() override { ++Anforderungen; }
  void sperreFeinschritt(bool sperren) override { Gesperrt = sperren; }
  int Anforderungen = 0;
  bool Gesperrt = false;
};

TEST_F(UrKompTest, FineStepRequestsClimbToTheSystem) {
  auto* system = new TZaehlSystem;
  ++Pfade().Urkompindex;
  system->init(true, "System", nullptr, nullptr, 0, 0);
  auto* mitte = NeueTestKomponente<TTestKomp>("Mitte", system);
  system->Haenge(mitte);
  auto* blatt = NeueTestKomponente<TTestKomp>("Blatt", mitte);
  mitte->Haenge(blatt);
  TSimZeit zeit;
  zeit.Schritt = 6;
  // A step of 6 raises one request, which passes through "Mitte" to the system. The second call,
  // with a step of 1, must leave the count at 1.
  blatt->pruefeFeinschritt(zeit);
  zeit.Schritt = 1;
  blatt->pruefeFeinschritt(zeit);  // already one minute: no request
  EXPECT_EQ(system->Anforderungen, 1);
  blatt->sperreFeinschritt(true);
  EXPECT_TRUE(system->Gesperrt);
  TAbstractKomp* s = system;
  GibKomponenteFrei(s);
}

TEST_F(UrKompTest, HitTestIncludesEdgesAndTheLastPlaceWins) {
  // Areas are set through a component class of the drawing bases; here the
  // test reaches them through a small subclass.
  struct TFlaeche : TTestKomp {
    void bereich(TRechteck r) { m_bereich = r; }
  };
  auto* wurzel = new TFlaeche;
  ++Pfade().Urkompindex;
  wurzel->init(true, "W", nullptr, nullptr, 0, 0);
  wurzel->bereich({0, 0, 100, 100});
  auto* a = new TFlaeche;
  auto* b = new TFlaeche;
  // Both children come from new, so the count rises by two before either is released with the
  // root.
  Pfade().Urkompindex += 2;
  a->init(true, "A", nullptr, wurzel, 0, 0);
  b->init(true, "B", nullptr, wurzel, 0, 0);
  a->bereich({10, 10, 20, 20});
  b->bereich({15, 15, 30, 30});
  wurzel->Haenge(a);
  wurzel->Haenge(b);
  TAbstractKomp* gefunden = nullptr;
  // The point lies in both children's areas; b was added after a and therefore wins.
  EXPECT_TRUE(wurzel->isSelected({20, 20}, gefunden));
  EXPECT_EQ(gefunden, b);
  // On the left edge of a and outside b, which starts at 15.
  EXPECT_TRUE(wurzel->isSelected({10, 12}, gefunden));
  EXPECT_EQ(gefunden, a);
  // Neither child covers this point, so the root itself is the hit.
  EXPECT_TRUE(wurzel->isSelected({100, 50}, gefunden));  // on the right edge
  EXPECT_EQ(gefunden, wurzel);
  // The hit before left the root in the pointer. It is cleared so that the miss one unit past the
  // edge can be seen to put nothing there.
  gefunden = nullptr;
  EXPECT_FALSE(wurzel->isSelected({101, 50}, gefunden));
  EXPECT_EQ(gefunden, nullptr);
  TAbstractKomp* w = wurzel;
  GibKomponenteFrei(w);
}

TEST_F(UrKompTest, RemovingPacksThePlacesAndTheTreeStillLoads) {
  TAbstractKomp* wurzel = wurzelMit({true, true, false, true});
  TAbstractKomp* b = wurzel->getUnterkomponenten()[1].get();
  // Removing place 1 also drops the empty place 2: of four places "0" and "3" remain, moved
  // together, and the stored number of places falls to 2. The pointer passed in is set to null.
  wurzel->entferneUnterkomponente(b);
  EXPECT_EQ(b, nullptr);
  auto& plaetze = wurzel->getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 2u);
  EXPECT_EQ(name(plaetze[0].get()), "0");
  EXPECT_EQ(name(plaetze[1].get()), "3");
  EXPECT_EQ(wurzel->getKennungPtr()->AnzahlUnterkomponenten, 2);

  TKomponentenpuffer puffer;
  wurzel->speichern(puffer);
  GibKomponenteFrei(wurzel);
  // Loading reads from the current position, so the buffer goes back to its start first.
  puffer.ZurueckAuf(0);
  TAbstractKomp* geladen = TestFabrik("Test", "TTestKomp");
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(geladen->getUnterkomponenten().size(), 2u);
  // Loading must use up the bytes exactly. A place count that disagreed with the places written
  // would make it stop early or read too far.
  EXPECT_EQ(puffer.Position(), puffer.Gueltig());
  GibKomponenteFrei(geladen);
}

// A loaded record takes the file's unit and values but keeps the program's
// names and balance category; a fuel record of the system block without an
// upper heating value takes the lower one.
TEST_F(UrKompTest, LoadingKeepsTheProgramsNamesAndCategoryAndCompletesTheFuels) {
  auto* system = NeueTestKomponente<TTestSystem>("System");
  // Brennstoff2 lacks the upper value and must come back with 9.0 in both fields.
  // Referenzbrennstoff has 10.0 and 11.0, and its 11.0 must survive, so only a missing value is
  // filled in.
  system->Block.Brennstoff2.Heizwert = 9.0;
  system->Block.Brennstoff2.Brennwert = 0.0;
  system->Block.Referenzbrennstoff.Heizwert = 10.0;
  system->Block.Referenzbrennstoff.Brennwert = 11.0;
  // All fields are changed before saving, so that each check after loading shows whether the
  // file's value or the program's own was kept.
  Ergrec& gespeichert = *system->getErgrecListe()[0];
  gespeichert.Langname = "Fremd";
  gespeichert.Kurzname = "F";
  gespeichert.Text = "Fremder Text";
  gespeichert.Bilanzkategorie = 77;
  gespeichert.Einheit = 9;
  gespeichert.Jahr = 5.0;
  TKomponentenpuffer puffer;
  system->speichern(puffer);
  TAbstractKomp* s = system;
  GibKomponenteFrei(s);

  puffer.ZurueckAuf(0);
  TAbstractKomp* geladen = TestFabrik("Solaranlagen", "TTestSystem");
  geladen->laden(true, nullptr, puffer, nullptr);
  const Ergrec& e = *geladen->getErgrecListe()[0];
  EXPECT_EQ(e.Langname.str(), "Leistung 0");
  EXPECT_EQ(e.Kurzname.str(), "P0");
  EXPECT_EQ(e.Text.str(), "");
  EXPECT_EQ(e.Bilanzkategorie, 0);
  EXPECT_EQ(e.Einheit, 9);
  EXPECT_EQ(e.Jahr, 5.0);
  const TSystemdaten& block = static_cast<TTestSystem*>(geladen)->Block;
  // EXPECT_EQ takes its arguments by reference, which cannot bind to a packed field, so the values
  // are copied into locals first.
  const double brennwert2 = block.Brennstoff2.Brennwert, referenz = block.Referenzbrennstoff.Brennwert;  // packed fields
  EXPECT_EQ(brennwert2, 9.0);
  EXPECT_EQ(referenz, 11.0);
  GibKomponenteFrei(geladen);
}

TEST_F(UrKompTest, CreatesByClassNameWhateverItsCase) {
  // The factory knows the collector under its own spelling; the table of
  // display names is searched ignoring case.
  static auto kollektorFabrik = [](const std::string&, const std::string& klasse) -> TAbstractKomp* {
    // The second name is accepted so that createComponent gets a real object whose class has no
    // entry in the table of display names.
    if (Grossbuchstaben(klasse) != "TFLACHKOLLEKTOR" && Grossbuchstaben(klasse) != "TUNBEKANNT") return nullptr;
    ++Pfade().Urkompindex;
    return new TTestKomp;
  };
  // This owner lives on the stack and is neither counted nor passed to GibKomponenteFrei; only the
  // components made below affect the balance.
  TTestKomp wurzel;
  TAbstractKomp* k = wurzel.createComponent(&wurzel, kollektorFabrik, "tflachkollektor", "Kollektor");
  ASSERT_NE(k, nullptr);
  // The name comes from the table, not from the "Kollektor" passed in.
  EXPECT_EQ(k->getKennungPtr()->Name.str(), "Flachkollektor");
  EXPECT_EQ(k->getmyowner(), &wurzel);
  GibKomponenteFrei(k);
  // A class the factory makes but the table does not know is released again.
  EXPECT_EQ(wurzel.createComponent(&wurzel, kollektorFabrik, "TUnbekannt", "X"), nullptr);
  // A missing factory gives null as well, even for a class the table knows.
  EXPECT_EQ(wurzel.createComponent(&wurzel, nullptr, "TFlachKollektor", "X"), nullptr);
}

TEST_F(UrKompTest, ReplacingFromAFileKeepsTheOldComponentWhenTheFileIsBadOrForeign) {
  TTestKomp* wurzel = wurzelMit({true, true});
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path ordner = fs::temp_directory_path() / ("quel-ersetze-" + std::to_string(::getpid()));
  fs::create_directories(ordner);

  TTestKomp* spender = NeueTestKomponente<TTestKomp>("Ersatz");
  // A recognisable value: finding 31 after the replacement proves that the parameters came from
  // the file.
  spender->Parameter.Zahl = 31;
  SpeichereKomponentendatei(*spender, (ordner / "ersatz.kom").string());
  TAbstractKomp* s = spender;
  GibKomponenteFrei(s);
  TAbstractKomp* system = NeueTestKomponente<TTestSystem>("Fremd");
  SpeichereKomponentendatei(*system, (ordner / "fremd.kom").string());
  GibKomponenteFrei(system);
  {
    // The temporary stream closes at the end of the statement, so the ten characters are written
    // out before the file is read. They are far fewer than an identity record needs.
    std::ofstream((ordner / "kaputt.kom").string(), std::ios::binary) << "Komponente";
  }

  TAbstractKomp* alt = wurzel->getUnterkomponenten()[0].get();
  struct Fall {
    const char* datei;
    int32_t nummer;
  };
  // One case for each stage that can fail: the file is missing, its content is too short, or its
  // component is of a class the place does not take.
  for (const Fall& f : {Fall{"fehlt.kom", FehlerErsatzdateiFehlt}, Fall{"kaputt.kom", FehlerDatenBeschaedigt},
                        Fall{"fremd.kom", FehlerUnterkomponenteNichtLadbar}}) {
    SCOPED_TRACE(f.datei);
    // ersetzeAusDatei changes the pointer it is given when it succeeds, so each case works on a
    // copy and can check that a failure left it alone.
    TAbstractKomp* ziel = alt;
    try {
      wurzel->ersetzeAusDatei(ziel, (ordner / f.datei).string(), false);
      ADD_FAILURE() << "no exception";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), f.nummer);
    }
    EXPECT_EQ(ziel, alt);
    EXPECT_EQ(wurzel->getUnterkomponenten()[0].get(), alt);
  }

  TAbstractKomp* ziel = alt;
  wurzel->ersetzeAusDatei(ziel, (ordner / "ersatz.kom").string(), true);
  EXPECT_NE(ziel, alt);
  EXPECT_EQ(wurzel->getUnterkomponenten()[0].get(), ziel);
  EXPECT_EQ(static_cast<TTestKomp*>(ziel)->Parameter.Zahl, 31);
  EXPECT_EQ(ziel->getmyowner(), wurzel);

  // A component of another owner is replaced by that owner.
  TAbstractKomp* fremdeWurzel = wurzelMit({true});
  TAbstractKomp* fremd = fremdeWurzel->getUnterkomponenten()[0].get();
  // Called on wurzel although the component hangs in fremdeWurzel: the exchange must happen in the
  // other tree, and fremd then points to the new component there.
  wurzel->ersetzeAusDatei(fremd, (ordner / "ersatz.kom").string(), false);
  EXPECT_EQ(fremdeWurzel->getUnterkomponenten()[0].get(), fremd);
  EXPECT_EQ(fremd->getKennungPtr()->Name.str(), "Ersatz");

  // The version with a message shows the error instead of raising it.
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&meldungen);
  // Place 1 still holds its first component, as the replacements above touched only place 0 and
  // the other tree.
  ziel = wurzel->getUnterkomponenten()[1].get();
  wurzel->ersetzeAusDateiMitMeldung(ziel, (ordner / "fehlt.kom").string(), false);
  SetzeMeldungsAusgabe(vorher);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  // The message has to name the file, so that the user can tell which one was not found.
  EXPECT_NE(meldungen.Meldungen[0].Text.find("fehlt.kom"), std::string::npos);

  TAbstractKomp* w = wurzel;
  GibKomponenteFrei(w);
  // The second root belongs to no other tree and is released separately; otherwise the count in
  // TearDown would not balance.
  GibKomponenteFrei(fremdeWurzel);
  fs::remove_all(ordner);
}

}  // namespace
