/*
 * Wraps one component, created from a class group and a class name, and passes loading, selection,
 * simulation and drawing data on to it. The wrapper itself answers for the owner, the place class
 * and the database questions. Changes such as scheme codes and alternative picture names are
 * written into the identification record of the component concerned, where later calls read them.
 * Once done has run there is no delegate any more; several methods check for that and then give an
 * empty answer.
 */
#include "plugins/hersteller/basis/delegationsobj.h"

#include <atomic>
#include <string_view>
#include <unistd.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/bildladen.h"

namespace {

// The scheme codes of the Halvorn systems by their registered class name.
struct THalvornsystem {
  std::string_view Klasse;
  const char* Typ;
};
// Names are compared in full because some begin with others: THVSATYPA gives "HV A1", but
// THVSATYPA_HZG gives "HV A3".
constexpr THalvornsystem Halvornsysteme[] = {
    {"THVSATYPA", "HV A1"},         {"THVSATYPB", "HV A2"},       {"THVSATYPA_HZG", "HV A3"},
    {"THVSATYPA_WTHZG", "HV A3.2"}, {"THVSATYPB_HZG", "HV A4"},   {"THVSAKOMBI", "HV A5"},
    {"THVSAORVATB", "HV B1"},       {"THVSASBKOMBI", "HV B3"},    {"THVSASBTYPA", "HV Kavelo-1"},
    {"THVSASBTYPA_HZG", "HV Kavelo-2"},
};

void zeige(const std::string& text) { MeldungsDialog(text, mtInformation, mbOKOnly, 0, mbOK); }

// Turns a class name into a picture name, for example TFlachkollektor into Flachkollektor. The
// first character is dropped whatever it is; the test for empty is needed because substr(1) would
// throw there.
std::string ohneErstesZeichen(const std::string& text) { return text.empty() ? text : text.substr(1); }

}  // namespace

// The group and class names are kept beside the delegate, so getPlatzklasse can still answer after
// done has released it.
TDelegationsObj::TDelegationsObj(const TDelegat& delegat)
    : m_delegat(ErzeugeKomponente(delegat.Klassengruppe, delegat.Klassenname)),
      m_eigenname(delegat.Eigenname),
      m_bibliothek(delegat.Bibliothek),
      m_standardgruppe(delegat.Klassengruppe),
      m_standardklasse(delegat.Klassenname) {}

TDelegationsObj::~TDelegationsObj() = default;

TAbstractKomp* TDelegationsObj::getSelbst() { return m_delegat.get(); }

TAbstractKomp* TDelegationsObj::getmyowner() {
  // A wrapper loaded without owner owns its delegate: it is the root then,
  // not its own owner, so every walk up the tree ends.
  if (m_delegat) {
    TAbstractKomp* owner = m_delegat->getmyowner();
    return owner == this ? nullptr : owner;
  }
  if (Pfade().Qualitaetsmodus) zeige(_("Delegationsfehler!?"));
  return nullptr;
}

void TDelegationsObj::getSpeedButtonName(std::string& name) { name = m_eigenname + "_spbtn"; }

// A number other than the delegate's own leaves gefunden false and the other outputs untouched. If
// the picture cannot be loaded or saved, gefunden goes back to false, but file name and caption
// stay filled, so callers must go by gefunden.
void TDelegationsObj::exportierePalettenbild(int32_t nummer, std::string& datei, bool& gefunden,
                                             std::string& beschriftung) {
  gefunden = false;
  const TUrKomp* delegat = SelbstAls<TUrKomp>(m_delegat.get());
  if (delegat == nullptr || nummer != delegat->Palettenbildnummer()) return;
  // A name of its own: two windows may export at the same time.
  static std::atomic<uint32_t> laufend{0};
  // The process number separates running programs and the counter separates calls within one: the
  // third export of process 4711 is palette_4711_3.bmp. The name carries no folder; the file goes
  // to Benutzerpfad.
  datei = "palette_" + std::to_string(::getpid()) + "_" + std::to_string(++laufend) + ".bmp";
  beschriftung = delegat->Palettenbeschriftung();
  gefunden = true;
  std::string knopf;
  getSpeedButtonName(knopf);
  // An own name TAbc becomes the button name TAbc_spbtn and, without its first letter, the library
  // file ABC_SPBTN.bmp.
  const std::unique_ptr<TBild> bild = ladeBibliotheksbild(ohneErstesZeichen(knopf));
  if (!bild || !bild->Speichern(Pfade().Benutzerpfad + datei)) gefunden = false;
}

// A second call returns at once, so the shared Urkompindex is lowered just once per wrapper.
void TDelegationsObj::done() {
  if (!m_delegat || m_beendet) return;
  // The delegate keeps no overlay pictures of its own: its done releases
  // all it holds.
  m_delegat.reset();
  m_beendet = true;
  --Pfade().Urkompindex;
}

// The scheme code is stored in the delegate before it is asked for its line, so the line can
// already contain it. The code stays there afterwards; a class outside the table keeps its Typ.
bool TDelegationsObj::getladeinfoZeile(Ladeinfo& info) {
  TKomponentenKennung kennung;
  m_delegat->getKennung(kennung);
  for (const THalvornsystem& s : Halvornsysteme) {
    if (kennung.Klassenname.bytes() != s.Klasse) continue;
    kennung.Typ = s.Typ;
    m_delegat->setKennung(kennung);
    break;
  }
  return m_delegat->getladeinfoZeile(info);
}

void TDelegationsObj::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                            TFensterHandleRef fenster) {
  // Without an owner the wrapper enters itself, which is the case getmyowner turns into null.
  m_delegat->laden(mitUnterkomponenten, owner != nullptr ? owner : this, puffer, fenster);
}

bool TDelegationsObj::isSelected(TPunkt punkt, TAbstractKomp*& gefunden) {
  const bool treffer = m_delegat->isSelected(punkt, gefunden);
  // Callers know the wrapper and not its delegate, so a hit on the delegate is reported as the
  // wrapper. A hit on a subcomponent passes unchanged.
  if (gefunden == m_delegat.get()) gefunden = this;
  return treffer;
}

void TDelegationsObj::ersetzeAusDatei(TAbstractKomp*& unterkomponente, const std::string& datei, bool uebernehmen) {
  m_delegat->ersetzeAusDatei(unterkomponente, datei, uebernehmen);
  m_delegat->setzekomponenten();
}

void TDelegationsObj::getTextNachName(const std::string& typ, std::string& text) {
  if (m_delegat) m_delegat->getTextNachName(typ, text);
}

// The errors are shown after the run has returned, one dialog per entry.
void TDelegationsObj::simuliere(TSimulationsLauf& lauf) {
  if (!m_delegat) return;
  m_delegat->simuliere(lauf);
  for (const TErrorRec& fehler : m_delegat->getFehlerliste()) zeige(fehler.Meldung);
}

bool TDelegationsObj::istDatenbankKomponente() { return false; }
TAbstractKomp* TDelegationsObj::waehleAusDatenbank(TAbstractKomp*, int32_t) { return nullptr; }

TAbstractKomp* TDelegationsObj::createComponent(TAbstractKomp* owner, TKomponentenFabrik fabrik,
                                                const std::string& klassenname, const std::string& klassengruppe) {
  return TUrKomp::ErzeugeMitAnzeigename(owner, fabrik, klassenname, klassengruppe);
}

void TDelegationsObj::getDatenbankName(std::string& name) { name.clear(); }
bool TDelegationsObj::hatProduktsuche() { return false; }
int32_t TDelegationsObj::ladeAusDatenbank(const std::string&, const std::string&) { return 0; }
TAbstractKomp* TDelegationsObj::getSystem() { return m_delegat ? m_delegat->getSystem() : nullptr; }

// Gives the names from construction, not those now in the delegate's identification.
void TDelegationsObj::getPlatzklasse(std::string& gruppe, std::string& name) {
  gruppe = m_standardgruppe;
  name = m_standardklasse;
}

// Searches depth first and ignores case. A match is not searched further below, but its siblings
// still are, so with several matches the last one visited stays in ergebnis. Without a match
// ergebnis is not touched, so the caller must preset it to null.
void TDelegationsObj::sucheInBaum(TAbstractKomp*& ergebnis, TAbstractKomp* start, std::string_view klasse) {
  if (start == nullptr) return;
  if (GleichOhneGross(start->getKennungPtr()->Klassenname.bytes(), klasse)) {
    ergebnis = start;
    return;
  }
  for (TKomponentenPlatz& platz : start->getUnterkomponenten()) sucheInBaum(ergebnis, platz.get(), klasse);
}

TAbstractKomp* TDelegationsObj::sucheKomponente(std::string_view klasse) const {
  TAbstractKomp* gefunden = nullptr;
  sucheInBaum(gefunden, m_delegat.get(), klasse);
  if (gefunden == nullptr && klasse == "TKombiSpWT") sucheInBaum(gefunden, m_delegat.get(), "TKombiSpTank");
  return gefunden;
}

void TDelegationsObj::setzeExtrabitmaps(std::span<const std::string> zeilen) const {
  // Classes that stand in for another where a system holds a variant.
  static constexpr std::pair<std::string_view, std::string_view> Ersatzklassen[] = {
      {"TFlachkollektor", "Troehrenkollektor"},
      {"TFlachkollektor", "TAbsorberMatte"},
      {"TKombiSpWT", "TKombiSpTank"},
  };
  // Each line holds a class and a picture name separated by a tab. A class that is not found costs
  // a message, and the remaining lines are still handled.
  for (const std::string& zeile : zeilen) {
    std::string klasse = zeile, bild = zeile;
    SchneideFeld(klasse, 1, '\t');
    SchneideFeld(bild, 2, '\t');
    TAbstractKomp* komponente = sucheKomponente(klasse);
    // The table order is the order of preference: for TFlachkollektor first Troehrenkollektor,
    // then TAbsorberMatte. The variable klasse keeps the requested name, so the message below
    // names that one.
    for (const auto& [eigene, ersatz] : Ersatzklassen)
      if (komponente == nullptr && klasse == eigene) komponente = sucheKomponente(ersatz);
    if (komponente == nullptr) {
      zeige(klasse + _(" in setze extrabitmaps nicht gefunden"));
      continue;
    }
    setzeAlternativesBild(*komponente, bild);
  }
}

// Reads the whole record, changes two fields and writes it back, so the other fields survive. The
// picture only appears once ladeEigenesBild evaluates them; names are cut to 255 bytes.
void TDelegationsObj::setzeAlternativesBild(TAbstractKomp& komponente, std::string_view bild) {
  TKomponentenKennung kennung;
  komponente.getKennung(kennung);
  kennung.AlternativesBild = 1;
  kennung.AlternativerBildname = bild.substr(0, 255);
  komponente.setKennung(kennung);
}

void TDelegationsObj::erzeugeSchemabild() {
  if (m_delegat->getBild() != nullptr) return;
  int32_t x = 0, y = 0;
  getPosition(x, y);
  std::unique_ptr<TBild> bild = NeuesBild(x + 20, y + 20);
  if (!bild) return;  // no drawing backend: no scheme
  // The corners are the first and last pixel: a position of 300, 200 gives a picture of 320 by
  // 220, filled up to 319, 219.
  bild->Zeichenflaeche().FuelleRechteck({0, 0, bild->Breite() - 1, bild->Hoehe() - 1}, FarbeWeiss);
  m_delegat->setBild(std::move(bild));
}

// Replaces every direct child of that class, not deeper ones, and compares case exactly, unlike
// sucheInBaum. An exception ends the loop with a message; places already replaced stay so.
void TDelegationsObj::ersetzeKompAusKompliste(const std::string& alteKlasse, const std::string& klassengruppe,
                                              const std::string& neueKlasse, TFensterHandleRef fenster) {
  try {
    for (TKomponentenPlatz& platz : m_delegat->getUnterkomponenten()) {
      if (platz && platz->getKennungPtr()->Klassenname.bytes() == alteKlasse)
        ersetzePlatz(platz, klassengruppe, neueKlasse, fenster);
    }
  } catch (const std::exception&) {
    zeige(_("Fehler in Ersetze Komp aus Kompliste"));
  }
}

void TDelegationsObj::ersetzePlatz(TKomponentenPlatz& platz, const std::string& klassengruppe,
                                   const std::string& neueKlasse, TFensterHandleRef fenster) {
  // The old component is released before the new one is created. If creation fails the place stays
  // empty, which is why loops over the places must test them.
  platz.reset();
  TKomponentenPlatz neu(ErzeugeKomponente(klassengruppe, neueKlasse));
  if (!neu) {
    zeige(_("Morobj nicht gefunden: ") + neueKlasse);
    return;
  }
  // The owner is the delegate, not the wrapper, because the place belongs to the delegate. The
  // component enters the place only after init has succeeded.
  neu->init(true, "", fenster, m_delegat.get(), 0, 0);
  platz = std::move(neu);
}

// Picks the picture in stages: a name without ".bmp" comes from the library, one with it from
// ExtraBitmapPfad. If that file is missing, this is reported and the library picture of the class
// is tried, then the standard picture of the class given at construction.
void TDelegationsObj::ladeEigenesBild(TPunkt ursprung, TPunkt& untenRechts) {
  TUrKomp& delegat = SelbstRef<TUrKomp>(*m_delegat);
  TKomponentenKennung kennung;
  delegat.getKennung(kennung);
  kennung.ZeichenX = ursprung.X;
  kennung.ZeichenY = ursprung.Y;
  delegat.setKennung(kennung);
  const std::string ohneT = ohneErstesZeichen(kennung.Klassenname.str());
  delegat.setBilddatei("");
  const std::string name = kennung.AlternativesBild != 0 ? kennung.AlternativerBildname.str() : ohneT + ".bmp";
  std::unique_ptr<TBild> bild;
  if (name.find(".bmp") == std::string::npos) {
    bild = ladeBibliotheksbild(name);
  } else if (const std::string datei = Pfade().ExtraBitmapPfad + name; BilddateiVorhanden(datei)) {
    bild = LadeBilddatei(datei);
  } else {
    MeldeFehlendeBilddatei(datei);
    delegat.setBilddatei(ohneT);
    bild = ladeBibliotheksbild(ohneT);
    if (!bild) bild = LadeBildOderRessource(Pfade().StandardBitmapPfad + ohneErstesZeichen(m_standardklasse) + ".bmp",
                                            ohneErstesZeichen(m_standardklasse));
  }
  // The size has to be read before the picture is moved into the delegate. Without a picture the
  // lower right corner equals the origin.
  untenRechts = {ursprung.X + (bild ? bild->Breite() : 0), ursprung.Y + (bild ? bild->Hoehe() : 0)};
  delegat.setBild(std::move(bild));
}

std::unique_ptr<TBild> TDelegationsObj::ladeBibliotheksbild(const std::string& name) const {
  // A library's pictures lie in a folder of its own, so that equal names in
  // two libraries stand for different pictures.
  return LadeBildOderRessource(Pfade().BinBilderpfad + m_bibliothek + "/" + Grossbuchstaben(name) + ".bmp", name);
}
