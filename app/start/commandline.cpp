#include "app/start/commandline.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "app/projekte/schablonenerzeugung.h"
#include "app/projekte/variante.h"
#include "app/start/batchergebnis.h"
#include "app/start/ordnerlauf.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/monatskuerzel.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/feldpruefung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/lauffenster.h"
#include "foundation/komponenten/simulationslauf.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Zeilenende = "\r\n";
// A batch run covers the year up to the start of its last hour [min].
constexpr int32_t LetzteMinute = 525540;

// A whole number of minutes of at least 1.
bool liesMinuten(const std::string& text, int32_t& minuten) { return LiesGanzzahl(text, minuten) && minuten >= 1; }

// The variant files of the folder in the order of their names.
std::vector<std::string> variantenDateien(const std::string& ordner) {
  std::vector<std::string> dateien;
  for (const TDateiEintrag& e : ListeDateien(ordner, "var", false)) {
    const std::string datei = MitPfadtrenner(ordner) + e.Name;
    std::error_code fehler;
    if (fs::is_regular_file(datei, fehler)) dateien.push_back(datei);
  }
  return dateien;
}

// The variant's folder is its project's folder while it runs: the weather
// component looks there first for a weather file named without a folder.
class TProjektordnerDerVariante {
 public:
  explicit TProjektordnerDerVariante(const std::string& variante) : m_vorher(Pfade().Projektordner) {
    std::error_code fehler;
    const fs::path datei = fs::absolute(variante, fehler);
    Pfade().Projektordner = fehler ? std::string() : MitPfadtrenner(datei.parent_path().string());
  }
  ~TProjektordnerDerVariante() { Pfade().Projektordner = m_vorher; }
  TProjektordnerDerVariante(const TProjektordnerDerVariante&) = delete;
  TProjektordnerDerVariante& operator=(const TProjektordnerDerVariante&) = delete;

 private:
  std::string m_vorher;
};

}  // namespace

TCommandLine::TCommandLine(std::vector<std::string> argumente) : m_argumente(std::move(argumente)) {}

void TCommandLine::LiesParameter() {
  ZuruecksetzenParameter();
  if (NaechsterParameter() == "-console")
    Konsolenmodus = true;
  else
    ZuruecksetzenParameter();
  const std::string modus = NaechsterParameter();
  if (modus == "-g")
    SchablonenLauf = true;
  else if (modus == "-s")
    SimulationsLauf = true;
  else if (modus == "-nodb")
    DatenbankPruefen = false;
}

std::string TCommandLine::NaechsterParameter() {
  ++Argumentindex;
  if (Argumentindex > static_cast<int32_t>(m_argumente.size())) return {};
  return m_argumente[static_cast<size_t>(Argumentindex) - 1];
}

void TCommandLine::ZuruecksetzenParameter() { Argumentindex = 0; }

bool TCommandLine::weitereParameter() const { return Argumentindex < static_cast<int32_t>(m_argumente.size()); }

bool TCommandLine::Ausfuehren() {
  if (SchablonenLauf) return ErzeugeSchablonen();
  if (SimulationsLauf) return Simuliere();
  // Nothing asked for work. An argument where the mode switch stands, or one
  // after "-nodb", is a mistyped or misplaced switch: ending without a word
  // would report the work it meant as done.
  const bool gelesen = Argumentindex >= 1 && Argumentindex <= static_cast<int32_t>(m_argumente.size());
  std::string uebrig = gelesen ? m_argumente[static_cast<size_t>(Argumentindex) - 1] : std::string();
  if (uebrig == "-nodb") uebrig = NaechsterParameter();
  if (uebrig.empty()) return true;
  MeldeFehler(_("Ungueltiger Parameter: ") + uebrig);
  return false;
}

bool TCommandLine::ErzeugeSchablonen() {
  if (!weitereParameter()) {
    MeldeFehler(_("Keine Schablonendatei angegeben."));
    return false;
  }
  const std::string tabelle = NaechsterParameter();
  // As in a batch simulation, an argument the run does not know is an error,
  // not silently passed over.
  if (weitereParameter()) {
    MeldeFehler(_("Ungueltiger Parameter: ") + NaechsterParameter());
    return false;
  }
  // Over an empty project, holding the standard system until the first
  // template replaces it.
  Projekt projekt;
  const std::unique_ptr<TVariante> variante = StandardVariante(projekt);
  // Errors went to the log line by line; a table without header or with any
  // failed line ends the run with failure.
  return ErzeugeSchablonenAusTabelle(*variante, tabelle).Erfolgreich();
}

bool TCommandLine::Simuliere() {
  std::string variante, ordner, ergebnisdatei;
  bool mitDatei = false, mitOrdner = false;
  std::string schrittText = "6", intervallText = "60";
  int32_t arbeiter = StandardArbeiterzahl();
  while (weitereParameter()) {
    const std::string parameter = NaechsterParameter();
    if (parameter == "-f") {
      if (!weitereParameter()) {
        MeldeFehler(_("Keine Datei angegeben."));
        return false;
      }
      variante = NaechsterParameter();
      mitDatei = true;
    } else if (parameter == "-d") {
      if (!weitereParameter()) {
        MeldeFehler(_("Kein Verzeichnis angegeben."));
        return false;
      }
      ordner = NaechsterParameter();
      mitOrdner = true;
    } else if (parameter == "-i") {
      if (Argumentindex + 2 > static_cast<int32_t>(m_argumente.size())) {
        MeldeFehler(_("Intervalle fuEr Simulation und Aufzeichnung erwartet."));
        return false;
      }
      schrittText = NaechsterParameter();
      intervallText = NaechsterParameter();
    } else if (parameter == "-j") {
      // The workers of a folder run; 1 runs one variant after the other.
      if (!weitereParameter() || !LiesGanzzahl(NaechsterParameter(), arbeiter) || arbeiter < 1) {
        MeldeFehler(_("Anzahl der gleichzeitig gerechneten Varianten erwartet."));
        return false;
      }
    } else if (!parameter.empty() && parameter.front() == '-') {
      MeldeFehler(_("Ungueltiger Parameter: ") + parameter);
      return false;
    } else {
      ergebnisdatei = parameter;
    }
  }
  if (!mitDatei && !mitOrdner) {
    MeldeFehler(_("Parameter -f oder -d muss angegeben werden."));
    return false;
  }
  if (mitDatei && mitOrdner) {
    MeldeFehler(_("Parameter -f und -d koennen nicht gleichzeitig verwendet werden."));
    return false;
  }
  if (ergebnisdatei.empty()) {
    MeldeFehler(_("Keine Ergebnisdatei angegeben."));
    return false;
  }
  // Intervals that are no whole numbers of minutes are refused like missing ones.
  int32_t schritt = 0, intervall = 0;
  if (!liesMinuten(schrittText, schritt) || !liesMinuten(intervallText, intervall)) {
    MeldeFehler(_("Intervalle fuEr Simulation und Aufzeichnung erwartet."));
    return false;
  }

  std::vector<std::string> dateien = {variante};
  if (mitOrdner) {
    dateien = variantenDateien(ordner);
    if (dateien.empty()) {
      MeldeFehler(_("Keine Variantendateien (*.var) im angegebenen Verzeichnis gefunden: ") + ordner);
      return false;
    }
  }
  // A result file that is no such file, or may not be written, is refused
  // before a year is simulated for nothing.
  try {
    PruefeBatchErgebnisdatei(ergebnisdatei);
  } catch (const std::exception& fehler) {
    MeldeFehler(fehler.what());
    return false;
  }
  if (dateien.size() > 1 && arbeiter > 1)
    return SimuliereNebeneinander(dateien, ergebnisdatei, schritt, intervall, arbeiter);
  for (const std::string& datei : dateien)
    if (!SimuliereVariante(datei, ergebnisdatei, schritt, intervall)) return false;
  return true;
}

bool TCommandLine::SimuliereNebeneinander(const std::vector<std::string>& dateien, const std::string& ergebnisdatei,
                                          int32_t schritt, int32_t intervall, int32_t arbeiter) {
  // The files of one folder share their project's folder, set once while
  // the workers read it.
  const TProjektordnerDerVariante projektordner(dateien.front());
  TOrdnerlauf lauf(
      dateien,
      [schritt, intervall](const std::string& datei, const std::function<bool(TSimZeit&)>& weiter) {
        return RechneBatchjahr(datei, schritt, intervall, weiter);
      },
      arbeiter);
  for (size_t i = 0; i < dateien.size(); ++i) {
    const std::string name = fs::path(dateien[i]).filename().string();
    SchreibeKonsole(Zeilenende + _("Variante: ") + OhneSteuerzeichen(name) + Zeilenende);
    TVariantenjahr jahr = lauf.Hole(i);
    // As in a run of one variant after the other: the rows before the
    // first that fails are kept, none after it is written.
    if (jahr.Fehler) {
      lauf.Abbrechen();
      MeldeFehler(jahr.Fehlertext);
      return false;
    }
    if (!HaengeVarianteAn(jahr.System, ergebnisdatei, name)) {
      lauf.Abbrechen();
      return false;
    }
  }
  return true;
}

TKomponentenPlatz SimuliereBatchjahr(const std::string& variante, int32_t schritt, int32_t intervall,
                                    const std::function<bool(TSimZeit&)>& rueckmeldung) {
  const TProjektordnerDerVariante projektordner(variante);
  return RechneBatchjahr(variante, schritt, intervall, rueckmeldung);
}

TKomponentenPlatz RechneBatchjahr(const std::string& variante, int32_t schritt, int32_t intervall,
                                  const std::function<bool(TSimZeit&)>& rueckmeldung) {
  // A calculation error a component reports stops the year after its step.
  TLauffenster fenster(variante);
  // A file that holds no system (a library component, say) is refused.
  TKomponentenPlatz system = LadeAnlage(KomponentenFabrik(), &fenster, variante);
  SetzeFensterRekursiv(*system, &fenster);
  bool bereit = true;
  system->vorausrechne(nullptr, bereit, nullptr);
  // A system that cannot run (no climate data, for one) would give a year
  // of nonsense; the run stops here instead.
  if (!bereit) return {};
  // Parameters that no dialog accepts are refused before the first step,
  // naming the component and the field; values beyond what a dialog would
  // question are named on the console and the run goes on.
  std::vector<std::string> hinweise;
  if (const std::string unzulaessig = PruefeVorDemLauf(*system, &hinweise); !unzulaessig.empty()) {
    MeldungsDialog(unzulaessig, mtError, mbOKOnly, 0, mbOK);
    throw QuelException(FehlerFeldwert, unzulaessig);
  }
  for (const std::string& hinweis : hinweise) MeldungsDialog(hinweis, mtWarning, mbOKOnly, 0, mbOK);
  system->initrechne(true, nullptr);

  // Under an unpredictable name, removed when the run ends.
  TNeueDatei temp(Pfade().Temppfad + "cmd_temp.erg");
  TSimulationsLauf lauf;
  lauf.Stopp = &fenster.Stopp;
  lauf.Ergebnisse = &temp.Strom();
  lauf.Rueckmeldung = rueckmeldung;
  lauf.Startminute = 0;
  lauf.Endminute = LetzteMinute;
  lauf.Schritt = schritt;
  lauf.Ausgabeintervall = intervall;
  lauf.Vorlauf = false;
  system->simuliere(lauf);
  // A year cut short by a calculation error has no results to report.
  if (fenster.Rechenfehler()) throw QuelException(FehlerRechenfehler, fenster.Rechenfehlertext());
  // The components must not call back into a window that is gone.
  SetzeFensterRekursiv(*system, nullptr);
  return system;
}

bool TCommandLine::SimuliereVariante(const std::string& variante, const std::string& ergebnisdatei, int32_t schritt,
                                     int32_t intervall) {
  const std::string name = fs::path(variante).filename().string();
  SchreibeKonsole(Zeilenende + _("Variante: ") + OhneSteuerzeichen(name) + Zeilenende);
  try {
    LetzterTag = -1000;
    const TKomponentenPlatz system =
        SimuliereBatchjahr(variante, schritt, intervall, [this](TSimZeit& zeit) { return Fortschritt(zeit); });
    return HaengeVarianteAn(system, ergebnisdatei, name);
  } catch (const std::exception& fehler) {
    MeldeFehler(fehler.what());
    return false;
  }
}

bool TCommandLine::HaengeVarianteAn(const TKomponentenPlatz& system, const std::string& ergebnisdatei,
                                    const std::string& name) {
  if (!system) {
    MeldeFehler(_("Es ist ein Fehler in der Simulation aufgetreten\r\nKontrollieren Sie die Klimadaten und "
                  "Verbrauchsangaben"));
    return false;
  }
  try {
    // The warnings of the check before the run were named then.
    for (const TErrorRec& fehler : system->getFehlerliste())
      if (fehler.Nummer != HinweisFeldgrenze) MeldungsDialog(fehler.Meldung, mtInformation, mbOKOnly, 0, mbOK);
    HaengeBatchErgebnisAn(*system, ergebnisdatei, name);
    return true;
  } catch (const std::exception& fehler) {
    MeldeFehler(fehler.what());
    return false;
  }
}

bool TCommandLine::Fortschritt(const TSimZeit& zeit) {
  if (zeit.TagDesJahres == LetzterTag) return true;
  const int monat = std::clamp<int>(zeit.Monat, 1, 12);
  // The month untranslated, as the console has always shown it.
  UeberschreibeZeile(Format("   %s%.2d. %s        ",
                            {_("Simuliere: "), zeit.Tag, Monatskuerzel[static_cast<size_t>(monat - 1)]}));
  LetzterTag = zeit.TagDesJahres;
  return true;
}

void TCommandLine::SchreibeKonsole(const std::string& text) {
  std::FILE* konsole = Pfade().Konsolenausgabe;
  if (konsole == nullptr) return;
  std::fputs((text + Zeilenende).c_str(), konsole);
  std::fflush(konsole);
}

void TCommandLine::UeberschreibeZeile(const std::string& text) { SchreibeKonsole("\r" + text); }

void TCommandLine::MeldeFehler(const std::string& text) {
  // The text may carry names from the variant file.
  SchreibeKonsole(std::string("\r\n\n\r") + _("Fehler: ") + OhneSteuerzeichen(text) + Zeilenende + Zeilenende +
                  _("Dokumentation im Wiki unter Quelvo - Kommandozeile."));
  // Only a person at a terminal can answer; a script or a pipe must not hang.
  if (::isatty(STDIN_FILENO) == 0) return;
  SchreibeKonsole(Zeilenende + _("Bitte Enter druecken, um die Konsole zu schliessen."));
  for (int zeichen = std::getchar(); zeichen != EOF && zeichen != '\n'; zeichen = std::getchar()) {
  }
}
