// The report writers of the collector circuits.
#include "plugins/solarbasis/kollschreiben.h"

#include <fstream>

#include <gtest/gtest.h>

#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

// The attribute values of a row, in order.
std::vector<std::string> werte(pugi::xml_node zeile) {
  // Attribute names are dropped, so the comparisons below pin the values and their order but not
  // what the attributes are called.
  std::vector<std::string> w;
  for (pugi::xml_attribute a : zeile.attributes()) w.emplace_back(a.value());
  return w;
}
// Children with another name are skipped, and a null node yields an empty list instead of an
// error.
std::vector<std::vector<std::string>> zeilen(pugi::xml_node felder) {
  std::vector<std::vector<std::string>> z;
  for (pugi::xml_node zeile : felder.children("Zeilen")) z.push_back(werte(zeile));
  return z;
}

class KollSchreibenTest : public TestMitEinheiten {
protected:
  void SetUp() override {
    // The base set-up runs first so that its environment is ready before a test body uses a
    // writer.
    TestMitEinheiten::SetUp();
    bericht = dokument.append_child("Projektbericht");
  }
  pugi::xml_document dokument;
  // This is only a handle into dokument, which owns the tree and has to live as long as the handle
  // is used.
  pugi::xml_node bericht;
  TBerichtSchreiber schreiber;
};

TEST_F(KollSchreibenTest, WritesTheCircuitSectionInItsFixedLayout) {
  TKollSchreiben k(schreiber);
  k.Titel = "Kollektorfeld";
  k.Bildname = "kollektorfeld";
  k.Berichtsknoten = bericht;
  k.Volumenstrom = 300;
  k.SpezVolumenstrom = 30;
  k.AnzahlArmaturen = 3;
  // Fractions and base units go in, display units come out: 0.4 is written as 40 and 3800 as 3.8
  // kJ/(kg*K).
  k.Glykolanteil = 0.4;
  k.Waermekapazitaet = 3800;
  k.Einschaltdifferenz = 7;
  k.Ausschaltdifferenz = 3;
  // No NeueGruppe call precedes this, so the writers have to open the group themselves. The order
  // of the calls is the order of the cells: title and flow rate share the first row, and fittings
  // and heat carrier share the third.
  k.SchreibeVolumenstrom(true);
  k.SchreibeArmaturen();
  k.SchreibeWaermetraegerRegelung();
  k.SchreibeAusschaltDifferenz();

  // Two null nodes would compare equal as well, but the row comparison below would then fail on an
  // empty list.
  ASSERT_EQ(k.FelderKnoten(), bericht.child("Gruppe").child("Felder"));
  // The cells come in threes of field name, content and type, as in "wert", "300 l/h", "LL_TEXT".
  const std::vector<std::vector<std::string>> erwartet = {
      {"Titel", "Kollektorfeld", "LL_TEXT", "Bild", "-", "LL_IMAGE", "leer1", ".", "LL_TEXT", "text",
       "Volumenstrom:", "LL_TEXT", "wert", "300 l/h", "LL_TEXT"},
      {"text", "Spezifischer Volumenstrom:", "LL_TEXT", "wert", "30 l/h pro KollektorflaEche", "LL_TEXT"},
      {"text", "Anzahl der ungedaEmmten Armaturen:", "LL_TEXT", "wert", "3", "LL_TEXT", "Zwischentitel", "",
       "LL_TEXT", "Einzeiler", "", "LL_TEXT", "text", "WaErmetraEger: Wasser mit", "LL_TEXT", "wert",
       "40 PrCent Polypropylenglycol", "LL_TEXT"},
      {"text", "WaErmekapazitaEt der Mischung:", "LL_TEXT", "wert", "3.8 kJ/(kg*K)", "LL_TEXT"},
      {"leer", "0", "LL_TEXT", "Zwischentitel", "Regelung:", "LL_TEXT", "Einzeiler",
       "Die Kollektorkreispumpe wird in AbhaEngigkeit von der Temperaturdifferenz der Kollektorvorlauftemperatur "
       "zur Speicherbezugstemperatur geregelt.",
       "LL_TEXT", "text", "Einschalten oberhalb der Differenz:", "LL_TEXT", "wert", "7 K", "LL_TEXT"},
      {"text", "Ausschalten unterhalb der Differenz:", "LL_TEXT", "wert", "3 K", "LL_TEXT"},
  };
  EXPECT_EQ(zeilen(k.FelderKnoten()), erwartet);
}

TEST_F(KollSchreibenTest, SwitchOffAtTheHeatExchangerTakesTwoRows) {
  TKollSchreiben k(schreiber);
  k.Berichtsknoten = bericht;
  k.Ausschaltdifferenz = 4;
  // The group is opened by hand here and brings a row of its own, so the two rows under test are
  // z[1] and z[2].
  k.NeueGruppe();
  k.SchreibeAusschaltSpreizung();
  const auto z = zeilen(k.FelderKnoten());
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[1], (std::vector<std::string>{"Einzeiler", "Die Kollektorkreispumpe wird ausgeschaltet, wenn die",
                                            "LL_TEXT"}));
  // The blank at the end of the label is part of the expected text.
  EXPECT_EQ(z[2], (std::vector<std::string>{"text", "Spreizung am WaErmetauscher im PrimaErkreis ", "LL_TEXT",
                                            "wert", "4 K", "LL_TEXT"}));
}

TEST_F(KollSchreibenTest, ListsTheNamesOfSubComponents) {
  // Two bytes are enough, as the cases only need a file that exists; the path itself is then
  // expected in the picture cell, and "-" for the missing file.
  const std::string bild = schreibe("img_solarkreis.bmp", "BM");
  struct Fall {
    const char* name;
    std::string bilddatei;
    std::vector<std::string> namen;
    std::string bildwert, text;
  } const faelle[] = {
      {"three names", bild, {"A", "B", "C"}, bild, "A, B, C"},
      {"one name, no picture file", pfad("fehlt.bmp"), {"A"}, "-", "A"},
      {"no names", bild, {}, bild, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchreibeunterkompName s(schreiber);
    s.Berichtsknoten = bericht;
    s.Bilddatei = f.bilddatei;
    s.Untertitel = "Der Solarkreis besteht aus:";
    s.SetTitel("Solarkreis");
    // Names are joined by a comma and a blank, with none after the last. Without names the row is
    // still written, with an empty text.
    for (const std::string& n : f.namen) s.AddName(n);
    s.Schreibe();
    // The report node is shared by the cases and each one appends its group, so the newest is the
    // last child.
    const auto z = zeilen(bericht.last_child().child("Felder"));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0], (std::vector<std::string>{"Titel", "Solarkreis", "LL_TEXT", "Bild", f.bildwert, "LL_IMAGE",
                                              "leer1", " ", "LL_TEXT", "Zwischentitel",
                                              "Der Solarkreis besteht aus:", "LL_TEXT", "text", f.text, "LL_TEXT",
                                              "wert", "", "LL_TEXT"}));
  }
}

}  // namespace
