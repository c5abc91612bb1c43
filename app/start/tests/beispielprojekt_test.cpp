// The example project of the build's program folder, with the program's own
// plug-ins: its weather is found as a run without windows finds it, and its
// variant runs a year through the variant controller in a copy of the
// project. Until the plug-ins offer the standard system there is no example
// and the tests say so; otherwise a missing example is an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "app/start/arbeitsordner.h"
#include "app/start/batchergebnis.h"
#include "app/start/commandline.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/berichte/berichtanzeige.h"
#include "foundation/berichte/berichtdaten.h"
#include "foundation/berichte/planerunterlagen.h"
#include "foundation/berichte/projektbericht.h"
#include "foundation/berichte/wirtschaftlichkeitsbericht.h"
#include "foundation/brennstoffe/waehrung.h"
#include "foundation/brennstoffe/wirtschaftlichkeit.h"
#include "foundation/einstellungen/inilist.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/kopierteergebnisse.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/presetlib/wetterdateisuche.h"

namespace fs = std::filesystem;

namespace {

const fs::path Programmordner(QUEL_PROGRAMMORDNER);
const fs::path Beispiel = Programmordner / "Examples" / "Beispiel Warmwasser";

class BeispielprojektTest : public StartUmgebung {
 protected:
  // The start of a run without windows from the build's program folder
  // (read only; the user's folders lie in the test's folder).
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((Programmordner / "quelpro").string());
    TCommandLine konsole({"-console"});
    konsole.LiesParameter();
    presenter.InitApplication(&konsole);
    TINIList liste;
    SetzeArbeitsordner(liste);
    ASSERT_FALSE(presenter.BeendenAngefordert());
    TKomponentenPlatz probe(ErzeugeKomponente(StandardAnlagengruppe, StandardAnlagenklasse));
    if (!probe) GTEST_SKIP() << "the plug-ins offer no " << StandardAnlagenklasse << " yet, so there is no example";
    ASSERT_TRUE(fs::is_directory(Beispiel)) << Beispiel;
    variantendatei = IniLiesString((Beispiel / ProjektIniName).string(), "Variants", "V0", "");
    ASSERT_FALSE(variantendatei.empty());
  }

  // The program folder is read-only: the example is worked on as a copy in
  // the user's projects folder. Runs the copy's variant through the year
  // into `gerechnet`.
  // `vorbereiten` may change the loaded system before it runs.
  void rechneKopie(const std::function<void(TStdSA&)>& vorbereiten = {}) {
    const std::string kopie = Pfade().Projektpfad + "Beispiel Warmwasser";
    fs::copy(Beispiel, kopie, fs::copy_options::recursive);
    // A system changed before its run runs as a run without windows runs it:
    // without days before the year.
    if (vorbereiten) IniSchreibeInteger(kopie + "/" + ProjektIniName, "Simulation", "RunBefore", 0);
    ProjektManager& manager = *presenter.ProjektVerwaltung;
    ASSERT_TRUE(ProjektManager::IstProjektVerzeichnis(kopie));
    manager.OeffneProjekt(kopie);
    gerechnet = std::make_unique<TVariante>(*manager.AktuellesProjekt(), &manager);
    ASSERT_TRUE(gerechnet->LadeVariante(variantendatei));
    if (vorbereiten) {
      auto* system = dynamic_cast<TStdSA*>(gerechnet->Anlage());
      ASSERT_NE(system, nullptr);
      vorbereiten(*system);
      bool bereit = true;
      system->vorausrechne(nullptr, bereit, nullptr);
    }
    ASSERT_TRUE(gerechnet->Rechenbereit());

    ASSERT_TRUE(gerechnet->Simuliere());
    EXPECT_TRUE(gerechnet->ErgebnisseGueltig());
    for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
  }
  void TearDown() override {
    gerechnet.reset();
    StartUmgebung::TearDown();
  }

  std::string variantendatei;
  std::unique_ptr<TVariante> gerechnet;
};

TEST_F(BeispielprojektTest, ItsVariantNamesTheBundledWeatherWhichTheConsoleStartFinds) {
  // Read as stored, without preparing the system (which looks the file up).
  TAbstractKomp* geladen = nullptr;
  ASSERT_TRUE(LadeAnlagendatei(KomponentenFabrik(), nullptr, (Beispiel / variantendatei).string(), geladen));
  TKomponentenPlatz anlage(geladen);
  EXPECT_TRUE(GleichOhneGross(anlage->getKennungPtr()->Klassenname.str(), StandardAnlagenklasse));
  TAbstractKomp* wetter = anlage->findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
  ASSERT_NE(wetter, nullptr);
  TWetterAuswahl auswahl{};
  ASSERT_TRUE(wetter->getWetterort(&auswahl));
  std::string datei = auswahl.Wetterdatei.str();
  EXPECT_EQ(datei, "PVGIS_TMY_45N_8E.wbv");  // no folder: found wherever the program lies

  ASSERT_TRUE(SucheWetterdatei(datei));
  EXPECT_EQ(fs::path(datei), Programmordner / "Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv");
}

TEST_F(BeispielprojektTest, ACopyOfTheProjectRunsItsVariantThroughTheYear) {
  rechneKopie();
  if (HasFatalFailure()) return;
  ProjektManager& manager = *presenter.ProjektVerwaltung;
  TVariante& variante = *gerechnet;

  // The result file: structure block, three header lines, one row per hour.
  std::vector<std::string> zeilen;
  {
    std::istringstream text(lies(variante.Ergebnisdatei()));
    for (std::string zeile; std::getline(text, zeile);) {
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      zeilen.push_back(zeile);
    }
  }
  ASSERT_FALSE(zeilen.empty());
  EXPECT_EQ(zeilen.front(), "Struktur Anfang");
  const auto ende = std::find(zeilen.begin(), zeilen.end(), "Struktur Ende");
  ASSERT_NE(ende, zeilen.end());
  EXPECT_EQ(zeilen.end() - ende - 4, 8760);

  pugi::xml_document kuerzel;
  ASSERT_TRUE(kuerzel.load_file(variante.Kuerzeldatei().c_str()));
  EXPECT_STREQ(kuerzel.document_element().name(), "ErgKuerzel");

  // The variant was saved with its results valid and a whole year's run record.
  TVariante gespeichert(*manager.AktuellesProjekt(), nullptr);
  ASSERT_TRUE(gespeichert.LadeVariante(variante.Variantendatei()));
  EXPECT_TRUE(gespeichert.ErgebnisseGueltig());
  EXPECT_TRUE(gespeichert.GanzjahresErgebnisse());
}

// The hourly outdoor temperatures the weather component holds for the run.
std::vector<double> aussentemperaturen(TAbstractKomp& anlage) {
  TAbstractKomp* wetter = anlage.findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
  TWetterDaten daten{};
  if (wetter != nullptr) wetter->getparams(&daten);
  if (daten.Stundenwerte == nullptr || *daten.Stundenwerte == nullptr) return {};
  const auto anfang = (*daten.Stundenwerte)->begin() + ReiheTemperatur * StundenImJahr;
  return {anfang, anfang + StundenImJahr};
}

// The values of a batch result line, without the variant's name and the date.
std::string jahreswerte(const std::string& ergebnisdatei) {
  std::ifstream ein(ergebnisdatei, std::ios::binary);
  std::string zeile;
  std::getline(ein, zeile);  // header
  std::getline(ein, zeile);
  return zeile.substr(std::min(zeile.size(), zeile.find(';', zeile.find(';') + 1)));
}

// A file of measured outdoor temperatures for the first half of the year:
// the run takes them in those hours and the weather file's in the rest, and a
// run without windows of the saved variant gives the same figures.
TEST_F(BeispielprojektTest, MeasuredOutdoorTemperaturesReplaceTheWeatherWhereTheyExist) {
  const std::string messdatei = Pfade().Projektpfad + "Aussentemperatur.mes";
  {
    std::ofstream aus(messdatei, std::ios::binary);
    aus << "T-W auSZen\n";
    for (int h = 0; h < StundenImJahr / 2; ++h) aus << "25.0\n";
  }
  rechneKopie([&](TStdSA& system) {
    TDatenimportRec& e = system.Systemdatenblock().Datenimport;
    e.Aktiv = 1;
    e.Datei.setze(messdatei);
    e.MitAussentemperatur = 1;
  });
  if (HasFatalFailure()) return;
  TAbstractKomp& anlage = *gerechnet->Anlage();
  const std::vector<double> gemessen = aussentemperaturen(anlage);
  ASSERT_EQ(gemessen.size(), static_cast<size_t>(StundenImJahr));

  const std::string fenster = Pfade().Projektpfad + "Fenster.csv", konsole = Pfade().Projektpfad + "Konsole.csv";
  HaengeBatchErgebnisAn(anlage, fenster, variantendatei);
  TCommandLine lauf({"-console", "-s", "-f", Pfade().Projektpfad + "Beispiel Warmwasser/" + variantendatei, konsole});
  lauf.LiesParameter();
  std::FILE* ausgabe = std::tmpfile();
  Pfade().Konsolenausgabe = ausgabe;
  const bool gelaufen = lauf.Ausfuehren();
  Pfade().Konsolenausgabe = nullptr;
  std::rewind(ausgabe);
  std::string text(4096, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), ausgabe));
  std::fclose(ausgabe);
  ASSERT_TRUE(gelaufen) << text;
  EXPECT_EQ(jahreswerte(konsole), jahreswerte(fenster));

  // Without the measured data the weather file's hours come back.
  dynamic_cast<TStdSA&>(anlage).Systemdatenblock().Datenimport.Aktiv = 0;
  bool bereit = true;
  anlage.vorausrechne(nullptr, bereit, nullptr);
  const std::vector<double> datei = aussentemperaturen(anlage);
  ASSERT_EQ(datei.size(), static_cast<size_t>(StundenImJahr));
  for (int h : {0, 100, 4379}) {
    EXPECT_EQ(gemessen[static_cast<size_t>(h)], 25.0) << h;
    EXPECT_NE(datei[static_cast<size_t>(h)], 25.0) << h;
  }
  for (int h : {4380, 6000, 8759}) EXPECT_EQ(gemessen[static_cast<size_t>(h)], datei[static_cast<size_t>(h)]) << h;
}

// The rows of the group of that name: each row's first entry name and the
// values of all its entries.
struct TBerichtzeile {
  std::string Name;
  std::vector<std::string> Werte;
};
std::vector<TBerichtzeile> gruppenzeilen(const pugi::xml_document& dokument, const std::string& gruppe) {
  std::vector<TBerichtzeile> zeilen;
  for (pugi::xml_node g : dokument.child("Projektbericht").children()) {
    if (g.child_value("Bezeichner") != gruppe) continue;
    for (pugi::xml_node z : g.last_child().children("Zeilen")) {
      TBerichtzeile zeile{z.attribute("Name").value(), {}};
      int i = 0;
      for (pugi::xml_attribute a : z.attributes())
        if (i++ % 3 == 1) zeile.Werte.push_back(a.value());
      zeilen.push_back(std::move(zeile));
    }
  }
  return zeilen;
}
// The value of the first row of that name.
std::string wertVon(const std::vector<TBerichtzeile>& zeilen, const std::string& name) {
  for (const TBerichtzeile& z : zeilen)
    if (z.Name == name) return z.Werte.at(0);
  return "(missing " + name + ")";
}
// The value of the entry after the entry of that text, in any row.
std::string wertNach(const std::vector<TBerichtzeile>& zeilen, const std::string& text) {
  for (const TBerichtzeile& z : zeilen)
    for (size_t i = 0; i + 1 < z.Werte.size(); ++i)
      if (z.Werte[i] == text) return z.Werte[i + 1];
  return "(missing " + text + ")";
}

// The translated names of the components below the system that write a
// report section, depth first.
void berichtendeKomponenten(TAbstractKomp& komponente, std::vector<std::string>& namen) {
  TAbstractKomp* kind = nullptr;
  komponente.ersteUnterkomponente(kind);
  if (kind == nullptr) komponente.naechsteUnterkomponente(kind);
  for (; kind != nullptr; komponente.naechsteUnterkomponente(kind)) {
    TVerwaltungsrec verwaltung{};
    kind->getVerwaltungsrec(verwaltung);
    if (verwaltung.Flag[0] != 0) namen.push_back(Uebersetze(kind->getKennungPtr()->Name.str()));
    berichtendeKomponenten(*kind, namen);
  }
}

// After a run the economy report shows the run's figures as the economy
// calculation leaves them in the block, and the documentation has the
// project's frame, a section of the system and of each component, and the
// results chapter with the run's records.
TEST_F(BeispielprojektTest, TheRunVariantsEconomyReportAndDocumentation) {
  rechneKopie();
  if (HasFatalFailure()) return;
  const Projekt& projekt = *presenter.ProjektVerwaltung->AktuellesProjekt();
  TAbstractKomp& anlage = *gerechnet->Anlage();
  auto* system = dynamic_cast<TStdSA*>(&anlage);
  ASSERT_NE(system, nullptr);
  const std::string anlagenname = anlage.getKennungPtr()->Name.str();

  TSystemdaten block = system->Systemdatenblock();
  berechne(block);
  const TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
  ASSERT_GT(double{w.Solarertrag}, 0.0);
  EXPECT_GT(double{w.Bezugsflaeche}, 0.0);  // the collectors' reference area reaches the economy
  // The new system had no fuel before its first run: the run's fuel brings
  // its price, so the savings count.
  EXPECT_GT(double{block.Brennstoff2.Kosten}, 0.0);
  EXPECT_EQ(double{w.Brennstoffpreis}, double{block.Brennstoff2.Kosten});
  EXPECT_GT(double{w.BarwertEinsparung}, 0.0);
  TEconomyPBObj wirtschaftlichkeit(projekt);
  wirtschaftlichkeit.SetTitel(anlagenname);
  wirtschaftlichkeit.SetDaten(block);
  ASSERT_TRUE(wirtschaftlichkeit.Start());
  pugi::xml_document economy;
  ASSERT_TRUE(economy.load_file((Pfade().Temppfad + "Economy.xml").c_str()));
  EXPECT_EQ(economy.child("Projektbericht").first_child().child_value("Bezeichner"), std::string("KopfFussZeile"));
  const std::vector<TBerichtzeile> kopf = gruppenzeilen(economy, "KopfFussZeile");
  EXPECT_EQ(wertVon(kopf, "Projektname"), "Beispiel Warmwasser");
  EXPECT_EQ(wertVon(kopf, "Variantenname"), anlagenname);
  const std::vector<TBerichtzeile> tabelle = gruppenzeilen(economy, "Tabelle");
  const std::string waehrung = " " + Waehrungstext();
  EXPECT_EQ(wertNach(tabelle, "Kapitalwert:"), ZahlMitTausendern(0, 0, w.Kapitalwert) + waehrung);
  EXPECT_EQ(wertNach(tabelle, "Amortisationszeit:"),
            w.Amortisationszeit < 100 ? ZahlMitTausendern(0, 1, w.Amortisationszeit) + " Jahre" : "Keine Amortisation");
  EXPECT_EQ(wertNach(tabelle, "Ertrag des Systems: "), ZahlMitTausendern(0, 2, w.Solarertrag) + " kWh");
  EXPECT_EQ(wertNach(tabelle, Uebersetze("BezugsflaEche:")).rfind(ZahlMitTausendern(0, 2, w.Bezugsflaeche) + " ", 0),
            0u)
      << wertNach(tabelle, Uebersetze("BezugsflaEche:"));
  EXPECT_EQ(wertNach(tabelle, "Investitionen:"), ZahlMitTausendern(0, 0, -w.BarwertInvestitionen) + waehrung);

  struct TPlanablage : TBerichtanzeige {
    bool ZeigeBericht(const TBerichtauftrag& auftrag) override { return Dokument.load_file(auftrag.XmlDatei.c_str()); }
    pugi::xml_document Dokument;
  } planablage;
  TBerichtanzeige* vorher = SetzeBerichtanzeige(&planablage);
  TPlanerunterlagenObj dokumentation(projekt);
  dokumentation.SetzeAnlage(&anlage);
  dokumentation.SetzeMitErgebnissen(gerechnet->ErgebnisseGueltig());
  dokumentation.SetzeTitel(gerechnet->Simulationszeitraumtext());
  const bool gezeigt = dokumentation.ZeigeBericht();
  SetzeBerichtanzeige(vorher);
  ASSERT_TRUE(gezeigt);
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
  const pugi::xml_document& plan = planablage.Dokument;
  EXPECT_STREQ(plan.child("Projektbericht").first_child().name(), "Titelseite");
  const std::vector<TBerichtzeile> titelseite = gruppenzeilen(plan, "Titelseite");
  ASSERT_FALSE(titelseite.empty());
  EXPECT_EQ(titelseite.front().Werte[0], "Bauvorhaben");
  EXPECT_EQ(titelseite[1].Werte[0], projekt.Bauvorhaben.Texte[kfName1]);
  const auto kommentar = std::find_if(titelseite.begin(), titelseite.end(),
                                      [](const TBerichtzeile& z) { return z.Werte[0] == "Kommentar"; });
  ASSERT_NE(kommentar, titelseite.end());
  EXPECT_EQ((kommentar + 1)->Werte[0], projekt.Kommentar.at(0));
  EXPECT_EQ(wertVon(gruppenzeilen(plan, "KopfFussZeile"), "Projektname"), "Beispiel Warmwasser");
  EXPECT_EQ(wertVon(gruppenzeilen(plan, "KopfFussZeile"), "Projekttitel"), "Projektbericht: Beispiel Warmwasser");
  const std::vector<TBerichtzeile> anlagendaten = gruppenzeilen(plan, "Anlagendaten");
  ASSERT_FALSE(anlagendaten.empty());
  EXPECT_NE(anlagendaten.front().Werte[0].find(anlagenname), std::string::npos) << anlagendaten.front().Werte[0];
  // One section per component, in tree order, each naming its component.
  std::vector<std::vector<std::string>> abschnitte;
  for (pugi::xml_node g : plan.child("Projektbericht").children("Gruppe")) {
    if (g.child_value("Bezeichner") != std::string("alles")) continue;
    abschnitte.emplace_back();
    for (pugi::xml_node z : g.child("Felder").children("Zeilen"))
      for (pugi::xml_attribute a : z.attributes()) abschnitte.back().push_back(a.value());
  }
  std::vector<std::string> komponenten;
  berichtendeKomponenten(anlage, komponenten);
  EXPECT_GE(komponenten.size(), 3u);
  ASSERT_EQ(abschnitte.size(), komponenten.size());
  for (size_t i = 0; i < komponenten.size(); ++i)
    EXPECT_NE(std::find(abschnitte[i].begin(), abschnitte[i].end(), komponenten[i]), abschnitte[i].end())
        << komponenten[i];

  // The results chapter after the sections: the run's records that carry
  // an annual value, each with it and twelve monthly values.
  const std::vector<TBerichtzeile> ergebnisse = gruppenzeilen(plan, "Ergebnisse");
  ASSERT_GE(ergebnisse.size(), 2u);
  EXPECT_EQ(ergebnisse[0].Werte.at(0), "T");
  EXPECT_EQ(ergebnisse[0].Werte.at(1), "Ergebnisse der Jahressimulation");
  EXPECT_STREQ(plan.child("Projektbericht").last_child().child_value("Bezeichner"), "Ergebnisse");
  std::vector<std::string> gezeigteNamen;
  for (size_t i = 1; i < ergebnisse.size(); ++i) {
    ASSERT_EQ(ergebnisse[i].Werte.size(), 14u);
    gezeigteNamen.push_back(ergebnisse[i].Werte[0].substr(0, ergebnisse[i].Werte[0].find("  in ")));
    EXPECT_NE(ergebnisse[i].Werte[1], "") << ergebnisse[i].Werte[0];
  }
  for (const Ergrec& e : KopierteErgebnisse(anlage)) {
    if (!IstAktiv(e) || e.Einheit == ErgrecMomentanwert || std::fabs(e.Jahr) < 1) continue;
    const std::string name = UebersetzeZusammengesetzt(e.Langname.str());
    EXPECT_NE(std::find(gezeigteNamen.begin(), gezeigteNamen.end(), name), gezeigteNamen.end()) << name;
  }
}

// The presentation report of the run variant: its data file names the
// example's figures as the report data format them from the run's summary.
// (The figures move with the models, so they are compared with the summary,
// not with a stored file.)
TEST_F(BeispielprojektTest, ThePresentationReportOfTheRunVariant) {
  rechneKopie();
  if (HasFatalFailure()) return;
  struct TAblage : TBerichtanzeige {
    bool ZeigeBericht(const TBerichtauftrag& auftrag) override {
      Projektdatei = auftrag.Projektdatei;
      return dokument.load_file(auftrag.XmlDatei.c_str());
    }
    std::string Projektdatei;
    pugi::xml_document dokument;
  } ablage;
  TBerichtanzeige* vorher = SetzeBerichtanzeige(&ablage);
  const std::unique_ptr<TMainInfo> info = gerechnet->FuelleMainInfo();
  TProjektbericht bericht(*info, *presenter.ProjektVerwaltung->AktuellesProjekt());
  const std::string titel = Uebersetze("Ergebnisse") + gerechnet->Simulationszeitraumtext();
  bericht.SetzeTitel(titel);
  const bool gezeigt = bericht.ZeigeKurzbericht();
  SetzeBerichtanzeige(vorher);
  ASSERT_TRUE(gezeigt);
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
  EXPECT_TRUE(fs::is_regular_file(ablage.Projektdatei)) << ablage.Projektdatei;

  const TBerichtDaten daten(*info);
  const auto label = [](const char* text) { return MitDoppelpunkt(Uebersetze(text)); };
  EXPECT_GT(info->DeckungWW, 0.0);
  EXPECT_GT(info->EKollektorkreis, 0.0);
  EXPECT_GT(info->EKessel, 0.0);
  EXPECT_EQ(info->EHeizstab, -1.0) << "the example's store has no element";
  EXPECT_GT(info->tgesamt, 525000) << "a whole year";
  const std::vector<TBerichtzeile> teil1 = gruppenzeilen(ablage.dokument, "ErgebnisseTeil1");
  EXPECT_EQ(wertVon(teil1, "Jahressimulation"), titel);
  EXPECT_EQ(wertNach(teil1, label("Abgegebene Energie Kollektorkreis")), daten.EKollektorkreisText());
  const std::vector<TBerichtzeile> teil2 = gruppenzeilen(ablage.dokument, "ErgebnisseTeil2");
  EXPECT_EQ(wertNach(teil2, label("Deckungsanteil Warmwasser")), daten.DeckungWWText());
  EXPECT_EQ(wertNach(teil2, daten.EinsparungBrennstoffTitel()), daten.EinsparungBrennstoffText());
  const std::vector<TBerichtzeile> teil3 = gruppenzeilen(ablage.dokument, "ErgebnisseTeil3");
  EXPECT_EQ(wertNach(teil3, label("ZugefuEhrte Energie Zusatzheizung")), daten.ZusatzenergieText());
  // The collector circuit of the components comes from the collector loop.
  const std::vector<TBerichtzeile> komponenten = gruppenzeilen(ablage.dokument, "Anlagenkomponenten");
  // Product rows carry their source pictures between label and value.
  const auto produktwert = [&](const std::string& text) {
    for (const TBerichtzeile& z : komponenten)
      if (!z.Werte.empty() && z.Werte.front() == text) return z.Werte.back();
    return "(missing " + text + ")";
  };
  EXPECT_EQ(produktwert(label("GesamtbruttoflaEche")), daten.KollektorBruttoflaecheText());
  EXPECT_FALSE(daten.KollektorTypText().empty());
  EXPECT_EQ(wertNach(gruppenzeilen(ablage.dokument, "Vorgaben"), label("Standort")), daten.StandortText());
}

// The annual figures of the example do not depend on the output interval:
// rows of two steps, one row for the whole year, or rows that are no
// multiple of the step (63 minutes of 7-minute steps) give the energies and
// means of hourly rows. Only the daily maxima, values taken at the end of
// each row, follow where the rows end.
TEST_F(BeispielprojektTest, TheOutputIntervalLeavesTheAnnualFigures) {
  struct Lauf {
    int32_t schritt, intervall;
  };
  const Lauf laeufe[] = {{6, 60}, {6, 10}, {6, 600000}, {7, 60}};
  const std::string tabelle = Pfade().Projektpfad + "intervalle.csv";
  TCommandLine konsole({"-console"});
  for (const Lauf& l : laeufe)
    ASSERT_TRUE(konsole.SimuliereVariante((Beispiel / variantendatei).string(), tabelle, l.schritt, l.intervall));

  std::vector<std::vector<std::string>> zeilen;
  for (const std::string& zeile : LeseZeilen(tabelle)) zeilen.push_back(ZerlegeString(zeile, ';'));
  ASSERT_EQ(zeilen.size(), 5u);
  const std::vector<std::string>& namen = zeilen[0];
  // The header shows the names translated.
  const auto wert = [&](size_t lauf, const std::string& name) {
    const size_t spalte = static_cast<size_t>(std::find(namen.begin(), namen.end(), Uebersetze(name)) - namen.begin());
    EXPECT_LT(spalte, zeilen[lauf].size()) << name;
    return spalte < zeilen[lauf].size() ? std::stod(zeilen[lauf][spalte]) : 0.0;
  };
  const auto tagesmaximum = [](const std::string& name) {
    return name == Uebersetze("T-Koll Max") || name == Uebersetze("T-KK RL Max");
  };
  const std::vector<std::string>& stuendlich = zeilen[1];
  ASSERT_EQ(stuendlich.size(), namen.size());
  for (size_t lauf : {2, 3}) {
    ASSERT_EQ(zeilen[lauf].size(), namen.size());
    for (size_t i = 2; i < namen.size(); ++i) {
      if (tagesmaximum(namen[i])) continue;
      EXPECT_EQ(zeilen[lauf][i], stuendlich[i]) << laeufe[lauf - 1].intervall << " " << namen[i];
    }
  }
  // Seven-minute steps compute another physics, close to that of six.
  EXPECT_NEAR(wert(1, "T-W auSZen"), 13.56, 0.01);
  EXPECT_NEAR(wert(4, "T-W auSZen"), 13.56, 0.05);
  EXPECT_NEAR(wert(4, "T-SP mittel"), wert(1, "T-SP mittel"), 0.1);
  for (const char* energie : {"E-WW Vorg.", "E-TWW", "E Solar WW", "E-Kess", "WV-SP"})
    EXPECT_NEAR(wert(4, energie) / wert(1, energie), 1.0, 0.003) << energie;
  for (const char* maximum : {"T-Koll Max", "T-KK RL Max"})
    EXPECT_NEAR(wert(4, maximum), wert(1, maximum), 3.0) << maximum;
}

}  // namespace
