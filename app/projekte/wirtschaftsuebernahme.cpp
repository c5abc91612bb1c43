#include "app/projekte/wirtschaftsuebernahme.h"

#include <cmath>

namespace {

// The auxiliary consumers the run reports, by their slot in the table.
constexpr int SlotKollektorkreis = 0;
constexpr int SlotPufferentladung = 1;
constexpr int SlotKaelte = 4;

}  // namespace

void UebernimmJahresergebnisse(const TMainInfo& info, TSystemdaten& block) {
  TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
  w.Bezugsflaeche = info.Bezugsflaeche;
  // Energies of the summary are in Wh; the economy counts whole kWh (halves
  // to even), whichever way the yield is made up.
  const double ertrag =
      info.TrennungWW_hzg_nichtmgl ? info.EKollektorkreis : info.ESolarWW + info.ESolarHzg + info.ESolarSB;
  w.Solarertrag = std::nearbyint(ertrag / 1000.0);
  w.Brennstoffeinsparung = info.BrennstoffEinsparung;
  w.ErtragGeaendert = 0;
  w.BrennstoffeinsparungGeaendert = 0;
  // A price belongs to its fuel type: another type's price would be wrong.
  // A block without a fuel yet (a new system before its first run) has no
  // price of its own to keep: its empty record gave the defaults a price of
  // 0. The run's fuel then brings its own price, as the defaults take it.
  if (info.Referenzbrennstoff.Brennstofftyp != block.Brennstoff2.Brennstofftyp)
    w.Brennstoffpreis = block.Brennstoff2.Brennstofftyp == 0 ? info.Referenzbrennstoff.Kosten : 0.0;
  block.Brennstoff2 = info.Referenzbrennstoff;
  block.Stromeinsparung = info.EinsparungElektrischeEnergie / 1000.0;
  block.StromeinsparungGeaendert = 0;

  for (THilfsenergie& h : w.Hilfsenergie) h.Art = -1;
  int32_t nummer = 0;
  const auto trageEin = [&](int slot, double minuten, double stunden) {
    if (minuten <= 0.0) return;
    w.Hilfsenergie[slot].Art = nummer++;
    w.Hilfsenergie[slot].Stunden = stunden;
  };
  trageEin(SlotKollektorkreis, info.laufzeitkollkreis, std::trunc(info.laufzeitkollkreis / 60.0));
  trageEin(SlotPufferentladung, info.tpuffer, info.tpuffer / 60);
  trageEin(SlotKaelte, info.tKaelteerzeugung, std::trunc(info.tKaelteerzeugung / 60.0));
  if (info.tKaelteerzeugung > 0.0) w.Hilfsenergie[SlotKaelte].Leistung = info.pNennKaelteerzeugung;
}
