// systemicons: draws the icon of every system template of the program
// folder's "Database/Templates/" into "bin/Images/systemicons/", under the
// template's own name with ".bmp", which the catalogue names as its
// picture, and under the picture name of the template's load information
// where it has one; the standard type-A system's icon as "A1.bmp", the picture the
// template selection shows for a template without one; for a pool system
// whose template has auxiliary heating, the icon of the type without it
// under the picture name of its load information, drawn from the system as
// its class makes it; and likewise the icon of a type whose code differs
// with its store (a charging lance, a tank-in-tank store) or its circuits.
//
//   systemicons <program folder> <stamp file>
//
// It runs the program's start-up in a private HOME on the offscreen
// platform and writes the stamp file after a run without error.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/projekte/schablonenicon.h"
#include "app/projekte/variante.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "tools/werkzeug/beispielanlagen.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

// The icon of the variant's system saved as each of the files; throws when
// it cannot be drawn or written.
void speichereIcon(TAbstractKomp& anlage, const std::vector<std::string>& dateien) {
  const std::unique_ptr<TBild> icon = ZeichneSchablonenIcon(anlage);
  for (const std::string& datei : dateien)
    if (!icon || !icon->Speichern(datei)) throw std::runtime_error(datei + " kann nicht geschrieben werden");
}

// The template's icons: under its own name, and under the picture name of
// its type id where the system has one (a type without a type id, as the
// buffer-store system with system controller, names no picture).
void zeichneIcons(const fs::path& vorlage, const std::string& ordner) {
  Projekt projekt;
  TVariante variante(projekt, nullptr);
  variante.SetzeAnlage(LadeAnlage(KomponentenFabrik(), variante.Fenster(), vorlage.string()).release());
  std::vector<std::string> dateien{ordner + vorlage.stem().string() + ".bmp"};
  const std::string bildname = SchablonenIconName(*variante.Anlage());
  if (!bildname.empty()) dateien.push_back(ordner + bildname);
  speichereIcon(*variante.Anlage(), dateien);
}

// The icon of a new system of the example's class as the class makes it,
// under the picture name of its type id; with `form` in that form of it,
// with `bereiter` with a hot-water preparer of that class.
void zeichneBeispielIcon(const TBeispielanlage& a, const std::string& ordner, const TTypform* form,
                         const char* bereiter = nullptr) {
  Projekt projekt;
  TVariante variante(projekt, nullptr);
  TKomponentenPlatz anlage(ErzeugeKomponente(a.Klassengruppe, a.Klasse));
  if (!anlage) throw std::runtime_error(std::string("die Module bieten die Anlage ") + a.Klasse + " nicht an");
  anlage->init(true, a.Name, variante.Fenster(), nullptr, 0, 0);
  if (bereiter != nullptr) SetzeBereiterEin(*anlage, bereiter);
  variante.SetzeAnlage(anlage.release());
  // After the variant's readiness check, whose set-up takes the form from
  // store and circuits.
  if (form != nullptr)
    for (const TBlockbyte& b : *form)
      if (b.Byte >= 0) SelbstRef<TUrKomp>(*variante.Anlage()).Parameterbytes()[static_cast<size_t>(b.Byte)] = b.Wert;
  const std::string bildname = SchablonenIconName(*variante.Anlage());
  if (bildname.empty()) throw std::runtime_error(std::string("kein Icon unter dem Bildnamen von ") + a.Klasse);
  speichereIcon(*variante.Anlage(), {ordner + bildname});
}

// The pool systems whose example (and template) has auxiliary heating: the
// icon of the type without it, as the class makes it; the systems whose
// type id differs with their store or circuits: the icon of each form.
void zeichneBeispielIcons(const std::string& ordner) {
  for (const TBeispielanlage& a : Beispielanlagen) {
    if (a.PoolMitNachheizung) zeichneBeispielIcon(a, ordner, nullptr);
    for (const TTypform& form : a.Formen) zeichneBeispielIcon(a, ordner, &form);
    for (const char* bereiter : a.Bereiterformen) zeichneBeispielIcon(a, ordner, nullptr, bereiter);
  }
}

// The standard system as a new variant gets it, drawn as "A1.bmp".
void zeichneStandardIcon(const std::string& ordner) {
  Projekt projekt;
  const std::unique_ptr<TVariante> variante = StandardVariante(projekt);
  if (variante->Anlage() == nullptr) throw std::runtime_error("die Standardanlage kann nicht erzeugt werden");
  speichereIcon(*variante->Anlage(), {ordner + "A1.bmp"});
}

void erzeuge(const fs::path& programm, const TWerkzeugmeldungen&) {
  TEigeneUmgebung umgebung("quel-systemicons");
  TQtZeichenBackend zeichnen;
  SetzeZeichenBackend(&zeichnen);
  try {
    MainPresenter presenter;
    StarteProgrammOhneFenster(presenter, programm, QUEL_VERSION);
    const std::string ordner = (programm / "bin/Images/systemicons").string() + "/";
    fs::create_directories(ordner);
    Pfade().SystemIconPfad = ordner;
    for (const TDateiEintrag& e : ListeDateien((programm / "Database/Templates").string(), "var", false))
      zeichneIcons(programm / "Database/Templates" / e.Name, ordner);
    zeichneStandardIcon(ordner);
    zeichneBeispielIcons(ordner);
    GibLesbarFrei(ordner);
  } catch (...) {
    SetzeZeichenBackend(nullptr);
    throw;
  }
  SetzeZeichenBackend(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication anwendung(argc, argv);
  return FuehreWerkzeugAus(argc, argv, "systemicons", erzeuge);
}
