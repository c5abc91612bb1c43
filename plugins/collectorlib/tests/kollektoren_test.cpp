// The three collector classes: identity and defaults, the data they answer
// to other parts of the program, product take-over, the report and the
// load-dialog lines.
#include <gtest/gtest.h>

#include <memory>

#include <pugixml.hpp>

#include "foundation/komponenten/konfigurationsxml.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/collectorlib/tests/kollektorumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

// Owns one component for the length of a scope: the constructor has it made by class name, and the
// destructor gives it back even when an ASSERT leaves the test early. It must not be copied,
// because each copy would release the same component again.
template <typename T>
struct Komponente {
  explicit Komponente(const std::string& klasse) : k(NeueKomponente<T>(klasse, "")) {}
  ~Komponente() {
    TAbstractKomp* a = k;
    GibKomponenteFrei(a);
  }
  T* operator->() const { return k; }
  T* k;
};

TEST(Kollektoren, CarryTheirIdentityAndDefaults) {
  // One row per class; `zeile` is the expected class index, and the checks below also use it to
  // pick out the tube collector (3).
  struct Fall {
    const char* klasse;
    const char* name;
    const char* typ;
    int32_t zeile;
    double brutto, kapazitaet, eta, a1, a2, iamDiffus, laenge, tiefe;
  };
  const Fall faelle[] = {
      {"TFlachKollektor", "Flachkollektor", "Standard-Flachkollektor", 1, 1.0, 6000, 0.85, 2.8, 0.025, 0.83, 1.28, 0.1},
      {"Troehrenkollektor", "RoEhrenkollektor", "Standard-RoEhrenkollektor", 3, 1.05, 6000, 0.8, 2.0, 0.02, 0.83, 1.28,
       0.15},
      {"TAbsorberMatte", "Absorbermatte", "Standard-Absorbermatte", 8, 1.0, 3000, 0.85, 18.0, 0.02, 0.82, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    // The common base type is enough here, so one loop body can check all three classes.
    Komponente<TStdKollektor> k(f.klasse);
    const TKomponentenKennung& kennung = *k->getKennungPtr();
    EXPECT_EQ(kennung.Klassengruppe.str(), "kollektoren");
    EXPECT_EQ(kennung.Klassenname.str(), f.klasse);
    EXPECT_EQ(int32_t{kennung.Klassenindex}, f.zeile);
    EXPECT_EQ(kennung.Name.str(), f.name);
    EXPECT_EQ(kennung.Typ.str(), f.typ);
    EXPECT_EQ(kennung.Hersteller.str(), "Standard");
    EXPECT_EQ(int32_t{kennung.Bibliotheksstatus}, 1);
    // The tube collector's parameter record is 296 bytes larger than the one the other two share;
    // a field added to or removed from a record shows up here.
    EXPECT_EQ(int32_t{kennung.Parametergroesse}, f.zeile == 3 ? 5640 : 5344);
    const TKollektorparameter& p = k->Kopf();
    EXPECT_EQ(p.Bezugsflaechenart, 2);
    // The braces make a copy: the gtest macros take their arguments by reference, and a reference
    // cannot bind to a field of a packed record.
    EXPECT_EQ(double{p.Bruttoflaeche}, f.brutto);
    EXPECT_EQ(double{p.Bezugsflaeche}, 1.0);
    EXPECT_EQ(double{p.SpezWaermekapazitaet}, f.kapazitaet);
    EXPECT_EQ(double{p.Eta}, f.eta);
    EXPECT_EQ(double{p.Verlustkoeff}, f.a1);
    EXPECT_EQ(double{p.QuadVerlustkoeff}, f.a2);
    EXPECT_EQ(double{p.IamDiffus}, f.iamDiffus);
    TKollektorabmessungen a;
    k->getparams(&a);
    EXPECT_EQ(a.Laenge, f.laenge);
    // The absorber mat counts as flat too; only the tube collector answers 0.
    EXPECT_EQ(a.Flach, f.zeile == 3 ? 0 : 1);
    EXPECT_FALSE(k->getSRCC());
  }
  // The absorber mat's own values come with its creation; the defaults of
  // mode 0 are the flat-plate collector's.
  Komponente<TAbsorberMatte> matte("TAbsorberMatte");
  // Overwrites what creation had set: the heat capacity goes from 3000 to 6000 and the loss
  // coefficient from 18.0 to 2.8.
  matte->setzedefaultwerte(0, nullptr);
  EXPECT_EQ(double{matte->Kopf().SpezWaermekapazitaet}, 6000.0);
  EXPECT_EQ(double{matte->Kopf().Verlustkoeff}, 2.8);
  EXPECT_EQ(double{matte->Parameter().Iam50grad}, 0.88);
}

// Id 17 for the regulation module: a tube collector's factor is the product
// of its two tables at 40°: 94.5 × 120 / 10,000 = 1.134.
TEST(Kollektoren, AnswerTheirCharacteristicsAndExtraValues) {
  struct Fall {
    const char* klasse;
    uint8_t art;
    double iam;
  };
  for (const Fall& f :
       {Fall{"TFlachKollektor", 1, 0.88}, Fall{"Troehrenkollektor", 2, 1.134}, Fall{"TAbsorberMatte", 1, 0.87}}) {
    SCOPED_TRACE(f.klasse);
    Komponente<TStdKollektor> k(f.klasse);
    TKollektorkennwerte w;
    k->geturkompdata(DatenIdKollektorkennwerte, &w);
    EXPECT_EQ(w.Art, f.art);
    // The tube's factor is calculated, so rounding is allowed for; the values below must arrive
    // unchanged and are compared exactly.
    EXPECT_NEAR(w.Iam, f.iam, 1e-12);
    EXPECT_EQ(w.Eta, double{k->Kopf().Eta});
    EXPECT_EQ(w.SpezWaermekapazitaet, double{k->Kopf().SpezWaermekapazitaet});
    // There is no expectation for this call: the test passes if it returns.
    k->geturkompdata(DatenIdKollektorkennwerte, nullptr);  // nothing to answer into
  }

  Komponente<TFlachKollektor> k("TFlachKollektor");
  // Each entry holds its own index, so a table copied with an offset would show a value other than
  // 19 at index 19.
  for (int i = 0; i < 88; ++i) k->Parameter().Zusatztabelle[i] = i;
  k->Parameter().Zusatzwerte[1] = 7.5;
  TKollkreisDurchfluss durchfluss;
  // Three different flows, so that the expected 0.3 rules out the first, the last, the sum (0.6)
  // and the mean (0.2).
  durchfluss.Volumenstrom1 = 0.1;
  durchfluss.Volumenstrom2 = 0.3;
  durchfluss.Volumenstrom3 = 0.2;
  TRohrdaten rohre = HandRohre(&durchfluss);
  // The flows reach the collector through the pipe data passed here, so this call has to come
  // before the question for them.
  k->initrechne(true, &rohre);
  TKollektorzusatz z;
  k->geturkompdata(DatenIdKollektorzusatz, &z);
  EXPECT_EQ(z.Zusatztabelle[19], 19.0);
  EXPECT_EQ(z.Zusatzwerte[1], 7.5);
  EXPECT_EQ(z.Volumenstrom, 0.3);
}

// Feeds a product to a component the way a configuration file would: `par` builds the elements,
// `uebernimm` parses them and lets the component read them, and the reader's errors collect in
// `fehler` for the test to inspect.
class Produktuebernahme : public ::testing::Test {
 protected:
  // Takes over the product described by the parameters of one element.
  void uebernimm(TAbstractKomp& k, const std::string& parameter) {
    // A failed ASSERT ends only this helper, not the calling test. Loading replaces the previous
    // document, so a test may call this repeatedly.
    ASSERT_TRUE(dokument.load_string(
        ("<system name=\"S\"><collector name=\"K\">" + parameter + "</collector></system>").c_str()));
    TConfigurationReader leser(dokument, &fehler);
    // The reader has to stand inside the collector element before the component reads, so the
    // elements are entered from the outside in.
    leser.Betreten("system", "S", 0, "");
    leser.Betreten("collector", "K", 0, "");
    k.uebernimmDaten(&leser);
  }
  // The value goes in unescaped and so must not contain XML special characters such as & or <.
  static std::string par(const std::string& name, const std::string& wert) {
    return "<parameter name=\"" + name + "\">" + wert + "</parameter>";
  }
  pugi::xml_document dokument;
  TReadingErrors fehler;
};

TEST_F(Produktuebernahme, TakesOverATubeProduct) {
  Komponente<TRoehrenKollektor> k("Troehrenkollektor");
  // 1 + 18 = 19 factors, the full table; they are stored as percentages, so 1 becomes 100 and 0.5
  // becomes 50.
  std::string iamq = "1";
  for (int i = 1; i < 19; ++i) iamq += ";0.5";
  // 1 + 17 = 18 factors, one too few on purpose.
  std::string iaml18 = "1";
  for (int i = 1; i < 18; ++i) iaml18 += ";0.9";
  uebernimm(*k.k, par("Company", "Sonnwerk") + par("Name", "SR 30") + par("TestReport", "true") +
                      par("SolarKeymark", "true") + par("SRCC", "1") + par("Eta", "0.72") + par("Iaml", iaml18) +
                      par("Iamq", iamq) + par("Laenge", "2.1"));
  const TKomponentenKennung& kennung = *k->getKennungPtr();
  EXPECT_EQ(kennung.Hersteller.str(), "Sonnwerk");
  // The product's name becomes the type, while the component's own name stays that of its class.
  EXPECT_EQ(kennung.Typ.str(), "SR 30");
  EXPECT_EQ(kennung.Optionen.str(), "FA=Sonnwerk");
  EXPECT_EQ(int32_t{kennung.Bibliotheksstatus}, 4);  // a test report outranks the certificate
  EXPECT_EQ(kennung.Name.str(), "RoEhrenkollektor");
  const TRoehrenKollektorparameter& p = k->Parameter();
  EXPECT_TRUE(k->getSRCC());
  EXPECT_EQ(double{p.Kopf.Eta}, 0.72);
  EXPECT_EQ(double{p.Laenge}, 2.1);
  EXPECT_EQ(double{p.Kopf.Verlustkoeff}, 2.0);  // missing: as it was
  // 18 instead of 19 values: the reader's error, and the whole table is 0.
  for (size_t i = 0; i < std::extent_v<decltype(p.Iaml)>; ++i) EXPECT_EQ(double{p.Iaml[i]}, 0.0);  // packed: by index
  EXPECT_EQ(double{p.Iamq[0]}, 100.0);
  EXPECT_EQ(double{p.Iamq[18]}, 50.0);
  // Stops here if the list is empty, since the next line reads its first entry.
  ASSERT_EQ(fehler.Fehler.size(), 1u);
  EXPECT_EQ(fehler.Fehler[0].Nummer, FehlerArraygroesse);
}

TEST_F(Produktuebernahme, GivesTheLibraryStateOfTheProduct) {
  struct Fall {
    const char* name;
    std::string parameter;
    int32_t status;
  };
  // With the test report's 4 from the tube test, these rows cover the states 5, 0 and 1; a flag
  // given as "false" leaves the 1 of a new component.
  const Fall faelle[] = {
      {"certificate", par("SolarKeymark", "true"), 5},
      {"user's own", par("Userdefined", "true"), 0},
      {"neither", par("TestReport", "false"), 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // A new mat for each case, so no state carries over from the case before.
    Komponente<TAbsorberMatte> k("TAbsorberMatte");
    uebernimm(*k.k, f.parameter + par("Iam50grad", "0.8"));
    EXPECT_EQ(int32_t{k->getKennungPtr()->Bibliotheksstatus}, f.status);
    EXPECT_EQ(k->getKennungPtr()->Name.str(), "Absorbermatte");
    // This single factor is stored as given, unlike the tube's tables, which are converted to
    // percent.
    EXPECT_EQ(double{k->Parameter().Iam50grad}, 0.8);
  }
}

class KollektorBericht : public TestMitEinheiten {};

TEST_F(KollektorBericht, WritesTheSectionAndTheLoadLines) {
  Komponente<TRoehrenKollektor> k("Troehrenkollektor");
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  k->SchreibeBericht(bericht);
  // pugixml answers a missing child with an empty node and a missing attribute with an empty text,
  // so an absent section fails the expectations below instead of crashing.
  const pugi::xml_node felder = bericht.child("Gruppe").child("Felder");
  const pugi::xml_node titel = felder.first_child();
  EXPECT_STREQ(titel.attribute("Wert").value(), "RoEhrenkollektor");
  EXPECT_STREQ(titel.attribute("Wert1").value(), "-");         // no picture
  EXPECT_STREQ(titel.attribute("Wert4").value(), "Standard");  // the pair "Hersteller"
  // The reference area with the name of its kind; the table of 19 angles.
  std::string bezug;
  int winkel = 0;
  // Rows are recognised by their label, not their position; without a matching row `bezug` stays
  // empty and the search for the area's name fails.
  for (const pugi::xml_node zeile : felder.children("Zeilen")) {
    if (std::string(zeile.attribute("Wert").value()) == "BezugsflaEche") bezug = zeile.attribute("Wert1").value();
    if (std::string(zeile.attribute("Wert").value()).find(" °: ") != std::string::npos) ++winkel;
  }
  EXPECT_NE(bezug.find("(AperturflaEche)"), std::string::npos);
  EXPECT_EQ(winkel, 19);

  Ladeinfo zeilen;
  EXPECT_TRUE(k->getladeinfoZeile(zeilen));
  ASSERT_EQ(zeilen.Anzahl, 9);
  // The numbers are right-aligned to ten characters, so the leading blanks count; the decimals
  // differ by line: two here, then three, then none.
  EXPECT_EQ(zeilen.Zeilen[3].str(), "      1.05");
  EXPECT_EQ(zeilen.Zeilen[7].str(), "     0.020");
  EXPECT_EQ(zeilen.Zeilen[8].str(), "      6000");
}

}  // namespace
