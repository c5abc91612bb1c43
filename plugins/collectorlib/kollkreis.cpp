/*
 * Sets up a collector loop and exchanges its stored data: it registers the results, fills the
 * parameters from defaults, templates, records or configuration, and derives areas, losses and
 * flow from them. m_kollektor and m_verschattung are borrowed views into m_unterkomponenten, so
 * init clears them and setzekomponenten fetches them again once places have been made or loaded.
 * Areas come from the collector for a single unit and are multiplied by Anzahl. The site enters
 * through setparams, while the flow record is the owner's and is missing until a run has been
 * prepared.
 */
#include "plugins/collectorlib/kollkreis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/collectorlib/kollektorklassen.h"

namespace {

constexpr double pi = std::numbers::pi;
double rad(double grad) { return grad * pi / 180.0; }

// The manufacturer whose templates mount the collectors steeper and wider apart.
constexpr const char* TalvenoHersteller = "Talveno AG";

// A collector of any class (they all answer the collector records) and the
// shading, which takes the loop's name.
enum TPlatz : size_t { PlatzKollektor, PlatzVerschattung };
// The position in this table is the place number, so the rows must stay in the order of TPlatz;
// swapped rows would apply the shading's rule to the collector's place.
constexpr TPlatzregel Plaetze[] = {
    {ZeileFlachKollektor.Klassengruppe, ZeileFlachKollektor.Klassenname, "Standard-Flachkollektor"},
    {ZeileVerschattung.Klassengruppe, "TVerschattung", ""},
};

}  // namespace

void TKollkreis::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                      int32_t y) {
  // A loop initialised again must not keep pointers into its former places. With voll false no
  // places are made here and both stay null.
  m_kollektor = m_verschattung = nullptr;
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  // The order of these calls is the order of TErgebnis, which indexes m_ergrecs: the eighth call,
  // for instance, is ErgRohrAussen with index 7. A result added in the middle needs its enumerator
  // at the same position.
  ergebnis(3, ErgrecAusgeben, N_("spez. Globalstrahlung auf geneigte FlaEche"), N_("G-KF geneigt,spez."), 0);
  ergebnis(3, ErgrecAusgeben, N_("spez. Globalstrahlung auf geneigte, verschattete FlaEche"),
           N_("G-KF geneigt,spez., versch."), 0);
  ergebnis(1, ErgrecAusgeben, N_("Einstrahlung auf die BruttoflaEche -unverschattet-"), N_("G Brutto"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Einstrahlung auf die BruttoflaEche"), N_("G Brutto, Versch."), 0);
  ergebnis(1, ErgrecAusgeben, N_("Einstrahlung auf die BezugsflaEche -unverschattet-"), N_("G-Bezug"), 0);
  // KollkreisEinstrahlungBezug finds this record by its short name; under another name it would
  // answer 0 without any message.
  ergebnis(1, ErgrecImmerAusgeben, N_("Einstrahlung auf die BezugsflaEche"), N_("G Bezug, Versch."), 198);
  ergebnis(1, ErgrecImmerAusgeben, N_("Optische Verluste"), N_("WV-Koll opt"), 197);
  ergebnis(1, ErgrecImmerAusgeben, N_("Verluste Verrohrung auSZerhalb"), N_("WV-Koll RohrauSZen"), 197);
  ergebnis(1, ErgrecImmerAusgeben, N_("Verluste Verrohrung innerhalb"), N_("WV-Koll Rohrinnen"), 197);
  ergebnis(1, ErgrecImmerAusgeben, N_("Thermische Verluste Kollektoren"), N_("WV-Koll therm"), 197);
  ergebnis(0, ErgrecAusgeben, N_("Kollektor-Vorlauftemperatur"), N_("T-Koll VL"), 0);
  ergebnis(0, ErgrecAusgeben, N_("Kollektortemperatur"), N_("T-Koll M"), 0);
  ergebnis(15, ErgrecImmerAusgeben, N_("KollektortemperaturMax"), N_("T-Koll Max"), 0);
  ergebnis(0, ErgrecNichtAusgeben, N_("Kollektor-RuEcklauftemperatur"), N_("T-Koll RL"), 0);
  ergebnis(12, ErgrecNichtAusgeben, N_("Winkelkorrekturfaktor IAM fuEr diffuse Strahlung"), N_("IAM"), 0);
  ergebnis(1, ErgrecNichtAusgeben, N_("Einstrahlung auf die BezugsflaEche abzgl. optischer Verluste"),
           N_("G Netto, Versch"), 0);
  ergebnis(1, ErgrecAusgeben, N_("Pumpenenergie"), N_("E-Pumpe"), 0);
  // The registration covers the bytes of m_zustand and nothing else, so a value that belongs to
  // the step state has to live inside that struct.
  RegistriereSchrittzustand(&m_zustand, sizeof m_zustand);
  if (!voll) return;

  Kennung.Klassengruppe = ZeileKollkreis.Klassengruppe;
  Kennung.Klassenname = ZeileKollkreis.Klassenname;
  Kennung.Klassenindex = ZeileKollkreis.Zeile;
  Kennung.Name = "Kollektorfeld";
  Kennung.Hersteller = "";
  Kennung.Typ = "";
  // The collector has to be made first because setzekomponenten reads the places by index. The
  // shading takes Kennung.Name, which therefore must be set before.
  erzeugeNaechstenPlatz(Plaetze[PlatzKollektor].Name);
  erzeugeNaechstenPlatz(Kennung.Name.str());
  setzekomponenten();
}

std::span<const TPlatzregel> TKollkreis::Platzregeln() const { return Plaetze; }

void TKollkreis::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  TKollkreisParameter& p = m_parameter;
  if (modus == 0) {
    p.Azimut = 0.0;
    p.Aufstellwinkel = pi / 6.0;
    p.Roehrenkollektor = 0;
    p.RoehrenLaengs = 0;
    p.DRohr = 0.02;
    // Two thirds of the main pipe's diameter: 0.02 m gives about 0.0133 m.
    p.DZwischen = 0.02 * 2.0 / 3.0;
    p.RohrlaengeAussen = 1.0;
    p.RohrlaengeInnen = 9.0;
    p.LZwischen = 0.2;
    p.DaemmungAussen = p.DaemmungInnen = p.DaemmungZwischen = 0.02;
    p.LambdaAussen = p.LambdaInnen = p.LambdaZwischen = 0.045;
    p.Fliessgeschwindigkeit = 0.5;
    p.DaemmungAnteil = 1.0;
    p.DurchmesserFest = 0;
    p.DaemmungFest = 0;
    p.Reserve4 = 0.5;
    p.Anzahl = 6.0;
    p.LeistungKollkreisPumpe = 10.0;
    return;
  }
  if (modus != 4 || daten == nullptr) return;
  const auto& v = *static_cast<const Vorgabesatz*>(daten);
  // The number is taken when above 0, the lengths from 0 upwards: a template length of 0 means no
  // such pipe, a negative one keeps the present value.
  if (v.KKAnz > 0.0) p.Anzahl = v.KKAnz;
  if (v.KKLI >= 0.0) p.RohrlaengeInnen = v.KKLI;
  if (v.KKLA >= 0.0) p.RohrlaengeAussen = v.KKLA;
  p.LZwischen = v.KKAbstandzwKoll;
  p.Aufstellwinkel = rad(v.KKAufstellwinkel);
  // The lines below overwrite the tilt and pipe length just taken from the template, so they must
  // come after them. A template tilt of 30 degrees ends as 45 for this manufacturer and stays 30
  // for others.
  if (v.Hersteller.str() != TalvenoHersteller) return;
  p.Aufstellwinkel = rad(45.0);
  p.LZwischen = 0.3;
  p.DaemmungZwischen = 0.01;
  if (v.KFVWW == -1.0) p.Fliessgeschwindigkeit = 0.4;
}

void TKollkreis::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<TKollkreisEinstellung>(daten);
  if (satz == nullptr) return;
  const TKollkreisEinstellung& e = *satz;
  if (e.Standort != nullptr) {
    // Site and weather change together so that both belong to the same place. m_wetter points to
    // the site's field, not to the hourly block, so it follows when that field is given another
    // block. Neither is owned; the site must outlive its use here.
    m_standort = e.Standort;
    m_wetter = e.Standort->Stundenwerte;
  }
  // Without the flag the record's number and angles are ignored, so a caller can change the site
  // alone and leave its orientation fields at 0.
  if (!e.MitAusrichtung) return;
  m_parameter.Anzahl = e.Anzahl;
  m_parameter.Azimut = e.Azimut;
  m_parameter.Aufstellwinkel = e.Neigung;
}

void TKollkreis::getparams(TSatz daten) {
  auto* satz = empfangeSatz<TKollkreisJahreswerte>(daten);
  if (satz == nullptr) {
    ZeigeNachricht(_("Fehler Kollektorkreis "));
    return;
  }
  TKollkreisJahreswerte& j = *satz;
  j.Standort = m_standort;
  j.SummeGAbsorbiert = m_tabelle.SummeGAbsorbiert;
  j.SummeGGeneigt = m_tabelle.SummeGGeneigt;
  j.SummeGVerschattet = m_tabelle.SummeGVerschattet;
  // The series are handed out by address, not copied: they show whatever the table holds later and
  // are valid as long as the loop exists.
  j.GAbsorbiert = &m_tabelle.GAbsorbiert;
  j.GGeneigt = &m_tabelle.GGeneigt;
  j.GVerschattet = &m_tabelle.GVerschattet;
  j.Volumenstrom1 = m_durchfluss ? m_durchfluss->Volumenstrom1 : 0.0;
}

void TKollkreis::geturkompdata(uint8_t id, void* daten) {
  if (daten == nullptr) return;
  if (id == DatenIdKollektorzusatz) {
    auto& z = *static_cast<TKollektorzusatz*>(daten);
    // The single lengths are added, not doubled for flow and return: the defaults 1 m and 9 m give
    // 10 m.
    z.Rohrlaenge = m_parameter.RohrlaengeAussen + m_parameter.RohrlaengeInnen;
    z.Durchmesser = m_parameter.DRohr;
  } else if (id == DatenIdBruttoflaeche) {
    *static_cast<double*>(daten) += m_tabelle.Bruttoflaeche * m_parameter.Anzahl;
  }
  TStdKomp::geturkompdata(id, daten);
}

void TKollkreis::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(NeuesBild(160, 110));
  Kennung.ZeichenX = ursprung.X;
  Kennung.ZeichenY = ursprung.Y;
  untenRechts = {ursprung.X + 160, ursprung.Y + 110};
  // The loop itself draws its collector, a class derived from it does not.
  // Its registered name is "TKollektorkreis", so the class is asked, not
  // the identity.
  if (m_kollektor && typeid(*this) == typeid(TKollkreis)) m_kollektor->initpaint(ursprung, untenRechts, flag);
}

void TKollkreis::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                       TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  // Loading can put other objects into the places, so the borrowed pointers are fetched again;
  // otherwise they could refer to replaced components.
  if (mitUnterkomponenten) setzekomponenten();
}

void TKollkreis::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TKollkreisdlg", *this, code, daten);
}

void TKollkreis::setzekomponenten() {
  // A place that does not exist and a place that is empty both end as nullptr, which is why users
  // of these pointers test them first. get leaves the ownership with the place.
  m_kollektor = m_unterkomponenten.size() > PlatzKollektor ? m_unterkomponenten[PlatzKollektor].get() : nullptr;
  m_verschattung =
      m_unterkomponenten.size() > PlatzVerschattung ? m_unterkomponenten[PlatzVerschattung].get() : nullptr;
  // The host's record carries no manufacturer of its own, so the filter
  // names none.
  if (m_kollektor) m_kollektor->setAnzeigename("FA=");
}

void TKollkreis::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  // Set after the base call, so it overrides whatever the base answered.
  flag = true;
}

void TKollkreis::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  TStdKomp::konvertieren(wert, gespeicherteGroesse, puffer);
  // Stored data of version 1000 with AnzahlAlt 6 gets Anzahl 6.0; from 1001 on Anzahl is already
  // the stored value and must not be overwritten.
  if (Kennung.Version < 1001) m_parameter.Anzahl = m_parameter.AnzahlAlt;
}

void TKollkreis::uebernimmDaten(TConfigurationReader* leser) {
  if (leser == nullptr) return;
  TKollkreisParameter& p = m_parameter;
  p.Anzahl = leser->LeseFloatWert("Anzahl", p.Anzahl);
  p.Azimut = leser->LeseFloatWert("Azimut", p.Azimut);
  p.Aufstellwinkel = leser->LeseFloatWert("Aufstellwinkel", p.Aufstellwinkel);
  p.RohrlaengeInnen = leser->LeseFloatWert("RohrlaengeInnen", p.RohrlaengeInnen);
  p.RohrlaengeAussen = leser->LeseFloatWert("RohrlaengeAussen", p.RohrlaengeAussen);
  // The configured pump power is read (so it counts as taken over) but the
  // loop keeps its standard value.
  double pumpe = 0.0;
  leser->LeseFloatOptional("LeistungKollkreisPumpe", pumpe, 50.0);
  p.LeistungKollkreisPumpe = 10.0;
}

bool TKollkreis::setAnzeigeflag(bool flag) {
  return m_kollektor ? m_kollektor->setAnzeigeflag(flag) : TStdKomp::setAnzeigeflag(flag);
}

void TKollkreis::setzeKollektor(TAbstractKomp* kollektor) {
  // The call works on a copy, so it cannot write to m_kollektor directly; that pointer is derived
  // from the places in setzekomponenten.
  TAbstractKomp* alt = m_kollektor;
  ersetzeKomponente(alt, kollektor);
}

// Asks the collector anew on each call, so a replaced collector counts at once. Without a
// collector the record keeps its initial values.
TKollektorabmessungen TKollkreis::kollektorabmessungen() {
  TKollektorabmessungen a;
  if (m_kollektor) m_kollektor->getparams(&a);
  return a;
}

double TKollkreis::Bruttoflaeche() { return kollektorabmessungen().Bruttoflaeche * m_parameter.Anzahl; }
double TKollkreis::Bezugsflaeche() { return kollektorabmessungen().Bezugsflaeche * m_parameter.Anzahl; }

double TKollkreis::RohrverlusteAussen() const { return m_ergrecs[ErgRohrAussen]->Jahr; }
double TKollkreis::RohrverlusteInnen() const { return m_ergrecs[ErgRohrInnen]->Jahr; }
double TKollkreis::Rohrverluste() const { return RohrverlusteAussen() + RohrverlusteInnen(); }

double TKollkreis::MaximalerVolumenstrom() {
  if (m_durchfluss == nullptr) return 0.0;
  const TKollkreisDurchfluss& f = *m_durchfluss;
  // A flow per m² refers to the reference area of the whole array. With 6 collectors of 2 m², 0.01
  // l/s per m² becomes 0.12 l/s and beats an absolute flow of 0.1 l/s.
  const double flaeche = m_parameter.Anzahl * kollektorabmessungen().Bezugsflaeche;
  const auto absolut = [flaeche](uint8_t spezifisch, double volumenstrom) {
    return spezifisch ? volumenstrom * flaeche : volumenstrom;
  };
  return std::max({absolut(f.Spezifisch1, f.Volumenstrom1), absolut(f.Spezifisch2, f.Volumenstrom2),
                   absolut(f.Spezifisch3, f.Volumenstrom3)});
}

double TKollkreis::AzimutGrad() const { return m_parameter.Azimut * 180.0 / pi; }

double TKollkreis::AzimutHemisphaere() const {
  const double a = m_parameter.Azimut;
  if (m_standort != nullptr && m_standort->Breitengrad >= 0.0) return a;
  // The half turn goes towards 0 so that an angle within ±pi stays there: 170 degrees becomes -10
  // and -10 becomes 170. An azimuth of exactly 0 becomes +pi. Latitude 0 counts as north and
  // leaves the angle unchanged.
  return a > 0.0 ? a - pi : a + pi;
}

double KollkreisEinstrahlungBezug(TAbstractKomp& kollkreis) {
  // Searching the result list by name instead of by TErgebnis lets the function accept components
  // of other classes. The first match wins.
  for (const auto& e : kollkreis.getErgrecListe())
    if (GleichOhneGross(ErsterTeil(e->Kurzname.str()), "G Bezug, Versch.")) return e->Jahr;
  return 0.0;
}
