/*
 * Derives from parameters and flags alone what the dialog shows, so these rules need no widget.
 */
#include "plugins/storagelib/dlg/pufferdlgregeln.h"

namespace {

constexpr int32_t Expertenebene = 3;

}  // namespace

bool PufferKesselseiteSichtbar(const TPufferparameter& p, bool mitKessel) {
  return p.mitKesselbeladung != 0 && mitKessel;
}

bool PufferMittlererBereichSichtbar(const TPufferparameter& p) { return p.StatusBUV != 0; }

bool PufferRuecklaufObenSichtbar(const TPufferparameter& p) { return p.StatusRLUV != 0; }

bool PufferVerlusteEditierbar(int32_t benutzerebene) { return benutzerebene == Expertenebene; }

TUmlenkgruppe PufferUmlenkgruppe(int32_t status) {
  TUmlenkgruppe g;
  if (status >= 1 && status <= 3) {
    g.An = true;
    g.Modus = status;
    // Modes count from 1, the array from 0: mode 3 enables SchwelleAktiv[2].
    g.SchwelleAktiv[status - 1] = true;
  } else if (status != 0) {
    for (bool& aktiv : g.SchwelleAktiv) aktiv = true;
  }
  return g;
}

int32_t PufferSchwellenindex(int32_t status, bool nurEinsUndDrei) {
  // For the return diverter 1 gives 0 and 3 gives 2, while 2 falls through to -1.
  if (status == 1 || status == 3) return status - 1;
  if (status == 2 && !nurEinsUndDrei) return 1;
  return -1;
}
