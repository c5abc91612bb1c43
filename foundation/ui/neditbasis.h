// neditbasis.h: what the two numeric edits with units (nedit.h, advnedit.h)
// share: the quantity and its key, the factor and offset of the unit shown,
// the limits, and the hard checks of a typed number.
//
// Values are given and returned in base units and shown in the user's units:
// shown = (base - OffSet) / Faktor. Limits are base values written with '.'.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "foundation/einheiten/formelstring.h"
#include "foundation/einheiten/nfeld.h"

class QLineEdit;
class QObject;
class QWidget;
class TEinheiten;

enum TZahlentyp : uint8_t { TReal, TInteger };


// Lets a form show a value its own way: given the base value and the
// quantity's key, it may change the text, the unit name, factor and offset.
using TCalculateEvent = std::function<void(double r, const std::string& Fstring, std::string& ZahlStr,
                                           std::string& EinhStr, double& Faktor, double& OffSet)>;
// Called before a soft limit is questioned (zuklein: below the minimum); it
// may change the message template, the question, whether a box is shown and
// whether the user may go on.
using TValidateEvent = std::function<void(QObject* Sender, bool zuklein, std::string& MessagestringFehler,
                                          std::string& MessagestringFrage, bool& showdialog, bool& canexit)>;

// The wording of the sign messages differs between the plain edit and the
// panel edit ("0" and "0 ").
enum class TNEditArt { Einfach, Panel };

class TNEditKern {
 public:
  // Sets the quantity and takes its key ("???" for quantities without one).
  void SetzeGroesse(TFormelstring groesse);
  TFormelstring Groesse() const { return m_groesse; }
  const std::string& Schluessel() const { return m_schluessel; }
  // False when a units table is linked whose keys lack this key (letter
  // case ignored).
  bool SchluesselInTabelle() const;

  const TEinheiten* Einheiten = nullptr;  // not owned
  TWertebereich WerteB = StandardWertebereich;
  TZahlentyp Zahlentyp = TReal;
  double Faktor = 1.0;  // of the unit shown
  double OffSet = 0.0;
  double Wert = 0.0;  // the last base value shown

  // A limit: the text kept, its value read with '.' as far as it is a number.
  // Returns the position (from 1) of the first character that cannot be read,
  // 0 when the whole text was read.
  size_t SetzeMinimum(const std::string& text) { return setzeGrenze(text, m_minimumText, m_minimum); }
  size_t SetzeMaximum(const std::string& text) { return setzeGrenze(text, m_maximumText, m_maximum); }
  const std::string& MinimumText() const { return m_minimumText; }
  const std::string& MaximumText() const { return m_maximumText; }
  double Minimum() const { return m_minimum; }
  double Maximum() const { return m_maximum; }
  // Puts every limit other than 0 on a round number of the unit shown: read
  // again from its text, converted, rounded to two significant digits and
  // converted back. Nothing happens while the factor is 1.
  void RundeGrenzen();

  // A base value in the unit shown.
  double Angezeigt(double basis) const { return (basis - OffSet) / Faktor; }
  // The base value of a shown number.
  double Basis(double angezeigt) const { return angezeigt * Faktor + OffSet; }

  // The reason why a typed text (already normalised) is refused, empty when
  // it passes: format, strict limits, zero and sign rules.
  std::string HarterFehler(const std::string& text, TNEditArt art) const;

 private:
  static size_t setzeGrenze(const std::string& text, std::string& ziel, double& wert);

  TFormelstring m_groesse = TFormelstring::Pseudoeinheit;
  std::string m_schluessel = "?";
  std::string m_minimumText = "0";
  std::string m_maximumText = "0";
  double m_minimum = 0.0;
  double m_maximum = 0.0;
};

// A unit name as the unit label shows it: translated; the empty name stays
// empty (the catalogue's header hides behind the empty msgid).
std::string UebersetzteEinheit(const std::string& name);

// Reads a typed, normalised text in the user's number format, blanks around it
// allowed; an empty text is 0. False when it is no number.
bool LiesEingabe(const std::string& text, double& wert);

// Sets the edit's text in full: Qt cuts a text to the length allowed for
// typing, so that length grows to the text's where it is shorter.
void SetzeTextGanz(QLineEdit& edit, const std::string& text, int maxLaenge);

// After a refused input: the control's window comes to the front, the tab page
// that holds it becomes current and it gets the focus.
void ZeigeFehlerhaftesFeld(QWidget& feld);
// Only the tab page and the focus, without raising the window.
void AktiviereReiterUndFokus(QWidget& feld);
// Only raising the window.
void HoleFensterNachVorn(QWidget& feld);
// The widget's own flags, whatever its parents say: enabled, and hidden on
// purpose (a control of a form not yet shown is not hidden).
bool SelbstAktiv(const QWidget& feld);
bool SelbstVerborgen(const QWidget& feld);
