// komponentenpuffer.h: the component buffer and component files.
//
// A component tree is saved by writing it depth first into one block and
// loaded by reading it back in the same order; the used bytes of the block
// are the component file format (".kom" library entries, ".var" variants,
// clipboard copies). Every copy is checked against the block: a save that
// would overflow it and a load that would read past the bytes that are there
// raise QuelException(FehlerDatenBeschaedigt) without doing so.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

#include "foundation/komponenten/abstraktkomp.h"

class TKomponentenpuffer {
public:
  static constexpr size_t Groesse = 3500008;    // head and data area [bytes]
  static constexpr size_t Datenbereich = 3500000;

  // A block at the first data byte. Only bytes written or taken in are ever
  // read, so the block is not cleared: a buffer costs the memory its data
  // fill, not the whole block.
  TKomponentenpuffer();

  // Offset of the next byte to write or read, from the start of the data area.
  size_t Position() const { return m_position; }
  // Bytes moved so far.
  size_t Anzahl() const { return m_anzahl; }
  // Bytes that hold data: those written, or those read in from a file.
  size_t Gueltig() const { return m_gueltig; }
  // Moves the position (and the count with it) back to an earlier offset, as
  // the look-aheads of loading do.
  void ZurueckAuf(size_t position);

  const uint8_t* Daten() const { return m_block.get() + Kopf; }

  void Schreibe(const void* quelle, size_t anzahl);
  void Lese(void* ziel, size_t anzahl);
  void Ueberspringe(size_t anzahl);

  template <typename T>
  void Schreibe(const T& wert) {
    static_assert(std::is_trivially_copyable_v<T>);
    Schreibe(&wert, sizeof(T));
  }
  template <typename T>
  void Lese(T& wert) {
    static_assert(std::is_trivially_copyable_v<T>);
    Lese(&wert, sizeof(T));
  }

  // Takes the bytes as the buffer's data (the position stays); more than
  // the data area holds are refused.
  void UebernimmBytes(const void* bytes, size_t anzahl);
  // Reads the rest of the open file as the buffer's data, as UebernimmBytes
  // takes bytes: a file larger than the data area is refused with the
  // system's error (and "Fehler in filebytescopy" in the debug log), a read
  // error raises it too.
  void UebernimmDatei(std::FILE* datei, const std::string& name);
  // Empties the buffer for the next use: position, count and data bytes go
  // back to 0, so that a scan of many files or many loads need one buffer.
  void Leere();

private:
  // The head of the block (position and count in the original layout) is
  // kept in members; its bytes stay zero and are never written to a file.
  static constexpr size_t Kopf = Groesse - Datenbereich;

  std::unique_ptr<uint8_t[]> m_block;
  size_t m_position = 0;
  size_t m_anzahl = 0;
  size_t m_gueltig = 0;
};

// The names the component model has always used for the copies.
inline void bytescopy(TKomponentenpuffer& puffer, const void* quelle, size_t anzahl) {
  puffer.Schreibe(quelle, anzahl);
}
inline void bytescopyLesen(TKomponentenpuffer& puffer, void* ziel, size_t anzahl) { puffer.Lese(ziel, anzahl); }

// Reads the whole file into the buffer; returns the start position. A file
// larger than the data area is refused (QuelException naming the limit, and
// "Fehler in filebytescopy" in the debug log). I/O errors raise.
size_t LiesKomponentendatei(const std::string& dateiname, TKomponentenpuffer& puffer);
// The class group of a component file and the text stored after its class
// name (the option text), cut to maxLaenge characters.
void LiesKomponentendateiKopf(const std::string& dateiname, std::string& text, size_t maxLaenge,
                              std::string& klassengruppe);
// Saves the component (with its tree) as a component file; the old file is
// replaced only once the new one is complete.
void SpeichereKomponentendatei(TAbstractKomp& komponente, const std::string& dateiname);
// Loads a system with its tree from a variant or component file through the
// factory; a system without a type code gets the one its class sets (with
// its load-list line, getladeinfoZeile). Raises QuelException when the file is shorter than the class
// group and class name at its head, holds no system (class group
// "Solaranlagen", FehlerKeineAnlage), names a class the factory does not
// know, or cannot be loaded; errors of reading the file raise as
// LiesKomponentendatei.
TKomponentenPlatz LadeAnlage(TKomponentenFabrik fabrik, TFensterHandleRef fenster, const std::string& dateiname);
// The same, answering false where LadeAnlage raises QuelException (the
// reason goes to the debug log); errors of reading the file raise.
bool LadeAnlagendatei(TKomponentenFabrik fabrik, TFensterHandleRef fenster, const std::string& dateiname,
                      TAbstractKomp*& system);
// Any component with its tree from a component file: as LadeAnlage, without
// the demand for a system.
TKomponentenPlatz LadeKomponente(TKomponentenFabrik fabrik, TFensterHandleRef fenster, const std::string& dateiname);
// Any component with its tree from the buffer's data (from its start), as
// LadeKomponente; `herkunft` names the data in messages.
TKomponentenPlatz LadeKomponenteAusPuffer(TKomponentenpuffer& puffer, TKomponentenFabrik fabrik,
                                          TFensterHandleRef fenster, const std::string& herkunft);
// A copy of the component with its tree, made through the stored form and
// the factory; raises as LadeKomponente.
TKomponentenPlatz KopiereKomponentenbaum(TAbstractKomp& quelle, TKomponentenFabrik fabrik, TFensterHandleRef fenster);
// The root of the component's tree; a chain of more than 10 owners gives the
// component itself.
TAbstractKomp* WurzelKomponente(TAbstractKomp* komponente);
// The weather selection (file and site, 512 bytes) of the tree.
bool HoleWetterdaten(TAbstractKomp& baum, void* auswahl);
// Hands the weather selection (file and site, 512 bytes) to the system's
// weather component (class group "Wetter", class "TWetter"); nothing when
// the system has none.
void UebertrageWetterdaten(TAbstractKomp& system, TSatz auswahl);
