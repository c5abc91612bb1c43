/*
 * Turns the stored values of a system into the quantities the norm calculation reads: litres, kWh
 * per day and degrees. The annual overview is copied in first; the getters then derive their
 * results from that copy on each call. Volumes and losses of the hot-water stores follow one
 * split: a combined store counts 20 % as standby and 80 % as solar part, a single store one third
 * and two thirds, and with a second store the first is standby and the second solar.
 */
#include "plugins/plantlib/enev/enevsolaranlage.h"

#include <numbers>

#include "foundation/anlagen/maininfo.h"

namespace {

// The volume of `anzahl` stores [l].
double Volumen(int32_t anzahl, double volumen) { return anzahl * volumen * 1000.0; }
// Their daily loss at 50 K over the surroundings [kWh/d].
double Tagesverlust(int32_t anzahl, double verlustrate) { return anzahl * verlustrate * 50.0 * 24.0 / 1000.0; }

constexpr double GradProRad = 180.0 / std::numbers::pi;

}  // namespace

// Takes only the first hot-water consumer and the first collector field. Kombispeicher and
// KombispeicherVolumen are not set here, although the split of the stores depends on them.
void EnEVAnlagenwerte::uebernimmJahresuebersicht(const TMainInfo& info) {
  PufferSpohne = info.PufferSpohne;
  Heizungohne = info.Heizungohne;
  WWSp2ohne = info.WWSp2ohne;
  TrennungWW_hzg_nichtmgl = info.TrennungWW_hzg_nichtmgl;
  Zirkulation = info.WWVerbraucher[0].Zirkulation;
  HzgBedarfHT = info.HzgBedarfHT;
  HzgVLHT = info.HzgVLHT;
  HzgRLHT = info.HzgRLHT;
  HzgVLNT = info.HzgVLNT;
  HzgRLNT = info.HzgRLNT;
  PufferSpVolumen = info.PufferSpVolumen;
  PufferSpAnzahl = info.PufferSpAnzahl;
  WWSpVolumen = info.WWSpVolumen;
  WWSpAnzahl = info.WWSpAnzahl;
  WWSpWaermeverlustrate = info.WWSpWaermeverlustrate;
  WWSp2Volumen = info.WWSp2Volumen;
  WWSp2Anzahl = info.WWSp2Anzahl;
  WWSp2Waermeverlustrate = info.WWSp2Waermeverlustrate;
  Neigung = info.Kollektorfelder[0].Aufstellwinkel;
  Azimut = info.Kollektorfelder[0].Azimut;
  Kollektorflaeche = info.Kollektorfelder[0].Bezugsflaeche;
}

// In a system of kind 1 a second hot-water store counts as a buffer too. The small threshold
// treats zero and negative volumes as no store.
bool EnEVSolaranlage::hatPufferspeicher() const {
  if (getAnlagenart() == 1) return m_werte.WWSp2Volumen > 1e-10 || !m_werte.PufferSpohne;
  return m_werte.PufferSpVolumen > 1e-10;
}

double EnEVSolaranlage::Puffervolumen() const {
  if (!hatPufferspeicher()) return 0.0;
  // Must match the test in hatPufferspeicher: without a real buffer, it was the second hot-water
  // store that made the answer true.
  if (getAnlagenart() == 1 && m_werte.PufferSpohne) return Volumen(m_werte.WWSp2Anzahl, m_werte.WWSp2Volumen);
  return Volumen(m_werte.PufferSpAnzahl, m_werte.PufferSpVolumen);
}

double EnEVSolaranlage::Kombispeichervolumen() const {
  return m_werte.Kombispeicher ? m_werte.KombispeicherVolumen * 1000.0 : 0.0;
}

// A single 300 l store gives 100 l here and 200 l in Solarvolumen; change the fractions in both
// together, or the parts no longer add up to the store.
double EnEVSolaranlage::Bereitschaftsvolumen() const {
  const double volumen = Volumen(m_werte.WWSpAnzahl, m_werte.WWSpVolumen);
  if (m_werte.Kombispeicher) return 0.2 * volumen;
  if (m_werte.WWSp2ohne) return volumen / 3.0;
  return volumen;
}

double EnEVSolaranlage::Solarvolumen() const {
  const double volumen = Volumen(m_werte.WWSpAnzahl, m_werte.WWSpVolumen);
  if (m_werte.Kombispeicher) return 0.8 * volumen;
  if (m_werte.WWSp2ohne) return 2.0 * volumen / 3.0;
  return Volumen(m_werte.WWSp2Anzahl, m_werte.WWSp2Volumen);
}

// The whole loss of the combined store. WWSpeicherVerlust and PufferVerlust return 0.2 and 0.8 of
// this same loss, so adding all three would count it twice.
double EnEVSolaranlage::KombispeicherVerlust() const {
  return m_werte.Kombispeicher ? Tagesverlust(m_werte.WWSpAnzahl, m_werte.WWSpWaermeverlustrate) : 0.0;
}

double EnEVSolaranlage::PufferVerlust() const {
  const double verlust = Tagesverlust(m_werte.WWSpAnzahl, m_werte.WWSpWaermeverlustrate);
  if (m_werte.Kombispeicher) return 0.8 * verlust;
  if (m_werte.WWSp2ohne) return 2.0 * verlust / 3.0;
  return Tagesverlust(m_werte.WWSp2Anzahl, m_werte.WWSp2Waermeverlustrate);
}

// Uses the fractions of Bereitschaftsvolumen, so that loss and volume describe the same part of
// the store.
double EnEVSolaranlage::WWSpeicherVerlust() const {
  const double verlust = Tagesverlust(m_werte.WWSpAnzahl, m_werte.WWSpWaermeverlustrate);
  if (m_werte.Kombispeicher) return 0.2 * verlust;
  if (m_werte.WWSp2ohne) return verlust / 3.0;
  return verlust;
}

double EnEVSolaranlage::VorlaufTemperatur() const {
  if (m_werte.Heizungohne) return 0.0;
  // An HzgBedarfHT of exactly -1 marks the high-temperature circuit as absent, and the
  // low-temperature one is read. RuecklaufTemperatur must keep the same test, or flow and return
  // would come from different circuits.
  return m_werte.HzgBedarfHT != -1.0 ? m_werte.HzgVLHT : m_werte.HzgVLNT;
}

double EnEVSolaranlage::RuecklaufTemperatur() const {
  if (m_werte.Heizungohne) return 0.0;
  return m_werte.HzgBedarfHT != -1.0 ? m_werte.HzgRLHT : m_werte.HzgRLNT;
}

// Stored in radians: 0.5236 becomes 30°, the unit in which the standard values are given.
double EnEVSolaranlage::Neigung() const { return m_werte.Neigung * GradProRad; }

double EnEVSolaranlage::Azimut() const { return m_werte.Azimut * GradProRad; }
