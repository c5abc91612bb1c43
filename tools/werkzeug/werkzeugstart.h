// werkzeugstart.h: what the build's tools that make files of the program
// folder share: the program's start-up without windows in a private HOME
// of the tool's own (nothing of the user's is read or written), and the
// messages said meanwhile, which go to standard error and of which an error
// or a warning spoils the result.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/start/arbeitsordner.h"
#include "app/start/commandline.h"
#include "app/start/mainpresenter.h"
#include "foundation/einstellungen/inilist.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/version.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"

// HOME and the XDG folders in a temporary folder, removed at the end;
// `praefix` names the folder ("quel-beispiel").
class TEigeneUmgebung {
 public:
  explicit TEigeneUmgebung(const std::string& praefix) {
    namespace fs = std::filesystem;
    std::string muster = (fs::temp_directory_path() / (praefix + "-XXXXXX")).string();
    if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("kein temporaerer Ordner: " + muster);
    Ordner = muster;
    ::setenv("HOME", (Ordner / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (Ordner / "daten").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (Ordner / "einstellungen").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (Ordner / "cache").c_str(), 1);
    ::unsetenv("XDG_DOCUMENTS_DIR");
  }
  ~TEigeneUmgebung() {
    std::error_code fehler;
    std::filesystem::remove_all(Ordner, fehler);
  }
  TEigeneUmgebung(const TEigeneUmgebung&) = delete;
  TEigeneUmgebung& operator=(const TEigeneUmgebung&) = delete;

  std::filesystem::path Ordner;
};

// Records the messages and writes them to standard error when it ends.
class TWerkzeugmeldungen : public TAufzeichnendeMeldungen {
 public:
  explicit TWerkzeugmeldungen(const char* werkzeug) : m_werkzeug(werkzeug) { SetzeMeldungsAusgabe(this); }
  ~TWerkzeugmeldungen() override {
    SetzeMeldungsAusgabe(nullptr);
    for (const TMeldung& m : Meldungen) std::fprintf(stderr, "%s: %s\n", m_werkzeug, m.Text.c_str());
    for (const std::string& n : Nachrichten) std::fprintf(stderr, "%s: %s\n", m_werkzeug, n.c_str());
  }
  bool Fehler() const {
    return std::any_of(Meldungen.begin(), Meldungen.end(),
                       [](const TMeldung& m) { return m.Art == mtError || m.Art == mtWarning; });
  }

 private:
  const char* m_werkzeug;
};

// The program folder is shared by every user: what a tool makes there is
// readable by all, as the rest of the installation (the program's own saves
// are private). The folder and everything below it.
inline void GibLesbarFrei(const std::filesystem::path& ordner) {
  namespace fs = std::filesystem;
  constexpr auto lesbar =
      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
  constexpr auto betretbar = lesbar | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(ordner, betretbar);
  for (const fs::directory_entry& eintrag : fs::recursive_directory_iterator(ordner))
    fs::permissions(eintrag.path(), eintrag.is_directory() ? betretbar : lesbar);
}

// The program's start-up without windows and without the product database,
// as if the program file lay in the folder, then its working folders.
inline void StarteProgrammOhneFenster(MainPresenter& presenter, const std::filesystem::path& programmordner,
                                      const char* version) {
  RegistriereDateiVersion("quelpro", version, "Quelvo Pro");
  SetzeProgrammDatei((programmordner / "quelpro").string());
  TCommandLine kommandozeile({"-console", "-nodb"});
  kommandozeile.LiesParameter();
  presenter.InitApplication(&kommandozeile);
  if (presenter.BeendenAngefordert()) throw std::runtime_error("der Programmstart ist gescheitert");
  TINIList liste;
  SetzeArbeitsordner(liste);
  Pfade().MitOberflaeche = false;
}

// The run of a tool called "<name> <program folder> <stamp file>": `erzeuge`
// makes the files in the program folder, recording its messages, which it
// may ask whether an error or warning was said so far (to keep what it made
// from replacing good files); the stamp file is written when it succeeded
// and no error or warning was said. The exit code: 0 after success, 1 after
// a failure (said on standard error), 2 for wrong arguments.
inline int FuehreWerkzeugAus(
    int argc, char** argv, const char* name,
    const std::function<void(const std::filesystem::path&, const TWerkzeugmeldungen&)>& erzeuge) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: %s <Programmordner> <Stempeldatei>\n", name);
    return 2;
  }
  try {
    {
      TWerkzeugmeldungen meldungen(name);
      erzeuge(argv[1], meldungen);
      if (meldungen.Fehler()) return 1;
    }
    std::ofstream(argv[2]) << "ok\n";
    return 0;
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "%s: %s\n", name, fehler.what());
    return 1;
  }
}
