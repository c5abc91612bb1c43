/*
 * Computes which part of the beam and diffuse radiation reaches a collector plane past horizon,
 * obstacles and overhang. setparams takes over tilt, latitude and the sun values; vorausrechne
 * then fills twelve monthly diffuse factors and, once the sun is known, an hourly beam factor for
 * the year, which getparams hands on. During a simulation initrechne prepares the run and rechne
 * turns the same factors into shaded shares, keeping the beam factor for the steps of one hour.
 * Factors are 1 for no shading and 0 for full shading; the results are one minus that. Parameters
 * hold obstacle angles in degrees, but limit angles, tilt and sun position in radians.
 */
#include "plugins/solarbasis/verschattung.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double GradProRad = 180.0 / pi;

// collectorlib's class-table row of the shading.
constexpr const char* Klassengruppe = "Verschattung";
constexpr const char* Klassenname = "Tverschattung";
constexpr int32_t Klassenindex = 7;

constexpr uint16_t ArtHaus = 1;
constexpr uint16_t ArtBaum = 2;

// Result records, in the order init registers them.
constexpr size_t ErgDirekt = 0;
constexpr size_t ErgDiffus = 1;

// The sun azimuth [°] rounded to whole degrees within −180 to 180, so that
// every value of the sun series finds its horizon entry; a value that is
// no number counts as south.
int32_t ganzzahligerAzimut(double grad) {
  // The remainder of an infinite or undefined value is NaN, and converting NaN to an integer is
  // undefined behaviour.
  if (!std::isfinite(grad)) return 0;
  // remainder folds into −180 to 180, for example 190 to −170, so that azimuth + 180 is an index
  // from 0 to 360.
  return static_cast<int32_t>(std::nearbyint(std::remainder(grad, 360.0)));
}

// A factor outside [0, 1] points to wrong obstacle data; the computation
// goes on with it. welcher: "1" diffuse, "2" beam.
void meldeFaktorfehler(const char* welcher) {
  MeldungsDialog(Format(_("Rechenfehler %s bei Verschattung"), {welcher}), mtError, mbOKOnly, 0, mbOK);
}

// Both azimuth limits and the top belong to the obstacle. The range does not wrap, so an obstacle
// across ±180° takes two places. hoehe is the sun's altitude for the beam, but the horizon as
// raised so far for the diffuse share.
bool deckt(const TVerschattungsobjekt& objekt, int32_t azimut, double hoehe) {
  return objekt.Art > 0 && objekt.AzimutVon <= azimut && azimut <= objekt.AzimutBis && hoehe <= objekt.Hoehenwinkel;
}

}  // namespace

void TVerschattung::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                         int32_t x, int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  // The order of these two calls has to match ErgDirekt and ErgDiffus, by which rechne finds its
  // records.
  fuegeErgebnisHinzu(m_ergrecs, 12, ErgrecNichtAusgeben, N_("Verschattungsgrad - direkte Einstrahlung"),
                     N_("Direktversch."), 0);
  fuegeErgebnisHinzu(m_ergrecs, 12, ErgrecNichtAusgeben, N_("Verschattungsgrad - diffuse Einstrahlung"),
                     N_("Diffusversch."), 0);
  RegistriereSchrittzustand(&m_letzterFaktor, sizeof m_letzterFaktor);
  // Parameter block, results and step state are set up in either case; only the identity is left
  // to a full init.
  if (!voll) return;
  Kennung.Name = "Verschattung";
  Kennung.Klassengruppe = Klassengruppe;
  Kennung.Klassenname = Klassenname;
  Kennung.Klassenindex = Klassenindex;
  Kennung.AnzahlUnterkomponenten = 0;
  Kennung.Bibliotheksstatus = 1;
}

void TVerschattung::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  TVerschattungsparameter& p = m_parameter;
  p.Breitengrad = 40.5;
  p.Vorhanden = 0;
  p.AnzahlObjekte = 0;
  // A loop by reference would bind to doubles that may be misaligned in the packed block.
  for (size_t i = 0; i < std::extent_v<decltype(p.Horizont)>; ++i) p.Horizont[i] = 0.0;  // packed: by index
  // Clearing the kind is enough to empty a place, because deckt rejects kind 0 before anything
  // else in it is used.
  for (TVerschattungsobjekt& objekt : p.Objekte) objekt.Art = 0;
  p.VonOben = 0;
  p.UntererGrenzwinkel = pi / 4;
  p.ObererGrenzwinkel = pi / 3;
}

void TVerschattung::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<TVerschattungsdaten>(daten);
  if (satz == nullptr) return;
  const TVerschattungsdaten& d = *satz;
  m_neigung = d.Neigung;
  // The tilt above is taken over even without a site; sun values and latitude then stay as they
  // were.
  if (d.Standort == nullptr) return;
  // Keeps the address of the site's pointer, which is followed anew at each read, so the site data
  // have to outlive their use here.
  m_wetter = d.Standort->Stundenwerte;
  m_parameter.Breitengrad = d.Standort->Breitengrad;
  // A new sun or latitude makes the kept factor stale; −1 matches no hour.
  m_faktorStunde = -1;
}

void TVerschattung::getparams(TSatz daten) {
  auto* satz = empfangeSatz<TVerschattungsdaten>(daten);
  if (satz == nullptr) return;
  TVerschattungsdaten& d = *satz;
  // The record points into this component, so it is valid only as long as the component lives, and
  // the values are those of the last vorausrechne.
  d.Direktfaktoren = &m_direktfaktoren;
  d.Diffusfaktoren = m_diffusfaktoren;
}

void TVerschattung::getmaininfo(TMainInfo&) {}

bool TVerschattung::getladeinfoKopf(TKomponentenpuffer& puffer) {
  SchreibeLadespalte(puffer, _("Bezeichnung"), "", LadespalteText);
  return true;
}

bool TVerschattung::getladeinfoZeile(Ladeinfo& info) {
  AddLadeinfoZeile(info, Kennung.Name.str());
  return true;
}

void TVerschattung::berechneDiffusfaktoren() {
  const TVerschattungsparameter& p = m_parameter;
  // An overhang hides the sky above the mean of its two limit angles.
  const double ueberhang = 90.0 - (p.UntererGrenzwinkel + p.ObererGrenzwinkel) / 2.0 * GradProRad;
  double summe = 0.0;
  for (size_t monat = 0; monat < 12; ++monat) {
    // The mean hidden elevation over the 360 whole-degree azimuths, against
    // the 90° of an open sky.
    double verdeckt = 0.0;
    // Starts at −179 because −180 is the same direction as 180; counting both would give 361
    // azimuths against a divisor of 360.
    for (int32_t azimut = -179; azimut <= 180; ++azimut) {
      double hoehe = p.Horizont[azimut + 180];
      for (const TVerschattungsobjekt& objekt : p.Objekte) {
        // hoehe rises from place to place, so the order counts: a tree of 50 % and 45° lifts 0° to
        // 22.5°, and a house of 20° after it no longer adds anything.
        if (!deckt(objekt, azimut, hoehe)) continue;
        if (objekt.Art == ArtHaus) hoehe = objekt.Hoehenwinkel;
        else if (objekt.Art == ArtBaum) hoehe += (objekt.Hoehenwinkel - hoehe) * objekt.Monatsverschattung[monat] / 100.0;
      }
      // The strip hidden from above adds to the one hidden from below. Where they overlap, 90° is
      // the most that can be hidden: 60° + 37.5° counts as 90°.
      if (p.VonOben) hoehe = std::min(hoehe + ueberhang, 90.0);
      verdeckt += hoehe;
    }
    const double faktor = 1.0 - verdeckt / (360.0 * 90.0);
    if (faktor > 1.0 || faktor < 0.0) meldeFaktorfehler("1");
    m_diffusfaktoren[monat] = faktor;
    summe += faktor;
  }
  m_jahresmittel = summe / 12.0;
}

double TVerschattung::ueberhangfaktor(double sonnenhoehe) const {
  const double unten = m_parameter.UntererGrenzwinkel, oben = m_parameter.ObererGrenzwinkel;
  // Tested before the equal limits, so a sun below a sharp edge still gets the full beam.
  if (sonnenhoehe < unten) return 1.0;
  if (sonnenhoehe > oben || oben <= unten) return 0.0;  // equal limits: a sharp edge, no 0/0
  // The overhang's shadow on a plane of tilt β grows from nothing at the
  // lower limit to the whole plane at the upper one; its depth at altitude
  // α is sin(α − L) / sin(β + α) in units of the overhang's reach.
  const double schatten = std::sin(sonnenhoehe - unten) / std::sin(m_neigung + sonnenhoehe);
  const double ganzerSchatten = std::sin(oben - unten) / std::sin(m_neigung + oben);
  // The overhang's reach cancels in the quotient, which is why no length is needed.
  return 1.0 - schatten / ganzerSchatten;
}

// Takes the month from 1 to 12 and both angles in radians. Besides returning the factor it leaves
// it in m_letzterFaktor, the registered step state.
double TVerschattung::Direktfaktor(int32_t monat, double sonnenazimut, double sonnenhoehe) {
  if (monat < 1 || monat > 12) throw std::out_of_range("Direktfaktor: Monat ausserhalb 1 bis 12");
  const TVerschattungsparameter& p = m_parameter;
  const int32_t azimut = ganzzahligerAzimut(sonnenazimut * GradProRad);
  // South of the equator the horizon data are turned by half a circle.
  int32_t i = azimut;
  // The two branches keep the result within −179 to 180: 0 becomes 180, 1 becomes −179 and both
  // ends become 0.
  if (p.Breitengrad < 0.0) i = azimut <= 0 ? azimut + 180 : azimut - 180;
  const double hoehe = sonnenhoehe * GradProRad;

  double f = 0.0;
  // A sun exactly level with the horizon is still visible, whereas one level with an obstacle's
  // top is covered by deckt.
  if (p.Horizont[i + 180] <= hoehe) {
    f = 1.0;
    for (const TVerschattungsobjekt& objekt : p.Objekte) {
      if (!deckt(objekt, i, hoehe)) continue;
      if (objekt.Art == ArtHaus) f = 0.0;
      else if (objekt.Art == ArtBaum) f *= (100.0 - objekt.Monatsverschattung[monat - 1]) / 100.0;
      // Once the factor is 0 no further tree can change it.
      if (f == 0.0) break;
    }
    if (f > 1.0 || f < 0.0) meldeFaktorfehler("2");
  }
  if (p.VonOben) f *= ueberhangfaktor(sonnenhoehe);
  m_letzterFaktor = f;
  return f;
}

// Checks neither the pointer nor the hour; both callers ask sonneBekannt() first.
double TVerschattung::sonnenwert(TWetterreihe reihe, int32_t stunde) const {
  return (**m_wetter)[static_cast<size_t>(reihe) * StundenImJahr + static_cast<size_t>(stunde)];
}

void TVerschattung::vorausrechne(void*, bool&, void*) {
  // Comes before the question for the sun, so monthly factors and the yearly mean exist without
  // weather data as well.
  berechneDiffusfaktoren();
  if (!sonneBekannt()) return;
  // An hourly clock through the year gives each hour its month.
  TSimZeit uhr;
  SetzeZeit(1, 1, 0, 0, 60, uhr);
  SetzeMinute(uhr.Zaehler, uhr);
  // The clock starts at minute 0 and the loop ends when it returns there, so the condition can
  // only be tested after a step.
  do {
    const int32_t stunde = uhr.MinuteDesJahres / 60;
    const double hoehe = sonnenwert(ReiheSonnenhoehe, stunde);
    m_direktfaktoren[static_cast<size_t>(stunde)] =
        hoehe > 0.0 ? Direktfaktor(uhr.Monat, sonnenwert(ReiheSonnenazimut, stunde), hoehe) : 1.0;
    NaechsterSchritt(uhr);
  } while (uhr.MinuteDesJahres != 0);
}

void TVerschattung::initrechne(bool voll, void* daten) {
  // Parameters may have changed since vorausrechne, and rechne reads the monthly factors directly.
  berechneDiffusfaktoren();
  m_faktorStunde = -1;
  m_verwaltung.Flag[0] = m_parameter.Vorhanden;
  m_verwaltung.Flag[1] = m_parameter.Vorhanden;
  m_verwaltung.Flag[2] = 1;
  m_verwaltung.Flag[3] = 0;
  if (voll) TStdKomp::initrechne(voll, daten);
}

void TVerschattung::rechne(const TSimZeit& zeit, void*) {
  if (!sonneBekannt()) return;
  try {
    const int32_t stunde = zeit.MinuteDesJahres / 60;
    const double hoehe = sonnenwert(ReiheSonnenhoehe, stunde);
    double direkt = 0.0;
    if (hoehe > 0.0) {
      // Sun and month are the same for all steps within an hour of the year, so the obstacles are
      // searched once per hour.
      if (stunde != m_faktorStunde) {
        m_stundenfaktor = Direktfaktor(zeit.Monat, sonnenwert(ReiheSonnenazimut, stunde), hoehe);
        m_faktorStunde = stunde;
      }
      // Direktfaktor sets this itself, but it is not called for the later steps of an hour.
      m_letzterFaktor = m_stundenfaktor;
      direkt = 1.0 - m_stundenfaktor;
    } else {
      m_letzterFaktor = 1.0;
    }
    m_ergrecs[ErgDirekt]->Wert = direkt;
    // at() throws for a month outside 1 to 12, even for 0, where the subtraction wraps to a huge
    // index. The handler below turns that into a reported error of the step.
    m_ergrecs[ErgDiffus]->Wert = 1.0 - m_diffusfaktoren.at(static_cast<size_t>(zeit.Monat) - 1);
  } catch (...) {
    meldeRechenfehler(0, zeit);
  }
}

void TVerschattung::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TSchattenDlg", *this, code, daten);
}

void TVerschattung::SchreibeBericht(pugi::xml_node& bericht) {
  // Creates the group first, so a report without shading data still contains it, empty.
  const pugi::xml_node felder = XMLGruppe(bericht);
  const TVerschattungsparameter& p = m_parameter;
  if (!p.Vorhanden) return;
  TBerichtSchreiber schreiber;
  schreiber.XMLZeile(felder, "Titel", _("Verschattung") + ": " + Uebersetze(Kennung.Name.str()), "LL_TEXT");

  // The picture goes to the temporary folder under a name of its own, so
  // that two shadings never share a file; without one, or when it cannot be
  // saved, "-".
  const std::string bild = GespeichertesBerichtsbild(getBild(), this, Kennung.Klassenname.str(), ".bmp");
  schreiber.XMLZeile(felder, "Bild", bild, "LL_IMAGE");
  // The appending calls extend the row written last, so they have to follow the picture row
  // directly.
  schreiber.XMLZeileErgaenzen("leer1", ",", "LL_TEXT");
  schreiber.XMLZeileErgaenzen("Zwischentitel", " ", "LL_TEXT");
  schreiber.XMLTextWertErgaenzen(_("Verschattung von oben"), p.VonOben ? _("vorhanden") : _("nicht vorhanden"));
  if (p.VonOben) {
    schreiber.XMLTextWert(felder, MitDoppelpunkt(_("unterer Grenzwinkel")),
                          WertMitEinheit("Gr", -1, p.UntererGrenzwinkel * GradProRad));
    schreiber.XMLTextWert(felder, MitDoppelpunkt(_("oberer Grenzwinkel")),
                          WertMitEinheit("Gr", -1, p.ObererGrenzwinkel * GradProRad));
  }
  // The mean comes from the last computation of the diffuse factors, which therefore has to
  // precede the report.
  schreiber.XMLTextWert(felder, MitDoppelpunkt(_("Reduzierung der diffusen Strahlung")),
                        WertMitEinheit("PP", -1, 1.0 - m_jahresmittel));
}

void TVerschattung::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TStdKomp::getVerwaltungsrec(rec);
  // Replaces the folder after the base class has filled the record; the path is expected to end in
  // a separator.
  rec.Ordner = Pfade().Komponentenpfad + UnterOrdner().VerschattungOrdner;
}
