// The two collector sides of the one-store hot-water systems: a collector
// field with its loop, and a solar circuit of one or two loops.
#include "plugins/plantlib/solarseite.h"

#include "plugins/plantlib/satypaow.h"
#include "plugins/plantlib/solarkreisanlage.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

// The field's loop as a place role in the error of a missing record.
constexpr const char* RolleFeld = "kollektorfelder1";
constexpr const char* RolleKreis = "Solarkreis";

}  // namespace

// The collector field.

std::vector<TSchrittbereich> TFeldseite::Schrittbereiche() { return {{&m_feld, sizeof m_feld}}; }

void TFeldseite::bereiteVor(TWetterDaten& wetter, void* daten, bool& bereit) {
  m_konfig = TKollektorfeldKonfig{};
  m_konfig.Wetter = &wetter;
  m_konfig.WTOption = WTOptionOhne;
  // The component receives the address of a member, not of a local, because it goes on using the
  // weather reference after this call.
  m_komponente->setparams(&m_konfig);
  m_komponente->vorausrechne(daten, bereit, nullptr);
}

double TFeldseite::richteEin(bool voll) {
  m_flaeche = 0.0;
  m_komponente->initrechne(voll, &m_flaeche);
  return m_flaeche;
}

// The pump is not released and nothing is delivered until the store has
// reported.
void TFeldseite::starte(bool voll) {
  // Without voll the record keeps the values of the steps before, including heat not yet taken.
  if (!voll) return;
  m_feld = TKollektorfeldDaten{};
  m_feld.Freigabe = 0;
}

// Sets the inputs that minute and hour have in common. The release is left to the callers, since
// the minute passes the store's permission on unchanged while the hour turns it into 2 or 0.
void TFeldseite::setzeEingaben(const TWWSpeicherRechendaten& speicher, double raum, double solltemperatur) {
  m_feld.TInnen = raum;
  m_feld.TReferenz = speicher.Kollektorbezugstemperatur;
  m_feld.TBasis = solltemperatur;
  m_feld.TRuecklauf = speicher.SolarRuecklaufKorrigiert;
}

TSolarMinute TFeldseite::minute(const TSimZeit& zeit, const TWWSpeicherRechendaten& speicher, double raum,
                                double solltemperatur) {
  setzeEingaben(speicher, raum, solltemperatur);
  m_feld.Freigabe = speicher.KollektorladungErlaubt;
  m_komponente->rechne(zeit, &m_feld);
  const TKollektorfeldDaten& f = m_feld;
  // The loop counts as running when it delivered heat, whereas the run time follows the relative
  // flow, so the two can differ within a step.
  return {f.TVorlauf, f.Massenstrom, f.Leistung, f.Einstrahlung, f.Leistung != 0.0, f.RelativerDurchfluss};
}

TSolarStunde TFeldseite::stunde(const TSimZeit& zeit, const TWWSpeicherRechendaten& speicher, double raum,
                                double solltemperatur, double& einstrahlung) {
  setzeEingaben(speicher, raum, solltemperatur);
  m_feld.TVorlauf = speicher.SolarVorlauf;
  m_feld.Freigabe = speicher.KollektorladungErlaubt != 0 ? 2 : 0;
  m_komponente->kurzrechne(zeit, &m_feld);
  einstrahlung = m_feld.Einstrahlung;
  return {m_feld.Leistung, m_feld.TVorlauf, m_feld.TRuecklauf, m_feld.Massenstrom};
}

// Works on the record that stunde filled and so belongs after it. Of 500 W offered and 350 W
// taken, 150 W stay in Leistung, which stunde does not reset before the next hour.
void TFeldseite::genommen(double waerme) { m_feld.Leistung -= waerme; }

void TFeldseite::fuelleBilanz(TEnergiebilanz& w) {
  FuelleKollektorbilanz(m_komponente, w);
  w[6] = JahreswertVon(m_komponente, RolleFeld, "E-KK");
  // The sum reads w[4] to w[6], so it has to follow both the general collector values and the
  // assignment of w[6].
  w[3] = w[6] + w[5] + w[4];
}

double TFeldseite::Einstrahlung(const TBilanzwert& wert) { return wert("G Bezug, Versch."); }

double TFeldseite::Kollektorwaerme(const TBilanzwert& wert) { return wert("E-KK"); }

// The solar circuit.

std::vector<TSchrittbereich> TKreisseite::Schrittbereiche() {
  // The return is registered beside the circuit's record because the minute's heat is computed
  // from it; the hourly record is not part of the minute step's state.
  return {{&m_kreis, sizeof m_kreis}, {&m_ruecklauf, sizeof m_ruecklauf}};
}

void TKreisseite::bereiteVor(TWetterDaten& wetter, void*, bool& bereit) {
  m_konfig = TKollektorkreis06Konfig{};
  m_konfig.Wetter = &wetter;
  m_komponente->setparams(&m_konfig);
  // Unlike the field, the circuit is prepared with its own configuration; the caller's data is not
  // used.
  m_komponente->vorausrechne(&m_konfig, bereit, nullptr);
}

double TKreisseite::richteEin(bool voll) {
  m_flaeche = 1.0;
  m_komponente->initrechne(voll, &m_flaeche);
  return m_flaeche;
}

// The circuit starts blocked, as if the store were full, so that the loops
// do not run before the store has reported.
void TKreisseite::starte(bool voll) {
  m_kreis.PumpeEin = 1;
  m_stunde = TKollektorkreis06Stunde{};
  if (!voll) return;
  m_kreis = TSolarkreisDaten{};
  m_kreis.Gesperrt = 1;
  // Set again because clearing the record has just undone the assignment above.
  m_kreis.PumpeEin = 1;
  m_ruecklauf = 0.0;
}

TSolarMinute TKreisseite::minute(const TSimZeit& zeit, const TWWSpeicherRechendaten& speicher, double raum, double) {
  SetzeKreiseingaben(m_kreis, speicher, raum);
  // Kept before the call, since the circuit works on the record itself and may change its return.
  // With 30 °C handed in, 40 °C flow and 0.02 kg/s the heat is 10 * 0.02 * 4180 = 836 W.
  m_ruecklauf = m_kreis.TRuecklauf;
  m_komponente->rechne(zeit, &m_kreis);
  const TSolarkreisDaten& k = m_kreis;
  // The solar heat counts against the return the circuit was handed.
  const double waerme = (k.TVorlauf - m_ruecklauf) * k.Massenstrom * cpWasser;
  // A standing loop has no mass flow and so yields no heat, whatever its temperatures; the
  // run-time share is all or nothing here.
  return {k.TVorlauf, k.Massenstrom, waerme, k.Einstrahlung, k.Massenstrom != 0.0, k.Massenstrom > 0.0 ? 1.0 : 0.0};
}

TSolarStunde TKreisseite::stunde(const TSimZeit& zeit, const TWWSpeicherRechendaten& speicher, double raum,
                                 double solltemperatur, double& einstrahlung) {
  TKollektorkreis06Stunde& h = m_stunde;
  // The room and set temperatures travel in the two reserve fields of the hourly record. Energie
  // is deliberately not among the inputs set here: it still holds what the store left of the
  // previous hour's offer.
  h.Reserve1 = raum;
  h.TReferenz = speicher.Kollektorbezugstemperatur;
  h.Reserve2 = solltemperatur;
  h.TRuecklauf = speicher.SolarRuecklaufKorrigiert;
  h.TVorlauf = speicher.SolarVorlauf;
  // The hourly record takes the permission as it is, while the minute record needs it inverted as
  // Gesperrt.
  h.PumpeEin = speicher.KollektorladungErlaubt;
  m_komponente->kurzrechne(zeit, &h);
  einstrahlung = h.Einstrahlung;
  return {h.Energie, h.TVorlauf, h.TRuecklauf, h.Massenstrom};
}

// Has to follow stunde and the store's hour; a second call for the same hour would deduct the heat
// twice.
void TKreisseite::genommen(double waerme) { m_stunde.Energie -= waerme; }

void TKreisseite::fuelleBilanz(TEnergiebilanz& w) {
  // The lambda adds the place role to each lookup, so that the error of a missing record can name
  // it.
  FuelleKreisbilanz(m_komponente, w,
                    [](TAbstractKomp* k, const std::string& kurzname) { return JahreswertVon(k, RolleKreis, kurzname); });
}

double TKreisseite::Einstrahlung(const TBilanzwert& wert) {
  double summe = 0.0;
  // Empty places are skipped, and without a circuit the sum stays 0. Each loop is read under its
  // detail name, so loops with 900 and 600 give 1500.
  for (size_t p = TSolarkreis::ErsterKreis; p < TSolarkreis::ErsterKreis + TSolarkreis::MaxKreise; ++p)
    if (TAbstractKomp* k = Kollektorkreis(m_komponente, p)) summe += wert(NameMitDetail(*k, "G Bezug, Versch."));
  return summe;
}

double TKreisseite::Kollektorwaerme(const TBilanzwert& wert) { return wert("E Solar WW"); }
