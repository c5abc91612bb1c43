/*
 * Ties the fuel kept in a component's record to the fuels database. An old index becomes a GUID
 * through a fixed table, and the GUID is looked up in the loaded list before the record is filled.
 * In the other direction BrennstoffAusRecord turns a record into a fuel object, so that
 * BrennstoffGleich can set it against the database's fuel; TBrennstoffVergleich does both once, in
 * its constructor. The remaining functions query fuels by type or GUID and make the unit and price
 * texts. No state is kept here between calls.
 */
#include "plugins/basis/brennstoffauswahl.h"

#include <array>
#include <vector>

#include "foundation/brennstoffe/waehrung.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// The fuels that files of older versions named by index, in index order.
constexpr std::array<const char*, 24> AlteBrennstoffindizes = {
    "{1662F9BC-8C98-467D-B4D4-F70475FF20A8}", "{0F5B9122-1228-4D54-ADD4-3C5AB9A4AB2E}",
    "{A461B426-A206-43A9-8129-D6385B4F41E9}", "{05618950-0703-4B3E-8230-ECB62107DA00}",
    "{A703A8F4-0D10-4BA9-A9A8-E1FE061278B5}", "{C2C9BE1B-7B54-4368-AE4A-838F9FD6B62E}",
    "{6BD1F550-806F-4A67-8577-333A68528D9F}", "{182A8A58-08FE-44C6-861E-B202C48403D7}",
    "{3193D4D8-A9EA-45F6-AD02-9402F92E7156}", "{7EDF0C01-E911-4D39-8298-16A590D15573}",
    "{8953CE47-533F-4429-A0B0-7056BBAF461D}", "{5994D69E-11E5-4F24-BF15-44E1FE72EE44}",
    "{DE922531-3AF4-4119-8DB2-DDE1BFFF12E6}", "{FAFCEB7C-151A-45CB-A9C1-EA95565B0C42}",
    "{A1675B42-F6B4-4E90-A31D-381138B3105E}", "{51EE857A-082C-4926-B4E4-B87B59EAE590}",
    "{C7F9AE26-0ACC-45FF-952F-EACD0A22CC74}", "{81E3A7D3-76F3-4203-B9B4-AA9ADA537A8E}",
    "{C30996C8-8113-4C1F-80B9-F64B3CF727A4}", "{71588CF0-4888-4BD3-B859-8559B8DBE1AC}",
    "{BB6B3514-7854-4625-AB1C-72FE9D5877BC}", "{A461B426-A206-43A9-8129-D6385B4F41E9}",
    "{0F5B9122-1228-4D54-ADD4-3C5AB9A4AB1E}", "{0F5B9122-1228-4D54-ADD4-3C5AB9A4AB3E}",
};

}  // namespace

std::string getBrennstoffGuid(int32_t index) {
  // The sign is tested before the cast to size_t, which would turn -1 into a huge subscript.
  if (index < 0 || index >= static_cast<int32_t>(AlteBrennstoffindizes.size())) return {};
  return AlteBrennstoffindizes[static_cast<size_t>(index)];
}

void setzeBrennstoffNachIndex(int32_t index, TBrennstoffRecord& satz) {
  const std::string guid = getBrennstoffGuid(index);
  const auto liste = LadeBrennstoffliste();
  // The pointer leads into liste, so liste has to live until the record has been filled at the
  // end.
  const TBrennstoffObj* brennstoff = liste->SucheGuid(guid);
  if (brennstoff == nullptr) {
    const std::string meldung = Format(_("Konnte Brennstoff %s nicht eindeutig identifizieren"), {guid});
    DebugMeldung(meldung);
    // GetBrennstoff(0) below needs at least one entry. Leaving here also skips the message box, so
    // only the debug line tells of the empty list.
    if (liste->Anzahl() == 0) return;
    // A silently different fuel would change every saving computed with it,
    // so the user learns which fuel stands in.
    brennstoff = liste->GetBrennstoff(0);
    MeldungsDialog(meldung + "\r\n" + Format(_("Stattdessen wird %s verwendet."), {Uebersetze(brennstoff->Bezeichnung)}),
                   mtWarning, mbOKOnly, 0, mbOK);
  }
  UebertrageBrennstoff(*brennstoff, satz);
}

// The unit id and unit name are not set here. A caller that shows a price calls SetzeEinheitentext
// afterwards, since PreisText chooses its scale by the unit.
void BrennstoffAusRecord(TBrennstoffObj& brennstoff, const TBrennstoffRecord& satz) {
  brennstoff.Guid = satz.Guid.str();
  brennstoff.Bezeichnung = satz.Name.str();
  brennstoff.Nummer = satz.Nummer;
  brennstoff.Brennstofftyp = satz.Brennstofftyp;
  brennstoff.Hu = satz.Heizwert;
  brennstoff.Ho = satz.Brennwert;
  brennstoff.CO2Emission = satz.CO2Emission;
  brennstoff.Kosten = satz.Kosten;
  brennstoff.Weiterer1 = satz.Weiterer1;
  brennstoff.Weiterer2 = satz.Weiterer2;
  brennstoff.Text1 = satz.Text1.str();
  brennstoff.Text2 = satz.Text2.str();
  brennstoff.isUserDatensatz = satz.isUserDatensatz != 0;
}

// Numbers are compared exactly, without a tolerance, so the smallest rounding difference makes two
// fuels unequal. Nummer, Weiterer1, Weiterer2, Text1 and Text2 are not compared. The null test
// stands first because the other terms dereference b.
bool BrennstoffGleich(const TBrennstoffObj& a, const TBrennstoffObj* b) {
  return b != nullptr && a.Guid == b->Guid && a.Bezeichnung == b->Bezeichnung &&
         a.Brennstofftyp == b->Brennstofftyp && a.Hu == b->Hu && a.Ho == b->Ho &&
         a.CO2Faktor() == b->CO2Faktor() && a.Kosten == b->Kosten && a.isUserDatensatz == b->isUserDatensatz;
}

std::string PreisText(const TBrennstoffObj& brennstoff) {
  // The unit decides, not the fuel type: whatever its type, a fuel counted
  // in J is priced per J.
  const std::string waehrung = " " + Waehrungstext() + "/";
  // A price of 0.00000002 per J is shown as 0.02 per MJ, or as 0.072 per kWh in the line below;
  // unscaled it would be hard to read.
  if (brennstoff.Einheit() == "J") return ZahlText(brennstoff.Kosten * 1'000'000.0) + waehrung + "MJ";
  if (brennstoff.Einheit() == "kWh") return ZahlText(brennstoff.Kosten * JProKWh) + waehrung + "kWh";
  return ZahlText(brennstoff.Kosten) + waehrung + brennstoff.Einheit();
}

std::unique_ptr<TBrennstoffListe> BrennstoffeDesTyps(const TBrennstoffDataModule& datenmodul, int32_t typ) {
  const TAbfrageWert werte[] = {int64_t{typ}};
  return datenmodul.BrennstoffeDerAbfrage(
      "SELECT * FROM primaerenergietabelle WHERE Brennstofftyp = ?1 ORDER BY Bezeichnung", werte);
}

std::unique_ptr<TBrennstoffObj> BrennstoffNachGuid(const TBrennstoffDataModule& datenmodul, std::string_view guid) {
  const std::string version = datenmodul.Datenbankversion();
  const std::vector<std::string> einheiten = datenmodul.Einheitenliste();
  // The query runs on this connection, so the connection is held in a local declared before it:
  // locals are destroyed in reverse order, and the query goes first.
  const auto verbindung = datenmodul.Verbinde();
  const TAbfrageWert werte[] = {std::string(guid)};
  const TBrennstoffAbfrage abfrage =
      datenmodul.OeffneAbfrage("SELECT * FROM primaerenergietabelle WHERE GUID = ?1", verbindung.get(), werte);
  return TBrennstoffDataModule::LeseBrennstoff(abfrage, einheiten, version);
}

void SetzeEinheitentext(const TBrennstoffDataModule& datenmodul, TBrennstoffObj& brennstoff) {
  // The second test is no else branch: it also catches a type that yields no unit name. A name
  // already present on a fuel with a unit id is kept.
  if (brennstoff.EinheitId == 0)
    brennstoff.Einheitenname = MengeneinheitDesTyps(static_cast<uint8_t>(brennstoff.Brennstofftyp));
  if (brennstoff.Einheitenname.empty())
    brennstoff.Einheitenname = EinheitennameAusListe(datenmodul.Einheitenliste(), brennstoff.EinheitId);
}

TBrennstoffVergleich::TBrennstoffVergleich(const TBrennstoffRecord& satz, const TBrennstoffDataModule& datenmodul)
    : m_brennstoff(BrennstoffNachGuid(datenmodul, satz.Guid.str())) {
  // Without a database fuel there is nothing to compare, and m_weichtAb keeps its initial false.
  if (m_brennstoff == nullptr) return;
  TBrennstoffObj gespeichert;
  BrennstoffAusRecord(gespeichert, satz);
  m_weichtAb = !BrennstoffGleich(gespeichert, m_brennstoff.get());
}
