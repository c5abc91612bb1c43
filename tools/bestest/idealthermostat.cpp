#include "tools/bestest/idealthermostat.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "plugins/buildinglib/ansatz.h"
#include "plugins/buildinglib/kante.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/raum.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/raumverbund.h"

namespace {

// The thermostat on the room air: a source of the power its owner sets.
class TThermostatgesetz final : public TExternalEdgeApproach {
 public:
  bool BindTerms() override {
    static constexpr double eins = 1.0;
    SetTerms(&m_leistung, &eins, nullptr, nullptr);
    return true;
  }
  double* Leistung() { return &m_leistung; }

 private:
  double m_leistung = 0.0;  // [W]
};

}  // namespace

TIdealerThermostat::TIdealerThermostat(TRaumverbund& gruppe, double tHeizen, double tKuehlen)
    : m_gruppe(gruppe), m_tHeizen(tHeizen), m_tKuehlen(tKuehlen) {
  const TRoomComposite* raeume = gruppe.Raeume();
  if (raeume == nullptr) throw std::logic_error("the room group's run has not started");
  for (int32_t i = 0; i < raeume->Count(); ++i) {
    const TRoom& raum = raeume->Room(i);
    if (raum.airHeatingCoolingEdge == nullptr)
      throw std::logic_error("room " + std::to_string(i + 1) + " has no air heating and cooling");
    auto gesetz = std::make_unique<TThermostatgesetz>();
    double* leistung = gesetz->Leistung();
    raum.airHeatingCoolingEdge->SetApproach(std::move(gesetz));
    m_raeume.push_back({raum.airNode, raum.airNode->Capacity().GetCapacity(), leistung});
  }
}

void TIdealerThermostat::Schritt(const TSimZeit& zeit, TRaumverbundSchritt& schritt) {
  for (const TRaum& r : m_raeume) *r.Leistung = 0.0;
  m_gruppe.rechne(zeit, &schritt);
  const double dt = zeit.Schritt * 60.0;  // [s]
  bool nochmal = false;
  for (const TRaum& r : m_raeume) {
    const double frei = r.Luft->GetTemperature(true);
    const double soll = frei < m_tHeizen ? m_tHeizen : frei > m_tKuehlen ? m_tKuehlen : frei;
    if (soll == frei) continue;
    *r.Leistung = r.Kapazitaet * (soll - frei) / dt;
    nochmal = true;
  }
  if (nochmal) m_gruppe.rechne(zeit, &schritt);
}
