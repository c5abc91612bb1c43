// The hourly quick run of a variant: the systems' fast hourly model through
// the year, without the year loop.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/projekte/variante.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ergebnisdatei.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/stdsa.h"

namespace {

constexpr int32_t Stunden = 8760;
constexpr size_t ZeilenJeBlock = 1000;  // lines gathered before they are written

// Energies in thousands, and the two ratios derived from them (the
// summary's doubles counted from 1: 1, 2 and 5 divided by 1000; 8 is 2 over
// 1, 9 is 2 over 2 + 5).
void vervollstaendige(Kurzbilanz& s) {
  s[0] /= 1000.0;
  s[1] /= 1000.0;
  s[4] /= 1000.0;
  s[7] = s[0] == 0.0 ? 1.0 : s[1] / s[0];
  s[8] = s[1] + s[4] == 0.0 ? 0.0 : s[1] / (s[1] + s[4]);
}

}  // namespace

void TVariante::SimuliereStuendlich(bool mitAusgabe, Kurzbilanz& summe) {
  if (!m_anlage) return;
  // Cleared at the start and set only after a completed run with output:
  // a run without output leaves the stored results out of date.
  SetzeErgebnisseGueltig(false);
  PruefeStundenmodell(*m_anlage);
  m_anzeige->ZeigeWarten(true);
  m_abbruch = false;
  const double anfang = Jetzt();
  std::optional<TNeueDatei> ergebnisse;
  std::vector<std::string> zeilen;
  const auto schreibe = [&] {
    for (const std::string& zeile : zeilen) ergebnisse->Strom() << zeile << ErgebnisZeilenende;
    zeilen.clear();
  };
  TSimZeit zeit;
  try {
    m_rechenbereit = true;
    m_anlage->vorausrechne(nullptr, m_rechenbereit, nullptr);
    m_anlage->initrechne(true, nullptr);
    if (mitAusgabe) {
      TPunkt untenRechts;
      m_anlage->initpaint(TPunkt{10, 0}, untenRechts, true);
    }
    SetzeMinute(0, zeit);
    zeit.Schritt = 60;
    if (mitAusgabe) {
      m_anlage->setzeMittelwertarten();
      // A link in place of the file is refused, never written through.
      ergebnisse.emplace(Ergebnisdatei());
      ergebnisse->Strom() << ErgebnisdateiKopf(*m_anlage);
    }
    summe.fill(0.0);
    for (int32_t stunde = 0; stunde < Stunden; ++stunde) {
      m_anlage->kurzrechne(zeit, &summe);
      if (mitAusgabe) {
        std::string zeile = ZeilenZeitText(zeit, 60, 0);  // the start of the hour
        m_anlage->SammleErgebnisse(zeit, zeile, 60, 60);
        zeilen.push_back(std::move(zeile));
        if (zeilen.size() == ZeilenJeBlock) schreibe();
      }
      NaechsterSchritt(zeit);
    }
    VorherigerSchritt(zeit);
    m_anlage->nachrechne(0);
    vervollstaendige(summe);
    if (mitAusgabe) {
      schreibe();
      if (!ergebnisse->Strom().flush())
        throw std::runtime_error(Format(_("Die Ergebnisdatei %s konnte nicht geschrieben werden"), {Ergebnisdatei()}));
    }
  } catch (...) {
    m_anzeige->ZeigeWarten(false);
    throw;
  }
  m_anzeige->ZeigeWarten(false);
  if (!mitAusgabe) return;
  ergebnisse->Uebernimm();
  m_simulationsdauer = Jetzt() - anfang;
  TLaufsatz lauf = Laufsatz();
  lauf.ErgebnisseGueltig = 1;
  lauf.Endminute = zeit.Zaehler;
  lauf.Startminute = 0;
  const TSimZeit heute = DatumZuZeit(Jetzt());
  lauf.Laufdatum = heute.Zaehler;
  lauf.Laufjahr = heute.Jahr;
  setzeLaufsatz(lauf);
  m_anzeige->ZeichneSchema();
}
