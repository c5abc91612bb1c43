// The two-tank charging system: a solar stage charged from the buffer
// through the external exchanger, through which the cold water flows into
// the boiler stage the hot water is drawn from. While a legionella phase
// runs, the boiler heats the boiler stage's legionella connection and the
// water goes on through the solar stage's back to the boiler, so the solar
// stage, the coldest, decides when the phase has reached its temperature.
#include <algorithm>
#include <cstring>

#include "foundation/anlagen/maininfo.h"
#include "plugins/storagelib/wwbereiterbiv.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]
constexpr double SolarLegionellenStart = 65.0;
constexpr double KesselLegionellenStart = 20.0;

constexpr TPlatzregel Plaetze[] = {
    {"externerWT", "TexternerWT", "Externer WaErmetauscher", true},
    {"WWsporvat", "Twwspeicherorvat", "WW-Bereitschaftsspeicher", true},
    {"WWsporvat", "Twwspeicherorvat", "Solar beheizter VorwaErmspeicher", true},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
};

constexpr const char* Produktfilter = "WTU=0;WTO=0";

}  // namespace

const TWWbereiterBiv::TKlasse& TWWbereiterBiv3::Klasse() const {
  static const TKlasse k{23, "TWWbereiterBiv3", "Biv. Warmwasserbereitung mit zwei WW-Speichern", Dialogname,
                         170, 170, 3, "&", Plaetze, true, false};
  return k;
}

void TWWbereiterBiv3::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                           int32_t x, int32_t y) {
  TWWbereiterBiv::init(voll, name, fenster, owner, x, y);
  RegistriereSchrittzustand(&m_solar, sizeof m_solar);
}

void TWWbereiterBiv3::sendeAnschluesse(uint8_t legionellenBild, uint8_t legionellenOption) {
  const uint8_t leg = m_parameter.Legionellenschaltung;
  if (TAbstractKomp* kesselstufe = Platz(PlatzKesselstufe)) {
    OrvatKonfiguration satz = Anschluss(1, "");
    Kreis(satz, KreisNHganz) = 1;
    Kreis(satz, KreisWW) = 1;
    Kreis(satz, KreisLeg) = leg;
    satz.Bildoption1 = legionellenBild;
    satz.Anschlusskorrektur[KorrTrinkwasser] = 1;
    satz.Anschlusskorrektur[KorrLegionellen] = legionellenOption;
    kesselstufe->setparams(&satz);
  }
  if (TAbstractKomp* solarstufe = Platz(PlatzSolarstufe)) {
    OrvatKonfiguration satz = Anschluss(2, "S");
    Kreis(satz, KreisEnt) = 1;
    Kreis(satz, KreisBelganz) = 1;
    satz.Anschlusskorrektur[KorrBeladung] = 1;
    solarstufe->setparams(&satz);
  }
}

void TWWbereiterBiv3::setzekomponenten() { bindeStufen(0, m_parameter.Legionellenschaltung); }

void TWWbereiterBiv3::bindeStufen(uint8_t legionellenBild, uint8_t legionellenOption) {
  sendeAnschluesse(legionellenBild, legionellenOption);
  for (size_t i : {size_t{PlatzSolarstufe}, size_t{PlatzKesselstufe}})
    if (TAbstractKomp* tank = Platz(i)) tank->setAnzeigename(Produktfilter);
  sendeWTParameter(1);
}

void TWWbereiterBiv3::getparams(TSatz daten) {
  auto* werte = empfangeSatz<TWWBereiterKennwerte>(daten);
  if (werte == nullptr) return;
  // The variant also before a run, which its owner's scheme code asks for;
  // the circulation is the run's.
  werte->Wert = 0.0;
  werte->Variante = 2;
  if (m_start != nullptr) werte->Zirkulation = m_start->Zirkulation;
  werte->Legionellenschaltung = m_parameter.Legionellenschaltung;
}

void TWWbereiterBiv3::getmaininfo(TMainInfo& info) {
  for (size_t i : {size_t{PlatzKesselstufe}, size_t{PlatzSolarstufe}, size_t{PlatzBrenner}})
    if (TAbstractKomp* k = Platz(i)) k->getmaininfo(info);
  uebernimmEinsparung(info);
}

void TWWbereiterBiv3::initrechne(bool voll, void* daten) {
  if (daten == nullptr) return;
  beginneLauf(daten);
  sendeAnschluesse(0, m_parameter.Legionellenschaltung);
  const TWWBereitungStart& r = *m_start;
  const uint8_t leg = m_parameter.Legionellenschaltung;
  // Both stages share one start record; the solar stage's volume is the
  // one left in it for the boiler's design.
  fuelleSpeicherStart(m_speicherStart, leg, leg, r.Zirkulation);
  if (TAbstractKomp* kesselstufe = Platz(PlatzKesselstufe)) kesselstufe->initrechne(voll, &m_speicherStart);
  fuelleSpeicherStart(m_speicherStart, leg, 0, 0);
  if (TAbstractKomp* solarstufe = Platz(PlatzSolarstufe)) solarstufe->initrechne(voll, &m_speicherStart);
  legeWTAus(voll, false);
  legeKesselAus(voll, m_speicherStart.Gesamtvolumen);
  setzeStartwerte(m_solar, SolarLegionellenStart);
  setzeStartwerte(m_speicher, KesselLegionellenStart);
  beendeStart(voll, daten);
}

void TWWbereiterBiv3::rechneSchritt(const TSimZeit& zeit, TWWBereitungSchritt& s) {
  TWWbereiterBivdata& p = m_parameter;
  // Exchanger between buffer and solar stage.
  const bool laden = s.LadungEin != 0;
  setzeWTLadung(laden, primaerstrom(), sekundaerstrom(), s, m_solar.TBelAustritt);
  if (laden) setzeWTSollwert(s, true);
  rechneWT(zeit, s, laden);

  const bool leg = p.Legionellenschaltung != 0;
  pruefeLegionellen(zeit, m_solar.TLegAus);
  const bool phase = m_leg.PhaseLaeuft;

  // Solar stage: charged by the exchanger, the cold water flows through.
  OrvatSpeicherdaten& solar = m_solar;
  rechneSolarstufe(zeit, s, phase ? m_kessel.Volumenstrom : 0.0);
  s.LadungEin = solar.BeladungEin;
  s.SollTempUebernahme = 0;

  // Boiler stage: the preheated water in, the hot water out.
  OrvatSpeicherdaten& stufe = m_speicher;
  setzeZapfung(stufe, s, solar.TEntAustritt);
  if (TAbstractKomp* t = Platz(PlatzKesselstufe)) t->rechne(zeit, &stufe);
  s.TWarmAus = stufe.TWWVorlauf;

  rechneKessel(zeit, s, stufe, solar, m_kessel.TRuecklauf);

  double qSolar = (solar.TEntAustritt - s.TKalt) * s.MZapf * cpWasser;
  if (leg) qSolar -= solar.QLeg;
  s.QSolar = qSolar;
  rechneEinsparung(qSolar);
}

void TWWbereiterBiv3::rechneSolarstufe(const TSimZeit& zeit, const TWWBereitungSchritt& s, double legionellenstrom) {
  const bool phase = m_leg.PhaseLaeuft;
  OrvatSpeicherdaten& solar = m_solar;
  solar.TUmgebung = s.TUmgebung;
  solar.TBelVorlauf = m_wt.TSekAus;
  solar.mBel = m_wt.WpSekundaer / cpWasser;
  solar.TBelSollEin = s.TPufferEin;
  solar.TBelSollAus = s.TPufferAusschalt;
  solar.TEntUnten = s.TKalt;
  solar.mEntAustritt = solar.mEntUnten = s.MZapf;
  solar.TLegSollVariabel = phase ? double{m_parameter.Legionellen.Schutztemperatur} : 0.0;
  solar.TLegVorlauf = phase ? m_speicher.TLegAustritt : 0.0;
  solar.mLeg = legionellenstrom;
  if (TAbstractKomp* t = Platz(PlatzSolarstufe)) t->rechne(zeit, &solar);
}

TPunkt TWWbereiterBiv3::zeichneStufen(TPunkt wtEcke, TPunkt kesselstufe, bool flag) {
  const TPunkt c = zeichnePlatz(PlatzKesselstufe, kesselstufe, kesselstufe, flag);
  TPunkt solar{wtEcke.X, wtEcke.Y - 55};
  if (Platz(PlatzKesselstufe) != nullptr) solar.Y = std::max(solar.Y, c.Y);
  zeichnePlatz(PlatzSolarstufe, solar, wtEcke, flag);
  return c;
}

void TWWbereiterBiv3::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TPunkt c0{};
  bildAnlegen(ursprung, c0);
  const TPunkt wt{ursprung.X, c0.Y - 60};
  const TPunkt c1 = zeichnePlatz(PlatzWT, wt, wt, flag);
  const TPunkt c3 = zeichneStufen(c1, {c1.X, ursprung.Y}, flag);
  setzeWTAnTank(PlatzSolarstufe, wt, flag);
  zeichnePlatz(PlatzBrenner, {c3.X, ursprung.Y + 20}, c3, flag);
  setzeKesselAnTank(PlatzKesselstufe);
  untenRechts = {c0.X, c0.Y + 5};
}
