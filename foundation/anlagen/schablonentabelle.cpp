#include "foundation/anlagen/schablonentabelle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <variant>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/zahlenformat.h"

namespace {

using Vorgabetext = ShortString<255> Vorgabesatz::*;
using Vorgabezahl = double Vorgabesatz::*;
using Vorgabeganzzahl = int32_t Vorgabesatz::*;
// The column "SpHStab", which fills two fields.
struct HeizstabUndBereiter {};

struct Spalte {
  const char* Name;
  std::variant<Vorgabetext, Vorgabezahl, Vorgabeganzzahl, HeizstabUndBereiter> Feld;
};

// The columns in the order they are read; the first that fails ends the line.
const Spalte Spalten[] = {
    {"Kurzzeichen", &Vorgabesatz::Kurzzeichen},
    {"VarBez", &Vorgabesatz::VarBez},
    {"KlassenName", &Vorgabesatz::KlassenName},
    {"SASiphon", &Vorgabesatz::SASiphon},
    {"WWVerbr", &Vorgabesatz::WWVerbr},
    {"WWTSoll", &Vorgabesatz::WWTSoll},
    {"WWProfil", &Vorgabesatz::WWProfil},
    {"WWZirk", &Vorgabesatz::WWZirk},
    {"WWZirkL", &Vorgabesatz::WWZirkL},
    {"WWBereiter", &Vorgabesatz::WWBereiter},
    {"Leg", &Vorgabesatz::Leg},
    {"HzgP", &Vorgabesatz::HzgP},
    {"HzgFl", &Vorgabesatz::HzgFl},
    {"HKTyp", &Vorgabesatz::HKTyp},
    {"SBGaeste", &Vorgabesatz::SBGaeste},
    {"SBBr", &Vorgabesatz::SBBr},
    {"SBLae", &Vorgabesatz::SBLae},
    {"SBHzg", &Vorgabesatz::SBHzg},
    {"KKAnz", &Vorgabesatz::KKAnz},
    {"KKTyp", &Vorgabesatz::KKTyp},
    {"KKDatei", &Vorgabesatz::KKDatei},
    {"KKLI", &Vorgabesatz::KKLI},
    {"KKLA", &Vorgabesatz::KKLA},
    {"KKAbstandzwKoll", &Vorgabesatz::KKAbstandzwKoll},
    {"KKAufstellwinkel", &Vorgabesatz::KKAufstellwinkel},
    {"KFVWW", &Vorgabesatz::KFVWW},
    {"KFVWWabs", &Vorgabesatz::KFVWWabs},
    {"KFVWWS", &Vorgabesatz::KFVWWS},
    {"KFProzGlyk", &Vorgabesatz::KFProzGlyk},
    {"KFDREHZAHL", &Vorgabesatz::KFDREHZAHL},
    {"KFPumpeMin", &Vorgabesatz::KFPumpeMin},
    {"KFPumpemax", &Vorgabesatz::KFPumpemax},
    {"KFAbsziel", &Vorgabesatz::KFAbsziel},
    {"KFDeltaTrel", &Vorgabesatz::KFDeltaTrel},
    {"KFDeltaTschwell", &Vorgabesatz::KFDeltaTschwell},
    {"KFFuehlerumschDeltaT", &Vorgabesatz::KFFuehlerumschDeltaT},
    {"KFkollkreisan", &Vorgabesatz::KFkollkreisan},
    {"KFkollkreisaus", &Vorgabesatz::KFkollkreisaus},
    {"SpLanze", &Vorgabesatz::SpLanze},
    {"SpHStab", HeizstabUndBereiter{}},
    {"SpTank", &Vorgabesatz::SpTank},
    {"SpVolWWBiv", &Vorgabesatz::SpVolWWBiv},
    {"SpVolWWSol", &Vorgabesatz::SpVolWWSol},
    {"SpVolWWNH", &Vorgabesatz::SpVolWWNH},
    {"SpVolPuff", &Vorgabesatz::SpVolPuff},
    {"NHP", &Vorgabesatz::NHP},
    {"Kesseldatei", &Vorgabesatz::Kesseldatei},
    {"Systemfirmenspez", &Vorgabesatz::Systemfirmenspez},
    {"Kollfirmenspez", &Vorgabesatz::Kollfirmenspez},
    {"Speicherfirmenspez", &Vorgabesatz::Speicherfirmenspez},
    {"kesselfirmenspez", &Vorgabesatz::kesselfirmenspez},
    {"Hersteller", &Vorgabesatz::Hersteller},
    {"Kesselhersteller", &Vorgabesatz::Kesselhersteller},
    {"kollhersteller", &Vorgabesatz::kollhersteller},
    {"speicherhersteller", &Vorgabesatz::speicherhersteller},
    {"speicherdatei", &Vorgabesatz::speicherdatei},
    {"SpeicherdateiHZG", &Vorgabesatz::SpeicherdateiHZG},
    {"energieZentralenTyp", &Vorgabesatz::energieZentralenTyp},
    {"UebergabestationTyp", &Vorgabesatz::UebergabestationTyp},
    {"WWVerbrauchBetriebszeitenNull", &Vorgabesatz::WWVerbrauchBetriebszeitenNull},
    {"TkollAbSpBiv", &Vorgabesatz::TkollAbSpBiv},
    {"FWWStation", &Vorgabesatz::FWWStation},
    {"GebaeudeLaenge", &Vorgabesatz::GebaeudeLaenge},
    {"GebaeudeBreite", &Vorgabesatz::GebaeudeBreite},
    {"GebaudeEtagen", &Vorgabesatz::GebaudeEtagen},
    {"GebaeudeMoebelMasse", &Vorgabesatz::GebaeudeMoebelMasse},
    {"GebaeudeDaemmung", &Vorgabesatz::GebaeudeDaemmung},
    {"GebauedeBauweise", &Vorgabesatz::GebauedeBauweise},
    {"GebaeudeNutzung", &Vorgabesatz::GebaeudeNutzung},
    {"GebaeudeLueftung", &Vorgabesatz::GebaeudeLueftung},
    {"GebaeudeVorwaermung", &Vorgabesatz::GebaeudeVorwaermung},
    {"GBFenster1", &Vorgabesatz::GBFenster1},
    {"GBFenster2", &Vorgabesatz::GBFenster2},
    {"GBFenster3", &Vorgabesatz::GBFenster3},
    {"GBFenster4", &Vorgabesatz::GBFenster4},
    {"LKVentilatorVolumenstrom", &Vorgabesatz::LKVentilatorVolumenstrom},
    {"LKVentilatorLeistung", &Vorgabesatz::LKVentilatorLeistung},
    {"LKKanaeleDurchmesser", &Vorgabesatz::LKKanaeleDurchmesser},
    {"LKKanaeleLaengeAK", &Vorgabesatz::LKKanaeleLaengeAK},
    {"LKKanaeleLaengeKA", &Vorgabesatz::LKKanaeleLaengeKA},
    {"LKKanaeleLaengeZG", &Vorgabesatz::LKKanaeleLaengeZG},
    {"LKKanaeleLaengeVorHX", &Vorgabesatz::LKKanaeleLaengeVorHX},
    {"LKKanaeleLaengeNachHX", &Vorgabesatz::LKKanaeleLaengeNachHX},
    {"SBFrischWasser", &Vorgabesatz::SBFrischWasser},
    {"SBMittlereTief", &Vorgabesatz::SBMittlereTief},
    {"SBTSoll", &Vorgabesatz::SBTSoll},
    {"SBTMax", &Vorgabesatz::SBTMax},
    {"SBT_B", &Vorgabesatz::SBT_B},
    {"WT_DT", &Vorgabesatz::WT_DT},
    {"WTDatei", &Vorgabesatz::WTDatei},
    {"IsDrainback", &Vorgabesatz::IsDrainback},
};

// A number cell: "," or "." as decimal separator, empty gives -1.
std::optional<double> zahl(const std::string& zelle) {
  const std::string text = Trim(ErsetzeAlle(zelle, ",", "."));
  if (text.empty()) return -1.0;
  double wert = 0.0;
  if (!LiesZahlGanz(text, '.', wert)) return std::nullopt;
  return wert;
}

// The rounded number for an int field; none beyond the field's range.
std::optional<int32_t> ganzzahl(double wert) {
  const double gerundet = std::round(wert);
  if (!(gerundet >= std::numeric_limits<int32_t>::min() && gerundet <= std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return static_cast<int32_t>(gerundet);
}

}  // namespace

std::optional<size_t> SchablonenKopfzeile(const std::vector<std::string>& zeilen) {
  for (size_t i = 0; i < zeilen.size(); ++i)
    if (LiesFeld(zeilen[i], 1, '\t') == "Kurzzeichen") return i;
  return std::nullopt;
}

std::vector<std::string> SchablonenFelder(const std::string& zeile) { return ZerlegeString(zeile, '\t'); }

bool IstSchablonenzeile(const std::vector<std::string>& felder) {
  return felder.size() >= 2 && !felder[1].empty() && felder[1].find('/') == std::string::npos;
}

std::string SchablonenDateiname(const std::vector<std::string>& felder) {
  return felder.size() >= 2 ? felder[1] : std::string();
}

bool ParseSchablonenZeile(const std::vector<std::string>& kopf, const std::vector<std::string>& zeile,
                          Vorgabesatz& satz) {
  satz = Vorgabesatz{};
  for (const Spalte& spalte : Spalten) {
    const auto position = std::find_if(kopf.begin(), kopf.end(),
                                       [&](const std::string& name) { return GleichOhneGross(name, spalte.Name); });
    if (position == kopf.end()) {
      DebugMeldung(std::string("Kurzzeichen nicht gefunden: ") + spalte.Name);
      return false;
    }
    const size_t index = static_cast<size_t>(position - kopf.begin());
    if (index >= zeile.size()) return false;
    const std::string& zelle = zeile[index];
    if (const auto* text = std::get_if<Vorgabetext>(&spalte.Feld)) {
      satz.*(*text) = zelle;
      continue;
    }
    const std::optional<double> wert = zahl(zelle);
    const bool ganz = !std::holds_alternative<Vorgabezahl>(spalte.Feld);
    const std::optional<int32_t> gerundet = wert && ganz ? ganzzahl(*wert) : std::nullopt;
    if (!wert || (ganz && !gerundet)) {
      DebugMeldung(std::string("Fehler in Spalte: ") + spalte.Name + " : " + zelle);
      return false;
    }
    if (const auto* feld = std::get_if<Vorgabezahl>(&spalte.Feld))
      satz.*(*feld) = *wert;
    else if (const auto* feld = std::get_if<Vorgabeganzzahl>(&spalte.Feld))
      satz.*(*feld) = *gerundet;
    else {
      satz.SpHStab = *gerundet % 2;
      satz.Bereitervariante = *gerundet / 2;
    }
  }
  return true;
}
