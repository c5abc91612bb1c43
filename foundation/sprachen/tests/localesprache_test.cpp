#include "foundation/sprachen/localesprache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

TEST(SpracheAusLocale, MapsTheLocaleAndFallsBackToGerman) {
  struct Fall {
    const char* locale;
    const char* kuerzel;
  };
  const Fall faelle[] = {{"de_DE.UTF-8", "deu"}, {"en_US.UTF-8", "eng"}, {"fr_FR", "fra"}, {"it_IT", "ita"},
                         {"es_ES.UTF-8", "esp"}, {"pt_BR", "ptb"},       {"C", "c"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.locale);
    EXPECT_EQ(SprachkuerzelVonLocale(f.locale), f.kuerzel);
  }

  const std::string alt = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
  setenv("LC_ALL", "es_ES.UTF-8", 1);
  EXPECT_EQ(SpracheAusLocale("quel"), "deu");  // no catalogue list at all
  SetzeKatalogSprachen([](std::string_view) { return std::vector<std::string>{"deu", "esp"}; });
  EXPECT_EQ(SpracheAusLocale("quel"), "esp");
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  EXPECT_EQ(SpracheAusLocale("quel"), "deu");  // no French catalogue
  SetzeKatalogSprachen([](std::string_view) -> std::vector<std::string> { throw std::runtime_error("kaputt"); });
  EXPECT_EQ(SpracheAusLocale("quel"), "deu");
  SetzeKatalogSprachen(nullptr);
  if (alt.empty()) unsetenv("LC_ALL");
  else setenv("LC_ALL", alt.c_str(), 1);
}

TEST(LocaleVonSprachkuerzel, NamesTheLocaleOfEachProgramLanguage) {
  struct Fall {
    const char* kuerzel;
    const char* locale;
  };
  const Fall faelle[] = {{"deu", "de"}, {"en_us", "en"}, {"EN_GB", "en"}, {"eng", "en"}, {"esp", "es"},
                         {"ptb", "pt_BR"}, {"nor", "nb"},  {"DEU", "de"},  {"xx", "xx"}, {"", ""}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.kuerzel);
    EXPECT_EQ(LocaleVonSprachkuerzel(f.kuerzel), f.locale);
  }
}

}  // namespace
