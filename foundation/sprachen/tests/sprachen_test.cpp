#include "foundation/sprachen/sprachen.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/sprachen/localesprache.h"
#include "foundation/sprachen/textdomains.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/tests/mo_datei.h"

namespace {

// Catalogues of "deu", "spa" and "en_us" in the program folder's locale
// folder, the language names in bin/isocodes3.mo, one flag icon.
class SprachenTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    katalog("deu", "quel", {{"WaErmetauscher", "Wärmetauscher"}, {"KaElteerzeugung", "Kälteerzeugung"}});
    katalog("deu", "qtbase", {{"Cancel", "Abbrechen"}});
    katalog("spa", "quel", {{"WaErmetauscher", "Intercambiador de calor"}});
    katalog("en_us", "quel",
            {{"WaErmetauscher", "Heat exchanger"}, {"Pumpe", "Pump"}, {"KaElteerzeugung", "Cooling"}});
    schreibe(Pfade().Binpfad + "isocodes3.mo",
             MoDatei({{"deu", "Deutsch"}, {"spa", "Español"}, {"en_us", "English (US)"}}));
    Pfade().LaenderIconPfad = Pfade().Binpfad + "Images/countryicons/";
    schreibe(Pfade().LaenderIconPfad + "deu.ico", "Flagge");
    SetzeTextDomains(LocaleOrdner(Pfade().Programmpfad));
  }
  void TearDown() override {
    LoeseTextDomains();
    SetzeSprachwahl(nullptr);
    BenutzerUmgebung::TearDown();
  }

  void katalog(const std::string& sprache, const std::string& domain, const TMoEintraege& eintraege) const {
    schreibe(Pfade().Programmpfad + "locale/" + sprache + "/LC_MESSAGES/" + domain + ".mo", MoDatei(eintraege));
  }
};

TEST_F(SprachenTest, ListsEveryCatalogueWithNameAndFlag) {
  const TUebersetzer uebersetzer;
  ASSERT_EQ(uebersetzer.Sprachen.size(), 3u);
  const char* erwartet[][3] = {{"deu", "Deutsch", "deu.ico"}, {"en_us", "English (US)", ""}, {"spa", "Español", ""}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(erwartet[i][0]);
    EXPECT_EQ(uebersetzer.Sprachen[i].Kuerzel(), erwartet[i][0]);
    EXPECT_EQ(uebersetzer.Sprachen[i].Sprachname(), erwartet[i][1]);
    EXPECT_EQ(uebersetzer.Sprachen[i].Icon(), *erwartet[i][2] ? Pfade().LaenderIconPfad + erwartet[i][2] : "");
  }
  EXPECT_EQ(SprachnameAusIsoCode("ita"), "ita");  // no name in the catalogue
}

TEST_F(SprachenTest, DialogOffersItsLanguagesAndPreselectsEnglish) {
  const std::vector<std::string> liste = DialogSprachen(VerfuegbareSprachen("quel"));
  EXPECT_EQ(liste, (std::vector<std::string>{"deu", "en_us"}));
  EXPECT_EQ(DialogVorauswahl(liste), 2);
  EXPECT_EQ(GewaehlteSprache(liste, DialogVorauswahl(liste)), "en_us");

  struct Fall {
    const char* name;
    std::vector<std::string> liste;
    int vorauswahl;
    const char* gewaehlt;
  };
  const Fall faelle[] = {
      {"no English: the first", {"deu", "fra"}, 1, "deu"},
      {"English in any case", {"deu", "ENG"}, 2, "ENG"},
      {"nothing to offer", {}, 0, "eng"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(DialogVorauswahl(f.liste), f.vorauswahl);
    EXPECT_EQ(GewaehlteSprache(f.liste, f.vorauswahl), f.gewaehlt);
  }
}

TEST_F(SprachenTest, TranslatesInTheCurrentLanguageAndSwitches) {
  EXPECT_EQ(_("WaErmetauscher"), "WaErmetauscher");  // no language yet
  SetzeUebersetzungssprache("deu");
  EXPECT_EQ(_("WaErmetauscher"), "Wärmetauscher");
  EXPECT_EQ(_("Cancel"), "Abbrechen");  // the toolkit's domain is searched too
  EXPECT_EQ(_("Unbekannt"), "Unbekannt");
  InitUebersetzteTexte();
  EXPECT_EQ(Betriebskostennamen[4], "Kälteerzeugung");

  SetzeUebersetzungssprache("en_us");
  EXPECT_EQ(_("WaErmetauscher"), "Heat exchanger");
  InitUebersetzteTexte();
  EXPECT_EQ(Betriebskostennamen[0], "Pump, Kollektorkreis");
  EXPECT_EQ(Betriebskostennamen[4], "Cooling");
  EXPECT_EQ(Betriebskostennamen[9], "");
  EXPECT_EQ(Gebaeudearten[2], "BuEro");

  SetzeUebersetzungssprache("../locale/deu");  // a code is a folder name, never a path
  EXPECT_EQ(_("WaErmetauscher"), "WaErmetauscher");
}

TEST_F(SprachenTest, DamagedCatalogueLeavesTextsUntranslated) {
  schreibe(Pfade().Programmpfad + "locale/fra/LC_MESSAGES/quel.mo", "kein Katalog");
  SetzeUebersetzungssprache("fra");
  EXPECT_EQ(_("WaErmetauscher"), "WaErmetauscher");
}

TEST_F(SprachenTest, LanguageFromTheLocaleLooksAtTheBoundCatalogues) {
  const char* vorher = std::getenv("LC_ALL");
  const std::string alt = vorher ? vorher : "";
  katalog("ita", "quel", {});
  setenv("LC_ALL", "it_IT.UTF-8", 1);
  EXPECT_EQ(SpracheAusLocale("quel"), "ita");
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  EXPECT_EQ(SpracheAusLocale("quel"), "deu");
  if (vorher) setenv("LC_ALL", alt.c_str(), 1);
  else unsetenv("LC_ALL");
}

TEST_F(SprachenTest, FirstStartAsksOnceAndStoresTheChoice) {
  const std::string ini = ProgrammIniDatei();
  const std::string katalogdatei = Pfade().Binpfad + "isocodes3.mo";
  EXPECT_EQ(LeseOderWaehleSprache(ini, "Languages", "Lang", "quel", katalogdatei, "/bilder/"), "");  // no dialog

  int gefragt = 0;
  std::optional<std::string> antwort;
  SetzeSprachwahl([&](std::string_view domain, const std::string& datei, const std::string& bilder) {
    ++gefragt;
    EXPECT_EQ(domain, "quel");
    EXPECT_EQ(datei, katalogdatei);
    EXPECT_EQ(bilder, "/bilder/");
    return antwort;
  });
  EXPECT_EQ(LeseOderWaehleSprache(ini, "Languages", "Lang", "quel", katalogdatei, "/bilder/"), "");  // cancelled
  EXPECT_FALSE(IniSektionVorhanden(ini, "Languages"));

  antwort = "deu";
  EXPECT_EQ(LeseOderWaehleSprache(ini, "Languages", "Lang", "quel", katalogdatei, "/bilder/"), "deu");
  EXPECT_EQ(IniLiesString(ini, "Languages", "Lang", ""), "deu");
  antwort = "spa";
  EXPECT_EQ(LeseOderWaehleSprache(ini, "Languages", "Lang", "quel", katalogdatei, "/bilder/"), "deu");  // stored
  EXPECT_EQ(gefragt, 2);
}

TEST_F(SprachenTest, ReportLanguageSettings) {
  EXPECT_EQ(LeseBerichtssprache(), "");
  EXPECT_FALSE(BerichtInAbweichenderSprache());
  schreibe(ProgrammIniDatei(), "[Languages]\nlangprojectreport=eng\nPB_AbwSprache=1\n");
  EXPECT_EQ(LeseBerichtssprache(), "eng");
  EXPECT_TRUE(BerichtInAbweichenderSprache());
}

TEST(Doppelpunkt, AppendsAndStripsTheTranslatedColon) {
  SetzeUebersetzer([](std::string_view text) { return text == ":" ? std::string(" :") : std::string(text); });
  struct Fall {
    const char* text;
    const char* mit;
    const char* ohne;
  };
  const Fall faelle[] = {
      {"Volumen", "Volumen :", "Volumen"},
      {"Volumen:", "Volumen:", "Volumen"},
      {"Volumen:  ", "Volumen:  ", "Volumen"},
      {"a:b:", "a:b:", "a"},
      {"a:b", "a:b :", "a:b"},
      {"", "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(MitDoppelpunkt(f.text), f.mit);
    EXPECT_EQ(OhneDoppelpunkt(f.text), f.ohne);
  }
  SetzeUebersetzer(nullptr);
}

}  // namespace
