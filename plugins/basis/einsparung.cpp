/*
 * Fills the summary's fuel-saving fields, working the efficiency back from annual sums when no
 * reference applies.
 */
#include "plugins/basis/einsparung.h"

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
  // Joules become Wh by 1/3600: 100 units of 36000000 J are 1000000 Wh, so 900000 Wh of heat give
  // 0.9.
  const double brennstoffenergie =
      einsparung.Jahr * heizwert * (EinsparungInWh(einsparung.Einheit) ? 1.0 : 1.0 / 3600.0);  // [Wh]
  info.EinsparungNutzungsgrad = brennstoffenergie > 0.0 ? waerme / brennstoffenergie : 0.0;
}
