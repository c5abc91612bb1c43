// The project tree without windows, on small trees of test components: the
// order of the variants, the component nodes, the names of closed variants
// and the popup rules.
#include "app/projekte/projektbaum.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/einstellungen/projekt.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/testkomponenten.h"
#include "foundation/tests/testordner.h"

namespace {

// Small component trees are built in memory and handed to the functions behind the project tree.
// The fixture owns the roots through baeume, while children belong to the parent they hang on.
// Tests that need variant files save such a tree into the test folder and read it back from there.
// Flags and identity fields are changed directly on the components to reach the cases of the node
// and popup rules.
class ProjektbaumTest : public TestMitOrdner {
 protected:
  void TearDown() override {
    // The trees go before the base class tears down its folder; the factory is a member and so
    // outlives this step.
    for (TAbstractKomp* k : baeume) GibKomponenteFrei(k);
    TestMitOrdner::TearDown();
  }
  TTestSystem* system(const std::string& name) {
    auto* s = NeueTestKomponente<TTestSystem>(name);
    // Only roots are recorded here, since TearDown releases whole trees by their root.
    baeume.push_back(s);
    return s;
  }
  static TTestKomp* haenge(TTestKomp& eltern, const std::string& name) {
    // The parent is needed twice: at creation as the child's owner, and in Haenge so that the
    // parent lists the child. The child is not added to baeume, because TearDown would then
    // release it separately from its tree.
    auto* k = NeueTestKomponente<TTestKomp>(name, &eltern);
    eltern.Haenge(k);
    return k;
  }
  static void setzeFlags(TAbstractKomp& k, uint8_t erstes, uint8_t letztes) {
    TVerwaltungsrec rec{};
    // The record is read first so that the fields not set here keep their values when it is
    // written back.
    k.getVerwaltungsrec(rec);
    rec.Flag[0] = erstes;
    rec.MitBezeichnung = letztes;
    k.setVerwaltungsrec(rec);
  }

  MitTestFabrik fabrik;
  std::vector<TAbstractKomp*> baeume;
};

// The texts of the nodes, depth first, each indented by its level.
void texte(const TProjektbaumKnoten& knoten, std::vector<std::string>& zeilen, const std::string& einzug = "") {
  // The parent's line goes in before those of its children, which gives the depth-first order. A
  // root without text therefore shows up as an empty first string.
  zeilen.push_back(einzug + knoten.Text);
  for (const TProjektbaumKnoten& kind : knoten.Kinder) texte(kind, zeilen, einzug + "  ");
}

// The window b has the path of a listed file and takes over that entry, between a.var and c.var.
// Neu has no path and the path of Fremd is not among the files, so both go to the front one after
// the other. That is why Fremd, the later one, ends up before Neu.
TEST_F(ProjektbaumTest, WindowsTakeTheirFilesEntryAndThoseWithoutOneComeFirstInReverseOrder) {
  TTestSystem* b = system("B");
  TTestSystem* neu = system("Neu");
  TTestSystem* fremd = system("Fremd");
  const std::vector<TVarianteneintrag> eintraege = VerbindeVarianteneintraege(
      {{nullptr, "/p/a.var"}, {nullptr, "/p/b.var"}, {nullptr, "/p/c.var"}},
      {{b, "/p/b.var"}, {neu, ""}, {fremd, "/p/weg.var"}});
  const std::vector<std::pair<TAbstractKomp*, std::string>> erwartet = {
      {fremd, "/p/weg.var"}, {neu, ""}, {nullptr, "/p/a.var"}, {b, "/p/b.var"}, {nullptr, "/p/c.var"}};
  ASSERT_EQ(eintraege.size(), erwartet.size());
  for (size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(eintraege[i].Anlage, erwartet[i].first) << i;
    EXPECT_EQ(eintraege[i].Pfad, erwartet[i].second) << i;
  }
}

// B lacks the first flag and C the last, so neither gets a node, yet B1 and C1 appear on the level
// where B and C would have stood. Both flags must be set for a node of its own.
TEST_F(ProjektbaumTest, AComponentWithoutItsFirstOrLastFlagHandsItsNodesUp) {
  TTestSystem* s = system("Anlage");
  TTestKomp* a = haenge(*s, "A");
  haenge(*a, "A1");
  s->Haenge(nullptr);  // an empty place has no node
  TTestKomp* b = haenge(*s, "B");
  setzeFlags(*b, 0, 1);
  haenge(*b, "B1");
  TTestKomp* c = haenge(*s, "C");
  setzeFlags(*c, 1, 0);
  haenge(*c, "C1");
  haenge(*s, "D");

  TProjektbaumKnoten wurzel;
  FuegeKomponentenbaumHinzu(wurzel, *s);
  std::vector<std::string> zeilen;
  texte(wurzel, zeilen);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"", "  Anlage", "    A", "      A1", "    B1", "    C1", "    D"}));
  EXPECT_EQ(wurzel.Kinder[0].Komponente, s);
  EXPECT_EQ(wurzel.Kinder[0].Kinder[0].Komponente, a);

  // Without a node itself, the system's components hang on the root.
  setzeFlags(*s, 0, 0);
  // A fresh root is used because the function appends to the node it is given. The four children
  // are A, B1, C1 and D: the system hands its nodes up just as B and C do.
  TProjektbaumKnoten ohneAnlage;
  FuegeKomponentenbaumHinzu(ohneAnlage, *s);
  ASSERT_EQ(ohneAnlage.Kinder.size(), 4u);
  EXPECT_EQ(ohneAnlage.Kinder[0].Text, "A");
}

TEST_F(ProjektbaumTest, TheTreeShowsOpenVariantsWithTheirComponentsAndClosedOnesByTheirFilesName) {
  TTestSystem* offen = system("Offen");
  haenge(*offen, "Speicher");
  SpeichereKomponentendatei(*offen, pfad("offen.var"));
  TTestSystem* zu = system("Geschlossen");
  haenge(*zu, "Kessel");
  SpeichereKomponentendatei(*zu, pfad("zu.var"));
  schreibe("notiz.txt", "keine Variante");
  // A file larger than the component buffer gives an empty name and the
  // rest of the tree is still built.
  std::ofstream(pfad("gross.var"), std::ios::binary)
      << std::string(TKomponentenpuffer::Datenbereich + 1, '\0');

  Projekt projekt;
  projekt.Name = "Projekt";
  projekt.Ordner = ordner.string();
  // The closed variants are loaded for their names while the tree is built, so the count of live
  // components must be back at this value afterwards.
  const int32_t vorher = Pfade().Urkompindex;
  const std::optional<TProjektbaumKnoten> baum = ErstelleProjektbaum(&projekt, {{offen, pfad("offen.var")}});
  EXPECT_EQ(Pfade().Urkompindex, vorher);  // what was read to name a variant is freed
  ASSERT_TRUE(baum.has_value());
  std::vector<std::string> zeilen;
  texte(*baum, zeilen);
  // The variants stand in the order of their file names: gross.var, offen.var, zu.var. The empty
  // text belongs to gross.var, whose name could not be read. Kessel is missing because a closed
  // variant shows its name but not its components, and notiz.txt gets no node.
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Projekt", "  ", "  Offen", "    Speicher", "  Geschlossen"}));
  EXPECT_EQ(baum->Kinder[0].Pfad, pfad("gross.var"));
  EXPECT_EQ(baum->Kinder[2].Pfad, pfad("zu.var"));
  EXPECT_EQ(baum->Kinder[2].Komponente, nullptr);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("gross.var"), std::string::npos);

  // Without a project there is no tree at all, rather than an empty root.
  EXPECT_FALSE(ErstelleProjektbaum(nullptr, {}).has_value());
}

TEST_F(ProjektbaumTest, ACutVariantFileStillNamesItsVariantAndAnUnknownClassNamesNothing) {
  TTestSystem* s = system("Abgeschnitten");
  haenge(*s, "Speicher");
  SpeichereKomponentendatei(*s, pfad("ganz.var"));
  std::ifstream ganz(pfad("ganz.var"), std::ios::binary);
  const std::string inhalt((std::istreambuf_iterator<char>(ganz)), std::istreambuf_iterator<char>());
  // Cutting the end leaves the identity at the start of the file intact, so the name can still be
  // had although the load fails.
  schreibe("halb.var", inhalt.substr(0, inhalt.size() - 100));
  // Changed after ganz.var was saved, so just unbekannt.var carries the unknown class.
  s->getKennungPtr()->Klassenname = "TUnbekannt";
  SpeichereKomponentendatei(*s, pfad("unbekannt.var"));

  // One buffer serves all the calls, so a failed read must not spoil the next: ganz.var is read
  // right after the file with the unknown class and must still give its name.
  TKomponentenpuffer puffer;
  EXPECT_EQ(LiesVariantenname(pfad("halb.var"), puffer), "Abgeschnitten");
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);  // the load error is shown
  EXPECT_EQ(LiesVariantenname(pfad("unbekannt.var"), puffer), "");
  EXPECT_EQ(LiesVariantenname(pfad("ganz.var"), puffer), "Abgeschnitten");
  EXPECT_EQ(LiesVariantenname(schreibe("kurz.var", "kurz"), puffer), "");
  // One message came from halb.var; the three reads after it add just one more.
  EXPECT_EQ(meldungen.Meldungen.size(), 2u);
}

TEST_F(ProjektbaumTest, ComponentsCountOnlyWhileAnOpenSystemHoldsThem) {
  TTestSystem* s = system("Anlage");
  TTestKomp* a = haenge(*s, "A");
  TTestKomp* tief = haenge(*a, "Tief");
  TTestSystem* anderes = system("Andere");
  // The search has to go on past the first system and then down two levels, through A to Tief.
  EXPECT_TRUE(KomponenteVorhanden({anderes, s}, tief));
  EXPECT_TRUE(KomponenteVorhanden({s}, s));
  EXPECT_FALSE(KomponenteVorhanden({anderes}, tief));
  EXPECT_FALSE(KomponenteVorhanden({s}, nullptr));
}

TEST_F(ProjektbaumTest, TheSystemPopupFollowsNodeRunAndWindowCount) {
  struct Fall {
    bool komponentenknoten, schreibbar, einfuegbar, fensterFrei;
    bool oeffnen, schliessen, einfuegen, fenster;
  };
  // A closed variant opens only if it is writable and a window is free. On an open one, closing
  // needs writing to be allowed, inserting also needs something insertable, and showing the window
  // stays possible even while it runs.
  const Fall faelle[] = {
      {false, true, true, true, true, false, false, false},    // a closed variant opens
      {false, true, true, false, false, false, false, false},  // not at eight windows
      {false, false, true, true, false, false, false, false},
      {true, true, true, true, false, true, true, true},       // an open variant
      {true, true, false, true, false, true, false, true},
      {true, false, true, true, false, false, false, true},    // while it runs
  };
  for (const Fall& f : faelle) {
    const TAnlagenpopupZustand z =
        Anlagenpopupzustand(f.komponentenknoten, f.schreibbar, f.einfuegbar, f.fensterFrei);
    EXPECT_EQ(z.Oeffnen, f.oeffnen);
    EXPECT_EQ(z.Schliessen, f.schliessen);
    // Properties and copying have no columns of their own, because they must agree with closing in
    // each row.
    EXPECT_EQ(z.Eigenschaften, f.schliessen);
    EXPECT_EQ(z.Kopieren, f.schliessen);
    EXPECT_EQ(z.Einfuegen, f.einfuegen);
    EXPECT_EQ(z.FensterZeigen, f.fenster);
  }
}

TEST_F(ProjektbaumTest, TheComponentPopupOffersTheChoiceOnlyToListedChoosableComponents) {
  TTestSystem* s = system("Anlage");
  TTestKomp* k = haenge(*s, "K");
  struct Fall {
    int32_t auswaehlbar;
    uint8_t flag2, flag3;
    uint8_t markierung;
    const char* gruppe;
    bool schreibbar;
    bool kopieren, auswaehlen, eigenschaften;
  };
  // The choice needs a low byte other than zero in Auswaehlbar and at least one of the two list
  // flags. For 0x100 the low byte is 0, so the choice is off although both flags are set. Mark 3
  // in the group Kombispeicher turns everything off, while mark 8 there, or mark 3 in another
  // group, does not. Without write access the properties go, but copying and choosing stay.
  const Fall faelle[] = {
      {1, 1, 0, 0, "Test", true, true, true, true},
      {0x100, 1, 1, 0, "Test", true, true, false, true},  // only the low byte counts
      {1, 0, 1, 0, "Test", true, true, true, true},
      {1, 0, 0, 0, "Test", true, true, false, true},      // listed nowhere
      {1, 1, 0, 3, "Kombispeicher", true, false, false, false},
      {1, 1, 0, 8, "Kombispeicher", true, true, true, true},
      {1, 1, 0, 3, "Test", false, true, true, false},     // another kind mark counts only for tanks
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.gruppe) + " " + std::to_string(f.markierung));
    // The same component serves all rows, so every input is set anew in each pass; a value left
    // over from the row before would decide the result.
    TKomponentenKennung& kennung = *k->getKennungPtr();
    kennung.Auswaehlbar = f.auswaehlbar;
    kennung.Markierung = f.markierung;
    kennung.Klassengruppe = std::string(f.gruppe);
    TVerwaltungsrec rec{};
    k->getVerwaltungsrec(rec);
    rec.Flag[2] = f.flag2;
    rec.Flag[3] = f.flag3;
    k->setVerwaltungsrec(rec);
    // The third argument stays true, so inserting depends here on the copy rule and on write
    // access alone.
    const TBaumKomponentenpopupZustand z = BaumKomponentenpopupzustand(*k, f.schreibbar, true);
    EXPECT_EQ(z.Kopieren, f.kopieren);
    EXPECT_EQ(z.Auswaehlen, f.auswaehlen);
    EXPECT_EQ(z.Eigenschaften, f.eigenschaften);
    EXPECT_EQ(z.Einfuegen, f.kopieren && f.schreibbar);
  }
}

}  // namespace
