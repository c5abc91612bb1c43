// beispielumgebung.h: a test fixture in which the program starts as for a
// run without windows, with the build's plug-ins, and runs a copy of the
// bundled example's variant once through the variant controller to get its
// result file. Tests skip when the plug-ins offer no standard system.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"

class BeispielUmgebung : public StartUmgebung {
 protected:
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((std::filesystem::path(QUEL_PROGRAMMORDNER) / "quelpro").string());
    starte();
    TKomponentenPlatz probe(ErzeugeKomponente(StandardAnlagengruppe, StandardAnlagenklasse));
    if (!probe) GTEST_SKIP() << "the plug-ins offer no " << StandardAnlagenklasse << " yet, so there is no example";
  }

  // A copy of the example project in the user's projects folder, opened,
  // with its variant loaded; nullptr when the variant does not load.
  std::unique_ptr<TVariante> ladeBeispiel() {
    namespace fs = std::filesystem;
    const fs::path beispiel = fs::path(QUEL_PROGRAMMORDNER) / "Examples" / "Beispiel Warmwasser";
    const std::string kopie = Pfade().Projektpfad + "Beispiel Warmwasser";
    fs::copy(beispiel, kopie, fs::copy_options::recursive);
    ProjektManager& manager = *presenter.ProjektVerwaltung;
    manager.OeffneProjekt(kopie);
    auto variante = std::make_unique<TVariante>(*manager.AktuellesProjekt(), &manager);
    if (!variante->LadeVariante(IniLiesString((beispiel / ProjektIniName).string(), "Variants", "V0", ""))) return {};
    return variante;
  }

  // Runs a copy of the example's variant; the path of its result file.
  std::string rechneBeispiel() {
    const std::unique_ptr<TVariante> variante = ladeBeispiel();
    if (!variante || !variante->Simuliere()) return {};
    return variante->Ergebnisdatei();
  }
};
