/*
 * Builds the default parameter block and checks one that was read from a file. Both rest on the
 * same numbering: a choice is stored from 1, so a byte left at 0 is invalid, and the defaults must
 * set every choice byte to pass the check.
 */
#include "plugins/plantlib/enev/enevparameterblock.h"

#include <cmath>
#include <cstring>

namespace {

// With six entries 1 to 6 pass; 0 fails, since value - 1 would index before the text table.
bool inTabelle(uint8_t wahl, size_t eintraege) { return wahl >= 1 && wahl <= eintraege; }

}  // namespace

EnEVParameterblock EnEVStandardparameter() {
  EnEVParameterblock block;
  // Clears the reserve bytes and all months too, as the block is stored raw.
  std::memset(&block, 0, sizeof block);
  block.Haustyp = 1;
  block.BeheizteWohnflaeche = 160.0;
  block.GebaeudeBreite = 10.0;
  block.GebaeudeLaenge = 10.0;
  block.AnzahlEtagen = 2;
  block.Etagenhoehe = 2.75;
  block.Eingabeart = 2;
  block.Heizflaechenart = 1;
  block.HK_Raumtemperaturregelung = 1;
  block.HK_Uebertemperatur = 1;
  block.HK_Anordnung = 4;
  block.FH_Raumtemperaturregelung = 2;
  block.FH_System = 2;
  block.FH_Daemmung = 2;
  return block;
}

bool EnEVParameterGueltig(const EnEVParameterblock& block) {
  // Radiator and surface-heating choices are both checked, whichever Heizflaechenart is selected.
  if (!inTabelle(block.Haustyp, EnEVHaustypen.size()) || !inTabelle(block.Eingabeart, 2) ||
      !inTabelle(block.Heizflaechenart, 2) ||
      !inTabelle(block.HK_Raumtemperaturregelung, EnEVHK_Raumtemperaturregelungen.size()) ||
      !inTabelle(block.HK_Uebertemperatur, EnEVHK_Uebertemperaturen.size()) ||
      !inTabelle(block.HK_Anordnung, EnEVHK_Anordnungen.size()) ||
      !inTabelle(block.FH_Raumtemperaturregelung, EnEVFH_Raumtemperaturregelungen.size()) ||
      !inTabelle(block.FH_System, EnEVFH_Systeme.size()) || !inTabelle(block.FH_Daemmung, EnEVFH_Daemmungen.size()))
    return false;
  // Rejects only NaN and infinity; a zero size passes.
  for (double wert : {double{block.BeheizteWohnflaeche}, double{block.GebaeudeBreite}, double{block.GebaeudeLaenge},
                      double{block.Etagenhoehe}})
    if (!std::isfinite(wert)) return false;
  for (int32_t monat = 0; monat < 12; ++monat)
    if (!std::isfinite(block.Heizwaerme_Nutzenergie[monat]) || !std::isfinite(block.Heizwaerme_Erzeuger[monat]))
      return false;
  return true;
}
