/*
 * Pins the stored fuel record byte by byte and checks the texts shown for heating values and fuel
 * amounts. The record tests start from the fuel of gas(), transfer it and read the result back at
 * fixed offsets or through the record's fields. The display tests run in a fixture, because the
 * units shown depend on a unit table file, which the last test replaces between calls.
 */
#include "foundation/brennstoffe/brennstoffe.h"

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/fehler.h"
#include "foundation/tests/brennstoffumgebung.h"

namespace {

// The unit name "Fass" differs from the m³ of fuel type 1, so a test can tell whether a text took
// its unit from the type or from the name.
TBrennstoffObj gas() {
  TBrennstoffObj b;
  b.Guid = "{1662F9BC-8C98-467D-B4D4-F70475FF20A8}";
  b.Bezeichnung = "Erdgas";
  b.Nummer = 17;
  b.Brennstofftyp = 1;
  b.Einheitenname = "Fass";
  b.Hu = 36e6;
  b.Ho = 40e6;
  b.CO2Emission = 6.7e-8;
  b.Kosten = 1.2;
  b.isUserDatensatz = true;
  return b;
}

// Copies the bytes instead of casting the pointer, because fields lie at odd offsets such as 773,
// where a double is not aligned. The offset plus the size of T must stay within the record.
template <typename T>
T gelesen(const TBrennstoffRecord& satz, size_t offset) {
  T wert;
  std::memcpy(&wert, reinterpret_cast<const uint8_t*>(&satz) + offset, sizeof wert);
  return wert;
}

TEST(Brennstoffrecord, TransferWritesTheStoredLayoutAndKeepsTheSelection) {
  static_assert(sizeof(TBrennstoffRecord) == 2367);
  TBrennstoffRecord satz{};
  // Both selection fields get nonzero values first, so a transfer that cleared the whole record
  // would be noticed.
  satz.Wahl = 0x1234;
  satz.Wahlbyte = 7;
  UebertrageBrennstoff(gas(), satz);
  // The length byte at 256 and 255 characters end at 511, so the number follows at 512.
  EXPECT_EQ(gelesen<uint8_t>(satz, 256), 6);  // length of "Erdgas"
  EXPECT_EQ(gelesen<int32_t>(satz, 512), 17);
  EXPECT_EQ(gelesen<uint8_t>(satz, 516), 1);
  EXPECT_EQ(gelesen<double>(satz, 773), 36e6);
  EXPECT_EQ(gelesen<double>(satz, 781), 40e6);
  EXPECT_EQ(gelesen<double>(satz, 813), 1.2);
  EXPECT_EQ(gelesen<uint8_t>(satz, 1333), 1);
  EXPECT_EQ(gelesen<uint8_t>(satz, 1342), 9);
  // The selection takes the last three bytes: two at 2364 and one at 2366, which makes the 2367 of
  // the size check.
  EXPECT_EQ(gelesen<uint16_t>(satz, 2364), 0x1234);
  EXPECT_EQ(gelesen<uint8_t>(satz, 2366), 7);
  EXPECT_EQ(satz.Mengeneinheit.str(), "m³");
  // The number of blanks is part of the expectation: two after the savings words, one after the
  // consumption words.
  EXPECT_EQ(UebersetzeZusammengesetzt(satz.EinsparungKurz.str()), "Einsp.  Erdgas");
  EXPECT_EQ(UebersetzeZusammengesetzt(satz.EinsparungLang.str()), "Einsparung  Erdgas");
  EXPECT_EQ(UebersetzeZusammengesetzt(satz.VerbrauchKurz.str()), "Verbr. Erdgas");
  EXPECT_EQ(UebersetzeZusammengesetzt(satz.VerbrauchLang.str()), "Verbrauch Erdgas");

  // A long name is cut to its fields; the selection behind the last one stays.
  TBrennstoffObj lang = gas();
  // 300 characters exceed both fields checked below. The record is reused, so the selection has to
  // survive a second transfer as well.
  lang.Bezeichnung = std::string(300, 'x');
  UebertrageBrennstoff(lang, satz);
  EXPECT_EQ(satz.Name.laenge(), 255u);
  EXPECT_EQ(satz.VerbrauchLang.laenge(), 252u);
  EXPECT_EQ(satz.Wahl, 0x1234);
  EXPECT_EQ(satz.Wahlbyte, 7);
}

TEST(Brennstoffrecord, AmountUnitAndUnitCodeFollowTheFuelType) {
  struct Fall {
    int32_t typ;
    const char* einheit;
    uint8_t code;
  };
  // Code 9 does not identify gas: types outside 1 to 6, negative ones included, get it too,
  // together with the unit "xx".
  const Fall faelle[] = {{0, "xx", 9}, {1, "m³", 9}, {2, "kWh", 1}, {3, "kWh", 1},  {4, "kg", 10},
                         {5, "l", 6},  {6, "kg", 10}, {7, "xx", 9}, {-3, "xx", 9}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.typ);
    TBrennstoffObj b = gas();
    b.Brennstofftyp = f.typ;
    TBrennstoffRecord satz{};
    UebertrageBrennstoff(b, satz);
    EXPECT_EQ(satz.Mengeneinheit.str(), f.einheit);
    EXPECT_EQ(satz.Einheitencode, f.code);
  }
  // A type without a standard fuel of its own falls back to the GUID of type 1.
  for (int32_t typ : {0, 7, -1, 1000}) EXPECT_EQ(StandardbrennstoffGuid(typ), StandardbrennstoffGuid(1)) << typ;
}

using BrennstoffAnzeige = BrennstoffUmgebung;

TEST_F(BrennstoffAnzeige, HeatingValuesShowInTheUnitOfTheFuelType) {
  struct Fall {
    const char* name;
    int32_t typ;
    const char* groesse;  // nullptr: the text below
    const char* heizwert;
    const char* brennwert;
  };
  // A row has either a quantity name or both texts; the null texts are not read when the name is
  // set. Type 9 takes its unit from the fuel's own name, hence "Fass".
  const Fall faelle[] = {
      {"gas per volume", 1, "kJPromquuu", nullptr, nullptr},
      {"electricity has none", 2, nullptr, " - ", " - "},
      {"heat has none", 3, nullptr, " - ", " - "},
      {"solid fuel per mass", 4, "kJProkg", nullptr, nullptr},
      {"liquid fuel per litre", 5, "kJProLiter", nullptr, nullptr},
      {"liquefied gas per mass", 6, "kJProkg", nullptr, nullptr},
      {"unknown type in kJ per its unit", 9, nullptr, "36000 kJ/Fass", "40000 kJ/Fass"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TBrennstoffObj b = gas();
    b.Brennstofftyp = f.typ;
    // The fuel holds J and the quantities are in kJ, so 36e6 is expected as 36000.
    EXPECT_EQ(FormatiereHeizwert(b), f.groesse ? WertMitEinheit(f.groesse, -1, 36000) : f.heizwert);
    EXPECT_EQ(FormatiereBrennwert(b), f.groesse ? WertMitEinheit(f.groesse, -1, 40000) : f.brennwert);
  }
  TBrennstoffObj oel = gas();
  oel.Brennstofftyp = 5;
  EXPECT_NE(FormatiereHeizwert(oel).find("kWh/l"), std::string::npos);  // the default unit of kJ/l values
}

TEST_F(BrennstoffAnzeige, FuelAmountsShowInTheUserUnitOfTheirKind) {
  struct Fall {
    const char* einheit;
    double menge;
    const char* text;
  };
  // 12,345,678 Wh are 12,345.678 kWh, shown with one decimal as 12,345.7. A unit that is not
  // handled, such as "gal", gives an empty text.
  const Fall faelle[] = {
      {"kWh", 12'345'678, "12,345.7 kWh"},  // the amount is in Wh
      {"m³", 1234.5, "1,234.5 m³"},  // a gas, not in the litres of the table
      {"l", 1500, "1,500.0 l"},  // litres are counted in thousandths of m³
      {"kg", 250, "250.0 kg"},
      {"gal", 5, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.einheit);
    EXPECT_EQ(FormatiereBrennstoffmenge(f.einheit, f.menge), f.text);
  }
}

// Gas stays in cubic metres in every unit system: the SI table's volumes
// are m³ anyway, the American table's are gallons, which no gas is
// measured in; liquids follow the table.
TEST_F(BrennstoffAnzeige, GasAmountsStayInCubicMetresInEveryUnitSystem) {
  const std::filesystem::path units = std::filesystem::path(QUEL_BRENNSTOFFDATENBANK).parent_path() / "units";
  for (const char* tabelle : {"einheitenSi.txt", "einheitenUS.txt"}) {
    SCOPED_TRACE(tabelle);
    // Overwriting is needed because the second pass finds the table of the first one.
    std::filesystem::copy_file(units / tabelle, pfad("programm/bin/units/einheiten.txt"),
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(FormatiereBrennstoffmenge("m³", 1234.5), "1,234.5 m³");
    // This also proves that the copied table is in use; otherwise the gas check could pass with
    // the fixture's own table.
    EXPECT_NE(FormatiereBrennstoffmenge("l", 1500), "1,500.0 l") << "litres follow the table";
  }
}

}  // namespace
