// projektbaum.h: the project tree without windows: which variants a
// project has and how each is shown, the component tree of an open
// variant, the name of a closed one read from its file, and the rules of
// the tree's two popup menus.
//
// The tree window (Tprjbaumform) turns the nodes into tree items; a rebuild
// reads every closed variant's file, so that one buffer serves all of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/komponenten/abstraktkomp.h"

class TKomponentenpuffer;
class Projekt;

// A variant of the project while the tree is built: an open one with its
// system, a closed one (no system) with its file's full path.
struct TVarianteneintrag {
  TAbstractKomp* Anlage = nullptr;
  std::string Pfad;
};

// One node of the tree. A component node carries its component (the node of
// an open variant carries the variant's system); the node of a closed
// variant carries the full path of its file; the root carries neither.
struct TProjektbaumKnoten {
  std::string Text;
  TAbstractKomp* Komponente = nullptr;
  std::string Pfad;
  std::vector<TProjektbaumKnoten> Kinder;
};

// The variants in the order the tree shows them. `dateien` are the variant
// files of the project folder (no system), `fenster` the open variant
// windows in window order (their system, the project folder joined with
// the window's file name). A window whose path equals a file's hands that
// entry its system; the windows that match no file (a variant not saved
// yet, a file the folder no longer lists) come first, in reverse window
// order.
std::vector<TVarianteneintrag> VerbindeVarianteneintraege(std::vector<TVarianteneintrag> dateien,
                                                          const std::vector<TVarianteneintrag>& fenster);

// The full paths of the files ending in ".var" (letter case ignored) in the
// folder, sorted by name; none when the folder cannot be read.
std::vector<std::string> Variantendateien(const std::string& ordner);

// Adds the node of `komponente` below `eltern`, and below it the nodes of its
// sub-components in place order. A component whose management record has
// its first or its last byte cleared gets no node: its sub-components hang
// on `eltern` instead.
void FuegeKomponentenbaumHinzu(TProjektbaumKnoten& eltern, TAbstractKomp& komponente);

// The designation of the variant stored in the file: its component is made
// through the installed factory, loaded from `puffer` (emptied first) and
// asked for its detail designation, then freed. Empty when the file cannot
// be read (a file larger than the buffer among them) or its class cannot
// be made. A failure to read or load is shown with its message; a
// component that loaded in part still gives its designation.
std::string LiesVariantenname(const std::string& pfad, TKomponentenpuffer& puffer);

// The tree of the project: the root with the project's name and one node per
// variant in the order of VerbindeVarianteneintraege, an open variant with
// its component tree, a closed one as a leaf named from its file. Nothing
// without a project.
std::optional<TProjektbaumKnoten> ErstelleProjektbaum(const Projekt* projekt,
                                                      const std::vector<TVarianteneintrag>& fenster);

// Whether the component is in one of the trees; a node's component is used
// only while it is, since a variant window may have freed it meanwhile.
bool KomponenteVorhanden(const std::vector<TAbstractKomp*>& anlagen, const TAbstractKomp* komponente);

// The items of the popup of variant nodes and system nodes.
struct TAnlagenpopupZustand {
  bool Oeffnen = false, Schliessen = false, Loeschen = false, Eigenschaften = false, Kopieren = false,
       Einfuegen = false, FensterZeigen = false;
};
// `komponentenknoten`: the selected node carries a component (an open
// variant's system); `schreibbar`: that variant runs no simulation;
// `fensterFrei`: fewer than eight variant windows are open.
TAnlagenpopupZustand Anlagenpopupzustand(bool komponentenknoten, bool schreibbar, bool einfuegbar, bool fensterFrei);

// The items of the popup of the components below a system.
struct TBaumKomponentenpopupZustand {
  bool Eigenschaften = false, Kopieren = false, Einfuegen = false;
  bool Auswaehlen = false;         // shown
  bool AuswaehlenAktiv = false;    // enabled when shown
};
// A component that may be chosen anew (low byte of its choice field) offers
// "&AuswaEhlen" while its management record lists it in the menus or in the
// dialogs' steps; a part of a combination tank of another kind than 0 or 8
// offers neither copy, paste, its dialog nor a new choice.
TBaumKomponentenpopupZustand BaumKomponentenpopupzustand(TAbstractKomp& komponente, bool schreibbar, bool einfuegbar);
