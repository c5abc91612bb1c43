#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/buildinglib/gebaeude.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/materialdatenbank.h"
#include "plugins/buildinglib/tests/raumverbundumgebung.h"

namespace {

const std::string Vorlage = std::string(QUEL_PROGRAMMORDNER) + "/SimuTemplate.xml";

TAbstractKomp* OhneGruppen(const std::string&, const std::string&) { return nullptr; }

std::string Dateiinhalt(const std::string& datei) {
  std::ifstream f(datei, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TXMLBegrenzungsflaechen Flaeche(const TXMLRaeume& raum, int id) {
  const TXMLBegrenzungsflaechenList liste = raum.Begrenzungsflaechen();
  for (int j = 0; j < liste.Count(); ++j)
    if (liste.Item(j).ID() == id) return liste.Item(j);
  ADD_FAILURE() << raum.Pfad() << " has no surface " << id;
  return liste.Item(0);
}

// Every room of every zone of a generated document.
void FuerJedenRaum(const TXMLProjekt& d, const std::function<void(int zone, int raum, const TXMLRaeume&)>& f) {
  const TXMLRaumparameter gruppen = d.Referenzsystem().Raumparameter();
  for (int z = 0; z < gruppen.Count(); ++z) {
    const TXMLRaeumeList raeume = gruppen.Item(z).Raeume();
    for (int r = 0; r < raeume.Count(); ++r) f(z, r, raeume.Item(r));
  }
}

// The building's folders: the program folder holds the shipped template with
// design temperatures and a shading factor of its own, so that each value
// the generation copies is told from the template's defaults.
class GebaeudeErzeugungTest : public RaumverbundUmgebung {
 protected:
  void SetUp() override {
    RaumverbundUmgebung::SetUp();
    vorherFabrik = SetzeKomponentenFabrik(Raumverbundfabrik);
    Pfade().Programmpfad = pfad("programm/");
    Pfade().Binpfad = std::string(QUEL_PROGRAMMORDNER) + "/bin/";
    std::filesystem::create_directories(pfad("programm"));
    schreibeVorlage();
  }
  void schreibeVorlage() const {
    const TXMLProjekt vorlage = LadeProjekt(Vorlage);
    const TXMLGebaeudeKonst k = vorlage.Referenzsystem().GebaeudeKonst();
    k.GKRaum().SetVerschattungsfaktor(0.75);
    k.GKHeizung().SetAuslegungsvorlauftemperatur_Radiatoren(70.0);
    k.GKHeizung().SetAuslegungsruecklauftemperatur_Radiatoren(50.0);
    k.GKHeizung().SetVersorgungstemperatur_Fussbodenheizung(33.0);
    k.GKKaelte().SetAuslegungsvorlauftemperatur_Konvektoren(14.0);
    k.GKKaelte().SetAuslegungsruecklauftemperatur_Konvektoren(18.0);
    k.GKKaelte().SetVersorgungstemperatur_Kuehldecken(17.5);
    vorlage.SpeichereDokument(vorlagenpfad());
  }
  void TearDown() override {
    gebaeude.clear();
    SetzeKomponentenFabrik(vorherFabrik);
    Pfade().Programmpfad.clear();
    Pfade().Binpfad.clear();
    RaumverbundUmgebung::TearDown();
  }

  std::string vorlagenpfad() const { return pfad("programm/SimuTemplate.xml"); }

  TBuilding& neuesGebaeude() {
    auto* b = new TBuilding;
    gebaeude.emplace_back(b);
    b->init(true, "", nullptr, nullptr, 0, 0);
    b->setzedefaultwerte(0, nullptr);
    // The planning values the cases start from: two floors of 9 x 9 x 2.5 m,
    // radiators, no cooling.
    Gebaeudeparameter& p = b->Parameter();
    p.Laenge = p.Breite = 9.0;
    p.Geschosshoehe = 2.5;
    p.Geschosse = 2.0;
    p.Fensteranteil[0] = p.Fensteranteil[1] = p.Fensteranteil[3] = 0.5;
    p.Fensteranteil[2] = 0.2;
    p.HeizungAn = 1;
    p.Heizungsart = 0;
    p.HeizperiodeVon = 244;
    p.HeizperiodeBis = 151;
    p.KuehlungAn = 0;
    return *b;
  }

  // The documents saved in the working folder.
  std::vector<std::string> simulationsdateien() const {
    std::vector<std::string> dateien;
    for (const auto& e : std::filesystem::directory_iterator(pfad("temp")))
      if (e.path().filename().string().starts_with("SimuData")) dateien.push_back(e.path().string());
    return dateien;
  }

  // Generates the building's document and reads back the one file saved.
  TXMLProjekt erzeuge(TBuilding& b) {
    b.erzeugeSimulationsdaten();
    const std::vector<std::string> dateien = simulationsdateien();
    EXPECT_EQ(1u, dateien.size());
    return LadeProjekt(dateien.at(0));
  }

  TKomponentenFabrik vorherFabrik = nullptr;
  std::vector<TKomponentenPlatz> gebaeude;
};

struct Erzeugungsfall {
  const char* name;
  std::function<void(Gebaeudeparameter&)> setze;
  std::function<void(const TBuilding&, const TXMLProjekt&)> pruefe;
};

TEST_F(GebaeudeErzeugungTest, GeometryZonesAndElementsFollowThePlanningValues) {
  const std::vector<Erzeugungsfall> faelle = {
      {"one floor keeps zone 0 with ground floor and roof", [](Gebaeudeparameter& p) { p.Geschosse = 1.0; },
       [](const TBuilding& b, const TXMLProjekt& d) {
         EXPECT_EQ(1, b.Zonen());
         ASSERT_EQ(1, d.Referenzsystem().Raumparameter().Count());
         EXPECT_DOUBLE_EQ(1.0, d.Referenzsystem().Raumparameter().Item(0).Haeufigkeit());
         FuerJedenRaum(d, [](int, int, const TXMLRaeume& raum) {
           EXPECT_EQ(1, Flaeche(raum, 0).Einbausituation());
           EXPECT_EQ(0, Flaeche(raum, 0).Konstruktionsrichtung());
           EXPECT_EQ(2, Flaeche(raum, 5).Einbausituation());
         });
         EXPECT_TRUE(b.Raumverbund(0)->Raumverbundknoten.has_value());
         EXPECT_FALSE(b.Raumverbund(1)->Raumverbundknoten.has_value());
       }},
      {"two floors remove group 2: roof above, ground floor below", [](Gebaeudeparameter& p) { p.Geschosse = 2.2; },
       [](const TBuilding& b, const TXMLProjekt& d) {
         EXPECT_EQ(2, b.Zonen());
         ASSERT_EQ(2, d.Referenzsystem().Raumparameter().Count());
         FuerJedenRaum(d, [](int z, int, const TXMLRaeume& raum) {
           EXPECT_EQ(z == 0 ? 0 : 1, Flaeche(raum, 0).Einbausituation());
           EXPECT_EQ(z == 0 ? 2 : 0, Flaeche(raum, 5).Einbausituation());
         });
         for (int z = 0; z < 2; ++z) {
           const TRaumverbund& g = *b.Raumverbund(z);
           ASSERT_TRUE(g.Raumverbundknoten && g.Technikknoten && g.Datensatzknoten);
           EXPECT_EQ(d.Referenzsystem().Raumparameter().Item(z).GUID(), g.Raumverbundknoten->GUID());
         }
         EXPECT_FALSE(b.Raumverbund(2)->Raumverbundknoten.has_value());
       }},
      {"five floors count the middle group three times", [](Gebaeudeparameter& p) { p.Geschosse = 5.0; },
       [](const TBuilding& b, const TXMLProjekt& d) {
         EXPECT_EQ(3, b.Zonen());
         const TXMLRaumparameter gruppen = d.Referenzsystem().Raumparameter();
         ASSERT_EQ(3, gruppen.Count());
         EXPECT_DOUBLE_EQ(1.0, gruppen.Item(0).Haeufigkeit());
         EXPECT_DOUBLE_EQ(1.0, gruppen.Item(1).Haeufigkeit());
         EXPECT_DOUBLE_EQ(3.0, gruppen.Item(2).Haeufigkeit());
         FuerJedenRaum(d, [](int z, int, const TXMLRaeume& raum) {
           EXPECT_EQ(z == 1 ? 1 : 0, Flaeche(raum, 0).Einbausituation());
           EXPECT_EQ(z == 0 ? 2 : 0, Flaeche(raum, 5).Einbausituation());
         });
         EXPECT_TRUE(b.Raumverbund(2)->Raumverbundknoten.has_value());
       }},
      {"9 x 9 x 2.5 m gives quarters of 4.5 x 4.5 m",
       [](Gebaeudeparameter& p) {
         p.Laenge = 9.0;
         p.Breite = 9.0;
         p.Geschosshoehe = 2.5;
       },
       [](const TBuilding&, const TXMLProjekt& d) {
         FuerJedenRaum(d, [](int, int, const TXMLRaeume& raum) {
           EXPECT_DOUBLE_EQ(4.5, raum.Laenge());
           EXPECT_DOUBLE_EQ(4.5, raum.Breite());
           EXPECT_DOUBLE_EQ(2.5, raum.LichteHoehe());
           for (int i = 0; i < 6; ++i)
             EXPECT_DOUBLE_EQ(i == 0 || i == 5 ? 20.25 : 11.25, Flaeche(raum, i).Flaeche()) << i;
         });
       }},
      {"12 x 8 x 3 m: walls 1 and 3 along the length, facing 135 degrees",
       [](Gebaeudeparameter& p) {
         p.Laenge = 12.0;
         p.Breite = 8.0;
         p.Geschosshoehe = 3.0;
         p.Ausrichtung = 3;
       },
       [](const TBuilding&, const TXMLProjekt& d) {
         FuerJedenRaum(d, [](int, int, const TXMLRaeume& raum) {
           EXPECT_DOUBLE_EQ(6.0, raum.Laenge());
           EXPECT_DOUBLE_EQ(4.0, raum.Breite());
           EXPECT_DOUBLE_EQ(3.0, raum.LichteHoehe());
           EXPECT_DOUBLE_EQ(135.0, raum.AusrichtungWand1());
           const double flaechen[6] = {24.0, 18.0, 12.0, 18.0, 12.0, 24.0};
           for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(flaechen[i], Flaeche(raum, i).Flaeche()) << i;
         });
       }},
      {"window shares: 0.5 gives 50 % of the wall, 0 removes the window",
       [](Gebaeudeparameter& p) {
         p.Fensteranteil[0] = 0.5;
         p.Fensteranteil[1] = 0.0;
         p.Fensteranteil[2] = 0.25;
         p.Fensteranteil[3] = 0.0;
         p.Fenstertyp = 2;
         p.Geschosse = 2.0;
       },
       [](const TBuilding&, const TXMLProjekt& d) {
         const double anteil[4] = {50.0, 0.0, 25.0, 0.0};
         int fenster = 0;
         FuerJedenRaum(d, [&](int, int, const TXMLRaeume& raum) {
           for (int i = 1; i <= 4; ++i) {
             const TXMLBegrenzungsflaechen f = Flaeche(raum, i);
             if (TBuilding::istInnenflaeche(f)) continue;
             if (anteil[i - 1] == 0.0) {
               EXPECT_TRUE(f.Kinder("Fenster").empty()) << f.Pfad();
               continue;
             }
             ++fenster;
             EXPECT_DOUBLE_EQ(anteil[i - 1], f.Fenster().Flaeche());
             EXPECT_TRUE(f.Fenster().FlaecheInProz());
             EXPECT_DOUBLE_EQ(0.75, f.Fenster().Verschattungsfaktor());
             EXPECT_EQ("{88BF1000-0D14-4D96-86F6-56D5B472BBBE}", f.Fenster().ID());
           }
         });
         // Walls 1 and 3 face out in half the quarters each, on both floors.
         EXPECT_EQ(8, fenster);
       }},
      {"loads, air changes and furniture of 2 kg/m²",
       [](Gebaeudeparameter& p) {
         p.Moebelmasse = 2.0;
         p.FreierLuftwechsel = 0.6;
         p.Luftkollektoren = 0;
         p.MechanischeLueftung = 0;
       },
       [](const TBuilding&, const TXMLProjekt& d) {
         FuerJedenRaum(d, [](int, int, const TXMLRaeume& raum) {
           EXPECT_DOUBLE_EQ(3400.0, raum.Zusatzkapazitaet());
           EXPECT_DOUBLE_EQ(1.0, raum.InnereLast().Wert());
           EXPECT_EQ("999999", raum.InnereLast().ProfilID());
           EXPECT_NEAR(0.6 / 3600.0, raum.FreierLuftwechsel().Wert(), 1e-10);
           EXPECT_EQ("999999", raum.FreierLuftwechsel().ProfilID());
           EXPECT_TRUE(raum.Kinder("MechanischerLuftwechsel").empty());
         });
         const TXMLLueftung l = d.Referenzsystem().Energietechnik().Lueftung();
         EXPECT_TRUE(l.Kinder("RLT-Anlage").empty());
       }},
      {"collectors on the whole ground floor give its rooms a forced air change",
       [](Gebaeudeparameter& p) {
         p.MechanischeLueftung = 0;
         p.Luftkollektoren = 1;
         p.LukoGeschosse = 1;
         p.LukoBereich = 8;
         p.Nachtlueftung = 1;
         p.Fensterlueftung = 0;
       },
       [](const TBuilding&, const TXMLProjekt& d) {
         FuerJedenRaum(d, [](int z, int, const TXMLRaeume& raum) {
           ASSERT_EQ(z == 1, !raum.Kinder("MechanischerLuftwechsel").empty()) << raum.Pfad();
           if (z != 1) return;
           EXPECT_DOUBLE_EQ(0.0, raum.MechanischerLuftwechsel().Wert());
           EXPECT_EQ("999999", raum.MechanischerLuftwechsel().ProfilID());
         });
         const TXMLLueftung l = d.Referenzsystem().Energietechnik().Lueftung();
         EXPECT_FALSE(l.BeiUeberhitzung());
         EXPECT_TRUE(l.RLTAnlage().Sommernachtlueftung());
       }},
      {"heating off removes radiators and heated floors", [](Gebaeudeparameter& p) { p.HeizungAn = 0; },
       [](const TBuilding&, const TXMLProjekt& d) {
         const TXMLElement w = d.Referenzsystem().Energietechnik().Heizung().Waermeverteilung();
         EXPECT_TRUE(w.Kinder("Radiatoren").empty());
         EXPECT_TRUE(w.Kinder("WAktiveFlaechen").empty());
       }},
      {"radiators take the design temperatures of the building constants",
       [](Gebaeudeparameter& p) {
         p.HeizungAn = 1;
         p.Heizungsart = 0;
         p.HeizperiodeVon = 270;
         p.HeizperiodeBis = 120;
       },
       [](const TBuilding& b, const TXMLProjekt& d) {
         const TXMLHeizung h = d.Referenzsystem().Energietechnik().Heizung();
         EXPECT_EQ(270, h.Heizperiode().Von());
         EXPECT_EQ(120, h.Heizperiode().Bis());
         EXPECT_DOUBLE_EQ(20.0, h.Solltemperatur());
         EXPECT_FALSE(h.HatNachtabsenkung());
         EXPECT_FALSE(h.Waermeverteilung().RLT());
         EXPECT_DOUBLE_EQ(70.0, h.Waermeverteilung().Radiatoren().Auslegungsvorlauftemperatur());
         EXPECT_DOUBLE_EQ(50.0, h.Waermeverteilung().Radiatoren().Auslegungsruecklauftemperatur());
         EXPECT_FALSE(h.Waermeverteilung().WAktiveFlaechen().HatWert("Versorgungstemperatur"));
         EXPECT_DOUBLE_EQ(70.0, b.Heizungssteuerung().TRadiatorVorlauf);
         EXPECT_DOUBLE_EQ(50.0, b.Heizungssteuerung().TRadiatorRuecklauf);
         EXPECT_DOUBLE_EQ(33.0, b.Heizungssteuerung().TFussbodenVorlauf);
       }},
      {"floor heating takes its supply temperature and heats the ground floor",
       [](Gebaeudeparameter& p) {
         p.HeizungAn = 1;
         p.Heizungsart = 1;
       },
       [](const TBuilding&, const TXMLProjekt& d) {
         const TXMLWaermeverteilung w = d.Referenzsystem().Energietechnik().Heizung().Waermeverteilung();
         EXPECT_DOUBLE_EQ(33.0, w.WAktiveFlaechen().Versorgungstemperatur());
         FuerJedenRaum(d, [](int z, int, const TXMLRaeume& raum) {
           EXPECT_EQ(z == 1 ? "0" : "00", Flaeche(raum, 0).KuehlenHeizen());
           EXPECT_EQ("11", Flaeche(raum, 5).KuehlenHeizen());
           EXPECT_EQ("", Flaeche(raum, 1).KuehlenHeizen());
         });
       }},
      {"cooling off removes fan coils and cooling ceilings", [](Gebaeudeparameter& p) { p.KuehlungAn = 0; },
       [](const TBuilding& b, const TXMLProjekt& d) {
         const TXMLElement k = d.Referenzsystem().Energietechnik().Kaelte().Kaelteverteilung();
         EXPECT_TRUE(k.Kinder("Klimatruhe").empty());
         EXPECT_TRUE(k.Kinder("KAktiveFlaechen").empty());
         EXPECT_EQ(TBuilding::KeinKaltwasser, b.Kaltwasserauslegung());
       }},
      {"fan coils take the convectors' design temperatures",
       [](Gebaeudeparameter& p) {
         p.KuehlungAn = 1;
         p.Kuehlart = 0;
         p.KuehlSollwert = 26.0;
         p.GleitenderKuehlsollwert = 0;
       },
       [](const TBuilding& b, const TXMLProjekt& d) {
         const TXMLKaelte k = d.Referenzsystem().Energietechnik().Kaelte();
         EXPECT_DOUBLE_EQ(26.0, k.Solltemperatur().Wert());
         EXPECT_TRUE(k.Solltemperatur().IsKonstant());
         EXPECT_DOUBLE_EQ(14.0, k.Kaelteverteilung().Klimatruhe().Auslegungsvorlauftemperatur());
         EXPECT_DOUBLE_EQ(18.0, k.Kaelteverteilung().Klimatruhe().Auslegungsruecklauftemperatur());
         EXPECT_TRUE(k.Kaelteverteilung().Kinder("KAktiveFlaechen").empty());
         EXPECT_DOUBLE_EQ(14.0, b.Kaltwasserauslegung());
       }},
      {"cooling ceilings take their supply temperature",
       [](Gebaeudeparameter& p) {
         p.KuehlungAn = 1;
         p.Kuehlart = 1;
         p.GleitenderKuehlsollwert = 1;
       },
       [](const TBuilding& b, const TXMLProjekt& d) {
         const TXMLKaelte k = d.Referenzsystem().Energietechnik().Kaelte();
         EXPECT_FALSE(k.Solltemperatur().IsKonstant());
         EXPECT_DOUBLE_EQ(17.5, k.Kaelteverteilung().KAktiveFlaechen().Versorgungstemperatur());
         EXPECT_TRUE(k.Kaelteverteilung().Kinder("Klimatruhe").empty());
         EXPECT_DOUBLE_EQ(17.5, b.Kaltwasserauslegung());
       }},
  };
  for (const Erzeugungsfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    for (const std::string& alt : simulationsdateien()) std::filesystem::remove(alt);
    TBuilding& b = neuesGebaeude();
    fall.setze(b.Parameter());
    const TXMLProjekt d = erzeuge(b);
    fall.pruefe(b, d);
  }
}

// The identifiers the generation must choose, one row per choice.
struct Bauteilfall {
  uint8_t bauweise, daemmung, kuehlart, heizungsart, fenstertyp, innenbauart;
  const char* aussenwand;
  const char* dach;
  const char* bodenplatte;
  const char* innenwand;
  const char* decke;
  const char* fenster;
};

TEST_F(GebaeudeErzeugungTest, ConstructionsAndWindowsFollowWeightInsulationServicesAndInterior) {
  const Bauteilfall faelle[] = {
      {0, 0, 0, 0, 0, 0, "{D904983F-7516-4938-BA07-BFFD00D4A39D}", "{B82DC0D2-EDE4-48D4-8994-458FF8B061A6}",
       "{885C70F1-D18D-42E6-8CFF-0CBD0B1373FB}", "{90CD8CDB-1C5B-41BB-870F-D105C60173B7}",
       "{5F383CA3-C551-4ECB-9BA3-952F2F1218EA}", "{5D1B410C-E096-4BD6-ABC5-73879DD245EA}"},
      {1, 1, 1, 1, 1, 1, "{DF95F720-72BA-4FA9-A473-108580D23186}", "{D7A8B61B-2528-4ED0-8F27-C79C2B62FF4B}",
       "{08533505-1540-422D-B6AF-76C909EC86E5}", "{C2E95136-B577-4E08-B0C9-18EACB0473AE}",
       "{5F383CA3-C551-4ECB-9BA3-952F2F1218EA}", "{B6AE8CF6-41A7-4BDF-80DB-7806007A9D06}"},
      {2, 2, 0, 0, 2, 2, "{EF3378A7-06D5-4080-81C6-F2943B1F15E7}", "{B2A3997E-2D83-4D36-B3DC-5422BBF7FFE4}",
       "{F8AAA852-1F25-4218-9D24-FD714CF54E89}", "{D35FC14B-7F6B-40D9-B79E-34A9C0E82098}",
       "{46F88CAA-4476-46DC-89E5-AD3FB6CC8012}", "{88BF1000-0D14-4D96-86F6-56D5B472BBBE}"},
      {2, 3, 1, 1, 1, 0, "{D4EC9314-4A4D-484D-9B11-1889E6B85E49}", "{E952AC12-EA8F-4D57-BAC4-F34B21872453}",
       "{CE08B05D-7E91-4019-8EEC-43F587097DDE}", "{90CD8CDB-1C5B-41BB-870F-D105C60173B7}",
       "{5F383CA3-C551-4ECB-9BA3-952F2F1218EA}", "{B6AE8CF6-41A7-4BDF-80DB-7806007A9D06}"},
      {0, 3, 1, 0, 0, 2, "{C8D907AB-2B6E-4A57-9A7F-F84FACA68E1B}", "{283EBF29-4440-4FB5-BA4D-B729742A9D36}",
       "{9D5DB631-2FF8-44AF-99A8-6A591AECEE8C}", "{D35FC14B-7F6B-40D9-B79E-34A9C0E82098}",
       "{46F88CAA-4476-46DC-89E5-AD3FB6CC8012}", "{5D1B410C-E096-4BD6-ABC5-73879DD245EA}"},
      {1, 0, 0, 1, 2, 1, "{10037C66-BCBA-4186-9600-9FA971E0EF18}", "{B82DC0D2-EDE4-48D4-8994-458FF8B061A6}",
       "{75C9B757-8267-4AE9-A097-85AEF7DD0D55}", "{C2E95136-B577-4E08-B0C9-18EACB0473AE}",
       "{5F383CA3-C551-4ECB-9BA3-952F2F1218EA}", "{88BF1000-0D14-4D96-86F6-56D5B472BBBE}"},
      {2, 0, 0, 0, 1, 0, "{00306A78-E792-4B91-BFC4-B920C5F483ED}", "{4DA2ED8B-B2F8-4454-B9E0-C3F04E24DE31}",
       "{885C70F1-D18D-42E6-8CFF-0CBD0B1373FB}", "{90CD8CDB-1C5B-41BB-870F-D105C60173B7}",
       "{5F383CA3-C551-4ECB-9BA3-952F2F1218EA}", "{B6AE8CF6-41A7-4BDF-80DB-7806007A9D06}"},
      {1, 2, 1, 0, 1, 0, "{6F9C03F2-EA39-4F60-AC49-36B37D0AA1BA}", "{E7C516DC-3B79-434A-8E24-4EA457B8DCF0}",
       "{F8AAA852-1F25-4218-9D24-FD714CF54E89}", "{90CD8CDB-1C5B-41BB-870F-D105C60173B7}",
       "{5F383CA3-C551-4ECB-9BA3-952F2F1218EA}", "{B6AE8CF6-41A7-4BDF-80DB-7806007A9D06}"},
  };
  for (const Bauteilfall& fall : faelle) {
    SCOPED_TRACE(::testing::Message() << "weight " << int(fall.bauweise) << ", insulation " << int(fall.daemmung)
                                      << ", cooling type " << int(fall.kuehlart) << ", heating type "
                                      << int(fall.heizungsart) << ", interior " << int(fall.innenbauart));
    for (const std::string& alt : simulationsdateien()) std::filesystem::remove(alt);
    TBuilding& b = neuesGebaeude();
    Gebaeudeparameter& p = b.Parameter();
    p.Geschosse = 2.0;
    p.Fensteranteil[0] = p.Fensteranteil[1] = p.Fensteranteil[2] = p.Fensteranteil[3] = 0.3;
    p.Bauweise = fall.bauweise;
    p.Daemmung = fall.daemmung;
    p.Kuehlart = fall.kuehlart;
    p.Heizungsart = fall.heizungsart;
    p.Fenstertyp = fall.fenstertyp;
    p.Innenbauart = fall.innenbauart;
    const TXMLProjekt d = erzeuge(b);
    // The interior kind chooses this build only.
    EXPECT_EQ(0, b.Parameter().Innenbauart);
    FuerJedenRaum(d, [&](int z, int, const TXMLRaeume& raum) {
      for (int i = 0; i < 6; ++i) {
        const TXMLBegrenzungsflaechen f = Flaeche(raum, i);
        const std::string id = f.KonstruktionsID();
        if (i == 5 && z == 0) {
          EXPECT_EQ(fall.dach, id);
        } else if (i == 0 && z == 1) {
          EXPECT_EQ(fall.bodenplatte, id);
        } else if (i == 0 || i == 5) {
          EXPECT_EQ(fall.decke, id);
        } else if (TBuilding::istInnenflaeche(f)) {
          EXPECT_EQ(fall.innenwand, id);
        } else {
          EXPECT_EQ(fall.aussenwand, id);
          EXPECT_EQ(fall.fenster, f.Fenster().ID());
        }
      }
    });
  }
}

TEST_F(GebaeudeErzeugungTest, EveryCombinationBuildsWithoutALayerMerge) {
  for (uint8_t bauweise = 0; bauweise < 3; ++bauweise)
    for (uint8_t daemmung = 0; daemmung < 4; ++daemmung)
      for (uint8_t fenstertyp = 0; fenstertyp < 3; ++fenstertyp) {
        // Cooling type and floor heating, which choose roofs and ground floors, in turn.
        const int dienste = (bauweise + daemmung + fenstertyp) % 4;
        SCOPED_TRACE(::testing::Message() << "weight " << int(bauweise) << ", insulation " << int(daemmung)
                                          << ", window " << int(fenstertyp) << ", services " << int(dienste));
        TBuilding& b = neuesGebaeude();
        Gebaeudeparameter& p = b.Parameter();
        p.Geschosse = 1.0;
        p.Bauweise = bauweise;
        p.Daemmung = daemmung;
        p.Fenstertyp = fenstertyp;
        p.Kuehlart = dienste & 1;
        p.Heizungsart = dienste >> 1;
        b.erzeugeSimulationsdaten();
        const TXMLProjekt& d = *b.Dokument();
        TXMLDatabase datenbank;
        datenbank.SetDataSets(d.Datensaetze());
        FuerJedenRaum(d, [&](int, int r, const TXMLRaeume& raum) {
          for (int i = 0; i < 6; ++i) {
            const TXMLBegrenzungsflaechen f = Flaeche(raum, i);
            const TXMLSchichtenList schichten = datenbank.FindLayers(f.KonstruktionsID(), r, i);
            for (int s = 0; s < schichten.Count(); ++s)
              EXPECT_TRUE(datenbank.IsLayerOK(schichten.Item(s))) << f.KonstruktionsID() << " layer " << s;
            if (!f.Kinder("Fenster").empty()) EXPECT_NO_THROW(datenbank.GetWindowData(f.Fenster().ID()));
          }
        });
        gebaeude.clear();
      }
}

TEST_F(GebaeudeErzeugungTest, TemplateWithDecimalCommasLoadsAsItIs) {
  const std::string text = Dateiinhalt(vorlagenpfad());
  std::ofstream(vorlagenpfad(), std::ios::binary | std::ios::trunc)
      << std::regex_replace(text, std::regex("(\\d)\\.(\\d)"), "$1,$2");
  ASSERT_NE(std::string::npos, Dateiinhalt(vorlagenpfad()).find("<Dicke>0,"));
  TBuilding& b = neuesGebaeude();
  b.Parameter().HeizungAn = 1;
  const TXMLProjekt d = erzeuge(b);
  EXPECT_DOUBLE_EQ(70.0, b.Heizungssteuerung().TRadiatorVorlauf);
  const TXMLProjekt vorlage = LadeProjekt(Vorlage);
  const TXMLSchichten erwartet = vorlage.Datensaetze().Konstruktionen().Item(0).Schichten().Item(0);
  EXPECT_DOUBLE_EQ(erwartet.Dicke(), d.Datensaetze().Konstruktionen().Item(0).Schichten().Item(0).Dicke());
  // The profiles' lists keep their commas.
  EXPECT_EQ(vorlage.Datensaetze().Profile().Item(0).Jahreswerte(), d.Datensaetze().Profile().Item(0).Jahreswerte());
}

TEST_F(GebaeudeErzeugungTest, TwoBuildingsSaveTwoDocuments) {
  TBuilding& a = neuesGebaeude();
  TBuilding& b = neuesGebaeude();
  a.Parameter().Geschosse = 1.0;
  b.Parameter().Geschosse = 5.0;
  a.erzeugeSimulationsdaten();
  b.erzeugeSimulationsdaten();
  const std::vector<std::string> dateien = simulationsdateien();
  ASSERT_EQ(2u, dateien.size());
  int gruppen = 0;
  for (const std::string& datei : dateien) gruppen += LadeProjekt(datei).Referenzsystem().Raumparameter().Count();
  EXPECT_EQ(1 + 3, gruppen);
}

TEST_F(GebaeudeErzeugungTest, BadTemplateOrValuesStopTheStart) {
  struct Fehlerfall {
    const char* name;
    std::function<void(TBuilding&)> setze;
    std::string genannt;  // what the message names
  };
  const std::vector<Fehlerfall> faelle = {
      {"missing template", [this](TBuilding&) { std::filesystem::remove(vorlagenpfad()); },
       pfad("programm/SimuTemplate.xml")},
      {"template that is no document",
       [this](TBuilding&) { std::ofstream(vorlagenpfad(), std::ios::trunc) << "<Projekt><Referenzsystem>"; },
       pfad("programm/SimuTemplate.xml")},
      {"template with two room groups for five floors",
       [this](TBuilding& b) {
         const TXMLProjekt v = LadeProjekt(vorlagenpfad());
         v.Referenzsystem().Raumparameter().Delete(2);
         v.SpeichereDokument(vorlagenpfad());
         b.Parameter().Geschosse = 5.0;
       },
       "Raumverbund"},
      {"no floor", [](TBuilding& b) { b.Parameter().Geschosse = 0.4; }, "Geschosszahl 0"},
      {"weight outside the table", [](TBuilding& b) { b.Parameter().Bauweise = 3; }, "Bauweise 3"},
      {"insulation outside the table", [](TBuilding& b) { b.Parameter().Daemmung = 4; }, "Dämmung 4"},
      {"window type outside the table", [](TBuilding& b) { b.Parameter().Fenstertyp = 9; }, "Fenstertyp 9"},
      {"interior kind outside the table", [](TBuilding& b) { b.Parameter().Innenbauart = 3; }, "Innenbauart 3"},
  };
  for (const Fehlerfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    schreibeVorlage();
    TBuilding& b = neuesGebaeude();
    fall.setze(b);
    try {
      b.erzeugeSimulationsdaten();
      ADD_FAILURE() << "no error";
    } catch (const EInitialization& e) {
      EXPECT_NE(std::string::npos, std::string(e.what()).find(fall.genannt)) << e.what();
    }
    EXPECT_EQ(0, b.Zonen());
    EXPECT_FALSE(b.Dokument().has_value());
  }
}

TEST_F(GebaeudeErzeugungTest, RoomGroupsThatAreMissingStopTheStartNamingTheGroup) {
  SetzeKomponentenFabrik(OhneGruppen);
  TBuilding& b = neuesGebaeude();
  try {
    b.erzeugeSimulationsdaten();
    ADD_FAILURE() << "no error";
  } catch (const EInitialization& e) {
    EXPECT_NE(std::string::npos, std::string(e.what()).find("Raumverbund 0")) << e.what();
  }
  EXPECT_EQ(0, b.Zonen());
}

}  // namespace
