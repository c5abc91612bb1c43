// beispielprojekt: makes the example projects that the program ships in its
// folder's Examples/: "Beispiel Warmwasser" with one variant of the standard
// hot-water system, and "Beispiel Anlagentypen" with one variant of each
// further system type the plug-ins offer. Each variant is made the way the
// program makes a new variant of a system class (the system's defaults, the
// bundled weather file named without a folder).
//
//   beispielprojekt <program folder> <stamp file>
//
// The build runs it after the plug-ins, so the examples always have the file
// format of the build. It starts the program's start-up in a private HOME
// of its own (nothing of the user's is read or written), creates the systems
// through the module manager, saves each project into a folder beside the
// old example and only then replaces it. While the plug-ins offer no
// standard system yet, it says so and leaves the examples out; a system type
// the plug-ins do not offer yet is left out of the second project. The stamp
// file is written after every run that ended without error, so that the
// build runs the tool again only when the tool or a plug-in changed.
#include <cstdio>
#include <filesystem>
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
#include "tools/werkzeug/beispielanlagen.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

// An example project: its variants are made as the system types' examples
// (beispielanlagen.h).
struct TBeispielprojekt {
  const char* Name;
  std::vector<std::string> Kommentar;
  std::vector<TBeispielanlage> Varianten;
};

const TBeispielprojekt Beispiele[] = {
    {"Beispiel Warmwasser",
     {"Warmwasserbereitung eines Einfamilienhauses mit der Standard-Solaranlage (Typ A),",
      "Wetterdaten: PVGIS-Referenzjahr 45° N, 8° O (mitgeliefert)."},
     {{StandardAnlagengruppe, StandardAnlagenklasse, "Einfamilienhaus", "WW-System"}}},
    {"Beispiel Anlagentypen",
     {"Je eine Variante der Anlagentypen mit ihren Vorgaben (gleiche Kollektoren, gleicher Verbrauch),",
      "Wetterdaten: PVGIS-Referenzjahr 45° N, 8° O (mitgeliefert).",
      "Katalogsystem A11 ist Katalogsystem A1 im Modul der Großanlagen, Katalogsystem A3 ist",
      "Katalogsystem B unter eigener Typbezeichnung und eigenem Bild: jeweils dieselbe Anlage,",
      "daher mit denselben Jahreswerten."},
     {std::begin(Beispielanlagen), std::end(Beispielanlagen)}},
};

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

// The example's variants that the plug-ins offer.
std::vector<TBeispielanlage> angeboteneVarianten(const TBeispielprojekt& beispiel) {
  std::vector<TBeispielanlage> varianten;
  for (const TBeispielanlage& v : beispiel.Varianten) {
    if (TKomponentenPlatz(ErzeugeKomponente(v.Klassengruppe, v.Klasse)))
      varianten.push_back(v);
    else
      std::fprintf(stderr, "beispielprojekt: die Module bieten die Anlage %s noch nicht an\n", v.Klasse);
  }
  return varianten;
}

void erzeugeProjekt(const fs::path& ordner, const TBeispielprojekt& beispiel,
                    const std::vector<TBeispielanlage>& varianten) {
  Projekt projekt;
  projekt.Name = beispiel.Name;
  projekt.Ordner = ordner.string();
  projekt.Bauvorhaben.Texte[kfName1] = varianten.front().Name;
  projekt.Kommentar = beispiel.Kommentar;
  projekt.Simulation.TimeEnd = projekt.Simulation.End;  // the free period, should one choose it: the year
  projekt.Simulation.SetzeVorlaufMinuten();

  ProjektManager manager(Pfade().Projektpfad);
  manager.SetzeProjekt(projekt);
  std::vector<std::string> dateien;
  std::string standort;
  for (const TBeispielanlage& v : varianten) {
    TVariante variante(*manager.AktuellesProjekt(), &manager);
    const auto einrichten = [&v](TAbstractKomp& anlage) { RichteBeispielanlageEin(anlage, v); };
    if (!variante.ErzeugeVarianteAusKlasse(v.Klassengruppe, v.Klasse, v.Name, einrichten))
      throw std::runtime_error(std::string("die Anlage ") + v.Klasse + " konnte nicht erzeugt werden");
    if (!variante.Rechenbereit())
      throw std::runtime_error(std::string("die neue Variante ") + v.Name + " ist nicht rechenbereit (Wetterdaten?)");

    const TWetterAuswahl gespeichert = gespeichertesWetter(variante.Variantenpfad());
    if (gespeichert.Wetterdatei.str() != Wetterdatei)
      throw std::runtime_error("die Variante " + std::string(v.Name) + " nennt die Wetterdatei \"" +
                               gespeichert.Wetterdatei.str() + "\" statt \"" + Wetterdatei + "\"");
    dateien.push_back(variante.Variantendatei());
    // The site: what the weather component took from the file's header.
    TAbstractKomp* wetterkomponente = variante.Anlage()->findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
    if (wetterkomponente != nullptr) standort = wetterkomponente->getKennungPtr()->Hersteller.str();
  }

  // The project files are written directly: saving the project with its
  // variants would save the prepared systems, which name their weather file
  // with the folder it was found in.
  manager.SchreibeProjektIni(projekt, &dateien);
  ProjektManager::SchreibeProjektdaten(projekt);
  SchreibeDefaultKlima((ordner / ProjektIniName).string(), TDefaultKlima{Wetterdatei, standort});
}

// Replaces the example by the one made beside it.
void ersetze(const fs::path& neu, const fs::path& ziel) {
  fs::remove_all(ziel);
  fs::rename(neu, ziel);
}

void erzeuge(const fs::path& programm, const TWerkzeugmeldungen& meldungen) {
  TEigeneUmgebung umgebung("quel-beispiel");
  const fs::path beispiele = programm / "Examples";
  MainPresenter presenter;
  StarteProgrammOhneFenster(presenter, programm, QUEL_VERSION);

  Projekt probe;
  if (StandardVariante(probe)->Anlage() == nullptr) {
    std::fprintf(stderr, "beispielprojekt: die Module bieten die Anlage %s noch nicht an; kein Beispielprojekt\n",
                 StandardAnlagenklasse);
    return;
  }
  for (const TBeispielprojekt& beispiel : Beispiele) {
    const std::vector<TBeispielanlage> varianten = angeboteneVarianten(beispiel);
    if (varianten.empty()) continue;
    const fs::path ziel = beispiele / beispiel.Name;
    const fs::path neu = beispiele / (std::string(".") + beispiel.Name + ".neu");
    fs::remove_all(neu);
    fs::create_directories(neu);
    try {
      erzeugeProjekt(neu, beispiel, varianten);
      GibLesbarFrei(neu);
    } catch (...) {
      fs::remove_all(neu);
      throw;
    }
    // An example made while an error was said does not replace the old one.
    if (meldungen.Fehler()) {
      fs::remove_all(neu);
      return;
    }
    ersetze(neu, ziel);
    std::printf("beispielprojekt: %s\n", ziel.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) { return FuehreWerkzeugAus(argc, argv, "beispielprojekt", erzeuge); }
