// The weather component: identity, defaults, the exchange with the system
// and serving the hours of a run.
#include "plugins/presetlib/wetter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <typeinfo>

#include "foundation/anlagen/systemblock.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/presetlib/ergebnisangebot.h"
#include "plugins/solarbasis/sonnenstand.h"

namespace {

constexpr double GradProRad = 180.0 / std::numbers::pi;
constexpr int32_t Klassenindex = 23;

// Result records of the hourly block, in the order of the series they show.
enum : size_t {
  ErgTemperatur, ErgGlobal, ErgDirekt, ErgDiffus, ErgHoehe, ErgAzimut, ErgWind, ErgKt, AnzahlBlockergebnisse
};
// The measured-data records in m_ergMess.
enum : size_t { MessT, MessG, MessTVorh, MessGVorh, MessWind, MessWindVorh };

// Hour h (from 0) of series k of the block.
double wert(const TStundenwerte& block, int32_t reihe, int32_t h) {
  return block[static_cast<size_t>(reihe * StundenImJahr + h)];
}

// The noon sun altitude at the winter solstice [°]: 90° − |φ| + δ on day 355
// in the north, 90° − |φ| − δ on day 172 in the south; −1 when the sun stays
// below the horizon or the value rounds to 90° or more.
double minSonnenhoehe(double breitengrad) {
  const double c = breitengrad > 0 ? std::numbers::pi / 2 - std::abs(breitengrad) + solarDeclination(355)
                                   : std::numbers::pi / 2 - std::abs(breitengrad) - solarDeclination(172);
  if (c <= 0) return -1;
  const double grad = c * GradProRad;
  return std::nearbyint(grad) >= 90 ? -1 : grad;
}

// The cold-water temperatures of the two seasons from the hourly outside
// temperature: three quarters of one season's mean plus a quarter of the
// other's, rounded to half a degree, at least 1 °C. The cold season is the
// hours 0 to 1920 and 6301 to 8759, the warm one the hours between.
void kaltwasser(const TStundenwerte& block, double& februar, double& august) {
  double winter = 0, sommer = 0;
  int32_t nWinter = 0, nSommer = 0;
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    if (h <= 1920 || h >= 6301) {
      winter += wert(block, ReiheTemperatur, h);
      ++nWinter;
    } else {
      sommer += wert(block, ReiheTemperatur, h);
      ++nSommer;
    }
  }
  februar = std::max(1.0, std::nearbyint((3 * winter + sommer) / 2 / nWinter) / 2);
  august = std::max(1.0, std::nearbyint((3 * sommer + winter) / 2 / nSommer) / 2);
}

}  // namespace

void TWetter::seturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdWetterdatei) {
    TStdKompNonUI::seturkompdata(id, daten);
    return;
  }
  if (daten == nullptr) return;
  m_parameter.Wetterdatei = static_cast<const ShortString<255>*>(daten)->str();
  bool bereit = false;
  vorausrechne(nullptr, bereit, nullptr);
}

void TWetter::showdialog(int32_t& code, void* daten) { OeffneKomponentendialog("TWetterDlg", *this, code, daten); }

void TWetter::getSpeedButtonName(std::string& name) {
  TStdKompNonUI::getSpeedButtonName(name);
  if (messdatenMitWetter()) name = Grossbuchstaben(Kennung.Klassenname.str() + "_spbtnMessdaten");
}

void TWetter::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                   int32_t y) {
  TStdKompNonUI::init(voll, name, fenster, owner, x, y);
  if (typeid(*this) != typeid(TWetter)) return;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  setzeBlock(nullptr);
  gibErgrecsFrei();
  registriereErgebnisse();

  m_palettenbildNummer = 1;
  const std::string datei = m_parameter.Wetterdatei.str();
  std::error_code fehler;
  m_palettenbeschriftung = std::filesystem::is_regular_file(datei, fehler)
                               ? MitDoppelpunkt(_("Klimadaten")) + " " + std::filesystem::path(datei).filename().string()
                               : _("Klimadaten laden");
  Kennung.Name = "Klima";
  m_verwaltung.Flag[3] = 0;
  if (!voll) return;
  Kennung.Typ = "";
  Kennung.Hersteller = "Norditalien 45.000N 8.000E";  // the bundled file's site; a load puts in its own
  Kennung.Klassenindex = Klassenindex;
  Kennung.Klassengruppe = "Wetter";
  Kennung.Klassenname = "TWetter";
  Kennung.AnzahlUnterkomponenten = 0;
}

void TWetter::registriereErgebnisse() {
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecImmerAusgeben, N_("AuSZentemperatur"), N_("T-W auSZen"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 34, ErgrecImmerAusgeben, N_("Globalstrahlung horizontal"), N_("G-W horizontal"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 34, ErgrecNichtAusgeben, N_("Direktstrahlung horizontal"), N_("G-W direkt"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 34, ErgrecNichtAusgeben, N_("Diffusstrahlung horizontal"), N_("G-W diffus"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 13, ErgrecNichtAusgeben, N_("Sonnenstand : HoEhe"), N_("SonnenhoEhe"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 13, ErgrecNichtAusgeben, N_("Sonnenstand Azimut"), N_("Azimut"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 16, ErgrecAusgeben, N_("Windgeschwindigkeit"), N_("v-Wind"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 12, ErgrecImmerAusgeben, N_("KT "), N_("kt-W"), 0);
  std::fill(std::begin(m_ergMess), std::end(m_ergMess), -1);
  if (!Pfade().DatenimportSichtbar) return;
  const auto mess = [&](int32_t art, const char* lang, const char* kurz) {
    return fuegeErgebnisHinzu(m_ergrecs, art, ErgrecNichtAngeboten, lang, kurz, 0);
  };
  m_ergMess[MessT] = mess(0, N_("AuSZentemperatur gemessen"), N_("T-W auSZen Mess."));
  m_ergMess[MessG] = mess(34, N_("Globalstrahlung horizontal gemessen"), N_("G-W horizontal Mess."));
  m_ergMess[MessTVorh] = mess(12, N_("AuSZentemperatur Messwerte vorhanden"), N_("T-W auSZen Messw. vorh."));
  m_ergMess[MessGVorh] = mess(12, N_("Globalstrahlung horizontal Messwerte vorhanden"), N_("G-W hor. Messw. vorh."));
  m_ergMess[MessWind] = mess(16, N_("Windgeschwindigkeit gemessen"), N_("v-Wind Mess."));
  m_ergMess[MessWindVorh] = mess(12, N_("Windgeschwindigkeit Messwerte vorhanden"), N_("v-Wind Messw. vorh."));
}

void TWetter::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKompNonUI::setzedefaultwerte(modus, daten);
  if (modus != 0 && modus != 1) return;
  m_parameter = TWetterParameter{};
  m_parameter.Wetterdatei = StandardWetterdatei;
  m_parameter.Hersteller = "Morvek";
  m_parameter.Normaussentemperatur = -14;
  m_parameter.NormTempAusMinimum = 1;
  Kennung.Dateiname = StandardWetterdatei;
}

void TWetter::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<TWetterAuswahl>(daten);
  if (satz == nullptr) return;
  const TWetterAuswahl& auswahl = *satz;
  if (auswahl.Wetterdatei.leer()) return;
  m_parameter.Wetterdatei = auswahl.Wetterdatei;
  loeseDateiAuf();
  double temperatur = 0;
  if (leseAuslegungstemperatur(temperatur)) {
    m_parameter.NormTempAusMinimum = 0;
    m_parameter.Normaussentemperatur = temperatur;
  } else {
    m_parameter.NormTempAusMinimum = 1;
    m_parameter.Normaussentemperatur = -14;
  }
  m_parameter.Standort = auswahl.Standort;
}

void TWetter::getparams(TSatz daten) {
  auto* satz = empfangeSatz<TWetterDaten>(daten);
  if (satz == nullptr) {
    MeldungsDialog(_("weather: invalid Value"), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  TWetterDaten& w = *satz;
  w.Breitengrad = m_parameter.Breitengrad;
  w.Laengengrad = m_parameter.Laengengrad;
  w.JahressummeGlobal = m_parameter.JahressummeGlobal;
  w.JahressummeDiffus = m_parameter.JahressummeDiffus;
  w.MittlereTemperatur = m_parameter.MittlereTemperatur;
  w.Zeitverschiebung = m_parameter.Zeitverschiebung;
  w.Standort = m_parameter.Standort;
  w.Zeitbezug = m_parameter.Zeitbezug;
  w.MinSonnenhoehe = minSonnenhoehe(m_parameter.Breitengrad);
  w.Normaussentemperatur = GibNormaussentemperatur();
  w.KaltwasserFebruar = w.KaltwasserAugust = 0;
  if (m_block != nullptr) {
    w.Stundenwerte = &m_block;
    for (int32_t tag = 0; tag < 365; ++tag) {
      double summe = 0;
      for (int32_t h = tag * 24; h < tag * 24 + 24; ++h) summe += wert(*m_block, ReiheTemperatur, h);
      w.Tagesmittel[tag] = summe / 24;
    }
    kaltwasser(*m_block, w.KaltwasserFebruar, w.KaltwasserAugust);
  } else {
    w.Stundenwerte = nullptr;
  }
  w.Messdaten = m_messdaten;
  w.MitWind = m_mitWind ? 1 : 0;
  w.MitFeuchte = m_mitFeuchte ? 1 : 0;
}

void TWetter::done() {
  setzeBlock(nullptr);
  m_messTemperatur.reset();
  m_messGlobal.reset();
  m_messWind.reset();
  TStdKompNonUI::done();
}

bool TWetter::getWetterort(void* daten) {
  if (daten == nullptr) return false;
  auto& auswahl = *static_cast<TWetterAuswahl*>(daten);
  auswahl.Wetterdatei = m_parameter.Wetterdatei;
  auswahl.Standort = m_parameter.Standort;
  return true;
}

void TWetter::initrechne(bool voll, void* daten) {
  m_stundeGeschrieben = KeineStunde;
  if (voll) TStdKompNonUI::initrechne(voll, daten);
}

void TWetter::rechne(const TSimZeit& zeit, void* schritt) { serviere(zeit, static_cast<double*>(schritt)); }

void TWetter::kurzrechne(const TSimZeit& zeit, void* schritt) {
  const TSimZeit kopie = zeit;
  serviere(kopie, static_cast<double*>(schritt));
}

// Every minute step of an hour gets that hour's values, no interpolation; a
// pre-run's minutes lie at the end of the year and get its last hours.
void TWetter::serviere(const TSimZeit& zeit, double* werte) {
  if (m_block == nullptr) return;  // the systems do not run without weather
  const TStundenwerte& b = *m_block;
  const int32_t h = zeit.MinuteDesJahres / 60;
  if (werte != nullptr) {
    werte[0] = wert(b, ReiheGlobal, h);
    werte[5] = wert(b, ReiheTemperatur, h);
  }
  // The results are the hour's: written in its first step, they stand for
  // its other steps.
  if (h == m_stundeGeschrieben) return;
  m_stundeGeschrieben = h;
  m_ergrecs[ErgTemperatur]->Wert = wert(b, ReiheTemperatur, h);
  m_ergrecs[ErgGlobal]->Wert = wert(b, ReiheGlobal, h);
  m_ergrecs[ErgDirekt]->Wert = wert(b, ReiheDirekt, h);
  m_ergrecs[ErgDiffus]->Wert = wert(b, ReiheDiffus, h);
  m_ergrecs[ErgKt]->Wert = wert(b, ReiheKlarheitsindex, h);
  m_ergrecs[ErgHoehe]->Wert = wert(b, ReiheSonnenhoehe, h) * GradProRad;
  m_ergrecs[ErgAzimut]->Wert = wert(b, ReiheSonnenazimut, h) * GradProRad;
  const auto messwert = [&](const std::unique_ptr<TMessreihe>& reihe, size_t wertIndex, size_t vorhIndex) {
    if (!reihe || m_ergMess[wertIndex] < 0) return;
    const double v = (*reihe)[static_cast<size_t>(h)];
    const bool gueltig = MesswertGueltig(v);
    m_ergrecs[static_cast<size_t>(m_ergMess[wertIndex])]->Wert = gueltig ? v : 0.0;
    m_ergrecs[static_cast<size_t>(m_ergMess[vorhIndex])]->Wert = gueltig ? 1.0 : 0.0;
  };
  messwert(m_messTemperatur, MessT, MessTVorh);
  messwert(m_messGlobal, MessG, MessGVorh);
  messwert(m_messWind, MessWind, MessWindVorh);
  m_ergrecs[ErgWind]->Wert = m_windBedienen ? wert(b, ReiheWind, h) : 0.0;
}

void TWetter::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKompNonUI::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}

void TWetter::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TStdKompNonUI::getVerwaltungsrec(rec);
  rec.Ordner = Pfade().Wetterpfad;
}

// Components saved up to format 1008 had no design temperature of their
// own: the system's heating demand answers exchange id 3 with its design
// outside temperature, -1000 meaning it has none.
void TWetter::konvertieren(int32_t art, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  const int32_t version = Kennung.Version;
  TStdKompNonUI::konvertieren(art, gespeicherteGroesse, puffer);
  if (version > 1008) return;
  constexpr uint8_t DatenIdNormaussentemperatur = 3;
  double anfrage[2] = {-1000, -14};
  double temperatur = -14;
  if (m_owner != nullptr) {
    m_owner->geturkompdata(DatenIdNormaussentemperatur, anfrage);
    if (anfrage[0] != -1000) temperatur = anfrage[0];
  }
  m_parameter.Normaussentemperatur = temperatur;
  m_parameter.NormTempAusMinimum = 0;
}

double TWetter::GibNormaussentemperatur() {
  return m_parameter.NormTempAusMinimum == 1 ? MinimaleTemperatur() : m_parameter.Normaussentemperatur;
}

double TWetter::MinimaleTemperatur() {
  double minimum = 1000;
  if (m_block == nullptr) return minimum;
  for (int32_t h = 0; h < StundenImJahr; ++h) minimum = std::min(minimum, wert(*m_block, ReiheTemperatur, h));
  return minimum;
}

void TWetter::setzeBlock(std::unique_ptr<TStundenwerte> block) {
  m_stundenwerte = std::move(block);
  m_block = m_stundenwerte.get();
  m_stundeGeschrieben = KeineStunde;
}

bool TWetter::messdatenMitGlobal() const { return m_messdaten != nullptr && m_messdaten->MitGlobalstrahlung != 0; }

bool TWetter::messdatenMitWetter() const {
  return m_messdaten != nullptr && (m_messdaten->MitGlobalstrahlung != 0 || m_messdaten->MitAussentemperatur != 0 ||
                                    m_messdaten->MitFeuchte != 0 || m_messdaten->MitWind != 0);
}
