// The bivalent-store test bench: its place, the set-up of a run, the
// loading of the sequence in 6-minute entries and one step of the replay.
#include "plugins/plantlib/satestwwspbiv.h"

#include <array>
#include <filesystem>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

// Replays a rig's measured sequence against one bivalent store. The run's set-up gives the store a
// fixed design, puts the step record at start values and, in a full run, reads the sequence file.
// Each minute step then copies the inlet temperatures and flows of its entry into that one record,
// lets the store compute on it and compares the outlets with the measured ones. The set-up has to
// come before the first step, and the entry list lasts until the bench is done.
inline constexpr std::array<TPlatzregel, 1> Plaetze = {{
    {"WWspbiv", "TWWspbiv", N_("Bivalenter WW-Speicher"), true},
}};

constexpr double Sollwert = 60.0;  // the drinking water's set temperature [°C]
// Outside the sequence: a store in a room of 20 °C, cold water of 20 °C, no flow.
constexpr double OhneMessung = 20.0;  // [°C]

// Lines of 1.5 minutes per entry.
constexpr size_t ZeilenJeEintrag = 4;
// A year of entries; lines beyond it are never replayed and are not read.
constexpr size_t MaxZeilen = ZeilenJeEintrag * 525600 / TSATestWWSPBIV::Eintragsminuten;

// The columns of a sequence line (first column, width).
struct TSpalte {
  double TMessreiheEintrag::*Feld;
  int32_t Spalte, Breite;
};
// The fields need not adjoin: vKoll takes columns 54 to 64 and TNhEin begins at 74, so the nine
// columns between are not read.
constexpr std::array<TSpalte, 10> Spalten = {{
    {&TMessreiheEintrag::TUmgebung, 8, 7},
    {&TMessreiheEintrag::TTwEin, 15, 7},
    {&TMessreiheEintrag::TTwAus, 22, 7},
    {&TMessreiheEintrag::vTw, 29, 11},
    {&TMessreiheEintrag::TKollEin, 40, 7},
    {&TMessreiheEintrag::TKollAus, 47, 7},
    {&TMessreiheEintrag::vKoll, 54, 11},
    {&TMessreiheEintrag::TNhEin, 74, 7},
    {&TMessreiheEintrag::TNhAus, 81, 7},
    {&TMessreiheEintrag::vNh, 88, 11},
}};

}  // namespace

void TSATestWWSPBIV::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                          int32_t x, int32_t y) {
  static constexpr TBank Bank = {"TSATestWWSPBIV",  15,   N_("Testsystem fuEr den Warmwasserspeicher"),
                                 ErgAnzahlBivalent, true, {200, 200}};
  initSpeicherbank(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter, Bank);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
}

std::span<const TPlatzregel> TSATestWWSPBIV::Platzregeln() const { return Plaetze; }

void TSATestWWSPBIV::initrechne(bool voll, void* daten) {
  if (m_speicher == nullptr) {
    DebugMeldung("TSATestWWSPBIV: kein Speicher, die Anlage wird nicht eingerichtet");
    return;
  }
  // The bench has no collector field or consumer to ask, so area and volume are constants; the
  // reserve and the daily use are the same here.
  m_start = TWWSpeicherAnlagendaten{};
  m_start.Kollektorflaeche = Kollektorflaeche;
  m_start.Reserve = Tagesvolumen;
  m_start.Tagesverbrauch = Tagesvolumen;
  m_speicher->initrechne(voll, &m_start);
  m_schritt = TWWSpeicherRechendaten{};
  m_schritt.Umgebungstemperatur = Startwert;
  m_schritt.SolarRuecklauf = m_schritt.SolarRuecklaufKorrigiert = Startwert;
  m_schritt.NHRuecklauf = Startwert;
  m_schritt.WWAustritt = Startwert;
  m_schritt.NachheizungEin = 0;
  m_speicher->initrechne(voll, &m_start);
  TSATestSpeicher::initrechne(voll, daten);
  if (!voll) return;
  setzeFehlerZurueck();
  const std::string sequenz = m_parameter.Messdatei.str();
  // A list already loaded is kept, whatever path the parameter holds now. A missing file is passed
  // over here, where SetzeMessdatei would raise.
  if (DateiVorhanden(sequenz) && m_messreihe.empty()) SetzeMessdatei(sequenz);
}

void TSATestWWSPBIV::SetzeMessdatei(const std::string& sequenz) {
  // Checked before the list is cleared, so a missing file raises and leaves the loaded sequence in
  // place.
  if (!DateiVorhanden(sequenz))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden", {sequenz});
  const std::vector<std::string> zeilen = LeseZeilen(sequenz);
  m_messreihe.clear();
  for (size_t j = 0; j < zeilen.size() && j < MaxZeilen; ++j) {
    if (j % ZeilenJeEintrag == 0) m_messreihe.emplace_back();
    TMessreiheEintrag& eintrag = m_messreihe.back();
    // A field that does not read stays or becomes 0; the rig's files are
    // taken as they are.
    for (const TSpalte& s : Spalten) ZahlAusTextstueck(zeilen[j], s.Spalte, s.Breite, eintrag.*s.Feld);
  }
  setAnzeigename("Messreihe: " + std::filesystem::path(sequenz).filename().string());
}

void TSATestWWSPBIV::minutenschritt(const TSimZeit& zeit) {
  const size_t index = static_cast<size_t>(zeit.MinuteDesJahres / Eintragsminuten);
  TMessreiheEintrag m{};
  // The sign is tested on the minute because the index hides it: -3 / 6 truncates to 0 and would
  // pick the first entry. Minutes 0 to 5 use entry 0, minute 6 entry 1.
  if (zeit.MinuteDesJahres >= 0 && index < m_messreihe.size()) {
    m = m_messreihe[index];
  } else {
    m.TUmgebung = OhneMessung;
    m.TTwEin = OhneMessung;
  }

  TWWSpeicherRechendaten& r = m_schritt;
  r.Umgebungstemperatur = m.TUmgebung;
  r.WWSolltemperatur = Sollwert;
  r.SolarVorlauf = m.TKollEin;
  r.SolarMassenstrom = m.vKoll * Stromfaktor;
  r.NHVorlauf = m.TNhEin;
  r.NHMassenstrom = m.vNh * Stromfaktor;
  r.Kaltwassertemperatur = m.TTwEin;
  r.Zapfmassenstrom = m.vTw * Stromfaktor;
  r.ZirkRuecklauf = 0.0;
  r.ZirkMassenstrom = 0.0;
  // Up to this call the outlets in `r` are still those of the previous step; the comparison below
  // needs the new ones.
  m_speicher->rechne(zeit, &r);

  m_ergrecs[ErgTumg]->Wert = r.Umgebungstemperatur;
  double e = 0.0;  // [W²]
  e += schreibeAnschluss(AnKollektor, r.SolarVorlauf, r.SolarRuecklauf, m.TKollAus, r.SolarMassenstrom, cpBivalent);
  e += schreibeAnschluss(AnNachheizung, r.NHVorlauf, r.NHRuecklauf, m.TNhAus, r.NHMassenstrom, cpBivalent);
  e += schreibeAnschluss(AnTrinkwasser, r.Kaltwassertemperatur, r.WWAustritt, m.TTwAus, r.Zapfmassenstrom, cpBivalent);
  const bool mitStrom = r.SolarMassenstrom != 0.0 || r.NHMassenstrom != 0.0 || r.Zapfmassenstrom != 0.0;
  zaehleFehler(e, mitStrom, zeit.Schritt);
}

void TSATestWWSPBIV::done() {
  // The next full initrechne then reads the file again.
  m_messreihe.clear();
  TSATestSpeicher::done();
}

void TSATestWWSPBIV::meldeQualitaet(const Bilanzpruefsatz& satz) const {
  DebugMeldung(ZahlAllgemein(satz.Kollektorkreiswaerme * 100.0, '.'));
}

void TSATestWWSPBIV::seturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdMesssequenz) {
    TSATestSpeicher::seturkompdata(id, daten);
    return;
  }
  // `daten` must point to a std::string; null leaves the sequence as it is.
  if (daten != nullptr) SetzeMessdatei(*static_cast<const std::string*>(daten));
}
