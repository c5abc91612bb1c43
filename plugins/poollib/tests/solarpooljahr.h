// solarpooljahr.h: the year of a pool system on a solar circuit as the
// program runs it (made through the module manager on the shipped weather):
// a new system with its defaults and one loop, the pool without solar heat
// for comparison, and the checks every such year closes with: the system's
// balance check, the balance window's (the loops' "E-KK" the only solar
// supply) and the energy-flow template filled to its full width with the
// boiler's arrow to a pool without auxiliary heating hidden.
#pragma once

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/komponenten/kopierteergebnisse.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/tests/anlagenjahr.h"
#include "plugins/poollib/schwimmbadparameter.h"

class SolarpoolJahr : public AnlagenJahr {
 protected:
  // A new system with its defaults, its circuit keeping one loop.
  TStdSA& beispiel(const char* klasse, const char* name) {
    auto& a = static_cast<TStdSA&>(neueAnlage(klasse, name));
    a.setzedefaultwerte(0, nullptr);
    for (int i = 0; i < 6; ++i) a.kollektorkreisentfernen();
    return a;
  }
  double kWh(TAbstractKomp& k, const char* kurzname) { return jahr(k, kurzname) / 1000.0; }
  // The mean pool temperature of a year in which the pool of place `platz`
  // never accepts solar heat (its maximum below any water temperature).
  double poolAllein(size_t platzBecken) {
    auto& pool = dynamic_cast<TUrKomp&>(platz(platzBecken));
    const double nie = -100.0;
    std::memcpy(pool.Parameterbytes().data() + offsetof(SchwimmbadParameter, tMax), &nie, sizeof nie);
    minutenjahr();
    EXPECT_EQ(jahr(*m_anlage, "E-Solar an Schwimmbad"), 0.0);
    return quotient(platz(platzBecken), "T-SB mittl.");
  }
  // The system's balance check and the balance window's close within 1 %;
  // the window counts the loops' solar heat once, the system's "E-Solar"
  // being a result only.
  void erwarteGeschlosseneBilanzen(TStdSA& anlage) {
    Bilanzpruefsatz satz;
    anlage.bilanzpruefen(&satz);
    RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
    EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
        << "in " << double{satz.EnergieEin} << " Wh, out " << double{satz.EnergieAus} << " Wh";
    TBilanzTabelle tabelle;
    tabelle.InitTabelle(anlage.getKennungPtr()->Name.str(), EinheitenDatei());
    const TBilanzpruefung pruefung = PruefeEnergiebilanz(anlage, tabelle);
    EXPECT_EQ(pruefung.Meldung, "");
    RecordProperty("Bilanzfenster_Prozent", std::to_string(pruefung.RelativerFehler));
    EXPECT_LE(std::fabs(pruefung.RelativerFehler), 1.0);
    int solarzufuhr = 0;
    for (const Ergrec& e : KopierteErgebnisse(anlage)) {
      if (e.Bilanzkategorie != 199) continue;
      ++solarzufuhr;
      EXPECT_EQ(e.Kurzname.str().rfind("E-KK", 0), 0u) << e.Kurzname.str() << " is not the loop's solar heat";
    }
    EXPECT_EQ(solarzufuhr, 1) << "the one loop's solar heat, once";
    EXPECT_EQ(anlage.findeErgrecKurz("E-Solar")->Bilanzkategorie, 0);
  }
  // The template of Reports/`vorlage` filled by the system: its largest
  // arrow as wide as it allows, the pool's solar arrow shown, the boiler's
  // to the pool hidden.
  void erwartePoolschema(TStdSA& anlage, const TMainInfo& info, const std::string& vorlage) {
    auto doc = std::make_unique<pugi::xml_document>();
    ASSERT_TRUE(doc->load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/" + vorlage).c_str()));
    pugi::xml_node wurzel = doc->document_element();
    anlage.FillEnergieSchema(wurzel, info);
    erwarteVollenPfeil(wurzel);
    const pugi::xml_node objekte = wurzel.child("objects");
    const auto pfeil = [&](const char* id) { return objekte.find_child_by_attribute("arrow", "id", id); };
    EXPECT_EQ(pfeil("42").attribute("visible").as_int(), 0);
    EXPECT_EQ(pfeil("39").attribute("visible").as_int(), 1);
  }
};
