// The simulation run of a variant: pre-run, main run and what follows it.
#include <memory>
#include <stdexcept>

#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "app/projekte/wirtschaftsuebernahme.h"
#include "foundation/brennstoffe/wirtschaftlichkeit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/feldpruefung.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/simulationslauf.h"
#include "plugins/basis/stdsa.h"

void TVariante::SimulationsBefehl(bool mitDialog) {
  if (m_simulationLaeuft) return;
  try {
    bool starten = true;
    if (mitDialog) {
      starten = m_anzeige->ZeigeSimulationsdialog(m_projekt.Simulation);
      if (starten && m_manager != nullptr) m_manager->SpeichereProjekt(nullptr);
    }
    if (starten) SimuliereMitAbschlussdialog();
  } catch (...) {
    m_anzeige->AktualisiereOberflaeche();
    throw;
  }
  m_anzeige->AktualisiereOberflaeche();
}

bool TVariante::SimuliereMitAbschlussdialog() {
  const bool erfolgreich = Simuliere();
  if (erfolgreich) m_anzeige->ZeigeSimulationBeendet();
  return erfolgreich;
}

bool TVariante::Simuliere() { return StarteSimulation(m_projekt.Simulation); }

bool TVariante::StarteSimulation(const TSimulationsdata& daten) {
  if (!m_anlage) return false;
  ErmittleDatumsReihenfolge();  // for the date text of the progress
  m_simulationLaeuft = true;
  m_anzeige->BereiteSimulationsanzeigeVor();
  m_anzeige->AktualisiereOberflaeche();
  bool erfolgreich = false;
  try {
    erfolgreich = fuehreLaufDurch(daten);
  } catch (...) {
    beendeLauf();
    throw;
  }
  beendeLauf();
  return erfolgreich && !m_abbruch;
}

bool TVariante::fuehreLaufDurch(const TSimulationsdata& daten) {
  if (!m_rechenbereit) {
    MeldungsDialog(_("Es ist ein Fehler in der Simulation aufgetreten\r\nKontrollieren Sie die Klimadaten und "
                     "Verbrauchsangaben"),
                   mtError, mbOKOnly, 0, mbOK);
    return false;
  }
  // Parameters that no dialog accepts are refused before the first step,
  // naming the component and the field; nothing is written.
  if (const std::string unzulaessig = PruefeVorDemLauf(*m_anlage); !unzulaessig.empty()) {
    MeldungsDialog(unzulaessig, mtError, mbOKOnly, 0, mbOK);
    return false;
  }
  m_abbruch = false;
  // The variant is saved before the run with its results no longer valid:
  // whatever happens to the run, the file never claims results it has not.
  SetzeErgebnisseGueltig(false);
  AktualisiereVariantenDatei();
  m_anlage->initrechne(true, nullptr);
  TPunkt untenRechts;
  m_anlage->initpaint(TPunkt{10, 0}, untenRechts, true);
  m_anzeige->ZeigeVisualisierung(VisualisierungMoeglich());

  // The quality-assurance mode can force one-minute steps. The pre-run
  // runs from Begin - p through the whole day of Begin; it writes no rows
  // and adds nothing to the run sums.
  const int32_t schritt = Pfade().Qualitaetsmodus && daten.ImmerEinMinutenSchritt ? 1 : daten.SimIntervall;
  const int32_t vorlauf = daten.VorlaufMinuten;
  if (vorlauf > 0 && (!simulation(daten.Begin - vorlauf, daten.Begin, schritt, daten.SaveIntervall, true) || m_abbruch))
    return false;
  if (!simulation(daten.Begin, daten.End, schritt, daten.SaveIntervall, false) || m_abbruch) return false;

  UebernehmeWirtschaftlichkeitsdaten();
  SetzeErgebnisseGueltig(true);
  AktualisiereVariantenDatei();
  SchreibeErgKuerzel();
  return true;
}

void TVariante::beendeLauf() {
  m_simulationLaeuft = false;
  m_anzeige->BeendeSimulationsanzeige();
  m_anzeige->AktualisiereOberflaeche();
  if (m_anzeige->Bilanzmodus() == 2)
    m_anzeige->ErfasseVorlagenbilanz();
  else
    m_anzeige->ZeigeEnergiebilanz(true);
}

bool TVariante::simulation(int32_t start, int32_t ende, int32_t schritt, int32_t intervall, bool vorlauf) {
  const std::string datei = Ergebnisdatei();
  // Written beside the old results and renamed over them at the end; a
  // link in place of the file is refused, never written through.
  TNeueDatei ergebnisse(datei);
  std::ostream& strom = ergebnisse.Strom();

  const double anfang = Jetzt();
  bool ohneAusnahme = true;
  try {
    TSimulationsLauf lauf;
    lauf.Stopp = &m_abbruch;
    lauf.Ergebnisse = &strom;
    // The year loop takes a false answer as the end of the run; this run
    // ends only through the stop flag, and repaints the scheme itself when
    // the visualisation asks for it.
    lauf.Rueckmeldung = [this](TSimZeit& zeit) {
      if (SimulationsFortschritt(zeit))
        if (TZeichenflaeche* flaeche = m_anzeige->Zeichenflaeche()) m_anlage->paintsimul(flaeche);
      return true;
    };
    lauf.Startminute = start;
    lauf.Endminute = ende;
    lauf.Schritt = schritt;
    lauf.Ausgabeintervall = intervall;
    lauf.Vorlauf = vorlauf;
    m_anlage->simuliere(lauf);
    strom.flush();
    // Rows that did not reach the disk make an incomplete result file.
    if (!strom) throw std::runtime_error(Format(_("Die Ergebnisdatei %s konnte nicht geschrieben werden"), {datei}));
    m_simulationsdauer = Jetzt() - anfang;
    if (!vorlauf) zeigeFehlerliste();
  } catch (const std::exception& e) {
    m_simulationsdauer = Jetzt() - anfang;
    MeldungsDialog(Format(_("TVarForm.simulation Minutensimulation %s"), {std::string(e.what())}), mtInformation,
                   mbOKOnly, 0, mbOK);
    ohneAusnahme = false;
  }
  ergebnisse.Uebernimm();
  if (!vorlauf) m_anzeige->ZeichneSchema();
  return ohneAusnahme;
}

void TVariante::zeigeFehlerliste() {
  // Values beyond the limits a dialog questions were questioned when the
  // planner entered them; they are no finding of the run.
  for (const TErrorRec& fehler : m_anlage->getFehlerliste())
    if (fehler.Nummer != HinweisFeldgrenze)
      MeldungsDialog(fehler.Meldung + "\r\n" + _("Bitte uEberpruEfen Sie ihre Eingaben."), mtInformation, mbOKOnly, 0,
                     mbOK);
}

bool TVariante::SimulationsFortschritt(const TSimZeit& zeit) {
  m_anzeige->VerarbeiteNachrichten();
  if (zeit.MinuteDesTages == 0) {
    std::string monat;
    MonatsKuerzel(zeit.Monat, monat);
    const std::string tag = Format("%2d", {static_cast<int32_t>(zeit.Tag)});
    const std::string datum = DatumTagZuerst ? tag + ". " + monat : monat + " " + tag;
    m_anzeige->ZeigeDatum(MitDoppelpunkt(_("Datum")) + " " + datum);
  }
  return m_anzeige->Visualisiere(zeit);
}

bool TVariante::VisualisierungMoeglich() const {
  if (!m_anlage) return false;
  const TKomponentenKennung& kennung = *m_anlage->getKennungPtr();
  return kennung.Klassenname.str() != "TsaTypSiphon" && (kennung.Markierung == 0 || kennung.Markierung > 7);
}

std::unique_ptr<TMainInfo> TVariante::FuelleMainInfo() const {
  auto info = std::make_unique<TMainInfo>();
  if (!m_anlage) return info;
  info->EHeizstab = -1.0;
  const TLaufsatz lauf = Laufsatz();
  constexpr int32_t MinutenImJahr = 525600;
  info->tgesamt = lauf.Endminute % MinutenImJahr - lauf.Startminute % MinutenImJahr;
  m_anlage->getmaininfo(*info);
  return info;
}

void TVariante::UebernehmeWirtschaftlichkeitsdaten() {
  auto* system = SelbstAls<TStdSA>(m_anlage.get());
  if (system == nullptr) {
    DebugMeldung("Wirtschaftlichkeitsdaten nicht uebernommen: die Variante hat keinen Systemdatenblock");
    return;
  }
  TSystemdaten& block = system->Systemdatenblock();
  PruefeWirtschaftlichkeitsvorgaben(block);
  auto info = std::make_unique<TMainInfo>();
  m_anlage->getmaininfo(*info);
  UebernimmJahresergebnisse(*info, block);
}
