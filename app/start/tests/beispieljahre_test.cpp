// Every variant of the bundled example projects, run through the year as a
// batch run does and then read as a planner reads it:
//   1. the balance the balance window shows closes and says nothing;
//   2. an energy balance counted from the records' physical meaning, not
//      from their balance kinds, closes: the collector heat once, the
//      heaters' heat, minus what the loads take, the losses and the heat
//      stored; and each collector loop's own balance, and the split of its
//      heat as its consumers book it;
//   3. the presentation report's first page shows physical figures, and
//      its fuel saving, system efficiency and solar heat fit together;
//   4. those figures are the batch line's figures of the same run.
// One test per variant, so that they run side by side; a variant added to an
// example project is checked without a change here, but a result record
// this file does not know fails check 2 until its meaning is entered below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "app/projekte/projektmanager.h"
#include "app/start/batchergebnis.h"
#include "app/start/commandline.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/berichte/berichtrahmen.h"
#include "foundation/berichte/projektbericht.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/kopierteergebnisse.h"

namespace fs = std::filesystem;

namespace {

const fs::path Beispiele = fs::path(QUEL_PROGRAMMORDNER) / "Examples";

struct TBeispielvariante {
  std::string Projekt;
  std::string Datei;
};

// The variants the example projects list, project by project.
std::vector<TBeispielvariante> beispielvarianten() {
  std::vector<fs::path> projekte;
  std::error_code fehler;
  for (const fs::directory_entry& e : fs::directory_iterator(Beispiele, fehler))
    if (e.is_directory() && fs::is_regular_file(e.path() / ProjektIniName)) projekte.push_back(e.path());
  std::sort(projekte.begin(), projekte.end());
  std::vector<TBeispielvariante> varianten;
  for (const fs::path& p : projekte) {
    const std::string ini = (p / ProjektIniName).string();
    const int anzahl = IniLiesInteger(ini, "Variants", "count", 0);
    for (int i = 0; i < anzahl; ++i)
      varianten.push_back({p.filename().string(), IniLiesString(ini, "Variants", "V" + std::to_string(i), "")});
  }
  return varianten;
}

std::string testname(const ::testing::TestParamInfo<TBeispielvariante>& info) {
  std::string name = info.param.Projekt + "_" + info.param.Datei.substr(0, info.param.Datei.rfind('.'));
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

void PrintTo(const TBeispielvariante& v, std::ostream* aus) { *aus << v.Projekt << "/" << v.Datei; }

// A short name without the designation of its place ("E-KK| (|KK| |1|)" is an
// "E-KK").
std::string grundname(std::string_view kurzname) { return std::string(kurzname.substr(0, kurzname.find('|'))); }
std::string grundname(const Ergrec& e) { return grundname(e.Kurzname.str()); }

// What a record's annual value means for the heat balance of the system.
// Wiederholt: a system's own record of heat that another record counts.
enum class TRolle { Keine, Zufuhr, Last, Verlust, Gespeichert, Wiederholt };

struct TBedeutung {
  const char* Grundname;
  TRolle Rolle;
};

// The heat flows of the bundled systems by their records' short names. The
// collector heat enters once: as the loop's "E-KK", or, for a field with two
// exchangers, as its two parts "E-KK WW" and "E-KK Hzg", or, for a field for
// several consumers, as its part to the pool "E-KK->SB" (its "E-KK" then
// counts the same heat). The systems' own records of the solar heat ("E
// Solar WW", "SK an Speicher", "E-SK", "E-SB Solar") repeat it and enter
// nothing. A pool gains by radiation on its own.
constexpr TBedeutung Bedeutungen[] = {
    {"E-KK", TRolle::Zufuhr},         {"E-KK WW", TRolle::Zufuhr},    {"E-KK Hzg", TRolle::Zufuhr},
    {"E-KK->SP", TRolle::Zufuhr},     {"E-KK->SB", TRolle::Zufuhr},
    {"E-Kess", TRolle::Zufuhr},       {"E Brenner", TRolle::Zufuhr},  {"E-el HS", TRolle::Zufuhr},
    {"E-TWW", TRolle::Last},          {"E-HK HT", TRolle::Last},      {"E-HK NT", TRolle::Last},
    {"E-PW", TRolle::Last},
    {"WV-SP", TRolle::Verlust},       {"E-Zirk", TRolle::Verlust},    {"WV-WT", TRolle::Verlust},
    {"E-SP Inhalt", TRolle::Gespeichert}, {"E-Kess Inhalt", TRolle::Gespeichert},
    {"E-SP Korrektur", TRolle::Gespeichert}, {"E-RL Inhalt", TRolle::Gespeichert},
    {"E-SB Strahlung", TRolle::Zufuhr},   {"WV-SB", TRolle::Verlust},     {"E-SB Inhalt", TRolle::Gespeichert},
    // A room group of a building: gains, heating by its rooms and by their
    // supply air, cooling of both, its losses and the heat its walls store.
    {"PGew", TRolle::Zufuhr},         {"PH", TRolle::Zufuhr},         {"PHAF", TRolle::Zufuhr},
    {"PK", TRolle::Last},             {"PKAF", TRolle::Last},
    {"PVerl", TRolle::Verlust},       {"PLWf", TRolle::Verlust},      {"PLWm", TRolle::Verlust},
    {"Pkapaz", TRolle::Gespeichert},
    // A building heated by air collectors and a boiler: the air's enthalpy
    // gain in the collector circuit enters, the building takes it with the
    // collector air (into its rooms or past them) and the boiler's heat by
    // its heating; the air systems' own records of the solar air heat ("E
    // Solar Hzg", "E Solar WW", "E Lufthzg") repeat it. With hot water the
    // same gain reaches the store through the air-to-water exchanger.
    {"LKK DHluft", TRolle::Zufuhr},   {"E-Luko", TRolle::Last},       {"E-Luko Bypass", TRolle::Last},
    {"E-Hzg", TRolle::Last},          {"E Solar Hzg", TRolle::Wiederholt}, {"E Solar WW", TRolle::Wiederholt},
    {"E Lufthzg", TRolle::Wiederholt},
};

TRolle rolle(const Ergrec& e) {
  const std::string name = grundname(e);
  for (const TBedeutung& b : Bedeutungen)
    if (name == b.Grundname) return b.Rolle;
  return TRolle::Keine;
}

// Whether the collector heat is counted by its parts ("E-KK WW", "E-KK->SP"
// or "E-KK->SB"): they then stand for the field's "E-KK".
bool hatGeteiltenKollektorkreis(const std::vector<Ergrec>& ergebnisse) {
  return std::any_of(ergebnisse.begin(), ergebnisse.end(), [](const Ergrec& e) {
    return (grundname(e) == "E-KK WW" || grundname(e) == "E-KK->SP" || grundname(e) == "E-KK->SB") && e.Jahr != 0.0;
  });
}

// The batch line of the run: per short name without its place, as the
// header shows it, the values of its columns.
struct TBatchzeile {
  std::map<std::string, std::vector<std::string>> Felder;

  // The annual value of the columns of that short name, of every place,
  // summed; ratios as their quotient. NaN when no column has the name.
  double wert(const std::string& kurzname) const {
    const auto f = Felder.find(Uebersetze(grundname(kurzname)));
    if (f == Felder.end()) return std::nan("");
    double summe = 0.0;
    for (const std::string& text : f->second) {
      if (text.empty() || text[0] != '=') {
        summe += std::strtod(text.c_str(), nullptr);
        continue;
      }
      const size_t strich = text.find('/');
      const double nenner = std::strtod(text.c_str() + strich + 1, nullptr);
      summe += nenner == 0.0 ? 0.0 : std::strtod(text.c_str() + 1, nullptr) / nenner;
    }
    return summe;
  }
};

TBatchzeile liesBatchzeile(const std::string& datei) {
  std::ifstream ein(datei, std::ios::binary);
  std::string kopf, zeile;
  std::getline(ein, kopf);
  std::getline(ein, zeile);
  for (std::string* z : {&kopf, &zeile})
    if (!z->empty() && z->back() == '\r') z->pop_back();
  const std::vector<std::string> namen = ZerlegeString(kopf, ';'), werte = ZerlegeString(zeile, ';');
  TBatchzeile batch;
  for (size_t i = 2; i < namen.size() && i < werte.size(); ++i)
    batch.Felder[OhneKlammerzusatz(namen[i])].push_back(werte[i]);
  return batch;
}

// Every solar fraction the program shows of the year lies between none
// and all: the annual ratio of each "Deckung" record in the system's tree
// (the systems' own and their components'), each batch column of one, and
// the fractions of the annual summary the reports show. (The balance
// window's rows and the report's percentages are checked with them.)
void erwarteAnteileZwischenNullUndEins(const std::vector<Ergrec>& ergebnisse, const TBatchzeile& batch,
                                       const TMainInfo& info) {
  const auto istAnteil = [](const std::string& name) { return name.rfind("Deckung", 0) == 0; };
  constexpr double Rundung = 1e-9;
  for (const Ergrec& e : ergebnisse) {
    if (!istAnteil(grundname(e)) || !(e.Jahr2 > 0.0)) continue;
    const double anteil = e.Jahr / e.Jahr2;
    EXPECT_GE(anteil, -Rundung) << e.Kurzname.str();
    EXPECT_LE(anteil, 1.0 + Rundung) << e.Kurzname.str();
  }
  for (const auto& [name, spalten] : batch.Felder) {
    if (!istAnteil(name)) continue;
    for (const std::string& text : spalten) {
      TBatchzeile eine;
      eine.Felder[name] = {text};
      const double anteil = eine.wert(name);
      EXPECT_GE(anteil, -Rundung) << "batch column " << name << ": " << text;
      EXPECT_LE(anteil, 1.0 + Rundung) << "batch column " << name << ": " << text;
    }
  }
  const std::pair<const char*, double> summe[] = {
      {"DeckungWW", info.DeckungWW}, {"DeckungHzg", info.DeckungHzg}, {"DeckungSB", info.DeckungSB},
      {"DeckungGes", info.DeckungGes}};
  for (const auto& [feld, anteil] : summe) {
    EXPECT_GE(anteil, -Rundung) << "summary " << feld;
    EXPECT_LE(anteil, 1.0 + Rundung) << "summary " << feld;
  }
}

// A figure of the report's first page: its label without the colon, the
// number as shown and the unit behind it.
struct TBerichtswert {
  std::string Text;
  double Zahl = 0.0;
  std::string Einheit;
  int Dezimalen = 0;
};

// The figures of the groups "ErgebnisseTeil1" to "ErgebnisseTeil3": every
// row whose value is a number (with thousands separators, in the number
// format shown) and a unit.
std::vector<TBerichtswert> berichtswerte(const pugi::xml_document& dokument) {
  std::vector<TBerichtswert> werte;
  for (pugi::xml_node g : dokument.child("Projektbericht").children()) {
    if (std::string_view(g.child_value("Bezeichner")).rfind("ErgebnisseTeil", 0) != 0) continue;
    for (pugi::xml_node z : g.last_child().children("Zeilen")) {
      std::vector<std::string> eintraege;
      int i = 0;
      for (pugi::xml_attribute a : z.attributes())
        if (i++ % 3 == 1) eintraege.push_back(a.value());
      if (eintraege.size() < 2 || eintraege[1].empty()) continue;
      std::string text = eintraege[0];
      if (!text.empty() && text.back() == ':') text.pop_back();
      std::string zahl;
      size_t p = 0;
      const std::string& w = eintraege[1];
      const TZahlenformat& format = Zahlenformat();
      for (; p < w.size() && (std::isdigit(static_cast<unsigned char>(w[p])) || w[p] == format.Tausendertrenner ||
                              w[p] == format.Dezimaltrenner || (p == 0 && w[p] == '-'));
           ++p)
        if (w[p] != format.Tausendertrenner) zahl += w[p] == format.Dezimaltrenner ? '.' : w[p];
      if (zahl.empty() || zahl == "-") continue;
      const size_t punkt = zahl.find('.');
      werte.push_back({text, std::strtod(zahl.c_str(), nullptr), Trim(w.substr(p)),
                       punkt == std::string::npos ? 0 : static_cast<int>(zahl.size() - punkt - 1)});
    }
  }
  return werte;
}

const TBerichtswert* finde(const std::vector<TBerichtswert>& werte, const std::string& text) {
  for (const TBerichtswert& w : werte)
    if (w.Text == text) return &w;
  return nullptr;
}

// A collector loop's own balance, read from its records by the designation
// of its place: the irradiation on the aperture, less the optical and the
// thermal collector losses, the losses of its pipes or ducts and the change
// of its content, is the heat it hands on: a water loop's heat to its
// consumers (by consumer where it serves several), an air loop's enthalpy
// gain of its air.
struct TKreisbilanz {
  double Einstrahlung = 0.0, Verluste = 0.0, Abgabe = 0.0;  // [Wh]
};

constexpr const char* Kreisverluste[] = {"WV-Koll opt", "WV-Koll therm", "WV-Koll RohrauSZen", "WV-Koll Rohrinnen",
                                         "Elk_K-G",     "Elk_zuWT",      "Elk_vonWT",          "PDQ SN"};

std::map<std::string, TKreisbilanz> kreisbilanzen(const std::vector<Ergrec>& ergebnisse) {
  std::map<std::string, TKreisbilanz> kreise;
  for (const Ergrec& e : ergebnisse)
    if (grundname(e) == "G Bezug, Versch." && e.Bilanzkategorie == 198)
      kreise[e.Kurzname.str().substr(grundname(e).size())].Einstrahlung += e.Jahr;
  for (const Ergrec& e : ergebnisse) {
    const std::string name = grundname(e);
    const auto k = kreise.find(e.Kurzname.str().substr(name.size()));
    if (k == kreise.end()) continue;
    if (std::find(std::begin(Kreisverluste), std::end(Kreisverluste), name) != std::end(Kreisverluste))
      k->second.Verluste += e.Jahr;
    else if ((name.rfind("E-KK", 0) == 0 && e.Bilanzkategorie == 199) || name == "LKK DHluft")
      k->second.Abgabe += e.Jahr;
  }
  return kreise;
}

// The annual value of the records of a short name without its place, summed;
// NaN when the system has none.
double jahreswert(const std::vector<Ergrec>& ergebnisse, const std::string& name) {
  double summe = std::nan("");
  for (const Ergrec& e : ergebnisse)
    if (grundname(e) == name) summe = (std::isnan(summe) ? 0.0 : summe) + e.Jahr;
  return summe;
}

// Where a loop serves several consumers and each books what it receives, the
// loop's record of a consumer's part and what that consumer books: a field
// for a store and a pool, its parts to the pool, to the store (a combi
// store counts all of it, a hot-water store as its solar hot water) and, with
// three consumers, to the hot water; a solar circuit that charges a store or
// a pool the heat it delivered, to store and pool and into the content of
// its return (a system without that record fails here); an air loop its
// air's gain, taken by the building (into its rooms or past them) and by
// the hot water's exchanger.
struct TAufteilung {
  std::string Teil;
  std::vector<std::string> Verbraucher;
};

std::vector<TAufteilung> aufteilungen(const std::vector<Ergrec>& ergebnisse) {
  const auto hat = [&](const char* name) { return !std::isnan(jahreswert(ergebnisse, name)); };
  std::vector<TAufteilung> teile;
  if (hat("E-KK->SB") && hat("E-SB Solar")) {
    teile.push_back({"E-KK->SB", {"E-SB Solar"}});
    if (hat("E-KK->SP")) teile.push_back({"E-KK->SP", {hat("E Solar Kombi") ? "E Solar Kombi" : "E Solar WW"}});
    if (hat("E-KK WW")) teile.push_back({"E-KK WW", {"E Solar WW"}});
  }
  if (hat("E-Solar an Schwimmbad") && hat("E-Solar an Speicher"))
    teile.push_back({"E-KK", {"E-Solar an Schwimmbad", "E-Solar an Speicher", "E-RL Inhalt"}});
  if (hat("LKK DHluft")) teile.push_back({"LKK DHluft", {"E-Luko", "E-Luko Bypass", "E-WT"}});
  return teile;
}

// The combi-buffer systems, the manufacturers' systems built on the
// combi-buffer system among them.
bool istKombipuffer(const std::string& klasse) {
  for (const char* k : {"Tsakombipuffer", "TSAKombipuffer_OW", "TSASBKombiPuffer", "TTAVSATYPKOMBIPUFFER",
                        "TOSSATYPKOMBIPUFFER", "TLQVSATYPKOMBIPUFFER"})
    if (GleichOhneGross(klasse, k)) return true;
  return false;
}

}  // namespace

class BeispieljahrTest : public StartUmgebung, public ::testing::WithParamInterface<TBeispielvariante> {
 protected:
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((fs::path(QUEL_PROGRAMMORDNER) / "quelpro").string());
    starte();
    ASSERT_FALSE(presenter.BeendenAngefordert());
  }
};

TEST_P(BeispieljahrTest, RunsAYearThatBalancesAndReportsSensibleFigures) {
  const TBeispielvariante& v = GetParam();
  const fs::path projekt = fs::path(Pfade().Projektpfad) / v.Projekt;
  fs::copy(Beispiele / v.Projekt, projekt, fs::copy_options::recursive);

  const TKomponentenPlatz system = SimuliereBatchjahr((projekt / v.Datei).string(), 6, 60, [](TSimZeit&) { return true; });
  ASSERT_TRUE(system) << "not ready to run";
  for (const TErrorRec& f : system->getFehlerliste()) ADD_FAILURE() << f.Meldung;
  const std::string batchdatei = (projekt / "Batch.csv").string();
  HaengeBatchErgebnisAn(*system, batchdatei, v.Datei);
  const TBatchzeile batch = liesBatchzeile(batchdatei);
  const std::vector<Ergrec> ergebnisse = KopierteErgebnisse(*system);

  // 1. The balance window's check.
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(system->getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(*system, tabelle);
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 0.5) << "balance error shown [%]";
  EXPECT_EQ(pruefung.Meldung, "") << "balance message";
  tabelle.ErgaenzeKennzahlen();
  for (const TBilanzZeile& z : tabelle.Zeilen())
    if (z.Zelle[1].rfind(Uebersetze("Deckung"), 0) == 0)
      EXPECT_LE(std::strtod(z.Zelle[6].c_str(), nullptr), 1.0) << z.Zelle[1] << " is a fraction of a whole";

  // 2. The balance of the records' physical meaning.
  const bool geteilt = hatGeteiltenKollektorkreis(ergebnisse);
  double zufuhr = 0.0, abfuhr = 0.0;
  for (const Ergrec& e : ergebnisse) {
    const TRolle r = rolle(e);
    if (r == TRolle::Wiederholt) continue;
    if (r == TRolle::Keine) {
      EXPECT_EQ(e.Bilanzkategorie == 0 || (e.Bilanzkategorie >= 196 && e.Bilanzkategorie <= 198), true)
          << e.Kurzname.str() << " (balance kind " << int{e.Bilanzkategorie}
          << ") is in the balance but has no physical meaning in this test";
      continue;
    }
    if (geteilt && grundname(e) == "E-KK") continue;
    (r == TRolle::Zufuhr ? zufuhr : abfuhr) += e.Jahr;
  }
  ASSERT_GT(zufuhr, 0.0);
  EXPECT_LT(std::fabs(zufuhr - abfuhr) / zufuhr * 100.0, 0.1)
      << "supplied " << zufuhr / 1000 << " kWh, taken, lost and stored " << abfuhr / 1000 << " kWh";

  // 2a. Each collector loop's own balance, and the split of its heat as its
  // consumers book it.
  for (const auto& [platz, k] : kreisbilanzen(ergebnisse)) {
    ASSERT_GT(k.Abgabe, 0.0) << "loop" << platz;
    EXPECT_LT(std::fabs(k.Einstrahlung - k.Verluste - k.Abgabe) / k.Abgabe * 100.0, 0.1)
        << "loop" << platz << ": irradiation " << k.Einstrahlung / 1000 << " kWh, losses and content "
        << k.Verluste / 1000 << " kWh, handed on " << k.Abgabe / 1000 << " kWh";
  }
  for (const TAufteilung& a : aufteilungen(ergebnisse)) {
    const double teil = jahreswert(ergebnisse, a.Teil);
    double gebucht = 0.0;
    for (const std::string& v : a.Verbraucher)
      if (const double w = jahreswert(ergebnisse, v); !std::isnan(w)) gebucht += w;
    EXPECT_LE(std::fabs(gebucht - teil), 1e-3 * std::fabs(teil))
        << a.Teil << " " << teil / 1000 << " kWh, its consumers book " << gebucht / 1000 << " kWh";
  }

  // 3. The report's first page.
  TMainInfo info{};
  info.EHeizstab = -1.0;
  info.tgesamt = 525540;
  system->getmaininfo(info);
  Projekt leer;
  TProjektbericht bericht(info, leer);
  TXMLReport rahmen(leer);
  ASSERT_TRUE(bericht.SchreibeBerichtsdaten(rahmen));
  const std::vector<TBerichtswert> werte = berichtswerte(rahmen.Dokument());
  erwarteAnteileZwischenNullUndEins(ergebnisse, batch, info);
  // The figures a planner first looks at, in the test's XML output.
  RecordProperty("Bilanzfehler_Prozent", std::to_string(pruefung.RelativerFehler));
  RecordProperty("Brennstoffenergie_kWh", std::to_string(info.EprimaerKessel / 1000));
  RecordProperty("Zusatzwaerme_kWh", std::to_string(info.EKessel / 1000));
  RecordProperty("SolarWW_kWh", std::to_string(info.ESolarWW / 1000));
  RecordProperty("Einsparung", std::to_string(info.BrennstoffEinsparung) + " " + info.Brennstoff.Mengeneinheit.str());
  RecordProperty("Nutzungsgrad", std::to_string(info.Nutzungsgrad));
  // A system without collectors (the comparison of two buildings) has no
  // solar figures to report; its year is checked on its own
  // (pcmvergleichjahr_test.cpp).
  if (info.GKollektor == 0.0 && std::isnan(batch.wert("G Bezug, Versch."))) return;
  ASSERT_GE(werte.size(), 5u);
  for (const TBerichtswert& w : werte) {
    EXPECT_GE(w.Zahl, 0.0) << w.Text << ": " << w.Zahl << " " << w.Einheit;
    if (w.Einheit == "%") EXPECT_LE(w.Zahl, 100.0) << w.Text;
  }
  if (!info.WWohne) {
    EXPECT_GT(info.ELieferWW, 0.0) << "hot water delivered";
    EXPECT_NEAR(info.ELieferWW, info.EBedarfWW, 0.01 * info.EBedarfWW) << "hot water delivered against the demand";
  }
  EXPECT_GT(info.BrennstoffEinsparung, 0.0) << "fuel saving";
  // One definition for every system: the solar heat it reports over the
  // irradiation on the collectors' reference area; the saving is that heat
  // over the efficiency the report names and the fuel's heating value.
  const double solarheat = info.ESolarWW + info.ESolarHzg + info.ESolarSB;  // [Wh]
  EXPECT_NEAR(info.Nutzungsgrad, solarheat / info.GKollektor, 1e-3 * info.Nutzungsgrad) << "system efficiency";
  // The process-heat systems with a store report the process heat in place
  // of the saving.
  const std::string typ = info.Anlagentyp.str();
  const bool zeigtEinsparung = typ != "A13" && typ != "A14" && typ != "A14.1";
  if (zeigtEinsparung)
    EXPECT_NE(finde(werte, Uebersetze("Nutzungsgrad fuEr die Einsparung")), nullptr)
        << "the report names the saving's efficiency";
  EXPECT_GT(info.EinsparungNutzungsgrad, 0.3);
  EXPECT_LE(info.EinsparungNutzungsgrad, 1.1);
  const bool inWh = info.Brennstoff.Einheitencode == 1;  // a fuel counted in J sums its saving in Wh
  const double fuelEnergy = info.BrennstoffEinsparung * info.EinsparungHeizwert / (inWh ? 1.0 : 3600.0);  // [Wh]
  EXPECT_NEAR(fuelEnergy * info.EinsparungNutzungsgrad, solarheat, 1e-3 * solarheat)
      << "fuel saving against the solar heat";
  // A combi-buffer system's auxiliary heat is what the boiler loop brings
  // the store with the boiler's outlet of the step before, and the loop
  // flows on each of the boiler's operating days, through the idle boiler
  // too: in a sunny month the idle boiler may take more of the store's heat
  // than the burner brings.
  const bool zusatzKannSinken = istKombipuffer(system->getKennungPtr()->Klassenname.str());
  for (const Ergrec& e : ergebnisse) {
    const bool heizer = e.Bilanzkategorie == 200 || (grundname(e) == "E-ZusatzHzg" && !zusatzKannSinken);
    for (int m = 0; heizer && m < 12; ++m)
      EXPECT_GE(e.Monat[m], -1e-6) << e.Kurzname.str() << " in month " << m + 1 << " [Wh]";
  }
  if (info.thermosyphonanlage) {
    EXPECT_EQ(batch.wert("E-Pumpe"), 0.0) << "pump electricity of a gravity loop";
    EXPECT_EQ(info.EElektrischeHilfsenergie, 0.0) << "auxiliary electricity of a gravity loop";
  }

  // 4. The report's figures are the batch line's, to the digits shown.
  struct TGleich {
    const char* Text;
    std::vector<const char*> Kurznamen;
    double Faktor;  // batch value into the report's unit
  };
  const TGleich gleich[] = {
      {"Einstrahlung KollektorflaEche (Bezug)", {"G Bezug, Versch."}, 1e-3},
      {"Energielieferung TrinkwarmwassererwaErmung", {"E-TWW"}, 1e-3},
      {"Energie Solarsystem an Warmwasser", {"E Solar WW"}, 1e-3},
      {"Deckungsanteil Warmwasser", {"Deckung WW"}, 100.0},
      {"Systemnutzungsgrad", {"Nutzungsgrad"}, 100.0},
      {"Energielieferung ProzesswaErme", {"E-PW"}, 1e-3},
  };
  int verglichen = 0;
  for (const TGleich& g : gleich) {
    const TBerichtswert* w = finde(werte, Uebersetze(g.Text));
    if (w == nullptr) continue;
    double summe = 0.0;
    for (const char* kurz : g.Kurznamen) summe += batch.wert(kurz);
    ASSERT_FALSE(std::isnan(summe)) << g.Text << ": no batch column";
    const double toleranz = 0.5 * std::pow(10.0, -w->Dezimalen) + 1e-4 * std::fabs(summe * g.Faktor);
    EXPECT_NEAR(w->Zahl, summe * g.Faktor, toleranz) << g.Text << " against the batch line";
    ++verglichen;
  }
  EXPECT_GE(verglichen, 2) << "report figures found in the batch line";
  // The fuel saving, shown in the fuel's own unit: the batch line's, or the
  // summary's of a system that counts its saving over the year only.
  const std::string einsparung = Uebersetze("Einsparung");
  const double jahresersparnis = batch.wert(info.Brennstoff.EinsparungKurz.str());
  int gezeigt = 0;
  for (const TBerichtswert& w : werte) {
    if (w.Text.rfind(einsparung, 0) != 0 || w.Einheit != info.Brennstoff.Mengeneinheit.str()) continue;
    // Electricity is counted in Wh and shown in kWh.
    const double gespart = (std::isnan(jahresersparnis) ? info.BrennstoffEinsparung : jahresersparnis) *
                           (w.Einheit == "kWh" ? 1e-3 : 1.0);
    EXPECT_NEAR(w.Zahl, gespart, 0.5 * std::pow(10.0, -w.Dezimalen) + 1e-4 * gespart) << w.Text;
    ++gezeigt;
  }
  EXPECT_EQ(gezeigt, zeigtEinsparung ? 1 : 0) << "the saving in " << info.Brennstoff.Mengeneinheit.str();
  if (!zeigtEinsparung)
    EXPECT_NE(finde(werte, Uebersetze("Energielieferung ProzesswaErme")), nullptr) << "the process heat delivered";
}

INSTANTIATE_TEST_SUITE_P(Beispiele, BeispieljahrTest, ::testing::ValuesIn(beispielvarianten()), testname);
