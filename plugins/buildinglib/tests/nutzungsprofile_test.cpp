#include "plugins/buildinglib/nutzungsprofile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/kern/simzeit.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/tests/fehlertext.h"

namespace {

// `anzahl` copies of `wert`, comma-separated.
std::string werte(const std::string& wert, int anzahl) {
  std::string text;
  for (int i = 0; i < anzahl; ++i) text += (i ? "," : "") + wert;
  return text;
}

std::string profilXml(const std::string& id, const std::string& jahr, const std::string& woche,
                      const std::vector<std::string>& tage) {
  std::string text = "<Profile><Jahreswerte>" + jahr + "</Jahreswerte><Wochenwerte>" + woche + "</Wochenwerte>";
  for (const std::string& tag : tage) text += "<Tageswerte>" + tag + "</Tageswerte>";
  return text + "<Id>" + id + "</Id></Profile>";
}

// Every value 100 %.
std::string vollesProfil(const std::string& id) {
  return profilXml(id, werte("100", 12), werte("100", 7), std::vector<std::string>(7, werte("100", 24)));
}

TXMLProjekt profilDokument(const std::string& profile) {
  return LeseProjekt("<Projekt><Datensaetze>" + profile + "</Datensaetze></Projekt>", "test");
}

TSimZeit stundeAm(int32_t tagDesJahres, int32_t stunde, int32_t minute = 0) {
  TSimZeit z;
  SetzeMinute((tagDesJahres - 1) * MinutenProTag + stunde * 60 + minute, z);
  return z;
}

}  // namespace

// Profile "A" numbers its entries: month m has 5 m %, weekday d (0 = Monday)
// 10 (d + 1) %, and hourly entry d × 24 + h the value d × 24 + h + 1 %, so
// each factor shows which three entries it multiplied. Weekday of day n of
// the year: (n + 3) mod 7.
TEST(Nutzungsprofile, MultipliesTheMonthWeekdayAndHourOfTheStep) {
  std::string jahr, woche;
  std::vector<std::string> tage(7);
  for (int m = 1; m <= 12; ++m) jahr += (m > 1 ? "," : "") + std::to_string(5 * m);
  for (int d = 0; d < 7; ++d) {
    woche += (d ? "," : "") + std::to_string(10 * (d + 1));
    for (int h = 0; h < 24; ++h) tage[static_cast<size_t>(d)] += (h ? "," : "") + std::to_string(d * 24 + h + 1);
  }
  TProfiles profile;
  profile.Load(
      profilDokument(profilXml("A", jahr, woche, tage) +
                     profilXml("B", werte("50", 12), werte("100", 7), std::vector<std::string>(7, werte("80", 24))))
          .Datensaetze()
          .Profile());
  ASSERT_EQ(profile.Count(), 2);
  struct Fall {
    const char* name;
    TSimZeit zeit;
    double a, b;
  };
  const Fall faelle[] = {
      {"1 January 08:00, a Friday: entry 104", stundeAm(1, 8), 0.05 * 0.50 * 1.05, 0.4},
      {"4 January 00:00, a Monday: entry 0", stundeAm(4, 0), 0.05 * 0.10 * 0.01, 0.4},
      {"3 January 23:00, a Sunday: entry 167", stundeAm(3, 23), 0.05 * 0.70 * 1.68, 0.4},
      {"1 March 01:00, a Monday", stundeAm(60, 1), 0.15 * 0.10 * 0.02, 0.4},
      {"31 December 12:00, a Friday", stundeAm(365, 12), 0.60 * 0.50 * 1.09, 0.4},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    profile.Advance(f.zeit);
    EXPECT_NEAR(profile.Value(0), f.a, 1e-12);
    EXPECT_NEAR(profile.Value(1), f.b, 1e-12);
  }
  // The largest of any hour: a Sunday of December at 23:00, whose entry is
  // 168 %.
  EXPECT_NEAR(profile.Largest(0), 0.60 * 0.70 * 1.68, 1e-12);
  EXPECT_NEAR(profile.Largest(1), 0.4, 1e-12);
  EXPECT_EQ(profile.Largest(-1), 0.0);
  EXPECT_EQ(profile.Largest(TProfiles::OhneProfil), 0.0);
}

// Factors follow the full hours only, and are 0 before the first.
TEST(Nutzungsprofile, RecomputesAtFullHoursOnly) {
  std::vector<std::string> tage(7, werte("100", 24));
  tage[5] = werte("20", 9) + "," + werte("60", 15);  // Saturday: 20 % until 08:00, then 60 %
  TProfiles profile;
  profile.Load(profilDokument(profilXml("A", werte("100", 12), werte("100", 7), tage)).Datensaetze().Profile());
  EXPECT_EQ(profile.Value(0), 0.0);
  profile.Advance(stundeAm(2, 8));  // Saturday
  EXPECT_NEAR(profile.Value(0), 0.2, 1e-12);
  profile.Advance(stundeAm(2, 9, 6));
  EXPECT_NEAR(profile.Value(0), 0.2, 1e-12);
  profile.Advance(stundeAm(2, 9));
  EXPECT_NEAR(profile.Value(0), 0.6, 1e-12);
}

// Every case against the full profile's 1.0 on Friday 1 January 08:00 and
// Saturday 2 January 08:00; a list of the wrong count is not used, so its
// values stay 0.
TEST(Nutzungsprofile, UsesAListOnlyWithItsExactCount) {
  const std::vector<std::string> tage(7, werte("100", 24));
  std::vector<std::string> freitagKurz = tage;
  freitagKurz[4] = werte("100", 23);
  struct Fall {
    const char* name;
    std::string profil;
    double freitag, samstag;
  };
  const Fall faelle[] = {
      {"complete", vollesProfil("A"), 1.0, 1.0},
      {"decimal point and blanks", profilXml("A", werte(" 50.5", 12), werte("100 ", 7), tage), 0.505, 0.505},
      {"11 month values", profilXml("A", werte("100", 11), werte("100", 7), tage), 0.0, 0.0},
      {"13 month values", profilXml("A", werte("100", 12) + ",", werte("100", 7), tage), 0.0, 0.0},
      {"decimal commas split the values", profilXml("A", werte("50,5", 12), werte("100", 7), tage), 0.0, 0.0},
      {"6 weekday values", profilXml("A", werte("100", 12), werte("100", 6), tage), 0.0, 0.0},
      {"no weekday values", profilXml("A", werte("100", 12), "", tage), 0.0, 0.0},
      {"23 hours on Friday", profilXml("A", werte("100", 12), werte("100", 7), freitagKurz), 0.0, 1.0},
      {"rows for Monday to Friday only",
       profilXml("A", werte("100", 12), werte("100", 7), {tage.begin(), tage.begin() + 5}), 1.0, 0.0},
      {"an eighth row is not read",
       profilXml("A", werte("100", 12), werte("100", 7), std::vector<std::string>(8, werte("100", 24))), 1.0, 1.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TProfiles profile;
    profile.Load(profilDokument(f.profil).Datensaetze().Profile());
    profile.Advance(stundeAm(1, 8));
    EXPECT_NEAR(profile.Value(0), f.freitag, 1e-12);
    profile.Advance(stundeAm(2, 8));
    EXPECT_NEAR(profile.Value(0), f.samstag, 1e-12);
  }
}

// Loading again replaces every profile: nothing of the first document stays.
TEST(Nutzungsprofile, LoadingAgainForgetsTheProfilesBefore) {
  TProfiles profile;
  profile.Load(profilDokument(vollesProfil("A") + vollesProfil("B")).Datensaetze().Profile());
  profile.Advance(stundeAm(1, 8));
  profile.Load(profilDokument(profilXml("B", werte("100", 11), werte("100", 7), {})).Datensaetze().Profile());
  EXPECT_EQ(profile.Count(), 1);
  EXPECT_EQ(profile.IndexOf("B"), 0);
  EXPECT_EQ(profile.Value(0), 0.0);
  profile.Advance(stundeAm(1, 9));
  EXPECT_EQ(profile.Value(0), 0.0);
}

TEST(Nutzungsprofile, ResolvesIdentifiers) {
  TProfiles profile;
  profile.Load(profilDokument(vollesProfil("A") + vollesProfil("999999") + vollesProfil("B")).Datensaetze().Profile());
  profile.Advance(stundeAm(1, 8));
  EXPECT_EQ(profile.IndexOf("A"), 0);
  EXPECT_EQ(profile.IndexOf("B"), 2);
  EXPECT_EQ(profile.IndexOf("999999"), TProfiles::OhneProfil);  // whatever the names
  EXPECT_EQ(Fehlertext<EInitialization>([&] { profile.IndexOf("a"); }), "ProfileIndex<0");
  EXPECT_EQ(profile.Value(-1), 0.0);
  EXPECT_EQ(profile.Value(TProfiles::OhneProfil), 0.0);
  EXPECT_EQ(profile.Value(3), 0.0);
}

TEST(Nutzungsprofile, NamesAValueThatIsNoNumber) {
  TProfiles profile;
  const TXMLProjekt projekt =
      profilDokument(vollesProfil("A") + profilXml("B", werte("100", 12), werte("100", 6) + ",x", {}));
  EXPECT_EQ(Fehlertext<EInitialization>([&] { profile.Load(projekt.Datensaetze().Profile()); }),
            "Projekt/Datensaetze/Profile[1]/Wochenwerte: \"x\" ist kein Wert der Art Zahl.");
}
