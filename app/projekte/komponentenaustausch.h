// komponentenaustausch.h: copying a component to the component clipboard,
// pasting it over a fitting component, and exchanging a component for one
// of the component library.
//
// The clipboard is two things: the clipboard file (a component file) and
// the system clipboard's text, which holds the copied component's class
// group. A paste is offered only while both agree, so a text that another
// program put on the clipboard withdraws it until the next copy.
#pragma once

#include <string>

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/kern/zwischenablage.h"

// Writes the component with its tree as a component file and puts the
// component's class group on the clipboard. Raises as the file writer.
void KopiereKomponente(TAbstractKomp& komponente, const std::string& datei, TZwischenablage& ablage);

// Whether the clipboard file can be pasted over the component: the file
// exists, the class group at its head and the component's class group both
// equal the clipboard text (letter case ignored), and every item of the
// first field of the component's display-name text (up to "|", a
// ";"-separated list) occurs in the stored component's option text.
bool EinfuegenMoeglich(TAbstractKomp* komponente, const std::string& datei, const std::string& ablagetext);

// The filter a library choice for the component starts from: its system's
// maker filter followed by the component's display-name text.
std::string Bibliotheksfilter(TAbstractKomp& komponente);

// One exchange command on a component tree; made for the command and freed
// after it.
class TKomponentenAustausch {
 public:
  // The library exchange of `komponente`: it is the target, its owner the
  // component worked on.
  explicit TKomponentenAustausch(TAbstractKomp* komponente);
  // The paste of `datei` over `komponente`; without the file there is no
  // target and no file.
  TKomponentenAustausch(const std::string& datei, TAbstractKomp* komponente);

  TAbstractKomp* Ziel = nullptr;
  TAbstractKomp* Komponente = nullptr;
  std::string Datei;

  // The root of Komponente's tree.
  TAbstractKomp* Wurzel() const;
  // Prepares the root for a run again (vorausrechne, initrechne not full).
  void BereiteWurzelVor();
  bool EinfuegenMoeglich(const std::string& ablagetext) const;
  // Pastes the file over Komponente. A component with an owner is replaced
  // in place (its settings taken over) and nullptr comes back; a component
  // without one is the system: a new system is loaded from the file with
  // the window reference and handed back, and the caller puts it in the old
  // one's place. Nothing happens (nullptr) without a component or file.
  // Raises QuelException when the file does not fit (another class group, a
  // file that holds no system for the system); the tree then stays.
  TKomponentenPlatz Einfuegen(TKomponentenFabrik fabrik, TFensterHandleRef fenster);
  // The library file chosen for Ziel in the common load dialog; "" when
  // cancelled or when no dialog is bound.
  std::string DateiWaehlen() const;
  static bool DateiVorhanden(const std::string& datei);
  // Exchanges Ziel for the library file chosen with DateiWaehlen; false
  // when none was chosen. Raises as the tree's replacement.
  bool AusDateiErsetzen();
};

// The library file chosen in the common load dialog for the component's
// class group with the filter; "" when cancelled or not bound.
std::string WaehleBibliotheksdatei(TAbstractKomp& komponente, const std::string& filter);
