// The fresh-water station as a component: identity and places, defaults,
// the exchange with its owner, the exchanger design, the run set-up and the
// time step.
#include "plugins/presetlib/wwstation.h"

#include <algorithm>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

constexpr int32_t Klassenindex = 12;
// The consumer and the exchanger, each of the one class that takes the
// records the station hands it.
enum TPlatz : size_t { PlatzVerbraucher, PlatzWT };
// The order must match TPlatz, because setzekomponenten finds the consumer and the exchanger by
// position.
constexpr TPlatzregel Plaetze[] = {
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch", true},
    {"externerWT", "TexternerWT", "Externer WaErmetauscher", true},
};

constexpr uint8_t DatenIdWTMitFuehler = 19;

// The tap temperature lies this far below the supply when the supply does
// not reach the set temperature plus it [K].
constexpr double Zapfabstand = 3.0;
// The station asks its owner for a supply this far above the set temperature [K].
constexpr double Vorlaufzuschlag = 5.0;
// Below this a set temperature counts as "no operation today" [°C].
constexpr double KeineSolltemperatur = 0.1;

}  // namespace

bool IstOmniTAR(TAbstractKomp* komponente) {
  return komponente != nullptr && GleichOhneGross(komponente->getKennungPtr()->Typ.str(), "omniTAR");
}

// Pipes-only drawing can only be switched on here, whatever the datum; init clears it again. The
// circulation branch follows its datum and can be switched both ways.
void TWWstation::seturkompdata(uint8_t id, void* daten) {
  TStdKomp::seturkompdata(id, daten);
  if (id == DatenIdNurVerrohrung) m_nurVerrohrung = true;
  if (id == DatenIdZirkulationsabgang) m_zirkulationsabgang = daten == nullptr || *static_cast<uint8_t*>(daten) != 0;
}

void TWWstation::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                      int32_t y) {
  m_verbraucher = m_wt = nullptr;
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  m_nurVerrohrung = m_zirkulationsabgang = false;
  RegistriereSchrittzustand(&m_ww, sizeof m_ww);
  // A short init ends here with both component pointers null; laden sets them later through
  // setzekomponenten.
  if (!voll) return;
  Kennung.Hersteller = "";
  Kennung.Typ = "";
  Kennung.Klassengruppe = "trinkwasserstation";
  Kennung.Klassenname = "TWWstation";
  Kennung.Klassenindex = Klassenindex;
  // A component that cannot be made is only reported and init goes on, which is why the
  // calculation methods test both pointers for null.
  for (const TPlatzregel& platz : Plaetze)
    if (erzeugeNaechstenPlatz(platz.Name, x, y) == nullptr)
      DebugMeldung(std::string("Frischwasserstation ohne ") + platz.Klassenname + ": die Klasse ist nicht erreichbar");
  Kennung.AnzahlUnterkomponenten = static_cast<int32_t>(m_unterkomponenten.size());
  setzekomponenten();
}

std::span<const TPlatzregel> TWWstation::Platzregeln() const { return Plaetze; }

void TWWstation::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus == 0 || modus == 1) {
    TWWStationParameter& p = m_parameter;
    // Clearing the whole block also selects station model 0, the one with 25 l/min.
    p = TWWStationParameter{};
    p.UngelesenTemperatur = 60.0;
    p.UngelesenZahl1 = 900;
    std::fill(std::begin(p.UngelesenSchalter), std::end(p.UngelesenSchalter), uint8_t{1});
    p.UngelesenZahl2 = 7200;
    p.UngelesenZahl3 = 3600;
    return;
  }
  if (modus != 4 || daten == nullptr || m_wt == nullptr) return;
  const std::string datei = static_cast<const Vorgabesatz*>(daten)->FWWStation.str();
  if (datei.empty()) return;
  // The replacement works on a local pointer; setzekomponenten then reads m_wt anew from its place
  // and gives the new exchanger its detail key, result name and sensor setting.
  TAbstractKomp* wt = m_wt;
  ersetzeAusDateiMitMeldung(wt, Pfade().Komponentenpfad + UnterOrdner().FrischwasserOrdner + datei, false);
  setzekomponenten();
}

void TWWstation::setparams(TSatz daten) {
  // An index of 203 becomes detail index 3; without a received record the present one stays.
  if (const auto* index = empfangeSatz<int32_t>(daten)) setDetailindex(*index % 100);
}

void TWWstation::getparams(TSatz) {}

void TWWstation::getmaininfo(TMainInfo& info) {
  if (m_verbraucher != nullptr) m_verbraucher->getmaininfo(info);
  if (m_wt == nullptr) return;
  // Done after the consumer's entries, so that the station's manufacturer and type are those of
  // the exchanger.
  const TKomponentenKennung& k = *m_wt->getKennungPtr();
  info.FrischwasserstationHersteller = k.Hersteller.str();
  info.FrischwasserstationTyp = k.Typ.str();
}

void TWWstation::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                       TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  setzekomponenten();
}

// Must run after each change of the places (init, loading, exchanger replacement), since the two
// pointers are plain copies of what the places own. A missing place gives nullptr.
void TWWstation::setzekomponenten() {
  m_verbraucher = m_unterkomponenten.size() > PlatzVerbraucher ? m_unterkomponenten[PlatzVerbraucher].get() : nullptr;
  m_wt = m_unterkomponenten.size() > PlatzWT ? m_unterkomponenten[PlatzWT].get() : nullptr;
  if (m_verbraucher != nullptr) m_verbraucher->setparams(&m_einstellung);
  if (m_wt == nullptr) return;
  m_wt->setDetailschluessel("TWW");
  ErgrecNamenMitDetail(*m_wt);
  m_wt->seturkompdata(DatenIdWTMitFuehler, nullptr);
}

void TWWstation::vorausrechne(void* daten, bool& bereit, void* lage) {
  if (m_verbraucher != nullptr) m_verbraucher->vorausrechne(daten, bereit, lage);
}

// Needs the daily volume that the consumer's initrechne leaves in m_wwAuslegung. It is in m³,
// hence the factor 1000: 0.2 m³ are 200 l and give about 5,806 W.
void TWWstation::legeWaermetauscherAus(bool voll) {
  if (m_wt == nullptr) return;
  m_wtStart = TexternerWTStart{};
  m_wtStart.PMax = StationsAuslegungsleistung(m_wwAuslegung.Tagesvolumen * 1000.0);
  m_wtStart.MinVol = 10.0;
  m_wtStart.MaxVol = 90.0;
  m_wt->initrechne(voll, &m_wtStart);
}

// The order matters: the consumer's set-up comes first because the exchanger design and the values
// returned to the owner are taken from its record. With `voll` false the step records keep their
// contents and the base set-up is not run.
void TWWstation::initrechne(bool voll, void* daten) {
  if (daten == nullptr) return;
  auto& a = *static_cast<TWWStationAuslegung*>(daten);
  m_umgebung = a.Umgebungstemperatur;
  m_wwAuslegung.Umgebungstemperatur = m_umgebung;
  m_zirkAussen = a.ZirkulationAussen != 0;
  if (m_verbraucher != nullptr) m_verbraucher->initrechne(voll, &m_wwAuslegung);
  // Under an "omniTAR" owner the chosen station's kA is handed over before
  // the design, so that the run being set up already uses it; handed over
  // after it, only the next run would, and two runs of the same variant
  // would differ.
  if (m_wt != nullptr && IstOmniTAR(getmyowner())) {
    // A saved model number above 1 counts as 1. The 25 l/min model gives about 581 W/K, the 35
    // l/min model about 813 W/K.
    double kA = StationsKA(StationsVolumenstroeme[std::min<size_t>(m_parameter.Station, 1)]);
    m_wt->seturkompdata(DatenIdFesterKAWert, &kA);
  }
  legeWaermetauscherAus(voll);
  a.Zirkulationsverlust = m_wwAuslegung.Zirkulationsverlust;
  a.Solltemperatur = m_wwAuslegung.Solltemperatur;
  a.Auslegungsleistung = StationsAuslegungsleistung(m_wwAuslegung.Tagesvolumen * 1000.0);
  if (voll) {
    // Fresh step records keep the set temperature of an earlier run's last step out of the first
    // step of this one.
    m_ww = TWWSchnittstelle{};
    m_wtSchritt = TexternerWTSchritt{};
    TStdKomp::initrechne(voll, daten);
  }
}

// Steps the consumer first, because its draw and circulation flows determine the secondary side of
// the exchanger; the primary flow and return temperature found there then go back to the owner.
void TWWstation::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr || m_verbraucher == nullptr || m_wt == nullptr) return;
  auto& s = *static_cast<TWWStationSchritt*>(schritt);
  TWWSchnittstelle& ww = m_ww;
  // m_ww still holds the set temperature of the last step. When that meant no operation, the
  // design value from initrechne takes its place.
  if (ww.Solltemperatur < KeineSolltemperatur) ww.Solltemperatur = m_wwAuslegung.Solltemperatur;
  const double soll = ww.Solltemperatur;
  // With a set temperature of 60 °C, a supply of 65 gives 60 at the tap and a supply of 62 gives
  // 59. Both branches meet at 63, so the tap temperature does not jump.
  const double zapf = soll + Zapfabstand < s.Vorlauftemperatur ? soll : s.Vorlauftemperatur - Zapfabstand;
  ww.Umgebungstemperatur = m_umgebung;
  ww.Vorlauftemperatur = zapf;
  m_verbraucher->rechne(zeit, &ww);

  double strom = 0, eintritt = 0;
  // With the circulation heated outside, the owner gets its flow and temperatures and the
  // exchanger heats the drawn water alone. Otherwise these fields are zeroed, so that no values of
  // an earlier step remain in the owner's record.
  if (m_zirkAussen) {
    s.Zirkulationsstrom = ww.Zirkulationsstrom;
    s.ZirkVorlauf = zapf;
    s.ZirkRuecklauf = ww.ZirkRuecklauftemperatur;
    s.ZirkMarke = ZirkulationAussenMarke;
    strom = ww.Zapfstrom;
    eintritt = ww.Kaltwassertemperatur;
  } else {
    s.Zirkulationsstrom = s.ZirkVorlauf = s.ZirkRuecklauf = s.ZirkMarke = 0;
    strom = ww.Zapfstrom + ww.Zirkulationsstrom;
    // Flow-weighted mixing: 0.1 kg/s at 10 °C and 0.1 kg/s at 50 °C enter as 0.2 kg/s at 30 °C.
    // Without flow the cold-water temperature stands in, which avoids dividing by zero.
    eintritt = strom > 0 ? (ww.Zapfstrom * ww.Kaltwassertemperatur +
                            ww.Zirkulationsstrom * ww.ZirkRuecklauftemperatur) / strom
                         : ww.Kaltwassertemperatur;
  }
  TexternerWTSchritt& wt = m_wtSchritt;
  // The exchanger works with capacity flows [W/K], so 0.1 kg/s becomes 418; the primary result is
  // divided by the same constant to return to kg/s.
  wt.WpSekundaer = strom * WasserWaermekapazitaet;
  wt.TSekEin = eintritt;
  wt.TSekAus = zapf;
  wt.TPrimEin = s.Vorlauftemperatur;
  // Selects the mode in which the exchanger looks for the primary flow that brings the secondary
  // side to TSekAus.
  wt.SollTemp = ModusPrimaerstrom;
  m_wt->rechne(zeit, &wt);

  s.Ruecklauftemperatur = wt.TPrimAus;
  s.Primaerstrom = wt.WpPrimaer / WasserWaermekapazitaet;
  // The request lies 2 K above the 3 K gap needed at the tap: for 60 °C it asks for 65, while 63
  // would just do.
  s.Mindestvorlauf = soll + Vorlaufzuschlag;
  // The circulation loss counts as demand in both cases, also when the circulation is heated
  // outside the station.
  s.Waermebedarf = ww.Lieferleistung + ww.Zirkulationsverlust;
}

void TWWstation::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TTrinkWWstationdlg", *this, code, daten);
  // The remainder strips the mark for changed parameters from the code, so the picture is made
  // again after OK with or without changes; any other result leaves it alone.
  if (code % DialogParameterGeaendert != DialogOK) return;
  TPunkt ende;
  initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, ende, false);
}
