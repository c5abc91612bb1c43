#include "app/fenster/hauptfenster/mainform_regeln.h"

#include <algorithm>
#include <filesystem>

#include "app/bibliotheken/projektverwaltungulvi.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/sprachen/sprachen.h"

namespace fs = std::filesystem;

std::string ShopProjektordner(const std::string& argument) {
  if (ProjektverwaltungUlvi::FindeProjektdatei(argument).empty()) return {};
  std::error_code fehler;
  return fs::canonical(argument, fehler).parent_path().string();
}

bool QualitaetsordnerNeu(const std::string& benutzerpfad, double jetzt) {
  std::error_code fehler;
  const std::string ordner = (fs::path(benutzerpfad) / "Quality").string();
  return fs::is_directory(ordner, fehler) && jetzt - Aenderungszeit(ordner) < 1.0 / 24.0;
}

std::array<std::string, 10> LeseErlaubteSprachen(const std::string& lokalisierungsdatei) {
  constexpr const char* Sektion = "ErlaubteSprachenProg";
  std::array<std::string, 10> erlaubt;
  std::error_code fehler;
  if (!fs::is_regular_file(lokalisierungsdatei, fehler)) return erlaubt;
  const TIniDatei ini(lokalisierungsdatei);
  if (!ini.SektionVorhanden(Sektion)) return erlaubt;
  size_t frei = 0;
  for (const TSprachenKlasse& sprache : TUebersetzer().Sprachen)
    if (frei < erlaubt.size() && ini.LiesBool(Sektion, sprache.Kuerzel(), false)) erlaubt[frei++] = sprache.Kuerzel();
  return erlaubt;
}

bool SpracheErlaubt(const std::array<std::string, 10>& erlaubt, const std::string& sprache) {
  bool gefuellt = false;
  for (const std::string& platz : erlaubt) {
    if (platz.empty()) continue;
    gefuellt = true;
    if (GleichOhneGross(platz, sprache)) return true;
  }
  return !gefuellt;
}

void SchreibeImportvorgaben(const std::string& datei) {
  struct TGroesse {
    std::string Sektion;
    int32_t Einheit;
    const char* Kopf;
  };
  const TGroesse groessen[] = {
      {"Aussentemperatur", 2, "T-W auSZen"},
      {"Globalstrahlung (Hor)", 4, "G-W horizontal"},
      {"skalare Windgeschwindigkeit", 3, "WGS"},
      {"Warmwasserbedarf Energie", 5, "E-WW Vorg"},
      {"Warmwasserbedarf Menge", 1, "Vp-WW vorg"},
      {_("Zirkulation"), 5, "E-Zirk"},
      {"HeizwaErmebedarf", 5, "E-Heiz"},
      {"Energiebedarf ProzesswaErme", 5, "E-PW Vorg."},
      {"Heizenergiebedarf GebaEude", 5, "E-Hzg Building"},
      {"Energiebedarf GebaEude fuEr KuEhlung", 5, "E-Kaelte Building"},
  };
  TIniDatei ini(datei);
  ini.SammleAenderungen();
  for (const TGroesse& g : groessen) {
    ini.SchreibeInteger(g.Sektion, "Einheit", g.Einheit);
    ini.SchreibeString(g.Sektion, "Header", g.Kopf);
  }
  ini.Speichern();
}

std::string NeuerVariantenname(const std::string& projektordner) {
  const std::string name = FreierName(_("Variante "), ".var", projektordner, true);
  return name.substr(0, name.find('.'));
}

TFensterplatz Kaskadenplatz(int32_t n, int32_t breite, int32_t hoehe, int32_t flaecheBreite, int32_t flaecheHoehe,
                            int32_t stufe) {
  TFensterplatz p;
  p.Breite = std::clamp(breite, 1, std::max(flaecheBreite, 1));
  p.Hoehe = std::clamp(hoehe, 1, std::max(flaecheHoehe, 1));
  stufe = std::max(stufe, 1);
  // How many steps fit before the window would leave the area.
  const int32_t stufen =
      1 + std::min((std::max(flaecheBreite, 1) - p.Breite) / stufe, (std::max(flaecheHoehe, 1) - p.Hoehe) / stufe);
  const int32_t k = std::max(n, 0) % stufen;
  p.X = k * stufe;
  p.Y = k * stufe;
  return p;
}
