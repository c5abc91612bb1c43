// The heating circuits: identity, defaults, the exchange with the owner and
// the time step.
#include "plugins/presetlib/heizkreis.h"

#include <algorithm>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/presetlib/zeitmittel.h"

namespace {

constexpr int32_t Klassenindex = 28;
// A share below this leaves its circuit out.
constexpr double KleinsterAnteil = 1e-7;

// Result records in the order of registration. Their short and long names
// are stored in result files and buffers as they stand, the repeated ones
// and the leading blank included, so they are only ever found by index.
enum : size_t {
  // The order here must match the order of the ergebnis calls in init, because schreibeErgebnisse
  // reaches the records only by these indices. A new record needs its entry in front of ErgAnzahl
  // and its call at the same place in init.
  ErgLeistungHT, ErgLeistungNT, ErgVorlaufHT, ErgRuecklaufHT, ErgVorlaufNT, ErgRuecklaufNT, ErgVorlaufSoll,
  ErgMittelVorlaufHT, ErgMittelRuecklaufHT, ErgMittelVorlaufNT, ErgMittelRuecklaufNT, ErgAnzahl,
};

}  // namespace

// Judges by the parameters alone, so neither the heat load nor unusable temperatures change the
// answer, unlike m_aktivHT and m_aktivNT.
THeizkreisart THeizkreis::Kreisart() const {
  const THeizkreisParameter& p = m_parameter;
  // The share that leaves the NT circuit alone: no HT share, or all base load.
  const double anteil = p.Prozaufteilung != 0 ? p.ProzHochtemperatur : p.Grundlastbis;
  // The comparison value turns round with the kind of split. With fixed shares, an HT share of 0
  // means NT only; with base load, a limit of 1 does. A base load up to 0.7 lies between 0 and 1
  // and gives both circuits, and a limit of 0 gives HT only.
  const double nurNT = p.Prozaufteilung != 0 ? 0.0 : 1.0;
  if (anteil == nurNT) return HeizkreisNurNT;
  if (anteil > 0 && anteil < 1) return HeizkreisBeide;
  return HeizkreisNurHT;
}

void THeizkreis::geturkompdata(uint8_t id, void* daten) {
  if (id == DatenIdHeizkreisart && daten != nullptr) *static_cast<uint8_t*>(daten) = Kreisart();
}

void THeizkreis::seturkompdata(uint8_t id, void*) {
  if (id == DatenIdHeizkreisbilderRechts) m_rechts = true;
}

// The base class is set up first, then the parameter block, the result records and the step state
// are attached to this object's own members. The identity is written only when `voll` is set.
void THeizkreis::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                      int32_t y) {
  TStandardHeizkreis::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  const auto ergebnis = [&](int32_t art, uint8_t ausgabe, const char* lang, const char* kurz, uint8_t bilanz) {
    fuegeErgebnisHinzu(m_ergrecs, art, ausgabe, lang, kurz, bilanz);
  };
  ergebnis(1, ErgrecImmerAusgeben, N_("WaErmelieferung Hochtemperaturheizkreis"), N_("E-HK HT"), 202);
  ergebnis(1, ErgrecImmerAusgeben, N_("WaErmelieferung Niedrigtemperaturheizkreis"), N_("E-HK NT"), 202);
  ergebnis(0, ErgrecNichtAusgeben, N_("Vorlauftemperatur Hochtemperaturheizkreis"), N_("T-HK HT VL"), 0);
  ergebnis(0, ErgrecNichtAusgeben, N_("RuEcklauftemperatur Hochtemperaturheizkreis"), N_(" T-HK HT RL"), 0);
  ergebnis(0, ErgrecNichtAusgeben, N_("Vorlauftemperatur Niedrigtemperaturheizkreis"), N_("T-HK NT VL"), 0);
  ergebnis(0, ErgrecNichtAusgeben, N_("RuEcklauftemperatur Niedrigtemperaturheizkreis"), N_("T-HK NT RL"), 0);
  ergebnis(0, ErgrecNichtAusgeben, N_("angeforderte Vorlauftemperatur der Heizkreise"), N_("T-HK-Soll"), 0);
  ergebnis(17, ErgrecNichtAusgeben, N_("DT Vorlauftemperatur Niedrigtemperaturheizkreis"), N_("DT T-HK HT RL"), 0);
  ergebnis(17, ErgrecNichtAusgeben, N_("DT RuEcklauftemperatur Hochtemperaturheizkreis"), N_("DT T-HK HT RL"), 0);
  ergebnis(17, ErgrecNichtAusgeben, N_("DT Vorlauftemperatur Niedrigtemperaturheizkreis"), N_("DT T-HK NT VL"), 0);
  ergebnis(17, ErgrecNichtAusgeben, N_("DT RuEcklauftemperatur Niedrigtemperaturheizkreis"), N_("DT T-HK NT RL"), 0);
  RegistriereSchrittzustand(&m_zustand, sizeof m_zustand);
  setBild(nullptr);
  m_rechts = false;
  setzeAnteile();
  if (!voll) return;
  Kennung.Name = "Heizkreis";
  Kennung.Klassengruppe = "Heizkreis";
  Kennung.Klassenname = "THeizkreis";
  Kennung.Klassenindex = Klassenindex;
}

// Mode 0 resets the whole parameter block before the listed values are set, so fields not named
// here fall back to their initial values. The derived shares are computed again in each mode.
void THeizkreis::setzedefaultwerte(int32_t modus, void* daten) {
  TStandardHeizkreis::setzedefaultwerte(modus, daten);
  THeizkreisParameter& p = m_parameter;
  if (modus == 0) {
    p = THeizkreisParameter{};
    p.Vorlauf1 = 60;
    p.Ruecklauf1 = 40;
    p.Vorlauf2 = 40;
    p.Ruecklauf2 = 25;
    p.Prozaufteilung = 1;
    p.ProzHochtemperatur = 0;
    p.ProzNiedertemperatur = 1;
    p.Grundlastbis = 0.7;
  } else if (modus == 4 && daten != nullptr) {
    const auto& vorgabe = *static_cast<const Vorgabesatz*>(daten);
    constexpr double NTAnteil[] = {0, 1, 0.5};  // radiators, floor heating, both
    // The check keeps the table index within 0 to 2; another HKTyp leaves the shares as they are.
    // HKTyp 2 reads entry 1, which gives NT 1 and HT 0.
    if (vorgabe.HKTyp >= 1 && vorgabe.HKTyp <= 3) {
      p.ProzNiedertemperatur = NTAnteil[vorgabe.HKTyp - 1];
      p.ProzHochtemperatur = 1 - p.ProzNiedertemperatur;
    }
  }
  setzeAnteile();
}

void THeizkreis::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                       TFensterHandleRef fenster) {
  TStandardHeizkreis::laden(mitUnterkomponenten, owner, puffer, fenster);
  // The shares and active flags are derived from the parameters, so they are set again once the
  // base class has loaded.
  setzeAnteile();
}

void THeizkreis::done() {
  m_arbeitsbild.reset();
  setBild(nullptr);
  TStandardHeizkreis::done();
}

// Must run after every change of the parameters or of m_heizlast, since the shares and the active
// flags are kept in members. With fixed shares the NT share is the remainder of the HT share, and
// ProzNiedertemperatur is not read.
void THeizkreis::setzeAnteile() {
  const THeizkreisParameter& p = m_parameter;
  if (p.Prozaufteilung != 0) {
    m_anteilHT = p.ProzHochtemperatur;
    m_anteilNT = 1 - p.ProzHochtemperatur;
  } else {
    // These shares size the circuits for the design load: a base load up to 0.7 gives NT 0.7 and
    // HT 0.3. The split of a single step comes from grundlastanteil in rechne.
    m_anteilHT = 1 - p.Grundlastbis;
    m_anteilNT = p.Grundlastbis;
  }
  // A negative load counts as not yet known and does not switch a circuit off; a load from 0 to
  // below 1 W switches off both.
  const bool last = m_heizlast < 0 || m_heizlast >= 1;
  m_aktivHT = last && m_anteilHT >= KleinsterAnteil && p.Vorlauf1 > p.Ruecklauf1;
  m_aktivNT = last && m_anteilNT >= KleinsterAnteil && p.Vorlauf2 > p.Ruecklauf2;
}

// `kreis` is the untranslated text marked with N_ in initrechne; it is translated only here.
void THeizkreis::meldeUngueltigenKreis(const char* kreis) const {
  MeldungsDialog(Format(_("Heizkreis %s: Die Vorlauftemperatur des %s ist nicht hoEher als die RuEcklauftemperatur. "
                          "Der Kreis wird nicht gerechnet."),
                        {Uebersetze(Kennung.Name.str()), _(kreis)}),
                 mtWarning, mbOKOnly, 0, mbOK);
}

void THeizkreis::initrechne(bool voll, void* daten) {
  if (daten == nullptr) return;
  auto& d = *static_cast<Heizkreisauslegung*>(daten);
  const THeizkreisParameter& p = m_parameter;
  // The load has to be stored before setzeAnteile runs, because the active flags depend on it.
  m_heizlast = d.Heizlast;
  m_raumtemperatur = d.Raumtemperatur;
  setzeAnteile();
  // A circuit in use whose supply is not above its return has no design
  // flow: it is left out, and the planner is told.
  const auto auslegung = [&](double anteil, double vorlauf, double ruecklauf, const char* name) {
    // The flow starts at 0 and stays there unless the supply is above the return, which also
    // avoids a division by zero. For a share of 1, 6000 W and 40/25 °C it is 6000 / (15 *
    // HeizwasserWaermekapazitaet). The message is limited to circuits with a real share and a load
    // of at least 1 W.
    TKreis k{0, vorlauf, ruecklauf};
    if (vorlauf > ruecklauf)
      k.Massenstrom = anteil * m_heizlast / ((vorlauf - ruecklauf) * HeizwasserWaermekapazitaet);
    else if (anteil >= KleinsterAnteil && m_heizlast >= 1)
      meldeUngueltigenKreis(name);
    return k;
  };
  m_kreisHT = auslegung(m_anteilHT, p.Vorlauf1, p.Ruecklauf1, N_("Hochtemperaturkreises"));
  m_kreisNT = auslegung(m_anteilNT, p.Vorlauf2, p.Ruecklauf2, N_("Niedertemperaturkreises"));
  // Amounts carried over from an earlier run are dropped on each call, with or without `voll`.
  m_zustand = TZustand{};
  m_speichermasse = d.Speichermasse != 0;
  // With an NT share of 1 and 6000 W this gives 6000 * 3600 / 2 = 10,800,000. Without a charged
  // mass it is 0.
  m_kapazitaet = m_speichermasse ? m_anteilNT * m_heizlast * 3600 / 2 : 0.0;
  if (m_speichermasse) m_zustand.Massetemperatur = p.Vorlauf2;

  d.HTAktiv = m_aktivHT ? 1 : 0;
  d.NTAktiv = m_aktivNT ? 1 : 0;
  // Stays 0 when neither circuit is active. With 60 °C and 40 °C both active, the owner reads 60.
  d.MaxVorlauf = 0;
  if (m_aktivHT) d.MaxVorlauf = p.Vorlauf1;
  if (m_aktivNT) d.MaxVorlauf = std::max(d.MaxVorlauf, double{p.Vorlauf2});
  d.MaxMassenstrom = 1.5 * (m_kreisHT.Massenstrom + m_kreisNT.Massenstrom);

  // The scheme shows supply/return of each circuit in use.
  m_beschriftungsversatz = {10, -10};
  m_texte = {};
  const auto text = [](double vorlauf, double ruecklauf) {
    return WertMitEinheit("T", -1, vorlauf) + "/" + WertMitEinheit("T", -1, ruecklauf);
  };
  if (m_aktivHT) m_texte[0] = text(p.Vorlauf1, p.Ruecklauf1);
  // The NT text moves up to the first place when the HT circuit is not shown, so a single circuit
  // leaves no gap.
  if (m_aktivNT) m_texte[m_texte[0].empty() ? 0 : 1] = text(p.Vorlauf2, p.Ruecklauf2);

  if (!voll) return;
  TStandardHeizkreis::initrechne(voll, daten);
  // kurzrechne uses this value when the owner has no source temperature. The defaults, HT share 0
  // and NT share 1, give 40 °C.
  m_startvorlauf = p.ProzHochtemperatur > 0 ? p.Vorlauf1 : 0.0;
  if (p.ProzNiedertemperatur > 0) m_startvorlauf = std::max(m_startvorlauf, double{p.Vorlauf2});
  m_lieferungHT = m_lieferungNT = TLieferung{};
  // Points to nothing until rechne has received the owner's record.
  m_schritt = nullptr;
  m_zeichenfehlerGemeldet = false;
}

void THeizkreis::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& r = *static_cast<Heizkreisschnittstelle*>(schritt);
  // Only the address is kept for drawing, so the owner's record must outlive the step.
  m_schritt = &r;
  const double bedarf = r.Bedarf, lastanteil = r.Lastanteil;
  // With base load the NT share depends on the demand of the step and the HT circuit takes the
  // rest, so the two parts add up to the whole demand.
  const double anteilNT = m_parameter.Prozaufteilung != 0 ? m_anteilNT : grundlastanteil(bedarf);
  const double anteilHT = m_parameter.Prozaufteilung != 0 ? m_anteilHT : 1 - anteilNT;

  m_lieferungHT =
      liefereWaerme(bedarf * anteilHT, m_zustand.UebertragHT, m_kreisHT, r.QuelleHT, lastanteil, zeit);
  // A charged mass replaces the direct delivery of the NT circuit only; the HT circuit is
  // delivered directly in both cases.
  m_lieferungNT = m_speichermasse
                      ? ladeSpeichermasse(bedarf * anteilNT, r.QuelleNT, lastanteil, zeit.Schritt)
                      : liefereWaerme(bedarf * anteilNT, m_zustand.UebertragNT, m_kreisNT, r.QuelleNT, lastanteil, zeit);
  r.MassenstromHT = m_lieferungHT.Massenstrom;
  r.RuecklaufHT = m_lieferungHT.Ruecklauf;
  r.VorlaufSollHT = m_lieferungHT.VorlaufSoll;
  r.LeistungHT = m_lieferungHT.Leistung;
  r.MassenstromNT = m_lieferungNT.Massenstrom;
  r.RuecklaufNT = m_lieferungNT.Ruecklauf;
  r.VorlaufSollNT = m_lieferungNT.VorlaufSoll;
  r.LeistungNT = m_lieferungNT.Leistung;
  schreibeErgebnisse(zeit, m_lieferungHT, m_lieferungNT);
}

void THeizkreis::schreibeErgebnisse(const TSimZeit& zeit, const TLieferung& ht, const TLieferung& nt) {
  // With fewer than the eleven records nothing is written, as the indices below would run past the
  // end.
  if (m_ergrecs.size() < ErgAnzahl) return;
  const auto e = [this](size_t i) -> Ergrec& { return *m_ergrecs[i]; };
  e(ErgLeistungHT).Wert = ht.Leistung;
  e(ErgLeistungNT).Wert = nt.Leistung;
  e(ErgVorlaufHT).Wert = ht.Vorlauf;
  e(ErgRuecklaufHT).Wert = ht.Ruecklauf;
  e(ErgVorlaufNT).Wert = nt.Vorlauf;
  e(ErgRuecklaufNT).Wert = nt.Ruecklauf;
  // The circuits share one requested supply temperature, the higher of the two: 60 and 40 give 60.
  e(ErgVorlaufSoll).Wert = std::max(ht.VorlaufSoll, nt.VorlaufSoll);
  SetzeZeitmittel(e(ErgMittelVorlaufHT), ht.Vorlauf, zeit.Schritt);
  SetzeZeitmittel(e(ErgMittelRuecklaufHT), ht.Ruecklauf, zeit.Schritt);
  SetzeZeitmittel(e(ErgMittelVorlaufNT), nt.Vorlauf, zeit.Schritt);
  SetzeZeitmittel(e(ErgMittelRuecklaufNT), nt.Ruecklauf, zeit.Schritt);
}

void THeizkreis::kurzrechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& r = *static_cast<Heizkreisschnittstelle*>(schritt);
  // Both sources are replaced in the owner's record itself, before rechne reads them. A QuelleHT
  // of -999 with a start value of 40 makes both 40; a value of -100 or above is left alone.
  if (r.QuelleHT < -100) r.QuelleHT = r.QuelleNT = m_startvorlauf;
  rechne(zeit, schritt);
}

// With neither circuit active the selection mark is cleared as well, and `gefunden` is left
// untouched.
bool THeizkreis::isSelected(TPunkt punkt, TAbstractKomp*& gefunden) {
  if (m_aktivHT || m_aktivNT) return TStandardHeizkreis::isSelected(punkt, gefunden);
  m_ausgewaehlt = false;
  return false;
}

void THeizkreis::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("THeizkreisdlg", *this, code, daten);
}
