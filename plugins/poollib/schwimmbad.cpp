#include "plugins/poollib/schwimmbad.h"

#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

constexpr int32_t Klassenindex = 10;  // row of poollib's class table
constexpr const char* Klassengruppe = "Schwimmbad";
constexpr const char* Klassenname = "Tschwimmbad";
constexpr const char* Parametersatzname = "Schwimmbad";

// Kinds of result records and balance categories.
constexpr int32_t ArtMomentanwert = 0;
constexpr int32_t ArtLeistung = 1;
constexpr int32_t ArtMittelwert = 17;  // the ratio of the record's two sums
constexpr uint8_t BilanzGewinnStrahlung = 200;
constexpr uint8_t BilanzVerluste = 201;
constexpr uint8_t BilanzInhalt = 203;

int32_t minuteDesJahres(int32_t tagDesJahres) { return (tagDesJahres - 1) * MinutenProTag; }

}  // namespace

void TSchwimmbad::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                       int32_t x, int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &Parameter;
  Kennung.Parametergroesse = sizeof Parameter;
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(ArtMomentanwert, ErgrecNichtAusgeben, N_("T-SB"), "T-SB", 0);
  ergebnis(ArtMittelwert, ErgrecAusgeben, N_("mittl. Schwimmbadtemp. im Betrieb"), "T-SB mittl.", 0);
  ergebnis(ArtLeistung, ErgrecAusgeben, N_("Verluste Gesamt"), "WV-SB", BilanzVerluste);
  ergebnis(ArtLeistung, ErgrecAusgeben, N_("AEnderung des Energieinhalts (SB)"), "E-SB Inhalt", BilanzInhalt);
  ergebnis(ArtLeistung, ErgrecAusgeben, N_("Gewinne durch Strahlung"), "E-SB Strahlung", BilanzGewinnStrahlung);
  RegistriereSchrittzustand(&m_zustand, sizeof m_zustand);
  if (!voll) return;
  Kennung.Hersteller = "";
  Kennung.Typ = Parametersatzname;
  Kennung.Name = Parametersatzname;
  Kennung.Klassenindex = Klassenindex;
  Kennung.Klassengruppe = Klassengruppe;
  Kennung.Klassenname = Klassenname;
  Kennung.Optionen = "";
  Kennung.AnzahlUnterkomponenten = 0;
}

void TSchwimmbad::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus == 4 && daten != nullptr) uebernimmVorgabe(*static_cast<const Vorgabesatz*>(daten));
  if (modus != 0) return;
  SchwimmbadParameter p{};
  p.freibad = 1;
  p.sollTemp = 22.0;
  p.laenge = 10.0;
  p.breite = 3.0;
  p.flaeche = p.laenge * p.breite;
  p.tiefe = 2.0;
  p.anzahlBadegaeste = 10.0;
  p.phiHalle = 0.6;
  p.tHalle = 25.0;
  p.frischwasserProTag = 300 / 3.6 * 0.001;  // 83.3 litres a day
  p.windschutz = 1;
  p.lage = 1;
  p.fliesenfarbe = 1;
  p.spaltverlust = 10.0;
  p.tMax = 32.0;
  for (int32_t tag = 121; tag <= 273; ++tag) p.betriebstage[tag - 1] = 1;
  for (auto& wochentag : p.abdeckzeiten)
    for (int32_t stunde = 0; stunde < 24; ++stunde) wochentag[stunde] = (stunde <= 6 || stunde >= 19) ? 1 : 0;
  p.tKaltwasserFeb = 8.0;
  p.tKaltwasserAug = 10.0;
  p.zehnTageVorlauf = 1;
  p.alleTageGleich = 1;
  p.betriebsbeginn = minuteDesJahres(135);  // 15 May
  p.betriebsende = minuteDesJahres(258);    // 15 September
  p.nachheizungSichtbar = 1;
  p.tReserve = 22.2;
  p.solarAnrechnung = 2;
  p.solarBisTemp = 28.0;
  p.tErdreichAug = 8.0;
  p.tErdreichFeb = 8.0;
  p.kaltwasserAusKlima = 1;
  p.erdreichAusKlima = 1;
  Parameter = p;
}
