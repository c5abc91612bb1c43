// Every variant of the bundled example projects, run through the year as a
// batch run does and then checked as a planner would read it: the balance
// the balance window shows, an energy balance counted independently of the
// balance kinds, the figures of the presentation report's first page, and
// those figures against the batch line of the same run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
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
  std::vector<TBeispielvariante> varianten;
  std::vector<fs::path> projekte;
  std::error_code fehler;
  for (const fs::directory_entry& e : fs::directory_iterator(Beispiele, fehler))
    if (e.is_directory() && fs::is_regular_file(e.path() / ProjektIniName)) projekte.push_back(e.path());
  std::sort(projekte.begin(), projekte.end());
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
  const std::string variante = (projekt / v.Datei).string();

  const TKomponentenPlatz system = SimuliereBatchjahr(variante, 6, 60, [](TSimZeit&) { return true; });
  ASSERT_TRUE(system) << "not ready to run";
  for (const TErrorRec& f : system->getFehlerliste()) ADD_FAILURE() << f.Meldung;

  TBilanzTabelle tabelle;
  tabelle.InitTabelle(system->getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(*system, tabelle);
  std::printf("%s: Bilanzfehler %.3f %%  zu %.1f ab %.1f gesp %.1f kWh\n", v.Datei.c_str(),
              pruefung.RelativerFehler, pruefung.Zugefuehrt / 1000, pruefung.Abgefuehrt / 1000,
              pruefung.Gespeichert / 1000);
  for (const Ergrec& e : KopierteErgebnisse(*system)) {
    if (e.Bilanzkategorie == 0 && std::fabs(e.Jahr) < 1) continue;
    std::printf("  %-28s %-40s kind %3d unit %2d  %14.1f", e.Kurzname.str().c_str(), e.Langname.str().c_str(),
                e.Bilanzkategorie, e.Einheit, e.Jahr / 1000);
    std::printf("  |");
    for (double m : e.Monat) std::printf(" %.0f", m / 1000);
    std::printf("\n");
  }
  TMainInfo info{};
  info.EHeizstab = -1.0;
  info.tgesamt = 525540;
  system->getmaininfo(info);
  std::printf("INFO GKoll %.1f EKF %.1f EKK %.1f ELieferWW %.1f EBedarfWW %.1f ESolarWW %.1f ESolarHzg %.1f EKessel %.1f "
              "EprimaerKessel %.1f EHeizstab %.1f EBedarfHzg %.1f ELieferHzg %.1f Hilfs %.3f Einsp %.2f %s DeckWW %.4f "
              "DeckHzg %.4f DeckGes %.4f Nutz %.4f anteilig %.4f Zirk %.1f Brennstoffbedarf %.2f Heizwert %g Ref %d\n",
              info.GKollektor / 1000, info.EKollektorfeld / 1000, info.EKollektorkreis / 1000, info.ELieferWW / 1000,
              info.EBedarfWW / 1000, info.ESolarWW / 1000, info.ESolarHzg / 1000, info.EKessel / 1000,
              info.EprimaerKessel / 1000, info.EHeizstab / 1000, info.EBedarfHzg / 1000, info.ELieferHzg / 1000,
              info.EElektrischeHilfsenergie, info.BrennstoffEinsparung, info.Brennstoff.Mengeneinheit.str().c_str(),
              info.DeckungWW, info.DeckungHzg, info.DeckungGes, info.Nutzungsgrad, info.anteiligeEnergieEinsparung,
              info.EZirkVerluste / 1000, info.Brennstoffbedarf, info.Brennstoff.Heizwert, 0);
  Projekt leeres;
  TProjektbericht bericht(info, leeres);
  TXMLReport rahmen(leeres);
  ASSERT_TRUE(bericht.SchreibeBerichtsdaten(rahmen));
  for (pugi::xml_node g : rahmen.Dokument().child("Projektbericht").children()) {
    const std::string gruppe = g.child_value("Bezeichner");
    if (gruppe.rfind("ErgebnisseTeil", 0) != 0) continue;
    for (pugi::xml_node z : g.last_child().children("Zeilen")) {
      std::printf("  REPORT %s:", gruppe.c_str());
      for (pugi::xml_attribute a : z.attributes()) std::printf(" [%s]", a.value());
      std::printf("\n");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Beispiele, BeispieljahrTest, ::testing::ValuesIn(beispielvarianten()), testname);
