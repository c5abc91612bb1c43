// The room group's start of a run from its part of the building document:
// the network built by the model builder.
#include "plugins/buildinglib/raumverbund.h"

#include <vector>

#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/netzsteuerung.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/xmlzuknotenmodell.h"

void TRaumverbund::ruhtImLauf() {
  beendeLauf();
  TStdKomp::initrechne(true, nullptr);
  SetzeErgebnisseImLauf(false);
}

void TRaumverbund::initrechne(bool voll, void* daten) {
  TStdKomp::initrechne(voll, daten);
  if (!voll || daten == nullptr) return;
  auto& start = *static_cast<TRaumverbundStart*>(daten);
  if (!Raumverbundknoten || !Technikknoten || !Datensatzknoten || m_pcm == nullptr || start.Parameter == nullptr ||
      m_profile == nullptr || m_einstrahlung == nullptr)
    throw EInitialization("TRaumverbund: Gebaeudedaten, Profile, Einstrahlungsliste, PCM-Liste oder Rechenparameter fehlen");
  beendeLauf();
  SetzeErgebnisseImLauf(true);
  beginneLauf(start);
  const TXMLEnergietechnik& technik = *Technikknoten;
  const TXMLRaumverbund& gruppe = *Raumverbundknoten;
  leseTechnik(technik);

  const auto netz = std::make_shared<TNodeController>();
  m_netz = netz;
  m_simulation = netz.get();
  m_fabrik = netz.get();
  m_bedingungen = std::make_unique<TConditions>();
  const TXMLRaeumeList raeume = gruppe.Raeume();
  richteBedingungenEin(technik, start, static_cast<size_t>(raeume.Count()));

  m_raeume = std::make_unique<TRoomComposite>();
  m_raeume->SetContext(m_fabrik, m_bedingungen.get(), m_profile, m_einstrahlung);
  TXMLToNodeModel bauer;
  bauer.SetComposite(m_raeume.get());
  bauer.SetOrientationList(m_einstrahlung);
  bauer.SetPCMList(*m_pcm);
  bauer.SetProfiles(m_profile);

  // The area of each room's first surface, the floor [m²].
  std::vector<double> flaechen;
  for (int32_t i = 0; i < raeume.Count(); ++i) flaechen.push_back(raeume.Item(i).Begrenzungsflaechen().Item(0).Flaeche());
  const TXMLRadiatoren radiatoren = technik.Heizung().Waermeverteilung().Radiatoren();
  const std::optional<double> spezLeistung =
      radiatoren.HatWert("SpezLeistung") ? std::optional<double>(radiatoren.SpezLeistung()) : std::nullopt;

  bauer.Build(*m_fabrik, *m_bedingungen, *Datensatzknoten, technik, gruppe);
  schreibeNetzwerk();
  const TXMLLueftung lueftung = technik.Lueftung();
  if (lueftung.HatWert("BeiUeberhitzung")) m_bedingungen->ventilateOnOverheating = lueftung.BeiUeberhitzung();
  bestimmeRaumwerte(start, flaechen, spezLeistung);
}
