// The time step of the layered tank: inflows, outflows, exchangers and
// heaters, mixing and losses, results, and in quality-check mode the layer
// checks and the energy balance of the step.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/standardspeicher2.h"

namespace {

constexpr double cpWasser = 4180.0;      // [J/(kg K)]
constexpr double dichteWasser = 1000.0;  // [kg/m3]

// Largest energy balance error of a step accepted in quality-check mode: the
// error [J] divided by the volume [m3], 4180 and the step's minutes.
constexpr double bilanzToleranz = 1.9025875190258752e-07;

enum TSpeicherergebnis { ErgVerluste, ErgInhalt, ErgUnten, ErgMittel, ErgOben };

}  // namespace

void TStandardspeicher2::rechne(const TSimZeit& zeit, void*) {
  Zeit = &zeit;
  LetzteZeit = zeit;
  try {
    pruefeModellumfang();
    MitteltemperaturStart = Mitteltemperatur;
    ordneAnschluesse();
    einstroemen();
    ausstroemen();
    Anschlussverlust = 0;
    ZeigerZuruecksetzen();
    // With Modell_4_2 and ohneWT1 the exchanger is left as it is.
    if (!mitWT1)
      WT1.KorrigierterAustritt = WT1.Austritt = 0;
    else if (!Modell_4_2)
      rechneWT1();
    else if (!ohneWT1)
      rechneWT1Modell();
    ZeigerZuruecksetzen();
    if (Lanzenbetrieb) {
      if (Modell_4_2)
        rechneLanzeModell();
      else
        rechneLanze();
      ZeigerZuruecksetzen();
    } else if (mitWT2) {
      rechneWT2();
      // One layer back, so that an exchanger starting where the coil ends finds its layer.
      if (m_schicht > &Schichtliste[0]) m_hoehe -= (m_schicht--)->Anteil;
    } else if (Tankladung) {
      rechneTankladung();
    } else {
      WT2.Waerme = WT2.KorrigierterAustritt = WT2.Austritt = 0;
    }
    if (mitWT3)
      rechneWT3();
    else
      WT3.Waerme = WT3.KorrigierterAustritt = WT3.Austritt = 0;
    if (mitHeizstab) rechneHeizstab();
    if (mitNachheizung) rechneNachheizung();
    if (mitTankInTank) {
      if (mitTankWT)
        rechneTankWT();
      else
        Innentank.WTWaerme = 0;
      rechneTankInTank();
    } else {
      Innentank.KorrigierterAustritt = Innentank.Austritt = 0;
    }
    Mischen();
    ruhendeAnschluesse();
    schreibeErgebnisse();
    // The paths record through a reference of the step's own, which a step
    // reaches without a call.
    static const TPfade& pfade = Pfade();
    if (pfade.Qualitaetsmodus) {
      pruefeSchichten();
      pruefeBilanz();
    }
  } catch (const std::exception& fehler) {
    meldeFehlerImSchritt(fehler.what());
  }
}

// The parts of the step below are inline: the step calls each once.
inline void TStandardspeicher2::pruefeModellumfang() {
  if (Schichtliste.Anzahl() < 3)
    throw QuelException::Fmt(FehlerRechenfehler, "%s : Speicher ohne Vorbereitung (initrechne) gerechnet",
                             {Kennung.Name.str()});
  // Counts changed after initrechne must not lead the step past its tables.
  if (AnzahlAnschluesse < 0 || AnzahlAnschluesse > MaxAnschluesse || AnzahlFuehler < 0 || AnzahlFuehler > MaxFuehler)
    throw QuelException::Fmt(FehlerRechenfehler, "%s : Zu viele AnschluEsse oder FuEhler", {Kennung.Name.str()});
}

// The passes over the connections walk the layers upwards from the bottom,
// so they take the connections by ascending height; equal heights keep their
// order in the table. A class may move a connection between steps without
// re-sorting its table, whose positions its correction entries rely on.
// The order is kept with the heights it was made for and made again only
// when one of them has changed; the heights are compared by their bytes,
// which are the same only where the values are (a height of -0 for 0 only
// sorts again into the same order). The connections of the step are then
// parted by the direction of their flow, each part in that order.
inline void TStandardspeicher2::ordneAnschluesse() {
  const auto& h = Anschlusstabelle.Hoehe;
  const auto n = static_cast<size_t>(AnzahlAnschluesse);
  auto& r = m_reihenfolge;
  const auto gleicheBytes = [&h, this, n] {
    for (size_t i = 0; i < n; ++i)
      if (std::bit_cast<uint64_t>(h[i]) != std::bit_cast<uint64_t>(m_geordneteHoehen[i])) return false;
    return true;
  };
  if (AnzahlAnschluesse != m_geordneteAnschluesse || !gleicheBytes()) {
    m_geordneteAnschluesse = AnzahlAnschluesse;
    std::copy(h.begin(), h.begin() + n, m_geordneteHoehen.begin());
    const auto hoehe = [&h](int32_t i) { return h[static_cast<size_t>(i)]; };
    for (int32_t i = 0; i < AnzahlAnschluesse; ++i) {
      auto j = static_cast<size_t>(i);
      for (; j > 0 && hoehe(r[j - 1]) > hoehe(i); --j) r[j] = r[j - 1];
      r[j] = i;
    }
  }
  const auto& v = Anschlusstabelle.Volumen;
  size_t ein = 0, aus = 0, ruhend = 0;  // counted in locals, which the writes below cannot touch
  for (size_t k = 0; k < n; ++k) {
    const int32_t i = r[k];
    const double volumen = v[static_cast<size_t>(i)];
    if (volumen > 0) {
      m_einstroemend.Position[ein++] = i;
    } else if (volumen < 0) {
      m_ausstroemend.Position[aus++] = i;
    } else if (volumen == 0) {
      m_ruhend.Position[ruhend++] = i;
    } else {  // no number: entering and leaving, as the passes have always taken it
      m_einstroemend.Position[ein++] = i;
      m_ausstroemend.Position[aus++] = i;
    }
  }
  m_einstroemend.Anzahl = static_cast<int32_t>(ein);
  m_ausstroemend.Anzahl = static_cast<int32_t>(aus);
  m_ruhend.Anzahl = static_cast<int32_t>(ruhend);
}

inline void TStandardspeicher2::einstroemen() {
  auto& a = Anschlusstabelle;
  ZeigerZuruecksetzen();
  for (const int32_t k : m_einstroemend) {
    const auto i = static_cast<size_t>(k);
    Einschichten(a.Volumen[i] / Volumen, a.Hoehe[i], a.Eintrittstemperatur[i]);
    a.Austrittstemperatur[i] = a.Eintrittstemperatur[i];
  }
}

inline void TStandardspeicher2::ausstroemen() {
  auto& a = Anschlusstabelle;
  ZeigerZuruecksetzen();
  const double jeKubikmeterKelvin = dichteWasser * cpWasser / (Zeit->Schritt * 60.0) * AnzahlSpeicher;  // [W/(m³ K)]
  KorrekturwaermeAnschluss.fill(0.0);
  Korrekturwaerme = 0.0;
  for (const int32_t k : m_ausstroemend) {
    const auto i = static_cast<size_t>(k);
    const double vorher = a.Eintrittstemperatur[i];
    a.Austrittstemperatur[i] = Entnehmen(a.Hoehe[i], -a.Volumen[i] / Volumen);
    if (!mitKorrektur[i]) {
      a.Eintrittstemperatur[i] = 0.0;
      continue;
    }
    a.Eintrittstemperatur[i] = Fehlerkorrektur(*Zeit, k + 1, a.Volumen[i], vorher, a.Austrittstemperatur[i]);
    KorrekturwaermeAnschluss[i] = -a.Volumen[i] * (a.Eintrittstemperatur[i] - a.Austrittstemperatur[i]) * jeKubikmeterKelvin;
    Korrekturwaerme += KorrekturwaermeAnschluss[i];
  }
}

// Connections at the same height read the same layer: it is looked up once.
inline void TStandardspeicher2::ruhendeAnschluesse() {
  auto& a = Anschlusstabelle;
  ZeigerZuruecksetzen();
  double hoehe = std::numeric_limits<double>::quiet_NaN();  // of the last layer looked up
  double t = 0;                                             // its temperature [°C]
  for (const int32_t k : m_ruhend) {
    const auto i = static_cast<size_t>(k);
    if (!(a.Hoehe[i] == hoehe)) {
      hoehe = a.Hoehe[i];
      t = TemperaturInHoehe(hoehe);
    }
    a.Austrittstemperatur[i] = t;
    a.Eintrittstemperatur[i] = t + Korrekturspeicher[i].Korrektur;
  }
}

inline void TStandardspeicher2::schreibeErgebnisse() {
  const double n = AnzahlSpeicher;
  KorrekturwaermeSammler = mitKorrektur[KorrekturWT2 - 1] && WT2.Durchfluss > 0.0
                               ? WT2.Durchfluss * cpWasser * (WT2.KorrigierterAustritt - WT2.Austritt) * n
                               : 0.0;
  Gesamtverlust = (Verlustleistung + Anschlussverlust) * n;
  // The mean of a tank-in-tank store includes the inner zones.
  const double wasser = mitTankInTank ? Volumen + Innentank.Volumen() : Volumen;  // [m3]
  Energieaenderung =
      (Mitteltemperatur - MitteltemperaturStart) * cpWasser * wasser * dichteWasser / (Zeit->Schritt * 60.0) * n;
  m_ergrecs[ErgVerluste]->Wert = Gesamtverlust;
  m_ergrecs[ErgInhalt]->Wert = Energieaenderung;
  m_ergrecs[ErgUnten]->Wert = Schichtliste[1].Temperatur;
  m_ergrecs[ErgMittel]->Wert = Mitteltemperatur;
  m_ergrecs[ErgOben]->Wert = Schichtliste[obersteSchicht()].Temperatur;
}

void TStandardspeicher2::pruefeSchichten() {
  const auto fehler = [this](const char* text) {
    throw QuelException(FehlerRechenfehler, Kennung.Name.str() + _(text));
  };
  if (Schichtliste[0].Anteil != 1.0) fehler(" : Dummyschicht unten <> 100%");
  double summe = 0;
  for (int32_t i = 1; i <= obersteSchicht(); ++i) {
    const TSchicht& s = Schichtliste[i];
    if (s.Anteil <= 0) fehler(" :SchichthoEhe <=0");
    if (s.Temperatur > 130) fehler(" :Schichttemperatur zu hoch");
    summe += s.Anteil;
  }
  if (std::fabs(summe - 1.0) > 1e-9) fehler(" :Gesamtes Speichervolumen <> 100%");
  for (int32_t i = AnzahlAnschluesse; i < MaxAnschluesse; ++i)
    if (Anschlusstabelle.Volumen[static_cast<size_t>(i)] != 0)
      fehler(" : Speicher-Bilanztest: vp<>0 fuEr unbenutzte Rohre!");
}

// Heat in minus heat out minus losses minus the change of the stored heat,
// over the step. Only exchangers with a positive flow exchange heat with the
// tank; a negative flow only computes an outlet.
void TStandardspeicher2::pruefeBilanz() {
  const double n = AnzahlSpeicher;
  const double sekunden = Zeit->Schritt * 60.0;
  double bilanz = 0;
  for (size_t i = 0; i < static_cast<size_t>(AnzahlAnschluesse); ++i)
    bilanz += Anschlusstabelle.Volumen[i] * Anschlusstabelle.Austrittstemperatur[i];
  bilanz *= dichteWasser * cpWasser * n;
  const TWaermetauscher* tauscher[] = {&WT1, &WT2, &WT3};
  for (const TWaermetauscher* wt : tauscher)
    if (wt->Durchfluss > 0) bilanz += (wt->Eintritt - wt->Austritt) * wt->Durchfluss * cpWasser * sekunden * n;
  if (mitHeizstab) bilanz += Heizstab.Leistung * sekunden * n;
  if (mitNachheizung) bilanz += Nachheizung.Leistung * sekunden * n;
  if (mitTankInTank) {
    const TInnentank& t = Innentank;
    bilanz += (t.TKalt - t.Austritt) * t.Zapfung * cpWasser * sekunden * n;
    bilanz -= t.Entnahmeleistung * sekunden * n;
    if (mitTankWT) bilanz += t.WTWaerme * sekunden * n;
  }
  bilanz -= Gesamtverlust * sekunden;
  bilanz -= Energieaenderung * sekunden;
  bilanz = bilanz / Volumen / cpWasser / Zeit->Schritt;
  if (std::fabs(bilanz) <= bilanzToleranz) return;

  // A batch run answers with the default button: go on, with the error kept
  // for the report after the run. The question is asked once per run.
  const std::string text = Kennung.Name.str() + " : " + _("Fehler in interner Energiebilanz eines Speichers");
  if (istGemerkt(text)) return;
  const std::string frage =
      Format(_("Bilanzfehler:\r\nPSpeicher komplett  %s\r\nPKapazAenderung     %s\r\nEBilanz             %s\r\n"
               "\r\n  epsilon = %s\r\n\r\nWeiterrechnen?"),
             {ZahlText(Gesamtverlust), ZahlText(Energieaenderung), ZahlText(bilanz), ZahlText(bilanzToleranz)});
  if (MeldungsDialog(frage, mtConfirmation, mbYesNo, 0, mbYes) == mrNo) throw QuelException(FehlerRechenfehler, text);
  merkeRechenfehler(text);
}

// Every kind of error of a run is kept for the report after the run and
// written to the debug log with its minute; the first is also reported at
// once. An error already kept is not repeated: one that lasts would come
// back at every step.
void TStandardspeicher2::meldeFehlerImSchritt(const std::string& text) {
  if (istGemerkt(text)) return;
  const bool erster = m_rechenfehler.empty();
  merkeRechenfehler(text);
  DebugMeldung(text);
  if (erster)
    meldeRechenfehler(0, LetzteZeit);
  else
    DebugMeldung(_("Minute des Jahres: ") + std::to_string(LetzteZeit.MinuteDesJahres));
}

void TStandardspeicher2::merkeRechenfehler(const std::string& text) {
  TErrorRec fehler;
  ErrorRecSetzen(fehler, FehlerRechenfehler, text, Kennung.Name.str());
  m_fehler.push_back(std::move(fehler));
  m_rechenfehler.push_back(text);
}

bool TStandardspeicher2::istGemerkt(const std::string& text) const {
  return std::find(m_rechenfehler.begin(), m_rechenfehler.end(), text) != m_rechenfehler.end();
}
