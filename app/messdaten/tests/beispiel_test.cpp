// End to end: a measured file made from the bundled example's weather, each
// hour as four 15-minute values, is prepared to a ".mes" file; imported into
// the example for temperature and irradiance it gives the weather the run
// without import has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/messdaten/mesdatei.h"
#include "app/messdaten/messdatei.h"
#include "app/messdaten/messdatenkatalog.h"
#include "app/messdaten/platzierung.h"
#include "app/messdaten/stundenwerte.h"
#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"

namespace fs = std::filesystem;

namespace {

const fs::path Programmordner(QUEL_PROGRAMMORDNER);
const fs::path Beispiel = Programmordner / "Examples" / "Beispiel Warmwasser";

// What a run leaves in the weather component: its hourly temperature and
// global irradiance, whether the last hour's temperature was measured, and
// the weather its summary names.
struct TWetterStunden {
  std::vector<double> Temperatur, Global;
  double TemperaturGemessen = 0;
  std::string Wetterort;
};

class MessdatenBeispiel : public StartUmgebung {
 protected:
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((Programmordner / "quelpro").string());
    starte();
    ASSERT_FALSE(presenter.BeendenAngefordert());
    TKomponentenPlatz probe(ErzeugeKomponente(StandardAnlagengruppe, StandardAnlagenklasse));
    if (!probe) GTEST_SKIP() << "the plug-ins offer no " << StandardAnlagenklasse << " yet, so there is no example";
    kopie = Pfade().Projektpfad + "Beispiel Warmwasser";
    fs::copy(Beispiel, kopie, fs::copy_options::recursive);
    // Both runs start with the year, as a system changed before its run does.
    IniSchreibeInteger(kopie + "/" + ProjektIniName, "Simulation", "RunBefore", 0);
    variantendatei = IniLiesString(kopie + "/" + ProjektIniName, "Variants", "V0", "");
    ASSERT_FALSE(variantendatei.empty());
    presenter.ProjektVerwaltung->OeffneProjekt(kopie);
  }

  // Runs the variant through the year after `vorbereiten` changed its system.
  TWetterStunden rechne(const std::function<void(TStdSA&)>& vorbereiten) {
    ProjektManager& manager = *presenter.ProjektVerwaltung;
    TVariante variante(*manager.AktuellesProjekt(), &manager);
    EXPECT_TRUE(variante.LadeVariante(variantendatei));
    auto* system = dynamic_cast<TStdSA*>(variante.Anlage());
    if (system == nullptr) {
      ADD_FAILURE() << "no system";
      return {};
    }
    vorbereiten(*system);
    bool bereit = true;
    system->vorausrechne(nullptr, bereit, nullptr);
    EXPECT_TRUE(variante.Rechenbereit());
    EXPECT_TRUE(variante.Simuliere());
    for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;

    TAbstractKomp* wetter = system->findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
    TWetterDaten daten{};
    if (wetter != nullptr) wetter->getparams(&daten);
    if (daten.Stundenwerte == nullptr || *daten.Stundenwerte == nullptr) {
      ADD_FAILURE() << "no weather";
      return {};
    }
    const TStundenwerte& block = **daten.Stundenwerte;
    const auto reihe = [&](TWetterreihe r) {
      return std::vector<double>(block.begin() + r * StundenImJahr, block.begin() + (r + 1) * StundenImJahr);
    };
    const Ergrec* gemessen = wetter->findeErgrecKurz("T-W auSZen Messw. vorh.");
    TMainInfo info{};
    wetter->getmaininfo(info);
    return {reihe(ReiheTemperatur), reihe(ReiheGlobal), gemessen != nullptr ? double{gemessen->Wert} : 0.0,
            info.Wetterort.str()};
  }

  std::string kopie, variantendatei;
};

double mittel(const std::vector<double>& werte) {
  double summe = 0;
  for (double w : werte) summe += w;
  return werte.empty() ? 0.0 : summe / static_cast<double>(werte.size());
}

}  // namespace

TEST_F(MessdatenBeispiel, APreparedQuarterHourFileGivesTheExamplesWeatherBack) {
  const TWetterStunden ohne = rechne([](TStdSA&) {});
  ASSERT_EQ(ohne.Temperatur.size(), static_cast<size_t>(StundenImJahr));

  // The measured file: two header lines, ';'-separated, decimal commas, six
  // decimals, each hour four times.
  const std::string messdatei = Pfade().Projektpfad + "Wetter viertelstuendlich.csv";
  {
    std::ofstream aus(messdatei, std::ios::binary);
    aus << "Messung aus dem Beispiel\r\nT;G\r\n";
    for (int h = 0; h < StundenImJahr; ++h) {
      const std::string zeile = ZahlFest(ohne.Temperatur[static_cast<size_t>(h)], 6, ',') + ";" +
                                ZahlFest(ohne.Global[static_cast<size_t>(h)], 6, ',') + "\r\n";
      for (int viertel = 0; viertel < 4; ++viertel) aus << zeile;
    }
  }
  const std::string ini = Pfade().Projektpfad + "QUELimport.ini";
  std::ofstream(ini, std::ios::binary) << "[Aussentemperatur]\r\nEinheit=2\r\nHeader=T-W auSZen\r\n"
                                          "[Globalstrahlung (Hor)]\r\nEinheit=4\r\nHeader=G-W horizontal\r\n";
  const std::vector<TKatalogeintrag> katalog = LiesMessdatenkatalog(ini);
  ASSERT_EQ(katalog.size(), 2u);

  TMessdatenbeschreibung b = NeueMessdatenbeschreibung();
  b.Trennzeichen = ';';  // chosen on the format page: with decimal commas the guess is the comma
  b.Kopfzeilen = 2;
  b.Dezimaltrenner = ',';
  b.Messintervall = 3;  // 15 minutes
  b.AnzahlDatensaetze = 2;
  for (int32_t d = 0; d < 2; ++d) {
    b.Datensaetze[d].Name = katalog[static_cast<size_t>(d)].Sektion;
    b.Datensaetze[d].Spalte = d + 1;
    b.Datensaetze[d].Einheiten = katalog[static_cast<size_t>(d)].Einheiten;
  }
  b.Datensaetze[1].Einheiten.Einheitenindex = 3;  // W/m², averaged

  const TMessdatei datei(messdatei);
  TJahrestabelle tabelle(Messjahr(b), IntervallMinuten(b), 2);
  for (int32_t d = 0; d < 2; ++d) ASSERT_TRUE(PlatziereDatensatz(tabelle, d, datei, b));
  TMessreihen reihen;
  ASSERT_TRUE(LiesMessreihen(tabelle, b, reihen));
  TMessreihen stunden = BerechneStundenwerte(reihen, b);
  EntferneSchalttag(stunden, b.Messbeginn);
  const std::string mes = Pfade().Projektpfad + "Wetter.mes";
  SchreibeMesDatei(mes, stunden, b, katalog);

  const TWetterStunden mit = rechne([&](TStdSA& system) {
    TDatenimportRec& e = system.Systemdatenblock().Datenimport;
    e.Aktiv = 1;
    e.Datei.setze(mes);
    e.MitAussentemperatur = 1;
    e.MitGlobalstrahlung = 1;
    e.Breitengrad = 50;
    e.Laengengrad = 10;
    e.Zeitzone = 1;
  });
  ASSERT_EQ(mit.Global.size(), static_cast<size_t>(StundenImJahr));
  // The run took the measured data.
  EXPECT_EQ(ohne.TemperaturGemessen, 0.0);
  EXPECT_EQ(mit.TemperaturGemessen, 1.0);
  EXPECT_NE(ohne.Wetterort, Uebersetze("gemaESZ Datenimport"));
  EXPECT_EQ(mit.Wetterort, Uebersetze("gemaESZ Datenimport"));
  // Each value went through two texts of six decimals.
  EXPECT_NEAR(mittel(mit.Temperatur), mittel(ohne.Temperatur), 1e-6);
  EXPECT_NEAR(mittel(mit.Global) * StundenImJahr, mittel(ohne.Global) * StundenImJahr, 1e-6 * StundenImJahr);
  for (int h : {0, 4000, 8759}) {
    EXPECT_NEAR(mit.Temperatur[static_cast<size_t>(h)], ohne.Temperatur[static_cast<size_t>(h)], 1e-6) << h;
    EXPECT_NEAR(mit.Global[static_cast<size_t>(h)], ohne.Global[static_cast<size_t>(h)], 1e-6) << h;
  }
}
