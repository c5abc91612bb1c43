#include "foundation/komponenten/komponentenpuffer.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladeinfo.h"

namespace {

[[noreturn]] void ueberlauf(const char* wo, size_t position, size_t anzahl, size_t grenze) {
  DebugMeldung(wo);
  throw QuelException::Fmt(FehlerDatenBeschaedigt,
                           "Die Komponentendaten sind unvollstaEndig oder zu groSZ (Position %d: %d Bytes, Grenze %d)",
                           {position, anzahl, grenze});
}

}  // namespace

TKomponentenpuffer::TKomponentenpuffer() : m_block(std::make_unique_for_overwrite<uint8_t[]>(Groesse)) {
  std::memset(m_block.get(), 0, Kopf);
}

void TKomponentenpuffer::ZurueckAuf(size_t position) {
  if (position > m_position) throw std::logic_error("component buffer can only step back");
  m_anzahl -= m_position - position;
  m_position = position;
}

void TKomponentenpuffer::Schreibe(const void* quelle, size_t anzahl) {
  if (anzahl > Datenbereich - m_position) ueberlauf("Fehler in bytescopy", m_position, anzahl, Datenbereich);
  if (anzahl > 0) std::memcpy(m_block.get() + Kopf + m_position, quelle, anzahl);
  m_position += anzahl;
  m_anzahl += anzahl;
  m_gueltig = std::max(m_gueltig, m_position);
}

void TKomponentenpuffer::Lese(void* ziel, size_t anzahl) {
  if (anzahl > m_gueltig - m_position) ueberlauf("Fehler in bytescopy", m_position, anzahl, m_gueltig);
  if (anzahl > 0) std::memcpy(ziel, m_block.get() + Kopf + m_position, anzahl);
  m_position += anzahl;
  m_anzahl += anzahl;
}

void TKomponentenpuffer::Ueberspringe(size_t anzahl) {
  if (anzahl > m_gueltig - m_position) ueberlauf("Fehler in bytescopy", m_position, anzahl, m_gueltig);
  m_position += anzahl;
  m_anzahl += anzahl;
}

void TKomponentenpuffer::UebernimmBytes(const void* bytes, size_t anzahl) {
  if (anzahl > Datenbereich) ueberlauf("Fehler in filebytescopy", 0, anzahl, Datenbereich);
  if (anzahl > 0) std::memcpy(m_block.get() + Kopf, bytes, anzahl);
  m_anzahl += anzahl;
  m_gueltig = std::max(m_gueltig, anzahl);
}

void TKomponentenpuffer::UebernimmDatei(std::FILE* datei, const std::string& name) {
  uint8_t* ziel = m_block.get() + Kopf;
  const size_t gelesen = std::fread(ziel, 1, Datenbereich, datei);
  // One byte more tells a file larger than the data area, also one that
  // grew while it was read.
  uint8_t mehr = 0;
  if (gelesen == Datenbereich && std::fread(&mehr, 1, 1, datei) == 1) {
    std::memset(ziel, 0, Datenbereich);
    DebugMeldung("Fehler in filebytescopy");
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s ist groESZer als %d Bytes", {name, Datenbereich});
  }
  if (std::ferror(datei))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden", {name});
  m_anzahl += gelesen;
  m_gueltig = std::max(m_gueltig, gelesen);
}

void TKomponentenpuffer::Leere() {
  m_position = m_anzahl = m_gueltig = 0;
}

size_t LiesKomponentendatei(const std::string& dateiname, TKomponentenpuffer& puffer) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei(std::fopen(dateiname.c_str(), "rb"), &std::fclose);
  if (!datei) throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden", {dateiname});
  puffer.UebernimmDatei(datei.get(), dateiname);
  return puffer.Position();
}

void LiesKomponentendateiKopf(const std::string& dateiname, std::string& text, size_t maxLaenge,
                              std::string& klassengruppe) {
  TKomponentenpuffer puffer;
  LiesKomponentendatei(dateiname, puffer);
  ShortString<255> gruppe, klasse, optionen;
  puffer.Lese(gruppe);
  puffer.Lese(klasse);
  puffer.Lese(optionen);
  klassengruppe = gruppe.str();
  text = Cp1252ZuUtf8(optionen.bytes().substr(0, maxLaenge));
}

void SpeichereKomponentendatei(TAbstractKomp& komponente, const std::string& dateiname) {
  TKomponentenpuffer puffer;
  komponente.speichern(puffer);
  SchreibeDateiSicher(dateiname, std::string_view(reinterpret_cast<const char*>(puffer.Daten()), puffer.Anzahl()));
}

namespace {

// A system saved before it ever ran holds no type code. The system types set
// theirs with the line of their load list, which is made here for that and
// dropped, so that the scheme and the system change know the type before a
// run. A code already set (a template's) stays.
void ergaenzeTypkennung(TAbstractKomp& anlage) {
  if (!Trim(anlage.getKennungPtr()->Typ.str()).empty()) return;
  Ladeinfo zeilen;
  anlage.getladeinfoZeile(zeilen);
}

// The component of the buffer's data (from its start), created and loaded
// with its tree; with `nurAnlage` only a system is accepted, and gets its
// type code when it has none. `herkunft` names the data in messages.
TKomponentenPlatz ladeAus(TKomponentenpuffer& puffer, TKomponentenFabrik fabrik, TFensterHandleRef fenster,
                          const std::string& herkunft, bool nurAnlage) {
  ShortString<255> gruppe, klasse;
  if (puffer.Gueltig() < sizeof gruppe + sizeof klasse)
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s ist keine Komponentendatei: sie ist zu kurz",
                             {herkunft});
  puffer.Lese(gruppe);
  puffer.Lese(klasse);
  puffer.ZurueckAuf(0);
  if (nurAnlage && !GleichOhneGross(gruppe.str(), "Solaranlagen"))
    throw QuelException::Fmt(FehlerKeineAnlage,
                             "Die Datei %s enthaElt keine Anlage, sondern eine Komponente der Klassengruppe \"%s\"!",
                             {herkunft, gruppe.str()});
  TKomponentenPlatz komponente(fabrik ? fabrik(gruppe.str(), klasse.str()) : nullptr);
  if (!komponente)
    throw QuelException::Fmt(FehlerUnterkomponenteNichtLadbar,
                             "Die Komponente mit Klassengruppe \"%s\" und Klassenname \"%s\" konnte nicht erstellt "
                             "und geladen werden!",
                             {gruppe.str(), klasse.str()});
  komponente->laden(true, nullptr, puffer, fenster);
  if (nurAnlage) ergaenzeTypkennung(*komponente);
  return komponente;
}

}  // namespace

TKomponentenPlatz LadeAnlage(TKomponentenFabrik fabrik, TFensterHandleRef fenster, const std::string& dateiname) {
  TKomponentenpuffer puffer;
  LiesKomponentendatei(dateiname, puffer);
  return ladeAus(puffer, fabrik, fenster, dateiname, true);
}

bool LadeAnlagendatei(TKomponentenFabrik fabrik, TFensterHandleRef fenster, const std::string& dateiname,
                      TAbstractKomp*& system) {
  TKomponentenpuffer puffer;
  LiesKomponentendatei(dateiname, puffer);
  try {
    system = ladeAus(puffer, fabrik, fenster, dateiname, true).release();
    return true;
  } catch (const QuelException& e) {
    DebugMeldung(e.what());
    return false;
  }
}

TKomponentenPlatz LadeKomponente(TKomponentenFabrik fabrik, TFensterHandleRef fenster, const std::string& dateiname) {
  TKomponentenpuffer puffer;
  LiesKomponentendatei(dateiname, puffer);
  return ladeAus(puffer, fabrik, fenster, dateiname, false);
}

TKomponentenPlatz LadeKomponenteAusPuffer(TKomponentenpuffer& puffer, TKomponentenFabrik fabrik,
                                          TFensterHandleRef fenster, const std::string& herkunft) {
  puffer.ZurueckAuf(0);
  return ladeAus(puffer, fabrik, fenster, herkunft, false);
}

TKomponentenPlatz KopiereKomponentenbaum(TAbstractKomp& quelle, TKomponentenFabrik fabrik, TFensterHandleRef fenster) {
  TKomponentenpuffer puffer;
  quelle.speichern(puffer);
  puffer.ZurueckAuf(0);
  return ladeAus(puffer, fabrik, fenster, quelle.getKennungPtr()->Name.str(), false);
}

TAbstractKomp* WurzelKomponente(TAbstractKomp* komponente) {
  TAbstractKomp* wurzel = komponente;
  for (int schritte = 0; wurzel != nullptr && wurzel->getmyowner() != nullptr; ++schritte) {
    if (schritte >= 10) return komponente;
    wurzel = wurzel->getmyowner();
  }
  return wurzel;
}

bool HoleWetterdaten(TAbstractKomp& baum, void* auswahl) { return baum.getWetterort(auswahl); }

void UebertrageWetterdaten(TAbstractKomp& system, TSatz auswahl) {
  if (TAbstractKomp* wetter = system.findeKomponenteNachKennung("Wetter", "TWetter", 0, ""))
    wetter->setparams(auswahl);
}
