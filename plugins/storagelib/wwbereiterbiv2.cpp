// The fresh-water preheating charging system: the exchanger heats the cold
// water on its way into a boiler-heated standby tank; its primary pump runs
// while the draw is large enough against the mean fresh-water flow.
#include <memory>

#include "foundation/anlagen/maininfo.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/zeichnen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/storagelib/speicherzeichnen.h"
#include "plugins/storagelib/wwbereiterbiv.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]
// The preheated water's pipe runs down this far right of the exchanger
// [px]; the cold-water arrow's tip and shaft stand this far from its
// picture's left and top edge [px].
constexpr int32_t VorwaermrohrAbstand = 20, KaltwasserSpitze = 2, KaltwasserSchaft = 4;

constexpr TPlatzregel Plaetze[] = {
    {"externerWT", "TexternerWT", "Externer WaErmetauscher", true},
    {"WWsporvat", "Twwspeicherorvat", "WW-Bereitschaftsspeicher", true},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
};

}  // namespace

const TWWbereiterBiv::TKlasse& TWWbereiterBiv2::Klasse() const {
  static const TKlasse k{22, WWVorwaermbereiterKlasse, "Biv. Warmwasserbereitung mit sol. VorwaErmung des Frischwassers",
                         Dialogname, 170, 170, 2, "%", Plaetze, false, true};
  return k;
}

void TWWbereiterBiv2::setzedefaultwerte(int32_t modus, void* daten) {
  TWWbereiterBiv::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter.PProzSpez = 1.5;
  m_parameter.SProzSpez = 1.5;
  m_parameter.VorwaermungEin = 0.08;
  m_parameter.VorwaermungAus = 0.07;
}

void TWWbereiterBiv2::setzekomponenten() {
  if (TAbstractKomp* tank = Speicher()) {
    OrvatKonfiguration satz = Anschluss(1, "");
    Kreis(satz, KreisNHganz) = 1;
    Kreis(satz, KreisWW) = 1;
    satz.Anschlusskorrektur[KorrTrinkwasser] = 1;
    tank->setparams(&satz);
  }
  sendeWTParameter(0);
}

void TWWbereiterBiv2::getparams(TSatz daten) {
  auto* werte = empfangeSatz<TWWBereiterKennwerte>(daten);
  if (werte == nullptr) return;
  werte->Wert = 0.0;
  werte->Variante = 1;
}

void TWWbereiterBiv2::getmaininfo(TMainInfo& info) {
  for (TAbstractKomp* k : {Speicher(), Kessel()})
    if (k != nullptr) k->getmaininfo(info);
  uebernimmEinsparung(info);
}

void TWWbereiterBiv2::initrechne(bool voll, void* daten) {
  if (daten != nullptr) starteEinenSpeicher(voll, daten, false);
}

bool Vorwaermpumpe(bool bisher, double zapfstrom, double tagesvolumen, double ein, double aus) {
  // Both flows in litres per minute: the draw of the step and the mean
  // fresh-water flow of the day.
  const double d = zapfstrom * 60.0;
  const double m = tagesvolumen * 1000.0 / 24.0 / 60.0;
  if (ein * m < d) return true;
  if (d < aus * m) return false;
  return bisher;
}

void TWWbereiterBiv2::rechneSchritt(const TSimZeit& zeit, TWWBereitungSchritt& s) {
  const TWWbereiterBivdata& p = m_parameter;
  OrvatSpeicherdaten& tank = m_speicher;
  const bool laden = s.LadungEin != 0;
  m_wt.WpSekundaer = s.MZapf * cpWasser;
  m_wt.TSekEin = s.TKalt;
  if (laden) {
    m_wt.WpPrimaer = primaerstrom();
    setzeWTSollwert(s, false);
    m_wt.TPrimEin = s.TPufferAus;
  } else {
    m_wt.WpPrimaer = m_wt.TPrimEin = 0;
  }
  rechneWT(zeit, s, laden);

  pruefeLegionellen(zeit, tank.TLegAus);

  // The tank has no charging connection: the preheated water is its cold water.
  setzeZapfung(tank, s, m_wt.TSekAus);
  if (TAbstractKomp* t = Speicher()) t->rechne(zeit, &tank);
  s.TWarmAus = tank.TWWVorlauf;

  s.LadungEin = Vorwaermpumpe(laden, s.MZapf, m_start->Tagesvolumen, p.VorwaermungEin, p.VorwaermungAus) ? 1 : 0;
  s.SollTempUebernahme = 0;

  rechneKessel(zeit, s, tank, tank, m_kessel.TRuecklauf);

  const double qSolar = (m_wt.TSekAus - s.TKalt) * s.MZapf * cpWasser;
  s.QSolar = qSolar;
  rechneEinsparung(qSolar);
}

void TWWbereiterBiv2::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TPunkt c0{};
  bildAnlegen(ursprung, c0);
  const TPunkt wt{ursprung.X, c0.Y - 60};
  const TPunkt c1 = zeichnePlatz(PlatzWT, wt, wt, flag);
  const TPunkt c2 = zeichnePlatz(PlatzTank, {c1.X, c1.Y - 170}, c1, flag);
  if (Waermetauscher() != nullptr) verbindeWTMitKaltwasser({c1.X, wt.Y});
  zeichnePlatz(PlatzBrenner, {c2.X, c1.Y - 150}, c2, flag);
  setzeKesselAnTank(PlatzTank);
  untenRechts = c0;
}

void TWWbereiterBiv2::verbindeWTMitKaltwasser(TPunkt wtRechts) {
  TAbstractKomp* tank = Speicher();
  TBild* bild = tank != nullptr ? tank->getBild() : nullptr;
  if (bild == nullptr) return;
  OrvatAnschlussorte orte{};
  tank->geturkompdata(DatenIdAnschlussorte, &orte);
  const TPunkt ein = orte.Trinkwasser.Unten;
  // The tank this heater sets up takes its cold water through the stub at
  // its bottom.
  if (!orte.Trinkwasser.Vorhanden || ein.Y != bild->Hoehe()) return;
  // The tank's picture lies over the gap beside the exchanger, so the pipes
  // go onto its margin: the preheated water from the exchanger's upper
  // secondary port down beside the tank and under it into the stub; the
  // cold water's arrow into the lower port.
  const TKomponentenKennung& k = *tank->getKennungPtr();
  const int32_t x = wtRechts.X - k.ZeichenX;
  const int32_t warm = wtRechts.Y + ExternerWTRohrObenY - k.ZeichenY;
  const int32_t kalt = wtRechts.Y + ExternerWTRohrUntenY - k.ZeichenY;
  TZeichenflaeche& f = bild->Zeichenflaeche();
  zeichneRohr(f, x, warm, x + VorwaermrohrAbstand, warm, rohrVoll);
  zeichneRohr(f, x + VorwaermrohrAbstand, warm, ein.X, ein.Y - 4, rohrVoll);
  if (std::unique_ptr<TBild> kaltwasser = LadeSpeichersymbol(Kaltwasserbild))
    kopiereBildTransparent(*kaltwasser, *bild, x - KaltwasserSpitze, kalt - KaltwasserSchaft);
}
