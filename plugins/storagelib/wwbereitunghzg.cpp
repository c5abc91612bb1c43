// The charging system with space heating: its places, defaults and run
// set-up, and its picture. The step is in wwbereitunghzg_schritt.cpp.
#include "plugins/storagelib/wwbereitunghzg.h"

#include <filesystem>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/storagelib/speicherzeichnen.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]
constexpr double SolarLegionellenStart = 65.0;
constexpr double KesselLegionellenStart = 20.0;
constexpr double Starttemperatur = 20.0;  // [°C]
// The boiler heats a boiler stage in half an hour, twice as fast with a
// circulation loop; its design flow spreads by 20 K, a tank connection's
// flow by 40 K.
constexpr double Aufheizzeit = 1800.0;     // [s]
constexpr double KesselSpreizung = 20.0;   // [K]
constexpr double LadeSpreizung = 40.0;     // [K]
// A tank connection's flow may fill at most 1/1.5 of the boiler stage in a
// 6-minute step; above that it fills the stage in 900 s.
constexpr double LadeSchritt = 6 * 60.0;   // [s]
constexpr double LadeFuellgrenze = 1.5;
constexpr double LadeFuellzeit = 900.0;    // [s]

constexpr TPlatzregel Plaetze[] = {
    {"externerWT", "TexternerWT", "Externer WaErmetauscher", true},
    {"WWsporvat", "Twwspeicherorvat", "WW-Bereitschaftsspeicher", true},
    {"WWsporvat", "Twwspeicherorvat", "Solar beheizter VorwaErmspeicher", true},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"Heizkreis", "THeizkreis", "Heizkreis", true},
};

// Whether the tank shows its reheating pair on its picture's right edge.
bool NachheizungRechts(TAbstractKomp* tank) {
  TBild* bild = tank != nullptr ? tank->getBild() : nullptr;
  if (bild == nullptr) return false;
  OrvatAnschlussorte orte{};
  tank->geturkompdata(DatenIdAnschlussorte, &orte);
  return orte.Nachheizung.Vorhanden && orte.Nachheizung.Oben.X == bild->Breite();
}

}  // namespace

const TWWbereiterBiv::TKlasse& TwwbereiterundHzg::Klasse() const {
  static const TKlasse k{24,   "TWWbereiterundHzg", "Biv. Warmwasserbereitung mit zwei WW-Speichern", Dialogname,
                         300,  165, 3, "/", Plaetze, false, false, true, "", sizeof(TWWbereiterBivdata), "WWbereiterundHzg", true};
  return k;
}

void TwwbereiterundHzg::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y) {
  TWWbereiterBiv3::init(voll, name, fenster, owner, x, y);
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(1, ErgrecImmerAusgeben, N_("WWB Solar Energie an Heizkreis"), N_("WWB S E an HK"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("WWB Solar Energie an Warmwasser"), N_("WWB S E an WW"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Kessel an Warmasser"), N_("Kess  an WW"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Kessel an Hzg"), N_("Kess an Hzg"), 0);
  ergebnis(1, ErgrecNichtAusgeben, N_("Energie an Legionellen -b"), N_("Energ an Leg-b"), 0);
  ergebnis(1, ErgrecNichtAusgeben, N_("Energie an Legionellen -s"), N_("Energ an Leg-s"), 0);
  RegistriereSchrittzustand(&m_hzPuffer, sizeof m_hzPuffer);
  // The pair of the two-tank system is not this one's.
  setPosition(0, 0);
}

void TwwbereiterundHzg::setzedefaultwerte(int32_t modus, void* daten) {
  TWWbereiterBiv::setzedefaultwerte(modus, daten);
  if (modus == 0 || modus == 1) {
    TWWbereiterBivdata& p = m_parameter;
    p.PSpezifisch = 0;
    p.PVolumenstrom = 600.0;
    p.PProzSpez = 2.1;
    p.SSpezifisch = 0;
    p.SVolumenstrom = 600.0;
    p.SProzSpez = 2.1;
    p.Beimischung = 1;
    p.Drehzahlgeregelt = 0;
    p.PMinVol = 0.3;
    p.PMaxVol = 1.0;
    p.Reserve184 = 0.3;
    p.Reserve192 = 1.0;
    p.TVorlaufMax = 65.0;
    p.Ladezeit = 3600.0;
    p.SollTempFest = 60.0;
    p.SollTempFestGewaehlt = 0;
    p.Legionellenschaltung = 0;
    Tlegionellendata& l = p.Legionellen;
    l.Schutztemperatur = 60.0;
    l.Startzeit = 120;
    l.Haltezeit = 0;
    l.MaxDauer = 3600;
    l.Erkennung = 1;
    std::fill(std::begin(l.Wochentage), std::end(l.Wochentage), uint8_t{1});
    m_heizwertUnten = true;
    return;
  }
  if (modus != 4) return;
  const std::string datei = Pfade().Komponentenpfad + UnterOrdner().WaermetauscherOrdner + WTVorlage;
  std::error_code fehler;
  if (Waermetauscher() != nullptr && std::filesystem::is_regular_file(datei, fehler)) {
    TAbstractKomp* wt = Waermetauscher();
    ersetzeAusDateiMitMeldung(wt, datei, false);
  }
  if (daten != nullptr) m_parameter.Legionellenschaltung = static_cast<const Vorgabesatz*>(daten)->Leg == 1 ? 1 : 0;
}

void TwwbereiterundHzg::setzekomponenten() {
  setzeMarkierung(Markierung);
  // The legionella piping is drawn, and the outlet of the legionella
  // connection corrected, whether the protection is on or not.
  bindeStufen(1, 1);
}

void TwwbereiterundHzg::getmaininfo(TMainInfo& info) {
  for (size_t i : {size_t{PlatzKesselstufe}, size_t{PlatzSolarstufe}, size_t{PlatzBrenner}, size_t{PlatzHeizkreis}})
    if (TAbstractKomp* k = Platz(i)) k->getmaininfo(info);
  uebernimmEinsparung(info);
}

void TwwbereiterundHzg::initrechne(bool voll, void* daten) {
  if (daten == nullptr) return;
  setzeMarkierung(Markierung);
  TWWBereitungHzgStart& r = *static_cast<TWWBereitungHzgStart*>(daten);
  beginneLauf(static_cast<TWWBereitungStart*>(&r));
  sendeAnschluesse(1, 1);

  m_hkStart = Heizkreisauslegung{};
  m_hkStart.Raumtemperatur = r.HzWert;
  m_hkStart.Heizlast = r.HzLast;
  if (TAbstractKomp* hk = Heizkreis()) hk->initrechne(voll, &m_hkStart);
  r.HzKreise = (m_hkStart.HTAktiv != 0 ? 1 : 0) + (m_hkStart.NTAktiv != 0 ? 2 : 0);

  const uint8_t leg = m_parameter.Legionellenschaltung;
  fuelleSpeicherStart(m_speicherStart, leg, leg, r.Zirkulation);
  if (TAbstractKomp* kesselstufe = Platz(PlatzKesselstufe)) kesselstufe->initrechne(voll, &m_speicherStart);
  m_solarStart = OrvatAuslegung{};
  fuelleSpeicherStart(m_solarStart, leg, 0, 0);
  m_solarStart.DTBeladungAus = r.DTAus;
  m_solarStart.DTBeladungEin = r.DTEin;
  if (TAbstractKomp* solarstufe = Platz(PlatzSolarstufe)) solarstufe->initrechne(voll, &m_solarStart);

  starteWT(voll);
  starteKessel(voll);
  r.MHzAuslegung = m_hkStart.MaxMassenstrom;
  r.PVolumenstromAus = m_parameter.PVolumenstrom;

  setzeStartwerte(m_solar, SolarLegionellenStart);
  setzeStartwerte(m_speicher, KesselLegionellenStart);
  m_hk = Heizkreisschnittstelle{};
  m_hzPuffer = 0;
  beendeStart(voll, daten);
  m_kessel.TVorlauf = Starttemperatur;
}

void TwwbereiterundHzg::starteWT(bool voll) {
  // The primary flow stays as set: the specific flows of this system are
  // shares of the largest hourly flow, taken every step.
  m_parameter.VMittel = m_start->Tagesvolumen / 24.0 * 1000.0;
  starteWTMit(voll, m_parameter.PVolumenstrom, 1);
}

void TwwbereiterundHzg::starteKessel(bool voll) {
  const TWWBereitungHzgStart& r = hzgStart();
  const double volumen = m_speicherStart.Gesamtvolumen;  // the boiler stage's [m³]
  m_kesselStart = TKesselAuslegung{};
  double ww = volumen * 1000.0 * cpWasser * (r.TWarmSoll - r.TKalt) / Aufheizzeit;
  if (r.Zirkulation != 0) ww *= 2;
  m_kesselStart.Leistung2 = ww;
  m_kesselStart.Leistung3 = r.HzLast;
  m_kesselStart.Volumenstrom = (r.HzLast + ww) / cpWasser / KesselSpreizung;
  m_kesselStart.Vorrang = 1;
  m_kesselStart.Volumenstromregelung = 0;
  if (TAbstractKomp* kessel = Kessel()) kessel->initrechne(voll, &m_kesselStart);
  m_ladestrom = m_kesselStart.Leistung / cpWasser / LadeSpreizung;
  if (volumen * 1000.0 / LadeFuellgrenze < m_ladestrom * LadeSchritt) m_ladestrom = volumen * 1000.0 / LadeFuellzeit;
  uebernimmBrennstoff();
}

void TwwbereiterundHzg::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TPunkt c0{};
  bildAnlegen(ursprung, c0);
  const TPunkt p{ursprung.X, ursprung.Y + 100};
  const TPunkt heizkreis{p.X, p.Y - 220};
  zeichnePlatz(PlatzHeizkreis, heizkreis, p, flag);
  if (TBild* bild = getBild()) {
    // The two heating pipes lead off to the left of the picture, in its own
    // coordinates.
    for (int32_t hoehe : {p.Y - 99, p.Y - 125})
      zeichneRohr(bild->Zeichenflaeche(), p.X - 300 - ursprung.X, hoehe - ursprung.Y, p.X - 50 - ursprung.X,
                  hoehe - ursprung.Y, rohrVoll);
  }
  const TPunkt wt{ursprung.X + 100, ursprung.Y + 105};
  const TPunkt c2 = zeichnePlatz(PlatzWT, wt, wt, flag);
  const TPunkt c4 = zeichneStufen(c2, {c2.X, ursprung.Y}, flag);
  setzeWTAnTank(PlatzSolarstufe, wt, flag);
  // The boiler stands beside the boiler stage, covering none of it, on the
  // side its reheating pair leaves: left of it the pair's pipes end at the
  // boiler's casing (which reaches its right edge), right of it they turn
  // into the boiler's flow and return.
  const TPunkt kessel{NachheizungRechts(Platz(PlatzKesselstufe)) ? c4.X : c2.X - KesselbildBreite, ursprung.Y + 20};
  zeichnePlatz(PlatzBrenner, kessel, c4, flag);
  setzeKesselAnTank(PlatzKesselstufe);
  // The heating circuit's branches down to the boiler, through the valve:
  // those a run has set up, before a run those the circuit's picture shows.
  TAbstractKomp* kreis = Heizkreis();
  TBild* bild = getBild();
  if (kreis != nullptr && bild != nullptr) {
    int32_t kreise = HzKreise();
    if (Start() == nullptr) {
      uint8_t art = HeizkreisBeide;
      kreis->geturkompdata(DatenIdHeizkreisart, &art);
      kreise = (art != HeizkreisNurNT ? 1 : 0) + (art != HeizkreisNurHT ? 2 : 0);
    }
    Zeichne3WegeVentil(*bild, (kreise & 1) != 0, (kreise & 2) != 0,
                       {heizkreis.X - ursprung.X, heizkreis.Y + HeizkreisbildHoehe - ursprung.Y},
                       {kessel.X - ursprung.X, kessel.Y - ursprung.Y});
  }
  untenRechts = c4;
}
