// The hot-water tanks on the system scheme and in their dialog: the picture
// assembled from the class picture and the tank's exchangers, heaters,
// pipes and sensors, and the call of the parameter dialog.
#include <exception>
#include <vector>

#include "foundation/kern/systemfunktionen.h"
#include "plugins/storagelib/speicherhilfen.h"
#include "plugins/storagelib/speicherzeichnen.h"
#include "plugins/storagelib/stdwwspeicher.h"

void TStdWWSpeicher::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  m_bild.reset();
  m_anschlussorte = {};
  TStandardspeicher2::initpaint(ursprung, untenRechts, true);
  // A product that brings its own picture brings all of it.
  if (!flag || Kennung.AlternativesBild != 0 || !m_bild) return;
  try {
    m_anschlussorte = ZeichneAnschluesse(*m_bild);
  } catch (const std::exception& fehler) {
    DebugMeldung(Kennung.Name.str() + ": Speicherbild unvollstaendig: " + fehler.what());
  }
}

// The drinking water of a monovalent store: a preheating store (with the
// collector's exchanger) hands its hot water on at the right edge and takes
// cold water at its arrow; a store heated only from above (the standby
// store) takes the preheated water through its pipe from the left or, without
// one, at an inlet on its right edge, and gives its hot water off at the top.
OrvatAnschlussorte TStdWWSpeicher::ZeichneAnschluesse(TBild& bild) const {
  OrvatAnschlussorte orte;
  const TWWSpeicherParameter& p = m_parameter;
  const int32_t W = bild.Breite();
  const TPunkt obenRaus{W - 4, 0};  // where ZeichneRohrUntenMitte leaves the top edge
  const auto y = [&](double h) { return HoeheZuPixel(bild.Hoehe(), 12, h); };
  const bool kessel = MitNachheizanschluss && !ElektrischeNachheizung;
  if (kessel && !MitBrenner) {
    WTZeichnen(bild, y(p.HWToVL), y(p.HWToRL), 0);
    orte.Nachheizung = ZeichneWTAnschluesse(bild, y(0.35), y(0.45), p.HWToVL, p.HWToRL, 0);
  }
  if (p.HStabVorhanden == 1) ZeichneHeizstab(bild, y(p.hHStab));
  if (p.BrennerVorhanden == 1) ZeichneDirektbefeuerung(bild, y(p.BrennerHoehe), p.Brennstoff.Nummer);
  if (MitKollektoranschluss) {
    if (p.MitWTLanze) {
      WTZeichnen(bild, y(p.HLanze), y(0), 7);
      if (kessel) WTZeichnen(bild, y(p.HWToVL), y(p.HWToRL), 1);
    } else {
      WTZeichnen(bild, y(p.HWTuVL), y(p.HWTuRL), 2);
    }
    orte.Kollektor = ZeichneAnschlusspaar(bild, p.MitWTLanze != 0, p.HWTuRL, p.HWTuVL);
  }
  const bool pumpe = m_anlagendaten != nullptr && m_anlagendaten->PumpeUndSteuerleitung;
  if (istBivalent()) {
    orte.Trinkwasser = {true, obenRaus, ZeichneKaltwasser(bild, y(0))};
    ZeichneRohrUntenMitte(bild);
  } else if (istMonovalent()) {
    if (MitKollektoranschluss) {
      orte.Trinkwasser = {true, {W, y(1)}, ZeichneKaltwasser(bild, y(0))};
      ZeichneRohrUntenRechts(bild);
      if (pumpe) ZeichneSteuerleitungRechts(bild);
    }
    if (MitNachheizanschluss) {
      ZeichneRohrUntenMitte(bild);
      if (MitRohrLinks) {
        ZeichneRohrLinks(bild, y(0));
        if (!MitKollektoranschluss) orte.Trinkwasser = {true, obenRaus, {0, y(1)}};
      } else if (!MitKollektoranschluss) {
        orte.Trinkwasser = {true, obenRaus, ZeichneKaltwasser(bild, y(0), true)};
      }
      orte.Trinkwasser.Oben = obenRaus;
      if (pumpe) ZeichneWTPumpeLinks(bild);
    }
  } else if (istHeizungspuffer()) {
    ZeichneRohrRechtsVersetzt(bild, 8);
    Zeichne3WegeHzg(bild, y(0));
  }
  std::vector<Sensormarke> fuehler;
  if (MitKollektoranschluss) {
    fuehler.push_back({0, p.HFKeinaus});
    fuehler.push_back({0, p.HFKab});
  }
  if (MitNachheizanschluss) {
    fuehler.push_back({2, p.HFBein});
    fuehler.push_back({2, p.HFBaus});
  }
  ZeichneFuehler(bild, fuehler);
  if (p.Zirkulation) ZeichneZirkulation(bild, y(p.HZRL));
  return orte;
}

void TStdWWSpeicher::showdialog(int32_t& code, void* daten) {
  ZeigeSpeicherdialog(*this, "TStdWWSpeicherDlg", code, daten, PruefModus);
}

TStdWWSpeicher::TRolle TStdWWSpeicher::Rolle() const {
  return {MitNachheizanschluss != 0, MitKollektoranschluss != 0, MitWTOben != 0,       MitWTUnten != 0,
          MitUmlenkventil != 0,      ElektrischeNachheizung != 0, MitBrenner != 0};
}

void TStdWWSpeicher::setzeRolle(const TRolle& r) {
  MitNachheizanschluss = r.MitNachheizanschluss;
  MitKollektoranschluss = r.MitKollektoranschluss;
  MitWTOben = r.MitWTOben;
  MitWTUnten = r.MitWTUnten;
  MitUmlenkventil = r.MitUmlenkventil;
  ElektrischeNachheizung = r.ElektrischeNachheizung;
  MitBrenner = r.MitBrenner;
}
