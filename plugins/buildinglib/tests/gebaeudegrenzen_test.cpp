// The rules of a building input document's values: a material's, a layer's
// and a window's data sets, and a room group's rooms, refused with the
// place they stand at; the shipped template keeps them.
#include "plugins/buildinglib/gebaeudegrenzen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "plugins/buildinglib/eingabexml.h"

namespace {

// An element of that tag holding `inhalt`.
std::string el(const std::string& tag, const std::string& inhalt) {
  return "<" + tag + ">" + inhalt + "</" + tag + ">";
}

// One material, one window type and one construction of one layer, their
// values replaceable.
std::string datensaetze(const std::string& lambda = "2", const std::string& dichte = "2400",
                        const std::string& cp = "1000", const std::string& dicke = "0.2", const std::string& u = "1.3",
                        const std::string& g = "60", const std::string& rahmen = "30") {
  const std::string fenster = el("ID", "F1") + el("UWert", u) + el("GWert", g) + el("MinderungRahmen", rahmen);
  const std::string beton = el("ID", "Beton") + el("Dichte", dichte) + el("Cp", cp) + el("Lambda", lambda);
  // A phase-change material has its heat from its curve, not from Cp.
  const std::string pcm = el("ID", "PCM") + el("Dichte", "800") + el("Lambda", "0.2") +
                          el("PCMStelle", el("Temperatur", "20") + el("Schmelzenthalpie", "1000"));
  const std::string wand = el("ID", "Wand") + el("Schichten", el("BaustoffFlaechenID", "Beton") + el("Dicke", dicke));
  return el("Projekt", el("Datensaetze", el("FensterDaten", fenster) + el("Baustoffe", beton) + el("Baustoffe", pcm) +
                                             el("Konstruktionen", wand)));
}

// A room group of one room with one surface and its window.
std::string raumverbund(const std::string& laenge = "4", const std::string& verschattung = "0.8",
                        const std::string& haeufigkeit = "1", const std::string& luftwechsel = "0.5") {
  const std::string flaeche =
      el("ID", "1") + el("Flaeche", "10") + el("Fenster", el("Flaeche", "2") + el("Verschattungsfaktor", verschattung));
  const std::string raum = el("Bezeichner", "Wohnen") + el("Laenge", laenge) + el("Breite", "4") +
                           el("LichteHoehe", "2.5") + el("FreierLuftwechsel", el("Wert", luftwechsel)) +
                           el("Begrenzungsflaechen", flaeche);
  return el("Projekt", el("Raumverbund", el("Haeufigkeit", haeufigkeit) + el("Raeume", raum)));
}

struct Fall {
  const char* name;
  std::string dokument;
  std::string text;  // empty: kept
};

}  // namespace

TEST(Gebaeudegrenzen, TheDataSetsRefuseWhatNoMaterialOrWindowIs) {
  const Fall faelle[] = {
      {"the data sets as they are", datensaetze(), ""},
      {"a window letting all light through", datensaetze("2", "2400", "1000", "0.2", "1.3", "100", "0"), ""},
      {"no conductivity", datensaetze("0"), "(Lambda, Baustoff \"Beton\"): der Wert 0 "},
      {"a negative conductivity", datensaetze("-2"), "(Lambda, Baustoff \"Beton\"): der Wert -2 "},
      {"no density", datensaetze("2", "0"), "(Dichte, Baustoff \"Beton\"): der Wert 0 "},
      {"a negative heat capacity", datensaetze("2", "2400", "-1"), "(Cp, Baustoff \"Beton\"): der Wert -1 "},
      {"a layer of no thickness", datensaetze("2", "2400", "1000", "0"),
       "(Dicke, Konstruktion \"Wand\", Schicht 1): der Wert 0 "},
      {"a U value of 0", datensaetze("2", "2400", "1000", "0.2", "0"), "(UWert, Fenster \"F1\"): der Wert 0 "},
      {"a negative g value", datensaetze("2", "2400", "1000", "0.2", "1.3", "-5"),
       "(GWert, Fenster \"F1\"): der Wert -5 "},
      {"a frame of more than the window", datensaetze("2", "2400", "1000", "0.2", "1.3", "60", "120"),
       "(MinderungRahmen, Fenster \"F1\"): der Wert 120 "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TXMLProjekt projekt = LeseProjekt(f.dokument, "test");
    TFehlerliste fehler;
    EXPECT_EQ(PruefeDatensaetze(projekt.Datensaetze(), "Haus", fehler), f.text.empty());
    if (f.text.empty()) {
      EXPECT_TRUE(fehler.empty());
      continue;
    }
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].Meldung.rfind("Komponente \"Haus\", Feld \"", 0), 0u) << fehler[0].Meldung;
    EXPECT_NE(fehler[0].Meldung.find(f.text), std::string::npos) << fehler[0].Meldung;
  }
}

// The check reads the document and adds nothing to it.
TEST(Gebaeudegrenzen, ARoomGroupRefusesARoomWithoutSizeAndAShadeBeyondTheWhole) {
  const Fall faelle[] = {
      {"the group as it is", raumverbund(), ""},
      {"a room of no length", raumverbund("0"), "(Laenge, Raum \"Wohnen\"): der Wert 0 "},
      {"a shade beyond the whole", raumverbund("4", "1.5"),
       "(Verschattungsfaktor, Raum \"Wohnen\", FlaEche 1, Fenster)"},
      {"a negative count", raumverbund("4", "0.8", "-1"), "(Haeufigkeit, "},
      {"a negative air change", raumverbund("4", "0.8", "1", "-0.5"), "(Wert, Raum \"Wohnen\"): der Wert -0.5 "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TXMLProjekt projekt = LeseProjekt(f.dokument, "test");
    const TXMLRaumverbund gruppe(projekt.Kinder("Raumverbund").at(0));
    std::ostringstream vorher, nachher;
    projekt.Knoten().print(vorher);
    TFehlerliste fehler;
    EXPECT_EQ(PruefeRaumverbund(gruppe, "Raumverbund 0", fehler), f.text.empty());
    projekt.Knoten().print(nachher);
    EXPECT_EQ(nachher.str(), vorher.str());
    if (f.text.empty()) continue;
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_NE(fehler[0].Meldung.find(f.text), std::string::npos) << fehler[0].Meldung;
  }
}

TEST(Gebaeudegrenzen, TheShippedTemplateKeepsTheRules) {
  const TXMLProjekt vorlage = LadeProjekt(std::string(QUEL_PROGRAMMORDNER) + "/SimuTemplate.xml");
  TFehlerliste fehler;
  EXPECT_TRUE(PruefeDatensaetze(vorlage.Datensaetze(), "GebaEude", fehler))
      << (fehler.empty() ? "" : fehler[0].Meldung);
}
