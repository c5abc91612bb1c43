// The report renderer on a generated documentation of 2,000 rows of the
// shapes the components write (about 50 pages): the whole PDF through the
// program folder's "Planerunterlagen.lst", and the first page of the preview
// (loading the rows, the layout pass and the page image at screen size).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <pugixml.hpp>

#include "app/renderer/berichtlayout.h"
#include "app/renderer/berichtmaler.h"
#include "app/renderer/berichtsatz.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/berichte/berichtzeilen.h"

namespace fs = std::filesystem;

namespace {

// The pattern repeats every 20 rows, so 2000 rows make 100 components. Page count and times grow
// with this number.
constexpr int Zeilen = 2000;

// Holds the Qt application and the temporary folder with the input files both benchmarks read. The
// files are written once, outside the measured loops.
class TBerichtUmgebung {
 public:
  TBerichtUmgebung() : m_ordner(fs::temp_directory_path() / "quel-bench-bericht") {
    // Must be set before the application is created, which picks its platform then. The final 0
    // keeps a value already set by the caller, and "offscreen" needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    m_anwendung = std::make_unique<QGuiApplication>(m_argc, m_argv);
    fs::create_directories(m_ordner);
    const std::string bild = (m_ordner / "kollektor.svg").string();
    // The stream is a temporary that closes at the end of this statement, so the picture is
    // complete on disk before anything reads it.
    std::ofstream(bild) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"80\"><rect x=\"5\" "
                           "y=\"5\" width=\"110\" height=\"70\" fill=\"#4477aa\"/></svg>";
    Xml = (m_ordner / "dokumentation.xml").string();
    // Needs Xml to be set, since it saves the document there.
    schreibeBericht(bild);
    Layout = QUEL_PROGRAMM_DIR "/Reports/Planerunterlagen.lst";
  }
  ~TBerichtUmgebung() { fs::remove_all(m_ordner); }

  std::string Xml, Layout;
  std::string Pdf() const { return (m_ordner / "dokumentation.pdf").string(); }

 private:
  // Components of 20 rows each: title with picture, headings, labelled
  // values, three-column values, one-liners and spacers.
  void schreibeBericht(const std::string& bild) {
    pugi::xml_document dokument;
    pugi::xml_node wurzel = dokument.append_child("Projektbericht");
    pugi::xml_node kopf = wurzel.append_child("Gruppe");
    kopf.append_child("Bezeichner").text() = "KopfFussZeile";
    pugi::xml_node variablen = kopf.append_child("Variablen");
    TBerichtSchreiber s;
    s.XMLZeile(variablen, "Projekttitel", "Projektbericht: Messprojekt", "LL_TEXT");
    s.XMLZeile(variablen, "Seite", "Seite", "LL_TEXT");
    s.XMLZeile(variablen, "von", "von", "LL_TEXT");
    // Keeps the current component's group across loop passes. Row 0 meets case 0 first, so it is
    // set before another case uses it.
    pugi::xml_node felder;
    for (int i = 0; i < Zeilen; ++i) {
      const std::string n = std::to_string(i);
      switch (i % 20) {
        case 0:
          felder = XMLGruppe(wurzel);
          s.XMLZeile(felder, "Titel", "Komponente " + n, "LL_TEXT");
          s.XMLZeileErgaenzen("Bild", bild, "LL_IMAGE");
          s.XMLTextWertErgaenzen("Hersteller:", "Musterfirma GmbH");
          break;
        case 5:
        case 12:
          s.XMLZeile(felder, "leer", n, "LL_TEXT");
          s.XMLZeileErgaenzen("Zwischentitel", "Abschnitt " + n, "LL_TEXT");
          s.XMLTextWertErgaenzen("Bezeichnung mit etwas laEngerem Text " + n + ":", n + ",5 kWh");
          break;
        case 9:
          s.XMLText1Wert1Wert2(felder, "Temperatur:", n + " °C", "oben");
          break;
        case 17:
          s.XMLZeile(felder, "Einzeiler", "Ein Hinweis, der eine ganze Zeile einnimmt, Nummer " + n, "LL_TEXT");
          break;
        default:
          // Fifteen of each 20 rows come here, 1500 of the 2000.
          s.XMLTextWert(felder, "Wert " + n + ":", n + ",25 m²");
          break;
      }
    }
    dokument.save_file(Xml.c_str());
  }

  fs::path m_ordner;
  // QGuiApplication keeps references to argc and argv, so they are members declared before
  // m_anwendung and outlive it.
  int m_argc = 1;
  char m_name[16] = "bench_bericht";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<QGuiApplication> m_anwendung;
};

// Built at the first call, after which both benchmarks share it; the folder is removed at program
// exit.
TBerichtUmgebung& umgebung() {
  static TBerichtUmgebung u;
  return u;
}

// Parses the file anew on each call, so reading the XML is part of both measured times.
TZeilenList ladeZeilen(const std::string& xml) {
  pugi::xml_document dokument;
  dokument.load_file(xml.c_str());
  return LiesZeilen(dokument.child("Projektbericht"), TZeilenAuswahl::FelderUndVariablen);
}

void BM_DokumentationAlsPdf(benchmark::State& state) {
  TBerichtUmgebung& u = umgebung();
  int seiten = 0;
  for (auto _ : state) {
    const TZeilenList zeilen = ladeZeilen(u.Xml);
    TBerichtsatz satz(LadeBerichtLayout(u.Layout), zeilen);
    if (!SchreibePdf(satz, u.Pdf())) state.SkipWithError("PDF nicht geschrieben");
    // The page count is that of the last pass and is reported beside the time, to show how much
    // was rendered.
    seiten = satz.Seitenzahl();
  }
  state.counters["Seiten"] = seiten;
}
BENCHMARK(BM_DokumentationAlsPdf)->Unit(benchmark::kMillisecond);

void BM_ErsteVorschauseite(benchmark::State& state) {
  TBerichtUmgebung& u = umgebung();
  for (auto _ : state) {
    const TZeilenList zeilen = ladeZeilen(u.Xml);
    TBerichtsatz satz(LadeBerichtLayout(u.Layout), zeilen);
    // Uses page index 0 only and writes no file. DoNotOptimize keeps the unused image from being
    // optimised away.
    benchmark::DoNotOptimize(Seitenbild(satz, 0, 96));
  }
}
BENCHMARK(BM_ErsteVorschauseite)->Unit(benchmark::kMillisecond);

}  // namespace
