// The generated default building checked independently at steady state:
// heating and cooling off, −5 °C outside, no sun and constant internal
// gains. After settling the gains leave through the envelope and the free
// air change alone; what the envelope carries is solved here from the
// generated document's layers, surface coefficients and long-wave exchange
// at the rooms' air temperatures (Huellenverlust).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// A construction's layers with a thickness as the room of surface `f` sees
// them, its own side first: d [m], λ [W/(m K)].
struct TLage {
  double d, lambda;
};
std::vector<TLage> Lagen(const TXMLDatabase& db, const TXMLDatensaetze& daten, const TXMLBegrenzungsflaechen& f) {
  const TXMLSchichtenList schichten = db.FindLayers(f.KonstruktionsID(), 0, 0);
  std::vector<TLage> lagen;
  for (int32_t t = 0; t < schichten.Count(); ++t) {
    const TXMLSchichten schicht = schichten.Item(t);
    if (!schicht.HatWert("Dicke")) continue;  // heated and cooled layers
    lagen.push_back({schicht.Dicke(), daten.Baustoffe().Item(db.MaterialIndex(schicht.BaustoffFlaechenID())).Lambda()});
  }
  if (f.Konstruktionsrichtung() != 0) std::reverse(lagen.begin(), lagen.end());
  return lagen;
}

// A child element of a surface, read without creating it.
TXMLElement Kind(const TXMLBegrenzungsflaechen& f, const char* name) {
  return TXMLElement(f.Dokument(), f.Knoten().child(name));
}

// The steady state of a linear network of nodes without heat sources, joined
// to each other and to temperatures held, solved by Gaussian elimination.
class Gleichgewicht {
 public:
  size_t Knoten() {
    for (std::vector<double>& zeile : m_g) zeile.push_back(0.0);
    m_g.emplace_back(m_g.size() + 1, 0.0);
    m_b.push_back(0.0);
    return m_b.size() - 1;
  }
  void Verbinde(size_t a, size_t b, double g) {
    m_g[a][a] += g;
    m_g[b][b] += g;
    m_g[a][b] -= g;
    m_g[b][a] -= g;
  }
  // Node a joined by g to a temperature t held.
  void Halte(size_t a, double g, double t) {
    m_g[a][a] += g;
    m_b[a] += g * t;
  }
  std::vector<double> Loese() {
    const size_t n = m_b.size();
    for (size_t k = 0; k < n; ++k)
      for (size_t i = k + 1; i < n; ++i) {
        const double f = m_g[i][k] / m_g[k][k];
        for (size_t j = k; j < n; ++j) m_g[i][j] -= f * m_g[k][j];
        m_b[i] -= f * m_b[k];
      }
    std::vector<double> t(n);
    for (size_t k = n; k-- > 0;) {
      double s = m_b[k];
      for (size_t j = k + 1; j < n; ++j) s -= m_g[k][j] * t[j];
      t[k] = s / m_g[k][k];
    }
    return t;
  }

 private:
  std::vector<std::vector<double>> m_g;
  std::vector<double> m_b;
};

// What one room group's envelope carries at steady state to the outside air
// and the ground [W], its room air at the temperatures given, from its
// document and the calculation parameters alone. Each surface is a node
// between the room air (its film) and the centre of its room-side layer
// (that layer's half); the rest of the construction joins the layer to what
// lies behind (the outside air or ground, another room's layer of a shared
// construction, nothing at the middle of one inside the building). The
// long-wave exchange joins every surface and window pane of a room to one
// radiant node by its area; a pane lies between the room air (the
// convective film), that node and the outside (the rest of the window's U).
// Windows conduct over their glass; the frame is neither window nor wall.
double Huellenverlust(const TXMLDatensaetze& daten, const TXMLRaeumeList& raeume, const TCalcParams& c,
                      const std::vector<double>& tLuft, double tAussen) {
  TXMLDatabase db;
  db.SetDataSets(daten);
  const int32_t n = raeume.Count();
  Gleichgewicht netz;
  const auto luft = [&](int32_t r) { return tLuft[static_cast<size_t>(r)]; };
  struct Abfluss {
    size_t knoten;
    double g, t;
  };
  std::vector<Abfluss> abfluesse;
  double verlust = 0.0;  // [W]
  const auto halteAussen = [&](size_t k, double g, double t) {
    netz.Halte(k, g, t);
    abfluesse.push_back({k, g, t});
  };
  // The surface nodes and their net areas, by room and surface; none where a
  // room's surface has no layers of its own or no area.
  std::vector<std::array<std::optional<size_t>, 6>> flaechenknoten(static_cast<size_t>(n));
  std::vector<std::array<double, 6>> netto(static_cast<size_t>(n));
  std::vector<std::vector<std::pair<double, double>>> scheiben(static_cast<size_t>(n));  // glass [m²], U
  for (int32_t r = 0; r < n; ++r)
    for (int32_t j = 0; j < 6; ++j) {
      const TXMLBegrenzungsflaechen f = raeume.Item(r).Begrenzungsflaechen().Item(j);
      double a = f.Flaeche();
      const TXMLVerbindungswand verbindung(Kind(f, "Verbindungswand"));
      if (verbindung.HatWert("HatLuftaustausch") && verbindung.HatLuftaustausch()) a -= c.AreaDoor;
      const TXMLFenster fenster(Kind(f, "Fenster"));
      if (fenster.HatWert("FlaecheInProz")) {
        const double flaeche = fenster.FlaecheInProz() ? fenster.Flaeche() / 100.0 * a : fenster.Flaeche();
        const TWindowData w = db.GetWindowData(fenster.ID());
        if (f.Einbausituation() == 2) scheiben[static_cast<size_t>(r)].push_back({flaeche * w.frameFactor, w.U});
        a -= flaeche;
      }
      netto[static_cast<size_t>(r)][static_cast<size_t>(j)] = std::max(0.0, a);
    }
  for (int32_t r = 0; r < n; ++r)
    for (int32_t j = 0; j < 6; ++j) {
      const TXMLBegrenzungsflaechen f = raeume.Item(r).Begrenzungsflaechen().Item(j);
      const int32_t situation = f.Einbausituation();
      const double hc = j == 0 || j == 5 ? c.alphaHorizontalInside : c.alphaVerticalInside;
      const double a = netto[static_cast<size_t>(r)][static_cast<size_t>(j)];
      const std::vector<TLage> lagen = Lagen(db, daten, f);
      const double innen = lagen.front().d / 2.0 / lagen.front().lambda;
      double kette = 0.0;  // [m² K/W]
      for (const TLage& l : lagen) kette += l.d / l.lambda;
      int32_t partner = -1, partnerflaeche = -1;
      if (situation == 3) {
        const std::string guid = TXMLVerbindungswand(Kind(f, "Verbindungswand")).MitGUID();
        for (int32_t q = 0; q < n && partner < 0; ++q)
          for (int32_t k = 0; k < 6 && q != r; ++k) {
            const TXMLBegrenzungsflaechen g = raeume.Item(q).Begrenzungsflaechen().Item(k);
            if (g.Einbausituation() == 3 && g.GUID() == guid) {
              partner = q;
              partnerflaeche = k;
              break;
            }
          }
        EXPECT_GE(partner, 0) << "room " << r << ", surface " << j;
        if (partner < r) continue;  // built from the partner's side
      }
      // The surface and the centre of the room-side layer.
      const size_t s = netz.Knoten(), l = netz.Knoten();
      flaechenknoten[static_cast<size_t>(r)][static_cast<size_t>(j)] = s;
      netz.Halte(s, a * hc, luft(r));
      netz.Verbinde(s, l, a / innen);
      if (situation == 1 || situation == 2) {
        const double aussen = 1.0 / (situation == 1 ? c.alphaGround : c.alphaVerticalOutside);
        halteAussen(l, a / (kette - innen + aussen), situation == 1 ? c.Tground : tAussen);
      } else if (situation == 3) {
        // The partner room's surface and the centre of its room-side layer.
        const double hinten = lagen.back().d / 2.0 / lagen.back().lambda;
        size_t p = l;
        if (lagen.size() > 1) {
          p = netz.Knoten();
          netz.Verbinde(l, p, a / (kette - innen - hinten));
        }
        const size_t t = netz.Knoten();
        flaechenknoten[static_cast<size_t>(partner)][static_cast<size_t>(partnerflaeche)] = t;
        netz.Verbinde(p, t, a / hinten);
        netz.Halte(t, a * hc, luft(partner));
      }
    }
  const double hr = c.alphaRadiationInside;
  for (int32_t r = 0; r < n; ++r) {
    const double hc = c.alphaVerticalInside;  // windows sit in walls
    if (hr <= 0.0) {
      for (const auto& [glas, u] : scheiben[static_cast<size_t>(r)]) verlust += u * glas * (luft(r) - tAussen);
      continue;
    }
    const size_t strahlung = netz.Knoten();
    for (int32_t j = 0; j < 6; ++j) {
      const std::optional<size_t>& s = flaechenknoten[static_cast<size_t>(r)][static_cast<size_t>(j)];
      const double a = netto[static_cast<size_t>(r)][static_cast<size_t>(j)];
      if (s && a > 0.0) netz.Verbinde(*s, strahlung, hr * a);
    }
    for (const auto& [glas, u] : scheiben[static_cast<size_t>(r)]) {
      const size_t scheibe = netz.Knoten();
      netz.Halte(scheibe, hc * glas, luft(r));
      netz.Verbinde(scheibe, strahlung, hr * glas);
      halteAussen(scheibe, glas / (1.0 / u - 1.0 / (hc + hr)), tAussen);
    }
  }
  const std::vector<double> t = netz.Loese();
  for (const Abfluss& a : abfluesse) verlust += a.g * (t[a.knoten] - a.t);
  return verlust;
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
  EXPECT_GT(c.alphaRadiationInside, 0.0);  // the shipped parameters: convective films and long-wave exchange
  double gewinne = 0.0, verluste = 0.0;  // [W]
  ASSERT_EQ(b.Zonen(), 2);
  for (int z = 0; z < b.Zonen(); ++z) {
    const TRaumverbund& gruppe = *b.Raumverbund(z);
    const TXMLRaeumeList raeume = gruppe.Raumverbundknoten->Raeume();
    ASSERT_EQ(raeume.Count(), 4);
    const std::vector<double>& tRaum = gruppe.Bedingungen()->roomTemperatures;
    for (int32_t r = 0; r < raeume.Count(); ++r) {
      const TXMLRaeume raum = raeume.Item(r);
      gewinne += gruppe.Bedingungen()->gains[static_cast<size_t>(r)];
      // The free air change [1/s] of the room's air.
      const double volumen = raum.Laenge() * raum.Breite() * raum.LichteHoehe();
      verluste += rhoCAir * raum.FreierLuftwechsel().Wert() * volumen * (tRaum[static_cast<size_t>(r)] - TWinter);
    }
    verluste += Huellenverlust(*gruppe.Datensatzknoten, raeume, c, tRaum, TWinter);
  }
  EXPECT_GT(gewinne, 0.0);
  EXPECT_NEAR(verluste, gewinne, 1e-4 * gewinne);
}
