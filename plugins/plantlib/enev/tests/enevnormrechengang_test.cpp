#include "plugins/plantlib/enev/enevnormrechengang.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plugins/plantlib/enev/enevmodell.h"
#include "plugins/plantlib/enev/enevtabellen.h"
#include "plugins/plantlib/enev/monatsanteile.h"
#include "plugins/plantlib/enev/tests/enevfaelle.h"

namespace {

// The expected values were computed apart from this code, from the norm
// method's formulas in a short script; they agree to rounding.
void ErwarteRelativ(double ist, double soll, const char* was) { EXPECT_NEAR(ist, soll, 1e-9 * std::abs(soll)) << was; }

// A model of the default building on `werte` with both calculations run.
struct Rechnung {
  explicit Rechnung(const EnEVAnlagenwerte& werte, const EnEVParameterblock& block = EnEVStandardparameter())
      : modell(EnEVSolaranlage(werte), block) {
    modell.Standard().rechne();
    modell.Planung().rechne();
  }
  EnEVModell modell;
};

TEST(EnEVNormRechengang, StandardValuesOfAHotWaterSystemWithAndWithoutCirculation) {
  struct Fall {
    bool zirkulation;
    double verteilung, januar, juli, Q_w, f_slr, f_s_Vaux, f_s_loss, ertrag, dezember, ertragJuli, pumpe;
  };
  const Fall faelle[] = {
      {true, 4749.885, 415.01250000000005, 387.345, 7199.355784805275, 1.5006231252491529, 1.0573688078348777,
       0.9750062133989582, 2740.618659472715, 21.92494927578172, 389.1678496451255, 137.03093297363577},
      {false, 1352.595401354327, 122.61511104105242, 104.15721504105242, 3802.0661861596013, 1.1175549879350881,
       1.0014054744063583, 1.0419597939182803, 2148.8309232574293, 17.190647386059435, 305.13399110255494,
       107.44154616287148},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.zirkulation ? "with circulation" : "without circulation");
    Rechnung rechnung(enevfaelle::Warmwasseranlage(fall.zirkulation));
    const EnEVNormRechengang& norm = rechnung.modell.Standard();
    const EnEVRandbedingungen& rb = norm.Randbedingungen();
    const EnEVEnergien& e = norm.Energien();
    ErwarteRelativ(rb.Kollektorflaeche, 6.238303588396319, "A_c");
    ErwarteRelativ(rb.Solarvolumen, 235.4816074609899, "V_sol");
    ErwarteRelativ(rb.Bereitschaftsvolumen, 191.06111678950194, "V_b");
    ErwarteRelativ(rb.WWSpeicherVerlust, 1.1889472407175683, "store loss per day");
    ErwarteRelativ(e.Warmwasser_Nutzenergie.Wert(0), 179.37534246575342, "useful energy in January");
    ErwarteRelativ(e.Warmwasser_Nutzenergie.Summe(), 2112.0, "useful energy of the year");
    ErwarteRelativ(e.Warmwasser_Speicher.Summe(), 337.47078480527455, "store losses");
    ErwarteRelativ(norm.Q_sys(), 1614.7299867848094, "Q_sys");
    ErwarteRelativ(norm.f_NGA(), 0.962, "f_NGA");
    ErwarteRelativ(e.Warmwasser_Verteilung.Summe(), fall.verteilung, "distribution");
    ErwarteRelativ(e.Warmwasser_Verteilung.Wert(0), fall.januar, "distribution in January");
    ErwarteRelativ(e.Warmwasser_Verteilung.Wert(6), fall.juli, "distribution in July");
    EXPECT_LT(e.Warmwasser_Verteilung.Wert(6), e.Warmwasser_Verteilung.Wert(0));
    ErwarteRelativ(e.Warmwasser_Erzeuger.Summe(), fall.Q_w, "Q_w");
    ErwarteRelativ(norm.f_slr(), fall.f_slr, "f_slr");
    ErwarteRelativ(norm.f_s_Vaux(), fall.f_s_Vaux, "f_s_Vaux");
    ErwarteRelativ(norm.f_s_loss(), fall.f_s_loss, "f_s_loss");
    EXPECT_EQ(norm.f_h_T(), 1.0);
    ErwarteRelativ(e.Solarertrag.Summe(), fall.ertrag, "annual yield");
    ErwarteRelativ(e.Solarertrag.Wert(11), fall.dezember, "yield in December");
    ErwarteRelativ(e.Solarertrag.Wert(6), fall.ertragJuli, "yield in July");
    ErwarteRelativ(e.Solarpumpe, fall.pumpe, "solar pump");
    EXPECT_NEAR(e.Solarertrag.Wert(11) / e.Solarertrag.Summe(), 0.008, 1e-12);
    EXPECT_NEAR(e.Solarertrag.Wert(6) / e.Solarertrag.Summe(), 0.142, 1e-12);
    EXPECT_EQ(e.Heizwaerme_Erzeuger.Summe(), 0.0);
    EXPECT_EQ(e.Solarertrag_WW.Summe() + e.Solarertrag_Hzg.Summe(), 0.0);
    EXPECT_FALSE(norm.hatUndefinierteFaktoren());
  }
}

TEST(EnEVNormRechengang, CombinedSystemWithGivenGeneratorOutput) {
  const double(&erzeuger)[12] = enevfaelle::Heizwaerme;
  Rechnung rechnung(enevfaelle::Kombianlage(), enevfaelle::MitErzeugerwaerme(erzeuger));
  const EnEVNormRechengang& norm = rechnung.modell.Standard();
  const EnEVRandbedingungen& rb = norm.Randbedingungen();
  const EnEVEnergien& e = norm.Energien();
  EXPECT_DOUBLE_EQ(rb.Bezugsvolumen, 420.0);
  EXPECT_DOUBLE_EQ(rb.Puffervolumen, 420.0);
  ErwarteRelativ(rb.PufferVerlust, 3.269146214468688, "buffer loss per day");
  ErwarteRelativ(norm.f_K_w(), 0.4137713990015894, "f_K_w");
  ErwarteRelativ(norm.slr(), 0.00035853646914009213, "slr");
  EXPECT_FALSE(norm.istGrosseWWAnlage());
  ErwarteRelativ(norm.Q_sys(), 1113.6869098148643, "Q_sys");
  ErwarteRelativ(norm.f_NGA(), 0.9, "f_NGA");
  ErwarteRelativ(norm.f_slr(), 1.9530135296810969, "f_slr");
  ErwarteRelativ(norm.f_s_loss(), 0.9881308644252987, "f_s_loss");
  ErwarteRelativ(norm.f_h_T(), 0.9827268329875171, "f_h_T");
  ErwarteRelativ(e.Solarertrag.Summe(), 1900.8951193324165, "annual yield");
  ErwarteRelativ(e.Solarertrag.Wert(0), 108.35102180194774, "yield in January");
  ErwarteRelativ(e.Deckung(), 10.925089082852447, "solar fraction");
  for (int32_t monat = 0; monat < 12; ++monat) {
    EXPECT_EQ(e.Heizwaerme_Uebergabe.Wert(monat), 0.0) << monat;
    EXPECT_EQ(e.Heizwaerme_Verteilung.Wert(monat), 0.0) << monat;
    EXPECT_EQ(e.Heizwaerme_Erzeuger.Wert(monat), erzeuger[monat]) << monat;
  }
}

// Radiators with the default choices, heating given as useful energy; the
// largest month is January.
TEST(EnEVNormRechengang, HeatingGivenAsUsefulEnergy) {
  EnEVParameterblock block = EnEVStandardparameter();
  block.Eingabeart = 1;
  const double nutzenergie[12] = {2000, 1000, 800, 0, 0, 0, 0, 0, 0, 600, 1200, 1900};
  for (int monat = 0; monat < 12; ++monat) block.Heizwaerme_Nutzenergie[monat] = nutzenergie[monat];
  Rechnung rechnung(enevfaelle::Kombianlage(), block);
  const EnEVGebaeude& gebaeude = rechnung.modell.Gebaeude();
  EXPECT_DOUBLE_EQ(gebaeude.eta_L(), 0.915);
  EXPECT_DOUBLE_EQ(gebaeude.eta_C(), 0.80);
  EXPECT_DOUBLE_EQ(gebaeude.eta_B(), 1.0);
  const EnEVEnergien& e = rechnung.modell.Standard().Energien();
  // 1 / eta_ce - 1 with eta_ce = 0.77821, times 0.975
  for (int32_t monat = 0; monat < 12; ++monat)
    ErwarteRelativ(e.Heizwaerme_Uebergabe.Wert(monat), nutzenergie[monat] * 0.2528750000000002, "transfer");
  // January at full load, 55/45 °C, 373.29 h over pipes of 29.25, 13.75 and 110 m
  ErwarteRelativ(e.Heizwaerme_Verteilung.Wert(0), 418.9032421875, "distribution at full load");
  // February at half the load, at the lower temperatures that follow
  ErwarteRelativ(e.Heizwaerme_Verteilung.Wert(1), 212.34973799255033, "distribution at half load");
  EXPECT_EQ(e.Heizwaerme_Verteilung.Wert(3), 0.0);  // no heating, no loss
  for (int32_t monat = 0; monat < 12; ++monat)
    EXPECT_DOUBLE_EQ(e.Heizwaerme_Erzeuger.Wert(monat),
                     nutzenergie[monat] + e.Heizwaerme_Verteilung.Wert(monat) + e.Heizwaerme_Uebergabe.Wert(monat));
  EXPECT_EQ(e.Heizwaerme_Speicher.Summe(), 0.0);
}

TEST(EnEVTabellen, InterpolateBilinearlyAndExtrapolateLinearly) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fall {
    const EnEVTabelle* tabelle;
    double zeile, spalte, wert;
  };
  const Fall faelle[] = {
      {&EnEVf_NGA_WW, 30, -20, 0.962},    {&EnEVf_NGA_Kombi, 30, -20, 0.9},
      {&EnEVf_NGA_WW, 37.5, 10, 0.98625},                                    // between four cells
      {&EnEVf_slr, 0.00175, 0.5, 1.021},                                     // the norm's own cell, kept as it stands
      {&EnEVf_slr, 0.006, 0.7, 0.624},                                       // beyond the last row and column
      {&EnEVf_h_T, 85, 0.007, 0.75025},   {&EnEVf_h_T, 15, 0.0002, 1.0305},  // before the first row and column
  };
  for (const Fall& fall : faelle)
    EXPECT_NEAR(InterpoliereBilinear(*fall.tabelle, fall.zeile, fall.spalte), fall.wert, 1e-12)
        << fall.zeile << ", " << fall.spalte;
  EXPECT_TRUE(std::isnan(InterpoliereBilinear(EnEVf_h_T, nan, 0.001)));
}

// The planning values' tilt and azimuth outside the table give no yield.
TEST(EnEVNormRechengang, OrientationOutsideTheTableGivesNoYield) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fall {
    double neigung, azimut;  // [°]
    double f_NGA;
  };
  const Fall faelle[] = {{45, 45, 0.95975}, {91, 0, 0.0}, {-1, 0, 0.0}, {30, 90.5, 0.0}, {30, nan, 0.0}, {nan, 0, 0.0}};
  for (const Fall& fall : faelle) {
    EnEVAnlagenwerte werte = enevfaelle::Warmwasseranlage();
    werte.Neigung = fall.neigung * M_PI / 180.0;
    werte.Azimut = fall.azimut * M_PI / 180.0;
    Rechnung rechnung(werte);
    const EnEVNormRechengang& planung = rechnung.modell.Planung();
    EXPECT_NEAR(planung.f_NGA(), fall.f_NGA, 1e-12) << fall.neigung << ", " << fall.azimut;
    if (fall.f_NGA == 0.0) {
      EXPECT_DOUBLE_EQ(planung.Energien().Solarertrag.Summe(), planung.Energien().Warmwasser_Speicher.Summe());
    }
  }
}

// With little heating beside the hot water, a system with heating support is
// computed as a hot-water system: its yield follows the hot-water shares and
// includes the store losses.
TEST(EnEVNormRechengang, CombinedSystemWithLittleHeatingCountsAsLargeHotWaterSystem) {
  const double Q_w = 7199.355784805275;
  const double erzeuger[12] = {Q_w / 4};
  Rechnung rechnung(enevfaelle::Kombianlage(), enevfaelle::MitErzeugerwaerme(erzeuger));
  const EnEVNormRechengang& norm = rechnung.modell.Standard();
  ErwarteRelativ(norm.f_K_w(), 0.8, "f_K_w");
  ErwarteRelativ(norm.slr(), 0.0006932068673769594, "slr");
  EXPECT_TRUE(norm.istGrosseWWAnlage());
  ErwarteRelativ(norm.Q_sys(), 2210.967081192247, "Q_sys");
  ErwarteRelativ(norm.f_NGA(), 0.962, "f_NGA");
  ErwarteRelativ(norm.f_slr(), 2.230623125249153, "f_slr");
  EXPECT_EQ(norm.f_s_Vaux(), 1.0);
  EXPECT_EQ(norm.f_s_loss(), 1.0);
  const double ertrag = 5081.8953818593845;
  for (int32_t monat = 0; monat < 12; ++monat)
    ErwarteRelativ(norm.Energien().Solarertrag.Wert(monat), MonatsanteileWW.Wert(monat) * ertrag, "monthly yield");
}

// Inputs for which the method has no value give the decided factors, finite
// series and a warning in place of NaN.
TEST(EnEVNormRechengang, UndefinedInputsGiveNeutralFactorsAndAWarning) {
  struct Fall {
    const char* name;
    bool planung;  // which calculation is affected
    void (*aendere)(EnEVAnlagenwerte&, EnEVParameterblock&);
    double f_slr, f_s_Vaux, f_s_loss, f_K_w, slr;  // NaN: not checked
  };
  const double x = std::numeric_limits<double>::quiet_NaN();
  const Fall faelle[] = {
      {"no hot-water output", false,
       [](EnEVAnlagenwerte&, EnEVParameterblock& b) {
         b.Haustyp = 3;
         b.GebaeudeBreite = b.GebaeudeLaenge = 0;
       },
       1.0, 1.0, 1.0, 0.0, 0.0},
      {"no output at all, with heating support", false,
       [](EnEVAnlagenwerte& w, EnEVParameterblock& b) {
         w = enevfaelle::Kombianlage();
         b.Haustyp = 3;
         b.GebaeudeBreite = b.GebaeudeLaenge = 0;
       },
       1.0, 1.0, 1.0, 0.0, 0.0},
      {"no collector area", false, [](EnEVAnlagenwerte&, EnEVParameterblock& b) { b.GebaeudeBreite = 0; }, 1.0, x, x, x,
       x},
      {"no store volume", true,
       [](EnEVAnlagenwerte& w, EnEVParameterblock& b) {
         w = enevfaelle::Kombianlage();
         b = enevfaelle::MitErzeugerwaerme(enevfaelle::Heizwaerme);
         w.PufferSpAnzahl = 0;
         w.WWSpAnzahl = 0;
       },
       x, x, 1.0, x, x},
      {"combi store without volume", true,
       [](EnEVAnlagenwerte& w, EnEVParameterblock& b) {
         w = enevfaelle::Kombianlage();
         b = enevfaelle::MitErzeugerwaerme(enevfaelle::Heizwaerme);
         w.Kombispeicher = true;
       },
       x, x, 1.0, x, x},
      {"no largest heating month", false,
       [](EnEVAnlagenwerte& w, EnEVParameterblock& b) {
         w = enevfaelle::Kombianlage();
         b.Eingabeart = 1;
         b.Heizwaerme_Nutzenergie[0] = -500;
       },
       x, x, x, x, x},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EnEVAnlagenwerte werte = enevfaelle::Warmwasseranlage();
    EnEVParameterblock block = EnEVStandardparameter();
    fall.aendere(werte, block);
    Rechnung rechnung(werte, block);
    const EnEVNormRechengang& norm = fall.planung ? rechnung.modell.Planung() : rechnung.modell.Standard();
    EXPECT_TRUE(norm.hatUndefinierteFaktoren());
    EXPECT_TRUE(norm.Energien().istGueltig());
    const std::pair<double, double> faktoren[] = {{norm.f_slr(), fall.f_slr},
                                                  {norm.f_s_Vaux(), fall.f_s_Vaux},
                                                  {norm.f_s_loss(), fall.f_s_loss},
                                                  {norm.f_K_w(), fall.f_K_w},
                                                  {norm.slr(), fall.slr}};
    for (const auto& [ist, soll] : faktoren)
      if (!std::isnan(soll)) {
        EXPECT_EQ(ist, soll);
      }
    const std::vector<EnEVMeldung> meldungen = rechnung.modell.Meldungen();
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().Text,
              "Der Normrechengang ist fuEr diese Eingaben nicht definiert; die betroffenen Faktoren sind 1.");
    EXPECT_EQ(meldungen.back().Art, EnEVMeldung::Warnung);
  }
}

}  // namespace
