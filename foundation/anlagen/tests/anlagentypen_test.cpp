#include "foundation/anlagen/anlagentypen.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/kern/uebersetzung.h"

namespace {

TEST(Anlagentypen, EveryRowIdFindsItsOwnRow) {
  for (size_t n = 0; n < Anlagentypen.size(); ++n) {
    SCOPED_TRACE(Anlagentypen[n].Id);
    EXPECT_EQ(AnlagentypNummer(Anlagentypen[n].Id), n);
  }
}

TEST(Anlagentypen, IdsMapToNumbersExactlyAsWritten) {
  const std::pair<const char*, int> faelle[] = {
      {"A1.1", 1},          {"A1", 169},           {"A1-Alt", 0},         {"A5", 171},
      {"QTr B.3", 191},     {"QTR B.3", KeinAnlagentyp}, {"QTR B3", 191},    {"QTR B.1", 190},
      {"BRA A7 b", 136},    {"SVN A7 a", 148},     {"LCA B.1", 183},      {"DOV B.3", 198},
      {"Ostrander Kombispeicheranlage", 53},       {"OSZ Kombi", 53},     {"a1.1", KeinAnlagentyp},
      {"US A1.2", 253},     {"GAV B5", 246},       {"", KeinAnlagentyp},
  };
  for (const auto& [id, nummer] : faelle) {
    SCOPED_TRACE(id);
    EXPECT_EQ(AnlagentypNummer(id), nummer);
  }
}

TEST(Anlagentypen, LocalHeatingNetworksByExactId) {
  for (const char* id : {"NW 1", "NW 3-2"}) EXPECT_TRUE(IstNahwaermeAnlage(id)) << id;
  for (const char* id : {"NW 4", "nw 1", "A1.1", ""}) EXPECT_FALSE(IstNahwaermeAnlage(id)) << id;
}

TEST(Anlagentypen, SystemTypesOfOneGroupReplaceEachOther) {
  struct Fall {
    const char* a;
    const char* b;
    bool austauschbar;
  };
  const Fall faelle[] = {
      {"A1.1", "B5.2", true},               // group 0
      {"Seravon 1", "OS A7", true},         // group 0, makers among the standard types
      {"Ardolen 151Kf", "Ardolen 302Kf", false},  // group 1 never
      {"Ardolen 151Kf", "Ardolen 151Kf", false},
      {"DRE A1", "A1.1", false},            // group 2 against group 0
      {"DRE A1", "DRE B17", true},
      {"HV A1", "HV Kavelo-2", true},
      {"NW 1", "NW 3-2", true},
      {"LK", "SK1", true},                  // both in no group
      {"LK", "A1.1", false},
      {"unbekannt", "LK", true},            // an unknown id is in no group
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.a) + " / " + f.b);
    EXPECT_EQ(AnlagenAustauschbar(f.a, f.b), f.austauschbar);
  }
  EXPECT_TRUE(AnlagenGruppeVon(AnlagenGruppen(), 98).none());
  EXPECT_EQ(AnlagenGruppeVon(AnlagenGruppen(), 233), AnlagenGruppen()[0]);
}

TEST(Anlagentypen, MakerInformationFollowsTheLastMatchingRule) {
  SetzeUebersetzer([](std::string_view t) { return "<" + std::string(t) + ">"; });
  const TAnlagentypInfo standard = HoleFirmenAnlagenInfo("A1.1", "");
  const TAnlagentypInfo bramwick = HoleFirmenAnlagenInfo("BRA A3", "");
  const TAnlagentypInfo dressel = HoleFirmenAnlagenInfo("DRE A1", "");
  const TAnlagentypInfo farnhold = HoleFirmenAnlagenInfo("FAR", "");
  const TAnlagentypInfo farnholdHzg = HoleFirmenAnlagenInfo("Farnhold Typ 2 Hzg", "");
  const TAnlagentypInfo ostrander = HoleFirmenAnlagenInfo("OSZ Kombi", "Speicher 650 l");
  const TAnlagentypInfo ostranderAlternativ = HoleFirmenAnlagenInfo("Ostrander Kombispeicheranlage", "");
  const TAnlagentypInfo unbekannt = HoleFirmenAnlagenInfo("XY 9", "");
  const TAnlagentypInfo ventrix = HoleFirmenAnlagenInfo("VTX B5.5", "");
  const TAnlagentypInfo kollektorHilfe = HoleFirmenAnlagenInfo("A14", "");
  SetzeUebersetzer(nullptr);

  EXPECT_EQ(standard.Hilfekontext, 23000);
  EXPECT_TRUE(standard.DefaultLogo);
  EXPECT_EQ(standard.Logodatei, "");
  EXPECT_EQ(standard.Beschreibung, "<Anlagentyp>: <A1.1>");
  EXPECT_FALSE(standard.Zusatzzeilen);

  EXPECT_FALSE(bramwick.DefaultLogo);
  EXPECT_EQ(bramwick.Hilfekontext, 23009);
  EXPECT_EQ(bramwick.Logodatei, "logo_bramwick_125.bmp");
  EXPECT_EQ(bramwick.Beschreibung, "<Anlagentyp>: <Bramwick A3>");

  EXPECT_EQ(dressel.Logodatei, "Dressel.bmp");
  EXPECT_TRUE(dressel.DefaultLogo);
  EXPECT_EQ(dressel.Hilfekontext, 23010);

  EXPECT_EQ(farnhold.Beschreibung, "<Anlagentyp>: Farnhold Kombispeicheranlage");  // name untranslated
  EXPECT_EQ(farnhold.Hilfekontext, 23001);
  EXPECT_EQ(farnholdHzg.Beschreibung, "<Anlagentyp>: Farnhold Typ 2");
  EXPECT_EQ(farnholdHzg.Logodatei, "Farnholdlogo.bmp");

  EXPECT_TRUE(ostrander.Zusatzzeilen);
  EXPECT_EQ(ostrander.Speicherzeile, "<Kombispeicher> : OSZ 650-C");
  EXPECT_EQ(ostrander.Reglerzeile, "<RegelgeraEt>: Kontrava");
  EXPECT_EQ(ostrander.ZusatzzeilenBreite, 27);  // the storage line is the longer
  EXPECT_EQ(ostrander.ZusatzzeilenOben, 20);
  EXPECT_EQ(ostrander.Hilfekontext, 23007);
  // The alternative id finds the row but is not its id: no Ostrander rule.
  EXPECT_EQ(ostranderAlternativ.Logodatei, "");
  EXPECT_EQ(ostranderAlternativ.Beschreibung, "<Anlagentyp>: <Ostrander Kombispeicheranlage>");

  EXPECT_EQ(unbekannt.Beschreibung, "<Anlagentyp>: XY 9");
  EXPECT_TRUE(unbekannt.DefaultLogo);
  EXPECT_EQ(ventrix.Logodatei, "logo_ventrix_dtklein.bmp");
  EXPECT_EQ(ventrix.Hilfekontext, 23000);
  EXPECT_EQ(kollektorHilfe.Hilfekontext, 13410);
  EXPECT_EQ(HoleFirmenAnlagenInfo("OSZ Kombi", "").Speicherzeile, "Kombispeicher : OSZ 900-C");
}

TEST(Anlagentypen, AllFeaturesMustOccurInTheText) {
  struct Fall {
    const char* liste;
    const char* text;
    bool erwartet;
  };
  const Fall faelle[] = {
      {"WW;Hzg", "hzg=1;ww=1", true},
      {"WW;SB", "hzg=1;ww=1", false},
      {"", "hzg=1", true},
      {";;", "", true},
      {"WW;;Hzg;", "Hzg=2;WW=1", true},
      {"Puffer", "", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.liste) + " in " + f.text);
    EXPECT_EQ(AlleEnthalten(f.liste, f.text), f.erwartet);
  }
}

}  // namespace
