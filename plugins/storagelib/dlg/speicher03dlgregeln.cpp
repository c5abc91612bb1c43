#include "plugins/storagelib/dlg/speicher03dlgregeln.h"

TBeladeansicht Beladeansicht(uint8_t art, bool messkennung8) {
  TBeladeansicht a;
  switch (art) {
    case 1:
      a.Mitte = a.Umschaltfuehler = false;
      break;
    case 3:
      a.Mitte = a.Umschaltfuehler = a.WTGruppe = false;
      break;
    case 9:
      a.Anschluesse = a.Umschaltfuehler = false;
      a.Lanze = true;
      a.Schwellwert = messkennung8;
      break;
    default:
      break;
  }
  return a;
}

TNachheizansicht Nachheizansicht(uint8_t art) {
  TNachheizansicht a;
  if (art != 2 && art != 3) return a;
  a.Auswahl = a.VorlaufUnten = a.ZweiteStufe = a.EingeschraenkteZeiten = false;
  a.UntereFuehler = art == 3;
  return a;
}

namespace {

// Modes 1 and 2 of both services: one return, or two with the switch valve.
void einfachOderGeschichtet(TEntladeansicht& a, const TEntladedaten& e) {
  a.Lanze = false;
  a.Mitte = e.Art == 2;
  a.Umschaltfuehler = e.Art == 2;
  a.Schaltfuehler = e.MitFuehlern != 0;
}

}  // namespace

TEntladeansicht WWEntladeansicht(const TEntladedaten& e, bool messkennung8) {
  TEntladeansicht a;
  if (e.Art == 1 || e.Art == 2) {
    einfachOderGeschichtet(a, e);
    a.Fuehlergruppe = e.Art == 2;
  } else if (e.Art == 3) {
    a.Anschluesse = false;
  }
  if (messkennung8) {
    // The product line fixes the switch differences; as the tank always
    // offers the hot-water bypass, the bypass difference takes the place of
    // the flow-priority difference and the switch differences.
    a.SchaltDTNurLesen = true;
    a.Bypass = true;
    a.BypassSchalter = false;
    a.SchaltDT = false;
    a.BypassDT = true;
  }
  return a;
}

TEntladeansicht HzgEntladeansicht(const TEntladedaten& e, uint8_t nachheizung, bool messkennung8,
                                  bool bypassOption) {
  TEntladeansicht a;
  if (e.Art == 1 || e.Art == 2) {
    einfachOderGeschichtet(a, e);
    a.Mitte = false;
    a.Fuehlergruppe = e.Art == 2 && (nachheizung < 1 || nachheizung > 3);
  } else if (e.Art == 3) {
    a.Anschluesse = false;
  } else if (e.Art == 4) {
    a.Lanze = a.Mitte = a.Auswahl = a.AuswahlAktiv = a.Schaltfuehler = a.BypassDT = a.Vorlauf = a.Bypass = false;
  }
  if (messkennung8) {
    a.Bypass = a.BypassSchalter = a.BypassDT = false;
    if (bypassOption) {
      a.Bypass = true;
      a.SchaltDT = false;
      a.BypassDT = true;
    }
  }
  // Without the tank's heating bypass there is no bypass to set.
  if (!bypassOption) a.Bypass = false;
  return a;
}
