#include "app/variation/variationslauf.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/feldpruefung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/lauffenster.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/simulationslauf.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/stdsa.h"

namespace {

std::span<uint8_t> parameterbytes(TAbstractKomp& k) {
  auto* ur = SelbstAls<TUrKomp>(&k);
  return ur != nullptr ? ur->Parameterbytes() : std::span<uint8_t>{};
}

constexpr int32_t StundenImJahr = 8760;

// The copy's run, as a run of the variant does it but without a file.
void simuliereKopie(TAbstractKomp& anlage, const TVariationseinstellungen& e, bool& stopp) {
  if (e.Stuendlich) PruefeStundenmodell(anlage);
  bool bereit = true;
  anlage.vorausrechne(nullptr, bereit, nullptr);
  // A copy that cannot run (its measured data unreadable, say), or whose
  // varied value no dialog accepts, gives no figures rather than nonsense.
  if (!bereit)
    throw std::runtime_error(_("Es ist ein Fehler in der Simulation aufgetreten\r\nKontrollieren Sie die Klimadaten "
                               "und Verbrauchsangaben"));
  if (const std::string unzulaessig = PruefeVorDemLauf(anlage); !unzulaessig.empty())
    throw QuelException(FehlerFeldwert, unzulaessig);
  if (e.Stuendlich) {
    anlage.initrechne(true, nullptr);
    TSimZeit zeit;
    SetzeMinute(0, zeit);
    zeit.Schritt = 60;
    Kurzbilanz summe{};
    for (int32_t stunde = 0; stunde < StundenImJahr && !stopp; ++stunde) {
      anlage.kurzrechne(zeit, &summe);
      NaechsterSchritt(zeit);
    }
    anlage.nachrechne(0);
    return;
  }
  anlage.initrechne(false, nullptr);
  anlage.initrechne(true, nullptr);
  const TSimulationsdata& d = e.Simulation;
  const int32_t schritt = Pfade().Qualitaetsmodus && d.ImmerEinMinutenSchritt ? 1 : d.SimIntervall;
  const auto lauf = [&](int32_t start, int32_t ende, bool vorlauf) {
    TSimulationsLauf l;
    l.Stopp = &stopp;
    l.Rueckmeldung = [](TSimZeit&) { return true; };
    l.Startminute = start;
    l.Endminute = ende;
    l.Schritt = schritt;
    l.Ausgabeintervall = d.SaveIntervall;
    l.Vorlauf = vorlauf;
    anlage.simuliere(l);
  };
  if (d.VorlaufMinuten > 0) {
    lauf(d.Begin - d.VorlaufMinuten, d.Begin, true);
    if (stopp) return;
  }
  lauf(d.Begin, d.End, false);
}

}  // namespace

std::optional<std::vector<int32_t>> KomponentenPfad(TAbstractKomp& anlage, TAbstractKomp& komponente) {
  std::vector<int32_t> pfad;
  TAbstractKomp* k = &komponente;
  while (k != &anlage) {
    TAbstractKomp* owner = k->getmyowner();
    if (owner == nullptr || pfad.size() > 64) return std::nullopt;
    const TKomponentenListe& liste = owner->getUnterkomponenten();
    const auto it = std::find_if(liste.begin(), liste.end(), [k](const TKomponentenPlatz& p) { return p.get() == k; });
    if (it == liste.end()) return std::nullopt;
    pfad.insert(pfad.begin(), static_cast<int32_t>(it - liste.begin()));
    k = owner;
  }
  return pfad;
}

TAbstractKomp* KomponenteAmPfad(TAbstractKomp& anlage, const std::vector<int32_t>& pfad) {
  TAbstractKomp* k = &anlage;
  for (int32_t platz : pfad) {
    TKomponentenListe& liste = k->getUnterkomponenten();
    if (platz < 0 || static_cast<size_t>(platz) >= liste.size() || !liste[static_cast<size_t>(platz)]) return nullptr;
    k = liste[static_cast<size_t>(platz)].get();
  }
  return k;
}

TAbstractKomp* PruefeZiel(TAbstractKomp& anlage, const TVariationsziel& ziel) {
  TAbstractKomp* k = KomponenteAmPfad(anlage, ziel.Pfad);
  if (k == nullptr || k->getKennungPtr()->Klassenname.str() != ziel.Klassenname) return nullptr;
  const std::span<uint8_t> block = parameterbytes(*k);
  if (ziel.DataRel < 0 || static_cast<size_t>(ziel.DataRel) + sizeof(double) > block.size()) return nullptr;
  return k;
}

bool LiesZielwert(TAbstractKomp& anlage, const TVariationsziel& ziel, double& wert) {
  TAbstractKomp* k = PruefeZiel(anlage, ziel);
  if (k == nullptr) return false;
  std::memcpy(&wert, parameterbytes(*k).data() + ziel.DataRel, sizeof wert);
  return true;
}

bool SchreibeZielwert(TAbstractKomp& anlage, const TVariationsziel& ziel, double wert) {
  TAbstractKomp* k = PruefeZiel(anlage, ziel);
  if (k == nullptr) return false;
  std::memcpy(parameterbytes(*k).data() + ziel.DataRel, &wert, sizeof wert);
  return true;
}

TVariationswerte LiesVariationswerte(TAbstractKomp& anlage) {
  Bilanzpruefsatz satz{};
  anlage.bilanzpruefen(&satz);
  return {satz.Systemnutzungsgrad, satz.Deckungsanteil, (satz.Kesselwaerme + satz.Heizstabenergie) / 1000.0};
}

int32_t Arbeiterzahl(int32_t gewuenscht, size_t laeufe) {
  int32_t n = gewuenscht > 0 ? gewuenscht : static_cast<int32_t>(std::thread::hardware_concurrency());
  n = std::min<int64_t>(n, static_cast<int64_t>(laeufe));
  return std::max(n, 1);
}

TVariationslauf::~TVariationslauf() {
  m_abbruch = true;
  warteAufArbeiter();
}

void TVariationslauf::warteAufArbeiter() {
  for (std::thread& t : m_arbeiter)
    if (t.joinable()) t.join();
  m_arbeiter.clear();
}

void TVariationslauf::Starte(TAbstractKomp& anlage, std::vector<TVariationsauftrag> auftraege,
                             const TVariationseinstellungen& einstellungen) {
  m_abbruch = true;
  warteAufArbeiter();
  TKomponentenpuffer puffer;
  anlage.speichern(puffer);
  m_anlagenbytes.assign(puffer.Daten(), puffer.Daten() + puffer.Gueltig());
  m_name = anlage.getKennungPtr()->Name.str();
  m_auftraege = std::move(auftraege);
  m_einstellungen = einstellungen;
  m_naechster = 0;
  m_abbruch = false;
  const int32_t arbeiter = m_auftraege.empty() ? 0 : ::Arbeiterzahl(einstellungen.Arbeiter, m_auftraege.size());
  {
    std::lock_guard<std::mutex> sperre(m_sperre);
    m_fertig.clear();
    m_aktiv = arbeiter;
  }
  // Counted from `arbeiter`: the workers started first may be done, and
  // have counted themselves off m_aktiv, before the last one starts.
  for (int32_t n = 0; n < arbeiter; ++n) {
    try {
      m_arbeiter.emplace_back([this] { arbeite(); });
    } catch (...) {
      // A worker that cannot be started is not waited for; the others do its runs.
      std::lock_guard<std::mutex> sperre(m_sperre);
      m_aktiv -= arbeiter - n;
      m_signal.notify_all();
      if (n == 0) throw;
      break;
    }
  }
}

void TVariationslauf::arbeite() {
  // The worker's buffer for the copies: allocated once, refilled per run.
  TKomponentenpuffer puffer;
  for (;;) {
    if (m_abbruch) break;
    const size_t nummer = m_naechster++;
    if (nummer >= m_auftraege.size()) break;
    if (BeimLaufbeginn) BeimLaufbeginn(nummer);
    TLaufergebnis ergebnis = rechne(m_auftraege[nummer], puffer);
    std::lock_guard<std::mutex> sperre(m_sperre);
    m_fertig.push_back(std::move(ergebnis));
    m_signal.notify_all();
  }
  std::lock_guard<std::mutex> sperre(m_sperre);
  --m_aktiv;
  m_signal.notify_all();
}

TLaufergebnis TVariationslauf::rechne(const TVariationsauftrag& auftrag, TKomponentenpuffer& puffer) {
  TLaufergebnis ergebnis;
  ergebnis.I = auftrag.I;
  ergebnis.K = auftrag.K;
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = SetzeThreadMeldungsAusgabe(&meldungen);
  // A calculation error a component of the copy reports stops the copy's
  // run and marks it.
  TLauffenster fenster;
  try {
    puffer.Leere();
    puffer.UebernimmBytes(m_anlagenbytes.data(), m_anlagenbytes.size());
    TKomponentenPlatz kopie = LadeKomponenteAusPuffer(puffer, KomponentenFabrik(), &fenster, m_name);
    SetzeFensterRekursiv(*kopie, &fenster);
    for (const auto& [ziel, wert] : auftrag.Werte) SchreibeZielwert(*kopie, ziel, wert);
    simuliereKopie(*kopie, m_einstellungen, fenster.Stopp);
    if (fenster.Rechenfehler())
      ergebnis.Rechenfehler = true;
    else
      ergebnis.Werte = LiesVariationswerte(*kopie);
  } catch (const std::exception& e) {
    ergebnis.Rechenfehler = true;
    ergebnis.Fehlertext = e.what();
  }
  SetzeThreadMeldungsAusgabe(vorher);
  ergebnis.Meldungen = std::move(meldungen.Meldungen);
  return ergebnis;
}

std::optional<TLaufergebnis> TVariationslauf::Hole(int32_t wartezeitMs) {
  std::unique_lock<std::mutex> sperre(m_sperre);
  m_signal.wait_for(sperre, std::chrono::milliseconds(std::max(wartezeitMs, 0)),
                    [this] { return !m_fertig.empty() || m_aktiv == 0; });
  if (m_fertig.empty()) return std::nullopt;
  TLaufergebnis e = std::move(m_fertig.front());
  m_fertig.pop_front();
  return e;
}

bool TVariationslauf::Laeuft() {
  bool laeuft;
  {
    std::lock_guard<std::mutex> sperre(m_sperre);
    laeuft = m_aktiv > 0 || !m_fertig.empty();
  }
  if (!laeuft) warteAufArbeiter();
  return laeuft;
}
