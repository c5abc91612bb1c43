#include "app/start/ordnerlauf.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <limits>

#include "foundation/kern/threadmeldungen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr size_t Keiner = std::numeric_limits<size_t>::max();

// Keeps what a year says, in order, and answers as the console does: with
// the default button.
class TMitschrift : public TMeldungsAusgabe {
 public:
  int Zeige(const TMeldung& meldung) override {
    Gesagtes.push_back({false, meldung});
    return ErgebnisVonKnopf(meldung.Vorgabe);
  }
  void ZeigeNachricht(const std::string& text) override {
    TGesagtes g;
    g.Nachricht = true;
    g.Meldung.Text = text;
    Gesagtes.push_back(std::move(g));
  }
  std::vector<TGesagtes> Gesagtes;
};

// The larger the variant file, the more components its year steps.
uintmax_t geschaetzterAufwand(const std::string& datei) {
  std::error_code fehler;
  const uintmax_t groesse = std::filesystem::file_size(datei, fehler);
  return fehler ? 0 : groesse;
}

}  // namespace

int32_t StandardArbeiterzahl() { return std::max(1, static_cast<int32_t>(std::thread::hardware_concurrency())); }

TOrdnerlauf::TOrdnerlauf(std::vector<std::string> dateien, TVariantenrechnung rechnung, int32_t arbeiter)
    : m_dateien(std::move(dateien)), m_rechnung(std::move(rechnung)), m_ersterFehler(Keiner) {
  m_fertig.resize(m_dateien.size());
  std::vector<uintmax_t> aufwand;
  for (const std::string& datei : m_dateien) aufwand.push_back(geschaetzterAufwand(datei));
  for (size_t i = 0; i < m_dateien.size(); ++i) m_reihenfolge.push_back(i);
  // Of equal estimates the earlier file first, so that the rows come early.
  std::stable_sort(m_reihenfolge.begin(), m_reihenfolge.end(),
                   [&aufwand](size_t a, size_t b) { return aufwand[a] > aufwand[b]; });
  const size_t anzahl = std::clamp<size_t>(static_cast<size_t>(std::max(arbeiter, 1)), 1,
                                           std::max<size_t>(m_dateien.size(), 1));
  for (size_t n = 0; n < anzahl; ++n) {
    try {
      m_arbeiter.emplace_back([this] { arbeite(); });
    } catch (...) {
      if (n == 0) throw;
      break;
    }
  }
}

TOrdnerlauf::~TOrdnerlauf() {
  Abbrechen();
  for (std::thread& t : m_arbeiter)
    if (t.joinable()) t.join();
}

void TOrdnerlauf::Abbrechen() { m_abbruch = true; }

void TOrdnerlauf::arbeite() {
  for (;;) {
    const size_t platz = m_naechster++;
    if (platz >= m_reihenfolge.size()) return;
    const size_t index = m_reihenfolge[platz];
    // A year after the first failed one, or after the end, is not needed;
    // its place is filled all the same, so that nobody waits for it.
    TVariantenjahr jahr;
    if (m_abbruch || index > m_ersterFehler) {
      jahr.Fehler = true;
    } else {
      jahr = rechne(index);
      if (jahr.Fehler || !jahr.System) {
        size_t bisher = m_ersterFehler;
        while (index < bisher && !m_ersterFehler.compare_exchange_weak(bisher, index)) {
        }
      }
    }
    std::lock_guard<std::mutex> sperre(m_sperre);
    m_fertig[index] = std::move(jahr);
    m_fertigSignal.notify_all();
  }
}

TVariantenjahr TOrdnerlauf::rechne(size_t index) {
  TVariantenjahr jahr;
  TMitschrift mitschrift;
  TMeldungsAusgabe* vorher = SetzeThreadMeldungsAusgabe(&mitschrift);
  try {
    jahr.System = m_rechnung(m_dateien[index],
                             [this, index](TSimZeit&) { return !m_abbruch && index <= m_ersterFehler; });
  } catch (const std::exception& fehler) {
    jahr.Fehler = true;
    jahr.Fehlertext = fehler.what();
  } catch (...) {
    // Nothing may leave a worker; the run ends with an error as it would
    // without workers.
    jahr.Fehler = true;
    jahr.Fehlertext = _("Es ist ein Fehler in der Simulation aufgetreten\r\nKontrollieren Sie die Klimadaten und "
                        "Verbrauchsangaben");
  }
  SetzeThreadMeldungsAusgabe(vorher);
  jahr.Gesagtes = std::move(mitschrift.Gesagtes);
  return jahr;
}

TVariantenjahr TOrdnerlauf::Hole(size_t index) {
  TVariantenjahr jahr;
  {
    std::unique_lock<std::mutex> sperre(m_sperre);
    m_fertigSignal.wait(sperre, [&] { return m_fertig[index].has_value(); });
    jahr = std::move(*m_fertig[index]);
    m_fertig[index].reset();
  }
  for (const TGesagtes& g : jahr.Gesagtes) {
    if (g.Nachricht)
      ZeigeNachricht(g.Meldung.Text);
    else
      MeldungsDialog(g.Meldung.Text, g.Meldung.Art, g.Meldung.Knoepfe, g.Meldung.Hilfekontext, g.Meldung.Vorgabe);
  }
  return jahr;
}
