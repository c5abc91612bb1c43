// What the hot-water charging systems share: identity and places, the
// parameter block's defaults, the run's set-up of exchanger and boiler, the
// boiler's step with the legionella loop, and the savings.
#include "plugins/storagelib/wwbereiterbiv.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/zeichnen.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"

namespace {

// Used with flows in l/h, taking a litre of water as a kilogram: 125 l/h / 3600 * 4180 gives about
// 145.1 W/K.
constexpr double cpWasser = 4180.0;  // [J/(kg K)]

// Exchange id of the system's heating-value basis (first byte 1: lower).
constexpr uint8_t DatenIdHeizwert = 6;
// The boiler's set temperature while nothing is demanded of it.
constexpr double KeineAnforderung = -1000.0;
// The charging temperature lies this far above the hot-water set
// temperature, and at least this far above the legionella temperature [K].
constexpr double Ladeueberhoehung = 15.0;
constexpr double LegionellenLadeabstand = 10.0;
// The mixing valve holds the exchanger this far below its largest flow
// temperature [K].
constexpr double Beimischabstand = 10.0;
constexpr double Starttemperatur = 20.0;  // [°C]
// The legionella target a one-tank system's tank starts a run with [°C].
constexpr double EinSpeicherLegionellenStart = 65.0;

// The result records by index.
enum : size_t { ErgEinsparung, ErgCO2, ErgKesselvolumenstrom };

}  // namespace

// The block is zeroed as a whole first, so padding and reserved bytes have defined values.
// Whatever is not assigned afterwards stays 0, which means that speed control, fixed set
// temperature and legionella protection are off by default.
TWWbereiterBivdata StandardWWbereiterBivdata() {
  TWWbereiterBivdata p;
  std::memset(&p, 0, sizeof p);
  p.Beimischung = 1;
  p.PVolumenstrom = 125.0;
  p.PSpezifisch = 1;
  p.SVolumenstrom = 125.0;
  p.SSpezifisch = 1;
  p.Ladezeit = 3600.0;
  p.PMinVol = 0.3;
  p.PMaxVol = 1.0;
  p.SollTempFest = 60.0;
  p.Legionellen = StandardLegionellendata();
  // Despite its name a plain factor and not a percentage: the design flow is 2.1 times the mean
  // hourly draw. The same holds for SProzSpez.
  p.PProzSpez = 2.1;
  p.TVorlaufMax = 65.0;
  p.SProzSpez = 2.1;
  p.Reserve184 = 0.3;
  p.Reserve192 = 1.0;
  return p;
}

// Runs in two depths. Each call connects the parameter block, result records and step state; a
// full one also sets the identity and creates the places. After a call that is not full,
// setzekomponenten is still due, and laden makes up for it.
void TWWbereiterBiv::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                          int32_t x, int32_t y) {
  const TKlasse& k = Klasse();
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  // Until beginneLauf sets it again, rechne returns without doing anything.
  m_start = nullptr;
  // The class decides how much of the block is stored, and it may be less than the struct: the
  // hot-water heater stores the first 136 bytes. Fields must therefore keep their offsets.
  Kennung.Parametergroesse = k.Parametergroesse;
  // The order of these calls has to match the enum ErgEinsparung, ErgCO2, ErgKesselvolumenstrom,
  // by which rechneEinsparung reaches the records.
  if (k.Ergebnisse) {
    fuegeErgebnisHinzu(m_ergrecs, 6, ErgrecImmerAusgeben, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"), 0);
    fuegeErgebnisHinzu(m_ergrecs, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"),
                       0);
  }
  // Expected at index 2, so a class that sets Kesselvolumenstrom has to set Ergebnisse as well.
  if (k.Kesselvolumenstrom)
    fuegeErgebnisHinzu(m_ergrecs, 6, ErgrecImmerAusgeben, _("Kesselvolumenstrom"), N_("Kesselvolumenstrom"), 0);
  setPosition(k.Breite, k.Hoehe);
  // The step state is handed over as address and size. These records must stay plain data at a
  // fixed place; a member owning memory would not be covered by its bytes. State that a derived
  // class carries from step to step needs a registration of its own.
  RegistriereSchrittzustand(&m_speicher, sizeof m_speicher);
  RegistriereSchrittzustand(&m_wt, sizeof m_wt);
  RegistriereSchrittzustand(&m_kessel, sizeof m_kessel);
  RegistriereSchrittzustand(&m_leg, sizeof m_leg);
  if (voll || k.NameImmer) Kennung.Name = k.Name;
  if (!voll) return;
  Kennung.Hersteller = "";
  Kennung.Typ = "";
  Kennung.Optionen = k.Optionen;
  Kennung.Klassengruppe = k.Klassengruppe;
  Kennung.Klassenname = k.Klassenname;
  Kennung.Klassenindex = k.Klassenindex;
  // Places are created in the order of the class's table, and Platz finds them by index.
  // Reordering the table would break constants such as TWWbereiter::PlatzTank.
  for (const TPlatzregel& platz : k.Plaetze) erzeugeNaechstenPlatz(platz.Name, x, y);
  Kennung.AnzahlUnterkomponenten = static_cast<int32_t>(m_unterkomponenten.size());
  // Comes last because it addresses the places created just above.
  setzekomponenten();
}

std::span<const TPlatzregel> TWWbereiterBiv::Platzregeln() const { return Klasse().Plaetze; }

// Gives null for an index past the places, which is how a class without a boiler says so: the
// hot-water heater names index 2 with just two places. Callers test for null and skip the part.
TAbstractKomp* TWWbereiterBiv::Platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

void TWWbereiterBiv::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                           TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  // Has to follow the base's loading, since it works on the subcomponents, and an init that is not
  // full returns before making this call.
  setzekomponenten();
}

// Just mode 0 resets the block; in other modes the parameters stay as they are unless a derived
// class changes them.
void TWWbereiterBiv::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus == 0) m_parameter = StandardWWbereiterBivdata();
}

void TWWbereiterBiv::seturkompdata(uint8_t id, void* daten) {
  TStdKomp::seturkompdata(id, daten);
  // Any byte other than 1 selects the upper heating value in rechneEinsparung; a null pointer
  // keeps the earlier choice.
  if (id == DatenIdHeizwert && daten != nullptr) m_heizwertUnten = *static_cast<const uint8_t*>(daten) == 1;
}

// Fixes the columns for getladeinfoZeile: both must keep the same number and order of entries, or
// values appear under the wrong heading.
bool TWWbereiterBiv::getladeinfoKopf(TKomponentenpuffer& puffer) {
  SchreibeLadespalte(puffer, _("Hersteller"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Typ"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Bezeichnung"), "", LadespalteText);
  return true;
}

bool TWWbereiterBiv::getladeinfoZeile(Ladeinfo& info) {
  AddLadeinfoZeile(info, Kennung.Hersteller.str());
  AddLadeinfoZeile(info, Kennung.Typ.str());
  AddLadeinfoZeile(info, Kennung.Name.str());
  return true;
}

void TWWbereiterBiv::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog(Klasse().Dialogname, *this, code, daten);
}

OrvatKonfiguration TWWbereiterBiv::Anschluss(uint8_t modell, const char* detail) {
  OrvatKonfiguration satz{};
  satz.Bildvariante = modell;
  satz.nachVerbrauch = 1;
  satz.Detail = detail;
  return satz;
}

void TWWbereiterBiv::sendeWTParameter(uint8_t pumpeRechts) {
  TAbstractKomp* wt = Waermetauscher();
  if (wt == nullptr) return;
  TWTParameter p;
  p.PumpeRechts = pumpeRechts;
  p.Detailschluessel = "WW";
  p.PumpeLinks = 1;
  wt->setparams(&p);
}

// Needs m_start, so beginneLauf must have run. Going by the assignments, the owner's Last1 carries
// the collector area and Last2 the hot-water set temperature.
void TWWbereiterBiv::fuelleSpeicherStart(OrvatAuslegung& a, uint8_t legionellen, uint8_t weitergabe,
                                         uint8_t zirkulation) const {
  const TWWBereitungStart& r = *m_start;
  a.mitZirk = zirkulation;
  a.Kollektorflaeche = r.Last1;
  a.Reserve16 = 0;
  a.WWSolltemperatur = r.Last2;
  a.Verbrauch = r.Tagesvolumen;
  a.mitLeg = legionellen;
  a.Legionellenoption = weitergabe;
}

// Must be the first call of a start, because the methods after it dereference m_start unchecked.
// The owner's record is kept by pointer and not copied: it has to outlive the run, and starteWTMit
// writes back into it. A legionella phase left over from an earlier run is dropped here.
void TWWbereiterBiv::beginneLauf(void* daten) {
  m_start = static_cast<TWWBereitungStart*>(daten);
  m_leg = TLegionellenzustand{};
  m_speicherStart = OrvatAuslegung{};
}

// Fills the exchanger's start record anew and returns the charging temperature. PMax and
// imWWBereiter have to be set after this call, as it clears the record.
double TWWbereiterBiv::bereiteWTStartVor() {
  const TWWbereiterBivdata& p = m_parameter;
  m_wtStart = TexternerWTStart{};
  m_wtStart.Beimischventil = p.Beimischung;
  m_wtStart.Drehzahlgeregelt = p.Drehzahlgeregelt;
  m_wtStart.MinVol = p.PMinVol;
  m_wtStart.MaxVol = p.PMaxVol;
  double tl = m_start->TWarmSoll + Ladeueberhoehung;
  const double legionellen = p.Legionellen.Schutztemperatur;
  // With a legionella temperature of 60 °C, a set temperature of 45 °C gives 60 °C at first and is
  // raised to 70 °C; one of 50 °C gives 65 °C and is raised as well, while 60 °C gives 75 °C and
  // stays.
  if (p.Legionellenschaltung != 0 && tl < legionellen + LegionellenLadeabstand) tl = legionellen + LegionellenLadeabstand;
  return tl;
}

void TWWbereiterBiv::legeWTAus(bool voll, bool nachSekundaer) {
  TWWbereiterBivdata& p = m_parameter;
  // From m³ per day to l/h: 0.24 m³ give a mean of 10 l/h, and a factor of 2.1 makes that 21 l/h.
  p.VMittel = m_start->Tagesvolumen / 24.0 * 1000.0;
  // A derived flow overwrites the fixed one in the parameter block itself, and just for the side
  // the exchanger is designed by; the other circuit's field keeps its value.
  if (nachSekundaer && p.SSpezifisch != 0) p.SVolumenstrom = p.SProzSpez * p.VMittel;
  if (!nachSekundaer && p.PSpezifisch != 0) p.PVolumenstrom = p.PProzSpez * p.VMittel;
  starteWTMit(voll, nachSekundaer ? p.SVolumenstrom : p.PVolumenstrom, 0);
}

// Design power = capacity flow times the rise from cold water to charging temperature: 125 l/h
// from 10 to 60 °C give about 7257 W. The owner gets it in PLadeNenn even if the exchanger's place
// is empty.
void TWWbereiterBiv::starteWTMit(bool voll, double volumenstrom, uint8_t imWWBereiter) {
  TWWBereitungStart& r = *m_start;
  const double tl = bereiteWTStartVor();
  const double leistung = volumenstrom / 3600.0 * cpWasser * (tl - r.TKalt);
  m_wtStart.PMax = leistung;
  r.PLadeNenn = leistung;
  m_wtStart.imWWBereiter = imWWBereiter;
  if (TAbstractKomp* wt = Waermetauscher()) wt->initrechne(voll, &m_wtStart);
}

// The order matters: beginneLauf supplies m_start, the tank starts before the boiler because
// legeKesselAus takes Gesamtvolumen from the record the tank was started with, and beendeStart
// closes the start by resetting the step records of exchanger and boiler.
void TWWbereiterBiv::starteEinenSpeicher(bool voll, void* daten, bool nachSekundaer) {
  beginneLauf(daten);
  fuelleSpeicherStart(m_speicherStart, m_parameter.Legionellenschaltung, 0, m_start->Zirkulation);
  if (TAbstractKomp* tank = Speicher()) tank->initrechne(voll, &m_speicherStart);
  legeWTAus(voll, nachSekundaer);
  legeKesselAus(voll, m_speicherStart.Gesamtvolumen);
  setzeStartwerte(m_speicher, EinSpeicherLegionellenStart);
  beendeStart(voll, daten);
}

void TWWbereiterBiv::legeKesselAus(bool voll, double volumen) {
  TWWBereitungStart& r = *m_start;
  m_kesselStart = TKesselAuslegung{};
  // The power that heats the whole volume from cold water to the set temperature within one hour:
  // 0.3 m³ from 10 to 45 °C need about 12.2 kW.
  m_kesselStart.Leistung2 = volumen * 1000.0 * cpWasser * (r.TWarmSoll - r.TKalt) / 3600.0;
  m_kesselStart.Leistung3 = 0;
  m_kesselStart.Vorrang = 1;
  m_kesselStart.Volumenstromregelung = 1;
  if (TAbstractKomp* kessel = Kessel()) kessel->initrechne(voll, &m_kesselStart);
  // Reads the fuel from m_kesselStart and therefore has to wait until the boiler has been started
  // with it.
  uebernimmBrennstoff();
}

// A fuel prescribed by the owner takes precedence over the boiler's. The savings record is
// dereferenced here, so this path is for classes with Ergebnisse. The short name is kept because
// uebernimmEinsparung searches the record by it.
void TWWbereiterBiv::uebernimmBrennstoff() {
  const TWWBereitungStart& r = *m_start;
  m_brennstoff = r.BrennstoffVorgegeben != 0 ? r.Brennstoff : m_kesselStart.Brennstoff;
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);
  m_einsparungKurz = m_brennstoff.EinsparungKurz.str();
}

void TWWbereiterBiv::setzeStartwerte(OrvatSpeicherdaten& s, double legionellenziel) {
  SetzeSpeicherdatenZurueck(s, Starttemperatur);
  s.TLegSollVariabel = legionellenziel;
}

void TWWbereiterBiv::beendeStart(bool voll, void* daten) {
  // The exchanger's set temperature is written only by the classes that
  // set it; cleared here, a run never starts from an earlier run's value.
  m_wt = TexternerWTSchritt{};
  m_wt.TPrimAus = m_wt.TSekAus = Starttemperatur;
  m_kessel = TKesselSchritt{};
  if (voll) TStdKomp::initrechne(voll, daten);
}

// The capacity flow in W/K for the step, from the share of the reference flow or from the fixed
// flow. Each circuit has its own flag, so one may follow the draw while the other stays fixed.
double TWWbereiterBiv::primaerstrom() const {
  const TWWbereiterBivdata& p = m_parameter;
  return (p.PSpezifisch != 0 ? p.PProzSpez * Bezugsstrom() : p.PVolumenstrom) * cpWasser / 3600.0;
}

double TWWbereiterBiv::sekundaerstrom() const {
  const TWWbereiterBivdata& p = m_parameter;
  return (p.SSpezifisch != 0 ? p.SProzSpez * Bezugsstrom() : p.SVolumenstrom) * cpWasser / 3600.0;
}

// Sets the exchanger's inputs for the step and has to precede rechneWT. While not charging, flows
// and inlet temperatures are all 0, so nothing of the last charging step stays in them; SollTemp
// is left untouched.
void TWWbereiterBiv::setzeWTLadung(bool laden, double wpPrimaer, double wpSekundaer, const TWWBereitungSchritt& s,
                                   double tSekEin) {
  m_wt.WpPrimaer = laden ? wpPrimaer : 0.0;
  m_wt.WpSekundaer = laden ? wpSekundaer : 0.0;
  m_wt.TPrimEin = laden ? s.TPufferAus : 0.0;
  m_wt.TSekEin = laden ? tSekEin : 0.0;
}

void TWWbereiterBiv::rechneWT(const TSimZeit& zeit, TWWBereitungSchritt& s, bool ein) {
  // The exchanger is calculated in idle steps too, then with zero flows, so that its own state
  // moves on with the time.
  if (TAbstractKomp* wt = Waermetauscher()) wt->rechne(zeit, &m_wt);
  // Read after the exchanger's step, so a flow that it changes in m_wt is the one reported to the
  // owner. Dividing W/K by the heat capacity gives kg/s.
  s.MPrimaer = ein ? m_wt.WpPrimaer / cpWasser : 0.0;
  s.TPrimaerRueck = ein ? m_wt.TPrimAus : 0.0;
}

// Belongs before setzeKesselkreis, which chooses the connection by PhaseLaeuft.
void TWWbereiterBiv::pruefeLegionellen(const TSimZeit& zeit, double temperatur) {
  pruefeLegionellenStart(m_parameter.Legionellenschaltung != 0, m_parameter.Legionellen, zeit, m_leg.TemperaturErreicht,
                         m_leg.Phasenbeginn, m_leg.PhaseLaeuft, m_leg.Erreichtzeit, temperatur);
}

// Cold water is a parameter of its own and not read from s.TKalt, which lets the caller feed a
// tank with water from elsewhere.
void TWWbereiterBiv::setzeZapfung(OrvatSpeicherdaten& t, const TWWBereitungSchritt& s, double kaltwasser) const {
  t.TUmgebung = s.TUmgebung;
  t.TBelSollEin = s.TPufferEin;
  t.TBelSollAus = s.TPufferAusschalt;
  t.TKaltwasser = kaltwasser;
  t.mWW = s.MZapf;
  t.mZirk = s.MZirk;
  t.TZirkRuecklauf = s.TZirkRueck;
  t.TWWSoll = s.TWarmSoll;
  setzeKesselkreis(t, s);
}

// The one boiler serves either the reheating or the legionella connection, and the idle one gets
// zeros. The boiler values come from the step before, since rechneKessel in turn needs the tank's
// outlet temperature and request.
void TWWbereiterBiv::setzeKesselkreis(OrvatSpeicherdaten& t, const TWWBereitungSchritt& s) const {
  const bool phase = m_leg.PhaseLaeuft;
  t.TNHSollVariabel = phase ? 0.0 : s.TWarmSoll;
  t.TNHVorlauf = phase ? 0.0 : m_kessel.TVorlauf;
  t.mNH = phase ? 0.0 : m_kessel.Volumenstrom;
  t.TLegSollVariabel = phase ? double{m_parameter.Legionellen.Schutztemperatur} : 0.0;
  t.TLegVorlauf = phase ? m_kessel.TVorlauf : 0.0;
  t.mLeg = phase ? m_kessel.Volumenstrom : 0.0;
}

// Runs after the tank's step and feeds the boiler from the connection that was active in it.
// `speicher` supplies the reheating values and `leg` the legionella values; they may be different
// tanks. `endtemperatur` is the temperature by which the end of the phase is judged.
void TWWbereiterBiv::rechneKessel(const TSimZeit& zeit, TWWBereitungSchritt& s, const OrvatSpeicherdaten& speicher,
                                  OrvatSpeicherdaten& leg, double endtemperatur) {
  TKesselSchritt& k = m_kessel;
  if (!m_leg.PhaseLaeuft) {
    k.TRuecklauf = speicher.TNHAustritt;
    k.Anforderung = speicher.NHAnforderung;
    k.Solltemperatur = speicher.NHAnforderung != 0 ? speicher.TNHVorlaufSoll : KeineAnforderung;
  } else {
    pruefeLegionellenEnde(m_parameter.Legionellen, zeit, m_leg.Phasenbeginn, m_leg.PhaseLaeuft, m_leg.Erreichtzeit,
                          endtemperatur);
    // If the phase ends in this very step, the tank's request still stems from the phase. Without
    // clearing it, the boiler would go on heating for a phase that is over.
    if (!m_leg.PhaseLaeuft) leg.LegAnforderung = 0;
    k.TRuecklauf = leg.TLegAustritt;
    k.Anforderung = leg.LegAnforderung;
    k.Solltemperatur = leg.LegAnforderung != 0 ? leg.TLegVorlaufSoll : KeineAnforderung;
  }
  if (TAbstractKomp* kessel = Kessel()) kessel->rechne(zeit, &k);
  s.QKessel = k.Waerme;
}

// Converts solar heat into the fuel a boiler would have needed: 9 units of heat at an efficiency
// of 0.9 replace 10 units of fuel energy, which at a heating value of 10 are 1 unit of fuel. An
// efficiency or heating value of 0 gives 0 rather than a division by zero. CO2 is reckoned from
// the fuel energy, independent of the heating-value basis.
void TWWbereiterBiv::rechneEinsparung(double qSolar) {
  const TWWBereitungStart& r = *m_start;
  const double eta = r.BrennstoffVorgegeben != 0 ? r.NutzungsgradAnlage : m_kessel.Nutzungsgrad;
  const double f = eta > 0 ? qSolar / eta : 0.0;
  const double heizwert = m_heizwertUnten ? m_brennstoff.Heizwert : m_brennstoff.Brennwert;
  m_ergrecs[ErgEinsparung]->Wert = heizwert > 0 ? f / heizwert : 0.0;
  m_ergrecs[ErgCO2]->Wert = f * m_brennstoff.CO2Emission;
  if (Klasse().Kesselvolumenstrom) m_ergrecs[ErgKesselvolumenstrom]->Wert = m_kessel.Volumenstrom;
}

// With a mixing valve its limit wins over the pump's set temperature: 65 °C less 10 K give 55 °C.
// Without a valve and with `uebernehmen` false, the value of the previous step remains.
void TWWbereiterBiv::setzeWTSollwert(const TWWBereitungSchritt& s, bool uebernehmen) {
  const TWWbereiterBivdata& p = m_parameter;
  if (uebernehmen) m_wt.SollTemp = p.SollTempFestGewaehlt != 0 ? double{p.SollTempFest} : s.SollTempUebernahme;
  if (p.Beimischung != 0) m_wt.SollTemp = p.TVorlaufMax - Beimischabstand;
}

// The records are found by short name, so the CO2 text here must equal the one given in init. If a
// record is not found, the field in `info` keeps what it held; the fuel is passed on regardless.
void TWWbereiterBiv::uebernimmEinsparung(TMainInfo& info) {
  if (const Ergrec* e = findeErgrecKurz(m_einsparungKurz)) info.BrennstoffEinsparung = e->Jahr;
  if (const Ergrec* e = findeErgrecKurz("Verm. CO2-Emissionen")) info.CO2Einsparung = e->Jahr;
  info.Brennstoff = m_brennstoff;
}

void TWWbereiterBiv::bildAnlegen(TPunkt ursprung, TPunkt& ecke) {
  const TKlasse& k = Klasse();
  setBild(nullptr);
  if (std::unique_ptr<TBild> bild = NeuesBild(k.Breite, k.Hoehe)) {
    bild->Zeichenflaeche().FuelleRechteck({0, 0, k.Breite - 1, k.Hoehe - 1}, RGBFarbe(255, 255, 255));
    setBild(std::move(bild));
  }
  TStdKomp::initpaint(ursprung, ecke, false);
  // Without a picture the base's corner is the origin; the places are laid
  // out from the picture's size all the same.
  ecke = {ursprung.X + k.Breite, ursprung.Y + k.Hoehe};
}

// Returns the lower right corner of the painted component, or `sonst` for an empty place, so that
// the caller's layout can go on without it.
TPunkt TWWbereiterBiv::zeichnePlatz(size_t index, TPunkt ursprung, TPunkt sonst, bool flag) {
  TAbstractKomp* k = Platz(index);
  if (k == nullptr) return sonst;
  TPunkt ecke{};
  k->initpaint(ursprung, ecke, flag);
  return ecke;
}

// Moves the exchanger vertically until its pipes meet the tank's charging ports. The tank must
// have been painted before, as its drawing position counts; `wt` is the position at which the
// exchanger was placed. With the ports' middle at row 153 and the pipes' middle at 150, it is
// painted again 3 pixels lower.
void TWWbereiterBiv::setzeWTAnTank(size_t platzTank, TPunkt wt, bool flag) {
  TAbstractKomp* tank = Platz(platzTank);
  if (tank == nullptr || Platz(PlatzWT) == nullptr) return;
  OrvatAnschlussorte orte{};
  tank->geturkompdata(DatenIdAnschlussorte, &orte);
  if (!orte.Beladung.Vorhanden) return;
  // The pair's pipes stand 26 pixels apart, the exchanger's 24: their
  // middles meet, each pipe within a pixel of its port.
  const int32_t paar = tank->getKennungPtr()->ZeichenY + (orte.Beladung.Oben.Y + orte.Beladung.Unten.Y) / 2;
  const int32_t verschoben = paar - (wt.Y + (ExternerWTRohrObenY + ExternerWTRohrUntenY) / 2);
  if (verschoben != 0) zeichnePlatz(PlatzWT, {wt.X, wt.Y + verschoben}, wt, flag);
}

// Bridges a height difference between the tank's reheating ports and the boiler's pipes by drawing
// into the tank's picture. Both components must already have their positions.
void TWWbereiterBiv::setzeKesselAnTank(size_t platzTank) {
  TAbstractKomp* tank = Platz(platzTank);
  TAbstractKomp* kessel = Kessel();
  TBild* bild = tank != nullptr ? tank->getBild() : nullptr;
  if (bild == nullptr || kessel == nullptr) return;
  OrvatAnschlussorte orte{};
  tank->geturkompdata(DatenIdAnschlussorte, &orte);
  const Speicheranschlusspaar& nh = orte.Nachheizung;
  const TKomponentenKennung &t = *tank->getKennungPtr(), &k = *kessel->getKennungPtr();
  // The link makes sense just where the ports lie on the tank's right edge and the boiler adjoins
  // it directly; in other layouts nothing is drawn.
  if (!nh.Vorhanden || nh.Oben.X != bild->Breite() || k.ZeichenX != t.ZeichenX + bild->Breite()) return;
  // The boiler's rows in the tank's picture, as zeichneRohr takes them
  // (the pipe's upper edge, two above its middle).
  const int32_t versatz = k.ZeichenY - t.ZeichenY - 2;
  // The connecting piece takes the last 4 pixel columns before the edge, from the port's height to
  // the boiler's. With the tank at row 100 and the boiler at 120 the offset is 18, so boiler row
  // 10 lies at row 28 of the tank's picture.
  const auto zumKessel = [&](TPunkt ende, int32_t zeile) {
    if (zeile + versatz != ende.Y)
      zeichneRohr(bild->Zeichenflaeche(), ende.X - 4, ende.Y, ende.X, zeile + versatz, rohrVoll);
  };
  zumKessel(nh.Oben, KesselbildVorlauf);
  zumKessel(nh.Unten, KesselbildRuecklauf);
}

// The common frame around each class's rechneSchritt. A step without a record or before a start is
// ignored. Exceptions derived from std::exception end here and do not reach the owner; the step
// record may then be partly written.
void TWWbereiterBiv::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr || m_start == nullptr) return;
  try {
    rechneSchritt(zeit, *static_cast<TWWBereitungSchritt*>(schritt));
  } catch (const std::exception& fehler) {
    // The owner is told and ends the run after this step; the cause goes to
    // the debug log.
    DebugMeldung(std::string("Ladesystem: ") + fehler.what());
    meldeRechenfehler(0, zeit);
  }
}
