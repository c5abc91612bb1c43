#include "plugins/buildinglib/materialdatenbank.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/pcmkurve.h"
#include "plugins/buildinglib/tests/fehlertext.h"

namespace {

// Materials of the tests: steel, plaster, concrete, gypsum; a phase-change
// material whose points are out of order (the curve of beispielkurve.h once
// sorted, each point's "Erstarrenthalpie" telling it apart); a window type
// and a heated layer.
std::string datensaetzeXml(const std::string& konstruktionen, const std::string& pcmPunkte = {}) {
  return "<Projekt><Datensaetze>"
         "<FensterDaten><ID>F1</ID><UWert>1.3</UWert><GWert>60</GWert><MinderungRahmen>30</MinderungRahmen></"
         "FensterDaten>"
         "<Baustoffe><ID>Stahl</ID><Dichte>7800</Dichte><Cp>450</Cp><Lambda>50</Lambda></Baustoffe>"
         "<Baustoffe><ID>Putz</ID><Dichte>1400</Dichte><Cp>1000</Cp><Lambda>0.7</Lambda></Baustoffe>"
         "<Baustoffe><ID>Beton</ID><Dichte>2400</Dichte><Cp>1000</Cp><Lambda>2</Lambda></Baustoffe>"
         "<Baustoffe><ID>PCM</ID><Dichte>800</Dichte><Cp>2000</Cp><Lambda>0.2</Lambda>" +
         (pcmPunkte.empty() ? "<PCMStelle><Temperatur>30</Temperatur><Schmelzenthalpie>1000</Schmelzenthalpie>"
                              "<Erstarrenthalpie>3</Erstarrenthalpie></PCMStelle>"
                              "<PCMStelle><Temperatur>20</Temperatur><Schmelzenthalpie>1000</Schmelzenthalpie>"
                              "<Erstarrenthalpie>1</Erstarrenthalpie></PCMStelle>"
                              "<PCMStelle><Temperatur>22</Temperatur><Schmelzenthalpie>50000</Schmelzenthalpie>"
                              "<Erstarrenthalpie>2</Erstarrenthalpie></PCMStelle>"
                            : pcmPunkte) +
         "</Baustoffe>"
         "<Baustoffe><ID>Gips</ID><Dichte>900</Dichte><Cp>850</Cp><Lambda>0.25</Lambda></Baustoffe>" +
         konstruktionen +
         "<Flaechenaktivierungen><ID>FA</ID><SpezWaermeabgabe>50</SpezWaermeabgabe>"
         "<SpezVolumenstrom>0.02</SpezVolumenstrom></Flaechenaktivierungen>"
         "</Datensaetze></Projekt>";
}

// A layer of material `id`; without a thickness it is an active layer.
std::string schichtXml(const std::string& id, const std::string& dicke = {}) {
  return "<Schichten><BaustoffFlaechenID>" + id + "</BaustoffFlaechenID>" +
         (dicke.empty() ? "" : "<Dicke>" + dicke + "</Dicke>") + "</Schichten>";
}

std::string konstruktionXml(const std::string& id, const std::string& schichten) {
  return "<Konstruktionen><ID>" + id + "</ID>" + schichten + "</Konstruktionen>";
}

std::string pcmPunkt(const std::string& temperatur, const std::string& schmelzenthalpie) {
  return "<PCMStelle><Temperatur>" + temperatur + "</Temperatur><Schmelzenthalpie>" + schmelzenthalpie +
         "</Schmelzenthalpie><Erstarrenthalpie>0</Erstarrenthalpie></PCMStelle>";
}

struct Datenbank {
  explicit Datenbank(const std::string& konstruktionen, const std::string& pcmPunkte = {})
      : projekt(LeseProjekt(datensaetzeXml(konstruktionen, pcmPunkte), "test")) {
    db.SetDataSets(projekt.Datensaetze());
    db.SetPCMList(kurven);
  }
  TXMLSchichtenList schichten(const std::string& id) const { return db.FindLayers(id, 0, 0); }

  TXMLProjekt projekt;
  TPCMList kurven;
  TXMLDatabase db;
};

}  // namespace

// Fourier number t = λ / d² / ρ / c × 60 s by hand: 2 mm steel 213.7,
// 10 mm plaster 0.3 (1.8 for 360 s), 100 mm concrete 0.005. The borders:
// steel reaches t = 1.001 at d = 29.221 mm, plaster reaches t × 6 = 1.001 at
// d = 13.410 mm.
TEST(Materialdatenbank, TellsALayersStabilityForBothSteps) {
  enum Ergebnis { Stabil, NurFein, Fehler };
  struct Fall {
    const char* name;
    std::string schicht;
    Ergebnis erwartet;
    const char* text;
  };
  const Fall faelle[] = {
      {"2 mm steel", schichtXml("Stahl", "0.002"), Fehler,
       "TXMLDatabase.isLayerOK: Schicht aus \"Stahl\" mit der Dicke 0.002 m (Dichte 7800, WaErmeleitfaEhigkeit 50, "
       "WaErmekapazitaEt 450) ist fuEr den Zeitschritt nicht stabil zu rechnen"},
      {"29.1 mm steel just unstable for 60 s", schichtXml("Stahl", "0.0291"), Fehler,
       "TXMLDatabase.isLayerOK: Schicht aus \"Stahl\" mit der Dicke 0.0291 m (Dichte 7800, WaErmeleitfaEhigkeit 50, "
       "WaErmekapazitaEt 450) ist fuEr den Zeitschritt nicht stabil zu rechnen"},
      {"29.3 mm steel stable for 60 s only", schichtXml("Stahl", "0.0293"), NurFein, ""},
      {"10 mm plaster", schichtXml("Putz", "0.01"), NurFein, ""},
      {"13.3 mm plaster", schichtXml("Putz", "0.0133"), NurFein, ""},
      {"13.5 mm plaster", schichtXml("Putz", "0.0135"), Stabil, ""},
      {"100 mm concrete", schichtXml("Beton", "0.1"), Stabil, ""},
      {"an active layer has no thickness", schichtXml("FA"), Stabil, ""},
      {"unknown material", schichtXml("Holz", "0.1"), Fehler, "TXMLDatabase.isLayerOK: material not found!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Datenbank d(konstruktionXml("K", f.schicht));
    const TXMLSchichten s = d.schichten("K").Item(0);
    if (f.erwartet == Fehler)
      EXPECT_EQ(Fehlertext<EInitialization>([&] { d.db.IsLayerOK(s); }), f.text);
    else
      EXPECT_EQ(d.db.IsLayerOK(s), f.erwartet == Stabil);
  }
}

// The layers left after the merge, as material and thickness; "neu" stands
// for a merged material. Plaster of 6 mm has t = 0.83, of 12 mm 0.21 (1.25
// for 360 s); phase-change material of 8 mm (c = 1000 / 2 from its first
// segment) 0.47, of 20 mm 0.075.
TEST(Materialdatenbank, MergesThinLayersIntoTheNextFromTheLastLayerOn) {
  struct Schicht {
    std::string material;
    double dicke;
  };
  struct Fall {
    const char* name;
    std::string schichten;
    std::vector<Schicht> erwartet;
  };
  const Fall faelle[] = {
      {"plaster into the concrete after it", schichtXml("Putz", "0.01") + schichtXml("Beton", "0.1"), {{"neu", 0.11}}},
      {"two thin layers one after the other",
       schichtXml("Putz", "0.006") + schichtXml("Putz", "0.006") + schichtXml("Beton", "0.1"),
       {{"neu", 0.112}}},
      {"the last layer is never merged",
       schichtXml("Beton", "0.1") + schichtXml("Putz", "0.01"),
       {{"Beton", 0.1}, {"Putz", 0.01}}},
      {"a merged layer still thin is deleted",
       schichtXml("Beton", "0.1") + schichtXml("Putz", "0.006") + schichtXml("Putz", "0.006"),
       {{"Beton", 0.1}}},
      {"thin plaster before a phase-change layer is deleted",
       schichtXml("Putz", "0.01") + schichtXml("PCM", "0.02"),
       {{"PCM", 0.02}}},
      {"a thin phase-change layer is deleted",
       schichtXml("PCM", "0.008") + schichtXml("Beton", "0.1"),
       {{"Beton", 0.1}}},
      {"nothing merges into an active layer",
       schichtXml("Putz", "0.01") + schichtXml("FA") + schichtXml("Beton", "0.1"),
       {{"Putz", 0.01}, {"FA", 0.0}, {"Beton", 0.1}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Datenbank d(konstruktionXml("K", f.schichten));
    d.db.MergeThinLayers();
    const TXMLSchichtenList schichten = d.schichten("K");
    ASSERT_EQ(schichten.Count(), static_cast<int32_t>(f.erwartet.size()));
    for (int32_t i = 0; i < schichten.Count(); ++i) {
      const TXMLSchichten s = schichten.Item(i);
      const Schicht& e = f.erwartet[static_cast<size_t>(i)];
      if (e.material == "neu")
        EXPECT_EQ(s.BaustoffFlaechenID().front(), '{');
      else
        EXPECT_EQ(s.BaustoffFlaechenID(), e.material);
      if (e.dicke > 0.0)
        EXPECT_NEAR(s.Dicke(), e.dicke, 1e-7);
      else
        EXPECT_FALSE(TXMLDatabase::HasValue(s, "Dicke"));
    }
  }
}

// Plaster into concrete: ρ = (1400 × 0.01 + 2400 × 0.1) / 0.11 = 2309.09,
// c = 1000, λ = 0.11 / (0.01 / 0.7 + 0.1 / 2) = 1.7111. Gypsum into concrete:
// ρ = (9 + 240) / 0.11 = 2263.64, c = (8.5 + 100) / 0.11 = 986.36,
// λ = 0.11 / (0.04 + 0.05) = 1.2222. To the float's precision.
TEST(Materialdatenbank, AMergedLayerGetsANewMaterialOfBothLayers) {
  Datenbank d(konstruktionXml("K", schichtXml("Putz", "0.01") + schichtXml("Beton", "0.1")) +
              konstruktionXml("L", schichtXml("Gips", "0.01") + schichtXml("Beton", "0.1")));
  d.db.MergeThinLayers();
  const TXMLBaustoffeList baustoffe = d.projekt.Datensaetze().Baustoffe();
  ASSERT_EQ(baustoffe.Count(), 7);  // one new material for each construction, after the others
  struct Fall {
    const char* konstruktion;
    int32_t material;
    double dichte, cp, lambda;
  };
  const Fall faelle[] = {{"K", 5, 2309.0909, 1000.0, 1.711111}, {"L", 6, 2263.6364, 986.3636, 1.222222}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.konstruktion);
    const TXMLBaustoffe neu = baustoffe.Item(f.material);
    EXPECT_TRUE(std::regex_match(
        neu.ID(), std::regex(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\})")))
        << neu.ID();
    EXPECT_EQ(d.schichten(f.konstruktion).Item(0).BaustoffFlaechenID(), neu.ID());
    EXPECT_NEAR(neu.Dichte(), f.dichte, 1e-3);
    EXPECT_NEAR(neu.Cp(), f.cp, 1e-3);
    EXPECT_NEAR(neu.Lambda(), f.lambda, 1e-6);
    EXPECT_EQ(neu.PCMStelle().Count(), 0);
  }
  EXPECT_NE(baustoffe.Item(5).ID(), baustoffe.Item(6).ID());
  EXPECT_EQ(d.db.MaterialIndex("Putz"), 1);  // the old materials stay
}

TEST(Materialdatenbank, RefusesAConstructionItCannotMakeStable) {
  struct Fall {
    const char* name;
    std::string schichten;
    const char* text;
  };
  const Fall faelle[] = {
      {"a layer unstable for 60 s", schichtXml("Beton", "0.1") + schichtXml("Stahl", "0.002"),
       "TXMLDatabase.isLayerOK: Schicht aus \"Stahl\" mit der Dicke 0.002 m (Dichte 7800, WaErmeleitfaEhigkeit 50, "
       "WaErmekapazitaEt 450) ist fuEr den Zeitschritt nicht stabil zu rechnen"},
      {"its only layers merged and deleted", schichtXml("Putz", "0.006") + schichtXml("Putz", "0.006"),
       "Construction with zero layers!"},
      {"a construction without layers", "", "Construction with zero layers!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Datenbank d(konstruktionXml("K", schichtXml("Beton", "0.1")) + konstruktionXml("L", f.schichten));
    EXPECT_EQ(Fehlertext<EInitialization>([&] { d.db.MergeThinLayers(); }), f.text);
  }
}

// Concrete: 0.1 m × 2400 = 240 kg/m², × 1000 J/(kg K). The phase-change
// material's capacity comes from its first segment once sorted:
// 1000 / (22 - 20) = 500 J/(kg K), × 0.02 m × 800 = 16 kg/m².
TEST(Materialdatenbank, GivesALayersMassCapacityAndConductivity) {
  Datenbank d(konstruktionXml("K", schichtXml("Beton", "0.1") + schichtXml("PCM", "0.02")));
  const TMaterialData beton = d.db.GetMaterialData(d.schichten("K").Item(0));
  EXPECT_NEAR(beton.thickness, 0.1, 1e-7);
  EXPECT_NEAR(beton.mass, 240.0, 1e-4);
  EXPECT_NEAR(beton.capacity, 240000.0, 0.1);
  EXPECT_EQ(beton.lambda, 2.0);
  EXPECT_EQ(beton.pcm, nullptr);
  const TMaterialData pcm = d.db.GetMaterialData(d.schichten("K").Item(1));
  EXPECT_NEAR(pcm.mass, 16.0, 1e-5);
  EXPECT_NEAR(pcm.capacity, 8000.0, 1e-2);
  EXPECT_NEAR(pcm.lambda, 0.2, 1e-7);
  EXPECT_EQ(pcm.pcm, &d.kurven.GetOrCreate("PCM"));
}

// The points given as 30, 20, 22 °C are sorted, each with its own values,
// into the curve of beispielkurve.h: 60,000 J/kg at 21 °C melt the plateau
// (1 K) and heat 10 K beyond it. A second layer of the material, in another
// room's construction, gets the same curve, which keeps its four points
// from -50 to 100 °C.
TEST(Materialdatenbank, BuildsEachPhaseChangeCurveOnceFromItsSortedPoints) {
  Datenbank d(konstruktionXml("K", schichtXml("PCM", "0.02")) +
              konstruktionXml("L", schichtXml("Beton", "0.1") + schichtXml("PCM", "0.03")));
  const TMaterialData erste = d.db.GetMaterialData(d.schichten("K").Item(0));
  const TMaterialData zweite = d.db.GetMaterialData(d.schichten("L").Item(1));
  ASSERT_NE(erste.pcm, nullptr);
  EXPECT_EQ(zweite.pcm, erste.pcm);
  EXPECT_EQ(erste.pcm->Count(), 4);
  EXPECT_NEAR(erste.pcm->TemperatureChange(60000.0, 21.0), 11.0, 1e-9);
  // The last segment, 22 to 100 °C at 1000 J/(kg K), ends at 100 °C.
  EXPECT_NEAR(erste.pcm->TemperatureChange(500.0, 99.5), 0.5, 1e-9);
  EXPECT_EQ(erste.pcm->TemperatureChange(500.0, 100.01), 0.0);

  const TXMLPCMStelleList punkte = d.projekt.Datensaetze().Baustoffe().Item(3).PCMStelle();
  const double erwartet[3][3] = {{20, 1000, 1}, {22, 50000, 2}, {30, 1000, 3}};
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(punkte.Item(i).Temperatur(), erwartet[i][0]);
    EXPECT_EQ(punkte.Item(i).Schmelzenthalpie(), erwartet[i][1]);
    EXPECT_EQ(punkte.Item(i).Erstarrenthalpie(), erwartet[i][2]);
  }
}

// Points that would break the curve (temperatures rising from -50 °C to a
// last point that closing moves to 100 °C, every segment of positive
// specific heat) are refused before any is added.
TEST(Materialdatenbank, RefusesPhaseChangePointsThatMakeNoCurve) {
  struct Fall {
    const char* name;
    std::string punkte;
    int32_t punkteDerKurve;  // 0: refused
  };
  const Fall faelle[] = {
      {"given as 25 then 20 °C", pcmPunkt("25", "2000") + pcmPunkt("20", "1000"), 3},
      {"the last point above 100 °C", pcmPunkt("20", "1000") + pcmPunkt("150", "1000"), 3},
      {"a melting enthalpy of 0", pcmPunkt("20", "1000") + pcmPunkt("25", "0"), 0},
      {"a negative melting enthalpy", pcmPunkt("20", "-1000") + pcmPunkt("25", "1000"), 0},
      {"two points at one temperature", pcmPunkt("20", "1000") + pcmPunkt("20", "1000") + pcmPunkt("25", "1000"), 0},
      {"a point at the curve's start", pcmPunkt("-50", "1000") + pcmPunkt("25", "1000"), 0},
      {"a point past 100 °C before the last",
       pcmPunkt("20", "1000") + pcmPunkt("120", "1000") + pcmPunkt("130", "1000"), 0},
      {"a single point", pcmPunkt("20", "1000"), 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Datenbank d("", f.punkte);
    const int32_t pcm = d.db.MaterialIndex("PCM");
    if (f.punkteDerKurve > 0) {
      EXPECT_EQ(d.db.GetPCM(pcm).Count(), f.punkteDerKurve);
      continue;
    }
    EXPECT_EQ(Fehlertext<ECalculation>([&] { d.db.GetPCM(pcm); }), "TXMLDatabase Test PCM failed");
    EXPECT_EQ(d.kurven.GetOrCreate("PCM").Count(), 0);
  }
}

// Sorting moves a value only one of two points has, and adds no empty one.
TEST(Materialdatenbank, SortingKeepsAPointsMissingValueMissing) {
  Datenbank d("", "<PCMStelle><Temperatur>25</Temperatur><Schmelzenthalpie>2000</Schmelzenthalpie></PCMStelle>" +
                      pcmPunkt("20", "1000"));
  const TXMLPCMStelleList punkte = d.projekt.Datensaetze().Baustoffe().Item(3).PCMStelle();
  TXMLDatabase::SortPCMPoints(punkte);
  EXPECT_EQ(punkte.Item(0).Temperatur(), 20);
  EXPECT_TRUE(punkte.Item(0).HatWert("Erstarrenthalpie"));
  EXPECT_EQ(punkte.Item(1).Temperatur(), 25);
  EXPECT_EQ(punkte.Item(1).Schmelzenthalpie(), 2000);
  EXPECT_FALSE(punkte.Item(1).Knoten().child("Erstarrenthalpie"));
}

TEST(Materialdatenbank, GivesWindowAndActiveLayerData) {
  Datenbank d(konstruktionXml("K", schichtXml("FA")));
  const TWindowData fenster = d.db.GetWindowData("F1");
  EXPECT_NEAR(fenster.U, 1.3, 1e-6);
  EXPECT_NEAR(fenster.g, 0.6, 1e-7);
  EXPECT_NEAR(fenster.frameFactor, 0.3, 1e-7);
  const TActiveLayerData aktiv = d.db.GetActiveLayerData(d.schichten("K").Item(0));
  EXPECT_NEAR(aktiv.conductance, 5.0, 1e-7);
  EXPECT_NEAR(aktiv.specificFlow, 0.02, 1e-8);
}

// Identifiers compare exactly: "beton" is not "Beton".
TEST(Materialdatenbank, NamesWhatItDidNotFind) {
  Datenbank d(konstruktionXml("K", schichtXml("beton", "0.1")));
  const TXMLSchichten schicht = d.schichten("K").Item(0);
  struct Fall {
    const char* name;
    std::function<void()> tue;
    const char* text;
  };
  const Fall faelle[] = {
      {"material index", [&] { d.db.MaterialIndex("beton"); }, "TXMLDatabase.isLayerOK: material not found!"},
      {"material data", [&] { d.db.GetMaterialData(schicht); }, "TXMLDatabase.GetMaterialdata: material not found!"},
      {"construction", [&] { d.db.FindLayers("k", 2, 5); }, "Data error: construction not found: R=2 C=5"},
      {"window", [&] { d.db.GetWindowData("f1"); }, "TXMLDatabase Window-Dataset not found!!"},
      {"active layer", [&] { d.db.GetActiveLayerData(schicht); },
       "TXMLDatabase.GetActiveLayerdata: ActiveLayer not found!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Fehlertext<EInitialization>(f.tue), f.text);
  }
}

TEST(Materialdatenbank, HasValueWantsATextAndCreatesNothing) {
  const TXMLProjekt projekt = LeseProjekt("<P><Wert>1</Wert><Leer></Leer><Knoten><Kind>2</Kind></Knoten></P>", "test");
  struct Fall {
    const char* name;
    bool erwartet;
  };
  const Fall faelle[] = {{"Wert", true}, {"Leer", false}, {"Knoten", false}, {"Fehlt", false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(TXMLDatabase::HasValue(projekt, f.name), f.erwartet);
  }
  EXPECT_EQ(projekt.Kinder("Fehlt").size(), 0u);
}
