// What the pool tells about itself after a run: its fields of the annual
// summary and its section of the project report.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ergrec.h"
#include "plugins/basis/tagestexte.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/poollib/schwimmbadphysik.h"
#include "plugins/poollib/schwimmbadtabellen.h"

namespace {

constexpr const char* TypText = "LL_TEXT";
constexpr const char* TypBild = "LL_IMAGE";

// The report's names of the choices, translated when the report is written.
constexpr std::array<const char*, 4> Fliesenfarben = {N_("weiss"), N_("hellblau"), N_("tuErkis"), N_("dunkelblau")};
constexpr std::array<const char*, 4> Lagen = {N_("sehr frei"), N_("frei"), N_("geschuEtzt"), N_("sehr geschuEtzt")};
constexpr std::array<const char*, 3> Windschutzstufen = {N_("vorhanden"), N_("gering"), N_("hoher Schutz")};

// The translated name of a choice; loading keeps the choices within their
// lists, so an index outside gives no name rather than a stray read.
template <size_t N>
std::string name(const std::array<const char*, N>& liste, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < N ? Uebersetze(liste[static_cast<size_t>(index)]) : "";
}

std::string abdeckungsname(int32_t art) {
  if (art == 0) return _("keine");
  return art > 0 && static_cast<size_t>(art) < Abdeckungen.size() ? Uebersetze(Abdeckungen[static_cast<size_t>(art)].Name)
                                                                   : "";
}

double beckenflaeche(const SchwimmbadParameter& p) {
  return beckenflaechen(p.beckenform, p.laenge, p.breite, p.flaeche, p.tiefe).A;
}

}  // namespace

void TSchwimmbad::getmaininfo(TMainInfo& info) {
  const SchwimmbadParameter& p = Parameter;
  const Ergrec* mittel = findeErgrecKurz("T-SB mittl.");
  if (mittel != nullptr && mittel->Jahr2 > 0) info.SBDurchschnittstemp = mittel->Jahr / mittel->Jahr2;
  info.SBTempueber20 = p.anteilUeber20;
  info.SBTempueber22 = p.anteilUeber22;
  info.SBTempueberTSOLL = p.anteilUeberSoll;
  info.sbtsoll = p.sollTemp;
  const bool freibad = p.freibad != 0;
  info.SBTyp = freibad ? 1.0 : 2.0;
  info.SchwimmbadMitAbdeckung = freibad && p.mitAbdeckung != 0;
  info.Beckenflaeche = beckenflaeche(p);
}

void TSchwimmbad::SchreibeBericht(pugi::xml_node& bericht) {
  const SchwimmbadParameter& p = Parameter;
  const bool freibad = p.freibad != 0;
  TBerichtSchreiber s;
  const pugi::xml_node felder = XMLGruppe(bericht);
  const auto zeile = [&](const char* label, const std::string& wert) {
    s.XMLTextWert(felder, MitDoppelpunkt(Uebersetze(label)), wert);
  };
  const auto mitEinheit = [](const char* groesse, double wert) { return WertMitEinheit(groesse, -1, wert); };

  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), TypText);
  const std::string bild = GespeichertesBerichtsbild(getBild(), this, Kennung.Klassenname.str(), ".bmp");
  s.XMLZeileErgaenzen("Bild", bild, TypBild);
  s.XMLZeileErgaenzen("leer1", "7", TypText);
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Anzahl Besucher pro Tag")), ZahlText(p.anzahlBadegaeste));

  zeile(N_("Frischwasserzufuhr pro Tag"), mitEinheit("Liter", p.frischwasserProTag));
  zeile(N_("Frischwassertemperatur Februar"), mitEinheit("T", p.tKaltwasserFeb));
  zeile(N_("Frischwassertemperatur August"), mitEinheit("T", p.tKaltwasserAug));
  if (freibad) zeile(N_("WindverhaEltnisse am Standort"), name(Lagen, p.lage));

  s.XMLZeile(felder, "leer", "a", TypText);
  s.XMLZeileErgaenzen("Zwischentitel", _("Temperaturen"), TypText);
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Solltemperatur")), mitEinheit("T", p.sollTemp));

  zeile(N_("Maximale Schwimmbadtemperatur"), mitEinheit("T", p.tMax));
  if (!freibad) {
    zeile(N_("Raumtemperatur"), mitEinheit("T", p.tHalle));
    zeile(N_("Relative Luftfeuchtigkeit"), mitEinheit("PP", p.phiHalle));
  }
  zeile(N_("BeckenflaEche"), mitEinheit("F", beckenflaeche(p)));
  zeile(N_("Beckentiefe"), mitEinheit("l", p.tiefe));
  if (freibad) {
    zeile(N_("Fliesenfarbe"), name(Fliesenfarben, p.fliesenfarbe));
    zeile(N_("Windschutz"), name(Windschutzstufen, p.windschutz));
  }
  zeile(N_("Betriebszeit"), DatumstextAnMinute(p.betriebsbeginn) + " - " + DatumstextAnMinute(p.betriebsende));

  if (!freibad) return;
  zeile(N_("Abdeckung"), abdeckungsname(p.abdeckungsart));
  if (p.abdeckungsart == 0) return;
  zeile(N_("Effektive Schwimmbadabdeckung"), mitEinheit("PP", (100.0 - p.spaltverlust) / 100.0));
  const std::span<const uint8_t, 7 * 24> woche(&p.abdeckzeiten[0][0], 7 * 24);
  for (const std::string& tag : Wochenuhrtext(woche)) zeile(N_("Abdeckzeiten"), tag);
}
