// fehler.h: error records, the program's exception and composite texts.
//
// A failure that ends an operation raises QuelException; checks before and
// after a run collect TErrorRec entries in a component's error list. Both carry
// an error number and a translated, formatted message.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kern/formatierung.h"

// Error numbers that the foundation raises.
enum TFehlernummer : int32_t {
  FehlerUnterkomponenteNichtLadbar = 104,  // a stored sub-component cannot be created and loaded
  FehlerKeineKomponente = 105,             // a stored identity record is not of the kind "Komponente"
  FehlerErsatzdateiFehlt = 106,            // the component file named for a replacement does not exist
  FehlerPlatzAusserhalb = 107,             // the place to be replaced lies outside the places
  FehlerDatenBeschaedigt = 108,            // a file or buffer is truncated or its sizes do not fit
  FehlerRechenfehler = 109,                // a simulation step produced a value that is not a number
  FehlerBrennstoffdatenbank = 110,         // the fuels database cannot be opened or queried
  FehlerKeineErgebnisdatei = 111,          // a file named for batch results holds something else
  FehlerFalscherSatz = 112,                // a component was handed a record of another size than it takes
  FehlerKeineAnlage = 113,                 // a file loaded as a system holds another kind of component
  FehlerProduktdatenbank = 114,            // the product database cannot be opened, queried or written
  FehlerProduktdatei = 115,                // a product export file cannot be written, or read, or is not valid
  FehlerFeldwert = 116,                    // a component's parameter breaks the rules its dialog enforces
  FehlerGebaeudeInitialisierung = 117,     // the building's input or parameters do not allow a run to start
  FehlerGebaeudeBerechnung = 118,          // the building's network cannot be computed as it stands
  FehlerRaummodell = 119,                  // a building description cannot be turned into a network
  HinweisFeldgrenze = 120,                 // a parameter lies beyond the limits its dialog questions (a warning)
};

struct TErrorRec {
  int32_t Nummer = 0;
  std::string Meldung;  // translated and formatted
  std::string Name1;    // names a check may attach (at most 255 characters)
  std::string Name2;
  int32_t Wert = -1;    // a number a check may attach; -1 when none
};

// Fills the record: the message is the translation of every piece in turn,
// used as a format text when `argumente` is given.
void ErrorRecFuellen(TErrorRec& rec, int32_t nummer, const std::vector<std::string_view>& teile,
                     const TFormatArgs* argumente, const std::string& name1, const std::string& name2,
                     int32_t wert);
void ErrorRecSetzen(TErrorRec& rec, int32_t nummer, std::string_view text, const std::string& name1 = {},
                    const std::string& name2 = {}, int32_t wert = -1);
void ErrorRecSetzenFormat(TErrorRec& rec, int32_t nummer, std::string_view format, const TFormatArgs& argumente,
                          const std::string& name1 = {}, const std::string& name2 = {}, int32_t wert = -1);

// The program's exception. what() is the record's message.
class QuelException : public std::runtime_error {
public:
  // `text` is a msgid; it is translated here.
  QuelException(int32_t nummer, std::string_view text, const std::string& name1 = {},
                const std::string& name2 = {}, int32_t wert = -1);
  // `format` is a msgid, translated and then formatted with the arguments.
  static QuelException Fmt(int32_t nummer, std::string_view format, const TFormatArgs& argumente);
  // Defined in the foundation, so that the exception has one type identity
  // for the program and every plug-in.
  ~QuelException() override;

  const TErrorRec& Fehler() const { return m_fehler; }
  int32_t Nummer() const { return m_fehler.Nummer; }

private:
  explicit QuelException(TErrorRec fehler);
  TErrorRec m_fehler;
};

// A failure on a thread that reads no catalogue (a worker thread): its
// number and its msgid with the arguments, untranslated. The thread that
// shows it translates it.
struct TRohfehler {
  int32_t Nummer = 0;
  std::string Vorlage;     // a msgid; a format text when there are arguments
  TFormatArgs Argumente;
  // The message translated and formatted; only where translating is allowed.
  std::string Text() const;
};

// Raised instead of QuelException on a thread that reads no catalogue; what()
// is the message formatted but untranslated.
class QuelRohException : public std::runtime_error {
public:
  explicit QuelRohException(TRohfehler fehler);
  ~QuelRohException() override;

  const TRohfehler& Fehler() const { return m_fehler; }

private:
  TRohfehler m_fehler;
};

// Composite texts: pieces joined by "|", with "^" escaping "|" and itself, so
// that a designation is stored untranslated and translated piece by piece.
std::string BaueZusammengesetzt(const std::vector<std::string>& teile);
std::string UebersetzeZusammengesetzt(std::string_view text);
std::string ErsterTeil(std::string_view text);

// A name of the form "Name (Zusatz)": the name before its first " (", and the
// trimmed text between " (" and the first ")". Without brackets both give the
// name itself.
std::string OhneKlammerzusatz(const std::string& name);
std::string Klammerzusatz(const std::string& name);
