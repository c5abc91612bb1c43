// The run of a collector loop: the irradiance table before the run, the
// pipes at its start, and the minute and hourly steps.
#include <cmath>
#include <numbers>

#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/solarbasis/verschattung.h"

namespace {

// Puts a shading component and a collector component behind one loop interface and turns their
// output into result records. vorausrechne must come first, because the steps index the hourly
// table it has the collector fill; initrechne then sizes pipes and insulation and resets the run
// state. Each step copies the caller's record into m_schritt, lets the collector work on it in
// place, and copies the outcome back to the caller and into m_ergrecs. Failures inside a step end
// in merkeFehler, so they don't leave the step as exceptions.
constexpr double GradProRad = 180.0 / std::numbers::pi;

std::string gradText(double grad) { return std::to_string(static_cast<int64_t>(std::nearbyint(grad))) + _("GGG"); }

}  // namespace

void TKollkreis::vorausrechne(void*, bool& bereit, void*) {
  TVerschattungsdaten verschattung;
  verschattung.Standort = m_standort;
  verschattung.Neigung = m_parameter.Aufstellwinkel;
  if (m_verschattung) {
    m_verschattung->setparams(&verschattung);
    m_verschattung->vorausrechne(nullptr, bereit, nullptr);
    // Reads the shading's outcome back into the same local record, so this has to stand between
    // its calculation and the collector's, which reaches the record through the table.
    m_verschattung->getparams(&verschattung);
  }
  m_tabelle.Standort = m_standort;
  // Lends the address of a local to a member that outlives this call; it is valid only until the
  // function returns.
  m_tabelle.Verschattung = &verschattung;
  m_tabelle.Neigung = m_parameter.Aufstellwinkel;
  m_tabelle.Azimut = m_parameter.Azimut;
  m_tabelle.RoehrenLaengs = m_parameter.RoehrenLaengs;
  if (m_kollektor) m_kollektor->vorausrechne(&m_tabelle, bereit, nullptr);
  m_tabelle.Verschattung = nullptr;  // the shading record ends here
}

// Keeps the caller's flow record by pointer, so the record must outlive the steps. It may be null:
// the fittings then count as 0 and the loop as one with a pump. Calling it again before a run is
// allowed; the gravity loop does so to learn the area first and then size for the whole field.
void TKollkreis::initrechne(bool voll, void* daten) {
  m_zustand = TZustand{};
  // Makes the first minute step count as a new hour, so it writes the hourly results.
  m_stundeGeschrieben = KeineStunde;
  m_durchfluss = static_cast<TKollkreisDurchfluss*>(daten);
  if (m_verschattung) m_verschattung->initrechne(voll, nullptr);

  TKollkreisParameter& p = m_parameter;
  TRohrdaten& r = m_rohrdaten;
  r.Durchfluss = m_durchfluss;
  r.AnzahlKollektoren = p.Anzahl;
  r.AnzahlArmaturen = m_durchfluss ? m_durchfluss->AnzahlArmaturen : 0.0;
  r.Azimut = p.Azimut;
  r.Neigung = p.Aufstellwinkel;
  // Computed sizes are written back into the parameters, so they replace what was stored there.
  // For d = 15 the main pipe is rounded from 15 and DZwischen from 10.
  if (!p.DurchmesserFest) {
    // Two thirds of the computed diameter, not of the rounded one.
    const double d = Rohrdurchmesser(MaximalerVolumenstrom(), p.Fliessgeschwindigkeit);
    p.DRohr = RundeRohrdurchmesser(d);
    p.DZwischen = RundeRohrdurchmesser(d * 2.0 / 3.0);
  }
  r.DRohr = p.DRohr;
  r.DZwischen = p.DZwischen;
  // Must follow the diameters, since the thickness is a share of the rounded or fixed diameter: a
  // share of 0.5 on a diameter of 18 sends 9 to the rounding.
  if (!p.DaemmungFest) {
    p.DaemmungAussen = p.DaemmungInnen = RundeDaemmstaerke(p.DaemmungAnteil * p.DRohr);
    p.DaemmungZwischen = RundeDaemmstaerke(p.DaemmungAnteil * p.DZwischen);
  }
  r.LAussen = p.RohrlaengeAussen;
  r.DaemmungAussen = p.DaemmungAussen;
  r.LambdaAussen = p.LambdaAussen;
  r.LInnen = p.RohrlaengeInnen;
  r.DaemmungInnen = p.DaemmungInnen;
  r.LambdaInnen = p.LambdaInnen;
  r.LZwischen = p.LZwischen;
  r.DaemmungZwischen = p.DaemmungZwischen;
  r.LambdaZwischen = p.LambdaZwischen;
  if (m_kollektor) m_kollektor->initrechne(voll, &r);

  m_texte[0] = MitDoppelpunkt(_("Azimut")) + " " + gradText(AzimutGrad());
  // The tilt is held in radians, so 0.785 shows as 45.
  m_texte[1] = MitDoppelpunkt(_("Aufst.")) + " " + gradText(p.Aufstellwinkel * GradProRad);
  m_beschriftungsversatz = {-1, -15};
  // A call that isn't full ends here and leaves the total areas, the pump power and the error flag
  // as the last full call set them.
  if (!voll) return;
  m_gesamtBezugsflaeche = Bezugsflaeche();
  m_gesamtBruttoflaeche = Bruttoflaeche();
  const bool ohnePumpe = m_durchfluss != nullptr && m_durchfluss->OhnePumpe != 0;
  // The parameter is a power per reference area: 3 on an area of 10 gives 30.
  m_pumpenleistung = ohnePumpe ? 0.0 : p.LeistungKollkreisPumpe * m_gesamtBezugsflaeche;
  m_fehlerGemerkt = false;
  TStdKomp::initrechne(voll, daten);
}

// The weather lies series after series, each with all hours of the year. Callers check both
// pointer levels first, and stunde must lie within the year.
inline double TKollkreis::aussentemperatur(int32_t stunde) const {
  return (**m_wetter)[static_cast<size_t>(ReiheTemperatur * StundenImJahr + stunde)];
}

// Lets a minute be calculated twice without counting its first pass. If the maximum is 60, the
// first pass raises it to 65 and the repeat reaches 62, the repeat starts from 60 again and ends
// at 62. It must run before anything in the step changes the maximum.
inline void TKollkreis::SichereMaximum(const TSimZeit& zeit) {
  if (zeit.Zaehler == m_zustand.LetzteMinute)
    m_zustand.Tagesmaximum = m_zustand.MaximumVorher;
  else
    m_zustand.MaximumVorher = m_zustand.Tagesmaximum;
  m_zustand.LetzteMinute = zeit.Zaehler;
}

void TKollkreis::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& s = *static_cast<TKollkreisSchnittstelle*>(schritt);
  if (m_kollektor == nullptr || m_wetter == nullptr || *m_wetter == nullptr)
    return merkeFehler(zeit, _("Kollektorkreis ohne Kollektor oder Wetterdaten"), true);
  try {
    SichereMaximum(zeit);
    // Integer division: minutes 60 to 119 are hour 1, the index into the hourly tables.
    const int32_t stunde = zeit.MinuteDesJahres / 60;
    // The shading and the irradiation results depend on the hour alone: they
    // are made in the first step of an hour and stand for its other steps.
    const bool neueStunde = stunde != m_stundeGeschrieben;
    if (neueStunde && m_verschattung) m_verschattung->rechne(zeit, nullptr);
    if (m_zustand.Tageswechsel.NeuerTag(zeit)) m_zustand.Tagesmaximum = 0.0;

    m_schritt.Kapazitaetsstrom = s.Kapazitaetsstrom;
    m_schritt.TInnen = s.TInnen;
    m_schritt.TAussen = aussentemperatur(stunde);
    m_schritt.TEin = s.TEin;
    // The collector writes outlet, mean temperature, gain and losses into m_schritt, so everything
    // read from it below depends on this call.
    m_kollektor->rechne(zeit, &m_schritt);

    const size_t h = static_cast<size_t>(stunde);
    s.TAus = m_schritt.TAus;
    // The table holds values per area for one collector: 800 on an area of 2 with 5 collectors
    // gives 8000.
    s.Einstrahlung = m_tabelle.GVerschattet[h] * m_tabelle.Bezugsflaeche * m_parameter.Anzahl;
    s.Nutzleistung =
        m_schritt.Kapazitaetsstrom >= 0.0 ? m_schritt.Kapazitaetsstrom * (m_schritt.TAus - m_schritt.TEin) : 0.0;

    const auto setze = [this](TErgebnis e, double wert) { m_ergrecs[e]->Wert = wert; };
    if (neueStunde) {
      setzeStrahlung(h, m_gesamtBruttoflaeche, m_gesamtBezugsflaeche);
      setze(ErgIam, m_tabelle.KDirekt[h]);
      // Set only after the hourly results are written, so if the step throws earlier, the next
      // step of the same hour tries them again.
      m_stundeGeschrieben = stunde;
    }
    setzeRohrverluste();
    setze(ErgThermisch, m_schritt.QKollektorverlust);
    setze(ErgVorlauf, m_schritt.TAus);
    setze(ErgMittel, m_schritt.TMittel);
    if (m_schritt.TMittel > m_zustand.Tagesmaximum) m_zustand.Tagesmaximum = m_schritt.TMittel;
    setze(ErgMaximum, m_zustand.Tagesmaximum);
    setze(ErgRuecklauf, m_schritt.TEin);
    setze(ErgNetto, m_schritt.QGewinn);
    // The pump counts with full power at any positive flow, whatever its size.
    setze(ErgPumpe, s.Kapazitaetsstrom > 0.0 ? m_pumpenleistung : 0.0);
  } catch (const std::exception& e) {
    merkeFehler(zeit, e.what(), true);
  }
}

void TKollkreis::kurzrechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& s = *static_cast<TKollkreisSchnittstelle*>(schritt);
  const int32_t stunde = zeit.MinuteDesJahres / 60;
  const auto stundenfehler = [&] {
    merkeFehler(zeit, _("Fehler in Kollkreis Stunde:= ") + std::to_string(stunde), false);
  };
  if (m_kollektor == nullptr || m_wetter == nullptr || *m_wetter == nullptr) return stundenfehler();
  m_stundeGeschrieben = KeineStunde;  // the hour writes other areas and leaves the shading's hour
  try {
    if (m_verschattung) m_verschattung->rechne(zeit, nullptr);
    m_schritt.Kapazitaetsstrom = s.Kapazitaetsstrom;
    m_schritt.TInnen = s.TInnen;
    m_schritt.TEin = s.TEin;
    m_schritt.Bezugsstrom = s.Vorlauftemperatur;
    m_schritt.DTMin = s.DTMin;
    m_schritt.DTEinschalt = s.DTEinschalt;
    m_schritt.TAussen = aussentemperatur(stunde);
    m_kollektor->kurzrechne(zeit, &m_schritt);

    const size_t h = static_cast<size_t>(stunde);
    // Flow and inlet go back along with the outlet, because the hourly model may change both; the
    // minute step returns only the outlet.
    s.Kapazitaetsstrom = m_schritt.Kapazitaetsstrom;
    s.TAus = m_schritt.TAus;
    s.TEin = m_schritt.TEin;
    s.Einstrahlung = m_tabelle.GVerschattet[h] * m_tabelle.Bezugsflaeche * m_parameter.Anzahl;
    // Unlike in the minute step, the pipe losses come off here: 200 W/K over 10 K less 100 W and
    // 50 W leaves 1850 W.
    s.Nutzleistung =
        (s.TAus - s.TEin) * s.Kapazitaetsstrom - m_schritt.QRohrverlustAussen - m_schritt.QRohrverlustInnen;

    // Areas come from the table at each call, not from the totals that a full initrechne stores
    // for the minute step.
    const double brutto = m_tabelle.Bruttoflaeche * m_parameter.Anzahl;
    const double bezug = m_tabelle.Bezugsflaeche * m_parameter.Anzahl;
    const auto setze = [this](TErgebnis e, double wert) { m_ergrecs[e]->Wert = wert; };
    setzeStrahlung(h, brutto, bezug);
    setzeRohrverluste();
    setze(ErgThermisch, m_schritt.QKollektorverlust + s.Zusatzverlust);
    setze(ErgVorlauf, m_schritt.TAus);
    setze(ErgMittel, m_schritt.TMittel);
    setze(ErgMaximum, 0.0);
    setze(ErgRuecklauf, m_schritt.TEin);
    setze(ErgIam, m_tabelle.KDirekt[h]);
  } catch (const std::exception&) {
    stundenfehler();
  }
}

// The irradiation of the hour on the areas [W] and the optical loss.
inline void TKollkreis::setzeStrahlung(size_t h, double brutto, double bezug) {
  const auto setze = [this](TErgebnis e, double wert) { m_ergrecs[e]->Wert = wert; };
  setze(ErgGeneigtSpez, m_tabelle.GGeneigt[h]);
  setze(ErgVerschattetSpez, m_tabelle.GVerschattet[h]);
  setze(ErgBrutto, m_tabelle.GGeneigt[h] * brutto);
  setze(ErgBruttoVersch, m_tabelle.GVerschattet[h] * brutto);
  setze(ErgBezug, m_tabelle.GGeneigt[h] * bezug);
  setze(ErgBezugVersch, m_tabelle.GVerschattet[h] * bezug);
  // Light that gets past the shading but isn't absorbed: (800 - 600) on a reference area of 10
  // gives 2000.
  setze(ErgOptisch, (m_tabelle.GVerschattet[h] - m_tabelle.GAbsorbiert[h]) * bezug);
}

// The pipe losses of the step.
inline void TKollkreis::setzeRohrverluste() {
  m_ergrecs[ErgRohrAussen]->Wert = m_schritt.QRohrverlustAussen;
  m_ergrecs[ErgRohrInnen]->Wert = m_schritt.QRohrverlustInnen;
}

// The first error of a run is kept in the error list; later ones would only
// repeat it step by step. A minute step also reports it as a calculation
// error at once; the hourly run leaves it to the report after the run.
void TKollkreis::merkeFehler(const TSimZeit& zeit, const std::string& text, bool melden) {
  // Minute and hourly steps share this flag, so after a first error neither adds an entry nor
  // reports one until a full initrechne clears it.
  if (m_fehlerGemerkt) return;
  m_fehlerGemerkt = true;
  const std::string meldung = Kennung.Name.str() + " : " + text;
  TErrorRec fehler;
  ErrorRecSetzen(fehler, FehlerRechenfehler, meldung, Kennung.Name.str(), {}, zeit.MinuteDesJahres);
  m_fehler.push_back(std::move(fehler));
  DebugMeldung(meldung);
  if (melden) meldeRechenfehler(0, zeit);
}
