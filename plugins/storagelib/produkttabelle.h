// produkttabelle.h: the product import that every tank class (and the
// external heat exchanger) of the storage plug-in shares.
//
// A product table is TAB-separated text: two comment lines, a header of field
// names, one product per line. Each product line becomes one component file
// (".kom") in a library folder: the component reads the line into its
// identity and parameter block and saves itself from a fresh component
// buffer. The class says how a line is read and where its file goes; the loop,
// the identity fields every table shares, the file name and the handling of
// faulty lines are here, once.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "foundation/komponenten/kennung.h"
#include "plugins/storagelib/sucheintragdata.h"

class TUrKomp;

// A product line that cannot become a component (besides a text that is no
// number, which raises Enub_StrToFloatError): the line is skipped.
class EFehlerhafteProduktzeile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a component class does with the lines of its table.
class TProduktimport {
 public:
  virtual ~TProduktimport() = default;
  // The bytes a line writes besides the identity record (the parameter
  // block). They and the identity are put back to their state before the
  // first line ahead of every line, so no file carries a value of the line
  // before it and the files do not depend on the order of the lines.
  virtual std::span<uint8_t> parameterbytes() = 0;
  // True for a line that is no product: "//" in "Kommentar" or "Bezeichnung".
  virtual bool istKommentarzeile(TSuchEintragData& zeile);
  // Reads the line into the component. A faulty line raises
  // Enub_StrToFloatError or EFehlerhafteProduktzeile; no file is written then.
  virtual void liesZeile(TSuchEintragData& zeile) = 0;
  // The library folder of the line's file, ending in '/'.
  virtual std::string zielordner() = 0;
  // The debug text of a faulty line; by default the line itself.
  virtual std::string fehlermeldung(const TSuchEintragData& zeile, const std::string& grund);
  // Appended to the file name of the line just read, before the number
  // that makes it unique; by default nothing.
  virtual std::string namenszusatz() { return {}; }
  // The debug text at the end of the import; by default "Datei ausgelesen: "
  // and the table's name.
  virtual std::string schlussmeldung(const std::string& tabelle);
};

// Reads the table with the component's inherited table reader
// (TUrKomp::ladeKomponententabelle, which also releases its result records:
// use a component kept for the import only) and writes one component file per
// product line. A faulty line gives the import's debug text and the loop goes
// on; any other error (a file that cannot be written) ends the import. At the
// end the debug log gets the import's closing text.
void LadeProdukttabelle(TUrKomp& komponente, TKomponentenKennung& kennung, const std::string& tabelle,
                        TProduktimport& import);

// The identity fields every table gives: "Hersteller" ("Standard" in any
// letter case is stored as "Standard"), "Typ", "Bezeichnung" as the
// parameter-set name and the first 15 characters of "Artikelnummer".
void LiesProduktkennung(TSuchEintragData& zeile, TKomponentenKennung& kennung);

// "Extrabitmap" without blanks around it: empty (or a lone blank, as the
// exports write it) clears the extra-picture flag; otherwise the flag is set
// and the picture named by the value's file-name part (a table must not point
// outside the extra-picture folder). A picture that is not in the picture
// folder is noted in the debug log.
void LiesExtrabild(TSuchEintragData& zeile, TKomponentenKennung& kennung);

// The component file's name for manufacturer and type: every character that
// may not stand in a file name replaced, umlauts transliterated, then the
// first of name.kom, name1.kom, name2.kom, ... that is free in the folder;
// `zusatz` is appended to the cleaned name.
std::string FreierKomponentenname(const std::string& hersteller, const std::string& typ, const std::string& ordner,
                                  const std::string& zusatz = {});

// "Standard" for a manufacturer that is "Standard" in any letter case; every
// other name as it is.
std::string NormierterHersteller(const std::string& hersteller);
