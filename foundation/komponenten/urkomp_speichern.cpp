// Saving and loading a component tree through the component buffer.
#include <algorithm>
#include <cstring>

#include "foundation/anlagen/systemblock.h"
#include "foundation/kern/formatierung.h"
#include "foundation/komponenten/kennunglesen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/urkomp.h"

namespace {

// An empty place is stored as two 256-byte short strings "NIL".
const ShortString<255> NilText("NIL");

[[noreturn]] void beschaedigt(const char* was) { KomponentendatenBeschaedigt(was); }

// Length bytes read from a file are clamped to their fields, so a damaged
// record saved again stays well-formed.
template <size_t N>
void klemme(ShortString<N>& s) {
  s.Laenge = static_cast<uint8_t>(s.laenge());
}

void klemme(TKomponentenKennung& k) {
  klemme(k.Klassengruppe);
  klemme(k.Klassenname);
  klemme(k.Optionen);
  klemme(k.Satzart);
  klemme(k.Name);
  klemme(k.Dateiname);
  klemme(k.Hersteller);
  klemme(k.Typ);
  klemme(k.AlternativerBildname);
  klemme(k.Code);
}

void klemme(Ergrec& e) {
  klemme(e.Langname);
  klemme(e.Text);
  klemme(e.Kurzname);
}

// Older files left the upper heating value of a fuel record 0; it takes the
// lower one.
void ergaenzeBrennstoffe(TSystemdaten& block) {
  for (TBrennstoffRecord* satz : {&block.Brennstoff2, &block.Referenzbrennstoff})
    if (satz->Brennwert == 0.0) satz->Brennwert = satz->Heizwert;
}

// Size of a stored result record in files of that format version.
size_t ErgrecGroesse(int32_t version) { return version < KomponentenVersion ? ErgrecGroesseAlt : sizeof(Ergrec); }

}  // namespace

void KomponentendatenBeschaedigt(const std::string& was) {
  throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Komponentendaten sind beschaEdigt: %s", {was});
}

void LeseKennung(TKomponentenpuffer& puffer, TKomponentenKennung& kennung) {
  puffer.Lese(kennung);
  if (kennung.Version == KomponentenVersion1007) {
    // That version's identity record is 8 bytes shorter; they belong to what follows.
    puffer.ZurueckAuf(puffer.Position() - KennungKuerzung1007);
    std::memset(reinterpret_cast<uint8_t*>(&kennung) + sizeof kennung - KennungKuerzung1007, 0, KennungKuerzung1007);
  }
  klemme(kennung);
  if (kennung.Satzart.str() != KomponentenSatzart)
    throw QuelException::Fmt(FehlerKeineKomponente, "UnguEltige Zuordnung (\"%s\") beim Laden einer Komponente gefunden!",
                             {kennung.Satzart.str()});
  if (kennung.Parametergroesse < 0 || kennung.Systemblockgroesse < 0 || kennung.AnzahlErgrecs < 0 ||
      kennung.AnzahlUnterkomponenten < 0)
    beschaedigt("negative Anzahl");
}

void UeberspringeKomponentendaten(TKomponentenpuffer& puffer, const TKomponentenKennung& kennung) {
  puffer.Ueberspringe(static_cast<size_t>(kennung.Parametergroesse));
  puffer.Ueberspringe(static_cast<size_t>(kennung.Systemblockgroesse));
  const size_t groesse = ErgrecGroesse(kennung.Version);
  for (int32_t i = 0; i < kennung.AnzahlErgrecs; ++i) puffer.Ueberspringe(groesse);
}

void TUrKomp::speichern(TKomponentenpuffer& puffer) {
  Kennung.AnzahlErgrecs = static_cast<int32_t>(m_ergrecs.size());
  Kennung.AnzahlUnterkomponenten = static_cast<int32_t>(m_unterkomponenten.size());
  TKomponentenKennung kennung = Kennung;
  kennung.ParameterblockRef = 0;
  kennung.SystemblockRef = 0;
  puffer.Schreibe(kennung);
  if (Kennung.Parametergroesse > 0) puffer.Schreibe(Parameterblock, static_cast<size_t>(Kennung.Parametergroesse));
  if (Systemblock != nullptr) puffer.Schreibe(Systemblock, SystemblockGroesse);
  for (const auto& e : m_ergrecs) puffer.Schreibe(*e);
  for (TKomponentenPlatz& platz : m_unterkomponenten) {
    if (platz) {
      platz->speichern(puffer);
    } else {
      puffer.Schreibe(NilText);
      puffer.Schreibe(NilText);
    }
  }
}

void TUrKomp::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                    TFensterHandleRef fenster) {
  LeseKennung(puffer, Kennung);
  const int32_t gespeicherteGroesse = Kennung.Parametergroesse;
  const int32_t gespeicherterSystemblock = Kennung.Systemblockgroesse;

  init(false, "Overwrite this text!", fenster, owner, Kennung.ZeichenX, Kennung.ZeichenY);
  // A class without a parameter block binds none in init and so leaves the
  // stored size standing: it takes nothing of the stored block.
  if (Parameterblock == nullptr) Kennung.Parametergroesse = 0;

  const int32_t aktuelleGroesse = Kennung.Parametergroesse;
  if (gespeicherteGroesse == aktuelleGroesse) {
    if (aktuelleGroesse > 0) puffer.Lese(Parameterblock, static_cast<size_t>(aktuelleGroesse));
  } else {
    konvertieren(0, gespeicherteGroesse, puffer);
  }
  Kennung.Parametergroesse = aktuelleGroesse;

  if (gespeicherterSystemblock != 0) {
    if (Systemblock == nullptr) {
      puffer.Ueberspringe(static_cast<size_t>(gespeicherterSystemblock));  // a class without one takes none
    } else {
      *Systemblock = TSystemdaten{};
      setzedefaultwerte(1, nullptr);
      const size_t lesen = std::min<size_t>(static_cast<size_t>(gespeicherterSystemblock), SystemblockGroesse);
      puffer.Lese(Systemblock, lesen);
      puffer.Ueberspringe(static_cast<size_t>(gespeicherterSystemblock) - lesen);
      if (Kennung.Version <= KomponentenVersion1012) Systemblock->BezugHu = 1;
      ergaenzeBrennstoffe(*Systemblock);
    }
  }
  Kennung.Systemblockgroesse = Systemblock ? SystemblockGroesse : 0;

  if (mitUnterkomponenten) {
    ladeErgrecs(puffer);
    ladeUnterkomponenten(mitUnterkomponenten, puffer);
  }
  Kennung.Version = KomponentenVersion;
}

void TUrKomp::konvertieren(int32_t, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  setzedefaultwerte(0, nullptr);
  const size_t gespeichert = static_cast<size_t>(std::max(gespeicherteGroesse, 0));
  // Fields of the packed identity record go to std::max as copies.
  const size_t lesen = std::min(gespeichert, static_cast<size_t>(std::max(int32_t{Kennung.Parametergroesse}, 0)));
  if (lesen > 0) puffer.Lese(Parameterblock, lesen);
  puffer.Ueberspringe(gespeichert - lesen);
}

void TUrKomp::ladeErgrecs(TKomponentenpuffer& puffer) {
  const size_t anzahl = static_cast<size_t>(std::max(int32_t{Kennung.AnzahlErgrecs}, 0));
  if (anzahl != m_ergrecs.size() || Kennung.Version != KomponentenVersion) {
    // Records of another layout or count: the component keeps its fresh ones.
    const size_t groesse = ErgrecGroesse(Kennung.Version);
    for (size_t i = 0; i < anzahl; ++i) puffer.Ueberspringe(groesse);
    return;
  }
  for (auto& eigener : m_ergrecs) {
    Ergrec gelesen;
    puffer.Lese(gelesen);
    klemme(gelesen);
    // The program's names and category win; the file gives unit, values and sums.
    gelesen.Langname = eigener->Langname;
    gelesen.Text = eigener->Text;
    gelesen.Kurzname = eigener->Kurzname;
    gelesen.Bilanzkategorie = eigener->Bilanzkategorie;
    if (eigener->Ausgabe == ErgrecImmerAusgeben) gelesen.Ausgabe = ErgrecImmerAusgeben;
    *eigener = gelesen;
  }
}

void TUrKomp::ladeUnterkomponenten(bool mitUnterkomponenten, TKomponentenpuffer& puffer) {
  const int32_t anzahl = Kennung.AnzahlUnterkomponenten;
  m_unterkomponenten.clear();
  Kennung.AnzahlUnterkomponenten = 0;  // counts up again with every place read
  const size_t plaetze = Platzanzahl();
  if (static_cast<size_t>(anzahl) > plaetze)
    throw QuelException::Fmt(FehlerDatenBeschaedigt,
                             "Die Komponentendaten sind beschaEdigt: \"%s\" hat %d PlaEtze, die Daten nennen %d",
                             {Kennung.Klassenname.str(), plaetze, anzahl});
  for (int32_t i = 0; i < anzahl; ++i) {
    const size_t position = puffer.Position();
    ShortString<255> gruppe, klasse;
    puffer.Lese(gruppe);
    puffer.Lese(klasse);
    if (gruppe.bytes() == NilText.bytes() && klasse.bytes() == NilText.bytes()) {
      fuegeUnterkomponenteHinzu(nullptr);
      continue;
    }
    puffer.ZurueckAuf(position);
    if (gruppe.leer() || klasse.leer()) beschaedigt("Unterkomponente ohne Klasse");
    erzeugeUnterkomponente(mitUnterkomponenten, puffer, klasse.str(), gruppe.str());
  }
}

TAbstractKomp* TUrKomp::erzeugeUnterkomponente(bool mitUnterkomponenten, TKomponentenpuffer& puffer,
                                               const std::string& klassenname, const std::string& klassengruppe) {
  // Both before anything is loaded: a tree deeper than any real system
  // (which would also exhaust the stack), and a class the place does not
  // take, whose records the owner would misread.
  if (baumtiefe() >= MaxBaumtiefe) beschaedigt("zu tief verschachtelte Komponenten");
  TAbstractKomp* neu = erzeugeFuerPlatz(m_unterkomponenten.size(), klassengruppe, klassenname);
  haengeAn(neu);  // owned by its place even if loading fails
  neu->laden(mitUnterkomponenten, this, puffer, m_fenster);
  return neu;
}
