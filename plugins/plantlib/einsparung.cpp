#include "plugins/plantlib/einsparung.h"

double Einsparungsnutzungsgrad(const TSystemdaten& block, double heizer) {
  return block.Referenzflag != 0 || heizer <= 0.0 ? block.Referenznutzungsgrad : heizer;
}

double Einsparungsheizwert(const TSystemdaten& block, const TBrennstoffRecord& brennstoff) {
  return block.BezugHu != 0 ? brennstoff.Heizwert : brennstoff.Brennwert;
}

void SetzeEinsparung(Ergrec& einsparung, Ergrec& co2, double waerme, double nutzungsgrad, double heizwert,
                     const TBrennstoffRecord& brennstoff) {
  const double brennstoffleistung = nutzungsgrad > 0.0 ? waerme / nutzungsgrad : 0.0;  // [W]
  einsparung.Wert = heizwert > 0.0 ? brennstoffleistung / heizwert : 0.0;
  co2.Wert = brennstoffleistung * brennstoff.CO2Emission;
}

void TrageEinsparungEin(TMainInfo& info, const Ergrec& einsparung, const TBrennstoffRecord& brennstoff,
                        double waerme, double heizwert, const TSystemdaten& block, bool immerReferenz) {
  info.BrennstoffEinsparung = einsparung.Jahr;
  info.Brennstoff = brennstoff;
  info.EinsparungHeizwert = heizwert;
  info.EinsparungReferenzanlage = immerReferenz || block.Referenzflag != 0;
  if (info.EinsparungReferenzanlage) {
    info.EinsparungNutzungsgrad = block.Referenznutzungsgrad;
    return;
  }
  // A fuel counted in J sums its saving in Wh like the heat; an amount
  // sums per second.
  const bool inWh = einsparung.Einheit == 1 || einsparung.Einheit == 2;
  const double brennstoffenergie = einsparung.Jahr * heizwert * (inWh ? 1.0 : 1.0 / 3600.0);  // [Wh]
  info.EinsparungNutzungsgrad = brennstoffenergie > 0.0 ? waerme / brennstoffenergie : 0.0;
}
