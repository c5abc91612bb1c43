// brennstoffauswahl.h: how the plug-ins' components and systems keep their
// fuel in step with the fuels database (foundation/brennstoffe/brennstoffdatenbank.h):
// the fuels of one type, a fuel by its GUID, the comparison of a kept fuel
// record with the database, the fuel of an old fuel index, and the texts a
// fuel selection shows.
//
// Every operation that reads the database opens its own connection and
// raises QuelException when the database cannot be opened; none of them
// belongs into a simulation step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/brennstoffe/brennstoffe.h"

// The GUID of an old fuel index (files of older versions stored an index in
// place of a GUID); index 21 names the same fuel as index 2. Empty for an
// index outside 0 to 23.
std::string getBrennstoffGuid(int32_t index);

// Fills the record from the database fuel of the old index. When no fuel has
// that GUID the first fuel of the list (by name) is taken and the user is
// told so; a database without fuels leaves the record as it was.
void setzeBrennstoffNachIndex(int32_t index, TBrennstoffRecord& satz);

// GUID, name, number, type, heating values, emission, price, the further
// values and texts and the user flag of the record into the object.
void BrennstoffAusRecord(TBrennstoffObj& brennstoff, const TBrennstoffRecord& satz);
// True when b exists and both have the same GUID, name, type, heating
// values, emission, price and user flag.
bool BrennstoffGleich(const TBrennstoffObj& a, const TBrennstoffObj* b);

// The price for display: per MJ for a fuel in "J", per kWh for a fuel in
// "kWh" (both priced per J), else per its amount unit; the number in the
// shortest general form, then a blank, the currency, "/" and the unit.
std::string PreisText(const TBrennstoffObj& brennstoff);

// The fuels of a type, ordered by name.
std::unique_ptr<TBrennstoffListe> BrennstoffeDesTyps(const TBrennstoffDataModule& datenmodul, int32_t typ);
// The fuel with the GUID; nullptr when there is none.
std::unique_ptr<TBrennstoffObj> BrennstoffNachGuid(const TBrennstoffDataModule& datenmodul, std::string_view guid);
// Gives a fuel without unit id the amount unit of its type as unit name; a
// name still empty then comes from the unit table by the unit id.
void SetzeEinheitentext(const TBrennstoffDataModule& datenmodul, TBrennstoffObj& brennstoff);

// Whether a kept fuel record still matches the database's fuel of its GUID.
// A record whose GUID the database does not know does not differ.
class TBrennstoffVergleich {
public:
  explicit TBrennstoffVergleich(const TBrennstoffRecord& satz,
                                const TBrennstoffDataModule& datenmodul = TBrennstoffDataModule());
  bool weichtAb() const { return m_weichtAb; }
  // The database's fuel of the record's GUID; nullptr when there is none.
  const TBrennstoffObj* Datenbankbrennstoff() const { return m_brennstoff.get(); }

private:
  std::unique_ptr<TBrennstoffObj> m_brennstoff;
  bool m_weichtAb = false;
};
