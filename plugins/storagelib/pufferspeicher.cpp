// Set-up of the buffer tank: identity and results, defaults, the buffer
// system's configuration, the exchange id, the sizing and the layered model
// of a run, and its dialog.
#include "plugins/storagelib/pufferspeicher.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace {

constexpr double dichteWasser = 1000.0;   // [kg/m3]
constexpr double cpWasser = 4180.0;       // [J/(kg K)]
constexpr double startTemperatur = 20.0;  // sensors at the start of a run [°C]

constexpr int32_t Klassentabellenzeile = 26;
constexpr int32_t ErstesFuehlerergebnis = 5;  // after the layered tank's five results

// Height of the upper flow connection of a tank without boiler connections.
constexpr double HoeheHTOhneKessel = 0.99;

// The scheme's pipe rows are computed for a picture of this height.
constexpr int32_t Bildhoehe = 170;

// The defaults of a new tank; the 40 bytes from DTBUV on stay zero.
TPufferparameter standardparameter() {
  TPufferparameter p{};
  p.Volumenfest = 50;
  p.HdurchD = 1.5;
  p.daemmdicke = 0.1;
  p.daemmlambda = 0.05;
  p.mitKesselbeladung = 1;
  p.volumenSpezifisch = 0;
  p.HKVLoben = 0.99;
  p.VKVLoben = 0.1;
  p.HFKab = 0.9;
  p.TKab = 90;
  p.HKVLunten = 0.4;
  p.HKVLunten2 = 0.4;
  p.VKVLunten = 0.1;
  p.HKRL = 0.01;
  p.VKRL = 0.1;
  p.HFKEinAus = 0.3;
  p.HFKUV = 0.8;
  p.DTKUV = 0;
  p.StatusKUV = 2;
  p.StatusBUV = 2;
  p.HFBUV = 0.9;
  p.HFHTEin = 0.9;
  p.HFHTaus = 0.75;
  p.HFNTEin = 0.65;
  p.HFNTAus = 0.55;
  p.HBHTVL = 0.99;
  p.VBHTVL = 0.1;
  p.HBNTVL = 0.7;
  p.VBNTVL = 0.1;
  p.HBRL = 0.5;
  p.HBRL2 = 0.5;
  p.VBRL = 0.1;
  p.HRL = 0.45;
  p.HRL2 = 0.45;
  p.VRL = 0.1;
  p.HRLunten = 0.01;
  p.VRLunten = 0.1;
  p.DTRLUV = 0;
  p.HFRLUV = 0.4;
  p.StatusRLUV = 3;
  return p;
}

// Sorts the first n entries by ascending height, equal heights in their
// order of registration; the other two arrays follow each entry.
template <size_t N>
void sortiereNachHoehe(std::array<double, N>& hoehe, std::array<double, N>& zweites, std::array<int32_t, N>& nummer,
                       int32_t n) {
  std::vector<size_t> ordnung(static_cast<size_t>(n));
  for (size_t i = 0; i < ordnung.size(); ++i) ordnung[i] = i;
  std::stable_sort(ordnung.begin(), ordnung.end(), [&](size_t a, size_t b) { return hoehe[a] < hoehe[b]; });
  const auto h = hoehe;
  const auto z = zweites;
  const auto k = nummer;
  for (size_t i = 0; i < ordnung.size(); ++i) {
    hoehe[i] = h[ordnung[i]];
    zweites[i] = z[ordnung[i]];
    nummer[i] = k[ordnung[i]];
  }
}

}  // namespace

void TPufferSpeicher::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                           int32_t x, int32_t y) {
  TStandardspeicher2::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  mitKessel = true;
  struct TFuehlerergebnis {
    const char* Kurz;
    const char* Lang;
    uint8_t Ausgabe;
  };
  static constexpr TFuehlerergebnis ergebnisse[] = {
      {N_("T-PSP Koll Ein/Aus"), N_("FuEhler: Kollektorkreisbezugstemperatur"), ErgrecAusgeben},
      {N_("T-PSP KK Ab"), N_("FuEhler: Kollektorkreisabschalttemperatur"), ErgrecAusgeben},
      {N_("T-PSP UV Koll VL"), N_("FuEhler: Umlenkventil Kollektorvorlauf"), ErgrecNichtAusgeben},
      {N_("T-PSP UV Kess VL"), N_("FuEhler: Umlenkventil Brennervorlauf"), ErgrecNichtAusgeben},
      {N_("T-PSP UV RuEcklaEufe"), N_("FuEhler: Umlenkventil RuEcklaEufe"), ErgrecAusgeben},
      {N_("T-PSP HT-HK Ein"), N_("FuEhler: HT-Heizkreis Ein"), ErgrecAusgeben},
      {N_("T-PSP HT-HK Aus"), N_("FuEhler: HT-Heizkreis Aus"), ErgrecAusgeben},
      {N_("T-PSP NT-HK Ein"), N_("FuEhler: NT-Heizkreis Ein"), ErgrecAusgeben},
      {N_("T-PSP NT-HK Aus"), N_("FuEhler: NT-Heizkreis Aus"), ErgrecAusgeben},
  };
  for (const TFuehlerergebnis& e : ergebnisse) fuegeErgebnisHinzu(m_ergrecs, 0, e.Ausgabe, _(e.Lang), e.Kurz, 0);
  RegistriereSchrittzustand(&HTAnforderung, sizeof HTAnforderung);
  RegistriereSchrittzustand(&NTAnforderung, sizeof NTAnforderung);
  mitWT2 = 0;
  mitWT3 = 0;
  if (!voll) return;
  Kennung.Name = "Pufferspeicher";
  Kennung.Hersteller = "";
  Kennung.Typ = "";
  Kennung.Klassenindex = Klassentabellenzeile;
  Kennung.Klassengruppe = "Seravonpufferspeicher";
  Kennung.Klassenname = "TPufferspeicher";
  Kennung.Optionen = "WTU=0;WTO=0";
  Kennung.AnzahlUnterkomponenten = 0;
  Kennung.Bibliotheksstatus = 1;
  Kennung.Auswaehlbar = 1;
}

int32_t TPufferSpeicher::ergebnisVon(TFuehler f) {
  // The results are registered in another order than the sensors.
  static constexpr std::array<int32_t, AnzahlLogischeFuehler> ergebnis = {
      1,  // FKab
      0,  // FKEinAus
      2,  // FKUV
      3,  // FBUV
      5,  // FHTEin
      7,  // FNTEin
      8,  // FNTAus
      6,  // FHTaus
      4,  // FRLUV
  };
  return ErstesFuehlerergebnis + ergebnis[static_cast<size_t>(f)];
}

void TPufferSpeicher::setzedefaultwerte(int32_t modus, void* daten) {
  TStandardspeicher2::setzedefaultwerte(modus, daten);
  if (modus == 0) m_parameter = standardparameter();
}

void TPufferSpeicher::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<TPufferKonfiguration>(daten);
  if (satz == nullptr) return;
  const TPufferKonfiguration& k = *satz;
  static constexpr int32_t kollektormodus[] = {0, 2, 3};
  if (k.Kollektorventil <= 2) m_parameter.StatusKUV = kollektormodus[k.Kollektorventil];
  if (k.Kesselventil == 0) m_parameter.StatusBUV = 0;
  if (k.Ruecklaufventil == 0) m_parameter.StatusRLUV = 0;
  if (k.mitKessel == 0) mitKessel = false;
  setDetailschluessel(Klammerzusatz(k.Name.str()));
  ErgrecNamenMitDetail(*this);
}

void TPufferSpeicher::geturkompdata(uint8_t id, void* daten) {
  if (id == DatenIdAnlagenstatus && daten != nullptr)
    static_cast<TAnlagenStatusRec*>(daten)->Puffervolumen = m_parameter.Volumenfest / 1000.0;
  TStandardspeicher2::geturkompdata(id, daten);
}

void TPufferSpeicher::pruefeAbmessungen() const {
  // Written so that a value that is no number is refused as well.
  if (!(Volumen > 0) || !(m_parameter.HdurchD > 0))
    throw QuelException::Fmt(FehlerRechenfehler,
                             "%s : Volumen und VerhaEltnis HoEhe/Durchmesser des Pufferspeichers muEssen groESZer "
                             "als 0 sein",
                             {Kennung.Name.str()});
}

void TPufferSpeicher::initrechne(bool voll, void* daten) {
  const TPufferparameter& p = m_parameter;
  AnzahlSpeicher = 1;
  m_anschluss = {};
  m_fuehler = {};
  m_auslegung = static_cast<TPufferauslegung*>(daten);
  if (m_auslegung != nullptr) {
    mitHTKreis = m_auslegung->mitHTKreis != 0;
    mitNTKreis = m_auslegung->mitNTKreis != 0;
  }

  Volumen = p.Volumenfest / 1000.0;
  if (p.volumenSpezifisch) Volumen *= m_auslegung != nullptr ? m_auslegung->Kollektorflaeche : 0.0;
  pruefeAbmessungen();
  Durchmesser = std::cbrt(4 * Volumen / (std::numbers::pi * p.HdurchD));
  Querschnittsflaeche = std::numbers::pi * Durchmesser * Durchmesser / 4;
  Hoehe = Durchmesser * p.HdurchD;
  // No insulation thickness counts as no losses, as the combination tanks take it.
  const bool gedaemmt = p.daemmdicke > 0;
  UAWand = gedaemmt ? std::numbers::pi * Durchmesser * Hoehe * p.daemmlambda / p.daemmdicke : 0.0;
  UADeckel = gedaemmt ? p.daemmlambda * Querschnittsflaeche / p.daemmdicke : 0.0;
  UADeckelRel = UADeckel / (Volumen * dichteWasser) / cpWasser * 60;

  m_statusKUV = p.StatusKUV >= 0 && p.StatusKUV <= 3 ? p.StatusKUV : 0;
  m_statusRLUV = p.StatusRLUV;
  if (m_statusRLUV < 0 || m_statusRLUV > 3) {
    DebugMeldung(Kennung.Name.str() + ": StatusRLUV " + std::to_string(m_statusRLUV) +
                 " ist unbekannt, der Lauf rechnet ohne Umlenkventil im RuEcklauf");
    m_statusRLUV = 0;
  }
  // The sensors first: they settle StatusBUV, which the connections follow.
  registriereFuehler();
  registriereAnschluesse();
  m_statusBUV = mitKessel && p.StatusBUV >= 0 && p.StatusBUV <= 3 ? p.StatusBUV : 0;
  fuelleAuslegung();

  HTAnforderung = NTAnforderung = false;
  TStandardspeicher2::initrechne(voll, daten);
  if (!voll) return;
  mitKorrektur[static_cast<size_t>(Anschlussplatz(KR) - 1)] = 1;
  mitKorrektur[KorrekturWT1 - 1] = 1;
  if (Anschlussplatz(NT) != 0) mitKorrektur[KorrekturWT2 - 1] = 1;
  AnzeigeRandOben = 10;
  AnzeigeRandUnten = 4;
}

void TPufferSpeicher::registriereAnschluesse() {
  const TPufferparameter& p = m_parameter;
  std::array<double, MaxAnschluesse> hoehe{}, verlust{};
  std::array<int32_t, MaxAnschluesse> logisch{};
  int32_t n = 0;
  const auto neu = [&](TAnschluss a, double h, double v) {
    hoehe[static_cast<size_t>(n)] = h;
    verlust[static_cast<size_t>(n)] = v;
    logisch[static_cast<size_t>(n)] = a;
    ++n;
  };
  neu(KR, p.HKRL, p.VKRL);
  if (p.StatusKUV > 0) neu(KVLu, mitNTKreis ? p.HKVLunten : p.HKVLunten2, p.VKVLunten);
  neu(KVLo, p.HKVLoben, p.VKVLoben);
  if (p.StatusRLUV != 0 || mitNTKreis) neu(RLu, p.HRLunten, p.VRLunten);
  neu(RLo, mitNTKreis ? p.HRL : (mitKessel ? p.HRL2 : p.HRLunten), p.VRL);
  if (mitKessel) {
    neu(BRL, mitNTKreis ? p.HBRL : p.HBRL2, p.VBRL);
    if (p.StatusBUV > 0) neu(NT, p.HBNTVL, p.VBNTVL);
    neu(HT, p.HBHTVL, p.VBHTVL);
  } else {
    neu(HT, HoeheHTOhneKessel, p.VBHTVL);
  }
  sortiereNachHoehe(hoehe, verlust, logisch, n);
  AnzahlAnschluesse = n;
  Anschlusstabelle.Hoehe = hoehe;
  Anschlusstabelle.Verlustkoeffizient = verlust;
  for (int32_t platz = 0; platz < n; ++platz) m_anschluss[static_cast<size_t>(logisch[static_cast<size_t>(platz)])] = platz + 1;
}

void TPufferSpeicher::registriereFuehler() {
  TPufferparameter& p = m_parameter;
  std::array<double, MaxFuehler> hoehe{}, temperatur{};
  std::array<int32_t, MaxFuehler> logisch{};
  int32_t n = 0;
  const auto neu = [&](TFuehler f, double h) {
    hoehe[static_cast<size_t>(n)] = h;
    logisch[static_cast<size_t>(n)] = f;
    ++n;
  };
  neu(FKab, p.HFKab);
  neu(FKEinAus, p.HFKEinAus);
  if (p.StatusKUV == 3) neu(FKUV, p.HFKUV);
  if (mitKessel) {
    // The saved mode follows the low-temperature circuit: a boiler diverter
    // needs a middle zone to divert to.
    if (mitNTKreis && p.StatusBUV == 0) p.StatusBUV = 2;
    if (!mitNTKreis) p.StatusBUV = 0;
    if (p.StatusBUV == 3) neu(FBUV, p.HFBUV);
    if (mitNTKreis) {
      neu(FHTEin, p.HFHTEin);
      neu(FNTEin, p.HFNTEin);
      neu(FNTAus, p.HFNTAus);
    }
    neu(FHTaus, p.HFHTaus);
  }
  neu(FRLUV, p.HFRLUV);
  sortiereNachHoehe(hoehe, temperatur, logisch, n);
  AnzahlFuehler = n;
  Fuehlertabelle.Hoehe = hoehe;
  Fuehlertabelle.Temperatur = {};
  for (int32_t platz = 0; platz < n; ++platz) {
    Fuehlertabelle.Temperatur[static_cast<size_t>(platz)] = startTemperatur;
    m_fuehler[static_cast<size_t>(logisch[static_cast<size_t>(platz)])] = platz + 1;
  }
}

void TPufferSpeicher::fuelleAuslegung() {
  if (m_auslegung != nullptr) fuelleBildzeilen(*m_auslegung);
}

void TPufferSpeicher::fuelleBildzeilen(TPufferauslegung& a) const {
  const TPufferparameter& p = m_parameter;
  a.mitRLUV = p.StatusRLUV != 0 ? 1 : 0;
  const double hoehen[] = {p.HBNTVL, p.StatusBUV != 0 ? p.HBHTVL - 0.07 : double{p.HBHTVL}, 0.87, 0.1,
                           p.HRLunten};
  for (size_t i = 0; i < a.Bildzeilen.size(); ++i) a.Bildzeilen[i] = HoeheZuPixel(Bildhoehe, 12, hoehen[i]);
  a.mitNTVorlauf = mitKessel && p.StatusBUV != 0 ? 1 : 0;
  a.KesselRLZeile = mitKessel ? HoeheZuPixel(Bildhoehe, 12, mitNTKreis ? p.HBRL : p.HBRL2) : 0;
}

void TPufferSpeicher::seturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdPufferbild || daten == nullptr) {
    TStandardspeicher2::seturkompdata(id, daten);
    return;
  }
  auto& a = *static_cast<TPufferauslegung*>(daten);
  mitHTKreis = a.mitHTKreis != 0;
  mitNTKreis = a.mitNTKreis != 0;
  fuelleBildzeilen(a);
}

void TPufferSpeicher::showdialog(int32_t& code, void* daten) {
  ZeigeSpeicherdialog(*this, "TPufferspeicherDlg", code, daten, PruefModus);
}
