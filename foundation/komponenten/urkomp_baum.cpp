// Changing a component tree: creating by class, removing and replacing
// sub-components, finding components by their identity.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/urkomp.h"

#include <filesystem>

namespace {

// The display name a component gets when it is created by class name.
struct TKlassenAnzeigename {
  const char* klasse;
  const char* anzeigename;
};
// ErzeugeMitAnzeigename searches these rows from the top, ignoring case, and creates nothing for a
// class that has no row. Different classes may share one display name.
constexpr TKlassenAnzeigename klassenAnzeigenamen[] = {
    {"Tbrenner_mod", "Heizkessel"},
    {"TWWspmon", "Monovalenter Warmwasserspeicher"},
    {"TWWspbiv", "Bivalenter Warmwasserspeicher"},
    {"Thzgpuffersp", "Heizungspufferspeicher"},
    {"Tkombispwt", "Kombispeicher"},
    {"Tkombisptank", "Kombispeicher"},
    {"TPufferspeicher", "Heizungspufferspeicher"},
    {"TFlachKollektor", "Flachkollektor"},
    {"TAbsorberMatte", "AbsorberMatte"},
    {"Troehrenkollektor", "Roehrenkollektor"},
    {"TSolarAirCollector", "Luftkollektor"},
    {"Tpufferspeicherorvat", "Pufferspeicher"},
    {"Twwspeicherorvat", "Warmwasser-Bereitschaftsspeicher"},
    {"TExternerwt", "externerWT"},
    {"Tspeicher03", "Pufferspeicher"},
    {"TWpLuftWasser", "Luft-Wasser-WaErmepumpe"},
    {"TWP", "Sole-Wasser-WaErmepumpe"},
    {"TWqaEWS", "ErdwaErmesonde"},
    {"TWqaLuft", "Luft als WaErmequelle"},
};

// The file through which a replaced component hands its settings to the new one.
std::string uebergabedatei() { return Pfade().Temppfad + "SaveLoadData.txt"; }

// The error code overload does not throw: a file that is already gone is no error, and a failed
// removal is ignored.
void loescheUebergabedatei() {
  std::error_code fehler;
  std::filesystem::remove(uebergabedatei(), fehler);
}

// A null component gives an empty class group, so callers may ask about an empty place without
// checking first.
std::string klassengruppeVon(TAbstractKomp* komponente) {
  std::string gruppe;
  if (komponente) komponente->getKlassengruppe(gruppe);
  return gruppe;
}

// The index counts from zero and the message from one: index 2 on a component with 2 places reads
// as place 3 of 2.
[[noreturn]] void keinPlatz(const std::string& eigene, size_t index, size_t plaetze, const std::string& gruppe,
                            const std::string& klasse) {
  throw QuelException::Fmt(FehlerUnterkomponenteNichtLadbar,
                           "Die Komponente \"%s\" hat keinen Platz %d (sie hat %d PlaEtze) fuEr die Komponente mit "
                           "Klassengruppe \"%s\" und Klassenname \"%s\"!",
                           {eigene, index + 1, plaetze, gruppe, klasse});
}

}  // namespace

// With this empty list and no extra place, pruefePlatz refuses even index 0, so such a component
// takes no sub-components.
std::span<const TPlatzregel> TUrKomp::Platzregeln() const { return {}; }

// Null means that no place exists beyond the rows of Platzregeln.
const TPlatzregel* TUrKomp::Zusatzplatz() const { return nullptr; }

void TUrKomp::pruefePlatz(size_t index, const std::string& klassengruppe, const std::string& klassenname) const {
  const std::span<const TPlatzregel> regeln = Platzregeln();
  const std::string eigene = Kennung.Klassenname.str();
  // The extra place lies directly behind the last row. With three rows, indices 0 to 2 use the
  // rows, index 3 asks for the extra place, and index 4 is refused even if there is one.
  const TPlatzregel* zusatz = index == regeln.size() ? Zusatzplatz() : nullptr;
  // This must come before the row is read, because the span does not check its index.
  if (index >= regeln.size() && zusatz == nullptr) keinPlatz(eigene, index, Platzanzahl(), klassengruppe, klassenname);
  const TPlatzregel& regel = zusatz != nullptr ? *zusatz : regeln[index];
  if (PasstInPlatz(regel, klassengruppe, klassenname)) return;
  // The place has already refused the component here; the flag only selects the message, which
  // names the required class when the group alone is not enough.
  if (regel.NurDieseKlasse)
    throw QuelException::Fmt(FehlerUnterkomponenteNichtLadbar,
                             "Platz %d von \"%s\" nimmt nur eine Komponente der Klasse \"%s\" (Klassengruppe "
                             "\"%s\") auf, nicht Klassengruppe \"%s\" und Klassenname \"%s\"!",
                             {index + 1, eigene, regel.Klassenname, regel.Klassengruppe, klassengruppe, klassenname});
  throw QuelException::Fmt(FehlerUnterkomponenteNichtLadbar,
                           "Platz %d von \"%s\" nimmt nur eine Komponente der Klassengruppe \"%s\" auf, nicht "
                           "Klassengruppe \"%s\" und Klassenname \"%s\"!",
                           {index + 1, eigene, regel.Klassengruppe, klassengruppe, klassenname});
}

// The component itself says which group and class count for a place. For a wrapper these can
// differ from the class name it was created with, which erzeugeFuerPlatz relies on.
void TUrKomp::pruefePlatzFuer(size_t index, TAbstractKomp& komponente) const {
  std::string gruppe, klasse;
  komponente.getPlatzklasse(gruppe, klasse);
  pruefePlatz(index, gruppe, klasse);
}

// Returns a new component that is neither loaded nor put into the place; the caller owns it and
// must free it if a later step fails. It throws rather than returning null.
TAbstractKomp* TUrKomp::erzeugeFuerPlatz(size_t index, const std::string& klassengruppe,
                                        const std::string& klassenname) const {
  // A class the place names is refused before anything is made; one it
  // does not name may still be a wrapper of a class it takes.
  std::exception_ptr abgelehnt;
  try {
    pruefePlatz(index, klassengruppe, klassenname);
  } catch (const QuelException&) {
    // The refusal is kept instead of thrown, because only the finished object can show whether it
    // is a wrapper.
    abgelehnt = std::current_exception();
  }
  TAbstractKomp* neu = ErzeugeKomponente(klassengruppe, klassenname);
  if (neu == nullptr) {
    // The refusal by the place tells the user more than the general message below, so it goes
    // first.
    if (abgelehnt) std::rethrow_exception(abgelehnt);
    throw QuelException::Fmt(FehlerUnterkomponenteNichtLadbar,
                             "Die Komponente mit Klassengruppe \"%s\" und Klassenname \"%s\" konnte nicht erstellt "
                             "und geladen werden!",
                             {klassengruppe, klassenname});
  }
  if (!abgelehnt) return neu;
  try {
    // An object that returns itself is no wrapper, so the first refusal stands. A wrapper gets a
    // second check with the class it reports for the place.
    if (neu->getSelbst() == neu) std::rethrow_exception(abgelehnt);
    pruefePlatzFuer(index, *neu);
  } catch (...) {
    // Nobody else holds the new component yet, so it is freed here for both kinds of refusal
    // before the exception goes on.
    GibKomponenteFrei(neu);
    throw;
  }
  return neu;
}

// Appends at the end of the list; null appends an empty place, which still needs a free index. The
// check runs before haengeAn, so a refused component is not in the list and stays with the caller.
void TUrKomp::fuegeUnterkomponenteHinzu(TAbstractKomp* komponente) {
  const size_t index = m_unterkomponenten.size();
  if (komponente != nullptr) {
    pruefePlatzFuer(index, *komponente);
  } else if (index >= Platzanzahl()) {
    keinPlatz(Kennung.Klassenname.str(), index, Platzanzahl(), "NIL", "NIL");
  }
  haengeAn(komponente);
}

// Fills the places in the order of the rows. The index is the current length of the list, empty
// places included, so the order of the calls decides which row is used. The result is null for a
// place that is empty by design.
TAbstractKomp* TUrKomp::erzeugeNaechstenPlatz(const std::string& name, int32_t x, int32_t y) {
  const std::span<const TPlatzregel> regeln = Platzregeln();
  const size_t index = m_unterkomponenten.size();
  // Only rows count here: the extra place has no row from which a class could be created.
  if (index >= regeln.size()) keinPlatz(Kennung.Klassenname.str(), index, regeln.size(), "", "");
  // A row without class is a place empty by design: the factory is not asked.
  const TPlatzregel& regel = regeln[index];
  TAbstractKomp* neu = *regel.Klassenname != '\0' ? ErzeugeKomponente(regel.Klassengruppe, regel.Klassenname) : nullptr;
  try {
    // The component is initialised with this one as owner before it is listed, so the place check
    // sees an initialised object.
    if (neu != nullptr) neu->init(true, name, m_fenster, this, x, y);
    fuegeUnterkomponenteHinzu(neu);
  } catch (...) {
    GibKomponenteFrei(neu);
    throw;
  }
  return neu;
}

// Puts a component into a given place and takes ownership of it. A component already held here is
// left alone, as otherwise two places would own the same object.
void TUrKomp::besetzePlatz(size_t index, TAbstractKomp* neu) {
  if (neu == nullptr || platzVon(neu) >= 0) return;  // already held here: kept as it is
  // The check comes before any change: a refusal neither lengthens the list nor frees the old
  // component, and the new one stays with the caller. Missing places are then filled up empty, so
  // a list of one place grows to four for index 3.
  pruefePlatzFuer(index, *neu);
  while (m_unterkomponenten.size() <= index) haengeAn(nullptr);
  // Pointers to the previous occupant are invalid from here on; callers that hold one must set it
  // anew.
  m_unterkomponenten[index].reset(neu);  // the old one: done, freed
  neu->setmyowner(this);
}

// A component without owner has depth 1, one below it depth 2. The walk stops at MaxBaumtiefe + 1,
// so an owner chain that is too deep, or that runs in a circle, still ends and gives a value above
// the limit.
int32_t TUrKomp::baumtiefe() const {
  int32_t tiefe = 1;
  for (TAbstractKomp* owner = m_owner; owner != nullptr && tiefe <= MaxBaumtiefe; owner = owner->getmyowner()) ++tiefe;
  return tiefe;
}

// Compares addresses among the direct sub-components only. Null finds the first empty place, so
// callers must exclude null themselves where an empty place is not meant.
int32_t TUrKomp::platzVon(const TAbstractKomp* komponente) const {
  for (size_t i = 0; i < m_unterkomponenten.size(); ++i)
    if (m_unterkomponenten[i].get() == komponente) return static_cast<int32_t>(i);
  return -1;
}

TAbstractKomp* TUrKomp::createComponent(TAbstractKomp* owner, TKomponentenFabrik fabrik, const std::string& klassenname,
                                        const std::string& klassengruppe) {
  return ErzeugeMitAnzeigename(owner, fabrik, klassenname, klassengruppe);
}

TAbstractKomp* TUrKomp::ErzeugeMitAnzeigename(TAbstractKomp* owner, TKomponentenFabrik fabrik,
                                              const std::string& klassenname, const std::string& klassengruppe) {
  if (fabrik == nullptr) return nullptr;
  // The factory takes the group first and the class second, the reverse of the order used here.
  TAbstractKomp* neu = fabrik(klassengruppe, klassenname);
  if (neu == nullptr) return nullptr;
  const std::string gesucht = Grossbuchstaben(klassenname);
  for (const TKlassenAnzeigename& zeile : klassenAnzeigenamen) {
    if (Grossbuchstaben(zeile.klasse) != gesucht) continue;
    // This sets the owner but gives the component no place and no window; ersetzeKomponente
    // supplies both later. Until then the caller must free it.
    neu->init(true, Uebersetze(zeile.anzeigename), nullptr, owner, 0, 0);
    return neu;
  }
  // The factory knew the class but the table has no name for it: the object is discarded and the
  // caller gets null.
  GibKomponenteFrei(neu);
  DebugMeldung(Format(_("TUrKomp.createComponent: Klasse \"%s\"  exisitiert nicht! Es wurde kein Urkomp-Objekt erzeugt!"),
                      {klassenname}));
  return nullptr;
}

void TUrKomp::entferneUnterkomponente(TAbstractKomp*& unterkomponente) {
  // Without this check null would match an empty place in platzVon.
  if (unterkomponente == nullptr) return;
  const int32_t platz = platzVon(unterkomponente);
  if (platz < 0) return;
  // The components behind it move up: each must fit the place it comes to.
  size_t ziel = 0;
  // Counts only the occupied places that remain. With A, empty, B, C and A removed, B is checked
  // against place 0 and C against place 1. This runs before anything is freed, so a refusal leaves
  // the list unchanged.
  for (size_t i = 0; i < m_unterkomponenten.size(); ++i) {
    if (static_cast<int32_t>(i) == platz || !m_unterkomponenten[i]) continue;
    pruefePlatzFuer(ziel++, *m_unterkomponenten[i]);
  }
  m_unterkomponenten[static_cast<size_t>(platz)].reset();
  // The emptied place and every other empty place go; later places move up.
  std::erase_if(m_unterkomponenten, [](const TKomponentenPlatz& p) { return !p; });
  // The stored count must follow the list, because ersetzeAusDatei checks its place against it.
  Kennung.AnzahlUnterkomponenten = static_cast<int32_t>(m_unterkomponenten.size());
  unterkomponente = nullptr;
}

void TUrKomp::ersetzeKomponente(TAbstractKomp*& unterkomponente, TAbstractKomp* neu) {
  // A component that already stands in a place of this one (the one to be
  // replaced itself, for one) is kept as it is.
  if (neu == nullptr || platzVon(neu) >= 0) return;
  // A null reference finds the first empty place here, so the new component can also fill a gap.
  const int32_t platz = platzVon(unterkomponente);
  if (platz < 0) return;
  besetzePlatz(static_cast<size_t>(platz), neu);  // the old one: done, freed
  // Components from ErzeugeMitAnzeigename were initialised without a window and receive it only
  // now.
  neu->setFensterHandleRef(m_fenster);
  setzekomponenten();
  // The old object no longer exists after besetzePlatz, so the caller's pointer is moved to its
  // successor.
  unterkomponente = neu;
}

void TUrKomp::ersetzeKomponenteNachKlasse(TAbstractKomp*& unterkomponente, const std::string& klassenname) {
  if (klassenname.empty()) return;
  // Only the class changes: the group is taken from the component to be replaced and is empty if
  // there is none.
  TAbstractKomp* neu = createComponent(this, KomponentenFabrik(), klassenname, klassengruppeVon(unterkomponente));
  if (neu == nullptr) return;
  // ersetzeKomponente would return silently without a place and not take the new component, so it
  // is freed here.
  if (platzVon(unterkomponente) < 0) {
    GibKomponenteFrei(neu);
    return;
  }
  try {
    ersetzeKomponente(unterkomponente, neu);
  } catch (...) {
    GibKomponenteFrei(neu);  // refused by the place
    throw;
  }
}

// Searches depth first, this component before its sub-components, and returns the first match or
// null.
TAbstractKomp* TUrKomp::findeKomponenteNachKennung(const std::string& klassengruppe, const std::string& klassenname,
                                                   int32_t detailindex, const std::string& detailschluessel) {
  bool passt = GleichOhneGross(Kennung.Klassengruppe.str(), klassengruppe);
  // The group alone decides only when class, key and index are all unset. As soon as one of them
  // is given, the class name must match as well.
  if (passt && !(klassenname.empty() && detailschluessel.empty() && detailindex == 0)) {
    passt = GleichOhneGross(Kennung.Klassenname.str(), klassenname);
    if (passt && (!detailschluessel.empty() || detailindex != 0)) {
      // The key must match exactly, while index 0 accepts every index. An empty key with index 2
      // therefore finds only a component without key whose index is 2.
      passt = m_detailschluessel == detailschluessel && (detailindex == 0 || m_detailindex == detailindex);
    }
  }
  if (passt) return this;
  for (TKomponentenPlatz& platz : m_unterkomponenten)
    if (platz)
      if (TAbstractKomp* k = platz->findeKomponenteNachKennung(klassengruppe, klassenname, detailindex, detailschluessel))
        return k;
  return nullptr;
}

void TUrKomp::ersetzeAusDatei(TAbstractKomp*& unterkomponente, const std::string& datei, bool uebernehmen) {
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(datei, fehler))
    throw QuelException::Fmt(FehlerErsatzdateiFehlt,
                             "Fehler beim Laden einer Komponente! Die Komponentendatei \"%s\" existiert nicht!", {datei});
  // For a null reference this is the first empty place, so a file can also be loaded into a gap.
  const int32_t platz = platzVon(unterkomponente);
  // The component stands in another component's list, and only its owner can exchange it there.
  if (platz < 0 && unterkomponente != nullptr && unterkomponente->getmyowner() != nullptr &&
      unterkomponente->getmyowner() != this) {
    unterkomponente->getmyowner()->ersetzeAusDatei(unterkomponente, datei, true);
    return;
  }
  if (platz < 0 || platz >= Kennung.AnzahlUnterkomponenten)
    throw QuelException(FehlerPlatzAusserhalb,
                        "Fehler beim Ersetzen der Komponente: \r\nIndex der Komponentenliste auSZerhalb des "
                        "zulaEssigen Bereichs!");

  TKomponentenpuffer puffer;
  LiesKomponentendatei(datei, puffer);
  ShortString<255> gruppe, klasse;
  puffer.Lese(gruppe);
  puffer.Lese(klasse);
  // Group and class were read only to create the right object; laden needs the buffer from its
  // beginning again.
  puffer.ZurueckAuf(0);
  // The new component is made and loaded before the old one is touched, so a
  // damaged or foreign file leaves the tree as it was.
  TAbstractKomp* neu = erzeugeFuerPlatz(static_cast<size_t>(platz), gruppe.str(), klasse.str());
  try {
    neu->laden(true, this, puffer, m_fenster);
    // The place may accept several groups, but a replacement must keep the group of the old
    // component. An empty place has no such condition.
    if (unterkomponente != nullptr && !GleichOhneGross(klassengruppeVon(neu), klassengruppeVon(unterkomponente)))
      throw QuelException::Fmt(FehlerUnterkomponenteNichtLadbar,
                               "Die Komponentendatei \"%s\" enthaElt eine Komponente der Klassengruppe \"%s\" statt "
                               "\"%s\"!",
                               {datei, klassengruppeVon(neu), klassengruppeVon(unterkomponente)});
    // The old component hands its settings over before it is replaced; when
    // that fails it stays and the new one is freed.
    if (unterkomponente != nullptr) {
      // Removes a file left by an interrupted replacement, so that no foreign settings reach the
      // new component.
      loescheUebergabedatei();
      unterkomponente->kopiereEinstellungen(uebergabedatei(), true, false);
    }
  } catch (...) {
    GibKomponenteFrei(neu);
    throw;
  }
  // From here the place owns the new component, which is why this stands outside the block that
  // frees it on failure.
  besetzePlatz(static_cast<size_t>(platz), neu);  // the old one: done, freed
  setzekomponenten();
  unterkomponente = neu;
  benachrichtige(4);
  // The settings are read back only after the new component stands in the tree and the caller's
  // pointer refers to it.
  if (uebernehmen) neu->kopiereEinstellungen(uebergabedatei(), false, false);
  loescheUebergabedatei();
}

// Only a QuelException becomes a message; other exceptions pass on to the caller.
void TUrKomp::ersetzeAusDateiMitMeldung(TAbstractKomp*& unterkomponente, const std::string& datei, bool uebernehmen) {
  try {
    ersetzeAusDatei(unterkomponente, datei, uebernehmen);
  } catch (const QuelException& e) {
    MeldungsDialog(e.what(), mtInformation, mbOKOnly, 0, mbOK);
  }
}
