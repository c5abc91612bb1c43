// The heat delivery of the heating circuits and their annual results.
#include "plugins/presetlib/standardheizkreis.h"

#include <algorithm>

#include "foundation/anlagen/maininfo.h"

namespace {

// The annual energies are the first two result records.
constexpr size_t ErgHT = 0, ErgNT = 1;
// A circuit carries at most this multiple of its design flow.
constexpr double Stromfaktor = 1.5;
// The charged mass stops charging this much above the supply asked for [K].
constexpr double Ladehysterese = 2.0;

}  // namespace

double TStandardHeizkreis::ruecklaufBei(double auslegung, double lastanteil) const {
  const double untergrenze = m_raumtemperatur + 5;
  return untergrenze + (auslegung - untergrenze) * lastanteil;
}

double TStandardHeizkreis::grundlastanteil(double bedarf) const {
  const double grundlast = m_parameter.Grundlastbis * m_heizlast;
  if (bedarf == 0 || grundlast > bedarf) return 1.0;
  return grundlast / bedarf;
}

TStandardHeizkreis::TLieferung TStandardHeizkreis::liefereWaerme(double bedarf, double& uebertrag, const TKreis& kreis,
                                                                  double quelle, double lastanteil,
                                                                  const TSimZeit& zeit) const {
  const double s = zeit.Schritt;
  TLieferung l;
  if (zeit.MinuteDesTages == 0) uebertrag = 0;  // what a day could not deliver is dropped at midnight
  const double nachholen = s > 0 ? uebertrag / s : 0.0;  // the carry-over as a mean power over the step
  const double gesamt = bedarf + nachholen;
  if (kreis.Massenstrom <= 0 || gesamt < 0.1 * kreis.Massenstrom * HeizwasserWaermekapazitaet) {
    uebertrag += s * bedarf;
    return l;
  }
  l.Ruecklauf = ruecklaufBei(kreis.Ruecklauf, lastanteil);
  l.VorlaufSoll = l.Ruecklauf + gesamt / (kreis.Massenstrom * HeizwasserWaermekapazitaet);
  // Beyond the design supply (rounding of the design demand aside) the
  // circuit asks for design supply + 5 K.
  if (l.VorlaufSoll > kreis.Vorlauf + 1e-9) l.VorlaufSoll = kreis.Vorlauf + 5;
  const double vorlauf = std::min(l.VorlaufSoll, quelle);
  // A source less than 1 K above the return (or none) delivers nothing; so
  // does a supply that the heating curve puts at or below its return.
  if (l.Ruecklauf + 1 > quelle || vorlauf <= l.Ruecklauf) {
    uebertrag += s * bedarf;
    l.Ruecklauf = 0;
    return l;
  }
  const double spreizung = vorlauf - l.Ruecklauf;
  const double kreisstrom =
      std::min(gesamt / HeizwasserWaermekapazitaet / spreizung, Stromfaktor * kreis.Massenstrom);
  l.Leistung = kreisstrom * HeizwasserWaermekapazitaet * spreizung;
  l.Vorlauf = vorlauf;
  // The source water is mixed with the return down to the supply.
  l.Massenstrom = l.Leistung / HeizwasserWaermekapazitaet / (quelle - l.Ruecklauf);
  uebertrag = s * (gesamt - l.Leistung);
  return l;
}

TStandardHeizkreis::TLieferung TStandardHeizkreis::ladeSpeichermasse(double bedarf, double quelle, double lastanteil,
                                                                      int32_t schritt) {
  TZustand& z = m_zustand;
  const double s = schritt;
  TLieferung l;
  const double ruecklauf = ruecklaufBei(m_parameter.Ruecklauf2, lastanteil);
  const double soll = ruecklaufBei(m_parameter.Vorlauf2, lastanteil);
  l.VorlaufSoll = soll + Ladehysterese;
  // A mass without capacity (no NT share) is neither drawn on nor charged.
  if (m_kapazitaet <= 0) {
    z.Laden = 0;
    return l;
  }
  if (bedarf > 0 && ruecklauf < z.Massetemperatur)
    z.Massetemperatur = std::max(z.Massetemperatur - s * bedarf * 60 / m_kapazitaet, ruecklauf);
  if (z.Massetemperatur >= soll + Ladehysterese * z.Laden || quelle <= z.Massetemperatur || quelle <= ruecklauf) {
    z.Laden = 0;
    return l;
  }
  z.Laden = 1;
  l.Ruecklauf = ruecklauf;
  l.Vorlauf = quelle;
  l.Massenstrom = m_kreisNT.Massenstrom;
  if (soll + Ladehysterese < quelle) {
    // Mixed down to the supply asked for + 2 K.
    l.Massenstrom = m_kreisNT.Massenstrom * (soll + Ladehysterese - ruecklauf) / (quelle - ruecklauf);
    l.Vorlauf = soll + Ladehysterese;
  }
  double laden = (quelle - ruecklauf) * l.Massenstrom * HeizwasserWaermekapazitaet;
  z.Massetemperatur += s * laden * 60 / m_kapazitaet;
  if (z.Massetemperatur > quelle && laden > 0) {
    // The mass cannot become hotter than the source: the excess was not drawn.
    const double ueberschuss = (z.Massetemperatur - quelle) * m_kapazitaet / s / 60;
    l.Massenstrom = (laden - ueberschuss) * l.Massenstrom / laden;
    z.Massetemperatur = quelle;
    laden -= ueberschuss;
  }
  l.Leistung = laden;
  return l;
}

void TStandardHeizkreis::uebernimmJahresenergien() {
  if (m_ergrecs.size() <= ErgNT) return;
  m_jahrHT = m_ergrecs[ErgHT]->Jahr;
  m_jahrNT = m_ergrecs[ErgNT]->Jahr;
}

void TStandardHeizkreis::nachrechne(int32_t wert) {
  TStdKomp::nachrechne(wert);
  uebernimmJahresenergien();
}

// The circuits fill only their own fields: the base's answer would tell the
// summary that the system cannot split hot water from heating, and so hide
// the hot-water fraction of every system with heating circuits.
void TStandardHeizkreis::getmaininfo(TMainInfo& info) {
  uebernimmJahresenergien();
  info.HzgBedarfHT = m_jahrHT * 3600;
  info.HzgBedarfNT = m_jahrNT * 3600;
  info.HzgVLHT = m_parameter.Vorlauf1;
  info.HzgRLHT = m_parameter.Ruecklauf1;
  info.HzgVLNT = m_parameter.Vorlauf2;
  info.HzgRLNT = m_parameter.Ruecklauf2;
  info.ELieferHzg = m_jahrHT + m_jahrNT;
}

void TStandardHeizkreis::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}
