// Saving and loading component trees through the component buffer.
#include "foundation/komponenten/komponentenpuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "foundation/tests/testkomponenten.h"

namespace fs = std::filesystem;

namespace {

// Saves the component into a fresh buffer and copies out just the bytes written, from Daten() up
// to Anzahl(), so two results can be compared as whole files.
std::vector<uint8_t> bytesVon(TAbstractKomp& k) {
  TKomponentenpuffer puffer;
  k.speichern(puffer);
  return {puffer.Daten(), puffer.Daten() + puffer.Anzahl()};
}

// Loads a root of the class named in the bytes; nullptr and the exception's
// number when loading fails (the partly loaded root is freed).
TAbstractKomp* ladeAus(const std::vector<uint8_t>& bytes, int32_t* fehlernummer = nullptr) {
  // The process number in the name keeps test programs running side by side from overwriting one
  // another's file.
  const fs::path datei = fs::temp_directory_path() / ("quel-komp-" + std::to_string(::getpid()) + ".kom");
  // The stream is a temporary: it is flushed and closed at the end of this statement, before the
  // file is read back below.
  std::ofstream(datei, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
  TKomponentenpuffer puffer;
  TAbstractKomp* k = nullptr;
  try {
    LiesKomponentendatei(datei.string(), puffer);
    // The class must be known before an object can be made, so group and class are read ahead from
    // the head of the data. The buffer then goes back to 0 because laden() reads the same identity
    // again from its start.
    ShortString<255> gruppe, klasse;
    puffer.Lese(gruppe);
    puffer.Lese(klasse);
    puffer.ZurueckAuf(0);
    k = TestFabrik(gruppe.str(), klasse.str());
    // Thrown inside the try block so that an unknown root class ends in the same handler as
    // damaged data.
    if (k == nullptr) throw QuelException(FehlerUnterkomponenteNichtLadbar, "unbekannte Klasse");
    k->laden(true, nullptr, puffer, nullptr);
  } catch (const QuelException& e) {
    if (fehlernummer) *fehlernummer = e.Nummer();
    // k is still null if reading the head failed; otherwise it holds the partly loaded root. The
    // callers' comparison with nullptr relies on this call resetting the pointer.
    GibKomponenteFrei(k);
  }
  fs::remove(datei);
  return k;
}

// A system with places [A, empty, B], A holding C; the system block and the
// parameter blocks carry values of their own.
TTestSystem* baueBaum() {
  // Parents are created before their children because the owner is handed over at creation;
  // Haenge() then puts the child into a place. Freeing the returned root frees the whole tree, so
  // callers release nothing else.
  auto* system = NeueTestKomponente<TTestSystem>("Anlage");
  // Marks one byte deep inside the system block, so that a load that skips or shifts the block is
  // noticed.
  system->Block.Reserve0[100] = 42;
  auto* a = NeueTestKomponente<TTestKomp>("A", system);
  a->Parameter.Wert = 2.5;
  auto* c = NeueTestKomponente<TTestKomp>("C", a);
  a->Haenge(c);
  system->Haenge(a);
  system->Haenge(nullptr);
  system->Haenge(NeueTestKomponente<TTestKomp>("B", system));
  // A value in a result record of the root, to show that the records' contents travel with the
  // file too.
  system->getErgrecListe()[0]->Jahr = 1234.5;
  return system;
}

// Every test here is also a leak check: the fixture notes the count of live components when it is
// built and TearDown expects the same count. A test must therefore free what it creates, including
// trees it got from loading.
class KomponentenpufferTest : public ::testing::Test {
protected:
  MitTestFabrik fabrik;
  int32_t anfangsbestand = Pfade().Urkompindex;
  void TearDown() override { EXPECT_EQ(Pfade().Urkompindex, anfangsbestand) << "components leaked or freed twice"; }
};

// Saves a tree, loads it and saves it again. Equal bytes cover the fields that are not checked
// singly, while the single checks show where a difference arises.
TEST_F(KomponentenpufferTest, ATreeWithAnEmptyPlaceSavesLoadsAndSavesToTheSameBytes) {
  TAbstractKomp* system = baueBaum();
  const std::vector<uint8_t> erste = bytesVon(*system);
  GibKomponenteFrei(system);

  TAbstractKomp* geladen = ladeAus(erste);
  ASSERT_NE(geladen, nullptr);
  auto& plaetze = geladen->getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 3u);
  EXPECT_EQ(plaetze[1], nullptr);
  EXPECT_EQ(plaetze[0]->getKennungPtr()->Name.str(), "A");
  EXPECT_EQ(plaetze[0]->getUnterkomponenten().size(), 1u);
  // The owner must be the newly loaded root; the tree the bytes came from has already been freed.
  EXPECT_EQ(plaetze[0]->getmyowner(), geladen);
  EXPECT_EQ(static_cast<TTestKomp*>(plaetze[0].get())->Parameter.Wert, 2.5);
  EXPECT_EQ(static_cast<TTestSystem*>(geladen)->Block.Reserve0[100], 42);
  EXPECT_EQ(geladen->getErgrecListe()[0]->Jahr, 1234.5);
  EXPECT_EQ(bytesVon(*geladen), erste);

  // The empty place is stored as two short strings "NIL" after the first subtree.
  const size_t nachA = 2 * (sizeof(TKomponentenKennung) + sizeof(TTestParameter) + 2 * sizeof(Ergrec));
  // Offset of the second place: the root's own identity, parameters, system block and two result
  // records, then A with its child C. A and C have the same size, hence the factor 2 in nachA.
  const size_t nil = sizeof(TKomponentenKennung) + sizeof(TTestParameter) + SystemblockGroesse +
                     2 * sizeof(Ergrec) + nachA;
  // A short string starts with its length byte, here 3, followed by the text. It takes 256 bytes
  // in total, so the second string has its length at nil + 256 and its text at nil + 257.
  EXPECT_EQ(erste[nil], 3);
  EXPECT_EQ(std::memcmp(&erste[nil + 1], "NIL", 3), 0);
  EXPECT_EQ(std::memcmp(&erste[nil + 257], "NIL", 3), 0);
  GibKomponenteFrei(geladen);
}

// Old files are imitated by saving a current component and patching the bytes: the version number
// is overwritten, and for 1007 the identity is shortened as well.
TEST_F(KomponentenpufferTest, OlderFormatVersionsLoadAndAreSavedAsTheCurrentOne) {
  TAbstractKomp* system = NeueTestKomponente<TTestSystem>("Alt");
  std::vector<uint8_t> bytes = bytesVon(*system);
  GibKomponenteFrei(system);

  // Version 1012: the system block's later flag is set on loading.
  const int32_t v1012 = 1012;
  std::memcpy(&bytes[offsetof(TKomponentenKennung, Version)], &v1012, 4);
  TAbstractKomp* geladen = ladeAus(bytes);
  ASSERT_NE(geladen, nullptr);
  EXPECT_EQ(static_cast<TTestSystem*>(geladen)->Block.BezugHu, 1);
  // Saving again must write the current version 1015, not the 1012 that was loaded.
  const std::vector<uint8_t> neu = bytesVon(*geladen);
  int32_t version = 0;
  std::memcpy(&version, &neu[offsetof(TKomponentenKennung, Version)], 4);
  EXPECT_EQ(version, 1015);
  GibKomponenteFrei(geladen);

  // Version 1007: an identity record of 2168 bytes (its result records are
  // of the old size and skipped).
  TTestKomp::AnzahlErgrecs = 0;
  // With the count at 0 the component is saved without result records, so no records of the
  // current size stand in a file that claims to be old. The count goes back to 2 before loading,
  // since it is shared by the whole class.
  TAbstractKomp* komp = NeueTestKomponente<TTestKomp>("Alt");
  static_cast<TTestKomp*>(komp)->Parameter.Zahl = 99;
  std::vector<uint8_t> alt = bytesVon(*komp);
  GibKomponenteFrei(komp);
  TTestKomp::AnzahlErgrecs = 2;
  const int32_t v1007 = 1007;
  std::memcpy(&alt[offsetof(TKomponentenKennung, Version)], &v1007, 4);
  // Cuts the last 8 bytes off the 2176-byte identity. The parameter block now begins at 2168, and
  // Zahl comes back as 99 only if the loader reads the shorter record for this version.
  alt.erase(alt.begin() + 2168, alt.begin() + 2176);
  geladen = ladeAus(alt);
  ASSERT_NE(geladen, nullptr);
  EXPECT_EQ(static_cast<TTestKomp*>(geladen)->Parameter.Zahl, 99);
  GibKomponenteFrei(geladen);
}

// The file holds three result records while the class makes two when loading. The stored ones are
// dropped as a whole, so Jahr is 0 and not 77, but the parameters beside them are still taken
// over.
TEST_F(KomponentenpufferTest, ResultRecordsOfAnotherCountAreSkippedForFreshOnes) {
  TTestKomp::AnzahlErgrecs = 3;
  TAbstractKomp* komp = NeueTestKomponente<TTestKomp>("Drei");
  komp->getErgrecListe()[0]->Jahr = 77;
  static_cast<TTestKomp*>(komp)->Parameter.Zahl = 5;
  const std::vector<uint8_t> bytes = bytesVon(*komp);
  GibKomponenteFrei(komp);
  // The count is static and would carry over into the next tests, so it must return to 2 here. It
  // is also what makes the loading class differ from the file.
  TTestKomp::AnzahlErgrecs = 2;

  TAbstractKomp* geladen = ladeAus(bytes);
  ASSERT_NE(geladen, nullptr);
  ASSERT_EQ(geladen->getErgrecListe().size(), 2u);
  EXPECT_EQ(geladen->getErgrecListe()[0]->Jahr, 0);
  EXPECT_EQ(static_cast<TTestKomp*>(geladen)->Parameter.Zahl, 5);
  GibKomponenteFrei(geladen);
}

// A result record mixes two sources on loading: the long name is the one the program gives the
// record, while unit, value and output flag come from the file. A renamed result thus shows its
// new name even with old files.
TEST_F(KomponentenpufferTest, LoadedRecordsKeepTheProgramsNamesAndTheFilesValues) {
  TAbstractKomp* komp = NeueTestKomponente<TTestKomp>("Namen");
  Ergrec& e = *komp->getErgrecListe()[1];
  e.Langname = "Alter Name";
  e.Einheit = 9;
  e.Jahr = 3.25;
  e.Ausgabe = ErgrecNichtAusgeben;
  const std::vector<uint8_t> bytes = bytesVon(*komp);
  GibKomponenteFrei(komp);

  TAbstractKomp* geladen = ladeAus(bytes);
  ASSERT_NE(geladen, nullptr);
  const Ergrec& g = *geladen->getErgrecListe()[1];
  EXPECT_EQ(g.Langname.str(), "Leistung 1");
  EXPECT_EQ(g.Einheit, 9);
  EXPECT_EQ(g.Jahr, 3.25);
  EXPECT_EQ(g.Ausgabe, ErgrecNichtAusgeben);
  GibKomponenteFrei(geladen);
}

// A stored block may be shorter than the class's own, as when fields were added at the end. The
// stored bytes overwrite the front of the default block and the rest keeps its defaults.
TEST_F(KomponentenpufferTest, AShorterStoredParameterBlockIsReadOverTheDefaults) {
  TAbstractKomp* komp = NeueTestKomponente<TTestKomp>("Kurz");
  static_cast<TTestKomp*>(komp)->Parameter.Wert = 9.0;
  std::vector<uint8_t> bytes = bytesVon(*komp);
  GibKomponenteFrei(komp);
  // Keep only the first 8 bytes of the parameter block.
  const int32_t kurz = 8;
  std::memcpy(&bytes[offsetof(TKomponentenKennung, Parametergroesse)], &kurz, 4);
  // The parameters follow the 2176-byte identity. Removing everything from their ninth byte on
  // leaves Wert, a double of 8 bytes, and drops Zahl, which therefore comes back as its default 7.
  bytes.erase(bytes.begin() + 2176 + 8, bytes.begin() + 2176 + sizeof(TTestParameter));

  TAbstractKomp* geladen = ladeAus(bytes);
  ASSERT_NE(geladen, nullptr);
  EXPECT_EQ(static_cast<TTestKomp*>(geladen)->Parameter.Wert, 9.0);
  EXPECT_EQ(static_cast<TTestKomp*>(geladen)->Parameter.Zahl, 7);  // the default
  // The size in memory is that of the class again, not the 8 from the file, so a later save writes
  // the full block.
  EXPECT_EQ(geladen->getKennungPtr()->Parametergroesse, static_cast<int32_t>(sizeof(TTestParameter)));
  GibKomponenteFrei(geladen);
}

TEST_F(KomponentenpufferTest, DamagedDataFailsWithTheSystemsError) {
  TAbstractKomp* system = baueBaum();
  const std::vector<uint8_t> gut = bytesVon(*system);
  GibKomponenteFrei(system);
  // Start of the empty second place, behind the root's own data and the two equally large
  // components A and C.
  const size_t zweiterPlatz = sizeof(TKomponentenKennung) + sizeof(TTestParameter) + SystemblockGroesse +
                              2 * sizeof(Ergrec) + 2 * (sizeof(TKomponentenKennung) + sizeof(TTestParameter) +
                                                        2 * sizeof(Ergrec));
  struct Fall {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> beschaedige;
    int32_t nummer;
  };
  // Copies the number bytewise, because the offset in the byte vector need not be aligned for an
  // int32_t.
  const auto setze32 = [](std::vector<uint8_t>& b, size_t offset, int32_t wert) { std::memcpy(&b[offset], &wert, 4); };
  // The cases cover cut-off data, a wrong head, and counts or sizes that do not fit the data. At
  // the empty place, length 0 leaves the group blank, while changing the first letter turns "NIL"
  // into "XIL": no longer the mark of an empty place, but a class the factory does not know.
  const std::vector<Fall> faelle = {
      {"truncated in the middle", [](auto& b) { b.resize(b.size() / 2); }, FehlerDatenBeschaedigt},
      {"truncated inside the identity", [](auto& b) { b.resize(1000); }, FehlerDatenBeschaedigt},
      {"empty file", [](auto& b) { b.clear(); }, FehlerDatenBeschaedigt},
      {"not a component", [](auto& b) { b[769] = 'X'; }, FehlerKeineKomponente},
      {"place without class", [&](auto& b) { b[zweiterPlatz] = 0; }, FehlerDatenBeschaedigt},
      {"unknown class", [&](auto& b) { b[zweiterPlatz + 1] = 'X'; }, FehlerUnterkomponenteNichtLadbar},
      {"negative parameter size", [&](auto& b) { setze32(b, 2084, -5); }, FehlerDatenBeschaedigt},
      {"places beyond the end", [&](auto& b) { setze32(b, 2088, 1000000); }, FehlerDatenBeschaedigt},
      {"huge result count", [&](auto& b) { setze32(b, 2092, 0x7fffffff); }, FehlerDatenBeschaedigt},
      {"huge system block", [&](auto& b) { setze32(b, 2120, 0x7fffffff); }, FehlerDatenBeschaedigt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Damage is done to a fresh copy, so that cases do not add up. Several of them fail after part
    // of the tree exists; TearDown then shows that it was freed.
    std::vector<uint8_t> bytes = gut;
    f.beschaedige(bytes);
    int32_t nummer = 0;
    EXPECT_EQ(ladeAus(bytes, &nummer), nullptr);
    EXPECT_EQ(nummer, f.nummer);
  }
}

TEST_F(KomponentenpufferTest, AClassWithoutSystemBlockSkipsAStoredOne) {
  TAbstractKomp* system = NeueTestKomponente<TTestSystem>("S");
  std::vector<uint8_t> bytes = bytesVon(*system);
  GibKomponenteFrei(system);
  // Make the stored component a plain one: its class has no system block.
  const std::string klasse = "TTestKomp";
  // The class name is the second short string, with its length at 256 and its text from 257. The
  // new length 9 ends the name, so letters left over from the old one do not count.
  bytes[256] = static_cast<uint8_t>(klasse.size());
  std::memcpy(&bytes[257], klasse.data(), klasse.size());
  TAbstractKomp* geladen = ladeAus(bytes);
  ASSERT_NE(geladen, nullptr);
  EXPECT_EQ(geladen->getKennungPtr()->Systemblockgroesse, 0);
  // Saved again, the component is shorter by exactly the system block, which was passed over on
  // loading and is not written back.
  EXPECT_EQ(bytesVon(*geladen).size(), bytes.size() - SystemblockGroesse);
  GibKomponenteFrei(geladen);
}

// A class without a parameter block takes none of a stored one: the stored
// bytes are passed over, never written to a block that is not there.
TEST_F(KomponentenpufferTest, AClassWithoutParameterBlockSkipsAStoredOne) {
  class TOhneBlock : public TUrKomp {};
  TAbstractKomp* komp = NeueTestKomponente<TTestKomp>("A");
  TKomponentenpuffer puffer;
  komp->speichern(puffer);
  GibKomponenteFrei(komp);
  puffer.ZurueckAuf(0);
  TAbstractKomp* ohneBlock = new TOhneBlock;
  // This object is made with new and not by the factory, so it is counted by hand; freeing it
  // counts down and TearDown would otherwise find one too few.
  ++Pfade().Urkompindex;
  ohneBlock->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(ohneBlock->getKennungPtr()->Parametergroesse, 0);
  // The position at the end of the data shows that the loader stepped over the stored blocks by
  // their full length.
  EXPECT_EQ(puffer.Position(), puffer.Anzahl());
  GibKomponenteFrei(ohneBlock);
}

TEST_F(KomponentenpufferTest, TheBufferHoldsExactlyItsDataArea) {
  EXPECT_EQ(TKomponentenpuffer::Groesse, 3500008u);
  const fs::path datei = fs::temp_directory_path() / ("quel-gross-" + std::to_string(::getpid()));
  // Tries both sides of the limit: a file that just fits is read completely, one byte more is
  // refused with a message naming the limit.
  for (size_t groesse : {TKomponentenpuffer::Datenbereich, TKomponentenpuffer::Datenbereich + 1}) {
    SCOPED_TRACE(groesse);
    {
      std::ofstream aus(datei, std::ios::binary);
      // Seeking to the last position and writing one byte there gives a file of exactly the wanted
      // size without building its contents in memory.
      aus.seekp(static_cast<std::streamoff>(groesse - 1));
      aus.put('\0');
    }
    TKomponentenpuffer puffer;
    if (groesse == TKomponentenpuffer::Datenbereich) {
      LiesKomponentendatei(datei.string(), puffer);
      EXPECT_EQ(puffer.Gueltig(), groesse);
    } else {
      try {
        LiesKomponentendatei(datei.string(), puffer);
        ADD_FAILURE() << "no exception";
      } catch (const QuelException& e) {
        EXPECT_NE(std::string(e.what()).find("als 3500000 Bytes"), std::string::npos) << e.what();
      }
    }
  }
  fs::remove(datei);

  TKomponentenpuffer puffer;
  std::vector<uint8_t> gross(TKomponentenpuffer::Datenbereich);
  // Writing has the same limit as reading: the full data area goes in, the next single byte
  // throws.
  puffer.Schreibe(gross.data(), gross.size());
  EXPECT_THROW(puffer.Schreibe(gross.data(), 1), QuelException);
}

// Two ways to load a system differ in how they refuse: LadeAnlagendatei answers false, LadeAnlage
// throws. Both turn down a file whose root is not a system, while LadeKomponente takes it.
TEST_F(KomponentenpufferTest, SystemFilesLoadThroughTheFactoryAndOthersAreRefused) {
  TAbstractKomp* system = baueBaum();
  const fs::path datei = fs::temp_directory_path() / ("quel-anlage-" + std::to_string(::getpid()) + ".var");
  SpeichereKomponentendatei(*system, datei.string());
  GibKomponenteFrei(system);

  TAbstractKomp* geladen = nullptr;
  ASSERT_TRUE(LadeAnlagendatei(&TestFabrik, nullptr, datei.string(), geladen));
  EXPECT_EQ(geladen->getUnterkomponenten().size(), 3u);
  std::string text, gruppe;
  LiesKomponentendateiKopf(datei.string(), text, 255, gruppe);
  EXPECT_EQ(gruppe, "Solaranlagen");
  GibKomponenteFrei(geladen);

  TAbstractKomp* komp = NeueTestKomponente<TTestKomp>("Bibliothek");
  SpeichereKomponentendatei(*komp, datei.string());
  GibKomponenteFrei(komp);
  // Taken after the component was freed, as the mark for the refusals below: neither a file of the
  // wrong kind nor one that is too short may leave a component behind.
  const int32_t vorher = Pfade().Urkompindex;
  EXPECT_FALSE(LadeAnlagendatei(&TestFabrik, nullptr, datei.string(), geladen));
  EXPECT_EQ(Pfade().Urkompindex, vorher);  // nothing was created
  // Any component loads where no system is asked for.
  EXPECT_EQ(LadeKomponente(&TestFabrik, nullptr, datei.string())->getKennungPtr()->Name.str(), "Bibliothek");
  try {
    LadeAnlage(&TestFabrik, nullptr, datei.string());
    ADD_FAILURE() << "no exception";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerKeineAnlage);
    // The message quotes the class group found in the file, here "Test".
    EXPECT_NE(std::string(e.what()).find("\"Test\""), std::string::npos) << e.what();
  }

  // Files too short for the class group and class name at their head.
  for (size_t laenge : {0, 100, 300, 511}) {
    SCOPED_TRACE(laenge);
    std::ofstream(datei, std::ios::binary) << std::string(laenge, '\x03');
    EXPECT_FALSE(LadeAnlagendatei(&TestFabrik, nullptr, datei.string(), geladen));
    EXPECT_THROW(LadeAnlage(&TestFabrik, nullptr, datei.string()), QuelException);
  }
  EXPECT_EQ(Pfade().Urkompindex, vorher);
  fs::remove(datei);
}

TEST_F(KomponentenpufferTest, ACopyOfATreeSavesToTheSameBytes) {
  // Both places own their trees and free them when the test body ends, which is before TearDown
  // compares the count.
  TKomponentenPlatz system(baueBaum());
  TKomponentenPlatz kopie = KopiereKomponentenbaum(*system, &TestFabrik, nullptr);
  ASSERT_NE(kopie, nullptr);
  EXPECT_NE(kopie.get(), system.get());
  EXPECT_EQ(bytesVon(*kopie), bytesVon(*system));
  // Copying needs a factory to create the new components; without one it throws instead of
  // answering an empty tree.
  EXPECT_THROW(KopiereKomponentenbaum(*system, nullptr, nullptr), QuelException);
}

}  // namespace

namespace {

// Truncated and byte-mutated copies of a real saved tree: each one loads or
// fails with the system's error, and a loaded one saves again. The build of
// scripts/fuzz runs this under the address and undefined-behaviour sanitizers.
TEST_F(KomponentenpufferTest, MutatedFilesLoadOrReportTheError) {
  TAbstractKomp* system = baueBaum();
  const std::vector<uint8_t> gut = bytesVon(*system);
  GibKomponenteFrei(system);

  std::vector<std::vector<uint8_t>> varianten;
  // The step is rounded up so that at most 150 prefixes arise, beginning with the empty one. With
  // 1500 bytes it would be 11 and give 137 lengths, the last being 1496.
  for (size_t laenge = 0; laenge < gut.size(); laenge += gut.size() / 150 + 1)
    varianten.emplace_back(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(laenge));
  // The fixed seed repeats the same variants on each run, so that a failure can be reproduced.
  std::mt19937 zufall(20261216);
  // Bytes of the identity records' counts and sizes are the interesting ones.
  const size_t heikel[] = {768, 1812, 2084, 2085, 2087, 2088, 2091, 2092, 2095, 2120, 2123};
  for (int i = 0; i < 150; ++i) {
    std::vector<uint8_t> b = gut;
    // Every third variant hits the listed offsets in turn. That makes 50 of the 150, which go
    // round the 11 offsets four times with six left over; the others hit a random byte.
    const size_t stelle = i % 3 == 0 ? heikel[static_cast<size_t>(i / 3) % std::size(heikel)]
                                     : std::uniform_int_distribution<size_t>(0, b.size() - 1)(zufall);
    b[stelle] = static_cast<uint8_t>(zufall());
    varianten.push_back(std::move(b));
  }
  int geladen = 0;
  for (const auto& bytes : varianten) {
    int32_t nummer = 0;
    TAbstractKomp* k = nullptr;
    // ladeAus() catches QuelException itself, so an exception arriving here is of another kind and
    // a failure.
    ASSERT_NO_THROW(k = ladeAus(bytes, &nummer));
    if (k == nullptr) {
      EXPECT_NE(nummer, 0);
      continue;
    }
    ++geladen;
    EXPECT_NO_THROW(bytesVon(*k));
    GibKomponenteFrei(k);
  }
  // Without this check the test would also pass if the loader refused everything.
  EXPECT_GT(geladen, 0);
}

}  // namespace
