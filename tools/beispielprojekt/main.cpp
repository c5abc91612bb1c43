// beispielprojekt: makes the example project that the program ships in its
// folder's Examples/: one project with one variant of the standard hot-water
// system, made the way the program makes a new variant (the system's
// defaults, the bundled weather file named without a folder).
//
//   beispielprojekt <program folder> <stamp file>
//
// The build runs it after the plug-ins, so the example always has the file
// format of the build. It starts the program's start-up in a private HOME
// of its own (nothing of the user's is read or written), creates the system
// through the module manager, saves the project into a folder beside the
// old example and only then replaces it. While the plug-ins offer no
// standard system yet, it says so and leaves the example out. The stamp file
// is written after every run that ended without error, so that the build
// runs the tool again only when the tool or a plug-in changed.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/standardklima.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Projektname = "Beispiel Warmwasser";
constexpr const char* Variantenname = "Einfamilienhaus";
// The weather file the program ships; the example names it without folder,
// so that the weather finder finds it wherever the program is installed.
constexpr const char* Wetterdatei = "PVGIS_TMY_45N_8E.wbv";

// The weather selection stored in a variant file, read without preparing
// the system (which would look the file up and keep its full path).
TWetterAuswahl gespeichertesWetter(const std::string& variantendatei) {
  TWetterAuswahl auswahl{};
  TAbstractKomp* geladen = nullptr;
  if (!LadeAnlagendatei(KomponentenFabrik(), nullptr, variantendatei, geladen))
    throw std::runtime_error("die gespeicherte Variante laesst sich nicht laden: " + variantendatei);
  TKomponentenPlatz system(geladen);
  TAbstractKomp* wetter = system->findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
  if (wetter == nullptr || !wetter->getWetterort(&auswahl))
    throw std::runtime_error("die Anlage hat keine Wetterkomponente");
  return auswahl;
}

void erzeugeProjekt(const fs::path& ordner) {
  Projekt projekt;
  projekt.Name = Projektname;
  projekt.Ordner = ordner.string();
  projekt.Bauvorhaben.Texte[kfName1] = Variantenname;
  projekt.Kommentar = {"Warmwasserbereitung eines Einfamilienhauses mit der Standard-Solaranlage (Typ A),",
                       "Wetterdaten: PVGIS-Referenzjahr 45° N, 8° O (mitgeliefert)."};
  projekt.Simulation.TimeEnd = projekt.Simulation.End;  // the free period, should one choose it: the year
  projekt.Simulation.SetzeVorlaufMinuten();

  ProjektManager manager(Pfade().Projektpfad);
  manager.SetzeProjekt(projekt);
  TVariante variante(*manager.AktuellesProjekt(), &manager);
  if (!variante.ErzeugeVarianteAusDatei("", Variantenname))
    throw std::runtime_error("die Standardanlage konnte nicht erzeugt werden");
  if (!variante.Rechenbereit())
    throw std::runtime_error("die neue Variante ist nicht rechenbereit (Wetterdaten?)");

  const std::string datei = variante.Variantenpfad();
  const TWetterAuswahl wetter = gespeichertesWetter(datei);
  if (wetter.Wetterdatei.str() != Wetterdatei)
    throw std::runtime_error("die Variante nennt die Wetterdatei \"" + wetter.Wetterdatei.str() + "\" statt \"" +
                             Wetterdatei + "\"");

  // The project files are written directly: saving the project with its
  // variant would save the prepared system, which names its weather file
  // with the folder it was found in.
  const std::vector<std::string> varianten = {variante.Variantendatei()};
  manager.SchreibeProjektIni(projekt, &varianten);
  ProjektManager::SchreibeProjektdaten(projekt);
  // The site: what the weather component took from the file's header.
  TAbstractKomp* wetterkomponente = variante.Anlage()->findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
  const std::string standort = wetterkomponente != nullptr ? wetterkomponente->getKennungPtr()->Hersteller.str() : "";
  SchreibeDefaultKlima((ordner / ProjektIniName).string(), TDefaultKlima{Wetterdatei, standort});
}

// Replaces the example by the one made beside it.
void ersetze(const fs::path& neu, const fs::path& ziel) {
  fs::remove_all(ziel);
  fs::rename(neu, ziel);
}

int erzeuge(const fs::path& programm, const fs::path& stempel) {
  TEigeneUmgebung umgebung("quel-beispiel");
  TWerkzeugmeldungen meldungen("beispielprojekt");

  const fs::path beispiele = programm / "Examples";
  const fs::path ziel = beispiele / Projektname;
  const fs::path neu = beispiele / (std::string(".") + Projektname + ".neu");
  int ergebnis = 0;
  {
    MainPresenter presenter;
    StarteProgrammOhneFenster(presenter, programm, QUEL_VERSION);

    TKomponentenPlatz probe(ErzeugeKomponente(StandardAnlagengruppe, StandardAnlagenklasse));
    if (!probe) {
      std::fprintf(stderr, "beispielprojekt: die Module bieten die Anlage %s noch nicht an; kein Beispielprojekt\n",
                   StandardAnlagenklasse);
    } else {
      probe.reset();
      fs::remove_all(neu);
      fs::create_directories(neu);
      try {
        erzeugeProjekt(neu);
        GibLesbarFrei(neu);
      } catch (...) {
        fs::remove_all(neu);
        throw;
      }
      if (meldungen.Fehler()) {
        fs::remove_all(neu);
        ergebnis = 1;
      } else {
        ersetze(neu, ziel);
        std::printf("beispielprojekt: %s\n", ziel.c_str());
      }
    }
  }
  if (ergebnis == 0) std::ofstream(stempel) << ziel.string() << "\n";
  return ergebnis;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: beispielprojekt <Programmordner> <Stempeldatei>\n");
    return 2;
  }
  try {
    return erzeuge(argv[1], argv[2]);
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "beispielprojekt: %s\n", fehler.what());
    return 1;
  }
}
