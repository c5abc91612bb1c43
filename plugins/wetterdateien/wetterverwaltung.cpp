#include "plugins/wetterdateien/wetterverwaltung.h"

#include <filesystem>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* Titel[TWetterverwaltung::Spalten + 1] = {
    N_("Standort"),
    N_("PLZ"),
    N_("Landeszeichen"),
    N_("Land"),
    N_("Bundesland"),
    N_("jaEhrliche Einstrahlung[kWh/mQUUa]"),
    N_("mittl. Aussentemperatur[GGGC]"),
    N_("Jahres-Mittelwindgeschwindigkeit[m/s]"),
    N_("Auslegungstemperatur[GGGC]"),
    N_("LaEnge[GGG]"),
    N_("Breite[GGG]"),
    N_("HoEhe[m]"),
    N_("gemessenerZeitraum"),
    N_("Quelle"),
    N_("fileage"),
    N_("Dateipfad"),
    N_("Dateibezeichnung"),
    "",
};

}  // namespace

TWetterverwaltung::TWetterverwaltung(std::string laenderdatei)
    : TDateienverwaltung(Katalog, {"wbv", "wbs", "wet", "dat", "TRY"}, 15, 16, 14),
      m_laenderdatei(std::move(laenderdatei)) {}

std::string TWetterverwaltung::KatalogZeile(const std::string& datei) { return m_wetter.KatalogZeileWetterdatei(datei); }

void TWetterverwaltung::LadeLaender() {
  m_titel.clear();
  for (const char* t : Titel) m_titel.push_back(*t != '\0' ? Uebersetze(t) : std::string());
  m_laender.clear();
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(m_laenderdatei, fehler)) {
    MeldungsDialog(Format(_("Die Datei %s existiert nicht!"), {m_laenderdatei}), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  for (const std::string& zeile : LeseZeilen(m_laenderdatei))
    if (const std::string z = Trim(zeile); z.find('=') != std::string::npos) m_laender.push_back(z);
}

bool TWetterverwaltung::LaenderName(const std::string& code, std::string& name) const {
  if (m_laender.empty()) {
    name = code;
    return false;
  }
  for (const std::string& zeile : m_laender) {
    const size_t gleich = zeile.find('=');
    if (GleichOhneGross(Trim(zeile.substr(0, gleich)), Trim(code))) {
      name = Trim(zeile.substr(gleich + 1));
      return true;
    }
  }
  name = _(" andere");
  return false;
}

bool TWetterverwaltung::LaenderCode(const std::string& name, std::string& code) const {
  if (m_laender.empty()) {
    code = name;
    return true;
  }
  for (const std::string& zeile : m_laender) {
    const size_t gleich = zeile.find('=');
    if (Trim(zeile.substr(gleich + 1)) == name) {
      code = Trim(zeile.substr(0, gleich));
      return true;
    }
  }
  code.clear();
  return false;
}
