// Opening the weather picker's list: the catalogues of a tree of 1,000
// weather files (50 folders of 20) read while they are current, so that no
// weather file is opened. Target: under 100 ms.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugins/wetterdateien/wetterverwaltung.h"

namespace fs = std::filesystem;

namespace {

// Reading a weather file here would mean a catalogue was not current.
class TNurKataloge : public TWetterverwaltung {
 public:
  TNurKataloge() : TWetterverwaltung("") {}
  std::string KatalogZeile(const std::string& datei) override {
    throw std::logic_error("Wetterdatei gelesen: " + datei);
  }
};

// The tree, made once; removed when the program ends.
class TWetterbaum {
 public:
  static constexpr int Ordner = 50, DateienJeOrdner = 20;
  TWetterbaum() {
    m_wurzel = fs::temp_directory_path() / ("quel-bench-wetterkatalog-" + std::to_string(::getpid()));
    fs::remove_all(m_wurzel);
    for (int o = 0; o < Ordner; ++o) {
      const fs::path ordner = m_wurzel / ("land" + std::to_string(o / 10)) / ("ort" + std::to_string(o));
      fs::create_directories(ordner);
      std::ofstream katalog(ordner / TWetterverwaltung::Katalog, std::ios::binary);
      for (int d = 0; d < DateienJeOrdner; ++d) {
        const std::string name = "w" + std::to_string(d) + ".wbv";
        std::ofstream(ordner / name) << "x";
        katalog << "Ort " << d << "\t-\tDEU\t\t-\t1100\t9.5\t3.1\t-12\t8.00\t45.00\t200\t-\t-\t0\t"
                << ordner.string() << "\t" << name << "\r\n";
      }
    }
  }
  ~TWetterbaum() { fs::remove_all(m_wurzel); }
  std::string Wurzel() const { return m_wurzel.string(); }

 private:
  fs::path m_wurzel;
};

void BM_KatalogeLesen(benchmark::State& state) {
  static const TWetterbaum baum;
  TNurKataloge verwaltung;
  for (auto _ : state) {
    std::vector<std::string> zeilen;
    verwaltung.LeseKataloge(baum.Wurzel(), zeilen, false);
    if (zeilen.size() != TWetterbaum::Ordner * TWetterbaum::DateienJeOrdner) state.SkipWithError("Zeilen fehlen");
    benchmark::DoNotOptimize(zeilen);
  }
}
BENCHMARK(BM_KatalogeLesen)->Unit(benchmark::kMillisecond);

}  // namespace
