/*
 * Runs the update check against a local TestServer, from the request it sends to the downloaded
 * file it opens. A test first sets the service's answer and the settings, then calls
 * PruefeProgrammUpdate or MainPresenter, and compares the requests the server recorded with the
 * messages and offers the fixture collected. Those records grow during a test, so loops clear
 * them, count the difference or start a fresh server. The last tests call the building blocks
 * directly: the limited fetch, the reader of the answer file, the size limit and the file name.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/start/mainpresenter.h"
#include "app/update/tests/updatetestumgebung.h"
#include "app/update/update.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/tests/testordner.h"

namespace fs = std::filesystem;

namespace {

// The three texts tell the stages apart: no usable reply came from the service, a reply came but
// could not be understood, or the offered file was not accepted. Download failures may add a
// reason after Abgebrochen.
constexpr const char* Verbindungsfehler = "Es konnte keine Verbindung ins Internet aufgebaut werden.";
constexpr const char* Unlesbar = "Es konnten keine Update-Informationen ermittelt werden.";
constexpr const char* Abgebrochen = "Der Download wurde abgebrochen.";

using UpdatePruefung = UpdateUmgebung;

TEST_F(UpdatePruefung, SendsTheValuesInOrderEncodedWithDateZeroBefore1970) {
  // The space in the name has to arrive as %20, since a bare one would end the address within the
  // request line.
  Pfade().Konfigurator.ExeProgrammName = "quel pro";
  antworte({{"newrelease", "false"}});
  TUpdateKontext k = kontext();
  EXPECT_EQ(PruefeProgrammUpdate(false, k), 0);
  ASSERT_EQ(server.Anfragen().size(), 1u);
  // Dates travel as Unix seconds. Day zero lies 25569 days before 1970, and -25569 * 86400 gives
  // -2209161600, so the value must be signed and needs more than 32 bits.
  EXPECT_EQ(server.Anfragen()[0],
            "GET /update.php?program=quel%20pro&version=5.0.3.12&database=1&dbdate=-2209161600&lang=deu HTTP/1.1");
}

TEST_F(UpdatePruefung, EncodesEveryValueOfTheRequest) {
  // An unencoded & or = inside a value would be read as the start of another parameter.
  EXPECT_EQ(UrlKodiert("5.0 & a=b"), "5.0%20%26%20a%3Db");
  EXPECT_EQ(UrlKodiert("de_DE-1~"), "de_DE-1~");
}

// The day rule of the silent start, once for all three checks.
TEST_F(UpdatePruefung, SilentChecksRunOnTheDaysFirstStartOnly) {
  // Day numbers count whole days; floor drops the time of day so that two starts on one day
  // compare equal.
  const auto heute = static_cast<int32_t>(std::floor(Jetzt()));
  // letzter is the stored LastProgramStart before the run and danach the value expected after it.
  // Only a silent check that really runs moves it from 5 to today; an interactive one leaves 5
  // standing and so does not use up the day's silent check.
  struct Fall {
    const char* name;
    bool still, automatisch;
    int32_t letzter;
    size_t anfragen;
    int32_t danach;
  };
  const Fall faelle[] = {
      {"silent, already checked today", true, true, heute, 0, heute},
      {"silent, first start of the day", true, true, 5, 3, heute},
      {"silent but switched off", true, false, 5, 0, 5},
      {"interactive although switched off", false, false, 5, 3, 5},
  };
  antworte({});
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // A server for each case starts with an empty request list, so the count below belongs to this
    // case alone.
    TestServer eigener;
    eigener.Setze("/update.php", {200, antwort({})});
    Pfade().Konfigurator.UpdateURL = eigener.Adresse("/update.php");
    IniSchreibeInteger(ini, "Update", "AutomaticInternetUpdate", f.automatisch ? 1 : 0);
    IniSchreibeInteger(ini, "Update", "LastProgramStart", f.letzter);
    MainPresenter presenter;
    TUpdateKontext k = kontext();
    presenter.CheckForUpdates(f.still, k);
    const auto anfragen = eigener.Anfragen();
    ASSERT_EQ(anfragen.size(), f.anfragen);
    // The requests come in a fixed order, the program first, then Klimadex and Pictavo. A run that
    // is not due sends none, so there is nothing to index.
    if (f.anfragen == 3) {
      EXPECT_NE(anfragen[0].find("program=quelpro&"), std::string::npos);
      EXPECT_NE(anfragen[1].find("program=Klimadex&version=2.1&database=0&dbdate=-2209161600"), std::string::npos);
      EXPECT_NE(anfragen[2].find("program=Pictavo&version=99.999&database=0"), std::string::npos);
    }
    EXPECT_EQ(IniLiesInteger(ini, "Update", "LastProgramStart", 0), f.danach);
  }
  // Only the interactive run says that everything is up to date.
  EXPECT_EQ(meldungstexte(),
            std::vector<std::string>{"Die installierte Version von Quelvo Pro und die Datenbank sind auf dem aktuellen Stand."});
}

// The stored day 5 makes the silent check due. The first of the three checks finds the connection
// closed, and that has to end the round: one request instead of three, and one message instead of
// three.
TEST_F(UpdatePruefung, OfflineTheSilentStartSaysSoOnceAndAsksNoFurther) {
  server.Setze("/update.php", {200, "", "", true});
  IniSchreibeInteger(ini, "Update", "LastProgramStart", 5);
  TUpdateKontext k = kontext();
  MainPresenter().CheckForUpdates(true, k);
  EXPECT_EQ(server.Anfragen().size(), 1u);
  EXPECT_EQ(meldungstexte(), std::vector<std::string>{Verbindungsfehler});
}

TEST_F(UpdatePruefung, WithoutTheProgramIniNothingIsSent) {
  fs::remove(ini);
  antworte({});
  TUpdateKontext k = kontext();
  EXPECT_EQ(PruefeProgrammUpdate(false, k), 1);
  MainPresenter().CheckForUpdates(true, k);
  EXPECT_TRUE(server.Anfragen().empty());
  // A silent start normally stores the day in this file; here that must not create it anew.
  EXPECT_FALSE(fs::exists(ini));
}

TEST_F(UpdatePruefung, ActsOnTheAnswer) {
  // A result of 1 does not mean failure alone: it also comes back when a release or database was
  // offered. 0 stands for nothing to offer, even when a newer version is merely mentioned. A
  // silent run drops that mention but still reports a failed connection.
  struct Fall {
    const char* name;
    bool still;
    TestAntwort antwort;
    int32_t ergebnis;
    std::vector<std::string> angebote, meldungen;
  };
  const std::string neueVersion =
      "Es ist eine neue Version von Quelvo Pro verfuEgbar.\r\n\r\nWeitere Informationen finden Sie unter "
      "https://www.quelvo.example";
  const Fall faelle[] = {
      {"release and database: only the release", false,
       {200, antwort({{"newrelease", "TRUE"}, {"newdatabase", "-1"}})}, 1, {"Neues Release von Quelvo Pro verfuEgbar!"}, {}},
      {"database alone", false, {200, antwort({{"newdatabase", "1"}})}, 1, {"Neue Datenbank fuEr Quelvo Pro verfuEgbar!"}, {}},
      {"newer version, silent", true, {200, antwort({{"newversion", "true"}})}, 0, {}, {}},
      {"newer version, interactive", false, {200, antwort({{"newversion", "True"}})}, 0, {}, {neueVersion}},
      {"nothing new, empty values", false, {200, antwort({{"newrelease", ""}, {"newdatabase", "0"}})}, 0, {}, {}},
      {"404", true, {404, "weg"}, 1, {}, {Verbindungsfehler}},
      {"closed connection", false, {200, "", "", true}, 1, {}, {Verbindungsfehler}},
      {"stalled longer than the time-out", true, {200, "", "", false, 4000}, 1, {}, {Verbindungsfehler}},
      {"trickling in for longer than the time-out", true, {200, antwort({}), "", false, 0, 100}, 1, {}, {Verbindungsfehler}},
      {"not XML", false, {200, "das ist kein XML"}, 1, {}, {Unlesbar}},
      {"a truth value that is none", false, {200, antwort({{"newrelease", "vielleicht"}})}, 1, {}, {Unlesbar}},
  };
  // One second is less than the 4000 ms stall. In the trickling case a byte arrives every 100 ms,
  // so no single wait reaches the limit; the headers alone would take over five seconds, and only
  // a bound on the whole transfer ends it in time.
  IniSchreibeInteger(ini, "Update", "UpdateTimeout", 1);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    server.Setze("/update.php", f.antwort);
    // Offers and messages pile up across calls, so both are emptied before each case.
    oberflaeche = {};
    meldungen.Meldungen.clear();
    TUpdateKontext k = kontext();
    EXPECT_EQ(PruefeProgrammUpdate(f.still, k), f.ergebnis);
    EXPECT_EQ(oberflaeche.Angebote, f.angebote);
    EXPECT_EQ(meldungstexte(), f.meldungen);
    // The answer is kept in this file for a while; it has to be gone after a failure as well as
    // after a success.
    EXPECT_FALSE(fs::exists(Pfade().Temppfad + "status3.xml"));
  }
}

// The answer may be 1 MB, not a byte more.
TEST_F(UpdatePruefung, AnAnswerLargerThanOneMegabyteIsRefused) {
  // The size of the answer with an empty message. Filling up with groesse - rahmen letters hits
  // the wanted size to the byte, because 'x' needs no escaping in XML.
  const size_t rahmen = antwort({{"message", ""}}).size();
  for (const size_t groesse : {size_t{1024 * 1024}, size_t{1024 * 1024 + 1}}) {
    SCOPED_TRACE(groesse);
    const std::string text = antwort({{"message", std::string(groesse - rahmen, 'x')}});
    ASSERT_EQ(text.size(), groesse);
    server.Setze("/update.php", {200, text});
    meldungen.Meldungen.clear();
    TUpdateKontext k = kontext();
    const bool zuGross = groesse > 1024 * 1024;
    EXPECT_EQ(PruefeProgrammUpdate(false, k), zuGross ? 1 : 0);
    // Too large an answer counts as a failed transfer, not as an unreadable one, although its XML
    // is well formed.
    EXPECT_EQ(meldungstexte(), zuGross ? std::vector<std::string>{Verbindungsfehler} : std::vector<std::string>{});
  }
}

TEST_F(UpdatePruefung, TheInformationPageIsAWebAddressOrNone) {
  // An address with another scheme, or with none, does not cancel the offer: the release is still
  // offered, with an empty address in place of the refused one.
  const struct {
    const char* infourl;
    const char* angeboten;
  } faelle[] = {
      {"https://www.quelvo.example/neu", "https://www.quelvo.example/neu"},
      {"http://www.quelvo.example/neu", "http://www.quelvo.example/neu"},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"ftp://www.quelvo.example/neu", ""},
      {"www.quelvo.example/neu", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.infourl);
    antworte({{"newrelease", "1"}, {"infourl", f.infourl}});
    oberflaeche = {};
    TUpdateKontext k = kontext();
    PruefeProgrammUpdate(false, k);
    EXPECT_EQ(oberflaeche.InfoUrls, std::vector<std::string>{f.angeboten});
  }
}

TEST_F(UpdatePruefung, DebugIniNamesAnotherService) {
  TestServer anderer;
  anderer.Setze("/status.php", {200, antwort({})});
  // The StatusURL in the debug.ini of the temporary folder goes before the configured UpdateURL,
  // so the usual server must not see a request.
  IniSchreibeString(Pfade().Temppfad + "debug.ini", "Debug", "StatusURL", anderer.Adresse("/status.php"));
  TUpdateKontext k = kontext();
  EXPECT_EQ(PruefeProgrammUpdate(false, k), 0);
  EXPECT_TRUE(server.Anfragen().empty());
  EXPECT_EQ(anderer.Anfragen().size(), 1u);
}

TEST_F(UpdatePruefung, ProxyOnlyWhenTheSettingsAskForIt) {
  antworte({});
  // An ordinary TestServer can play the proxy because it strips scheme and host from the request
  // line and looks up the path that is left.
  TestServer proxy;
  proxy.Setze("/update.php", {200, antwort({})});
  IniSchreibeInteger(ini, "Update", "UpdateUseProxy", true ? 1 : 0);
  IniSchreibeString(ini, "Update", "UpdateProxyURL", "127.0.0.1");
  IniSchreibeInteger(ini, "Update", "UpdateProxyPorg", proxy.Port);
  TUpdateKontext k = kontext();
  EXPECT_EQ(PruefeProgrammUpdate(false, k), 0);
  ASSERT_EQ(proxy.Anfragen().size(), 1u);
  // A client names the whole address to a proxy but just the path to the server itself, so this
  // line proves which way the request went.
  EXPECT_TRUE(proxy.Anfragen()[0].starts_with("GET " + server.Adresse("/update.php?program=quelpro&")));
  EXPECT_TRUE(server.Anfragen().empty());

  // A proxy of the environment is not used.
  IniSchreibeInteger(ini, "Update", "UpdateUseProxy", false ? 1 : 0);
  // Nothing is expected to listen on port 1, so a check that obeyed these variables would fail to
  // connect and return 1.
  const std::string geschlossen = "http://127.0.0.1:1/";
  setenv("http_proxy", geschlossen.c_str(), 1);
  setenv("HTTP_PROXY", geschlossen.c_str(), 1);
  const int32_t ergebnis = PruefeProgrammUpdate(false, k);
  // The environment belongs to the whole process and would otherwise reach the tests that run
  // after this one.
  unsetenv("http_proxy");
  unsetenv("HTTP_PROXY");
  EXPECT_EQ(ergebnis, 0);
  EXPECT_EQ(server.Anfragen().size(), 1u);
}

// The release offered by the answer, with its address, size and signature.
class Download : public UpdateUmgebung {
 protected:
  // 10 bytes for the first line and 17 for the second make the 27 that biete announces by default.
  static constexpr const char* Inhalt = "#!/bin/sh\necho installiert\n";

  // Also sets Annehmen, which stands for the user accepting the offer. Resetting oberflaeche after
  // this call would lose it.
  void biete(const std::string& adresse, const std::string& signatur, const std::string& groesse = "27") {
    antworte({{"newrelease", "1"}, {"releaseurl", adresse}, {"releasesize", groesse}, {"releasesignature", signatur}});
    oberflaeche.Annehmen = true;
  }
  std::vector<std::string> downloads() const {
    std::vector<std::string> namen;
    std::error_code fehler;
    // With the error code passed in, a folder that was never created gives an empty list instead
    // of an exception.
    for (const auto& eintrag : fs::directory_iterator(Pfade().Temppfad + "Downloads", fehler))
      namen.push_back(eintrag.path().filename().string());
    return namen;
  }
};

TEST_F(Download, AVerifiedReleaseStaysPrivateAndIsOpenedOnlyWhenTheProgramMayClose) {
  server.Setze("/files/quel-setup.sh", {200, Inhalt});
  biete(server.Adresse("/files/quel-setup.sh"), schluessel.Signiere(Inhalt));
  // The program may not close here: the file is fetched and verified and the question is asked
  // once, but nothing is opened and the file stays.
  TUpdateKontext nein = kontext(false);
  EXPECT_EQ(PruefeProgrammUpdate(false, nein), 1);
  EXPECT_EQ(schliessfragen, 1);
  EXPECT_TRUE(oberflaeche.Geoeffnet.empty());
  // The dot of the name becomes an underscore, so the stored file carries no extension.
  const std::string datei = Pfade().Temppfad + "Downloads/quel-setup_sh";
  EXPECT_EQ(lies(datei), Inhalt);
  struct stat info {};
  ASSERT_EQ(::stat(datei.c_str(), &info), 0);
  // Readable and writable by its owner alone, and without any execute bit.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(meldungen.Meldungen.empty());

  // The second run meets the file the first one left and has to end with the same name, not a
  // numbered copy.
  TUpdateKontext ja = kontext(true);
  EXPECT_EQ(PruefeProgrammUpdate(false, ja), 1);
  EXPECT_EQ(oberflaeche.Geoeffnet, datei);
}

TEST_F(Download, FollowsARedirectOnTheLoopback) {
  server.Setze("/alt.sh", {302, "", server.Adresse("/neu.sh")});
  server.Setze("/neu.sh", {200, Inhalt});
  biete(server.Adresse("/alt.sh"), schluessel.Signiere(Inhalt));
  TUpdateKontext k = kontext();
  PruefeProgrammUpdate(false, k);
  // The name comes from the offered address, alt.sh, not from the redirect's target.
  EXPECT_EQ(lies(Pfade().Temppfad + "Downloads/alt_sh"), Inhalt);
}

// Five redirects are followed; a sixth is not, and its target is never asked.
TEST_F(Download, FollowsFiveRedirectsAndRefusesTheSixth) {
  const std::string signatur = schluessel.Signiere(Inhalt);
  // With 5, the addresses 0 to 4 redirect and 5 delivers the file. With 6, address 5 redirects
  // once more and 6 is never fetched. Both rounds therefore cost the same six fetches and differ
  // in their outcome.
  for (const int weiterleitungen : {5, 6}) {
    SCOPED_TRACE(weiterleitungen);
    const std::string pfad = "/k" + std::to_string(weiterleitungen) + "_";
    for (int i = 0; i < weiterleitungen; ++i)
      server.Setze(pfad + std::to_string(i), {302, "", server.Adresse(pfad + std::to_string(i + 1))});
    server.Setze(pfad + std::to_string(weiterleitungen), {200, Inhalt});
    biete(server.Adresse(pfad + "0"), signatur);
    meldungen.Meldungen.clear();
    const size_t vorher = server.Anfragen().size();
    TUpdateKontext k = kontext();
    PruefeProgrammUpdate(false, k);
    EXPECT_EQ(server.Anfragen().size() - vorher, 1u + 6u);  // the answer and six fetches
    const bool gefolgt = weiterleitungen <= 5;
    EXPECT_EQ(meldungstexte(), gefolgt ? std::vector<std::string>{} : std::vector<std::string>{Abgebrochen});
    EXPECT_EQ(fs::exists(Pfade().Temppfad + "Downloads/" + DownloadName(pfad + "0")), gefolgt);
  }
}

// Whatever is refused leaves no file behind, not even a part, and nothing
// is opened.
TEST_F(Download, RefusesWhatCannotBeTrusted) {
  const std::string signatur = schluessel.Signiere(Inhalt);
  std::string gekippt = Inhalt;
  // Turns the 'b' of "/bin" into 'B'. The length stays 27, so the size check cannot catch the
  // change and the signature has to.
  gekippt[3] ^= 0x20;
  const std::string ungueltig = std::string(Abgebrochen) + "\r\n\r\nDie Signatur der Datei ist unguEltig; die Datei wurde geloEscht.";
  const std::string unsigniert = std::string(Abgebrochen) + "\r\n\r\nDie Datei ist nicht signiert.";
  const std::string ohneSchluessel = std::string(Abgebrochen) +
                                     "\r\n\r\nDen Einstellungen der Installation fehlt der SchluEssel, mit dem die "
                                     "Signatur der Datei gepruEft wird.";
  // For an announced 27 bytes the limit is little more than 1 MiB, which 3 MiB clearly exceeds.
  const std::string gross(3 * 1024 * 1024, 'x');
  // anfragen shows when a case is refused. 1 means before any fetch: a missing key or signature,
  // an unusable size or a forbidden address is already known from the answer and the settings. 2
  // means that the file or the redirect had to be fetched first.
  struct Fall {
    const char* name;
    std::string adresse;  // a path of the test server, or a whole address
    std::string signatur, groesse;
    size_t anfragen;  // at the server, the answer's included
    std::string meldung;
    std::optional<std::string> schluessel{};  // of the installation's settings; none: the maker's
  };
  const Fall faelle[] = {
      {"a byte of the file flipped", "/files/gekippt.sh", signatur, "27", 2, ungueltig},
      {"the signature of another key", "/files/setup.sh", TestSchluessel().Signiere(Inhalt), "27", 2, ungueltig},
      {"checked with another key", "/files/setup.sh", signatur, "27", 2, ungueltig, TestSchluessel().Oeffentlich()},
      {"no key in the installation's settings", "/files/setup.sh", signatur, "27", 1, ohneSchluessel, ""},
      {"a signature that is no hex", "/files/setup.sh", std::string(128, 'g'), "27", 2, ungueltig},
      {"missing signature", "/files/setup.sh", "", "27", 1, unsigniert},
      {"missing size", "/files/setup.sh", signatur, "", 1, Abgebrochen},
      {"a size that is none", "/files/setup.sh", signatur, "27 Bytes", 1, Abgebrochen},
      {"larger than announced, with its length", "/gross", signatur, "27", 2, Abgebrochen},
      {"larger than announced, without a length", "/gross-ohne", signatur, "27", 2, Abgebrochen},
      {"file address", "file:///etc/passwd", signatur, "27", 1, Abgebrochen},
      {"ftp address", "ftp://127.0.0.1/setup.sh", signatur, "27", 1, Abgebrochen},
      {"plain http outside the loopback", "http://example.invalid/setup.sh", signatur, "27", 1, Abgebrochen},
      {"redirect to plain http outside", "/umleitung", signatur, "27", 2, Abgebrochen},
      {"redirect to ftp", "/ftp", signatur, "27", 2, Abgebrochen},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TestServer eigener;
    Pfade().Konfigurator.UpdateURL = eigener.Adresse("/update.php");
    // An unset optional takes the maker's key, while an empty string is passed on and stands for
    // settings without a key.
    Pfade().Konfigurator.UpdateSchluessel = f.schluessel.value_or(schluessel.Oeffentlich());
    const std::string adresse = f.adresse.starts_with("/") ? eigener.Adresse(f.adresse) : f.adresse;
    eigener.Setze("/update.php", {200, antwort({{"newrelease", "1"},
                                                {"releaseurl", adresse},
                                                {"releasesize", f.groesse},
                                                {"releasesignature", f.signatur}})});
    eigener.Setze("/files/setup.sh", {200, Inhalt});
    eigener.Setze("/files/gekippt.sh", {200, gekippt});
    eigener.Setze("/gross", {200, gross});
    TestAntwort ohneLaenge{200, gross};
    ohneLaenge.OhneLaenge = true;
    eigener.Setze("/gross-ohne", ohneLaenge);
    eigener.Setze("/umleitung", {302, "", "http://example.invalid/setup.sh"});
    eigener.Setze("/ftp", {302, "", "ftp://127.0.0.1/setup.sh"});
    oberflaeche.Annehmen = true;
    meldungen.Meldungen.clear();
    // The program may close here, so a file left unopened was held back by the refusal and not by
    // the closing question.
    TUpdateKontext k = kontext(true);
    EXPECT_EQ(PruefeProgrammUpdate(false, k), 1);
    EXPECT_EQ(meldungstexte(), std::vector<std::string>{f.meldung});
    EXPECT_EQ(eigener.Anfragen().size(), f.anfragen);
    EXPECT_TRUE(downloads().empty());
    EXPECT_TRUE(oberflaeche.Geoeffnet.empty());
  }
}

TEST_F(Download, ADownloadNeverReplacesTheDebugIni) {
  const std::string debugIni = Pfade().Temppfad + "debug.ini";
  IniSchreibeString(debugIni, "Debug", "StatusURL", server.Adresse("/update.php"));
  const std::string vorher = lies(debugIni);
  const std::string boese = "[Debug]\nStatusURL=https://boese.example/\n";
  server.Setze("/x/debug.ini", {200, boese});
  // The file is properly signed, so the signature does not stop it. It has 41 bytes where 27 are
  // announced, which the margin on the limit allows. What protects debug.ini is the separate
  // folder and the changed name.
  biete(server.Adresse("/x/debug.ini"), schluessel.Signiere(boese));
  TUpdateKontext k = kontext();
  PruefeProgrammUpdate(false, k);
  EXPECT_EQ(lies(debugIni), vorher);
  EXPECT_EQ(downloads(), std::vector<std::string>{"debug_ini"});
}

// A fetch stops at its byte limit, announced or not, and at its total time,
// however steadily the data trickle in; what it had fetched is removed.
TEST_F(Download, AFetchStopsAtItsLimitsAndLeavesNoFile) {
  const std::string inhalt(5000, 'x');
  server.Setze("/mit", {200, inhalt});
  TestAntwort ohne{200, inhalt};
  ohne.OhneLaenge = true;
  server.Setze("/ohne", ohne);
  TestAntwort tropfen{200, inhalt};
  tropfen.TropfenMs = 20;
  server.Setze("/tropfen", tropfen);
  // The byte limit is inclusive: 5000 bytes pass at 5000 and fail at 4999. At 20 ms a byte the
  // trickling answer would need 100 seconds, and its short gaps never reach the Timeout of 5. Rows
  // with a Gesamtzeit of 0 must still load, so zero does not mean no time at all.
  const struct {
    const char* name;
    const char* pfad;
    int64_t hoechstens;
    int32_t gesamtzeit;
    bool geladen;
  } faelle[] = {
      {"announced within the limit", "/mit", 5000, 0, true},
      {"announced beyond the limit", "/mit", 4999, 0, false},
      {"unannounced within the limit", "/ohne", 5000, 0, true},
      {"unannounced beyond the limit", "/ohne", 4999, 0, false},
      {"trickling beyond the total time", "/tropfen", 0, 1, false},
  };
  // The rows share one path, so the second and fourth start with the complete file of the row
  // before and must still end with none.
  const std::string datei = pfad("teil");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TUebertragungsvorgaben vorgaben;
    vorgaben.Timeout = 5;
    vorgaben.Gesamtzeit = f.gesamtzeit;
    const auto beginn = std::chrono::steady_clock::now();
    const std::string fehler = LadeDatei(server.Adresse(f.pfad), datei, vorgaben, f.hoechstens, nullptr);
    // Three seconds lie between the Gesamtzeit of 1 and the Timeout of 5, so the trickling row
    // cannot pass by waiting for the latter.
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(3));
    // LadeDatei returns the error text, and an empty one means success.
    EXPECT_EQ(fehler.empty(), f.geladen) << fehler;
    EXPECT_EQ(fs::exists(datei), f.geladen);
    if (f.geladen) EXPECT_EQ(lies(datei), inhalt);
  }
}

using UpdateAntwortdatei = TestMitOrdner;

// The answer file is read only up to the size the service may send, and
// only when it is a plain file: a FIFO put in its place must not block.
TEST_F(UpdateAntwortdatei, IsReadOnlyAsAPlainFileOfAtMostOneMegabyte) {
  // The blanks around 12 have to be gone from the value that is read.
  const std::string kopf = "<status><releasesize> 12 </releasesize><message>";
  const std::string fuss = "</message></status>";
  for (const size_t groesse : {size_t{1024 * 1024}, size_t{1024 * 1024 + 1}}) {
    SCOPED_TRACE(groesse);
    const std::string datei = schreibe("status3.xml", kopf + std::string(groesse - kopf.size() - fuss.size(), 'x') + fuss);
    TUpdateAntwort antwort;
    EXPECT_EQ(LeseUpdateAntwort(datei, antwort), groesse <= 1024 * 1024);
    // After a refusal no value from the file may have reached the structure.
    EXPECT_EQ(antwort.ReleaseGroesse, groesse <= 1024 * 1024 ? "12" : "");
  }
  const std::string fifo = pfad("fifo.xml");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  TUpdateAntwort antwort;
  EXPECT_FALSE(LeseUpdateAntwort(fifo, antwort));
  EXPECT_FALSE(LeseUpdateAntwort(pfad("fehlt.xml"), antwort));
}

TEST(Downloadgrenze, IsTheAnnouncedSizeWithATenthAndAMebibyteMore) {
  // An announced size of 0 is valid and gives the bare mebibyte, unlike a result of 0, which
  // stands for a size that cannot be used.
  EXPECT_EQ(Downloadgrenze("0"), 1024 * 1024);
  // 1000000 and a tenth of it make 1100000; with 1048576 on top the limit is 2148576 bytes.
  EXPECT_EQ(Downloadgrenze("1000000"), 1100000 + 1024 * 1024);
  // The whole text has to be decimal digits, so even a trailing blank spoils it. The last value is
  // too large for 64 bits and must be refused, not wrapped round or cut to a maximum.
  for (const char* keine : {"", "-1", "1e6", "12 ", "0x10", "99999999999999999999"}) EXPECT_EQ(Downloadgrenze(keine), 0) << keine;
}

TEST(DownloadName, IsTheLastPartOfThePathMadeValid) {
  // The query goes first; otherwise its slash would make "y" the last part.
  EXPECT_EQ(DownloadName("https://h.example/a/quel-setup.exe?x=/y"), "quel-setup_exe");
  EXPECT_EQ(DownloadName("https://h.example/a/"), "download");
  EXPECT_EQ(DownloadName("https://h.example"), "download");
  // Two dots would name the parent folder; as underscores they are an ordinary file name.
  EXPECT_EQ(DownloadName("https://h.example/.."), "__");
}

}  // namespace
