// Stand-ins and set-ups shared by the pool systems on a solar circuit: the
// circuit with the collector area a test sets, the general tank reporting
// the collector heat the energy balance reads, the circuit's two loops with
// annual values, the scheme codes by manufacturer, and a run refused for
// each empty place.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/datenids.h"
#include "plugins/plantlib/tests/pufferattrappen.h"
#include "plugins/poollib/tests/poolattrappen.h"

// The solar circuit with the collector area a test sets.
class TKreisMitFlaeche : public TAttrappeSolarkreis {
 public:
  static inline double Flaeche = 6.0;  // [m²]
  void initrechne(bool voll, void* daten) override {
    TAttrappeSolarkreis::initrechne(voll, daten);
    *static_cast<double*>(daten) = Flaeche;
  }
};

// The general tank with the collector heat the energy balance reads, and
// the heat its corrected outlets report beyond the water: its connections'
// and all of them, collector exchanger's included [W].
class TSpeicherMitKollektorwaerme : public TAttrappeSpeicher03 {
 public:
  double KorrekturAnschluesse = 0.0, KorrekturGesamt = 0.0;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappeSpeicher03::init(voll, name, fenster, owner, x, y);
    fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, "E-Koll", "E-Koll", 0);
  }
  void geturkompdata(uint8_t id, void* daten) override {
    if (id == DatenIdKorrekturwaerme || id == DatenIdKorrekturwaermeGesamt)
      *static_cast<double*>(daten) = id == DatenIdKorrekturwaerme ? KorrekturAnschluesse : KorrekturGesamt;
    else
      TAttrappeSpeicher03::geturkompdata(id, daten);
  }
};

// Loop `i` (1 or 2) of a circuit stand-in, and its collector.
inline TAttrappe& Kreisschleife(TAbstractKomp& kreis, size_t i) {
  return static_cast<TAttrappe&>(*kreis.getUnterkomponenten()[i]);
}
inline TAttrappe& Schleifenkollektor(TAbstractKomp& kreis, size_t i) {
  return static_cast<TAttrappe&>(*Kreisschleife(kreis, i).getUnterkomponenten()[0]);
}

// The circuit's two loops over a year: "E-KK" 3000 and 1000 Wh, each with
// 50 and 100 Wh of inner and outer pipe losses and 9000 Wh of gross
// irradiation.
inline void SetzeZweiSchleifen(TAbstractKomp& kreis) {
  Kreisschleife(kreis, 1).E(MitKreis("E-KK", 1)).Jahr = 3000.0;
  Kreisschleife(kreis, 2).E(MitKreis("E-KK", 2)).Jahr = 1000.0;
  for (int32_t i : {1, 2}) {
    TAttrappe& kollektor = Schleifenkollektor(kreis, static_cast<size_t>(i));
    kollektor.E(MitKreis("WV-Koll Rohrinnen", i)).Jahr = 50.0;
    kollektor.E(MitKreis("WV-Koll RohrauSZen", i)).Jahr = 100.0;
    kollektor.E(MitKreis("G Brutto, Versch.", i)).Jahr = 9000.0;
  }
}

// A pool system on a solar circuit made of the stand-ins.
class SolarkreisAttrappenTest : public PoolAttrappenTest {
 protected:
  void SetUp() override {
    TKreisMitFlaeche::Flaeche = 6.0;
    PoolAttrappenTest::SetUp();
  }
  // The ids the circuit was handed, in order.
  static std::vector<uint8_t> KreisIds(const TAttrappeSolarkreis& kreis) {
    std::vector<uint8_t> ids;
    for (const auto& [id, mitDaten] : kreis.Ids) ids.push_back(id);
    return ids;
  }
  // The scheme code `code`, "VTX " before it for Ventrix in any letter
  // case, and a Ventrix system's new loop also getting the manufacturer's
  // control.
  template <class Anlage>
  void erwarteCodesUndNeueSchleife(Anlage& a, TAttrappeSolarkreis& kreis, const std::string& code) {
    const std::string vtx = "VTX " + code;
    const struct {
      const char* Hersteller;
      const std::string& Code;
      std::vector<uint8_t> Ids;
    } faelle[] = {
        {"Standard", code, {DatenIdKreisHinzufuegen}},
        {"Ventrix", vtx, {DatenIdKreisHinzufuegen, DatenIdHerstellerregelung}},
        {"VENTRIX", vtx, {DatenIdKreisHinzufuegen, DatenIdHerstellerregelung}},
        {"Marbeck International KG", code, {DatenIdKreisHinzufuegen}},
    };
    for (const auto& f : faelle) {
      SCOPED_TRACE(f.Hersteller);
      a.getKennungPtr()->Hersteller = f.Hersteller;
      Ladeinfo info;
      EXPECT_TRUE(a.getladeinfoZeile(info));
      EXPECT_EQ(a.getKennungPtr()->Typ.str(), f.Code);
      EXPECT_EQ(int{a.getKennungPtr()->BildnameFest}, 0);
      kreis.Ids.clear();
      a.kollektorkreishinzufuegen();
      EXPECT_EQ(KreisIds(kreis), f.Ids);
    }
  }
  // The class that has no place `Klasse` is refused before its run with a
  // message naming the place's group `Gruppe`, and its steps do nothing.
  struct LeererPlatz {
    const char* Klasse;
    const char* Gruppe;
  };
  void erwarteLeerePlaetzeAbgelehnt(const char* anlagenklasse, std::initializer_list<LeererPlatz> faelle) {
    for (const LeererPlatz& f : faelle) {
      SCOPED_TRACE(f.Klasse);
      TPoolAttrappenFabrik::Fehlend = {f.Klasse};
      erzeugeAnlage(anlagenklasse);
      meldungen.Meldungen.clear();
      bool bereit = true;
      m_anlage->vorausrechne(nullptr, bereit, nullptr);
      EXPECT_FALSE(bereit);
      ASSERT_FALSE(meldungen.Meldungen.empty());
      EXPECT_NE(meldungen.Meldungen.back().Text.find(f.Gruppe), std::string::npos) << meldungen.Meldungen.back().Text;
      m_anlage->initrechne(true, nullptr);
      m_anlage->rechne(zeitpunkt(720, 6), nullptr);  // nothing to step, nothing fails
    }
  }
};
