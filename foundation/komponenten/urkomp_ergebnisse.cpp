// The result records of a component tree through a run: sums per step,
// one value per output interval, means and energies at the end.
#include <numeric>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/urkomp.h"

namespace {

// How a unit code is written and summed.
enum class TArt { Mittel, Energie, Menge, Mal, Momentan, Verhaeltnis };

TArt artDerEinheit(uint8_t einheit) {
  switch (einheit) {
    case 1: case 2: case 3: case 4: case 34: return TArt::Energie;   // a mean power gives Wh
    case 6: case 7: case 8: case 9: case 10: case 11: return TArt::Menge;  // a mean flow per second gives the amount
    case 35: return TArt::Mal;
    case ErgrecMomentanwert: return TArt::Momentan;
    case 5: case 17: case 19: return TArt::Verhaeltnis;
    default: return TArt::Mittel;
  }
}

// Appends the text of a closed output interval of m minutes, led by a TAB:
// values of 5 significant digits with the user's decimal separator. Built
// here and appended at once.
void schreibeIntervall(const Ergrec& e, double mittel1, double mittel2, int32_t m, char dezimal, std::string& zeile) {
  char puffer[2 * ZahlAllgemeinLaenge + 3];
  char* p = puffer;
  const auto wert = [&p, dezimal](double w) { p = SchreibeZahlAllgemein(p, w, dezimal, 5); };
  *p++ = '\t';
  switch (artDerEinheit(e.Einheit)) {
    case TArt::Energie: wert(mittel1 * m / 60.0); break;
    case TArt::Menge: wert(mittel1 * m * 60.0); break;
    case TArt::Mal: wert(mittel1 * m); break;
    case TArt::Momentan: wert(e.Wert); break;
    case TArt::Verhaeltnis:
      if (mittel1 != 0.0 || mittel2 != 0.0) {
        *p++ = '=';
        wert(mittel1);
        *p++ = '/';
        wert(mittel2);
      }
      break;
    case TArt::Mittel: wert(mittel1); break;
  }
  zeile.append(puffer, static_cast<size_t>(p - puffer));
}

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
  const size_t woche = static_cast<size_t>(WochenIndex(zeit.TagDesJahres));
  const size_t monat = static_cast<size_t>(zeit.Monat - 1);
  m_monatsminuten[monat] += ausgabe;
  m_wochenminuten[woche] += ausgabe;
  const char dezimal = Zahlenformat().Dezimaltrenner;
  for (auto& zeiger : m_ergrecs) {
    Ergrec& e = *zeiger;
    if (!IstAktiv(e)) continue;
    SummiereSchritt(e, schritt);
    if (ausgabe <= 0) continue;
    const double mittel1 = e.Einheit == ErgrecMomentanwert ? e.Wert : e.Intervallsumme / ausgabe;
    const double mittel2 = e.Intervallsumme2 / ausgabe;
    e.Monat[monat] += ausgabe * mittel1;
    e.Woche[woche] += ausgabe * mittel1;
    e.Monat2[monat] += ausgabe * mittel2;
    e.Woche2[woche] += ausgabe * mittel2;
    schreibeIntervall(e, mittel1, mittel2, ausgabe, dezimal, zeile);
    e.Intervallsumme = 0.0;
    e.Intervallsumme2 = 0.0;
  }
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.SammleErgebnisse(zeit, zeile, schritt, ausgabe); });
}

void TUrKomp::initrechne(bool voll, void*) {
  if (!voll) return;
  m_monatsminuten = {};
  m_wochenminuten = {};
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
  const double gesamt = std::accumulate(m_monatsminuten.begin(), m_monatsminuten.end(), 0.0);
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
      if (m_monatsminuten[i] > 0) {
        e.Monat[i] /= m_monatsminuten[i];
        e.Monat2[i] /= m_monatsminuten[i];
      }
    for (size_t i = 0; i < 53; ++i)
      if (m_wochenminuten[i] > 0) {
        e.Woche[i] /= m_wochenminuten[i];
        e.Woche2[i] /= m_wochenminuten[i];
      }
    // Energies and amounts: counted minutes times the mean, per hour or per second.
    double faktor = 0.0;
    switch (e.Einheit) {
      case 2: case 4: case 34: faktor = 1.0 / 60.0; break;
      case 7: case 9: case 10: case 11: case 35: faktor = 60.0; break;
      default: continue;
    }
    e.Jahr = gesamt * e.Jahr * faktor;
    for (size_t i = 0; i < 12; ++i) e.Monat[i] = m_monatsminuten[i] * e.Monat[i] * faktor;
    for (size_t i = 0; i < 53; ++i) e.Woche[i] = m_wochenminuten[i] * e.Woche[i] * faktor;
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
