// brennstoffe.h: fuels in memory: the fuel object read from the fuels
// database (brennstoffdatenbank.h), the owning lists of fuels, fuel types
// and units, the fixed tables by fuel type, the transfer of a fuel into the
// fuel record that components keep, and the display texts of heating values
// and fuel amounts.
//
// Heating values are counted in J per amount unit of the fuel, CO2 emission
// in kg per J. A fuel whose unit is "J" or "kWh" is counted in J: its
// heating values are 1 and its price is per J.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/anlagen/brennstoffrecord.h"

// One fuel of the database. A new object is all zero and empty. The further
// values, texts and integers are not filled from the database; they are
// carried into the fuel record as they are.
class TBrennstoffObj {
public:
  std::string Guid;
  std::string Bezeichnung;    // name, shown translated
  std::string Einheitenname;  // unit name of EinheitId ("m³", "J", "kWh", ...)
  int32_t Nummer = 0;
  int32_t Brennstofftyp = 0;  // 1 to 6
  int32_t EinheitId = 0;      // id of the unit table
  double Hu = 0.0;            // lower heating value [J per amount unit]
  double Ho = 0.0;            // upper heating value [J per amount unit]
  double CO2Emission = 0.0;   // [kg/J]
  double Weiterer1 = 0.0;
  double Weiterer2 = 0.0;
  double Kosten = 0.0;        // price per amount unit; per J for fuels counted in J
  std::string Text1;
  std::string Text2;
  bool isUserDatensatz = false;
  int32_t Zahl1 = 0;
  int32_t Zahl2 = 0;
  double Erstellungsdatum = 0.0;  // date-time, days since 30 December 1899

  // The heating values [kJ per amount unit].
  double Heizwert() const { return Hu / 1000.0; }
  double Brennwert() const { return Ho / 1000.0; }
  const std::string& Einheit() const { return Einheitenname; }
  // The CO2 emission [g/kJ].
  double CO2Faktor() const { return CO2Emission * 1'000'000.0; }
};

// A list of named objects in the order they were added, owning them.
template <typename T>
class TObjektliste {
public:
  int Anzahl() const { return static_cast<int>(m_eintraege.size()); }
  const std::string& Text(int index) const { return m_eintraege.at(static_cast<size_t>(index)).first; }
  T* Objekt(int index) const { return m_eintraege.at(static_cast<size_t>(index)).second.get(); }
  void Hinzu(std::string text, std::unique_ptr<T> objekt) {
    m_eintraege.emplace_back(std::move(text), std::move(objekt));
  }

private:
  std::vector<std::pair<std::string, std::unique_ptr<T>>> m_eintraege;
};

class TBrennstoffListe : public TObjektliste<TBrennstoffObj> {
public:
  TBrennstoffObj* GetBrennstoff(int index) const { return Objekt(index); }
  // Appends the fuel under its name.
  void AddBrennstoff(std::unique_ptr<TBrennstoffObj> brennstoff);
  // The first fuel with exactly that GUID; nullptr when none has it.
  TBrennstoffObj* SucheGuid(std::string_view guid) const;
};

struct TBrennstofftypObj {
  std::string Name;  // shown translated
  int32_t ID = 0;
};

class TBrennstofftypListe : public TObjektliste<TBrennstofftypObj> {
public:
  TBrennstofftypObj* GetTyp(int index) const { return Objekt(index); }
  void AddTyp(std::unique_ptr<TBrennstofftypObj> typ);
};

struct TBrennstoffEinheitObj {
  std::string Name;
  int32_t ID = 0;
};

class TBrennstoffEinheitListe : public TObjektliste<TBrennstoffEinheitObj> {
public:
  TBrennstoffEinheitObj* GetEinheit(int index) const { return Objekt(index); }
  void AddEinheit(std::unique_ptr<TBrennstoffEinheitObj> einheit);
};

// J in one kWh.
inline constexpr double JProKWh = 3'600'000.0;

// True for the units "J" and "kWh", in which a fuel is counted in J.
bool IstEnergieeinheit(std::string_view einheit);

// The amount unit of a fuel type: 1 "m³", 2 and 3 "kWh", 4 and 6 "kg", 5 "l";
// "xx" for any other type.
std::string MengeneinheitDesTyps(int32_t brennstofftyp);
// The unit code of the fuel amount in result records: 1: 9 (m³); 2 and 3: 1
// (kWh); 4 and 6: 10 (kg); 5: 6 (l); any other: 9.
uint8_t EinheitencodeDesTyps(int32_t brennstofftyp);
// The GUID of the standard fuel of a fuel type; a type outside 2 to 6 gets
// that of type 1.
std::string StandardbrennstoffGuid(int32_t brennstofftyp);

// Fills the record from the fuel: GUID and name, number, type with its
// amount unit and unit code, the six numbers, the further texts, flag and
// integers, and the four result names built from the fuel's name ("Einsp. ",
// "Einsparung ", "Verbr.", "Verbrauch" as composite texts). The selection
// word and byte stay as they are.
void UebertrageBrennstoff(const TBrennstoffObj& brennstoff, TBrennstoffRecord& satz);

// The lower or upper heating value for display, in kJ per amount unit: for
// fuel type 1 in the user's unit of "kJPromquuu", for 4 and 6 of "kJProkg",
// for 5 of "kJProLiter" (loading the user's units table; raises QuelException
// when it cannot be read); " - " for the types 2 and 3; for any other type
// the number, " kJ/" and the unit name.
std::string FormatiereHeizwert(const TBrennstoffObj& brennstoff);
std::string FormatiereBrennwert(const TBrennstoffObj& brennstoff);

// An annual fuel amount for display, with thousands separators and one
// decimal, by the amount unit of the fuel: "m³" (a gas) in m³ whatever the
// user's volume unit; "kWh" (the amount in Wh) in kWh; "kg" in the user's unit of "Gew";
// "l" in the user's unit of "Liter". Empty for any other unit text: the
// caller then writes the number and its unit itself. Raises QuelException
// when the user's units table cannot be read.
std::string FormatiereBrennstoffmenge(std::string_view einheit, double menge);
