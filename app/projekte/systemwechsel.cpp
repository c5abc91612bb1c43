/*
 * Brings a new system in for an old one and moves matching components across one at a time, each
 * as a copy in the clipboard file. LadeNeueAnlage drives the change: it loads and renames the
 * system, then either starts the take-over or passes the weather selection on, and sets the window
 * reference last. UebernehmeKomponenten repeats single passes that share three sets of component
 * pointers. Both trees are flattened afresh in each pass, because a replacement changes the new
 * one. The functions that build the user's texts change neither system.
 */
#include "app/projekte/systemwechsel.h"

#include <array>
#include <set>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladedialog.h"

namespace {

// The places of a tree, depth-first: the root at 0, at most 300 after it.
constexpr size_t AnzahlPlaetze = 301;
using TPlaetze = std::array<TAbstractKomp*, AnzahlPlaetze>;

// `anzahl` is shared by the whole recursion, so the limit counts the tree and not one branch;
// components after the 301st are left out. A root with the children A and B, where A holds A1,
// gives root, A, A1, B.
void sammle(TAbstractKomp* komponente, TPlaetze& plaetze, size_t& anzahl) {
  if (komponente == nullptr || anzahl >= AnzahlPlaetze) return;
  plaetze[anzahl++] = komponente;
  TAbstractKomp* kind = nullptr;
  komponente->ersteUnterkomponente(kind);
  while (kind != nullptr && anzahl < AnzahlPlaetze) {
    sammle(kind, plaetze, anzahl);
    komponente->naechsteUnterkomponente(kind);
  }
}

TPlaetze plaetzeVon(TAbstractKomp& wurzel) {
  // Zeroed first, so that unused places are nullptr; callers get no count and must test each
  // place.
  TPlaetze plaetze{};
  size_t anzahl = 0;
  sammle(&wurzel, plaetze, anzahl);
  return plaetze;
}

std::string klassenname(TAbstractKomp& komponente) { return komponente.getKennungPtr()->Klassenname.str(); }

// Only the flag matters here; the call also fills the text, which is dropped.
bool uebernehmbar(TAbstractKomp& komponente) {
  bool flag = false;
  std::string text;
  komponente.getAnzeigename(flag, text, 255);
  return flag;
}

bool kindVertraeglich(uint8_t art) { return art == 0 || art == 8; }

// One pass: carries the first fitting old component over; false when none
// fits. `belegt` holds the new tree's components that came from the old
// tree, `verschoben` the old components carried over (with their
// sub-components, which went along), `gescheitert` those whose replacement
// failed.
bool uebernimmEine(TAbstractKomp& alt, TAbstractKomp& neu, const std::string& datei, TZwischenablage& ablage,
                   std::set<TAbstractKomp*>& belegt, std::set<TAbstractKomp*>& verschoben,
                   std::set<TAbstractKomp*>& gescheitert) {
  const TPlaetze neuePlaetze = plaetzeVon(neu);
  const TPlaetze altePlaetze = plaetzeVon(alt);
  for (TAbstractKomp* ziel : neuePlaetze) {
    // A replacement goes through the target's owner, so a component without one cannot be a
    // target.
    if (ziel == nullptr || belegt.contains(ziel) || ziel->getmyowner() == nullptr) continue;
    for (TAbstractKomp* quelle : altePlaetze) {
      if (quelle == nullptr || quelle == &alt || verschoben.contains(quelle) || gescheitert.contains(quelle)) continue;
      // Targets and sources are both tried in tree order. With old stores S1 and S2 and new ones
      // N1 and N2 of one class, the first pass puts S1 over N1 and the second S2 over N2.
      if (klassenname(*quelle) != klassenname(*ziel) || !uebernehmbar(*quelle)) continue;
      KopiereKomponente(*quelle, datei, ablage);
      // Without a file there is nothing to load; false ends the whole take-over, and what has not
      // been carried yet is listed as left over.
      if (!TKomponentenAustausch::DateiVorhanden(datei)) return false;
      // The owner changes this pointer when the replacement succeeds, so an unchanged pointer is
      // the sign of failure.
      TAbstractKomp* ersetzt = ziel;
      ziel->getmyowner()->ersetzeAusDateiMitMeldung(ersetzt, datei, true);
      if (ersetzt == ziel) {
        // The replacement failed and was shown; the old component is left.
        gescheitert.insert(quelle);
        // Still true: the target stays free, and the next pass may find another old component for
        // it.
        return true;
      }
      // What came in takes nothing over any more, and what went is done.
      for (TAbstractKomp* k : plaetzeVon(*ersetzt))
        if (k != nullptr) belegt.insert(k);
      for (TAbstractKomp* k : plaetzeVon(*quelle))
        if (k != nullptr) verschoben.insert(k);
      return true;
    }
  }
  return false;
}

}  // namespace

bool KindVertraeglich(TAbstractKomp& alt, TAbstractKomp& neu) {
  return kindVertraeglich(alt.getKennungPtr()->Markierung) && kindVertraeglich(neu.getKennungPtr()->Markierung);
}

bool DatenUebernehmbar(TAbstractKomp& alt, TAbstractKomp& neu) {
  return KindVertraeglich(alt, neu) &&
         AnlagenAustauschbar(alt.getKennungPtr()->Typ.str(), neu.getKennungPtr()->Typ.str());
}

std::string SystemwechselFrage(TAbstractKomp& alt, TAbstractKomp& neu) {
  const std::string name = alt.getKennungPtr()->Name.str();
  std::string text =
      Format(_("Mit der Auswahl einer neuen Anlagenhydraulik werden die Daten der bestehenden Variante (%s) "
               "uEberschrieben!"),
             {name}) +
      "\r\n\r\n\r\n";
  if (DatenUebernehmbar(alt, neu))
    return text + _("Sollen die Eingabedaten der bestehenden Variante soweit wie moEglich uEbernommen werden?\r\n");
  return text + Format(_("%s uEberschreiben?"), {name});
}

std::vector<std::string> UebernehmeKomponenten(TAbstractKomp& alt, TAbstractKomp& neu, const std::string& datei,
                                               TZwischenablage& ablage) {
  std::set<TAbstractKomp*> belegt, verschoben, gescheitert;
  // The work is done in the condition. Each true result puts one more old component into
  // `verschoben` or `gescheitert`, which later passes skip, so the loop ends after at most 300 of
  // them.
  while (uebernimmEine(alt, neu, datei, ablage, belegt, verschoben, gescheitert)) {
  }
  std::vector<std::string> rest;
  for (TAbstractKomp* komponente : plaetzeVon(alt))
    if (komponente != nullptr && komponente != &alt && !verschoben.contains(komponente))
      rest.push_back(Uebersetze(komponente->getKennungPtr()->Name.str()));
  return rest;
}

std::string NichtUebernommenText(const std::vector<std::string>& namen) {
  if (namen.empty()) return {};
  std::string text = _("Folgende Komponenten wurden nicht uEbernommen:") + std::string("\r\n");
  for (const std::string& name : namen) text += name + "\r\n";
  return text;
}

TSystemwechsel LadeNeueAnlage(TAbstractKomp* alt, bool uebernehmen, const std::string& datei, bool wetterBehalten,
                              TKomponentenFabrik fabrik, TFensterHandleRef fenster, const std::string& ablagedatei,
                              TZwischenablage& ablage) {
  TSystemwechsel wechsel;
  wechsel.Anlage = LadeAnlage(fabrik, fenster, datei);
  // A reference to the live record: the template's name must be read before setKennung puts the
  // old name there.
  TKomponentenKennung& kennung = *wechsel.Anlage->getKennungPtr();
  wechsel.Vorlagenname = kennung.Name.str();
  if (alt == nullptr) return wechsel;
  // A copy, so that only the name comes from the old system and the type and kind stay those of
  // the new one.
  TKomponentenKennung umbenannt = kennung;
  umbenannt.Name = alt->getKennungPtr()->Name;
  wechsel.Anlage->setKennung(umbenannt);
  if (uebernehmen) {
    if (alt->getKennungPtr()->Typ.str() == wechsel.Anlage->getKennungPtr()->Typ.str()) {
      wechsel.Anlage.reset();
      return wechsel;
    }
    wechsel.NichtUebernommen = UebernehmeKomponenten(*alt, *wechsel.Anlage, ablagedatei, ablage);
  } else if (wetterBehalten) {
    TWetterAuswahl auswahl{};
    if (HoleWetterdaten(*alt, &auswahl)) UebertrageWetterdaten(*wechsel.Anlage, &auswahl);
  }
  // After the take-over, so that components brought in from the old tree get the reference too.
  SetzeFensterhandleRekursiv(wechsel.Anlage.get(), fenster);
  return wechsel;
}

void SetzeFensterhandleRekursiv(TAbstractKomp* komponente, TFensterHandleRef fenster) {
  if (komponente == nullptr) return;
  komponente->setFensterHandleRef(fenster);
  // Walks the owned places directly, so the limit of 301 does not apply here; empty places are
  // skipped.
  for (TKomponentenPlatz& platz : komponente->getUnterkomponenten())
    if (platz) SetzeFensterhandleRekursiv(platz.get(), fenster);
}

std::string WaehleVorlagendatei() {
  TLadeauftrag auftrag;
  auftrag.Ordner = Pfade().Schablonenpfad;
  auftrag.Interaktiv = true;
  auftrag.Kennung.Klassengruppe = "Solaranlagen";
  return RufeLadedialog(auftrag);
}
