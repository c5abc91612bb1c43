#include "foundation/kern/dateischreiber.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// What follows the target's name in the name of its temporary file, before
// the six characters mkstemp fills in.
constexpr std::string_view TempKennung = ".quelneu-";
constexpr size_t TempZufall = 6;
// A temporary file that a cleaner removes between its creation and its lock
// is made anew; more than a few such losses in a row do not happen.
constexpr int TempVersuche = 8;

[[noreturn]] void wirfSchreibfehler(const std::string& dateiname, int fehler) {
  throw std::runtime_error(Format(_("Die Datei %s konnte nicht geschrieben werden: %s"),
                                  {dateiname, std::generic_category().message(fehler)}));
}

bool schreibeAlles(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string zielDerVerknuepfung(const std::string& dateiname) {
  std::error_code fehler;
  if (!std::filesystem::is_symlink(dateiname, fehler)) return dateiname;
  const std::filesystem::path ziel = std::filesystem::canonical(dateiname, fehler);
  return fehler ? dateiname : ziel.string();
}

bool flockOhneUnterbrechung(int fd, int art) {
  int ergebnis;
  do ergebnis = ::flock(fd, art);
  while (ergebnis != 0 && errno == EINTR);
  return ergebnis == 0;
}

// True when the name still stands for the open file: a lock waited for may
// belong to a file that was removed or replaced in the meantime.
bool nameZeigtAuf(const std::string& datei, int fd) {
  struct stat offen {}, benannt {};
  return ::fstat(fd, &offen) == 0 && ::stat(datei.c_str(), &benannt) == 0 && offen.st_dev == benannt.st_dev &&
         offen.st_ino == benannt.st_ino;
}

// What the names of the target's temporary files start with: its file
// name, cut where a long one would leave no room for the rest in a name of
// NAME_MAX bytes, and the mark.
std::string tempAnfang(const std::filesystem::path& ziel) {
  return Utf8Anfang(ziel.filename().string(), NAME_MAX - TempKennung.size() - TempZufall) + std::string(TempKennung);
}

bool istTempName(std::string_view name, std::string_view anfang) {
  return name.size() == anfang.size() + TempZufall && name.starts_with(anfang) && IstTempname(name);
}

// Removes what lies in `ordner` under a temporary name that `name` accepts
// and no run holds any more: entries of this user that `flags` open without
// following a link, that `passt` accepts and whose lock can be taken at
// once. A save in progress, here or in another process, holds its lock and
// keeps its entry.
template <typename TName, typename TPasst, typename TEntferne>
void entferneVerwaiste(const std::filesystem::path& ordner, TName name, int flags, TPasst passt, TEntferne entferne) {
  std::error_code fehler;
  for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    if (!name(it->path().filename().string())) continue;
    const std::string verwaist = it->path().string();
    const int fd = ::open(verwaist.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && passt(info) && info.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        nameZeigtAuf(verwaist, fd))
      entferne(verwaist);
    ::close(fd);
  }
}

// The folder a file or folder lies in.
std::string ordnerVon(const std::string& datei) {
  const std::string ordner = std::filesystem::path(datei).parent_path().string();
  return ordner.empty() ? "." : ordner;
}

// A test for the names of the target's temporary files and folders.
auto tempnamenVon(const std::filesystem::path& ziel) {
  return [anfang = tempAnfang(ziel)](std::string_view name) { return istTempName(name, anfang); };
}

// The temporary files of the target that no save holds any more.
void entferneVerwaisteTempdateien(const std::string& ziel) {
  entferneVerwaiste(
      ordnerVon(ziel), tempnamenVon(ziel), O_RDONLY | O_NONBLOCK,
      [](const struct stat& info) { return S_ISREG(info.st_mode); },
      [](const std::string& datei) { ::unlink(datei.c_str()); });
}

// A new temporary file beside the target, open for writing and locked; its
// name goes to `temp`. -1 with errno set when none can be made.
int erzeugeTempdatei(const std::string& ziel, std::string& temp) {
  for (int versuch = 0; versuch < TempVersuche; ++versuch) {
    const std::filesystem::path pfad(ziel);
    temp = (pfad.parent_path() / tempAnfang(pfad)).string() + std::string(TempZufall, 'X');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    if (flockOhneUnterbrechung(fd, LOCK_EX) && nameZeigtAuf(temp, fd)) return fd;
    const int fehler = errno;
    ::close(fd);
    errno = fehler;
  }
  errno = EAGAIN;
  return -1;
}

// Folders under a name that `name` accepts that runs no longer hold.
template <typename TName>
void entferneVerwaisteOrdner(const std::filesystem::path& ordner, TName name) {
  entferneVerwaiste(
      ordner, name, O_RDONLY | O_DIRECTORY, [](const struct stat&) { return true; },
      [](const std::string& verwaist) {
        std::error_code weg;
        std::filesystem::remove_all(verwaist, weg);
      });
}

// The folders beside the target that runs no longer hold.
void entferneVerwaisteTempordner(const std::string& ziel) { entferneVerwaisteOrdner(ordnerVon(ziel), tempnamenVon(ziel)); }

// Makes a rename in the folder durable.
void synchronisiereOrdner(const std::string& ordner) {
  const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool istVerknuepfung(const std::string& pfad) {
  struct stat info {};
  return ::lstat(pfad.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

bool IstTempname(std::string_view name) {
  if (name.size() <= TempKennung.size() + TempZufall) return false;
  const std::string_view zufall = name.substr(name.size() - TempZufall);
  if (name.substr(name.size() - TempZufall - TempKennung.size(), TempKennung.size()) != TempKennung) return false;
  for (const char c : zufall)
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}

void EntferneVerwaisteTempordnerIn(const std::string& ordner) {
  entferneVerwaisteOrdner(ordner, [](std::string_view name) { return IstTempname(name); });
}

void VerweigereVerknuepfung(const std::string& pfad) {
  if (istVerknuepfung(pfad))
    throw std::runtime_error(
        Format(_("Die Datei %s ist eine VerknuEpfung; sie wird nicht uEberschrieben und nicht verfolgt."), {pfad}));
}

// The stream's buffer writes into the file descriptor and keeps the first
// error for Uebernimm.
class TNeueDatei::TPuffer : public std::streambuf {
 public:
  explicit TPuffer(TNeueDatei& datei) : m_datei(datei) { setp(m_puffer, m_puffer + sizeof m_puffer); }
  int sync() override {
    m_datei.Schreibe(std::string_view(pbase(), static_cast<size_t>(pptr() - pbase())));
    setp(m_puffer, m_puffer + sizeof m_puffer);
    return m_datei.m_fehler == 0 ? 0 : -1;
  }
  int_type overflow(int_type zeichen) override {
    if (sync() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(zeichen, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(zeichen);
      pbump(1);
    }
    return traits_type::not_eof(zeichen);
  }

 private:
  TNeueDatei& m_datei;
  char m_puffer[64 * 1024];
};

TNeueDatei::TNeueDatei(const std::string& ziel, TVerknuepfung verknuepfung)
    : m_dateiname(ziel), m_verknuepfung(verknuepfung) {
  if (verknuepfung == TVerknuepfung::Verweigern) VerweigereVerknuepfung(ziel);
  m_ziel = verknuepfung == TVerknuepfung::Folgen ? zielDerVerknuepfung(ziel) : ziel;
  entferneVerwaisteTempdateien(m_ziel);
  m_fd = erzeugeTempdatei(m_ziel, m_temp);
  if (m_fd < 0) wirfSchreibfehler(m_dateiname, errno);
}

TNeueDatei::~TNeueDatei() {
  if (m_fd < 0) return;
  ::unlink(m_temp.c_str());
  ::close(m_fd);
}

void TNeueDatei::fehler(int nummer) {
  if (m_fehler == 0) m_fehler = nummer;
}

void TNeueDatei::Schreibe(std::string_view stueck) {
  // After a failed write the remaining pieces are not written.
  if (m_fehler == 0 && !schreibeAlles(m_fd, stueck)) fehler(errno);
}

std::ostream& TNeueDatei::Strom() {
  if (!m_strom) {
    m_puffer = std::make_unique<TPuffer>(*this);
    m_strom = std::make_unique<std::ostream>(m_puffer.get());
  }
  return *m_strom;
}

void TNeueDatei::bereite() {
  if (m_fd < 0) wirfSchreibfehler(m_dateiname, EBADF);
  if (m_strom) m_strom->flush();
  struct stat alt {};
  if (m_fehler == 0 && ::stat(m_ziel.c_str(), &alt) == 0 && ::fchmod(m_fd, alt.st_mode & 07777) != 0) fehler(errno);
}

void TNeueDatei::benenne() {
  if (m_fd < 0) wirfSchreibfehler(m_dateiname, EBADF);
  if (m_fehler == 0 && m_verknuepfung == TVerknuepfung::Verweigern && istVerknuepfung(m_ziel)) {
    ::unlink(m_temp.c_str());
    ::close(m_fd);
    m_fd = -1;
    VerweigereVerknuepfung(m_ziel);
  }
  // Renamed while still open, so that the lock keeps a cleaner away until
  // the file carries the target's name.
  if (m_fehler == 0 && ::rename(m_temp.c_str(), m_ziel.c_str()) != 0) fehler(errno);
  if (m_fehler != 0) ::unlink(m_temp.c_str());
  if (::close(m_fd) != 0) fehler(errno);
  m_fd = -1;
  if (m_fehler != 0) wirfSchreibfehler(m_dateiname, m_fehler);
}

void TNeueDatei::Uebernimm() {
  bereite();
  if (m_fehler == 0 && ::fsync(m_fd) != 0) fehler(errno);
  benenne();
  // Make the rename itself durable; the file is complete either way.
  synchronisiereOrdner(ordnerVon(m_ziel));
}

TNeueDateien::~TNeueDateien() = default;

TNeueDatei& TNeueDateien::Neu(const std::string& ziel) {
  if (m_dateien.size() >= MaxOffen) {
    std::vector<std::string> fehler = Uebernimm();
    m_fehler.insert(m_fehler.end(), fehler.begin(), fehler.end());
  }
  m_dateien.push_back(std::make_unique<TNeueDatei>(ziel));
  return *m_dateien.back();
}

std::vector<std::string> TNeueDateien::Uebernimm() {
  std::vector<std::string> fehler = std::move(m_fehler);
  m_fehler.clear();
  const auto merke = [&fehler](const std::function<void()>& schritt) {
    try {
      schritt();
      return true;
    } catch (const std::exception& e) {
      fehler.push_back(e.what());
      return false;
    }
  };
  std::vector<std::unique_ptr<TNeueDatei>> dateien = std::move(m_dateien);
  m_dateien.clear();
  std::erase_if(dateien, [&](const std::unique_ptr<TNeueDatei>& d) { return !merke([&d] { d->bereite(); }); });
  // One sync per file system makes every content durable before any of
  // them takes its name; one more, through a folder of that file system
  // held open, makes the names durable.
  std::vector<std::pair<dev_t, int>> systeme;
  for (const std::unique_ptr<TNeueDatei>& d : dateien) {
    struct stat info {};
    if (::fstat(d->m_fd, &info) != 0) continue;
    if (std::any_of(systeme.begin(), systeme.end(), [&](const auto& s) { return s.first == info.st_dev; })) continue;
    const int nummer = ::syncfs(d->m_fd) == 0 ? 0 : errno;
    systeme.emplace_back(info.st_dev, ::open(ordnerVon(d->m_ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (nummer == 0) continue;
    for (const std::unique_ptr<TNeueDatei>& andere : dateien) {
      struct stat anderes {};
      if (::fstat(andere->m_fd, &anderes) == 0 && anderes.st_dev == info.st_dev) andere->fehler(nummer);
    }
  }
  for (const std::unique_ptr<TNeueDatei>& d : dateien) merke([&d] { d->benenne(); });
  for (const auto& [geraet, ordner] : systeme) {
    if (ordner < 0) continue;
    ::syncfs(ordner);
    ::close(ordner);
  }
  return fehler;
}

void SchreibeDateiSicher(const std::string& dateiname, std::string_view inhalt, TVerknuepfung verknuepfung) {
  TNeueDatei datei(dateiname, verknuepfung);
  datei.Schreibe(inhalt);
  datei.Uebernimm();
}

void SchreibeDateiSicher(const std::string& dateiname, const TDateiStuecke& stuecke, TVerknuepfung verknuepfung) {
  TNeueDatei datei(dateiname, verknuepfung);
  stuecke([&](std::string_view stueck) { datei.Schreibe(stueck); });
  datei.Uebernimm();
}

TTempOrdner::TTempOrdner(const std::string& ziel) : m_ziel(ziel) {
  while (!m_ziel.empty() && m_ziel.back() == '/') m_ziel.pop_back();
  entferneVerwaisteTempordner(m_ziel);
  for (int versuch = 0; versuch < TempVersuche; ++versuch) {
    const std::filesystem::path pfad(m_ziel);
    m_pfad = (pfad.parent_path() / tempAnfang(pfad)).string() + std::string(TempZufall, 'X');
    if (::mkdtemp(m_pfad.data()) == nullptr) wirfSchreibfehler(m_ziel, errno);
    m_fd = ::open(m_pfad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd >= 0 && flockOhneUnterbrechung(m_fd, LOCK_EX) && nameZeigtAuf(m_pfad, m_fd)) return;
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
  }
  wirfSchreibfehler(m_ziel, EAGAIN);
}

TTempOrdner::~TTempOrdner() {
  if (m_entfernen) {
    std::error_code fehler;
    std::filesystem::remove_all(m_pfad, fehler);
  }
  if (m_fd >= 0) ::close(m_fd);
}

void TTempOrdner::SetzeEin() {
  if (::renameat2(AT_FDCWD, m_pfad.c_str(), AT_FDCWD, m_ziel.c_str(), RENAME_NOREPLACE) != 0)
    wirfSchreibfehler(m_ziel, errno);
  m_entfernen = false;
  synchronisiereOrdner(ordnerVon(m_ziel));
}

void TTempOrdner::Tausche() {
  VerweigereVerknuepfung(m_ziel);
  if (::renameat2(AT_FDCWD, m_pfad.c_str(), AT_FDCWD, m_ziel.c_str(), RENAME_EXCHANGE) != 0)
    wirfSchreibfehler(m_ziel, errno);
  synchronisiereOrdner(ordnerVon(m_ziel));
  // The old content now carries the temporary name and goes with the object.
}

TDateiSperre::TDateiSperre(const std::string& dateiname) {
  for (;;) {
    // Never through a link: a dangling one would otherwise create its target.
    m_fd = ::open(dateiname.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) {
      const int fehler = errno;
      if (fehler == ELOOP) VerweigereVerknuepfung(dateiname);
      wirfSchreibfehler(dateiname, fehler);
    }
    if (!flockOhneUnterbrechung(m_fd, LOCK_EX)) {
      const int fehler = errno;
      ::close(m_fd);
      wirfSchreibfehler(dateiname, fehler);
    }
    if (nameZeigtAuf(dateiname, m_fd)) return;
    ::close(m_fd);  // replaced while waiting: the new file is the one to lock
  }
}

TDateiSperre::~TDateiSperre() { ::close(m_fd); }
