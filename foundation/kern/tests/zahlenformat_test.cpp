#include "foundation/kern/zahlenformat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// Expected texts: 15 significant digits, scientific below 0.00001 and from
// 1E15 on, exponent without '+'.
TEST(ZahlAllgemein, WritesShortestTextOfFifteenDigits) {
  struct Fall {
    double wert;
    char dezimal;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {0.0, '.', "0"},
      {1.0, '.', "1"},
      {-1.5, '.', "-1.5"},
      {-1.5, ',', "-1,5"},
      {0.1, '.', "0.1"},
      {1.0 / 3.0, '.', "0.333333333333333"},
      {2.0 / 3.0, '.', "0.666666666666667"},
      {1e-5, '.', "0.00001"},
      {-1.2345e-5, ',', "-0,000012345"},
      {9.9e-6, '.', "9.9E-6"},
      {1.5e-7, ',', "1,5E-7"},
      {0.0001, '.', "0.0001"},
      {0.00012345, '.', "0.00012345"},
      {1.5e20, '.', "1.5E20"},
      {1e15, '.', "1E15"},
      {123456789012345.0, '.', "123456789012345"},
      {1234.5678, '.', "1234.5678"},
      {100.0, '.', "100"},
      {0.1 + 0.2, '.', "0.3"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.erwartet);
    EXPECT_EQ(ZahlAllgemein(f.wert, f.dezimal), f.erwartet);
  }
  EXPECT_EQ(ZahlAllgemein(1234.5678, '.', 3), "1.23E3");
  EXPECT_EQ(ZahlAllgemein(std::nan(""), '.'), "NAN");
}

// Fewer digits round as the exact binary value does, ties to even; the
// expected digits come from the exact decimal expansion of each double.
TEST(ZahlAllgemein, RoundsToItsDigitsAsTheExactValueDoes) {
  struct Fall {
    double wert;
    int stellen;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {1.03125, 5, "1.0312"},   // exactly a midpoint: to the even digit
      {123456.5, 6, "123456"},  // the same before the point
      {99999.5, 5, "1E5"},      // a midpoint that carries into a sixth digit
      {0.125, 2, "0.12"},
      {2.675, 3, "2.67"},      // 2.67499999... in binary
      {1234.55, 5, "1234.5"},  // 1234.54999...
      {9.99995, 5, "10"},      // 9.99995000...01: up, carrying through
      {-0.00012345, 3, "-0.000123"},
      {1.2345678e-5, 5, "0.000012346"},  // a result row's value, still fixed
      {9.9999999e-6, 5, "0.00001"},      // rounds up into the fixed range
      {1e23, 5, "1E23"},                 // 9.99999...e22 in binary, beyond the exact powers of ten
      {4.9406564584124654e-324, 5, "4.9407E-324"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.erwartet);
    EXPECT_EQ(ZahlAllgemein(f.wert, '.', f.stellen), f.erwartet);
  }
  char zeile[1 + ZahlAllgemeinLaenge] = "x";
  EXPECT_EQ(std::string(zeile, SchreibeZahlAllgemein(zeile + 1, 2.5, ',', 5)), "x2,5");
}

// The five digits of the result rows against the text built from the
// exact decimal expansion: every five-digit number, each at every place of
// the fixed notation and at the exponent's edges, and values next to them.
TEST(ZahlAllgemein, FiveDigitsGiveTheTextOfTheExactExpansion) {
  const auto erwartet = [](double wert) {
    char puffer[64];
    const auto res = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, 4);
    std::string ziffern;
    for (const char* p = puffer; p < res.ptr && *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') ziffern += *p;
    const char* e = std::find(puffer, res.ptr, 'e') + 1;
    int exponent = 0;
    std::from_chars(e + (*e == '+'), res.ptr, exponent);
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
    const std::string vorzeichen = wert < 0 ? "-" : "";
    if (exponent >= 5 || exponent < -5) {
      const std::string rest = ziffern.size() > 1 ? "," + ziffern.substr(1) : "";
      return vorzeichen + ziffern[0] + rest + "E" + std::to_string(exponent);
    }
    if (exponent < 0) return vorzeichen + "0," + std::string(static_cast<size_t>(-exponent - 1), '0') + ziffern;
    const size_t vorne = static_cast<size_t>(exponent) + 1;
    if (ziffern.size() <= vorne) return vorzeichen + ziffern + std::string(vorne - ziffern.size(), '0');
    return vorzeichen + ziffern.substr(0, vorne) + "," + ziffern.substr(vorne);
  };
  int falsch = 0;
  for (int ganz = 10000; ganz < 100000; ++ganz) {
    for (int exponent = -6; exponent <= 5; ++exponent) {
      const double wert = ganz * std::pow(10.0, exponent - 4);
      for (const double w : {wert, -std::nextafter(wert, 0.0), std::nextafter(wert, 1e300)}) {
        char zeile[ZahlAllgemeinLaenge];
        const std::string text(zeile, SchreibeZahlAllgemein(zeile, w, ',', 5));
        if (text != erwartet(w) && ++falsch <= 5) ADD_FAILURE() << text << " statt " << erwartet(w);
      }
    }
  }
  EXPECT_EQ(falsch, 0);
}

// The rows' five digits where their quick way meets its edges: the ends of
// the binary exponents it takes, a scaled value at 10^5, midpoints (the
// exact value decides), carries into a sixth digit and into the fixed
// range, zeros at the end before and after the point.
TEST(ZahlAllgemein, FiveDigitsAtTheEdgesOfTheirQuickWay) {
  struct Fall {
    double wert;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {std::ldexp(1.0, -16), "0,000015259"},
      {std::nextafter(std::ldexp(1.0, -16), 0.0), "0,000015259"},
      {1e-5, "0,00001"},
      {std::nextafter(1e-5, 0.0), "0,00001"},
      {9.99995e-6, "0,00001"},
      {4.2e-7, "4,2E-7"},
      {std::ldexp(1.0, 14), "16384"},
      {std::nextafter(std::ldexp(1.0, 14), 0.0), "16384"},
      {99999.49999999999, "99999"},
      {99999.5, "1E5"},
      {99994.5, "99994"},
      {99995.5, "99996"},
      {-123456.0, "-1,2346E5"},
      {9.99995e-5, "0,000099999"},
      {1.03125, "1,0312"},
      {std::nextafter(1.03125, 2.0), "1,0313"},
      {std::nextafter(10.0, 0.0), "10"},
      {9.99995, "10"},
      {-0.5, "-0,5"},
      {12345.0, "12345"},
      {12340.0, "12340"},
      {1200.0, "1200"},
      {1.2, "1,2"},
      {0.012, "0,012"},
      {0.00012345, "0,00012345"},
      {12345.678, "12346"},
      {0.1 + 0.2, "0,3"},
      {45.123, "45,123"},
      {-0.0, "0"},
      {1e22, "1E22"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.erwartet);
    char zeile[1 + ZahlAllgemeinLaenge] = "x";
    EXPECT_EQ(std::string(zeile, SchreibeZahlAllgemein(zeile + 1, f.wert, ',', 5)), std::string("x") + f.erwartet);
  }
}

TEST(ZahlFest, RoundsAndDropsTheSignOfZero) {
  EXPECT_EQ(ZahlFest(1234.567, 2, ','), "1234,57");
  EXPECT_EQ(ZahlFest(-0.001, 2, '.'), "0.00");
  EXPECT_EQ(ZahlFest(-2.5, 0, '.'), "-2");  // exact binary halves go to the even neighbour
  EXPECT_EQ(ZahlFest(7.0, -1, '.'), "7");
}

TEST(LiesZahlGanz, AcceptsOnlyAWholeNumberWithTheGivenSeparator) {
  struct Fall {
    const char* text;
    char dezimal;
    bool ok;
    double wert;
  };
  const Fall faelle[] = {
      {"1.5", '.', true, 1.5},   {"1,5", ',', true, 1.5},   {"1.5", ',', false, 0},   {"+2", '.', true, 2},
      {"-2e3", '.', true, -2000}, {"1e3", '.', true, 1000},  {".5", '.', true, 0.5},   {"5.", '.', true, 5},
      {"", '.', false, 0},        {" 1", '.', false, 0},     {"1 ", '.', false, 0},    {"inf", '.', false, 0},
      {"1,234.5", '.', false, 0}, {"+-1", '.', false, 0},    {"1e999", '.', false, 0}, {"-", '.', false, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    double wert = -99;
    EXPECT_EQ(LiesZahlGanz(f.text, f.dezimal, wert), f.ok);
    EXPECT_EQ(wert, f.ok ? f.wert : -99);
  }
}

TEST(LiesZahlGanz, TellsNumbersBeyondTheRangeOfDoublesFromOnesTooCloseToZero) {
  const struct {
    const char* text;
    TZahlLesung lesung;
  } faelle[] = {
      {"1e999", TZahlLesung::Ueberlauf},       {"-1,5e400", TZahlLesung::Ueberlauf},
      {"0,01e311", TZahlLesung::Ueberlauf},    {"1e-999", TZahlLesung::Unterlauf},
      {"-123456e-400", TZahlLesung::Unterlauf}, {"0,0001e-330", TZahlLesung::Unterlauf},
      {"0,001e308", TZahlLesung::Zahl},        {"1e999x", TZahlLesung::Keine},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    double wert = 0;
    EXPECT_EQ(LiesZahlGanzImBereich(f.text, ',', wert), f.lesung);
  }
}

TEST(LiesZahlAnfang, CountsTheCharactersOfTheLeadingNumber) {
  double wert = 0;
  EXPECT_EQ(LiesZahlAnfang("12a", wert), 2u);
  EXPECT_EQ(wert, 12);
  EXPECT_EQ(LiesZahlAnfang("1234.5", wert), 6u);
  EXPECT_EQ(LiesZahlAnfang("abc", wert), 0u);
  EXPECT_EQ(LiesZahlAnfang("nan", wert), 0u);
}

TEST(TZahlenformat, DateOrderFollowsTheShortDateFormat) {
  struct Fall {
    const char* format;
    bool tagZuerst;
  };
  const Fall faelle[] = {{"dd.MM.yyyy", true}, {"M/d/yyyy", false}, {"yyyy-MM-dd", false}, {"yyyy", true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.format);
    TZahlenformat zf;
    zf.KurzesDatumsformat = f.format;
    EXPECT_EQ(zf.TagZuerst(), f.tagZuerst);
  }
}

TEST(TZahlenformat, ReadsTheCLocaleAndFallsBackForAnUnknownOne) {
  const TZahlenformat c = ZahlenformatAusLocale("C");
  EXPECT_EQ(c.Dezimaltrenner, '.');
  EXPECT_EQ(c.Datumstrenner, '/');
  EXPECT_EQ(c.KurzesDatumsformat, "MM/dd/yy");
  EXPECT_EQ(c.LangesZeitformat, "hh:nn:ss");
  EXPECT_FALSE(c.TagZuerst());
  const TZahlenformat unbekannt = ZahlenformatAusLocale("xx_NOWHERE.UTF-8");
  EXPECT_EQ(unbekannt.KurzesDatumsformat, TZahlenformat::Englisch().KurzesDatumsformat);
}

}  // namespace
