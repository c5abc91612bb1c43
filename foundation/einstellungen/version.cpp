#include "foundation/einstellungen/version.h"

#include <map>

#include "foundation/kern/stringfunktionen.h"

namespace {

std::map<std::string, TDateiVersion>& register_() {
  static std::map<std::string, TDateiVersion> versionen;
  return versionen;
}

}  // namespace

bool RegistriereDateiVersion(const char* dateiname, const char* version, const char* beschreibung) {
  TDateiVersion v;
  v.FileVersion = version;
  const std::vector<std::string> teile = ZerlegeString(v.FileVersion, '.');
  std::string* felder[] = {&v.Major, &v.Minor, &v.Release, &v.Build};
  for (size_t i = 0; i < 4 && i < teile.size(); ++i) *felder[i] = teile[i];
  v.FileDescription = beschreibung;
  register_()[dateiname] = v;
  return true;
}

TDateiVersion DateiVersion(const std::string& dateiname) {
  const size_t pos = dateiname.rfind('/');
  const auto it = register_().find(pos == std::string::npos ? dateiname : dateiname.substr(pos + 1));
  return it == register_().end() ? TDateiVersion{} : it->second;
}

std::string DateiVersionText(const std::string& dateiname) { return DateiVersion(dateiname).FileVersion; }
