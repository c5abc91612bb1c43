// dateischreiber.h: saving a file so that a failure never loses it, and
// never writes through a link.
//
// Projects, variants, components and settings are all saved this way: the
// new content goes into a temporary file beside the target, which is renamed
// over the target only when it is complete. The temporary file is named
// "<target>.quelneu-XXXXXX" (six random letters or digits; the target's name
// cut where the whole would pass 255 bytes) and locked (flock) while it is
// written; one that a killed save left behind carries no lock and is removed
// when the next save of that target starts. Folders are made whole the same
// way (TTempOrdner).
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What a save does when its target is a symbolic link. Files the program
// makes (projects, exports, imports, results) never follow a link that may
// have arrived with a copied folder: such a target is refused and left as
// it is. The user's own settings files may be links the user made on
// purpose; those are followed and the file they point to is replaced.
enum class TVerknuepfung { Verweigern, Folgen };

// A new file beside its target, under an unpredictable temporary name
// (mkstemp: created exclusively, never through a link), locked while it is
// written. Uebernimm makes it durable and renames it over the target; until
// then the old target is untouched, and an object that ends without
// Uebernimm removes its temporary file. Errors are std::runtime_error naming
// the target and the reason; a target that is a link is refused at once
// (with Verweigern) and again just before the rename.
class TNeueDatei {
 public:
  explicit TNeueDatei(const std::string& ziel, TVerknuepfung verknuepfung = TVerknuepfung::Verweigern);
  ~TNeueDatei();
  TNeueDatei(const TNeueDatei&) = delete;
  TNeueDatei& operator=(const TNeueDatei&) = delete;

  const std::string& Ziel() const { return m_ziel; }
  // The temporary file while it exists.
  const std::string& Tempname() const { return m_temp; }
  void Schreibe(std::string_view stueck);
  // A stream into the file, for contents written row by row; its errors
  // surface in Uebernimm.
  std::ostream& Strom();
  // The new file takes the target's access rights (a new one is private to
  // the user) and its name.
  void Uebernimm();

 private:
  friend class TNeueDateien;
  class TPuffer;
  void fehler(int nummer);
  // Uebernimm's steps before and after the sync: the target's rights, then
  // the name.
  void bereite();
  void benenne();
  std::string m_ziel;
  std::string m_temp;
  std::string m_dateiname;  // the name the caller gave, for messages
  TVerknuepfung m_verknuepfung;
  int m_fd = -1;
  int m_fehler = 0;  // the first failed write
  std::unique_ptr<TPuffer> m_puffer;
  std::unique_ptr<std::ostream> m_strom;
};

// Many new files made durable together, as a copy of a whole library is:
// each is written into its temporary file as by TNeueDatei; Uebernimm then
// makes all their contents durable with one sync of their file system,
// renames each over its target and makes the names durable with one more
// sync. After a kill at any point each target is whole or absent, and a
// temporary file left behind carries no lock and goes with the next save of
// its target. At most MaxOffen files are open at once; Neu takes over those
// first when there are more.
class TNeueDateien {
 public:
  static constexpr size_t MaxOffen = 256;
  TNeueDateien() = default;
  // Files not taken over are removed, their targets untouched.
  ~TNeueDateien();
  TNeueDateien(const TNeueDateien&) = delete;
  TNeueDateien& operator=(const TNeueDateien&) = delete;

  // A new file for `ziel`, to be written until Uebernimm. Throws as TNeueDatei.
  TNeueDatei& Neu(const std::string& ziel);
  // Takes over every file; the others are taken over when one fails. The
  // errors, each naming its file (also those of the files Neu took over).
  std::vector<std::string> Uebernimm();

 private:
  std::vector<std::unique_ptr<TNeueDatei>> m_dateien;
  std::vector<std::string> m_fehler;
};

// Replaces the file with `inhalt` through a TNeueDatei. Until the rename the
// old file is untouched; on failure the temporary file is removed and
// std::runtime_error names the file and the reason. The folder must exist.
// A temporary file that a killed save left behind carries no lock and is
// removed when the next save of that target starts.
void SchreibeDateiSicher(const std::string& dateiname, std::string_view inhalt,
                         TVerknuepfung verknuepfung = TVerknuepfung::Verweigern);

// A content made piece by piece, so that a large file is never whole in
// memory: the function hands its pieces, in order, to the writer it is given.
using TDateiStuecke = std::function<void(const std::function<void(std::string_view)>& schreibe)>;
// Replaces the file as above with the pieces. What the function throws
// passes on once the temporary file is removed; the old file stays.
void SchreibeDateiSicher(const std::string& dateiname, const TDateiStuecke& stuecke,
                         TVerknuepfung verknuepfung = TVerknuepfung::Verweigern);

// Throws std::runtime_error naming the file when the path is a symbolic
// link (of any kind, dangling too): the check before a file is made there.
void VerweigereVerknuepfung(const std::string& pfad);

// True for the name of a temporary file or folder of a save or a copy in
// progress, or of one a killed run left: "<name>.quelneu-XXXXXX". Such a
// name is no project, variant or library of its own.
bool IstTempname(std::string_view name);

// Removes the temporary folders in `ordner` that killed copies left behind,
// whatever target they were made for: those no run holds locked.
void EntferneVerwaisteTempordnerIn(const std::string& ordner);

// A new folder beside `ziel` ("<ziel>.quelneu-XXXXXX", mkdtemp: private to
// the user, never an existing name), locked while the object lives, into
// which a copy or a generation is made whole before it takes the target's
// place. An object that ends without SetzeEin or Tausche removes the folder
// with everything in it. Folders that killed runs left beside the target
// carry no lock and are removed when the next one is made.
class TTempOrdner {
 public:
  explicit TTempOrdner(const std::string& ziel);
  ~TTempOrdner();
  TTempOrdner(const TTempOrdner&) = delete;
  TTempOrdner& operator=(const TTempOrdner&) = delete;

  const std::string& Pfad() const { return m_pfad; }
  // Moves the folder to the target's name, which must not exist.
  void SetzeEin();
  // Exchanges the folder with the existing target in one step (the old
  // content is then removed), so that the target's name always stands for
  // a whole folder, the old or the new.
  void Tausche();

 private:
  std::string m_ziel;
  std::string m_pfad;
  int m_fd = -1;
  bool m_entfernen = true;
};

// An exclusive lock (flock) on a file for a read-modify-write that ends with
// SchreibeDateiSicher, so that processes changing the same file one after the
// other each see the others' changes. A missing file is created empty (private
// to the user) to carry the lock. The lock is taken on the file the name
// stands for once it is held: a waiting process whose file was replaced in
// the meantime locks the new one. The lock ends with the object; it covers
// only processes that lock the file too. A link, dangling or not, is refused
// and nothing is created where it points. Throws std::runtime_error naming
// the file when it is a link or can neither be opened nor created.
class TDateiSperre {
 public:
  explicit TDateiSperre(const std::string& dateiname);
  ~TDateiSperre();
  TDateiSperre(const TDateiSperre&) = delete;
  TDateiSperre& operator=(const TDateiSperre&) = delete;

 private:
  int m_fd = -1;
};
