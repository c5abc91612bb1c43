// The pipe network: its stored block, the characteristics of sections and
// lines, the defaults by owner, the exchange ids, the minute step with its
// connection correction, step repetition and the report section.
#include "plugins/collectorlib/waermenetz.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <numbers>
#include <optional>
#include <vector>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/berichte/tests/goldvergleich.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

// An owner of a class the test names, counting requests for one-minute steps.
class TNetzOwner : public TStdKompNonUI {
 public:
  explicit TNetzOwner(const char* klasse) { Kennung.Klassenname = klasse; }
  int32_t Feinschritte = 0;
  void fordereFeinschritt() override { ++Feinschritte; }
};

class WaermenetzTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    bilderpfad = Pfade().Bilderpfad;
    netz.init(true, "Solarnetz", nullptr, &owner, 0, 0);
    netz.setmyowner(&owner);
  }
  void TearDown() override {
    Pfade().Bilderpfad = bilderpfad;
    TestMitEinheiten::TearDown();
  }
  // The template defaults of the owner's network.
  void vorlage() {
    Vorgabesatz v{};
    netz.setzedefaultwerte(0, nullptr);
    netz.setzedefaultwerte(4, &v);
  }
  void start(int32_t lieferungen = 1, int32_t entnahmen = 1) {
    TNetzStartdaten s;
    s.AnzahlLieferungen = lieferungen;
    s.AnzahlEntnahmen = entnahmen;
    netz.initrechne(true, &s);
  }
  static TSimZeit zeit(int32_t minute, int32_t schritt) {
    TSimZeit z;
    z.Schritt = schritt;
    z.MinuteDesTages = minute % 1440;
    z.MinuteDesJahres = z.Zaehler = minute;
    return z;
  }

  std::string bilderpfad;
  TNetzOwner owner{"Tsolarkreis"};
  Twaermenetz netz;
  TNetzSchrittdaten s;
};

TEST_F(WaermenetzTest, IdentitaetUndGespeicherterBlock) {
  const TKomponentenKennung& k = *netz.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "waermenetz");
  EXPECT_EQ(k.Klassenname.str(), "Twaermenetz");
  EXPECT_EQ(k.Klassenindex, 11);
  EXPECT_EQ(k.Parametergroesse, 9624);
  EXPECT_EQ(k.Name.str(), "Solarnetz");
  EXPECT_TRUE(netz.getUnterkomponenten().empty());
  ASSERT_EQ(netz.getErgrecListe().size(), 16u);
  // Records 3 and 7 share their stored short name.
  EXPECT_EQ(netz.getErgrecListe()[2]->Kurzname.str(), "TWNVLout");
  EXPECT_EQ(netz.getErgrecListe()[6]->Kurzname.str(), "TWNVLout");

  // Every byte of the block survives saving and loading.
  auto* bytes = reinterpret_cast<uint8_t*>(&netz.Parameter());
  for (size_t i = 0; i < sizeof(TWaermenetzParameter); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  TKomponentenpuffer puffer;
  netz.speichern(puffer);
  puffer.ZurueckAuf(0);
  Twaermenetz geladen;
  geladen.laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen.Parameter(), bytes, sizeof(TWaermenetzParameter)), 0);
  TKomponentenpuffer wieder;
  geladen.speichern(wieder);
  ASSERT_EQ(wieder.Anzahl(), puffer.Anzahl());
  EXPECT_EQ(std::memcmp(wieder.Daten(), puffer.Daten(), puffer.Anzahl()), 0);
}

// The detail key renames the results; a record of another size is refused.
TEST_F(WaermenetzTest, DetailschluesselUndFalscherSatz) {
  ShortString<255> schluessel;
  schluessel = "SN";
  netz.setparams(&schluessel);
  std::string gesetzt;
  netz.getDetailschluessel(gesetzt);
  EXPECT_EQ(gesetzt, "SN");
  double falsch = 0;
  EXPECT_THROW(netz.setparams(&falsch), QuelException);
}

// The section of a solar circuit's template: the insulation over the outer
// diameter d + s, the surface at d + s + e, and the water counted twice in
// the line's capacity.
TEST_F(WaermenetzTest, KennwerteDerVorlageEinesSolarkreises) {
  vorlage();
  const TRohrabschnitt& a = netz.Parameter().Vorlauf[0];
  EXPECT_EQ(a.Laenge, 73.0);
  EXPECT_EQ(a.Verlegung, VerlegtImErdreich);
  EXPECT_NEAR(Waermewiderstand(a), 15.8531, 5e-5);
  const TAbschnittswerte w = Abschnittswerte(a, 0);
  EXPECT_NEAR(w.Verlust, 14.466, 5e-4);
  EXPECT_NEAR(w.Volumen, 0.36694, 5e-6);
  EXPECT_NEAR(w.Waermekapazitaet / 1e6, 1.8690, 5e-5);
  const TNetzKennwerte k = Leitungskennwerte(netz.Parameter().Vorlauf, 0, 0.0);
  EXPECT_NEAR(k.Waermekapazitaet / 1e6, 3.4028, 5e-5);
  EXPECT_NEAR(k.Aequivalentvolumen, 0.81407, 5e-6);
  EXPECT_NEAR(k.VerlustErdreich, 14.466, 5e-4);
  EXPECT_EQ(k.VerlustGebaeude + k.VerlustFreien, 0.0);
  // The loss goes where the laying's text says: a byte outside the list is
  // in the ground for the text and the calculation alike.
  struct Verlegung {
    uint8_t art;
    double TNetzKennwerte::*verlust;
  };
  const Tverlegeart arten;
  for (const Verlegung& v :
       {Verlegung{0, &TNetzKennwerte::VerlustFreien}, Verlegung{1, &TNetzKennwerte::VerlustErdreich},
        Verlegung{2, &TNetzKennwerte::VerlustGebaeude}, Verlegung{3, &TNetzKennwerte::VerlustErdreich},
        Verlegung{255, &TNetzKennwerte::VerlustErdreich}}) {
    SCOPED_TRACE(static_cast<int>(v.art));
    std::array<TRohrabschnitt, AbschnitteJeLeitung> leitung{};
    leitung[0] = a;
    leitung[0].Verlegung = v.art;
    const TNetzKennwerte kv = Leitungskennwerte(leitung, 0, 0.0);
    EXPECT_NEAR(kv.*v.verlust, 14.466, 5e-4);
    EXPECT_NEAR(kv.VerlustFreien + kv.VerlustErdreich + kv.VerlustGebaeude, 14.466, 5e-4);
    EXPECT_EQ(arten.Art(arten.Text(v.art)), v.art <= 2 ? v.art : uint8_t{VerlegtImErdreich});
  }
  const TNetzSummen summe = Twaermenetz::Summen(netz.Parameter());
  EXPECT_DOUBLE_EQ(summe.Laenge, 146.0);
  EXPECT_NEAR(summe.Volumen, 0.73388, 5e-6);
  EXPECT_NEAR(summe.Verlust, 28.933, 5e-4);
  EXPECT_EQ(netz.LaengeText(), "146.00 m");
  EXPECT_EQ(netz.VolumenText(), "0.73 m³");
  EXPECT_EQ(netz.VerlustText(), "28.93 W/K");
  EXPECT_TRUE(netz.RuecklaufGleichVorlauf());
  netz.Parameter().Ruecklauf[3].Reserve[6] = 1;  // byte for byte
  EXPECT_FALSE(netz.RuecklaufGleichVorlauf());
}

TEST_F(WaermenetzTest, VorgabenNachOwner) {
  struct Fall {
    const char* klasse;  // nullptr: no owner
    bool solarkreis;
    double laenge;
  };
  for (const Fall& f : {Fall{"Tsolarkreis", true, 73.0}, Fall{"TSolarkreis", false, 240.0},
                        Fall{"TSNahwaerme", false, 240.0}, Fall{nullptr, false, 240.0}}) {
    SCOPED_TRACE(f.klasse ? f.klasse : "-");
    TNetzOwner anderer(f.klasse ? f.klasse : "");
    netz.setmyowner(f.klasse ? &anderer : nullptr);
    EXPECT_EQ(netz.gehoertZumSolarkreis(), f.solarkreis);
    vorlage();
    EXPECT_EQ(netz.Parameter().Ruecklauf[0].Laenge, f.laenge);
    // The plant status names the solar network or the local-heating one.
    TAnlagenStatusRec status{};
    netz.geturkompdata(DatenIdAnlagenstatus, &status);
    EXPECT_EQ(status.LaengeSolarnetz, f.solarkreis ? 2 * f.laenge : 0.0);
    EXPECT_EQ(status.LaengeNahwaermenetz, f.solarkreis ? 0.0 : 2 * f.laenge);
    EXPECT_GT(f.solarkreis ? status.VolumenSolarnetz : status.VolumenNahwaermenetz, 0.0);
    netz.setmyowner(&owner);
  }
  const TAbschnittswerte fern = Abschnittswerte(netz.Parameter().Vorlauf[0], 0);
  EXPECT_NEAR(fern.Verlust, 47.656, 5e-4);
  EXPECT_NEAR(Leitungskennwerte(netz.Parameter().Vorlauf, 0, 0.0).Waermekapazitaet / 1e6, 17.120, 5e-4);
}

// Modes 0 and 1 and the minimal network of data id 2 have no conductivity,
// hence no loss; a material other than copper or steel has no metal.
TEST_F(WaermenetzTest, NetzeOhneVerlustUndWerkstoffe) {
  netz.setzedefaultwerte(0, nullptr);
  TWaermenetzParameter& p = netz.Parameter();
  EXPECT_EQ(p.VerlustJeArmatur, 0.2);
  EXPECT_EQ(Twaermenetz::Summen(p).Verlust, 0.0);
  EXPECT_NEAR(Leitungskennwerte(p.Vorlauf, 0, 0.0).Waermekapazitaet / 1e6, 0.71332, 5e-6);
  // The fittings count in the flow line's building coefficient only.
  p.AnzahlArmaturen = 4;
  EXPECT_DOUBLE_EQ(Twaermenetz::Summen(p).Verlust, 0.8);
  // A section of length 0 adds nothing, a filled one without λ only capacity.
  p.Vorlauf[1] = p.Vorlauf[0];
  p.Vorlauf[1].Laenge = 0.0;
  EXPECT_EQ(Twaermenetz::Summen(p).Laenge, 20.0);
  struct Fall {
    uint8_t werkstoff;
    const char* text;
    double metall;  // [J/(m³ K)]
  };
  const TRohrabschnitt& a = p.Vorlauf[0];
  const double wasser = std::numbers::pi * a.Laenge * 0.05 * 0.05 * 4180000.0;
  for (const Fall& f : {Fall{0, "Kupfer", 3439205.0}, Fall{1, "Stahl", 3726060.0}, Fall{2, "", 0.0}}) {
    p.Werkstoff = f.werkstoff;
    EXPECT_EQ(netz.WerkstoffText(), f.text);
    EXPECT_NEAR(Abschnittswerte(a, f.werkstoff).Waermekapazitaet,
                wasser + std::numbers::pi * a.Laenge * 0.005 * 0.105 * f.metall, 1e-6);
  }
  netz.seturkompdata(DatenIdMinimalnetz, nullptr);
  EXPECT_EQ(p.Werkstoff, 1);
  EXPECT_EQ(p.VerlustJeArmatur, 0.0);
  EXPECT_DOUBLE_EQ(Twaermenetz::Summen(p).Laenge, 0.2);
  EXPECT_EQ(Twaermenetz::Summen(p).Verlust, 0.0);
}

// Without flow a line's inlet is 0 and its node moves by its losses only;
// a moved volume above the line's equivalent volume replaces the node.
TEST_F(WaermenetzTest, LeitungsschrittOhneStromUndMitVerdraengung) {
  vorlage();
  start();
  s.TErdreich = 10.0;
  netz.rechne(zeit(600, 1), &s);
  const TNetzKennwerte& k = netz.KennwerteVL();
  const double gewinn = 60.0 * 5.0 * k.VerlustErdreich;  // [J]
  const Twaermenetz::TLeitungszustand& vl = netz.Zustand().VL;
  EXPECT_EQ(vl.TZulauf, 0.0);
  EXPECT_DOUBLE_EQ(vl.TKnoten, 5.0 + gewinn / k.Waermekapazitaet);
  EXPECT_DOUBLE_EQ(vl.TAuslauf, vl.TKnoten);
  EXPECT_DOUBLE_EQ(vl.Verlust, -gewinn / 60.0);
  const double vlStart = vl.TKnoten, rlStart = netz.Zustand().RL.TKnoten;
  const double tNachVerlust = vlStart + 60.0 * (10.0 - vlStart) * k.VerlustErdreich / k.Waermekapazitaet;
  s.Lieferungen[0] = {20.0, 60.0, 0.0, 0.0};  // 1.2 m³ in the minute
  netz.rechne(zeit(601, 1), &s);
  EXPECT_EQ(vl.TKnoten, 60.0);
  EXPECT_EQ(vl.TZulauf, 60.0);
  const double v = 1.2, veq = k.Aequivalentvolumen;
  EXPECT_NEAR(vl.TAuslauf, ((v - veq) * 60.0 + veq * tNachVerlust) / v, 1e-9);
  EXPECT_EQ(s.Entnahmen[0].TGeliefert, vl.TAuslauf);
  const double rlDelta = netz.Zustand().RL.TKnoten - rlStart;
  EXPECT_NEAR(s.Inhaltsaenderung,
              ((60.0 - vlStart) * k.Waermekapazitaet + rlDelta * netz.KennwerteRL().Waermekapazitaet) / 60.0, 1e-6);
  EXPECT_DOUBLE_EQ(s.Verlust, vl.Verlust + netz.Zustand().RL.Verlust);
}

// The drawing connection of a network without losses receives the flow
// line's 5 °C; its correction gives back a quarter of the accumulated
// difference per minute, at most 20 K.
TEST_F(WaermenetzTest, AnschlusskorrekturBegrenztUndFeinschritt) {
  netz.setzedefaultwerte(0, nullptr);
  struct Fall {
    double vorher;  // corrected temperature of the last step [°C]
    double erwartet;
    int32_t feinschritte;
  };
  for (const Fall& f : {Fall{5.0 + 1e-11, 5.0, 0}, Fall{7.0, 2.0, 0}, Fall{16.0, -11.5, 1}, Fall{25.0, -15.0, 1},
                        Fall{-15.0, 25.0, 1}}) {
    SCOPED_TRACE(f.vorher);
    start();
    owner.Feinschritte = 0;
    s = TNetzSchrittdaten{};
    s.Entnahmen[0].Strom = 0.1;
    s.Entnahmen[0].TKorrigiert = f.vorher;
    netz.rechne(zeit(600, 6), &s);
    EXPECT_DOUBLE_EQ(s.Entnahmen[0].TGeliefert, 5.0);
    EXPECT_NEAR(s.Entnahmen[0].TKorrigiert, f.erwartet, 1e-9);
    EXPECT_EQ(owner.Feinschritte, f.feinschritte);
    EXPECT_NEAR(static_cast<double>(netz.Zustand().Korrekturleistung[1]), (f.vorher - 5.0) * 0.1 * 4180.0, 1e-6);
    EXPECT_NEAR(netz.getErgrecListe()[15]->Wert, (f.vorher - 5.0) * 0.1 * 4180.0, 1e-6);
  }
  // Without flow the delivered temperature stays, with no correction power,
  // and the accumulated difference waits for the next flow.
  const long double differenz = netz.Zustand().Differenz[1];
  ASSERT_NE(differenz, 0.0L);
  s.Entnahmen[0].Strom = 0.0;
  s.Entnahmen[0].TKorrigiert = 40.0;
  netz.rechne(zeit(606, 6), &s);
  EXPECT_EQ(s.Entnahmen[0].TKorrigiert, 5.0);
  EXPECT_EQ(netz.Zustand().Korrekturleistung[1], 0.0L);
  EXPECT_EQ(netz.Zustand().Differenz[1], differenz);
}

// Passed through, the first drawing connection returns the flow line's
// outlet into the return line and gets it back uncorrected.
TEST_F(WaermenetzTest, DurchreichenGibtZurueckWasAnkommt) {
  netz.setzedefaultwerte(0, nullptr);
  start();
  s.Lieferungen[0] = {0.05, 50.0, 0.0, 30.0};
  s.Entnahmen[0] = {0.05, 99.0, 0.0, 70.0};
  s.Durchreichen = 1;
  netz.rechne(zeit(600, 1), &s);
  EXPECT_EQ(s.Entnahmen[0].TEin, netz.Zustand().VL.TAuslauf);
  EXPECT_EQ(s.Entnahmen[0].TKorrigiert, s.Entnahmen[0].TGeliefert);
  EXPECT_EQ(netz.Zustand().RL.TZulauf, netz.Zustand().VL.TAuslauf);
}

// Switched off by data id 5, the results are not written but the network
// still computes; a repeated minute starts from the first attempt's state.
TEST_F(WaermenetzTest, ErgebnisseAusUndWiederholteMinute) {
  vorlage();
  uint8_t aus = 0;
  netz.seturkompdata(DatenIdNetzErgebnisse, &aus);
  for (const auto& e : netz.getErgrecListe()) EXPECT_FALSE(IstAktiv(*e));
  start();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(netz);
  for (int32_t i = 0; i < 3; ++i) {
    const TSimZeit z = zeit(600 + i, 1);
    s.Lieferungen[0] = {0.02 * (i + 1), 40.0 + 10.0 * i, 0.0, s.Lieferungen[0].TKorrigiert};
    s.Entnahmen[0].Strom = 0.03;
    s.Entnahmen[0].TEin = 20.0;
    const TNetzSchrittdaten vorher = s;
    zustand.Vorbereiten(z.Zaehler);
    netz.rechne(z, &s);
    const TNetzSchrittdaten erster = s;
    const double knoten = netz.Zustand().VL.TKnoten;
    s = vorher;
    zustand.Vorbereiten(z.Zaehler);
    netz.rechne(z, &s);
    EXPECT_EQ(std::memcmp(&s, &erster, sizeof s), 0);
    EXPECT_EQ(netz.Zustand().VL.TKnoten, knoten);
    EXPECT_EQ(netz.getErgrecListe()[0]->Wert, knoten);
  }
  EXPECT_GT(netz.Zustand().VL.TKnoten, 5.0);
}

// A line without capacity is reported at the start and its steps fail as
// a calculation error, reported once.
TEST_F(WaermenetzTest, LeitungOhneInhalt) {
  netz.Parameter() = TWaermenetzParameter{};
  TNetzStartdaten start;
  start.AnzahlLieferungen = start.AnzahlEntnahmen = 1;
  start.StromLieferungen = start.StromEntnahmen = 1.0;
  start.Grenzstrom = 0.5;
  netz.initrechne(true, &start);
  EXPECT_EQ(meldungen.Nachrichten,
            (std::vector<std::string>{"VL Netz <= 0", "RL Netz <= 0", "VL Netzvol <= 0", "RL Netzvol <= 0",
                                      "Volumenstrom der Entnahmen ist zu grosZ"}));
  netz.rechne(zeit(600, 1), &s);
  netz.rechne(zeit(601, 1), &s);
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
}

// While a variant runs the picture shows both lines in the colours of their
// node temperatures.
TEST_F(WaermenetzTest, TemperaturbalkenImBild) {
  struct TFlaeche : TTestFlaeche {
    std::vector<TFuellung> Balken;
    void KopiereBild(const TRechteck&, TBild& bild, std::optional<TFarbe>) override {
      Balken = static_cast<TTestBild&>(bild).Flaeche.Fuellungen;
    }
  };
  TTestBackend zeichnen;
  netz.setBild(NeuesBild(200, 90));
  netz.setzedefaultwerte(0, nullptr);
  start();
  s.Lieferungen[0] = {5.0, 64.6, 0.0, 0.0};  // fills the flow line within the minute
  netz.rechne(zeit(600, 1), &s);
  TFlaeche flaeche;
  netz.paintsimul(&flaeche);
  ASSERT_EQ(flaeche.Balken.size(), 2u);
  EXPECT_EQ(flaeche.Balken[0].Rechteck.Top, 25);
  EXPECT_EQ(flaeche.Balken[0].Farbe, Temperaturfarbe(65.0));
  EXPECT_EQ(flaeche.Balken[1].Rechteck.Bottom, 65);
  EXPECT_EQ(flaeche.Balken[1].Farbe, Temperaturfarbe(netz.Zustand().RL.TKnoten));
}

// Two flow sections and one return section; the fillers' random numbers
// are masked before the comparison.
TEST_F(WaermenetzTest, Berichtsabschnitt) {
  Pfade().Bilderpfad = ordner.string() + "/";
  vorlage();
  TWaermenetzParameter& p = netz.Parameter();
  p.AnzahlArmaturen = 3;
  p.VerlustJeArmatur = 0.25;
  p.Vorlauf[1] = p.Vorlauf[0];
  p.Vorlauf[1].Laenge = 12.5;
  p.Vorlauf[1].Verlegung = VerlegtImGebaeude;
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  netz.SchreibeBericht(bericht);
  for (pugi::xml_node zeile : bericht.select_nodes("//Zeilen[@Name='leer']").begin()->parent().children()) {
    pugi::xml_attribute wert = zeile.attribute("Wert");
    if (std::string(zeile.attribute("Name").value()) == "leer" &&
        wert.as_string()[0] >= '0' && wert.as_string()[0] <= '9' && std::string(wert.value()) != "0ae")
      wert.set_value("#");
  }
  std::ostringstream text;
  dokument.save(text, "  ");
  VergleicheMitGold(text.str(), "waermenetz_bericht.xml");
  // The program's picture of a network when it is there.
  std::ofstream(ordner / NetzBerichtsbild) << "BM";
  pugi::xml_document zweites;
  pugi::xml_node knoten = zweites.append_child("Projektbericht");
  netz.SchreibeBericht(knoten);
  EXPECT_EQ(std::string(knoten.select_node("//Zeilen").node().attribute("Wert1").value()),
            Pfade().Bilderpfad + NetzBerichtsbild);
}

}  // namespace
