// Saving through a temporary file: what a killed save left beside the target
// is removed by the next save, and nothing else; a content made in pieces;
// a target that is a link; folders made whole beside their target; the lock
// of a file for a read-modify-write.
#include "foundation/kern/dateischreiber.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "foundation/kern/tests/kernordner.h"

namespace fs = std::filesystem;

namespace {

class DateischreiberTest : public KernOrdnerTest {
 protected:
  // Writes the file in the test's folder and returns its path.
  std::string schreibe(const std::string& name, const std::string& text) const {
    KernOrdnerTest::schreibe(pfad(name), text);
    return pfad(name);
  }
};

TEST_F(DateischreiberTest, TheNextSaveRemovesWhatAKilledSaveOfTheTargetLeftAndNothingElse) {
  const std::string ziel = schreibe("Haus.var", "alt");
  // A save killed before its rename leaves its temporary file, unlocked.
  schreibe("Haus.var.quelneu-Ab12cD", std::string(100000, 'x'));
  // Names that only look alike belong to someone else.
  const std::set<std::string> fremde = {
      "Haus.var.quelneu-Ab12c",    // one character short
      "Haus.var.quelneu-Ab12cD7",  // one too many
      "Haus.var.quelneu-Ab_2cD",   // not what mkstemp makes
      "Haus.var.backup",           // the user's own copy
      "Garten.var.quelneu-Ab12cD", // another target's
      "Haus.var.quelneu-Ordner",   // a folder
      "Haus.var.quelneu-Link01",   // a link
  };
  for (const std::string& name : fremde) schreibe(name, "fremd");
  fs::remove(pfad("Haus.var.quelneu-Ordner"));
  fs::create_directory(pfad("Haus.var.quelneu-Ordner"));
  fs::remove(pfad("Haus.var.quelneu-Link01"));
  fs::create_symlink(pfad("Haus.var.backup"), pfad("Haus.var.quelneu-Link01"));

  SchreibeDateiSicher(ziel, "neu");

  std::set<std::string> erwartet = fremde;
  erwartet.insert("Haus.var");
  EXPECT_EQ(eintraege(), erwartet);
  EXPECT_EQ(lies(ziel), "neu");
  EXPECT_EQ(lies(pfad("Haus.var.backup")), "fremd");
}

// A name of 250 bytes leaves no room for the temporary file's ending: its
// name is cut, and the next save still finds what a killed one left.
TEST_F(DateischreiberTest, ATargetWithALongNameIsSavedAndItsLeftoversFound) {
  std::string name = "x";
  for (int i = 0; i < 123; ++i) name += "ä";
  name += ".var";  // 1 + 246 + 4 bytes
  const std::string ziel = schreibe(name, "alt");
  const std::string verwaist = name.substr(0, 239) + ".quelneu-Ab12cD";  // cut before the last whole "ä"
  schreibe(verwaist, "halb");
  SchreibeDateiSicher(ziel, "neu");
  EXPECT_EQ(eintraege(), std::set<std::string>{name});
  EXPECT_EQ(lies(ziel), "neu");
}

TEST_F(DateischreiberTest, TheTemporaryFileOfASaveInProgressStays) {
  const std::string ziel = schreibe("Haus.var", "alt");
  const std::string laufend = schreibe("Haus.var.quelneu-Lauf01", "halb");
  // A save in progress, here or in another process, holds the lock of its file.
  const int fd = ::open(laufend.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  SchreibeDateiSicher(ziel, "neu");
  EXPECT_TRUE(fs::exists(laufend));
  ::close(fd);  // the process ends without renaming: its file is an orphan now
  SchreibeDateiSicher(ziel, "neuer");
  EXPECT_FALSE(fs::exists(laufend));
  EXPECT_EQ(eintraege(), std::set<std::string>{"Haus.var"});
  EXPECT_EQ(lies(ziel), "neuer");
}

// The pieces land in order; a content that fails while it is made leaves the
// old file and no temporary one.
TEST_F(DateischreiberTest, AContentMadeInPiecesIsWrittenWholeOrNotAtAll) {
  const std::string ziel = schreibe("Haus.var", "alt");
  SchreibeDateiSicher(ziel, [](const std::function<void(std::string_view)>& schreibe) {
    for (int i = 0; i < 3; ++i) schreibe(std::string(70000, static_cast<char>('a' + i)));
  });
  EXPECT_EQ(lies(ziel), std::string(70000, 'a') + std::string(70000, 'b') + std::string(70000, 'c'));
  EXPECT_THROW(SchreibeDateiSicher(ziel,
                                   [](const std::function<void(std::string_view)>& schreibe) {
                                     schreibe("halb");
                                     throw std::runtime_error("abgebrochen");
                                   }),
               std::runtime_error);
  EXPECT_EQ(lies(ziel).size(), 210000u);
  EXPECT_EQ(eintraege(), std::set<std::string>{"Haus.var"});
}

// A link planted where a file is saved is refused and stays, and the file it
// points to keeps its content; a save that follows links on purpose (the
// user's settings) replaces the file it points to and keeps the link.
TEST_F(DateischreiberTest, ALinkAtTheTargetIsRefusedUnlessFollowingIsAsked) {
  const std::string draussen = schreibe("draussen.txt", "fremd");
  fs::create_symlink(draussen, pfad("Haus.erg"));
  fs::create_symlink(pfad("fehlt.txt"), pfad("Haus.prj"));  // dangling
  for (const char* name : {"Haus.erg", "Haus.prj"}) {
    SCOPED_TRACE(name);
    try {
      SchreibeDateiSicher(pfad(name), "neu");
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(pfad(name)), std::string::npos) << e.what();
    }
    EXPECT_THROW(TNeueDatei{pfad(name)}, std::runtime_error);
    EXPECT_TRUE(fs::is_symlink(pfad(name)));
  }
  EXPECT_EQ(lies(draussen), "fremd");
  EXPECT_FALSE(fs::exists(pfad("fehlt.txt")));
  EXPECT_EQ(eintraege(), (std::set<std::string>{"draussen.txt", "Haus.erg", "Haus.prj"}));

  SchreibeDateiSicher(pfad("Haus.erg"), "eigen", TVerknuepfung::Folgen);
  EXPECT_TRUE(fs::is_symlink(pfad("Haus.erg")));
  EXPECT_EQ(lies(draussen), "eigen");
}

// A file written row by row takes the target's place only when taken over;
// a link planted after the file was begun is still refused at the rename.
TEST_F(DateischreiberTest, ANewFileReplacesItsTargetOnlyWhenTakenOver) {
  const std::string ziel = schreibe("Haus.erg", "alt");
  {
    TNeueDatei neu(ziel);
    neu.Strom() << "Zeile " << 1 << "\r\n";
    EXPECT_EQ(lies(ziel), "alt");
  }
  EXPECT_EQ(eintraege(), std::set<std::string>{"Haus.erg"});
  {
    TNeueDatei neu(ziel);
    neu.Strom() << std::string(100000, 'x');
    neu.Uebernimm();
  }
  EXPECT_EQ(lies(ziel).size(), 100000u);

  const std::string draussen = schreibe("draussen.txt", "fremd");
  TNeueDatei neu(ziel);
  neu.Schreibe("neu");
  fs::remove(ziel);
  fs::create_symlink(draussen, ziel);
  EXPECT_THROW(neu.Uebernimm(), std::runtime_error);
  EXPECT_EQ(lies(draussen), "fremd");
  EXPECT_TRUE(fs::is_symlink(ziel));
  EXPECT_EQ(eintraege(), (std::set<std::string>{"draussen.txt", "Haus.erg"}));
}

// Files made durable together: none has its name before Uebernimm, then
// all have theirs, more than can be open at once among them; one whose
// target became a link meanwhile is named and refused, the others are
// taken over; what is not taken over leaves nothing behind.
TEST_F(DateischreiberTest, NewFilesTakenOverTogetherTakeTheirNamesAtOnceAndAFailureSparesTheOthers) {
  const size_t anzahl = TNeueDateien::MaxOffen + 3;
  const std::string draussen = schreibe("draussen.txt", "fremd");
  std::set<std::string> erwartet = {"draussen.txt", "link.kom"};
  {
    TNeueDateien stapel;
    for (size_t i = 0; i < anzahl; ++i) {
      const std::string name = "k" + std::to_string(i) + ".kom";
      stapel.Neu(pfad(name)).Schreibe("Inhalt " + std::to_string(i));
      erwartet.insert(name);
    }
    stapel.Neu(pfad("link.kom")).Schreibe("neu");
    fs::create_symlink(draussen, pfad("link.kom"));
    EXPECT_FALSE(fs::exists(pfad("k" + std::to_string(anzahl - 1) + ".kom")));
    const std::vector<std::string> fehler = stapel.Uebernimm();
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_NE(fehler[0].find("link.kom"), std::string::npos) << fehler[0];
  }
  EXPECT_EQ(eintraege(), erwartet);
  for (size_t i = 0; i < anzahl; ++i) EXPECT_EQ(lies(pfad("k" + std::to_string(i) + ".kom")), "Inhalt " + std::to_string(i));
  EXPECT_EQ(lies(draussen), "fremd");
  {
    TNeueDateien stapel;
    stapel.Neu(pfad("verworfen.kom")).Schreibe("nie");
  }
  EXPECT_EQ(eintraege(), erwartet);
}

// A folder made beside its target: put in place only when the target is
// free, exchanged with an existing one in one step, removed when given up;
// one that a killed run left is removed by the next, one in use is not.
TEST_F(DateischreiberTest, ATemporaryFolderTakesTheTargetsPlaceWholeOrNotAtAll) {
  const std::string ziel = pfad("Bibliothek");
  {
    TTempOrdner neu(ziel);
    schreibe(neu.Pfad() + "/a.kom", "a");
  }
  EXPECT_TRUE(eintraege().empty());
  {
    TTempOrdner neu(ziel);
    schreibe(neu.Pfad() + "/a.kom", "a");
    neu.SetzeEin();
  }
  EXPECT_EQ(lies(ziel + "/a.kom"), "a");
  {
    TTempOrdner neu(ziel);
    EXPECT_THROW(neu.SetzeEin(), std::runtime_error);  // the target exists
    schreibe(neu.Pfad() + "/b.kom", "b");
    neu.Tausche();
  }
  EXPECT_EQ(eintraege(), std::set<std::string>{"Bibliothek"});
  EXPECT_FALSE(fs::exists(ziel + "/a.kom"));
  EXPECT_EQ(lies(ziel + "/b.kom"), "b");

  fs::create_directories(pfad("Bibliothek.quelneu-Ab12cD/tief"));  // left by a killed run
  TTempOrdner laufend(ziel);
  TTempOrdner zweiter(ziel);
  EXPECT_FALSE(fs::exists(pfad("Bibliothek.quelneu-Ab12cD")));
  EXPECT_TRUE(fs::is_directory(laufend.Pfad()));
  EXPECT_EQ(eintraege().size(), 3u);
}

TEST_F(DateischreiberTest, ALockMakesAMissingFileEmptyAndPrivateAndNeedsItsFolder) {
  {
    const TDateiSperre sperre(pfad("neu.csv"));
    EXPECT_EQ(lies(pfad("neu.csv")), "");
    SchreibeDateiSicher(pfad("neu.csv"), "Zeile\r\n");  // replaced while locked
  }
  EXPECT_EQ(lies(pfad("neu.csv")), "Zeile\r\n");
  EXPECT_EQ(fs::status(pfad("neu.csv")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THROW(TDateiSperre(pfad("fehlt/neu.csv")), std::runtime_error);
}

TEST_F(DateischreiberTest, ALockIsNeverTakenThroughALinkNorMakesItsTarget) {
  fs::create_symlink(pfad("ziel.csv"), pfad("verweis.csv"));
  EXPECT_THROW(TDateiSperre(pfad("verweis.csv")), std::runtime_error);
  EXPECT_FALSE(fs::exists(pfad("ziel.csv")));
  EXPECT_TRUE(fs::is_symlink(pfad("verweis.csv")));
}

}  // namespace
