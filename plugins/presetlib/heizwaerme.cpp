// The heating demand: identity, defaults, the exchange with its owner, the
// preparation of a run and the time step.
#include "plugins/presetlib/heizwaerme.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/tagestexte.h"
#include "plugins/presetlib/ergebnisangebot.h"

namespace {

constexpr int32_t Klassenindex = 1;
constexpr uint8_t DatenIdNormaussentemperatur = 3;
constexpr int32_t FehlerMonatswerte = 6001;
constexpr int32_t FehlerAnpassung = 6002;

// Result records in the order of registration.
enum : size_t { ErgBedarf, ErgMessung, ErgMessungVorhanden };

}  // namespace

const std::array<TFenstertyp, 8> Fenstertypen = {{
    {N_("2 Scheiben-Isolierglas, unbeschichtet, Normalglas"), 0.77, 2.0},
    {N_("3 Scheiben-Isolierglas, unbeschichtet, Normalglas"), 0.48, 1.75},
    {N_("1 Scheiben-Floatglas, unbeschichtet, Normalglas"), 0.86, 3.0},
    {N_("1 Scheiben-Floatglas, beschichtet"), 0.61, 5.0},
    {N_("2 Scheiben-Isolierglas, beschichtet"), 0.62, 2.5},
    {N_("Sonnenschutzreflexionsglas (gold) 66/44"), 0.44, 3.5},
    {N_("Sonnenschutzreflexionsglas (gold) 49/34"), 0.34, 3.5},
    {N_("2 Scheiben-Absorptionsglas"), 0.48, 1.75},
}};

const TDatenimportRec* THeizwaerme::HeizMessdaten() const {
  return m_messdaten != nullptr && m_messdaten->Aktiv != 0 && m_messdaten->MitHeizung != 0 ? m_messdaten : nullptr;
}

void THeizwaerme::geturkompdata(uint8_t id, void* daten) {
  TStdKomp::geturkompdata(id, daten);
  if (daten == nullptr) return;
  THeizwaermeParameter& p = m_parameter;
  switch (id) {
    case DatenIdNormaussentemperatur:
      *static_cast<double*>(daten) = p.Normaussentemperatur;
      break;
    case DatenIdAnlagenstatus:
      static_cast<TAnlagenStatusRec*>(daten)->Nutzwaermebedarf += p.WaermebedarfJaehrlich / 3600;
      break;
    case DatenIdHeizbedarfRechnen: {
      auto& b = *static_cast<THeizwaermeBedarfsBerechnung*>(daten);
      p.Vorgabetyp = b.Vorgabetyp;
      std::copy(&b.Absenkstunden[0][0], &b.Absenkstunden[0][0] + 7 * 24, &p.Absenkstunden[0][0]);
      p.Absenkung = b.Absenkung;
      p.WaermebedarfJaehrlich = b.Jahresbedarf;
      std::copy(b.Vorgegeben.Werte().begin(), b.Vorgegeben.Werte().end(), p.ErzeugerwaermeabgabenMonatlich);
      p.Bruttogeschossflaeche = b.Flaeche;
      p.Norminnentemperatur = b.Raumtemperatur;
      p.Heizgrenztemperatur = b.Heizgrenztemperatur;
      p.Normaussentemperatur = b.Normaussentemperatur;
      RechneNachVorgabetyp(b);
      break;
    }
    case DatenIdHeizbedarfAbfragen: {
      auto& b = *static_cast<THeizwaermeBedarfsBerechnung*>(daten);
      b.Vorgabetyp = p.Vorgabetyp;
      b.Flaeche = p.Bruttogeschossflaeche;
      if (p.Vorgabetyp == 2)
        for (int32_t m = 0; m < 12; ++m) b.Vorgegeben.setWert(m, p.ErzeugerwaermeabgabenMonatlich[m]);
      // The months of the hourly demand also where a design load or an
      // annual demand gives it.
      b.Berechnet.setWerte(BedarfJeMonat());
      break;
    }
    default:
      break;
  }
}

void THeizwaerme::getSpeedButtonName(std::string& name) {
  TStdKomp::getSpeedButtonName(name);
  if (HeizMessdaten() != nullptr) name = Grossbuchstaben(Kennung.Klassenname.str() + "_spbtnMessdaten");
}

void THeizwaerme::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                       int32_t x, int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, N_("HeizwaErmebedarf"), N_("E-Heiz"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecNichtAngeboten, N_("HeizwaErmebedarf gemessen"), N_("E-Heiz Mess."), 0);
  fuegeErgebnisHinzu(m_ergrecs, 12, ErgrecNichtAngeboten, N_("HeizwaErmebedarf Messwerte vorhanden"),
                     N_("E-Heiz Messw. vorh."), 0);
  m_palettenbildNummer = 1;
  m_palettenbeschriftung = _("HeizwaErmebedarf");
  m_monatsfaktoren.fill(1);
  if (!voll) return;
  Kennung.Name = "HeizwaErme";
  Kennung.Klassenindex = Klassenindex;
  Kennung.Klassengruppe = "HeizwaErme";
  Kennung.Klassenname = "THeizwaerme";
  Kennung.AnzahlUnterkomponenten = 0;
}

void THeizwaerme::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  THeizwaermeParameter& p = m_parameter;
  if (modus == 0) {
    p = THeizwaermeParameter{};
    p.Bruttogeschossflaeche = 130;
    p.Normwaermestrombedarf = 50 * p.Bruttogeschossflaeche;
    p.Norminnentemperatur = 21;
    p.Normaussentemperatur = -12;
    p.Heizgrenztemperatur = 14;
    p.Bauweise = 1;
    p.FensteranteilNord = 0.02;
    p.FensteranteilOst = 0.05;
    p.FensteranteilSued = 0.10;
    p.FensteranteilWest = 0.07;
    p.QInnen = 5;
    for (int32_t tag = 1; tag <= 365; ++tag) p.Betriebstage[tag - 1] = tag >= 152 && tag <= 212 ? 0 : 1;
    p.AlleTageGleich = 1;
    for (auto& tag : p.Absenkstunden)
      for (int32_t h = 0; h < 24; ++h) tag[h] = h <= 5 || h == 23 ? 1 : 0;
    p.Absenkung = 5;
  } else if (modus == 4 && daten != nullptr) {
    const auto& vorgabe = *static_cast<const Vorgabesatz*>(daten);
    if (vorgabe.HzgP >= 0) p.Normwaermestrombedarf = vorgabe.HzgP * 1000;
    if (vorgabe.HzgFl >= 0) p.Bruttogeschossflaeche = vorgabe.HzgFl;
  }
}

void THeizwaerme::setparams(TSatz daten) {
  const TWetterDaten* wetter = nullptr;
  if (daten.Ist<TWetterDaten>()) {
    wetter = empfangeSatz<TWetterDaten>(daten);
  } else if (auto* zeiger = empfangeSatz<const TWetterDaten*>(daten)) {
    wetter = *zeiger;
  }
  if (wetter == nullptr) return;
  m_parameter.Normaussentemperatur = wetter->Normaussentemperatur;
  m_breitengrad = wetter->Breitengrad;
  m_laengengrad = wetter->Laengengrad;
  m_zeitverschiebung = wetter->Zeitverschiebung;
  m_zeitbezug = wetter->Zeitbezug;
  m_stundenwerte = wetter->Stundenwerte;
}

void THeizwaerme::getparams(TSatz daten) {
  auto* abfrage = empfangeSatz<THeizwaermeAbfrage>(daten);
  if (abfrage == nullptr) return;
  if (abfrage->Wetter != nullptr) {
    abfrage->Wetter->Breitengrad = m_breitengrad;
    abfrage->Wetter->Stundenwerte = m_stundenwerte;
  }
  abfrage->Messdaten = HeizMessdaten();
}

void THeizwaerme::getmaininfo(TMainInfo& info) {
  const THeizwaermeParameter& p = m_parameter;
  info.Hzgbez = Uebersetze(Kennung.Name.str());
  info.HzgNormaussentemp = p.Normaussentemperatur;
  info.DatenImportHeizung = HeizMessdaten() != nullptr;
  info.Normwaermestrombedarf = p.Normwaermestrombedarf;
  info.WaermebedarfJaehrlich = p.WaermebedarfJaehrlich;
  if (const Ergrec* e = findeErgrecKurz("E-Heiz")) info.EBedarfHzg = e->Jahr;
}

void THeizwaerme::done() {
  m_messung.reset();
  TStdKomp::done();
}

void THeizwaerme::zeichne(TZeichenflaeche*, TPunkt, bool, TPunkt, double) {}

void THeizwaerme::vorausrechne(void* daten, bool& bereit, void* lage) {
  bereit = true;
  if (lage != nullptr) m_messdaten = static_cast<const TDatenimportRec*>(lage);
  if (m_messdaten != nullptr && m_messdaten->Aktiv == 0) m_messdaten = nullptr;
  if (const TDatenimportRec* e = HeizMessdaten()) {
    BieteAn(m_ergrecs[ErgMessung].get());
    BieteAn(m_ergrecs[ErgMessungVorhanden].get());
    m_parameter.Heizgrenztemperatur = e->Heizgrenztemperatur;
    m_parameter.Norminnentemperatur = e->Raumtemperatur;
    m_parameter.Normaussentemperatur = e->Normaussentemperatur;
  }
  if (!LadeMessdaten()) bereit = false;
  const auto* flags = static_cast<const uint8_t*>(daten);
  if (flags == nullptr || flags[0] != 0) BerechneFenstereinstrahlung();
  if (flags == nullptr || flags[1] != 0) m_parameter.WaermebedarfJaehrlich = BerechneBedarf();
  SetzeMesswerteEin();
}

bool THeizwaerme::LadeMessdaten() {
  m_messung.reset();
  const TDatenimportRec* e = HeizMessdaten();
  if (e == nullptr) return true;
  const TMessspalte spalten[] = {{"E-Heiz", true, &m_messung}};
  return LeseMessreihen(e->Datei.str(), spalten);
}

void THeizwaerme::SetzeMesswerteEin() {
  if (!m_messung || HeizMessdaten() == nullptr) return;
  for (size_t h = 0; h < m_bedarf.size(); ++h)
    if (MesswertGueltig((*m_messung)[h])) m_bedarf[h] = (*m_messung)[h];
}

// A run rebuilds the tables from the model (the weather may have changed
// since the preparation) and then puts the measured demand back, so that the
// measured hours drive the run.
void THeizwaerme::initrechne(bool voll, void* daten) {
  const THeizwaermeParameter& p = m_parameter;
  const double pth = p.Normwaermestrombedarf, eth = p.WaermebedarfJaehrlich, f = p.Bruttogeschossflaeche;
  m_volllaststunden = pth > 0 ? static_cast<int32_t>(std::nearbyint(eth / 3600 / pth)) : 0;
  m_spezJahresbedarf = f > 0 ? eth / f : 0.0;
  if (daten != nullptr) {
    auto& d = *static_cast<Heizdaten*>(daten);
    d.Raumtemperatur = p.Norminnentemperatur;
    d.Heizgrenztemperatur = p.Heizgrenztemperatur;
    d.Normaussentemperatur = p.Normaussentemperatur;
    d.Normwaermestrombedarf = pth;
    std::memcpy(d.Betriebstage, p.Betriebstage, sizeof d.Betriebstage);
  }
  if (!voll) return;
  TStdKomp::initrechne(voll, daten);
  BerechneBedarf();
  SetzeMesswerteEin();
}

void THeizwaerme::rechne(const TSimZeit& zeit, void* schritt) {
  const size_t stunde = static_cast<size_t>(zeit.MinuteDesJahres / 60);
  if (schritt != nullptr) {
    auto& s = *static_cast<Heizbedarfsschritt*>(schritt);
    s.Bedarf = m_bedarf[stunde];
    s.Lastanteil = m_lastanteil[stunde];
  }
  m_ergrecs[ErgBedarf]->Wert = m_bedarf[stunde];
  if (m_messung) {
    const double v = (*m_messung)[stunde];
    const bool vorhanden = MesswertGueltig(v);
    m_ergrecs[ErgMessung]->Wert = vorhanden ? v : 0.0;
    m_ergrecs[ErgMessungVorhanden]->Wert = vorhanden ? 1.0 : 0.0;
  }
  TStdKomp::rechne(zeit, schritt);
}

void THeizwaerme::kurzrechne(const TSimZeit& zeit, void* schritt) { rechne(zeit, schritt); }

void THeizwaerme::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}

void THeizwaerme::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("THeizwaermedlg", *this, code, daten);
}

void THeizwaerme::uebernimmDaten(TConfigurationReader* leser) {
  if (leser == nullptr) return;
  THeizwaermeParameter& p = m_parameter;
  int32_t typ = p.Vorgabetyp;
  leser->LeseInteger("Vorgabetyp", typ);
  p.Vorgabetyp = static_cast<uint8_t>(typ);
  std::fill(std::begin(p.ErzeugerwaermeabgabenMonatlich), std::end(p.ErzeugerwaermeabgabenMonatlich), 0.0);
  // The fields of the packed block are read through copies.
  const auto zahl = [&](const char* name, double& feld) {
    double wert = feld;
    leser->LeseFloat(name, wert);
    feld = wert;
  };
  if (typ == 0 || typ == 1) {
    zahl("WaermebedarfJaehrlich", p.WaermebedarfJaehrlich);
  } else if (typ == 2) {
    std::array<double, 12> monate{};
    leser->LeseFloatArray("ErzeugerwaermeabgabenMonatlich", monate);
    std::copy(monate.begin(), monate.end(), p.ErzeugerwaermeabgabenMonatlich);
  } else {
    leser->MeldeFehlend("WaermebedarfJaehrlich|ErzeugerwaermeabgabenMonatlich");
  }
  zahl("Bruttogeschossflaeche", p.Bruttogeschossflaeche);
  zahl("Norminnentemperatur", p.Norminnentemperatur);
  zahl("Normaussentemperatur", p.Normaussentemperatur);
  zahl("Heizgrenztemperatur", p.Heizgrenztemperatur);
  zahl("Normwaermestrombedarf", p.Normwaermestrombedarf);
}

bool THeizwaerme::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  // A check repeated before the next run reports its findings once.
  std::erase_if(m_fehler, [](const TErrorRec& f) { return f.Nummer == FehlerMonatswerte || f.Nummer == FehlerAnpassung; });
  if (!m_plausibel && m_unpassenderMonat >= 0 && m_unpassenderMonat < 12) {
    TErrorRec fehler;
    ErrorRecSetzenFormat(fehler, FehlerMonatswerte,
                         N_("Der HeizwaErmebedarf fuEr den Monat %s passt nicht zum Jahresprofil und zu den "
                            "Klimadaten."),
                         {Monatsname(m_unpassenderMonat)}, Kennung.Klassenname.str());
    m_fehler.push_back(std::move(fehler));
    return false;
  }
  if (m_anpassungGescheitert) {
    TErrorRec fehler;
    ErrorRecSetzenFormat(fehler, FehlerAnpassung,
                         N_("Der NormgebaEudewaErmestrombedarf der HeizwaErme \"%s\" laEsst sich nicht an die "
                            "vorgegebene ErzeugerwaErmeabgabe anpassen."),
                         {Uebersetze(Kennung.Name.str())}, Kennung.Klassenname.str());
    m_fehler.push_back(std::move(fehler));
    return false;
  }
  return true;
}
