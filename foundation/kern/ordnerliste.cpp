#include "foundation/kern/ordnerliste.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

std::vector<std::string> ListeOrdnerRekursiv(const std::string& pfad) {
  const size_t trenner = pfad.rfind('/');
  std::vector<std::string> ordner = {trenner == std::string::npos ? std::string("./") : pfad.substr(0, trenner + 1)};
  for (size_t i = 0; i < ordner.size(); ++i) {
    std::vector<std::string> unter;
    std::error_code fehler;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner[i], fehler))
      if (fs::is_directory(eintrag.symlink_status(fehler)))
        unter.push_back(ordner[i] + eintrag.path().filename().string() + "/");
    std::sort(unter.begin(), unter.end());
    ordner.insert(ordner.end(), unter.begin(), unter.end());
  }
  return ordner;
}
