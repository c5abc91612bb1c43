// The bundled example of a hot-water system with a value no dialog accepts,
// or with measured data that cannot be read: the run refuses before its
// first step, naming the component and the field (or the file), and a batch
// run of it fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/start/commandline.h"
#include "app/start/tests/konsole.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/feldpruefung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/stdsa.h"
#include "plugins/collectorlib/kollektorparameter.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "plugins/storagelib/wwspeicherdaten.h"

namespace fs = std::filesystem;

namespace {

const fs::path Beispielvariante =
    fs::path(QUEL_PROGRAMMORDNER) / "Examples" / "Beispiel Warmwasser" / "Einfamilienhaus.var";

// The first component of the tree whose parameter block has that size.
TUrKomp* mitBlock(TAbstractKomp& k, size_t groesse) {
  auto* ur = dynamic_cast<TUrKomp*>(&k);
  if (ur != nullptr && ur->Parameterbytes().size() == groesse) return ur;
  for (TKomponentenPlatz& platz : k.getUnterkomponenten())
    if (platz)
      if (TUrKomp* gefunden = mitBlock(*platz, groesse)) return gefunden;
  return nullptr;
}

}  // namespace

class BeispielwerteTest : public StartUmgebung {
 protected:
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((fs::path(QUEL_PROGRAMMORDNER) / "quelpro").string());
    starte();
    ASSERT_FALSE(presenter.BeendenAngefordert());
  }
  TKomponentenPlatz lade() {
    TKomponentenPlatz system = LadeAnlage(KomponentenFabrik(), nullptr, Beispielvariante.string());
    bool bereit = true;
    system->vorausrechne(nullptr, bereit, nullptr);
    EXPECT_TRUE(bereit);
    return system;
  }
  // The batch run of the system saved as a variant of its own: false, as
  // the process's exit code 1.
  bool batch(TAbstractKomp& system) {
    const std::string datei = pfad("Feindlich.var");
    SpeichereKomponentendatei(system, datei);
    TCommandLine k({"-console", "-s", "-f", datei, pfad("Ergebnisse.csv")});
    k.LiesParameter();
    TKonsolenMitschnitt konsole;
    const bool erfolg = k.Ausfuehren();
    konsole_ = konsole.Text();
    return erfolg;
  }
  std::string konsole_;
};

// Collector, store and draw-off of the example with values their dialogs
// refuse: NaN, negative, 0 where a step divides by it.
TEST_F(BeispielwerteTest, AValueNoDialogAcceptsRefusesTheRunNamingComponentAndField) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fall {
    size_t block, offset;
    double wert;
    const char* feld;
    std::vector<std::pair<size_t, uint8_t>> schalter = {};  // bytes of the block set first
  };
  const Fall faelle[] = {
      {sizeof(TFlachKollektorparameter), offsetof(TKollektorparameter, Bruttoflaeche), nan, "nbruflaeche"},
      {sizeof(TFlachKollektorparameter), offsetof(TKollektorparameter, Bezugsflaeche), 0.0, "nbezflaeche"},
      {sizeof(TWWSpeicherParameter), offsetof(TWWSpeicherParameter, HdurchD), 0.0, "NHdurchD"},
      {sizeof(TWWSpeicherParameter), offsetof(TWWSpeicherParameter, Dicke), -0.1, "Ndicke"},
      // The fixed volume counts once the volume is no longer specific.
      {sizeof(TWWSpeicherParameter), offsetof(TWWSpeicherParameter, Volumenfest), -0.3, "NVolumenfest",
       {{offsetof(TWWSpeicherParameter, VolumenSpezifisch), 0}}},
      {sizeof(TWWVerbraucherParameter), offsetof(TWWVerbraucherParameter, TagesVerbrauch), nan, "NTagesVerbrauch"},
      {sizeof(TWWVerbraucherParameter), offsetof(TWWVerbraucherParameter, Solltemperatur), 0.0, "NSolltemperatur"},
      // The drop counts for a circulation loop run by time.
      {sizeof(TWWVerbraucherParameter), offsetof(TWWVerbraucherParameter, ZirkSpreizung), -3.0, "NDeltaT",
       {{offsetof(TWWVerbraucherParameter, Zirkulation), 1}, {offsetof(TWWVerbraucherParameter, ZirkRegelung), 0}}},
  };
  ASSERT_EQ(PruefeVorDemLauf(*lade()), "") << "the example itself keeps the rules";
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.feld);
    TKomponentenPlatz system = lade();
    TUrKomp* komponente = mitBlock(*system, f.block);
    ASSERT_NE(komponente, nullptr);
    for (const auto& [offset, byte] : f.schalter) komponente->Parameterbytes()[offset] = byte;
    std::memcpy(komponente->Parameterbytes().data() + f.offset, &f.wert, sizeof f.wert);
    const std::string meldung = PruefeVorDemLauf(*system);
    EXPECT_NE(meldung.find("Komponente \"" + KomponentenName(*komponente) + "\""), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(std::string("(") + f.feld + ")"), std::string::npos) << meldung;
  }

  // A batch run of such a variant fails (exit code 1) and writes no results:
  // a collector area of 0 and a negative store volume.
  for (const Fall* f : {&faelle[1], &faelle[4]}) {
    SCOPED_TRACE(f->feld);
    TKomponentenPlatz system = lade();
    TUrKomp* komponente = mitBlock(*system, f->block);
    ASSERT_NE(komponente, nullptr);
    for (const auto& [offset, byte] : f->schalter) komponente->Parameterbytes()[offset] = byte;
    std::memcpy(komponente->Parameterbytes().data() + f->offset, &f->wert, sizeof f->wert);
    meldungen.Meldungen.clear();
    EXPECT_FALSE(batch(*system));
    const std::string feld = std::string("(") + f->feld + ")";
    EXPECT_NE(konsole_.find(feld), std::string::npos) << konsole_;
    ASSERT_FALSE(meldungen.Meldungen.empty());  // the message box, standard error without windows
    EXPECT_NE(meldungen.Meldungen[0].Text.find(feld), std::string::npos);
    EXPECT_FALSE(fs::exists(pfad("Ergebnisse.csv")));
  }
}

// Every example variant and every template keeps the rules its components'
// dialogs enforce: none of them is refused before its first step.
TEST_F(BeispielwerteTest, EveryExampleAndTemplateKeepsTheRules) {
  const fs::path programm(QUEL_PROGRAMMORDNER);
  int geprueft = 0;
  for (const fs::path& ordner : {programm / "Examples", programm / "Database" / "Templates"}) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(ordner)) {
      if (e.path().extension() != ".var") continue;
      SCOPED_TRACE(e.path().string());
      TKomponentenPlatz system = LadeAnlage(KomponentenFabrik(), nullptr, e.path().string());
      ASSERT_TRUE(system);
      bool bereit = true;
      system->vorausrechne(nullptr, bereit, nullptr);
      EXPECT_EQ(PruefeVorDemLauf(*system), "");
      ++geprueft;
    }
  }
  EXPECT_GE(geprueft, 28);
}

// Measured data switched on whose file is missing: the run fails instead of
// simulating a year on the weather file.
TEST_F(BeispielwerteTest, AMissingMeasuredDataFileFailsTheBatchRun) {
  TKomponentenPlatz system = lade();
  auto* anlage = dynamic_cast<TStdSA*>(system.get());
  ASSERT_NE(anlage, nullptr);
  TDatenimportRec& messdaten = anlage->Systemdatenblock().Datenimport;
  messdaten.Aktiv = 1;
  messdaten.MitAussentemperatur = 1;
  messdaten.Datei.setze(pfad("fehlt.mes"));
  meldungen.Nachrichten.clear();
  EXPECT_FALSE(batch(*system));
  ASSERT_FALSE(meldungen.Nachrichten.empty());
  EXPECT_NE(meldungen.Nachrichten[0].find("fehlt.mes"), std::string::npos);
  EXPECT_NE(konsole_.find("Fehler: "), std::string::npos) << konsole_;
  EXPECT_FALSE(fs::exists(pfad("Ergebnisse.csv")));
}
