/*
 * Turns fuels into list entries, record fields and display texts. The lists take ownership of each
 * object and file it under its name, while small tables keyed by fuel type supply the amount unit,
 * the unit code and the standard GUID. UebertrageBrennstoff joins these tables with the fuel's own
 * values to fill a record. The formatters choose between a fixed unit and the user's own by fuel
 * type or by unit text.
 */
#include "foundation/brennstoffe/brennstoffe.h"

#include <array>

#include "foundation/einheiten/einheiten.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// The heating value (in kJ per amount unit) for display by fuel type.
std::string formatiereHeizwertKJ(int32_t typ, double kJ, const std::string& einheit) {
  // Types 2 and 3 have kWh as their amount unit, so they show a dash instead of a heating value.
  switch (typ) {
    case 1: return WertMitEinheit("kJPromquuu", -1, kJ);
    case 2:
    case 3: return " - ";
    case 4:
    case 6: return WertMitEinheit("kJProkg", -1, kJ);
    case 5: return WertMitEinheit("kJProLiter", -1, kJ);
    default: return ZahlText(kJ) + " kJ/" + einheit;
  }
}

// The amount converted into the user's chosen unit of the quantity, with
// thousands separators and one decimal, a blank and the unit name.
std::string inGewaehlterEinheit(const TEinheiten& tabelle, std::string_view groesse, double menge,
                                bool uebersetzt) {
  TUmrechnung u;
  tabelle.Umrechnen(groesse, menge, false, u);
  // Umrechnen has filled u with offset, factor and unit name. With offset 0 and factor 1000, an
  // amount of 2500 is shown as 2.5.
  const double gezeigt = (menge - u.OffSet) / u.Faktor;
  return ZahlMitTausendern(0, 1, gezeigt) + " " + (uebersetzt ? Uebersetze(u.EinhStr) : u.EinhStr);
}

}  // namespace

void TBrennstoffListe::AddBrennstoff(std::unique_ptr<TBrennstoffObj> brennstoff) {
  // The name is copied in a statement of its own because the order in which call arguments are
  // evaluated is not fixed: the pointer could already be moved from when the name is read. The
  // pointer must not be null. A later change of Bezeichnung does not reach the list's text.
  std::string name = brennstoff->Bezeichnung;
  Hinzu(std::move(name), std::move(brennstoff));
}

TBrennstoffObj* TBrennstoffListe::SucheGuid(std::string_view guid) const {
  // Compares exactly, letter case included. The list keeps ownership, so the returned pointer is
  // valid only while the list lives.
  for (int i = 0; i < Anzahl(); ++i)
    if (GetBrennstoff(i)->Guid == guid) return GetBrennstoff(i);
  return nullptr;
}

void TBrennstofftypListe::AddTyp(std::unique_ptr<TBrennstofftypObj> typ) {
  std::string name = typ->Name;
  Hinzu(std::move(name), std::move(typ));
}

void TBrennstoffEinheitListe::AddEinheit(std::unique_ptr<TBrennstoffEinheitObj> einheit) {
  std::string name = einheit->Name;
  Hinzu(std::move(name), std::move(einheit));
}

bool IstEnergieeinheit(std::string_view einheit) { return einheit == "J" || einheit == "kWh"; }

std::string MengeneinheitDesTyps(int32_t brennstofftyp) {
  static const std::array<const char*, 7> einheiten = {"xx", "m³", "kWh", "kWh", "kg", "l", "kg"};
  // The type is the index, with "xx" filling slot 0. The range check must come before the cast,
  // which would turn -1 into a huge index.
  if (brennstofftyp < 0 || brennstofftyp >= static_cast<int32_t>(einheiten.size())) return einheiten[0];
  return einheiten[static_cast<size_t>(brennstofftyp)];
}

uint8_t EinheitencodeDesTyps(int32_t brennstofftyp) {
  switch (brennstofftyp) {
    case 2:
    case 3: return 1;
    case 4:
    case 6: return 10;
    case 5: return 6;
    // Type 1 shares code 9 with unknown types: type 7 gets code 9 although its unit text is "xx".
    default: return 9;
  }
}

std::string StandardbrennstoffGuid(int32_t brennstofftyp) {
  switch (brennstofftyp) {
    case 2: return "{0F5B9122-1228-4D54-ADD4-3C5AB9A4AB2E}";
    case 3: return "{A461B426-A206-43A9-8129-D6385B4F41E9}";
    case 4: return "{C2C9BE1B-7B54-4368-AE4A-838F9FD6B62E}";
    case 5: return "{A703A8F4-0D10-4BA9-A9A8-E1FE061278B5}";
    case 6: return "{05618950-0703-4B3E-8230-ECB62107DA00}";
    default: return "{1662F9BC-8C98-467D-B4D4-F70475FF20A8}";
  }
}

void UebertrageBrennstoff(const TBrennstoffObj& brennstoff, TBrennstoffRecord& satz) {
  // The record keeps the type in one byte; the unit texts and codes follow
  // that byte, as every reader of the record sees it.
  const uint8_t typ = static_cast<uint8_t>(brennstoff.Brennstofftyp);
  satz.Guid = brennstoff.Guid;
  satz.Name = brennstoff.Bezeichnung;
  satz.Nummer = brennstoff.Nummer;
  // A type above 255 wraps: 258 is kept as 2 and so gets "kWh" and code 1.
  satz.Brennstofftyp = typ;
  // Derived from the type, not from Einheitenname: a type 2 fuel stored in "J" still gets "kWh"
  // here.
  satz.Mengeneinheit = MengeneinheitDesTyps(typ);
  // Hu and Ho go over in J per amount unit; Heizwert() and Brennwert() would give kJ.
  satz.Heizwert = brennstoff.Hu;
  satz.Brennwert = brennstoff.Ho;
  satz.CO2Emission = brennstoff.CO2Emission;
  satz.Weiterer1 = brennstoff.Weiterer1;
  satz.Weiterer2 = brennstoff.Weiterer2;
  satz.Kosten = brennstoff.Kosten;
  satz.Text1 = brennstoff.Text1;
  satz.Text2 = brennstoff.Text2;
  satz.isUserDatensatz = brennstoff.isUserDatensatz ? 1 : 0;
  satz.Zahl1 = brennstoff.Zahl1;
  satz.Zahl2 = brennstoff.Zahl2;
  satz.Einheitencode = EinheitencodeDesTyps(typ);
  const std::string& name = brennstoff.Bezeichnung;
  satz.EinsparungKurz = BaueZusammengesetzt({N_("Einsp. "), " ", name});
  satz.EinsparungLang = BaueZusammengesetzt({N_("Einsparung "), " ", name});
  satz.VerbrauchKurz = BaueZusammengesetzt({N_("Verbr."), " ", name});
  satz.VerbrauchLang = BaueZusammengesetzt({N_("Verbrauch"), " ", name});
}

std::string FormatiereHeizwert(const TBrennstoffObj& brennstoff) {
  // Heizwert() has already divided by 1000: an Hu of 3.6e7 J arrives as 36000 kJ.
  return formatiereHeizwertKJ(brennstoff.Brennstofftyp, brennstoff.Heizwert(), brennstoff.Einheit());
}

std::string FormatiereBrennwert(const TBrennstoffObj& brennstoff) {
  return formatiereHeizwertKJ(brennstoff.Brennstofftyp, brennstoff.Brennwert(), brennstoff.Einheit());
}

std::string FormatiereBrennstoffmenge(std::string_view einheit, double menge) {
  if (einheit == "kWh") return ZahlMitTausendern(0, 1, menge / 1000.0) + " kWh";
  // A gas is measured and billed by the cubic metre: the user's unit of
  // liquid volumes (litres, gallons) is no unit for it.
  if (einheit == "m³") return ZahlMitTausendern(0, 1, menge) + " m³";
  // Leaves before the units table is loaded, so a text such as "J" gives an empty result even when
  // that table cannot be read.
  if (einheit != "kg" && einheit != "l") return {};
  TEinheiten tabelle;
  tabelle.SetDatei(EinheitenDatei());
  if (einheit == "kg") return inGewaehlterEinheit(tabelle, "Gew", menge, false);
  // Litres become cubic metres before the conversion: 2500 l go in as 2.5. Unlike the "kg" case,
  // the unit name is translated.
  return inGewaehlterEinheit(tabelle, "Liter", menge / 1000.0, true);
}
