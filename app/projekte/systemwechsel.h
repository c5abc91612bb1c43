// systemwechsel.h: replacing a variant's system by another one, taking over
// as much of the old system's data as fits.
#pragma once

#include <string>
#include <vector>

#include "app/projekte/komponentenaustausch.h"
#include "foundation/komponenten/komponentenfabrik.h"

// The answers to the question before a system is replaced.
enum TSystemwechselEntscheidung : int {
  SystemBehalten = 1,       // nothing happens
  SystemUebernehmen = 2,    // replace and take the old data over
  SystemUeberschreiben = 3  // replace without taking data over
};

// Whether both systems are of a kind whose data may be exchanged: the kind
// byte of both identity records is 0 or 8.
bool KindVertraeglich(TAbstractKomp& alt, TAbstractKomp& neu);
// Whether taking over is offered: the kinds agree and the two system types
// lie in one group of interchangeable types.
bool DatenUebernehmbar(TAbstractKomp& alt, TAbstractKomp& neu);
// The question before `alt` is replaced by `neu`: with DatenUebernehmbar the
// question whether the data are taken over, else whether `alt` is
// overwritten.
std::string SystemwechselFrage(TAbstractKomp& alt, TAbstractKomp& neu);

// Carries the components of the old tree into the new one: an old component
// whose take-over flag (the first result of getAnzeigename) is set replaces
// a component of the same class in the new tree, carried through the
// clipboard file `datei` (settings taken over). Passes over both trees
// repeat until none carries a component. A component that came from the old
// tree (with its sub-components) is not replaced again, so no old data are
// overwritten by later ones; a replacement that fails is shown and its old
// component counts as not taken over. The old tree stays as it was, so a
// failure part way leaves the variant's system whole. Gives the translated
// names of the old components not carried over (the old system excluded).
std::vector<std::string> UebernehmeKomponenten(TAbstractKomp& alt, TAbstractKomp& neu, const std::string& datei,
                                               TZwischenablage& ablage);
// The information text on the components not taken over; "" for none.
std::string NichtUebernommenText(const std::vector<std::string>& namen);

// What a system change left.
struct TSystemwechsel {
  // The new system to take the old one's place; empty when the old one
  // stays (the same system type with take-over).
  TKomponentenPlatz Anlage;
  // The name the new system carries in its template.
  std::string Vorlagenname;
  std::vector<std::string> NichtUebernommen;
};

// Loads the system of `datei` to replace `alt` (nullptr: the variant has
// none). The new system takes the old one's name. With `uebernehmen` and
// another system type the old data are taken over (UebernehmeKomponenten);
// with the same type the old system stays and its name is kept. Without
// `uebernehmen` and with `wetterBehalten` the old weather selection goes to
// the new system. Raises QuelException when the file holds no system (the
// old system is then untouched) and as the take-over.
TSystemwechsel LadeNeueAnlage(TAbstractKomp* alt, bool uebernehmen, const std::string& datei, bool wetterBehalten,
                              TKomponentenFabrik fabrik, TFensterHandleRef fenster, const std::string& ablagedatei,
                              TZwischenablage& ablage);

// Hands the window reference to the component and every component below it.
void SetzeFensterhandleRekursiv(TAbstractKomp* komponente, TFensterHandleRef fenster);

// The template file chosen in the common load dialog over the templates
// folder for the class group "Solaranlagen"; "" when cancelled or no dialog
// is bound.
std::string WaehleVorlagendatei();
