// parameterdialog.h: what the parameter dialogs of components and systems
// decide without a window: the copies that tell a change and undo it, the
// result codes, the stored value of a numeric field, the library file name
// of a component, the variation mark of a field and the lines of the
// parameter list.
//
// Result codes of a parameter dialog: 1 OK, 2 cancel, 20 select (library
// mode), 25 close, 50 back, 51 forward; plus 1000 when the parameters
// changed, else plus 2000 when only the identity changed; plus 4000 when
// the component is to be replaced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/komponenten/abstraktkomp.h"

constexpr int32_t DialogOK = 1;
constexpr int32_t DialogAbbruch = 2;
constexpr int32_t DialogAuswahl = 20;
constexpr int32_t DialogSchliessen = 25;
constexpr int32_t DialogZurueck = 50;
constexpr int32_t DialogVor = 51;
constexpr int32_t DialogParameterGeaendert = 1000;
constexpr int32_t DialogKennungGeaendert = 2000;
constexpr int32_t DialogErsetzen = 4000;
// The mode in which a dialog opens a sub-component's dialog from its own.
constexpr int32_t ModusUnterdialog = -20;

// The code of button `knopf` with the changes added: + 1000 for changed
// parameters (which wins), else + 2000 for a changed identity.
int32_t Dialogergebnis(int32_t knopf, bool kennungGeaendert, bool parameterGeaendert);

// What a component was when its dialog opened: the identity record, the
// parameter block and a system's data block, byte for byte. A component
// that is no TUrKomp has only its identity copied.
class TKomponentenkopie {
 public:
  explicit TKomponentenkopie(TAbstractKomp& komponente);
  bool KennungGeaendert() const;
  // The parameter block or the system's data block differs.
  bool ParameterGeaendert() const;
  // Puts all three back.
  void StelleWiederHer() const;

 private:
  TAbstractKomp& m_komponente;
  TKomponentenKennung m_kennung;
  std::vector<uint8_t> m_parameter;
  std::vector<uint8_t> m_systemblock;
};

// A numeric field shows (wert + plin) * f + plout of the stored value and
// stores (angezeigt - plout) / f - plin; a factor 0 counts as 1.
double NeditAnzeigewert(double wert, double f, double plin, double plout);
double NeditSpeicherwert(double angezeigt, double f, double plin, double plout);

// The name under which a component is saved in its library folder:
// manufacturer and type, every character a file name may not hold replaced
// by '_', a number added while the folder holds a file of that name,
// ".kom".
std::string Bibliotheksdateiname(const TKomponentenKennung& kennung, const std::string& ordner);

// A field the variation list marks as variable: its tag becomes 200 plus its
// last two digits (0 gives 200, 4 gives 204, 205 stays).
int32_t VariationsTag(int32_t tag);
// A field may be picked for the variation when the hundreds digit of its
// tag is 2.
bool FuerVariationFreigegeben(int32_t tag);

// One numeric field in the parameter list of the quality test.
struct TParameterlistenfeld {
  std::string Dialog;      // the form's name
  std::string Komponente;  // the component's class name
  std::string Seite;       // caption of the page holding the field
  std::string Titel;       // text of its label
  std::string Name;        // its control name
  std::string Minimum, Maximum;
  int32_t Tag = 0;
  int32_t Position = 0;  // byte offset in the parameter block; 0 when not bound
};
// "DLG=...|KOMP=...|LABEL=...|TITEL=...|NAME=...|MIN=...|MAX=...|TAG=...|
// Rel_D_P=...", an empty part written as a blank, an unbound position as
// "relDP: Noch nicht Implementiert".
std::string Parameterlistenzeile(const TParameterlistenfeld& feld);
