// eigeneumgebung.h: a private HOME for the tools that run the program's
// start-up (the example maker, the screens tool): the user's folders of the
// start-up lie in a temporary folder of the tool's own, so nothing of the
// user's is read or written, and the folder is removed at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class TEigeneUmgebung {
 public:
  // `praefix` names the temporary folder ("quel-beispiel").
  explicit TEigeneUmgebung(const std::string& praefix) {
    std::string muster = (std::filesystem::temp_directory_path() / (praefix + "-XXXXXX")).string();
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
