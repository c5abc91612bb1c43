// Taking hourly columns of a measured-data file over through the reader the
// measured-data import installs.
#include "plugins/basis/messdatenimport.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/kern/fehler.h"

namespace {

// A file whose columns are given in memory; `stunden` values per column.
class TSpeicherImport : public TMessdatenImport {
public:
  std::map<std::string, int32_t> Spalten;
  size_t Stunden = StundenImJahr;
  int32_t getSpalte(const std::string& name) override { return Spalten.count(name) ? Spalten[name] : 0; }
  std::vector<std::vector<double>> LeseSpalten(const std::vector<int32_t>& positionen) override {
    std::vector<std::vector<double>> t;
    for (int32_t p : positionen) t.emplace_back(Stunden, p * 1.0);
    return t;
  }
};

class MessdatenimportTest : public ::testing::Test {
protected:
  void TearDown() override { SetzeMessdatenImportFabrik({}); }
  void installiere(size_t stunden) {
    SetzeMessdatenImportFabrik([stunden](const std::string&) {
      auto import = std::make_unique<TSpeicherImport>();
      import->Spalten = {{"T-W auSZen", 2}, {"WGS", 5}};
      import->Stunden = stunden;
      return import;
    });
  }
  std::unique_ptr<TMessreihe> t, g, w;
};

TEST_F(MessdatenimportTest, ReadsTheWantedColumnsTheFileHas) {
  installiere(StundenImJahr);
  g = std::make_unique<TMessreihe>();  // an old series goes in any case
  const TMessspalte spalten[] = {{"T-W auSZen", true, &t}, {"G-W horizontal", true, &g}, {"WGS", false, &w}};
  LeseMessreihen("mess.txt", spalten);
  ASSERT_TRUE(t);
  EXPECT_EQ((*t)[8759], 2.0);  // the reader's column 2
  EXPECT_FALSE(g);             // the file has none
  EXPECT_FALSE(w);             // not wanted
}

TEST_F(MessdatenimportTest, WithoutAReaderNothingIsRead) {
  t = std::make_unique<TMessreihe>();
  const TMessspalte spalten[] = {{"T-W auSZen", true, &t}};
  LeseMessreihen("mess.txt", spalten);
  EXPECT_FALSE(t);
}

TEST_F(MessdatenimportTest, RejectsAReaderWithTooFewHours) {
  installiere(100);
  const TMessspalte spalten[] = {{"T-W auSZen", true, &t}, {"WGS", true, &w}};
  EXPECT_THROW(LeseMessreihen("mess.txt", spalten), QuelException);
  EXPECT_FALSE(t);
  EXPECT_FALSE(w);
}

}  // namespace
