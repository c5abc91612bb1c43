// The process-heat load: identity, defaults, the exchange with its owner
// and the time step.
#include "plugins/presetlib/prozesswaerme.h"

#include <algorithm>
#include <typeinfo>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/presetlib/ergebnisangebot.h"
#include "plugins/presetlib/wwrechnung.h"

namespace {

// Agrees with the row of TProzesswaerme in the class table of presetlib.cpp.
constexpr int32_t Klassenindex = 18;
// The one place: the load profile of the demand.
constexpr TPlatzregel Plaetze[] = {{"Lastgang", "TLastgang", "Zeitprofil Warmwasserbedarf"}};

// Result records in the order of registration.
enum : size_t { ErgVorlauf, ErgRuecklauf, ErgLieferung, ErgBedarf, ErgStrom, ErgMessung, ErgMessungVorhanden };

}  // namespace

int32_t ZaehleBetriebstage(std::span<const uint8_t, 365> tage) {
  return static_cast<int32_t>(std::count_if(tage.begin(), tage.end(), [](uint8_t t) { return t != 0; }));
}

// Opens the dialog and redraws the component only if it was confirmed, using the drawing position
// from its identity record.
void ZeigeProzesswaermedialog(const char* dialog, TAbstractKomp& komponente, int32_t& code, void* daten) {
  OeffneKomponentendialog(dialog, komponente, code, daten);
  // The remainder removes a DialogParameterGeaendert added to the code, so OK is recognised with
  // or without changed parameters.
  if (code % DialogParameterGeaendert != DialogOK) return;
  const TKomponentenKennung& k = *komponente.getKennungPtr();
  TPunkt ende;
  komponente.initpaint({k.ZeichenX, k.ZeichenY}, ende, true);
}

// Yields the measurement record only if it exists, is active and contains process heat. Callers
// thus need just one test for null.
const TProzesswaermeImportRec* TProzesswaerme::Messdaten() const {
  return m_messdaten != nullptr && m_messdaten->Aktiv != 0 && m_messdaten->MitProzesswaerme != 0 ? m_messdaten
                                                                                                  : nullptr;
}

void TProzesswaerme::getSpeedButtonName(std::string& name) {
  TStdKomp::getSpeedButtonName(name);
  if (Messdaten() != nullptr) name = Grossbuchstaben(Kennung.Klassenname.str() + "_spbtnMessdaten");
}

void TProzesswaerme::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                          int32_t x, int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  m_lastgang = nullptr;
  // rechne addresses m_ergrecs through the Erg enum, so these seven registrations must stay in the
  // enum's order; an inserted one would shift the later results.
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(0, ErgrecImmerAusgeben, N_("Vorlauftemperatur"), N_("T-PW VL"), 0);
  ergebnis(17, ErgrecImmerAusgeben, N_("RuEcklauftemperatur"), N_("T-PW RL"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energielieferung"), N_("E-PW"), 202);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energiebedarf"), N_("E-PW Vorg."), 0);
  ergebnis(7, ErgrecImmerAusgeben, N_("Volumenstrom"), N_("Vp-PW"), 0);
  ergebnis(1, ErgrecNichtAngeboten, N_("Energielieferung gemessen"), N_("E-PW Mess."), 0);
  ergebnis(12, ErgrecNichtAngeboten, N_("ProzesswaErmebedarf Messwerte vorhanden"), N_("E-PW Messw. vorh."), 0);
  // The exact type is compared, so a derived class does not receive this palette picture and
  // caption.
  if (typeid(*this) == typeid(TProzesswaerme)) {
    m_palettenbildNummer = 1;
    m_palettenbeschriftung = _("Warmwasserbedarf");
  }
  if (!voll) return;
  Kennung.Name = "ProzesswaErme";
  Kennung.Klassengruppe = "ProzesswaErme";
  Kennung.Klassenname = "TProzesswaerme";
  Kennung.Klassenindex = Klassenindex;
  // A missing load profile class is only logged and init continues, so m_lastgang may be null
  // afterwards.
  if (erzeugeNaechstenPlatz(Plaetze[0].Name) == nullptr)
    DebugMeldung("ProzesswaErme ohne Lastgang: die Klasse TLastgang ist nicht erreichbar");
  setzekomponenten();
}

std::span<const TPlatzregel> TProzesswaerme::Platzregeln() const { return Plaetze; }

void TProzesswaerme::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  // Modes 0 and 1 both set the defaults, unlike TLastgang, which reacts to mode 0 only.
  if (modus > 1) return;
  TProzesswaermeParameter& p = m_parameter;
  p.Tagesbedarf = 71999998.4;  // about 20 kWh
  p.Vorlauftemperatur = 80;
  p.Ruecklauftemperatur = 40;
  p.MinVorlauftemperatur = 60;
  std::fill(std::begin(p.Betriebstage), std::end(p.Betriebstage), uint8_t{1});
}

// Hands out the stored annual demand and the largest hourly demand; they are not recalculated
// here, so they must be up to date before the call.
void TProzesswaerme::getparams(TSatz daten) {
  if (auto* kennwerte = empfangeSatz<Prozesswaermekennwerte>(daten)) {
    kennwerte->Jahresbedarf = m_jahresbedarf;
    kennwerte->MaxStundenbedarf = m_maxStunde;
  }
}

void TProzesswaerme::done() {
  m_messung.reset();
  TStdKomp::done();
}

// The picture is cleared first, so the base class does not paint with the previous one.
void TProzesswaerme::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  TStdKomp::initpaint(ursprung, untenRechts, flag);
}

void TProzesswaerme::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                           TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  // Loading can replace the subcomponents, so the pointer to the load profile is set again
  // afterwards.
  setzekomponenten();
}

// Passes the design values to the owner. A largest hour of 3.6e7 J is 10000 W; with 80 °C supply,
// 40 °C return and 4190 J/(kg K) that needs about 0.06 kg/s. With null the base class is not
// called either.
void TProzesswaerme::initrechne(bool voll, void* daten) {
  if (daten == nullptr) return;
  auto& a = *static_cast<Prozesswaermeauslegung*>(daten);
  const TProzesswaermeParameter& p = m_parameter;
  a.Spitzenleistung = m_maxStunde / 3600;
  a.Nennvorlauf = p.Vorlauftemperatur;
  const double spreizung = p.Vorlauftemperatur - p.Ruecklauftemperatur;
  // Equal supply and return temperatures give a mass flow of 0 instead of a division by zero.
  a.Spitzenmassenstrom = spreizung != 0 ? a.Spitzenleistung / WasserWaermekapazitaet / spreizung : 0.0;
  TStdKomp::initrechne(voll, daten);
}

// The hour's demand is drawn when the source offers at least the minimum
// supply; a supply not above the return could carry no heat at all, so it
// delivers nothing either.
void TProzesswaerme::rechne(const TSimZeit& zeit, void* schritt) {
  TStdKomp::rechne(zeit, schritt);
  // The base class has already done its step here; without an interface record no results are
  // written.
  if (schritt == nullptr) return;
  auto& r = *static_cast<Prozesswaermeschnittstelle*>(schritt);
  const TProzesswaermeParameter& p = m_parameter;
  // Minutes 0 to 59 give hour 0, minute 1439 gives hour 23. The index is not checked, so the
  // minute must lie within the year covered by m_stunden.
  const size_t stunde = static_cast<size_t>(zeit.MinuteDesJahres / 60);
  // Energy of the hour in joules becomes mean power in watts.
  double bedarf = m_stunden[stunde] / 3600;
  const double spreizung = r.Vorlauf - p.Ruecklauftemperatur;
  double strom = 0, lieferung = 0;
  if (bedarf > 0 && r.Vorlauf >= p.MinVorlauftemperatur && spreizung > 0) {
    // The flow follows the actual supply temperature, not the nominal one: at 60 °C instead of 80
    // °C and 40 °C return the spread halves from 40 to 20 K and the flow doubles.
    strom = bedarf / (spreizung * WasserWaermekapazitaet);
    lieferung = bedarf;
  }
  // Written in every step, even without delivery; the source then sees its target temperature and
  // a mass flow of 0.
  r.Nennvorlauf = p.Vorlauftemperatur;
  r.Ruecklauf = p.Ruecklauftemperatur;
  r.Massenstrom = strom;

  m_ergrecs[ErgVorlauf]->Wert = r.Vorlauf;
  const bool liefert = lieferung > 0;
  // Wert carries the temperature weighted by the step length and Wert2 the weight. The sum of one
  // over the sum of the other is the mean return temperature while heat is delivered; idle steps
  // add 0 to both and do not lower it.
  m_ergrecs[ErgRuecklauf]->Wert = liefert ? p.Ruecklauftemperatur * zeit.Schritt : 0.0;
  m_ergrecs[ErgRuecklauf]->Wert2 = liefert ? zeit.Schritt : 0.0;
  m_ergrecs[ErgLieferung]->Wert = lieferung;
  m_ergrecs[ErgStrom]->Wert = strom;
  // Runs after flow and delivery are fixed, so a measured value changes only the reported demand.
  // It is used as it is, without the division by 3600.
  if (m_messung) {
    const double gemessen = (*m_messung)[stunde];
    const bool vorhanden = MesswertGueltig(gemessen);
    if (vorhanden) bedarf = gemessen;
    m_ergrecs[ErgMessung]->Wert = vorhanden ? gemessen : 0.0;
    // Tells a gap from a measured zero, as both store 0 in ErgMessung.
    m_ergrecs[ErgMessungVorhanden]->Wert = vorhanden ? 1.0 : 0.0;
  }
  m_ergrecs[ErgBedarf]->Wert = bedarf;
}

void TProzesswaerme::setzekomponenten() {
  // The pointer does not own the profile, m_unterkomponenten does. It has to be set again whenever
  // that list changes, as init and laden do; an empty list gives null.
  m_lastgang = m_unterkomponenten.empty() ? nullptr : m_unterkomponenten.front().get();
}

void TProzesswaerme::showdialog(int32_t& code, void* daten) {
  ZeigeProzesswaermedialog("TProzesswaermeDLG", *this, code, daten);
}

void TProzesswaerme::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  // Overrides whatever flag the base class returned.
  flag = true;
}
