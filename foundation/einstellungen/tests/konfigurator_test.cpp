#include "foundation/einstellungen/konfigurator.h"

#include <gtest/gtest.h>

#include "foundation/kern/uebersetzung.h"
#include "foundation/tests/benutzerumgebung.h"

namespace {

using KonfiguratorTest = BenutzerUmgebung;

TEST_F(KonfiguratorTest, MissingSettingsFileIsReportedAndLeavesTheDefaults) {
  TConfigurator konfigurator;
  konfigurator.Init(pfad("programm/quelpro"));

  const std::string datei = pfad("programm/Config/queleinstellungen.ini");
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Die Datei  " + datei + "  fehlt! Wenden Sie sich an Ihren Vertriebspartner");
  EXPECT_EQ(konfigurator.Programmordner, pfad("programm"));
  EXPECT_EQ(konfigurator.ExeName, "quelpro");
  EXPECT_EQ(konfigurator.ProgrammName, "Quelvo Pro");
  EXPECT_EQ(konfigurator.KonfigOrdner, pfad("programm/Config/pro/"));
  EXPECT_EQ(konfigurator.HilfeOrdner, pfad("programm/Config/pro/help/"));
  EXPECT_EQ(konfigurator.SplashDatei, pfad("programm/Config/pro/Images/splash.bmp"));
  EXPECT_EQ(konfigurator.InstallName, "Quelvo");
  EXPECT_EQ(konfigurator.DefaultSprache, "de_DE");
  EXPECT_EQ(konfigurator.DefaultLokalisierung, "US");
  EXPECT_TRUE(konfigurator.BestellscheinVisible);
  EXPECT_TRUE(konfigurator.CompanyVisible);
  EXPECT_FALSE(konfigurator.CompanyHidden);
  EXPECT_FALSE(konfigurator.SystemFilter.has_value());
  EXPECT_FALSE(konfigurator.url_withLang);
}

TEST_F(KonfiguratorTest, ReadsTheSystemFilter) {
  struct Fall {
    const char* name;
    const char* zeile;
    std::optional<std::vector<std::string>> filter;
  };
  const Fall faelle[] = {
      {"dash means no filter", "Filter=-\n", std::nullopt},
      {"two companies", "Filter=a;b\n", std::vector<std::string>{"a", "b"}},
      {"empty value gives one empty text", "Filter=\n", std::vector<std::string>{""}},
      {"missing key means no filter", "", std::nullopt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    schreibe(pfad("programm/Config/queleinstellungen.ini"), std::string("[systeme]\nCompanyVisible=0\n") + f.zeile);
    TConfigurator konfigurator;
    konfigurator.Init(pfad("programm/quelpro"));
    EXPECT_EQ(konfigurator.SystemFilter, f.filter);
    EXPECT_TRUE(konfigurator.CompanyHidden);
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(KonfiguratorTest, ReadsTheConfigurationAndItsAddressFile) {
  schreibe(pfad("programm/Config/queleinstellungen.ini"),
           "[Programm]\nProgrammName=Sol*ar Plan\n[auspraegung]\nconfiguration=demo\nconfigInstall=Firma X\n");
  schreibe(pfad("programm/Config/demo/adress.ini"),
           "[Auftraggeber]\nFirmaName=Sonne AG\nFirmaPost=Weg 2\nFirmaPLZ=12345 Ort\nFirmaCountry=DE\n"
           "FirmaTel=1\nFirmaFax=2\nFirmaEmail=a@b.example\nFirmaMore=<BR>mehr\n"
           "[Internetadressen]\nurl_Firma=https://b.example\nurl_anzeige=b.example\nurl_withLang=1\n");
  TConfigurator konfigurator;
  konfigurator.Init(pfad("programm/quelpro"));
  EXPECT_EQ(konfigurator.ProgrammName, "Sol*ar Plan");
  EXPECT_EQ(konfigurator.InstallName, "Firma X");
  EXPECT_EQ(konfigurator.IconDatei, pfad("programm/Config/demo/Images/Icon.ico"));
  EXPECT_EQ(konfigurator.KontaktHtml(),
            "<FONT face=\"Tahoma\">Sonne AG<BR>Weg 2<BR>12345 Ort<BR>DE<BR><BR>Telefon:<IND x=\"60\">1<BR>"
            "Telefax:<IND x=\"60\">2<BR>E-Mail:<IND x=\"60\"><A href=\"mailto:a@b.example\">a@b.example</A>"
            "<BR></FONT>Internet:<IND x=\"60\"><A href=\"https://b.example\">b.example</A><BR></FONT><BR>mehr");

  SetzeUebersetzungssprache("en_us");
  EXPECT_EQ(konfigurator.UrlMitSprache(konfigurator.url_Firma), "https://b.example_en_us");
  konfigurator.url_withLang = false;
  EXPECT_EQ(konfigurator.UrlMitSprache(konfigurator.url_Firma), "https://b.example");
  SetzeUebersetzungssprache({});
}

}  // namespace
