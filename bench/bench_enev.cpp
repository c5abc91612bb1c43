// The energy-saving regulation check of the bundled hot-water example (the
// standard system of type A) with the program's plug-ins: the simulation of
// its copy through the year under the regulation's climate, profile and
// demand, with the copy and its preparation as the check runs them, and the
// two norm calculations, and the check's report: its data written and the
// first page of its preview drawn, as BM_ErsteVorschauseite of
// bench_bericht draws the presentation report's, and the check's dialog
// opened with a valid year up to its drawn solar-yield page. bench/callgrind-satypa
// counts the instructions of one simulation (BM_EnEVSimulation) beside
// BM_SATypAJahr.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "app/renderer/berichtlayout.h"
#include "app/renderer/berichtmaler.h"
#include "app/renderer/berichtsatz.h"
#include "bench/qtbenchmarks.h"
#include "foundation/berichte/berichtanzeige.h"
#include "foundation/berichte/berichtzeilen.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/inidatei.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/plantlib/dlg/dlgenevdialog.h"
#include "plugins/plantlib/enev/enevbericht.h"
#include "tools/enevrechner/enevrechner.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

// The program started without windows in a private HOME, the example's
// system loaded and its check set up with both norm calculations done.
class TEnEVUmgebung {
 public:
  TEnEVUmgebung() : m_umgebung("quel-bench-enev") {
    StarteProgrammOhneFenster(m_presenter, QUEL_PROGRAMM_DIR, QUEL_VERSION);
    const fs::path projekt = fs::path(QUEL_PROGRAMM_DIR) / "Examples" / "Beispiel Warmwasser";
    Pfade().Projektordner = projekt.string() + "/";
    const std::string datei = IniLiesString((projekt / "project.ini").string(), "Variants", "V0", "");
    Anlage = LadeAnlage(KomponentenFabrik(), nullptr, (projekt / datei).string());
    Modell = RechneEnEV(*Anlage, false);
  }
  ~TEnEVUmgebung() {
    Modell.reset();
    Anlage.reset();
    m_presenter.GibModuleFrei();
  }

  TKomponentenPlatz Anlage;
  std::unique_ptr<EnEVModell> Modell;

 private:
  TEigeneUmgebung m_umgebung;
  TWerkzeugmeldungen m_meldungen{"bench_enev"};
  MainPresenter m_presenter;
};

TEnEVUmgebung& umgebung() {
  static TEnEVUmgebung u;
  return u;
}

// One check's year: a fresh copy prepared, then its run.
[[gnu::noinline]] void jahreslauf(EnEVSimulation& simulation) {
  simulation.bereiteVor();
  simulation.simuliere();
}

// The measured year, out of line so that bench/callgrind-satypa counts the
// instructions of exactly these calls. Not a tail call, so that callgrind
// sees it return.
[[gnu::noinline]] void gemessenesJahr(EnEVSimulation& simulation) {
  jahreslauf(simulation);
  benchmark::DoNotOptimize(simulation.ErgebnisseGueltig());
}

void BM_EnEVSimulation(benchmark::State& state) {
  EnEVSimulation& simulation = umgebung().Modell->Simulation();
  gemessenesJahr(simulation);  // the files read and the memory touched before measuring
  if (!simulation.ErgebnisseGueltig()) {
    state.SkipWithError(simulation.Vorbereitungsfehler() ? simulation.Fehlertext().c_str() : "no valid year");
    return;
  }
  for (auto _ : state) gemessenesJahr(simulation);
  state.counters["s/Jahr"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnEVSimulation)->Unit(benchmark::kMillisecond);

void BM_EnEVNormrechnung(benchmark::State& state) {
  EnEVModell& modell = *umgebung().Modell;
  EnEVNormRechengang& rechnung = state.range(0) == 1 ? modell.Standard() : modell.Planung();
  for (auto _ : state) {
    rechnung.rechne();
    benchmark::DoNotOptimize(rechnung.Energien().Solarertrag.Summe());
  }
}
BENCHMARK(BM_EnEVNormrechnung)->ArgName("Modus")->Arg(1)->Arg(2);

// The preview's part of the report: the saved data's rows through the
// report's layout and its first page as the preview shows it at screen size.
class TErsteSeite : public TBerichtanzeige {
 public:
  bool ZeigeBericht(const TBerichtauftrag& auftrag) override {
    pugi::xml_document dokument;
    if (!dokument.load_file(auftrag.XmlDatei.c_str())) return false;
    const TZeilenList zeilen = LiesZeilen(dokument.child("Projektbericht"), TZeilenAuswahl::FelderUndVariablen);
    TBerichtsatz satz(LadeBerichtLayout(auftrag.Projektdatei), zeilen);
    Seite = Seitenbild(satz, 0, 96);
    return !Seite.isNull();
  }
  QImage Seite;
};

void BM_EnEVBerichtErsteSeite(benchmark::State& state) {
  const EnEVModell& modell = *umgebung().Modell;
  Projekt projekt;
  projekt.Name = "Beispiel Warmwasser";
  TErsteSeite seite;
  TBerichtanzeige* vorher = SetzeBerichtanzeige(&seite);
  for (auto _ : state) {
    EnEVBericht(projekt).zeigeBericht(modell);
    if (seite.Seite.isNull()) {
      state.SkipWithError("keine erste Seite");
      break;
    }
    benchmark::DoNotOptimize(seite.Seite);
    seite.Seite = QImage();
  }
  SetzeBerichtanzeige(vorher);
}
BENCHMARK(BM_EnEVBerichtErsteSeite)->Unit(benchmark::kMillisecond);

// The dialog as the check opens it once the year has run: made, shown with
// the model (the yield page saves its chart), switched to the yield page and
// drawn.
void BM_EnEVDialogSolarertrag(benchmark::State& state) {
  EnEVModell& modell = *umgebung().Modell;
  jahreslauf(modell.Simulation());
  if (!modell.Simulation().ErgebnisseGueltig()) {
    state.SkipWithError("no valid year");
    return;
  }
  for (auto _ : state) {
    TDlgEnEVDialog dialog;
    dialog.show();
    dialog.zeigeModell(modell);
    dialog.zeigeSeite(1);
    benchmark::DoNotOptimize(dialog.grab());
  }
}
BENCHMARK(BM_EnEVDialogSolarertrag)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return StarteQtBenchmarks<QApplication>(argc, argv); }
