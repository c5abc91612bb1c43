// The combination-store test bench: its place, the set-up of a run, the
// loading of the sequence and one minute of the replay.
#include "plugins/plantlib/satestkombisp.h"

#include <cmath>
#include <filesystem>

#include "foundation/kern/datumsformat.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/plantlib/satypa.h"

namespace {

inline constexpr std::array<TPlatzregel, 1> Plaetze = {{
    {"Kombispeicher", "TKombiSpWT", N_("Kombispeicher"), true},
}};

constexpr double Sollwert = 45.0;  // the drinking water's set temperature [°C]

// Initial-temperature codes [°C]: a sequence starts from a store at 20 °C;
// two makes' tests start from other states.
constexpr int32_t AnfangNormal = 20, AnfangKalt = 18, AnfangWarm = 22;
constexpr int32_t Dressel = 3, Kemmer = 5;

// Which position temperature of the store each make's four sensors sit at
// (1 to 7; 0: the make has no such sensor).
constexpr std::array<std::array<uint8_t, 4>, TMessdatei::AnzahlTypen> Fuehlerlagen = {{
    {2, 6, 4, 0},
    {2, 6, 4, 3},
    {2, 6, 4, 0},
    {2, 1, 7, 4},
    {2, 7, 6, 4},
    {2, 1, 7, 4},
    {2, 1, 7, 4},
}};

}  // namespace

void TSATestKombiSp::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                          int32_t x, int32_t y) {
  static constexpr TBank Bank = {"TSATestKombiSp", 16,    N_("Testsystem fuEr Kombispeicher"),
                                 ErgAnzahlKombi,   false, {200, 100}};
  initSpeicherbank(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter, Bank);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  RegistriereSchrittzustand(m_fuehler.data(), sizeof m_fuehler);
}

std::span<const TPlatzregel> TSATestKombiSp::Platzregeln() const { return Plaetze; }

void TSATestKombiSp::vorausrechne(void* daten, bool& bereit, void* lage) {
  if (!MeldeLeerenPlatz(*this)) {
    bereit = false;
    return;
  }
  TSATestSpeicher::vorausrechne(daten, bereit, lage);
}

void TSATestKombiSp::initrechne(bool voll, void* daten) {
  if (m_speicher == nullptr) {
    DebugMeldung("TSATestKombiSp: kein Kombispeicher, die Anlage wird nicht eingerichtet");
    return;
  }
  m_start = TKombiAuslegung{};
  m_start.Kollektorflaeche = Kollektorflaeche;
  m_start.Reserve1 = Tagesvolumen;
  m_start.Tagesverbrauch = Tagesvolumen;
  m_speicher->initrechne(voll, &m_start);
  m_schritt = TKombiSchnittstelle{};
  m_schritt.TUmgebung = m_schritt.TKollRL = m_schritt.TKesselRL = m_schritt.TWW = Startwert;
  m_start.mitZirkulation = 1;
  m_schritt.NHAnforderung = 0;
  m_speicher->initrechne(voll, &m_start);
  TSATestSpeicher::initrechne(voll, daten);
  if (!voll) return;
  setzeFehlerZurueck();
  m_fuehler = {};
  const std::string sequenz = m_parameter.Messdatei.str();
  m_sequenzMitBeWW = sequenz.find("BeWW") != std::string::npos;
  if (DateiVorhanden(sequenz))
    SetzeMessdatei(sequenz, m_parameter.Fuehlerdatei.str(), m_parameter.Hersteller);
  else
    DebugMeldung("Keine Messdatei da!");
}

void TSATestKombiSp::SetzeMessdatei(const std::string& sequenz, const std::string& fuehler, int32_t hersteller) {
  m_messdatei.leere();
  m_messdatei.lade(sequenz, hersteller, false);
  // A sequence without a sensor file of its own is never compared with the
  // sensors of the sequence loaded before it.
  m_fuehlerdatei.leere();
  if (DateiVorhanden(fuehler)) m_fuehlerdatei.lade(fuehler, hersteller, true);
  const std::string speicherhersteller = m_speicher ? m_speicher->getKennungPtr()->Hersteller.str() : std::string();
  std::string text = DatumZeitText(Zahlenformat().KurzesDatumsformat, Jetzt()) + " : Messreihe " + speicherhersteller +
                     " : " + std::filesystem::path(sequenz).filename().string();
  if (m_parameter.Fuehlerfit == 1) text += " (F)";
  setAnzeigename(Utf8ErsteZeichen(text, 255));
}

int32_t TSATestKombiSp::anfangstemperatur(const TSimZeit& zeit, const TMesssatz& satz) const {
  // The first record of a sequence, and every minute beyond its end.
  if (satz.Zeit != 0.0) return KeinAnfangszustand;
  int32_t code = AnfangNormal;
  if (m_parameter.Hersteller == Dressel && m_sequenzMitBeWW) {
    if (zeit.Zaehler == 0) code = AnfangKalt;
    if (zeit.Tag == 8 && zeit.Stunde == 12) code = AnfangWarm;
  }
  if (m_parameter.Hersteller == Kemmer) code = AnfangWarm;
  return code;
}

void TSATestKombiSp::minutenschritt(const TSimZeit& zeit) {
  TMesssatz a, s;
  m_messdatei.gibSatz(zeit.MinuteDesJahres, a);
  if (m_fuehlerdatei.Anzahl > 0)
    m_fuehlerdatei.gibSatz(zeit.MinuteDesJahres, s);
  else
    s = TMesssatz{};

  TKombiSchnittstelle& r = m_schritt;
  r = TKombiSchnittstelle{};
  m_anfangstemperatur = anfangstemperatur(zeit, a);
  r.TUmgebung = a.TUmgebung;
  r.TWWSoll = Sollwert;
  r.TKollVL = a.TKollEin;
  r.mKoll = a.vKoll * Stromfaktor;
  r.TKesselVL = a.TNhEin;
  r.mKessel = a.vNh * Stromfaktor;
  r.THzgRL = a.THkEin;
  r.mHzg = a.vHk * Stromfaktor;
  r.TKW = a.TTwEin;
  r.mWW = a.vTw * Stromfaktor;
  r.TExtLadenEin = a.TBelEin;
  r.mExtLaden = a.vBel * Stromfaktor;
  r.TExtEntladenEin = a.TEntEin;
  r.mExtEntladen = a.vEnt > 0.0 ? a.vEnt * Stromfaktor : 0.0;
  m_speicher->rechne(zeit, &r);

  m_ergrecs[ErgTumg]->Wert = r.TUmgebung;
  double leistungsfehler = 0.0;  // [W²]
  leistungsfehler += schreibeAnschluss(AnKollektor, r.TKollVL, r.TKollRL, a.TKollAus, r.mKoll, cpKombi);
  leistungsfehler += schreibeAnschluss(AnNachheizung, r.TKesselVL, r.TKesselRL, a.TNhAus, r.mKessel, cpKombi);
  leistungsfehler += schreibeAnschluss(AnTrinkwasser, r.TKW, r.TWW, a.TTwAus, r.mWW, cpKombi);
  leistungsfehler += schreibeAnschluss(AnHeizkreis, r.THzgRL, r.THzgVL, a.THkAus, r.mHzg, cpKombi);
  leistungsfehler += schreibeAnschluss(AnBeladung, r.TExtLadenEin, r.TExtLadenAus, a.TBelAus, r.mExtLaden, cpKombi);
  leistungsfehler +=
      schreibeAnschluss(AnEntladung, r.TExtEntladenEin, r.TExtEntladenAus, a.TEntAus, r.mExtEntladen, cpKombi);

  setzeFuehler();
  const std::array<double, 4> gemessen = {s.TFuehler1, s.TFuehler2, s.TFuehler3, s.TFuehler4};
  double e = leistungsfehler;
  if (m_parameter.Fuehlerfit == 1) {
    e = 0.0;  // [K²]
    for (size_t k = 0; k < 4; ++k) e += (gemessen[k] - m_fuehler[k]) * (gemessen[k] - m_fuehler[k]);
  }
  const bool mitStrom = r.mKoll != 0.0 || r.mKessel != 0.0 || r.mWW != 0.0 || r.mHzg != 0.0 || r.mExtLaden != 0.0 ||
                        r.mExtEntladen != 0.0;
  zaehleFehler(e, mitStrom, zeit.Schritt);

  m_ergrecs[ErgPFehler]->Wert = std::sqrt(e);
  for (size_t k = 0; k < 4; ++k) {
    m_ergrecs[ErgFuehler + 2 * k]->Wert = gemessen[k];
    m_ergrecs[ErgFuehler + 2 * k + 1]->Wert = m_fuehler[k];
  }
  m_ergrecs[ErgTank]->Wert = r.TZone1;
  m_ergrecs[ErgTank + 1]->Wert = r.TZone2;
  m_ergrecs[ErgTank + 2]->Wert = r.TZone3;
}

void TSATestKombiSp::setzeFuehler() {
  // The store's position temperatures P1 to P7 in its step record.
  const TKombiSchnittstelle& r = m_schritt;
  const std::array<double, 8> positionen = {0.0,
                                            r.TFuehlerUVHzg,
                                            r.TFuehlerKeinaus,
                                            r.TFuehlerBein,
                                            r.TFuehlerBaus,
                                            r.TFuehlerHzgBein,
                                            r.TFuehlerHzgBaus,
                                            r.TFuehlerKab};
  const int32_t make = m_parameter.Hersteller;
  m_fuehler = {};
  if (make < 0 || make >= TMessdatei::AnzahlTypen) return;
  for (size_t k = 0; k < 4; ++k) m_fuehler[k] = positionen[Fuehlerlagen[static_cast<size_t>(make)][k]];
}

void TSATestKombiSp::resize(TPunkt, double zoom) { TSATestSpeicher::resize({10, 10}, zoom); }

void TSATestKombiSp::done() {
  m_messdatei.leere();
  m_fuehlerdatei.leere();
  TSATestSpeicher::done();
}

void TSATestKombiSp::meldeQualitaet(const Bilanzpruefsatz& satz) const {
  const double qualitaet = satz.Einstrahlung != 0.0 ? satz.Kollektorkreiswaerme / satz.Einstrahlung : 0.0;
  DebugMeldung("AktQualitaEt: " + ZahlAllgemein(qualitaet, '.'));
}
