// The generated default building checked independently at steady state:
// heating and cooling off, −5 °C outside, no sun and constant internal
// gains. After settling the gains leave through the envelope and the free
// air change alone; every U-value is computed here from the generated
// document's layers by the series formula of surface coefficients and
// layer resistances.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "foundation/tests/testordner.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/materialdatenbank.h"
#include "plugins/buildinglib/raum.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "tools/bestest/bestest.h"
#include "tools/bestest/gebaeudejahr.h"

namespace {

constexpr double TWinter = -5.0;         // [°C]
constexpr double GewinneWinter = 30.0;   // [W/m²], about 20 °C inside
constexpr int32_t Einschwingtage = 90;   // to settle

// The bundled weather with −5 °C in every hour and no sun.
const TWetterDaten& Winterwetter() {
  static const TBestestWetter wetter(QUEL_PROGRAMM_DIR "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv");
  static TStundenwerte stunden;
  static const TStundenwerte* zeiger = &stunden;
  static const TWetterDaten daten = [] {
    stunden = **wetter.Daten().Stundenwerte;
    for (int32_t h = 0; h < StundenImJahr; ++h) {
      const auto wert = [h](int reihe) -> double& { return stunden[static_cast<size_t>(reihe * StundenImJahr + h)]; };
      wert(ReiheTemperatur) = TWinter;
      wert(ReiheGlobal) = wert(ReiheDirekt) = wert(ReiheDiffus) = 0.0;
      wert(ReiheSonnenhoehe) = -0.5;
    }
    TWetterDaten d = wetter.Daten();
    d.Stundenwerte = &zeiger;
    return d;
  }();
  return daten;
}

// The series resistance of a construction's layers [m² K/W].
double Schichtwiderstand(const TXMLDatabase& db, const TXMLDatensaetze& daten, const std::string& id) {
  const TXMLSchichtenList schichten = db.FindLayers(id, 0, 0);
  double r = 0.0;
  for (int32_t t = 0; t < schichten.Count(); ++t) {
    const TXMLSchichten schicht = schichten.Item(t);
    if (!schicht.HatWert("Dicke")) continue;  // heated and cooled layers
    r += schicht.Dicke() / daten.Baustoffe().Item(db.MaterialIndex(schicht.BaustoffFlaechenID())).Lambda();
  }
  return r;
}

}  // namespace

using GebaeudeGleichgewichtTest = TestMitOrdner;

TEST_F(GebaeudeGleichgewichtTest, TheGainsLeaveThroughTheEnvelopeAndTheFreeAirChange) {
  RichteGebaeudeordnerEin(QUEL_PROGRAMM_DIR "/", ordner.string() + "/");
  TGebaeudeeigner eigner(Winterwetter());
  eigner.SetzeKonstanteNutzung(25.0, GewinneWinter, 0.0);
  Gebaeudeparameter& p = eigner.Parameter();
  p.HeizungAn = 0;
  p.KuehlungAn = 0;
  p.Fensterlueftung = 0;
  eigner.Starte();
  for (int32_t i = 0; i < Einschwingtage * MinutenProTag; ++i) {
    TSimZeit zeit;
    SetzeMinute(i, zeit);
    zeit.Schritt = 1;
    eigner.Schritt(zeit, TWinter);
  }
  ASSERT_TRUE(eigner.Fehler().empty()) << eigner.Fehler().front();

  TBuilding& b = eigner.Gebaeude();
  const TCalcParams& c = b.Rechenparameter();
  double gewinne = 0.0, verluste = 0.0;  // [W]
  ASSERT_EQ(b.Zonen(), 2);
  for (int z = 0; z < b.Zonen(); ++z) {
    const TRaumverbund& gruppe = *b.Raumverbund(z);
    const TXMLDatensaetze daten = *gruppe.Datensatzknoten;
    TXMLDatabase db;
    db.SetDataSets(daten);
    const TXMLRaeumeList raeume = gruppe.Raumverbundknoten->Raeume();
    ASSERT_EQ(raeume.Count(), 4);
    for (int32_t r = 0; r < raeume.Count(); ++r) {
      const TXMLRaeume raum = raeume.Item(r);
      const double tRaum = gruppe.Bedingungen()->roomTemperatures[static_cast<size_t>(r)];
      gewinne += gruppe.Bedingungen()->gains[static_cast<size_t>(r)];
      // The free air change [1/s] of the room's air.
      const double volumen = raum.Laenge() * raum.Breite() * raum.LichteHoehe();
      double hAussen = rhoCAir * raum.FreierLuftwechsel().Wert() * volumen;  // [W/K]
      double hGrund = 0.0;
      const TXMLBegrenzungsflaechenList flaechen = raum.Begrenzungsflaechen();
      for (int32_t f = 0; f < flaechen.Count(); ++f) {
        const TXMLBegrenzungsflaechen flaeche = flaechen.Item(f);
        const int32_t situation = flaeche.Einbausituation();
        if (situation != 1 && situation != 2) continue;  // inside the building
        const bool waagerecht = flaeche.ID() == 0 || flaeche.ID() == 5;
        const double innen = 1.0 / (waagerecht ? c.alphaHorizontalInside : c.alphaVerticalInside);
        const double aussen = 1.0 / (situation == 1 ? c.alphaGround : c.alphaVerticalOutside);
        const double u = 1.0 / (innen + Schichtwiderstand(db, daten, flaeche.KonstruktionsID()) + aussen);
        double a = flaeche.Flaeche();
        const TXMLFenster fenster(TXMLElement(flaeche.Dokument(), flaeche.Knoten().child("Fenster")));
        if (fenster.HatWert("Flaeche")) {
          const double glas = fenster.FlaecheInProz() ? fenster.Flaeche() / 100.0 * a : fenster.Flaeche();
          const TWindowData w = db.GetWindowData(fenster.ID());
          hAussen += w.U * glas * w.frameFactor;  // the glass; the frame is neither window nor wall
          a -= glas;
        }
        (situation == 1 ? hGrund : hAussen) += u * a;
      }
      verluste += hAussen * (tRaum - TWinter) + hGrund * (tRaum - c.Tground);
    }
  }
  EXPECT_GT(gewinne, 0.0);
  EXPECT_NEAR(verluste, gewinne, 0.005 * gewinne);
}
