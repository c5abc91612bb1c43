#include "foundation/kern/bytestrom.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/kern/fehler.h"
#include "foundation/kern/inidatei.h"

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

// What is no regular file is refused at once, before a byte is read: a FIFO
// without a writer would block, /dev/zero would never end. The text reader
// and the INI file share the check; a missing file is no error for them.
TEST(ByteStrom, ATextFileThatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
  const auto ordner = std::filesystem::temp_directory_path() / ("quel-text-" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  const std::string fifo = (ordner / "project.ini").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", ordner / "null.ini");
  std::ofstream(ordner / "gross.ini", std::ios::binary) << std::string(2000, 'x');
  struct Fall {
    const char* name;
    size_t hoechstens;
  } faelle[] = {{"project.ini", MaxTextdateiGroesse}, {"null.ini", MaxTextdateiGroesse}, {"gross.ini", 1999}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = (ordner / f.name).string();
    try {
      LeseTextdatei(datei, f.hoechstens);
      ADD_FAILURE() << "no exception";
    } catch (const QuelException& e) {
      EXPECT_NE(std::string(e.what()).find(datei), std::string::npos) << e.what();
    }
    EXPECT_THROW(LeseDateiBytes(datei, f.hoechstens), QuelException);
    if (f.hoechstens != MaxTextdateiGroesse) continue;
    const TIniDatei ini(datei);
    EXPECT_FALSE(ini.Lesefehler().empty());
    EXPECT_TRUE(ini.LiesSektionen().empty());
    EXPECT_THROW(TIniDatei(datei).SchreibeString("Default", "a", "b"), std::runtime_error);
  }
  EXPECT_EQ(LeseTextdatei((ordner / "gross.ini").string(), 2000)->size(), 2000u);
  EXPECT_FALSE(LeseTextdatei((ordner / "fehlt.ini").string()).has_value());
  EXPECT_TRUE(TIniDatei((ordner / "fehlt.ini").string()).Lesefehler().empty());
  std::filesystem::remove_all(ordner);
}

}  // namespace
