// The catalogue tanks in the product tables: the buffer tank's export
// columns, the import into the class's library folder, and a buffer tank
// that goes out through the export and comes back through the import.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/storagelib/tests/orvattest.h"
#include "plugins/storagelib/tests/testtabelle.h"

namespace fs = std::filesystem;

namespace {

class OrvatTabelle : public OrvatUmgebung {
 protected:
  void SetUp() override {
    OrvatUmgebung::SetUp();
    Pfade().Komponentenpfad = pfad("bibliothek") + "/";
    schreibe(pfad("programm/debugmode.txt"), "");  // debug lines become recorded messages
  }
  std::set<std::string> dateien(const std::string& ordner) {
    std::set<std::string> namen;
    if (fs::is_directory(pfad("bibliothek/" + ordner)))
      for (const auto& e : fs::directory_iterator(pfad("bibliothek/" + ordner))) namen.insert(e.path().filename());
    return namen;
  }
  template <typename T>
  std::unique_ptr<TOffeneOrvatKlasse<T>> lade(const std::string& datei) {
    TKomponentenpuffer puffer;
    LiesKomponentendatei(pfad("bibliothek/" + datei), puffer);
    auto s = std::make_unique<TOffeneOrvatKlasse<T>>();
    s->laden(false, nullptr, puffer, nullptr);
    return s;
  }
  static std::vector<std::string> werte(TOrvatSpeicher& s) {
    s.fuelleParameterliste(false);
    return s.Parameternamen();
  }
};

TEST_F(OrvatTabelle, OnlyTheBufferTankExportsItsColumns) {
  auto s = neuKlasse<Tpufferspeicherorvat>();
  s->getKennungPtr()->Hersteller = "Quelvo Solar";
  s->fuelleParameterliste(true);
  const std::vector<std::string> kopf = s->Parameternamen();
  ASSERT_EQ(kopf.size(), 104u);
  for (const std::string& n : kopf) EXPECT_EQ(n.back(), '\t') << n;
  EXPECT_EQ(kopf[0], "Kommentar\t");
  EXPECT_EQ(kopf[15], "MRKollganzHunten\t");
  EXPECT_EQ(kopf[103], "MLegImmerLaden\t");

  const std::vector<std::string> w = werte(*s);
  ASSERT_EQ(w.size(), 104u);
  EXPECT_EQ(w[22], "MRKollganzVWWAus=");
  EXPECT_EQ(w[30], "MRKolluVWWAus=");
  EXPECT_EQ(w[0], "Pufferspeicher");
  EXPECT_EQ(w[2], "QUEL");
  EXPECT_EQ(w[4], "WTU=0;WTO=0");
  EXPECT_EQ(w[5], "1");
  EXPECT_EQ(w[7], "300");    // litres
  EXPECT_EQ(w[11], "100");   // mm
  EXPECT_EQ(w[13], "0");     // volumenspezifisch
  EXPECT_EQ(w[14], "1");     // anzahlspeicher
  EXPECT_EQ(w[21], "90");    // MRKollganzTab
  EXPECT_EQ(w[49], "0.33");  // MREntHMitte, with a point
  // Every other column has its value in place of its name.
  EXPECT_EQ(std::count_if(w.begin(), w.end(), [](const std::string& z) { return z.ends_with("="); }), 2);

  auto ww = neuKlasse<Twwspeicherorvat>();
  ww->fuelleParameterliste(true);
  EXPECT_TRUE(ww->Parameternamen().empty());
  EXPECT_TRUE(werte(*ww).empty());
}

// Each product row becomes a file in the class's folder; a comment row and
// a row with a number that cannot be read give none. Names match without
// regard to case, numbers read with a point or a comma.
TEST_F(OrvatTabelle, TheImportWritesOneFilePerProduct) {
  const Tabelle kopf({"Kommentar", "Bezeichnung", "Hersteller", "Typ", "Mindestkennung", "Artikelnummer",
                         "Volumenfest", "daemmdicke", "volumenspezifisch", "anzahlspeicher", "MRKollganzTAb",
                         "MRBelganzDTRefein", "MREntHmitte", "MRWWmitZirk", "MRNHoImmerLaden", "HdurchD"});
  schreibe(pfad("tabelle.txt"),
           Tabelle(kopf)
               .zeile({{"Kommentar", "// alt"}, {"Hersteller", "Sol"}, {"Typ", "A"}, {"Volumenfest", "500"}})
               .zeile({{"Bezeichnung", "Puffer 1"}, {"Hersteller", "STANDARD"}, {"Typ", "P 1000"},
                       {"Mindestkennung", "FA=1;WTU=0"}, {"Artikelnummer", "1234567890123456789"},
                       {"Volumenfest", "1000"}, {"daemmdicke", "80"}, {"volumenspezifisch", "1"},
                       {"anzahlspeicher", "2"}, {"MRKollganzTAb", "95"}, {"MRBelganzDTRefein", "2,5"},
                       {"MREntHmitte", "0.4"}, {"MRWWmitZirk", "1"}, {"MRNHoImmerLaden", "1.0"}, {"HdurchD", "2"}})
               .zeile({{"Hersteller", "Sol"}, {"Typ", "B"}, {"Volumenfest", "500"}, {"MRKollganzTAb", "heiss"}})
               .zeile({{"Bezeichnung", "Puffer 2"}, {"Hersteller", "Sol"}, {"Typ", "C"}, {"Volumenfest", "750"}})
               .text());
  auto import = neuKlasse<Tpufferspeicherorvat>();
  import->ladeKomponententabelle(pfad("tabelle.txt"));
  EXPECT_EQ(dateien("Buffer_Tank"), (std::set<std::string>{"StandardP 1000.kom", "SolC.kom"}));

  auto s = lade<Tpufferspeicherorvat>("Buffer_Tank/StandardP 1000.kom");
  const TKomponentenKennung& k = *s->getKennungPtr();
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(int32_t{k.Bibliotheksstatus}, 3);
  EXPECT_EQ(k.Name.str(), "Puffer 1");
  EXPECT_EQ(k.Optionen.str(), "WTU=0;WTO=0;FA=1");
  EXPECT_EQ(k.Code.str(), "123456789012345");
  const OrvatParameter& p = s->Parameter();
  EXPECT_DOUBLE_EQ(p.Volumenfest, 1.0);
  EXPECT_DOUBLE_EQ(p.daemmdicke, 0.08);
  EXPECT_EQ(p.volumenspezifisch, 1);
  EXPECT_EQ(int32_t{p.anzahlspeicher}, 2);
  EXPECT_DOUBLE_EQ(p.MRKollganz.TAb, 95);
  EXPECT_DOUBLE_EQ(p.MRBelganz.DTRefein, 2.5);
  EXPECT_DOUBLE_EQ(p.MREnt.Hmitte, 0.4);
  EXPECT_EQ(p.MRWW.mitZirk, 1);
  EXPECT_EQ(p.MRNHo.ImmerLaden, 0);  // only the text "1" is set
  EXPECT_DOUBLE_EQ(p.HdurchD, 2);
  EXPECT_DOUBLE_EQ(p.MRKollu.TAb, 0);  // a column the table lacks reads 0
  for (const Zeitprogramm* z : {&p.MRNHganz.Ladezeiten, &p.MRNHo.Ladezeiten, &p.MLeg.Ladezeiten}) {
    EXPECT_EQ(z->Aktiv, 1);
    for (uint8_t stunde : z->Stunden) EXPECT_EQ(stunde, 1);
  }
  EXPECT_EQ(int32_t{lade<Tpufferspeicherorvat>("Buffer_Tank/SolC.kom")->getKennungPtr()->Bibliotheksstatus}, 1);

  // The faulty row and the end are in the debug log.
  ASSERT_EQ(meldungen.Nachrichten.size(), 2u);
  EXPECT_NE(meldungen.Nachrichten[0].find("heiss"), std::string::npos) << meldungen.Nachrichten[0];
  EXPECT_EQ(meldungen.Nachrichten[1], "Datei ausgelesen: tabelle.txt");

  // The hot-water tank's products go to its own folder.
  neuKlasse<Twwspeicherorvat>()->ladeKomponententabelle(pfad("tabelle.txt"));
  EXPECT_EQ(dateien("DHW_Tank"), (std::set<std::string>{"StandardP 1000.kom", "SolC.kom"}));
  EXPECT_EQ(lade<Twwspeicherorvat>("DHW_Tank/SolC.kom")->getKennungPtr()->Klassenname.str(), "Twwspeicherorvat");
}

// Every field the export writes comes back through the import.
TEST_F(OrvatTabelle, AnExportedTankComesBackAsItWas) {
  auto s = neuKlasse<Tpufferspeicherorvat>();
  TKomponentenKennung& k = *s->getKennungPtr();
  k.Name = "Puffer 9";
  k.Hersteller = "Hersteller A";
  k.Typ = "PA 1500";
  k.Code = "A-77";
  k.Optionen = "WTU=0;WTO=0;FA=2";
  OrvatParameter& p = s->Parameter();
  // Every double of the records a value of its own, every flag 1.
  auto* block = reinterpret_cast<uint8_t*>(&p);
  double wert = 0.125;
  for (const size_t anfang : {offsetof(OrvatParameter, MRWW), offsetof(OrvatParameter, MREnt),
                              offsetof(OrvatParameter, MREntR), offsetof(OrvatParameter, MLeg) + 8,
                              offsetof(OrvatParameter, MRKollganz)})
    for (size_t i = 0; i < 6; ++i, wert += 1.375) std::memcpy(block + anfang + 8 * i, &wert, sizeof wert);
  p.MRWW.mitZirk = p.MRWW.mitKWBeimischung = p.MRWW.absTMax = 1;
  p.MRNHo.absSollwert = p.MLeg.ImmerLaden = 1;
  p.MRNHganz.ImmerLaden = 0;
  p.MRBelu.DTRefaus = -2.75;
  p.MRKollu.TAb = 97.5;
  p.MRNHo.DTEin = -4.5;
  p.Volumenfest = 1.5;
  p.daemmdicke = 0.12;
  p.daemmlambda = 0.035;
  p.VolumenSpezKoll = 0.07;
  p.volumenspezifisch = 1;
  p.anzahlspeicher = 3;

  s->fuelleParameterliste(true);
  std::string text = "//1\r\n//2\r\n";
  for (const std::string& n : s->Parameternamen()) text += n;
  text += "\r\n";
  const std::vector<std::string> vorher = werte(*s);
  for (const std::string& w : vorher) text += w + "\t";
  schreibe(pfad("export.txt"), text + "\r\n");

  neuKlasse<Tpufferspeicherorvat>()->ladeKomponententabelle(pfad("export.txt"));
  ASSERT_EQ(dateien("Buffer_Tank"), std::set<std::string>{"Hersteller APA 1500.kom"});
  auto zurueck = lade<Tpufferspeicherorvat>("Buffer_Tank/Hersteller APA 1500.kom");
  EXPECT_EQ(werte(*zurueck), vorher);
  EXPECT_EQ(double{zurueck->Parameter().MRBelu.DTRefaus}, -2.75);
  EXPECT_EQ(double{zurueck->Parameter().MREnt.Hmitte}, double{p.MREnt.Hmitte});
}

}  // namespace
