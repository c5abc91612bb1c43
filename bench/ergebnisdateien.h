// ergebnisdateien.h: the result files of the graph benchmarks: the bundled
// example's hourly result file (its variant run once through the variant
// controller) and a generated year of one-minute rows with as many columns
// beside it, with eight column names spread over the file's columns.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/simzeit.h"
#include "tools/werkzeug/werkzeugstart.h"

// The example's result file and a generated one-minute file beside it.
class TErgebnisdateien {
 public:
  TErgebnisdateien() : m_umgebung("quel-bench-ergebnisgrafik") {
    StarteProgrammOhneFenster(m_presenter, QUEL_PROGRAMM_DIR, QUEL_VERSION);
    const std::filesystem::path beispiel = std::filesystem::path(QUEL_PROGRAMM_DIR) / "Examples" / "Beispiel Warmwasser";
    const std::filesystem::path kopie = m_umgebung.Ordner / "Beispiel Warmwasser";
    std::filesystem::copy(beispiel, kopie, std::filesystem::copy_options::recursive);
    ProjektManager& manager = *m_presenter.ProjektVerwaltung;
    manager.OeffneProjekt(kopie.string());
    TVariante variante(*manager.AktuellesProjekt(), &manager);
    if (!variante.LadeVariante(IniLiesString((beispiel / ProjektIniName).string(), "Variants", "V0", "")) ||
        !variante.Simuliere())
      throw std::runtime_error("das Beispiel rechnet nicht");
    Stunden = variante.Ergebnisdatei();

    std::vector<std::string> auswahl;
    TDatei_inBaum kopf(auswahl);
    kopf.Dateiname = Stunden;
    if (!kopf.LeseDateikopf() || kopf.Spalten.size() < 8) throw std::runtime_error("zu wenige Spalten");
    for (size_t i = 0; i < 8; ++i) Namen.push_back(kopf.Spalten[i * kopf.Spalten.size() / 8].Kurzname);
    Minuten = (m_umgebung.Ordner / "minuten.erg").string();
    schreibeMinuten(kopf.Spalten, kopf.StrukturEnde + 4);
  }

  std::string Stunden, Minuten;
  std::vector<std::string> Namen;

 private:
  // The example's head over a year of one-minute rows of all its columns;
  // a ratio column holds a ratio, as the reader expects.
  void schreibeMinuten(const std::vector<TErgSpalte>& spalten, int32_t kopfzeilen) {
    std::ifstream ein(Stunden, std::ios::binary);
    std::FILE* aus = std::fopen(Minuten.c_str(), "wb");
    std::string zeile;
    for (int32_t i = 0; i < kopfzeilen && std::getline(ein, zeile); ++i) std::fputs((zeile + "\n").c_str(), aus);
    char puffer[64];
    for (int m = 1; m <= 525600; ++m) {
      const int tagImJahr = m / 1440, minute = m % 1440;
      int monat = 0;
      while (monat < 11 && tagImJahr >= Monatsanfaenge[static_cast<size_t>(monat + 1)]) ++monat;
      const int tag = tagImJahr - Monatsanfaenge[static_cast<size_t>(monat)] + 1;
      std::snprintf(puffer, sizeof puffer, "%d/%d/%d\t%d:%02d:00", m == 525600 ? 1 : monat + 1, m == 525600 ? 1 : tag,
                    m == 525600 ? 1999 : 1998, minute / 60, minute % 60);
      std::fputs(puffer, aus);
      for (size_t s = 0; s < spalten.size(); ++s) {
        const double wert = 10.0 + 40.0 * ((m + static_cast<int>(s) * 97) % 1440) / 1440.0;
        if (IstVerhaeltnisspalte(spalten[s]))
          std::snprintf(puffer, sizeof puffer, "\t=%.5g/%.5g", wert, wert + 1.0);
        else
          std::snprintf(puffer, sizeof puffer, "\t%.5g", wert);
        std::fputs(puffer, aus);
      }
      std::fputs("\r\n", aus);
    }
    std::fclose(aus);
  }

  TEigeneUmgebung m_umgebung;
  TWerkzeugmeldungen m_meldungen{"bench_ergebnisgrafik"};
  MainPresenter m_presenter;
};

inline TErgebnisdateien& dateien() {
  static TErgebnisdateien d;
  return d;
}
