#include "foundation/kern/bytestrom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/kern/fehler.h"

namespace {

#pragma pack(push, 1)
struct TBeispielKopf {
  uint8_t Art;
  int32_t Anzahl;
  double Wert;
  ShortString<7> Name;
};
#pragma pack(pop)
QUEL_GROESSE(TBeispielKopf, 21);
QUEL_OFFSET(TBeispielKopf, Wert, 5);

TEST(ByteStrom, WritesAndReadsPackedRecordsLittleEndian) {
  TByteSchreiber schreiber;
  TBeispielKopf kopf{};
  kopf.Art = 3;
  kopf.Anzahl = 0x01020304;
  kopf.Wert = 2.5;
  kopf.Name = "Kessel";
  schreiber.Schreibe(kopf);
  schreiber.Schreibe<uint16_t>(0xBEEF);
  const auto daten = schreiber.Daten();
  ASSERT_EQ(daten.size(), 23u);
  EXPECT_EQ(daten[1], 0x04);  // least significant byte first

  TByteLeser leser(daten);
  const TBeispielKopf gelesen = leser.Lese<TBeispielKopf>();
  EXPECT_EQ(int32_t{gelesen.Anzahl}, 0x01020304);
  EXPECT_EQ(double{gelesen.Wert}, 2.5);
  EXPECT_EQ(gelesen.Name.str(), "Kessel");
  EXPECT_EQ(leser.Lese<uint16_t>(), 0xBEEF);
  EXPECT_EQ(leser.Rest(), 0u);
}

TEST(ByteStrom, RefusesToReadPastTheEndAndStaysPut) {
  const uint8_t daten[6] = {1, 0, 0, 0, 7, 8};
  TByteLeser leser(daten, sizeof daten);
  EXPECT_EQ(leser.Lese<int32_t>(), 1);
  try {
    leser.Lese<int32_t>();
    FAIL() << "no exception";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerDatenBeschaedigt);
  }
  EXPECT_EQ(leser.Position(), 4u);
  EXPECT_THROW(leser.Ueberspringe(3), QuelException);
  EXPECT_THROW(leser.Gehe(7), QuelException);
  EXPECT_EQ(leser.Lese<uint8_t>(), 7);

  uint8_t damaged[8] = {250, 'a', 'b'};  // a length byte beyond the field
  TByteLeser l2(damaged, sizeof damaged);
  EXPECT_EQ(l2.LeseShortString<7>().Laenge, 7);
}

TEST(ByteStrom, FixedBlockRefusesToOverflow) {
  uint8_t block[4] = {};
  TByteSchreiber schreiber(block, sizeof block);
  schreiber.Schreibe<uint16_t>(1);
  EXPECT_THROW(schreiber.Schreibe<int32_t>(2), QuelException);
  EXPECT_EQ(schreiber.Position(), 2u);
  schreiber.SchreibeNullen(2);
  EXPECT_EQ(schreiber.Daten().size(), 4u);
}

TEST(ByteStrom, ReadsAFileUpToALimit) {
  const auto pfad = std::filesystem::temp_directory_path() / ("quel-bytes-" + std::to_string(::getpid()));
  std::ofstream(pfad, std::ios::binary) << std::string(100, 'x');
  EXPECT_EQ(LeseDateiBytes(pfad.string(), 100).size(), 100u);
  EXPECT_THROW(LeseDateiBytes(pfad.string(), 99), QuelException);
  std::filesystem::remove(pfad);
  EXPECT_THROW(LeseDateiBytes(pfad.string(), 99), QuelException);
}

}  // namespace
