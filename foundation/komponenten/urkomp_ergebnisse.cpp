// The result records of a component tree through a run: sums per step,
// one value per output interval, means and energies at the end.
#include <numeric>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/urkomp.h"

namespace {

// Rate codes become their amount codes before a run.
uint8_t mittelwertart(uint8_t einheit) {
  switch (einheit) {
    case 1: return 2;
    case 3: return 4;
    case 6: return 7;
    case 8: return 9;
    case 10: return 11;
    default: return einheit;
  }
}

}  // namespace

void TUrKomp::SammleErgebnisse(const TSimZeit& zeit, std::string& zeile, int32_t schritt, int32_t ausgabe) {
  if (!m_ergebnisseImLauf) return;
  const size_t monat = static_cast<size_t>(zeit.Monat - 1);
  const size_t woche = static_cast<size_t>(WochenIndex(zeit.TagDesJahres));
  m_ausgabeminuten.Monat[monat] += ausgabe;
  m_ausgabeminuten.Woche[woche] += ausgabe;
  const char dezimal = Dateizahlenformat().Dezimaltrenner;
  for (auto& zeiger : m_ergrecs) {
    Ergrec& e = *zeiger;
    if (!IstAktiv(e)) continue;
    SummiereSchritt(e, schritt);
    if (ausgabe <= 0) continue;
    char text[ZeichenJeIntervall];
    const char* ende = SchliesseIntervall(e, e.Intervallsumme, e.Intervallsumme2, monat, woche, ausgabe, dezimal, text);
    e.Intervallsumme = e.Intervallsumme2 = 0.0;
    zeile.append(text, static_cast<size_t>(ende - text));
  }
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.SammleErgebnisse(zeit, zeile, schritt, ausgabe); });
}

void TUrKomp::initrechne(bool voll, void*) {
  if (!voll) return;
  m_ausgabeminuten = {};
  for (auto& zeiger : m_ergrecs) {
    Ergrec& e = *zeiger;
    e.Wert = e.Intervallsumme = e.Wert2 = e.Intervallsumme2 = 0.0;
    // The record is packed: its arrays are reached by index, never by pointer.
    for (size_t i = 0; i < 12; ++i) e.Monat[i] = e.Monat2[i] = 0.0;
    for (size_t i = 0; i < 53; ++i) e.Woche[i] = e.Woche2[i] = 0.0;
  }
  m_fehler.clear();
}

void TUrKomp::nachrechne(int32_t wert) {
  const double gesamt = std::accumulate(m_ausgabeminuten.Monat.begin(), m_ausgabeminuten.Monat.end(), 0.0);
  for (auto& zeiger : m_ergrecs) {
    Ergrec& e = *zeiger;
    // A record that is not written keeps the annual value of the last run
    // that wrote it: scaled again, it would grow with every run.
    if (!IstAktiv(e)) continue;
    // The record is packed: its arrays are reached by index, never by pointer.
    double jahr = 0.0, jahr2 = 0.0;
    for (size_t i = 0; i < 12; ++i) {
      jahr += e.Monat[i];
      jahr2 += e.Monat2[i];
    }
    e.Jahr = gesamt > 0 ? jahr / gesamt : jahr;
    e.Jahr2 = gesamt > 0 ? jahr2 / gesamt : jahr2;
    for (size_t i = 0; i < 12; ++i)
      if (m_ausgabeminuten.Monat[i] > 0) {
        e.Monat[i] /= m_ausgabeminuten.Monat[i];
        e.Monat2[i] /= m_ausgabeminuten.Monat[i];
      }
    for (size_t i = 0; i < 53; ++i)
      if (m_ausgabeminuten.Woche[i] > 0) {
        e.Woche[i] /= m_ausgabeminuten.Woche[i];
        e.Woche2[i] /= m_ausgabeminuten.Woche[i];
      }
    // Energies and amounts: counted minutes times the mean, per hour or per second.
    double faktor = 0.0;
    switch (e.Einheit) {
      case 2: case 4: case 34: faktor = 1.0 / 60.0; break;
      case 7: case 9: case 10: case 11: case 35: faktor = 60.0; break;
      default: continue;
    }
    e.Jahr = gesamt * e.Jahr * faktor;
    for (size_t i = 0; i < 12; ++i) e.Monat[i] = m_ausgabeminuten.Monat[i] * e.Monat[i] * faktor;
    for (size_t i = 0; i < 53; ++i) e.Woche[i] = m_ausgabeminuten.Woche[i] * e.Woche[i] * faktor;
  }
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.nachrechne(wert); });
  pruefeNachSimulation();
}

void TUrKomp::setzeMittelwertarten() {
  for (auto& e : m_ergrecs)
    if (IstAktiv(*e)) e->Einheit = mittelwertart(e->Einheit);
  fuerAlleUnterkomponenten([](TAbstractKomp& k) { k.setzeMittelwertarten(); });
}

void TUrKomp::kopiereErgebnisse(TKomponentenpuffer& puffer, int32_t& anzahl) {
  for (auto& e : m_ergrecs) {
    if (e->Einheit == 0 || e->Einheit == 12) continue;
    puffer.Schreibe(*e);
    ++anzahl;
  }
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.kopiereErgebnisse(puffer, anzahl); });
}

namespace {

using TNamensfeld = ShortString<255> Ergrec::*;

// The first record of the tree whose name field equals the name, depth first.
Ergrec* finde(TErgrecListe& eigene, TKomponentenListe& plaetze, TNamensfeld feld, std::string_view name,
              Ergrec* (TAbstractKomp::*weiter)(std::string_view)) {
  for (auto& e : eigene)
    if (((*e).*feld).str() == name) return e.get();
  for (TKomponentenPlatz& platz : plaetze)
    if (platz)
      if (Ergrec* e = ((*platz).*weiter)(name)) return e;
  return nullptr;
}

// Adds every record of the tree whose name field equals the name.
void sammle(TErgrecListe& eigene, TKomponentenListe& plaetze, TNamensfeld feld, std::string_view name,
            TErgrecVerweise& liste, bool (TAbstractKomp::*weiter)(std::string_view, TErgrecVerweise*)) {
  for (auto& e : eigene)
    if (((*e).*feld).str() == name) liste.push_back(e.get());
  for (TKomponentenPlatz& platz : plaetze)
    if (platz) ((*platz).*weiter)(name, &liste);
}

}  // namespace

Ergrec* TUrKomp::findeErgrecLang(std::string_view name) {
  return finde(m_ergrecs, m_unterkomponenten, &Ergrec::Langname, name, &TAbstractKomp::findeErgrecLang);
}

Ergrec* TUrKomp::findeErgrecKurz(std::string_view name) {
  return finde(m_ergrecs, m_unterkomponenten, &Ergrec::Kurzname, name, &TAbstractKomp::findeErgrecKurz);
}

bool TUrKomp::sammleErgrecsLang(std::string_view name, TErgrecVerweise* liste) {
  if (liste == nullptr) return false;
  sammle(m_ergrecs, m_unterkomponenten, &Ergrec::Langname, name, *liste, &TAbstractKomp::sammleErgrecsLang);
  return true;
}

bool TUrKomp::sammleErgrecsKurz(std::string_view name, TErgrecVerweise* liste) {
  if (liste == nullptr) return false;
  sammle(m_ergrecs, m_unterkomponenten, &Ergrec::Kurzname, name, *liste, &TAbstractKomp::sammleErgrecsKurz);
  return !liste->empty();
}
