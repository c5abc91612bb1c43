// The combination-store system's presentation as text: the scheme code it
// shows in the load dialog and reports, and its part of the project report
// with the test-report lines of the manufacturers' systems built on it.
#include <array>
#include <span>
#include <string>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/anlageschreiben.h"
#include "plugins/plantlib/sakombi.h"

namespace {

// The firms whose systems keep the code they had.
constexpr THerstellercode Bisherig[] = {
    {"Corvell GmbH", TCodeRegel::Bisher, ""},
    {"Corvell Italy", TCodeRegel::Bisher, ""},
    {"Brisset Loval", TCodeRegel::BisherWennGesetzt, ""},
};
constexpr THerstellercode TankMitHeizung[] = {
    {"Dressel & CO", TCodeRegel::Fest, "DRE A5.2"}, {"Marbeck International KG", TCodeRegel::Fest, "Marbeck A5.2"},
    {"Bramwick", TCodeRegel::Fest, "BRA A5.2"},     {"Solvinor", TCodeRegel::Fest, "SVN A5.2"},
    {"Lucchena", TCodeRegel::Fest, "LCA A5.2"},     {"Dovrane", TCodeRegel::Fest, "DOV A5.2"},
    {"Quentra", TCodeRegel::Fest, "QTR A5.2"},
};
constexpr THerstellercode TankOhneHeizung[] = {{"Dressel & CO", TCodeRegel::Fest, "DRE A5.3"}};
constexpr THerstellercode WTMitHeizung[] = {{"Marbeck International KG", TCodeRegel::Fest, "Marbeck A5"}};

// The manufacturers' systems built on this one, by class name, with their
// test reports: none yet, their numbers are not known, so the report leaves
// the test-report line out.
constexpr TSAKombi::THerstellersystem Herstellersysteme[] = {
    {"TKEMMSATYPKOMBIPUFFER", ""},
    {"TFARSATYPKOMBIPUFFER", ""},
    {"TDRESATYPKOMBIPUFFER", ""},
};
constexpr const char* DresselSystem = "TDRESATYPKOMBIPUFFER";

}  // namespace

const char* TSAKombi::Pruefbericht(std::span<const THerstellersystem> systeme, const std::string& klasse) {
  const std::string gross = Grossbuchstaben(klasse);
  for (const THerstellersystem& s : systeme)
    if (gross == s.Klasse) return s.Pruefbericht;
  return nullptr;
}

const char* TSAKombi::pruefbericht() const { return Pruefbericht(Herstellersysteme, Kennung.Klassenname.str()); }

std::string KombiTypkennung(bool tank, bool heizkreis, const std::string& hersteller, const std::string& bisher) {
  std::string typ;
  if (tank) {
    typ = heizkreis ? "A5.2" : "A5.3";
    const std::span<const THerstellercode> firmen = heizkreis ? std::span<const THerstellercode>(TankMitHeizung)
                                                              : std::span<const THerstellercode>(TankOhneHeizung);
    WendeHerstellercodeAn(firmen, hersteller, bisher, typ);
  } else {
    typ = heizkreis ? "A5-Alt" : "A5.1";
    if (heizkreis) WendeHerstellercodeAn(WTMitHeizung, hersteller, bisher, typ);
  }
  WendeHerstellercodeAn(Bisherig, hersteller, bisher, typ);
  return typ;
}

// Only the type itself sets its code; a class built on it keeps its own.
bool TSAKombi::getladeinfoZeile(Ladeinfo& info) {
  if (Kennung.Klassenname.bytes() == "Tsakombi") {
    Kennung.BildnameFest = 0;
    const TKombiblock b = leseBlock();
    Kennung.Typ =
        KombiTypkennung(b.Tank != 0, b.HTKreis != 0 || b.NTKreis != 0, Kennung.Hersteller.str(), Kennung.Typ.str());
  }
  return TStdSA::getladeinfoZeile(info);
}

void TSAKombi::SchreibeBericht(pugi::xml_node& bericht) {
  const char* pruefnummer = pruefbericht();
  TAnlageSchreiben schreiber;
  schreiber.SetKnoten(bericht);
  schreiber.SetTitel(Kennung.Name.str());
  schreiber.SetName(Kennung.Typ.str());
  schreiber.SetHersteller(Kennung.Hersteller.str());
  schreiber.SetEinzeiler(pruefnummer != nullptr
                             ? _("Solaranlage mit Kombispeicher zur Warmwasserbereitung und HeizungsunterstuEtzung.")
                             : _("Solaranlage mit Kombispeicher."));
  if (pruefnummer != nullptr && *pruefnummer != '\0') schreiber.SetPruefberichtNr(_(pruefnummer));
  schreiber.schreibeBildUndTitel();
  if (pruefnummer == nullptr) return;
  schreiber.schreibeHerstellerzeilen();
  if (Grossbuchstaben(Kennung.Klassenname.str()) == DresselSystem) schreiber.schreibeKombispeicherBeispiel();
}
