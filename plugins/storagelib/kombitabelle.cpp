// The combination tanks in product tables: the 128 columns of their format
// and the values each tank writes into them.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "foundation/kern/stringfunktionen.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/kombispwt.h"

namespace {

// Builds the product-table row of a combination tank, as headings or as values, in the string list
// m_parameternamen. The names below fix the column order: in value mode each is appended as a
// placeholder ending in an equals sign, which setzeSpalte then swaps for the value. The common
// class appends the list and enters the identity; the tank's own class follows with the shared
// columns and its special ones. Cells without a value get a single space, so no placeholder
// remains in a finished row.
constexpr std::array<const char*, 128> Spalten = {
    "Art", "Bezeichnung", "Hersteller", "Typ", "Bibliothek", "Mindestkennung", "Hzgpuffer", "Extrabitmap",
    "Artikelnummer", "Gruppe", "Volumenfest", "HdurchD", "Dicke", "lambda", "Boden", "Deckel", "WTKoll unten",
    "WTKoll oben", "WT Kombi unten", "WT Kombi oben", "Heizkreis in", "Heizkreis out", "Brenner in", "Brenner out",
    "Zirkulation", "HHzgIn", "HHzgOut", "HBVL", "HBRL", "HZRL", "HWTuRL", "HWTuVL", "HKW", "HWW", "vpturbWT", "VZRL",
    "VWW", "VKW", "VWTuRL", "VWTuVL", "Vhzgin", "VHzgOut", "VBVL", "VBRL", "FKF", "FWW", "kafestKF", "KoKAfest",
    "Zone12", "Zone23", "HKoZ12", "HKoZ23", "ProzKokAZ1", "ProzKokAZ3", "Fbrenner", "FUV", "Fkeinaus", "HFBein",
    "HFBaus", "DTSoll", "DTBaus", "DTBein", "HFUVHzg", "HFKeinaus", "HFKab", "Tkab", "DTUVein", "DTUVaus",
    "HFHzgBein", "HFHzgBaus", "DTHzgBein", "DTHzgBaus", "Voltankfest", "Voltankspez", "ProzvolZ3", "ProzvolZ2",
    "ProzvolZ1", "dickeTank", "WTWWkaKoeffMP", "WTWWkaKoeffT", "WTkollkaKoeffT", "WTKollkaKoeffMP", "HLanzeMin",
    "maxzuldruck", "Pruefdruck", "einfDruckverlkoeff", "quadrDruckverlkoeff", "DruckverlverwWaermetr", "Minvolstrom",
    "Nennvolstrom", "maxVolstrom", "Volwt", "APvol1", "Apdv1", "APvol2", "Apdv2", "APvol3", "Apdv3", "APvol4",
    "Apdv4", "APvol5", "Apdv5", "APvol6", "Apdv7", "APvol7", "Apdv8", "APvol8", "Apdv9", "APvol9", "Apdv10",
    "APvol10", "Modell_4_2", "MitLanze", "TauLanze", "fSchichtLeitung", "TauWWWT", "hBeloben", "hBelUnten",
    "hEntOben", "hEntUnten", "DickeOben", "BrennerUmlenkventil", "DTKesselZuWWSoll", "HBVLM", "VBVLM", "WTNHkAFest",
    "WTWWExtern", "KollWTimTank"};

std::string zahl(double wert) { return ZahlTextPunkt(wert); }

}  // namespace

// Sets the value of the column `name` in value mode.
void TStdKombiSpeicher::setzeSpalte(const char* name, const std::string& wert) {
  // The whole placeholder is replaced, name included: for the value A, the entry Typ= becomes just
  // A. A column can therefore be set only once; a second call finds no placeholder and the first
  // value stays.
  const std::string eintrag = std::string(name) + "=";
  const auto pos = std::find(m_parameternamen.begin(), m_parameternamen.end(), eintrag);
  // A name that differs from the table in spelling or case is passed over silently, and its
  // placeholder would remain in the row.
  if (pos != m_parameternamen.end()) *pos = wert;
}

void TStdKombiSpeicher::fuelleParameterliste(bool namen) {
  TStandardspeicher2::fuelleParameterliste(namen);
  const std::string klasse = Kennung.Klassenname.str();
  // Under another class name the list keeps only what the base class added.
  if (!GleichOhneGross(klasse, "TKombiSpWT") && !GleichOhneGross(klasse, "TKombiSpTank")) return;
  // The suffix decides the mode: a tab makes a heading, an equals sign the placeholder that
  // setzeSpalte searches for.
  for (const char* s : Spalten) m_parameternamen.push_back(s + std::string(namen ? "\t" : "="));
  if (namen) return;
  const std::string optionen = Kennung.Optionen.str();
  setzeSpalte("Hersteller", Kennung.Hersteller.str());
  setzeSpalte("Typ", Kennung.Typ.str());
  setzeSpalte("Bibliothek", std::to_string(Kennung.Bibliotheksstatus));
  setzeSpalte("Mindestkennung", optionen);
  // The search runs on upper-cased options, so Puff=1 and puff=1 both give 1.
  setzeSpalte("Hzgpuffer", Grossbuchstaben(optionen).find("PUFF=1") != std::string::npos ? "1" : "0");
  setzeSpalte("Extrabitmap", Kennung.AlternativesBild ? Kennung.AlternativerBildname.str() : std::string(" "));
  setzeSpalte("Artikelnummer", Kennung.Code.str());
}

// Needs the placeholders in the list, which both callers ensure by running the base method first,
// and a set m_kombi, which is dereferenced at once.
void TStdKombiSpeicher::setzeGemeinsameSpalten(const char* art, const char* bezeichnung) {
  const TKombiParameter& p = *m_kombi;
  setzeSpalte("Art", art);
  setzeSpalte("Bezeichnung", bezeichnung);
  setzeSpalte("Gruppe", p.Gruppe.str());
  // Scaled by a thousand, as are Volwt and Dicke: 0.75 is written as 750.
  setzeSpalte("Volumenfest", zahl(p.Volumenfest * 1000));
  setzeSpalte("Volwt", zahl(p.Volwt * 1000));
  setzeSpalte("Dicke", zahl(p.Dicke * 1000));
  setzeSpalte("HdurchD", zahl(p.HdurchD));
  setzeSpalte("lambda", zahl(p.lambda));
  setzeSpalte("vpturbWT", zahl(p.vpturbWT * 3600));
  // Shares, written a hundredfold: a height of 0.85 becomes 85. The keys must follow the table's
  // mixed spelling, such as WTkollkaKoeffT beside WTKollkaKoeffMP.
  const std::pair<const char*, double> prozent[] = {
      {"HHzgIn", p.HHzgIn}, {"HHzgOut", p.HHzgOut}, {"HBVL", p.HBVL}, {"HBRL", p.HBRL}, {"HZRL", p.HZRL},
      {"HWTuRL", p.HWTuRL}, {"HWTuVL", p.HWTuVL}, {"HKW", p.HKW}, {"HWW", p.HWW}, {"HFBein", p.HFBein},
      {"HFBaus", p.HFBaus}, {"HFKeinaus", p.HFKeinaus}, {"HFUVHzg", p.HFUVHzg}, {"HFKab", p.HFKab},
      {"HFHzgBein", p.HFHzgBein}, {"HFHzgBaus", p.HFHzgBaus}, {"WTWWkaKoeffMP", p.WTWWkaKoeffMP},
      {"WTWWkaKoeffT", p.WTWWkaKoeffT}, {"WTkollkaKoeffT", p.WTkollkaKoeffT}, {"WTKollkaKoeffMP", p.WTKollkaKoeffMP},
      {"HLanzeMin", p.HLanzeMin}, {"TauLanze", p.TauLanze}, {"fSchichtLeitung", p.fSchichtLeitung},
      {"TauWWWT", p.TauWWWT}, {"hBeloben", p.hBeloben}, {"hBelUnten", p.hBelUnten}, {"hEntOben", p.hEntOben},
      {"hEntUnten", p.hEntUnten}, {"HBVLM", p.HBVLM}};
  for (const auto& [name, wert] : prozent) setzeSpalte(name, zahl(wert * 100));
  // These go out unscaled. The key Vhzgin differs in case from the field VHzgIn because it has to
  // match the column.
  const std::pair<const char*, double> unveraendert[] = {
      {"VZRL", p.VZRL}, {"VWW", p.VWW}, {"VKW", p.VKW}, {"VWTuRL", p.VWTuRL}, {"VWTuVL", p.VWTuVL},
      {"Vhzgin", p.VHzgIn}, {"VHzgOut", p.VHzgOut}, {"VBVL", p.VBVL}, {"VBRL", p.VBRL}, {"kafestKF", p.kafestKF},
      {"KoKAfest", p.KoKAfest}, {"DTSoll", p.DTSoll}, {"DTBaus", p.DTBaus}, {"DTBein", p.DTBein}, {"Tkab", p.Tkab},
      {"DTUVein", p.DTUVein}, {"DTUVaus", p.DTUVaus}, {"DTHzgBein", p.DTHzgBein}, {"DTHzgBaus", p.DTHzgBaus},
      {"DickeOben", p.DickeOben}, {"DTKesselZuWWSoll", p.DTKesselZuWWSoll}, {"VBVLM", p.VBVLM}};
  for (const auto& [name, wert] : unveraendert) setzeSpalte(name, zahl(wert));
  setzeSpalte("Modell_4_2", p.Modell_4_2 ? "1" : "0");
  setzeSpalte("MitLanze", p.MitLanze ? "1" : "0");
  setzeSpalte("BrennerUmlenkventil", p.BrennerUmlenkventil ? "1" : "0");
  for (const char* name : {"WTNHkAFest", "WTWWExtern", "KollWTimTank"}) setzeSpalte(name, "0");
  // The columns neither tank has a value for: 15 to 25, the pressure data
  // and the pressure-drop table, and the older exchanger and sensor columns.
  for (size_t i = 0; i < Spalten.size(); ++i) {
    // Zero-based positions tied to the table's order: 14 to 24 are Boden to Zirkulation, 83 to 90
    // maxzuldruck to maxVolstrom, 92 to 110 APvol1 to APvol10. Position 91, Volwt, is spared
    // because it has a value. Inserting or moving a column shifts these limits.
    const bool leer = (i >= 14 && i <= 24) || (i >= 83 && i <= 90) || (i >= 92 && i <= 110);
    if (leer) setzeSpalte(Spalten[i], " ");
  }
  for (const char* name : {"FKF", "FWW", "Zone12", "Zone23", "Fbrenner", "FUV", "Fkeinaus"}) setzeSpalte(name, " ");
}

void TKombiSpTank::fuelleParameterliste(bool namen) {
  TStdKombiSpeicher::fuelleParameterliste(namen);
  // The base accepts both tank class names, so the own name is tested again before any tank column
  // is written.
  if (namen || !GleichOhneGross(Kennung.Klassenname.str(), "TKombiSpTank")) return;
  setzeGemeinsameSpalten("Tank", "Kombispeicher (Tank)");
  const TKombiTankParameter& t = m_parameter;
  setzeSpalte("Voltankfest", zahl(t.Voltankfest * 1000));
  setzeSpalte("dickeTank", zahl(t.dickeTank));
  const std::pair<const char*, double> prozent[] = {{"HKoZ12", t.HKoZ12},       {"HKoZ23", t.HKoZ23},
                                                    {"Voltankspez", t.Voltankspez}, {"ProzvolZ3", t.ProzvolZ3},
                                                    {"ProzvolZ2", t.ProzvolZ2},   {"ProzvolZ1", t.ProzvolZ1}};
  for (const auto& [name, wert] : prozent) setzeSpalte(name, zahl(wert * 100));
  // The exchanger tank's zone shares.
  for (const char* name : {"ProzKokAZ1", "ProzKokAZ3"}) setzeSpalte(name, " ");
}

// The base call must come first because it appends the placeholders that all later calls fill.
void TKombiSpWT::fuelleParameterliste(bool namen) {
  TStdKombiSpeicher::fuelleParameterliste(namen);
  if (namen || !GleichOhneGross(Kennung.Klassenname.str(), "TKombiSpWT")) return;
  setzeGemeinsameSpalten("internerWT", "Kombispeicher (int.WT)");
  const TKombiWTParameter& w = m_parameter;
  const std::pair<const char*, double> prozent[] = {
      {"HKoZ12", w.HKoZ12}, {"HKoZ23", w.HKoZ23}, {"ProzKokAZ1", w.ProzKokAZ1}, {"ProzKokAZ3", w.ProzKokAZ3}};
  // ProzKokAZ1 and ProzKokAZ3 receive values here where the other tank writes blanks: 0.25 gives
  // 25.
  for (const auto& [name, wert] : prozent) setzeSpalte(name, zahl(wert * 100));
  // The tank-in-tank store's inner tank.
  for (const char* name : {"Voltankfest", "Voltankspez", "ProzvolZ3", "ProzvolZ2", "ProzvolZ1", "dickeTank"})
    setzeSpalte(name, " ");
}
