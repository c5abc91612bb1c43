// The one-tank charging system: the exchanger charges one bivalent tank
// from the buffer, the boiler reheats the same tank, and the hot water is
// drawn from it.
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/maininfo.h"
#include "plugins/storagelib/wwbereiterbiv.h"

namespace {

// Each step runs the exchanger, then the tank, then the boiler, and all three meet in the one
// record m_speicher. The exchanger starts from the charging outlet the tank left there a step
// earlier, the tank takes the exchanger's fresh result, and the boiler works on the tank's new
// state. The tank's charging decision returns through the owner's record and gates the exchanger
// in the next step. The run's start must have filled these records first.
constexpr double cpWasser = 4180.0;  // [J/(kg K)]

// The position of a row is its place index, so the order must match PlatzWT, PlatzTank and
// PlatzBrenner.
constexpr TPlatzregel Plaetze[] = {
    {"externerWT", "TexternerWT", "Externer WaErmetauscher", true},
    {"WWsporvat", "Twwspeicherorvat", "Bivalenter WW-Speicher", true},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
};

}  // namespace

const TWWbereiterBiv::TKlasse& TWWbereiterBiv1::Klasse() const {
  static const TKlasse k{21, "TWWbereiterBiv1", "Biv. Warmwasserbereitung mit einem WW-Speicher", Dialogname,
                         170, 110, 1, "$", Plaetze, false, false};
  return k;
}

void TWWbereiterBiv1::setzedefaultwerte(int32_t modus, void* daten) {
  TWWbereiterBiv::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter.PProzSpez = 1.5;
  m_parameter.SProzSpez = 1.5;
}

void TWWbereiterBiv1::setzekomponenten() {
  if (TAbstractKomp* tank = Speicher()) {
    const uint8_t leg = m_parameter.Legionellenschaltung;
    OrvatKonfiguration satz = Anschluss(1, "");
    Kreis(satz, KreisBelu) = 1;
    Kreis(satz, KreisNHo) = 1;
    Kreis(satz, KreisWW) = 1;
    // The circuit follows the setting, so a changed legionella switch reaches the tank only when
    // this runs again.
    Kreis(satz, KreisLeg) = leg;
    satz.Anschlusskorrektur[KorrBeladung] = 1;
    satz.Anschlusskorrektur[KorrTrinkwasser] = 1;
    tank->setparams(&satz);
    tank->setAnzeigename("WTU=0;WTO=0");
  }
  sendeWTParameter(1);
}

void TWWbereiterBiv1::getparams(TSatz daten) {
  auto* werte = empfangeSatz<TWWBereiterKennwerte>(daten);
  if (werte == nullptr) return;
  if (TAbstractKomp* tank = Speicher()) tank->getparams(&werte->Wert);
  werte->Variante = 0;
}

void TWWbereiterBiv1::getmaininfo(TMainInfo& info) {
  for (TAbstractKomp* k : {Speicher(), Waermetauscher(), Kessel()})
    if (k != nullptr) k->getmaininfo(info);
  uebernimmEinsparung(info);
}

void TWWbereiterBiv1::initrechne(bool voll, void* daten) {
  // The charging power follows the tank side's flow here.
  if (daten != nullptr) starteEinenSpeicher(voll, daten, true);
}

void TWWbereiterBiv1::rechneSchritt(const TSimZeit& zeit, TWWBereitungSchritt& s) {
  OrvatSpeicherdaten& tank = m_speicher;
  const bool laden = s.LadungEin != 0;
  setzeWTLadung(laden, primaerstrom(), sekundaerstrom(), s, tank.TBelAustritt);
  if (laden) setzeWTSollwert(s, false);
  rechneWT(zeit, s, laden);

  // Runs before the tank's step and so judges the previous step's temperature; setzeZapfung then
  // picks the reheating or the legionella connection by the outcome.
  pruefeLegionellen(zeit, tank.TLegAus);

  tank.TBelVorlauf = m_wt.TSekAus;
  // Capacity flow to mass flow: 418 W/K / 4180 J/(kg K) = 0.1 kg/s.
  tank.mBel = m_wt.WpSekundaer / cpWasser;
  setzeZapfung(tank, s, s.TKalt);
  if (TAbstractKomp* t = Speicher()) t->rechne(zeit, &tank);
  s.TWarmAus = tank.TWWVorlauf;
  s.LadungEin = tank.BeladungEin;
  s.SollTempUebernahme = 0;

  // One tank is both the reheated and the legionella-heated one, so its record is passed twice.
  rechneKessel(zeit, s, tank, tank, tank.TLegEin);

  // In watts: 418 W/K warmed from 40 to 60 °C gives 8360 W.
  const double qSolar = (m_wt.TSekAus - m_wt.TSekEin) * m_wt.WpSekundaer;
  s.QSolar = qSolar;
  rechneEinsparung(qSolar);
}

void TWWbereiterBiv1::TSSchnellauslegung(int32_t modus, void* daten) {
  if (modus != 2 || daten == nullptr) return;
  const auto& assi = *static_cast<const TQUEL_assiData*>(daten);
  if (assi.SpeicherBehalten == 0) {
    if (TAbstractKomp* tank = Speicher()) {
      ersetzeAusDateiMitMeldung(tank, assi.Speicherdatei.str(), false);
      // The new tank gets the connections of this system.
      setzekomponenten();
    }
  }
  if (TAbstractKomp* kessel = Kessel()) kessel->TSSchnellauslegung(modus, daten);
  // The place is asked again, since the exchange above may have put another tank there.
  if (assi.SpeicherAuslegen != 0)
    if (TAbstractKomp* tank = Speicher()) tank->TSSchnellauslegung(modus, daten);
}

void TWWbereiterBiv1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TPunkt c0{};
  bildAnlegen(ursprung, c0);
  const TPunkt wt{ursprung.X, c0.Y - 60};
  const TPunkt c1 = zeichnePlatz(PlatzWT, wt, wt, flag);
  // With an exchanger 60 pixels high the tank starts at the picture's top edge; without one, c1 is
  // wt itself.
  const TPunkt c2 = zeichnePlatz(PlatzTank, {c1.X, c1.Y - 110}, c1, flag);
  setzeWTAnTank(PlatzTank, wt, flag);
  zeichnePlatz(PlatzBrenner, {c2.X, c1.Y - 90}, c2, flag);
  setzeKesselAnTank(PlatzTank);
  untenRechts = c0;
}
