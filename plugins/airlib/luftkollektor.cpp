#include "plugins/airlib/luftkollektor.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/satz.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

// Row of airlib's class table.
constexpr int32_t Klassenindex = 10;
constexpr const char* Klassengruppe = "solarair";
constexpr const char* Klassenname = "QuelarAirCollector";

}  // namespace

void BerechneAbgeleitete(TLuftkollektorParameter& p) {
  p.Luftvolumen = p.Hoehe * p.BezugsflaecheKollektor;
  p.BruttoflaecheKollektor = p.BruttoLaenge * p.BruttoBreite;
  p.Waermekapazitaet = p.Masse * p.SpezWaermekapazitaet;
}

void QuelarAirCollector::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                              int32_t x, int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(0, ErgrecImmerAusgeben, N_("Luftkollektor Eintrittstemperatur"), N_("T_LK-Ein"), 0);
  ergebnis(0, ErgrecImmerAusgeben, N_("Luftkollektor Austrittstemperatur"), N_("T_LK-Aus"), 0);
  ergebnis(0, ErgrecImmerAusgeben, N_("Durchschnittstemperatur LuftkollektorflaEche"), N_("T_LK_fl"), 0);
  ergebnis(8, ErgrecImmerAusgeben, N_("Luftkollektor Volumenstrom Ein"), N_("V_LK-Ein"), 0);
  ergebnis(8, ErgrecImmerAusgeben, N_("Luftkollektor Volumenstrom Aus"), N_("V_LK-Aus"), 0);
  ergebnis(10, ErgrecImmerAusgeben, N_("Luftkollektor Massenstrom Ein"), N_("M_LK-Ein"), 0);
  ergebnis(10, ErgrecImmerAusgeben, N_("Luftkollektor Massenstrom Aus"), N_("M_LK-Aus"), 0);
  ergebnis(34, ErgrecImmerAusgeben, N_("Einstrahlung nach Verschattung auf die Luftkollektoren"), N_("G_LK (mitV)"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Optische Verluste"), N_("WV-Koll opt"), 197);
  ergebnis(1, ErgrecImmerAusgeben, N_("Thermische Verluste Kollektoren"), N_("WV-Koll therm"), 197);
  ergebnis(1, ErgrecImmerAusgeben, N_("Netto-Energieabsorbtionsrate durch den Kollektor"), N_("Qabs_LK"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Solarnetz AEnderung Inhalt"), N_("PDQ SN"), 196);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energie der Kollektor Zuluft"), N_("LK E Ein"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energie der Kollektor Abluft"), N_("LK E Aus"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Enthalpie ErhoEhung der stroEmende Luft durch den Kollektor"), N_("dH_luft"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Einstrahlung auf die BruttoflaEche"), N_("G Brutto, Versch."), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Einstrahlung auf die BezugsflaEche"), N_("G Bezug, Versch."), 198);
  RegistriereSchrittzustand(&m_z, sizeof m_z);
  if (!voll || typeid(*this) != typeid(QuelarAirCollector)) return;
  Kennung.Name = "Solarer Luftkollektor";
  Kennung.Klassengruppe = Klassengruppe;
  Kennung.Klassenname = Klassenname;
  Kennung.Klassenindex = Klassenindex;
  Kennung.AnzahlUnterkomponenten = 0;
}

void QuelarAirCollector::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus != 0 && modus != 1) return;
  TLuftkollektorParameter p{};
  p.Reihen = 1;
  p.Kollektoranzahl = 2;
  p.k1 = 3.197;
  p.k2 = 0.034;
  p.eta0 = 0.834;
  p.KEta = 1.0;
  p.VMax = 400.0;
  p.VMin = 30.0;
  p.BruttoLaenge = 2.01;
  p.BruttoBreite = 1.0;
  p.Hoehe = 0.05;
  p.BezugsflaecheKollektor = 1.809;
  p.Masse = 10.0;
  p.SpezWaermekapazitaet = 4000.0;
  p.Einlassflaeche = 0.12;
  p.Austrittsflaeche = 0.05;
  p.LeckageKollektor = 0.03;
  p.Frei176 = 5.0;
  p.IAMDiffus = 0.9;
  p.IAM50 = 0.96;
  BerechneAbgeleitete(p);
  m_parameter = p;
}

void QuelarAirCollector::getmaininfo(TMainInfo& info) {
  TKollektorfeldInfo& feld = info.Kollektorfelder[0];
  feld.Hersteller = Kennung.Hersteller;
  feld.Typ = Kennung.Typ;
  feld.BiblioCode = Kennung.Bibliotheksstatus;
  const TLuftkollektorParameter& p = m_parameter;
  info.EKollektorfeld = m_ergrecs[ErgDHLuft]->Jahr;
  const double flaeche = p.BezugsflaecheKollektor * p.Kollektoranzahl * p.Reihen;
  info.EKollektorfeldspez = flaeche > 0 ? info.EKollektorfeld / flaeche : 0.0;
}

void QuelarAirCollector::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  if (typeid(*this) != typeid(QuelarAirCollector) || !GleichOhneGross(Kennung.Klassenname.str(), Klassenname)) return;
  setBild(nullptr);
  TStdKomp::initpaint(ursprung, untenRechts, flag);
}

void QuelarAirCollector::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                               TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  begrenzeAnzahl();
  setzekomponenten();
}

void QuelarAirCollector::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  TStdKomp::konvertieren(wert, gespeicherteGroesse, puffer);
  begrenzeAnzahl();
}

// The per-collector state holds maxKollektoren() collectors; a stored count
// outside 1..25 (a damaged file, a product record) is brought into range.
void QuelarAirCollector::begrenzeAnzahl() {
  const int32_t gespeichert = m_parameter.Kollektoranzahl;
  const int32_t anzahl = std::clamp(gespeichert, 1, maxKollektoren());
  m_begrenzteAnzahl.reset();
  if (anzahl == gespeichert) return;
  m_parameter.Kollektoranzahl = anzahl;
  m_begrenzteAnzahl = TBegrenzteAnzahl{gespeichert, anzahl};
  DebugMeldung("Luftkollektor \"" + Kennung.Name.str() + "\": " + std::to_string(gespeichert) +
               " Kollektoren pro Reihe, gerechnet mit " + std::to_string(anzahl));
}

void QuelarAirCollector::vorausrechne(void* daten, bool&, void*) {
  if (daten == nullptr) return;
  Kollektorvorgaben* v = empfangeSatz<Kollektorvorgaben>(*static_cast<const TSatz*>(daten));
  if (v == nullptr) return;
  m_parameter.VolumenstromAmEintritt = v->VolumenstromAmEintritt ? 1 : 0;
  v->IAM50 = m_parameter.IAM50;
  v->IAMDiffus = m_parameter.IAMDiffus;
  v->eta0 = m_parameter.eta0;
}

void QuelarAirCollector::initrechne(bool voll, void* daten) {
  // Every run starts from a row at 0 °C without a step before it.
  m_z = TZustand{};
  m_fehlerGemeldet = false;
  BerechneAbgeleitete(m_parameter);
  m_durchlass = std::pow(1.0 - m_parameter.LeckageKollektor, static_cast<double>(reihenlaenge()));
  if (daten != nullptr) TStdKomp::initrechne(voll, daten);
}

void QuelarAirCollector::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TDlgSolarAirCollector", *this, code, daten);
  if (code % DialogParameterGeaendert != DialogOK) return;
  TPunkt ende;
  initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, ende, true);
}

void QuelarAirCollector::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}

bool QuelarAirCollector::istDatenbankKomponente() { return true; }
bool QuelarAirCollector::hatProduktsuche() { return true; }
