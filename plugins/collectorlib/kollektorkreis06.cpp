// The target-temperature collector loop as a component: identity,
// sub-components and results, defaults, configuration, the preparation and
// end of a run, and the operations its solar circuit calls.
#include "plugins/collectorlib/kollektorkreis06.h"

#include <cstring>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

constexpr const char* Bezeichnung = "Kollektorkreis";
constexpr const char* Detailschluessel = "KK";

enum TPlatz : size_t { PlatzKreis, PlatzWT };
constexpr TPlatzregel Plaetze[] = {
    {ZeileKollkreis.Klassengruppe, ZeileKollkreis.Klassenname, "Standardkollektorkreis", true},
    {"externerWT", "TexternerWT", N_("Kollektorkreis WaErmetauscher")},
};

constexpr double Wasserkapazitaet = 4180.0;  // [J/(kg K)], 1 kg per litre
// Design power of the exchanger per m² of collector area [W/m²].
constexpr double WTLeistungProFlaeche = 500.0;
// Flows of the two charging stations [l/min of water].
constexpr double StationDurchfluss[] = {10.0, 30.0};

}  // namespace

TKollektorkreis06Parameter StandardKollektorkreis06Parameter() {
  TKollektorkreis06Parameter p{};
  p.Volumenstrom = 40.0;
  p.VolumenstromSpezifisch = 1;
  p.Glykolanteil = 0.4;
  p.SekVolumenstrom = 40.0;
  p.SekVolumenstromSpezifisch = 1;
  p.DTEin = 8.0;
  p.DTAus = 3.0;
  p.TZielRelativ = 10.0;
  p.TZielAbsolut = 60.0;
  p.MatchflowDT = 20.0;
  p.MatchflowSchwelle = 45.0;
  p.MinFaktor = 0.15;
  p.MaxFaktor = 3.0;
  p.FuehlerumschaltDT = 20.0;
  p.Ausschaltleistung = 250.0;
  return p;
}

double StationKapazitaetsstrom(uint8_t station) {
  return StationDurchfluss[station == 1 ? 1 : 0] * Wasserkapazitaet / 60.0;
}

void TKollektorkreis06::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y) {
  m_kreis = m_wt = nullptr;
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(1, ErgrecImmerAusgeben, N_("Vom Kollektorkreis abgegebene Energie"), N_("E-KK"), 199);
  ergebnis(5, ErgrecImmerAusgeben, N_("Kollektorkreisnutzungsgrad"), N_("Nutz Koll"), 0);
  ergebnis(0, ErgrecAusgeben, N_("Kollektorkreis-Bezugstemperatur"), N_("T-KK Ein/Aus"), 0);
  ergebnis(17, ErgrecAusgeben, N_("T Koll out"), N_("T Koll out"), 0);
  ergebnis(6, ErgrecAusgeben, N_("Volumenstrom"), N_("Volumenstrom"), 0);
  ergebnis(12, ErgrecAusgeben, N_("Regel-Faktor"), N_("Regel-Faktor"), 0);
  RegistriereSchrittzustand(&m_zustand, sizeof m_zustand);
  Kennung.Name = Bezeichnung;
  if (!voll) return;

  Kennung.Klassengruppe = ZeileKollektorkreis06.Klassengruppe;
  Kennung.Klassenname = ZeileKollektorkreis06.Klassenname;
  Kennung.Klassenindex = ZeileKollektorkreis06.Zeile;
  Kennung.Typ = "";
  Kennung.Hersteller = "";
  m_station = false;
  for (const TPlatzregel& platz : Plaetze) erzeugeNaechstenPlatz(platz.Name, x, y);
  m_imSolarkreis = m_letzterKreis = false;
  setzekomponenten();
}

std::span<const TPlatzregel> TKollektorkreis06::Platzregeln() const { return Plaetze; }

void TKollektorkreis06::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  TKollektorkreis06Parameter& p = m_parameter;
  if (modus == 0 || modus == 1) {
    const uint8_t station = p.Station;
    p = StandardKollektorkreis06Parameter();
    p.Station = station;
    return;
  }
  if (modus != 4 || daten == nullptr) return;
  const auto& v = *static_cast<const Vorgabesatz*>(daten);
  UebernimmVorlagenkreis(p, v);
  switch (v.KFDREHZAHL) {
    case 0:
      p.Drehzahlgeregelt = 0;
      break;
    case 1:
      p.Drehzahlgeregelt = 1;
      p.MinFaktor = v.KFPumpeMin / 100.0;
      break;
    case 2:
      p.Drehzahlgeregelt = 1;
      p.TZielRelativ = 10.0;
      break;
    default:  // the other modes keep the pump control
      break;
  }
}

void TKollektorkreis06::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<TKollektorkreis06Konfig>(daten);
  if (satz == nullptr) {
    ZeigeNachricht(_("Anbindung Kollektorkreis : keine Parameter"));
    return;
  }
  if (satz->Wetter != nullptr) m_wetter = satz->Wetter;
  if (m_wt == nullptr) return;
  std::string schluessel;
  m_wt->getDetailschluessel(schluessel);
  TWTParameter wt;
  wt.PumpeRechts = 1;
  wt.Detailschluessel = schluessel;
  wt.PumpeLinks = 1;
  m_wt->setparams(&wt);
}

void TKollektorkreis06::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                              TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TKollektorkreis06::setzekomponenten() {
  m_kreis = m_unterkomponenten.size() > PlatzKreis ? m_unterkomponenten[PlatzKreis].get() : nullptr;
  if (m_kreis) m_kreis->setzekomponenten();
  m_wt = m_unterkomponenten.size() > PlatzWT ? m_unterkomponenten[PlatzWT].get() : nullptr;
  setzeDetailnamen();
}

void TKollektorkreis06::setzeDetailnamen() {
  const int32_t index = getDetailindex();
  const auto benenne = [&](TAbstractKomp& k) {
    k.setDetailschluessel(Detailschluessel);
    k.setDetailindex(index);
    ErgrecNamenMitDetail(k);
  };
  benenne(*this);
  if (m_kreis) benenne(*m_kreis);
  if (m_wt == nullptr) return;
  benenne(*m_wt);
  if (!m_station) return;
  // The station is no component of its own: its exchanger is not reached by
  // the dialogs' previous and next steps.
  TVerwaltungsrec v;
  m_wt->getVerwaltungsrec(v);
  v.Flag[3] = 0;
  m_wt->setVerwaltungsrec(v);
}

void TKollektorkreis06::geturkompdata(uint8_t id, void* daten) {
  switch (id) {
    case DatenIdKollektorflaeche:
      if (daten) *static_cast<double*>(daten) += m_a;
      return;
    case DatenIdBruttoflaeche:
      if (m_kreis) m_kreis->geturkompdata(id, daten);
      return;
    case DatenIdKreisSumme:
      if (daten) {
        auto* werte = static_cast<double*>(daten);
        werte[0] += Bezugsflaeche();
        werte[3] += JahresenergieKK();
      }
      return;
    default:
      TStdKomp::geturkompdata(id, daten);
  }
}

// The loop answers its own ids; the others reach neither the base nor the
// sub-components, which the owner addresses directly.
void TKollektorkreis06::seturkompdata(uint8_t id, void*) {
  switch (id) {
    case DatenIdKreisOhneWT:
      m_station = false;
      if (m_unterkomponenten.size() > PlatzWT) m_unterkomponenten[PlatzWT].reset();  // done, then freed
      setzekomponenten();
      break;
    case DatenIdSolarstation:
      m_station = true;
      break;
    case DatenIdHerstellerregelung:
      m_parameter.Herstellerregelung = 1;
      break;
    default:
      break;
  }
}

void TKollektorkreis06::vorausrechne(void* daten, bool& bereit, void* lage) {
  if (m_kreis == nullptr) return;
  TKollkreisEinstellung einstellung;
  einstellung.Standort = m_wetter;
  m_kreis->setparams(&einstellung);
  m_kreis->vorausrechne(nullptr, bereit, lage);
  (void)daten;
}

void TKollektorkreis06::initrechne(bool voll, void* daten) {
  const TKollektorkreis06Parameter& p = m_parameter;
  m_auslegung = static_cast<TKollektorkreis06Auslegung*>(daten);
  m_zustand = TSchrittzustand{};
  m_zustand.Kreis.TAus = 20.0;
  m_fehlerGemeldet = m_stundenfehler = false;

  m_durchfluss = TKollkreisDurchfluss{};
  m_durchfluss.Spezifisch1 = p.VolumenstromSpezifisch;
  m_durchfluss.Glykolanteil = p.Glykolanteil;
  m_durchfluss.Volumenstrom1 = p.Volumenstrom / 3600.0;
  if (m_kreis) m_kreis->initrechne(voll, &m_durchfluss);
  m_cNenn = m_durchfluss.Kapazitaetsstrom1;
  m_a = m_durchfluss.Gesamtflaeche;
  m_cFest = p.Volumenstrom / 3600.0 * Wasserkapazitaet;
  if (m_auslegung) {
    m_auslegung->Flaeche = m_a;
    m_auslegung->Volumenstrom = p.VolumenstromSpezifisch ? p.Volumenstrom * m_a / 3600.0 : p.Volumenstrom / 3600.0;
  }

  m_modellKA = 0.0;
  if (m_wt) {
    m_wtStart = TexternerWTStart{};
    m_wtStart.PMax = WTLeistungProFlaeche * m_a;
    m_wtStart.MaxVol = p.MaxFaktor;
    if (m_station) {
      double kA = StationKapazitaetsstrom(p.Station);
      m_wt->seturkompdata(DatenIdFesterKAWert, &kA);
    }
    m_wt->initrechne(voll, &m_wtStart);
    m_modellKA = m_wtStart.kA;
    if (m_modell)
      m_modell->SetKA(m_modellKA);
    else
      m_modell = std::make_unique<::Waermetauscher>(m_modellKA);
  }
  m_volumenstrom = p.VolumenstromSpezifisch ? p.Volumenstrom * m_a : p.Volumenstrom;
  m_spezVolumenstrom = m_a > 1e-8 ? m_volumenstrom / m_a : 0.0;
  if (voll) TStdKomp::initrechne(voll, daten);
}

void TKollektorkreis06::nachrechne(int32_t wert) {
  m_modell.reset();
  if (m_zustand.NichtKonvergiert > 0) {
    const std::string text = Kennung.Name.str() + " : " +
                             Format(_("Solarstation: %s Zeitschritte ohne Konvergenz nach 11 DurchlaEufen"),
                                    {std::to_string(m_zustand.NichtKonvergiert)});
    merkeFehler(text, 0);
    DebugMeldung(text);
  }
  if (m_stundenfehler) ZeigeNachricht(_("Fehler in kollektorkreis 06 - kurzrechne"));
  TStdKomp::nachrechne(wert);
}

void TKollektorkreis06::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TKollektorkreis06Dlg", *this, code, daten);
}

void TKollektorkreis06::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}

void TKollektorkreis06::TSSchnellauslegung(int32_t modus, void* daten) {
  if (m_kreis) m_kreis->TSSchnellauslegung(modus, daten);
}

double TKollektorkreis06::Bezugsflaeche() {
  auto* kreis = dynamic_cast<TKollkreis*>(m_kreis);
  return kreis ? kreis->Bezugsflaeche() : 0.0;
}

double TKollektorkreis06::EinstrahlungBezug() { return m_kreis ? KollkreisEinstrahlungBezug(*m_kreis) : 0.0; }

double TKollektorkreis06::Rohrverluste() {
  auto* kreis = dynamic_cast<TKollkreis*>(m_kreis);
  return kreis ? kreis->Rohrverluste() : 0.0;
}

double TKollektorkreis06::JahresenergieKK() const {
  return m_ergrecs.empty() ? 0.0 : m_ergrecs[ErgEnergie]->Jahr;
}

void TKollektorkreis06::KollkreisMainInfo(TMainInfo& ziel) {
  TMainInfo info{};
  if (m_kreis) m_kreis->getmaininfo(info);
  ziel = info;
}

void TKollektorkreis06::setzeKollkreisAnzeigeflag(bool flag) {
  if (m_kreis) m_kreis->setAnzeigeflag(flag);
}
