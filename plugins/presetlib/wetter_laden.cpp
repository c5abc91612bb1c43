// The weather component: finding and loading the weather file, the sun and
// irradiance split of every hour, merging measured data, and the design
// outdoor temperature of the file's header.
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/variantenfenster.h"
#include "plugins/presetlib/ergebnisangebot.h"
#include "plugins/presetlib/strahlungsaufteilung.h"
#include "plugins/presetlib/wetter.h"
#include "plugins/presetlib/wetterdateisuche.h"
#include "plugins/solarbasis/sonnenstand.h"
#include "plugins/wetterdateien/wbvkopf.h"
#include "plugins/wetterdateien/wetterkomp2.h"

namespace fs = std::filesystem;

namespace {

constexpr double RadProGrad = std::numbers::pi / 180.0;

bool dateiVorhanden(const std::string& datei) {
  std::error_code fehler;
  return !datei.empty() && fs::is_regular_file(datei, fehler);
}

std::string endungKlein(const std::string& datei) {
  std::string endung = fs::path(datei).extension().string();
  for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return endung;
}

double& reihe(TStundenwerte& block, int32_t k, int32_t h) { return block[static_cast<size_t>(k * StundenImJahr + h)]; }

constexpr double GroessteTemperatur = 70.0;  // [°C] beyond any weather on earth, either sign
constexpr double GroessterWind = 100.0;      // [m/s] beyond any gust measured

// Refuses an hour that no weather gives: an outside temperature beyond
// ±70 °C, a global irradiance below 0 or above the extraterrestrial
// irradiance of its day, a wind speed below 0 or above 100 m/s (a wrong
// unit, a damaged file, a missing value written as a number). A year run on
// it would report nonsense as results. The hours are checked as the run
// gets them, measured hours in place of the file's; the message names the
// file the first such hour (counted from 1) came from. A value that is no
// number fails as well. `quelle` names the file of an hour's temperature,
// irradiance or wind (0, 1, 2).
bool werteMoeglich(const TStundenwerte& block, bool mitWind, bool mitFeuchte,
                   const std::function<std::string(int32_t h, int reihe)>& quelle) {
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const size_t i = static_cast<size_t>(h);
    const double temperatur = block[static_cast<size_t>(ReiheTemperatur * StundenImJahr) + i];
    const double global = block[static_cast<size_t>(ReiheGlobal * StundenImJahr) + i];
    const double wind = block[static_cast<size_t>(ReiheWind * StundenImJahr) + i];
    const double feuchte = block[static_cast<size_t>(ReiheFeuchte * StundenImJahr) + i];
    const double extraterrestrisch = extraterrestrialIrradiance(h / 24 + 1);
    std::string text;
    int reihe = 0;
    if (!(std::abs(temperatur) <= GroessteTemperatur)) {
      text = Format(_("Stunde %d: AuSZentemperatur %.5g %s auSZerhalb von %.5g bis %.5g %s"),
                    {h + 1, temperatur, "°C", -GroessteTemperatur, GroessteTemperatur, "°C"});
    } else if (!(global >= 0.0 && global <= extraterrestrisch)) {
      text = Format(_("Stunde %d: Globalstrahlung %.5g %s auSZerhalb von %.5g bis %.5g %s"),
                    {h + 1, global, "W/m²", 0.0, extraterrestrisch, "W/m²"});
      reihe = 1;
    } else if (mitWind && !(wind >= 0.0 && wind <= GroessterWind)) {
      text = Format(_("Stunde %d: Windgeschwindigkeit %.5g %s auSZerhalb von %.5g bis %.5g %s"),
                    {h + 1, wind, "m/s", 0.0, GroessterWind, "m/s"});
      reihe = 2;
    } else if (mitFeuchte && !(feuchte >= 0.0 && feuchte <= 1.0)) {
      text = Format(_("Stunde %d: Relative Feuchte %.5g %s auSZerhalb von %.5g bis %.5g %s"),
                    {h + 1, feuchte * 100.0, "%", 0.0, 100.0, "%"});
      reihe = 3;
    }
    if (text.empty()) continue;
    MeldungsDialog(_("UnmoEgliche Werte in den Klimadaten") + "\r\n" + quelle(h, reihe) + "\r\n" + text, mtError,
                   mbOKOnly, 0, mbOK);
    return false;
  }
  return true;
}

}  // namespace

void TWetter::vorausrechne(void* daten, bool& bereit, void* lage) {
  m_stundeGeschrieben = KeineStunde;  // the block and its measured hours may change
  m_windBedienen = true;
  bereit = false;
  if (daten == nullptr) setzeBlock(nullptr);
  if (lage != nullptr) m_messdaten = static_cast<const TDatenimportRec*>(lage);
  if (m_messdaten != nullptr && m_messdaten->Aktiv == 0) m_messdaten = nullptr;

  if (m_messdaten != nullptr) {
    const struct {
      uint8_t genutzt;
      const char* messwert;
      const char* vorhanden;
    } spalten[] = {{m_messdaten->MitAussentemperatur, "T-W auSZen Mess.", "T-W auSZen Messw. vorh."},
                   {m_messdaten->MitGlobalstrahlung, "G-W horizontal Mess.", "G-W hor. Messw. vorh."},
                   {m_messdaten->MitWind, "v-Wind Mess.", "v-Wind Messw. vorh."}};
    for (const auto& s : spalten) {
      if (s.genutzt == 0) continue;
      BieteAn(findeErgrecKurz(s.messwert));
      BieteAn(findeErgrecKurz(s.vorhanden));
    }
    BieteAn(findeErgrecKurz("v-Wind"));
  }
  if (messdatenMitWetter()) {
    const TMessspalte spalten[] = {{"T-W auSZen", m_messdaten->MitAussentemperatur != 0, &m_messTemperatur},
                                   {"G-W horizontal", m_messdaten->MitGlobalstrahlung != 0, &m_messGlobal},
                                   {"WGS", m_messdaten->MitWind != 0, &m_messWind}};
    // Without the measured data it was asked for, a run would look like one
    // on measured weather and be one on the file's.
    if (!LeseMessreihen(m_messdaten->Datei.str(), spalten)) return;
  } else {
    m_messTemperatur.reset();
    m_messGlobal.reset();
    m_messWind.reset();
  }

  if (!loeseDateiAuf()) return;
  bereit = ladeDatei(m_parameter.Wetterdatei.str());
}

bool TWetter::SucheWetterdatei(std::string& datei) { return ::SucheWetterdatei(datei); }

// A full path is taken as it stands. A name without one, or with a relative
// one, is looked up in the weather folders only: read against the working
// folder it would give a run other weather depending on where it started.
std::string TWetter::gefundeneDatei() {
  std::string datei = m_parameter.Wetterdatei.str();
  if ((fs::path(datei).is_absolute() && dateiVorhanden(datei)) || ::SucheWetterdatei(datei)) return datei;
  return {};
}

// A file that cannot be found fails the load with the message. Only the
// windowed program lets the user choose another one then; a batch run opens
// no dialog.
bool TWetter::loeseDateiAuf() {
  std::string datei = gefundeneDatei();
  if (datei.empty()) {
    MeldungsDialog(_("Klimadaten nicht gefunden") + "\r\n" + m_parameter.Wetterdatei.str(), mtError, mbOKOnly, 0,
                   mbOK);
    if (!Pfade().MitOberflaeche) return false;
    int32_t code = 0;
    showdialog(code, nullptr);
    datei = gefundeneDatei();
    if (datei.empty()) return false;
  }
  m_parameter.Wetterdatei = datei;
  return true;
}

bool TWetter::ladeDatei(const std::string& datei) {
  TWetterKomp2 speicher;
  const std::string endung = endungKlein(datei);
  // A binary file names its columns in its header; the text formats carry
  // temperature and irradiance, and all but ".wet" the wind speed.
  std::string spalten = "nil";
  if (endung == ".wbv" || endung == ".wbs") spalten = speicher.LeseWbvKopf(datei);
  if (GleichOhneGross(spalten, "nil")) {
    if (endung == ".dat" || endung == ".try") spalten = "T;G;WGS";
    else if (endung == ".wet") spalten = "T;G";
  }
  m_mitWind = m_mitFeuchte = false;
  for (const std::string& name : WetterSpaltennamen(spalten)) {
    m_mitWind = m_mitWind || GleichOhneGross(name, "WGS");
    m_mitFeuchte = m_mitFeuchte || GleichOhneGross(name, "F");
  }

  // The columns are asked for by name, so the store's records hold
  // temperature, irradiance, wind and humidity in this order whatever the
  // file's order; a column the file lacks is left out.
  std::string gewuenscht = "T;G";
  if (m_mitWind) gewuenscht += ";WGS";
  if (m_mitFeuchte) gewuenscht += ";F";
  if (speicher.LeseWetterdatei(datei, gewuenscht) != WetterGelesen) return false;
  const size_t spalteFeuchte = m_mitWind ? 3 : 2;
  if (speicher.ErsteStunde > 1 || speicher.LetzteStunde < StundenImJahr) {
    MeldungsDialog(_("Die ausgewaEhlten klimatischen Daten enthalten nicht") + "\r\n" +
                       _("alle benoEtigten Informationen!") + "\r\n" + datei,
                   mtError, mbOKOnly, 0, mbOK);
    return false;
  }
  m_parameter.Breitengrad = speicher.Breite * RadProGrad;
  m_parameter.Laengengrad = speicher.Laenge * RadProGrad;
  m_parameter.Zeitverschiebung = speicher.Zeitkorrektur();
  m_parameter.Zeitbezug = speicher.Zeitbezug;
  m_zeitzone = speicher.Zeitzone;

  auto block = std::make_unique<TStundenwerte>();
  const SunSite ort{m_parameter.Breitengrad, m_parameter.Zeitverschiebung, m_parameter.Zeitbezug != 0};
  double summeT = 0, summeG = 0, summeD = 0;
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const float* werte = speicher.GibStunde(h + 1);
    const double temperatur = werte[0], global = werte[1];
    const HourlySun sonne = sunAndSplit(h + 1, global, ort);
    reihe(*block, ReiheTemperatur, h) = temperatur;
    reihe(*block, ReiheGlobal, h) = global;
    reihe(*block, ReiheDirekt, h) = sonne.beam;
    reihe(*block, ReiheDiffus, h) = sonne.diffuse;
    reihe(*block, ReiheSonnenhoehe, h) = sonne.altitude;
    reihe(*block, ReiheSonnenazimut, h) = sonne.azimuth;
    reihe(*block, ReiheKlarheitsindex, h) = sonne.kt;
    reihe(*block, ReiheWind, h) =
        m_mitWind ? werte[2] : m_parameter.WindMonat[static_cast<size_t>(MonatDerStunde(h + 1))];
    // The files give the relative humidity in per cent.
    reihe(*block, ReiheFeuchte, h) = m_mitFeuchte ? werte[spalteFeuchte] / 100.0 : 0.0;
    summeT += temperatur;
    summeG += global;
    summeD += sonne.diffuse;
  }
  m_parameter.JahressummeGlobal = summeG;
  m_parameter.JahressummeDiffus = summeD;
  m_parameter.MittlereTemperatur = summeT / StundenImJahr;
  setzeBlock(std::move(block));

  if (messdatenMitWetter()) uebernimmMessdaten();
  // The humidity is always the file's: measured data replace only
  // temperature, irradiance and wind.
  if (!werteMoeglich(*m_stundenwerte, m_mitWind || m_messWind != nullptr, m_mitFeuchte,
                     [&](int32_t h, int reihe) {
                       const std::unique_ptr<TMessreihe>* mess[] = {&m_messTemperatur, &m_messGlobal, &m_messWind};
                       if (reihe >= 3) return datei;
                       const std::unique_ptr<TMessreihe>& m = *mess[reihe];
                       return m && MesswertGueltig((*m)[static_cast<size_t>(h)]) ? m_messdaten->Datei.str() : datei;
                     })) {
    setzeBlock(nullptr);
    return false;
  }
  Kennung.Typ = "";
  Kennung.Hersteller = speicher.Standort;
  m_palettenbeschriftung = Kennung.Hersteller.leer()
                               ? _("Klimadaten laden")
                               : MitDoppelpunkt(_("Klimadaten")) + fs::path(datei).filename().string();
  MeldeWetterdatei();
  return true;
}

// A measured hour replaces the file's temperature, irradiance or wind. The
// split of a measured irradiance is computed for the site of the measured
// data; sun altitude, azimuth and kt stay those of the file's site, as do
// the site and annual values of the parameters. The merged annual figures
// are kept beside them for the report and the summary.
void TWetter::uebernimmMessdaten() {
  const TDatenimportRec& e = *m_messdaten;
  double zeitzone = e.Zeitzone;
  if (zeitzone > 12) zeitzone -= 24;  // zones are stored from 0 to 24
  const SunSite ort{e.Breitengrad * RadProGrad, zeitzone - e.Laengengrad / 15.0, m_parameter.Zeitbezug != 0};
  TStundenwerte& block = *m_stundenwerte;
  double summeT = 0, summeG = 0, summeD = 0;
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const size_t i = static_cast<size_t>(h);
    if (m_messTemperatur && MesswertGueltig((*m_messTemperatur)[i])) reihe(block, ReiheTemperatur, h) = (*m_messTemperatur)[i];
    if (m_messGlobal && MesswertGueltig((*m_messGlobal)[i])) {
      const double global = (*m_messGlobal)[i];
      const HourlySun sonne = sunAndSplit(h + 1, global, ort);
      reihe(block, ReiheGlobal, h) = global;
      reihe(block, ReiheDirekt, h) = sonne.beam;
      reihe(block, ReiheDiffus, h) = sonne.diffuse;
    }
    if (m_messWind && MesswertGueltig((*m_messWind)[i])) reihe(block, ReiheWind, h) = (*m_messWind)[i];
    summeT += reihe(block, ReiheTemperatur, h);
    summeG += reihe(block, ReiheGlobal, h);
    summeD += reihe(block, ReiheDiffus, h);
  }
  m_gemischtMittel = summeT / StundenImJahr;
  m_gemischtGlobal = summeG;
  m_gemischtDiffus = summeD;
}

void TWetter::MeldeWetterdatei() {
  const std::string name = fs::path(m_parameter.Wetterdatei.str()).filename().string();
  Kennung.Dateiname = name;
  if (TVariantenfenster* fenster = AlsVariantenfenster(getFensterHandleRef())) fenster->MeldeKlimadatei(name);
}

bool TWetter::leseAuslegungstemperatur(double& temperatur) {
  temperatur = 0;
  const std::string datei = gefundeneDatei();
  if (datei.empty()) return false;
  TWetterKomp2 speicher;
  if (speicher.LeseWetterdatei(datei, speicher.SpaltenDerDatei(datei)) != WetterGelesen) return false;
  temperatur = speicher.Auslegungstemperatur;
  return temperatur < -0.00001 || temperatur > 0.0001;
}

bool TWetter::DateiHatAuslegungstemperatur() {
  double temperatur = 0;
  return leseAuslegungstemperatur(temperatur);
}

double TWetter::AuslegungstemperaturDerDatei() {
  double temperatur = 0;
  leseAuslegungstemperatur(temperatur);
  return temperatur;
}

void TWetter::SchreibeAuslegungstemperatur(TWetter& komponente, double temperatur) {
  const std::string datei = komponente.gefundeneDatei();
  SchreibeWbvAuslegungstemperatur(datei.empty() ? komponente.m_parameter.Wetterdatei.str() : datei, temperatur);
}
