// The annual summary of a system as entries of the annual results map.
#include <variant>

#include "foundation/anlagen/maininfomap.h"
#include "foundation/komponenten/urkomp.h"

namespace {

using TZahlenreihe = double[69];

// One entry of the annual results map: its key, the field it shows and its
// two tags (the unit code of result records, then the writer's number).
struct TMainInfoFeld {
  const char* Schluessel;
  std::variant<double TMainInfo::*, int32_t TMainInfo::*, bool TMainInfo::*, ShortString<255> TMainInfo::*,
               TZahlenreihe TMainInfo::*>
      Feld;
  uint8_t Tag1 = 19;  // no unit
  uint8_t Tag2 = 5;
};

// The entries in the order the reports and the result summary expect them.
const TMainInfoFeld mainInfoFelder[] = {
    {"Jahresergebnisse.GKollektor", &TMainInfo::GKollektor},
    {"Jahresergebnisse.GKollektorspez", &TMainInfo::GKollektorspez},
    {"Jahresergebnisse.EKollektorfeld", &TMainInfo::EKollektorfeld},
    {"Jahresergebnisse.EKollektorfeldspez", &TMainInfo::EKollektorfeldspez},
    {"Jahresergebnisse.EKollektorkreis", &TMainInfo::EKollektorkreis},
    {"Jahresergebnisse.EKollektorkreisspez", &TMainInfo::EKollektorkreisspez},
    {"Jahresergebnisse.EBedarfWW", &TMainInfo::EBedarfWW},
    {"Jahresergebnisse.EBedarfHzg", &TMainInfo::EBedarfHzg},
    {"Jahresergebnisse.ELieferWW", &TMainInfo::ELieferWW},
    {"Jahresergebnisse.ELieferHzg", &TMainInfo::ELieferHzg},
    {"Jahresergebnisse.EBedarfPW", &TMainInfo::EBedarfPW},
    {"Jahresergebnisse.ELieferPW", &TMainInfo::ELieferPW},
    {"Jahresergebnisse.ELieferKaelte", &TMainInfo::ELieferKaelte},
    {"Jahresergebnisse.ESolarWW", &TMainInfo::ESolarWW},
    {"Jahresergebnisse.ESolarHzg", &TMainInfo::ESolarHzg},
    {"Jahresergebnisse.ESolarKaelte", &TMainInfo::ESolarKaelte},
    {"Jahresergebnisse.ESolarSB", &TMainInfo::ESolarSB},
    {"Jahresergebnisse.EprimaerKessel", &TMainInfo::EprimaerKessel},
    {"Jahresergebnisse.EKessel", &TMainInfo::EKessel},
    {"Jahresergebnisse.EHeizstab", &TMainInfo::EHeizstab},
    {"Jahresergebnisse.EElektrischeHilfsenergie", &TMainInfo::EElektrischeHilfsenergie},
    {"Jahresergebnisse.ESpeicherverluste", &TMainInfo::ESpeicherverluste},
    {"Jahresergebnisse.EZirkVerluste", &TMainInfo::EZirkVerluste},
    {"Jahresergebnisse.Energiebilanz", &TMainInfo::Energiebilanz},
    {"Jahresergebnisse.Brennstoffbedarf", &TMainInfo::Brennstoffbedarf},
    {"Jahresergebnisse.BrennstoffEinsparung", &TMainInfo::BrennstoffEinsparung},
    {"Jahresergebnisse.EinsparungElektrischeEnergie", &TMainInfo::EinsparungElektrischeEnergie},
    {"Jahresergebnisse.CO2Einsparung", &TMainInfo::CO2Einsparung},
    {"Jahresergebnisse.DeckungWW", &TMainInfo::DeckungWW},
    {"Jahresergebnisse.DeckungHzg", &TMainInfo::DeckungHzg},
    {"Jahresergebnisse.DeckungSB", &TMainInfo::DeckungSB},
    {"Jahresergebnisse.DeckungGes", &TMainInfo::DeckungGes},
    {"Jahresergebnisse.SBDurchschnittstemp", &TMainInfo::SBDurchschnittstemp},
    {"Jahresergebnisse.SBTempueber20", &TMainInfo::SBTempueber20},
    {"Jahresergebnisse.SBTempueber22", &TMainInfo::SBTempueber22},
    {"Jahresergebnisse.SBTempueberTSOLL", &TMainInfo::SBTempueberTSOLL},
    {"Jahresergebnisse.sbtsoll", &TMainInfo::sbtsoll},
    {"Jahresergebnisse.Nutzungsgrad", &TMainInfo::Nutzungsgrad},
    {"Jahresergebnisse.SolarNetzverlust", &TMainInfo::SolarNetzverlust},
    {"Jahresergebnisse.VerteilNetzverlust", &TMainInfo::VerteilNetzverlust},
    {"Jahresergebnisse.StundenHeizenUnterSolltemperatur", &TMainInfo::StundenHeizenUnterSolltemperatur},
    {"Jahresergebnisse.StundenKuehlenUeberSolltemperatur", &TMainInfo::StundenKuehlenUeberSolltemperatur},
    {"Jahresergebnisse.UnusedBuildingDays", &TMainInfo::UnusedBuildingDays},
    {"Jahresergebnisse.StundenVentilatorInBetrieb", &TMainInfo::StundenVentilatorInBetrieb},
    {"Jahresergebnisse.AirCollectorVolumeAirDelivered", &TMainInfo::AirCollectorVolumeAirDelivered},
    {"Jahresergebnisse.TotalAirExchangeFromAirCollectors", &TMainInfo::TotalAirExchangeFromAirCollectors},
    {"Jahresergebnisse.VolumenstromProReihe", &TMainInfo::VolumenstromProReihe},
    {"Jahresergebnisse.VentilatorleistungProReihe", &TMainInfo::VentilatorleistungProReihe},
    {"Jahresergebnisse.Gesamtventilatorleistung", &TMainInfo::Gesamtventilatorleistung},
    {"Jahresergebnisse.WPThetaScInMin", &TMainInfo::WPThetaScInMin, 0, 3},
    {"Jahresergebnisse.WPThetaScInMinHeiz", &TMainInfo::WPThetaScInMinHeiz, 0, 3},
    {"Jahresergebnisse.WPThetaScInMinTWW", &TMainInfo::WPThetaScInMinTWW, 0, 3},
    {"Jahresergebnisse.WPThetaSkOutMax", &TMainInfo::WPThetaSkOutMax, 0, 4},
    {"Jahresergebnisse.WPThetaSkOutMaxHeiz", &TMainInfo::WPThetaSkOutMaxHeiz, 0, 4},
    {"Jahresergebnisse.WPThetaSkOutMaxTWW", &TMainInfo::WPThetaSkOutMaxTWW, 0, 4},
    {"Jahresergebnisse.WPSpreizungDurchschnitt", &TMainInfo::WPSpreizungDurchschnitt, 0, 0},
    {"Jahresergebnisse.JazVdi4650", &TMainInfo::JazVdi4650},
    {"Jahresergebnisse.JazVdi4650Heiz", &TMainInfo::JazVdi4650Heiz},
    {"Jahresergebnisse.JazVdi4650TWW", &TMainInfo::JazVdi4650TWW},
    {"Jahresergebnisse.WPDeckungsanteil", &TMainInfo::WPDeckungsanteil},
    {"Jahresergebnisse.WPAnteilTWW", &TMainInfo::WPAnteilTWW},
    {"Variantenname", &TMainInfo::Variantenname},
    {"Anlagentyp", &TMainInfo::Anlagentyp},
    {"Titel", &TMainInfo::Titel},
    {"WWBereitschaftsspeicherohne", &TMainInfo::WWBereitschaftsspeicherohne},
    {"PufferSpohne", &TMainInfo::PufferSpohne},
    {"WWohne", &TMainInfo::WWohne},
    {"Heizungohne", &TMainInfo::Heizungohne},
    {"Nachheizungohne", &TMainInfo::Nachheizungohne},
    {"WWSp2ohne", &TMainInfo::WWSp2ohne},
    {"mitDeckungHzg", &TMainInfo::mitDeckungHzg},
    {"mitDeckungSB", &TMainInfo::mitDeckungSB},
    {"TrennungWW_hzg_nichtmgl", &TMainInfo::TrennungWW_hzg_nichtmgl},
    {"DeckungBezogenAufWW", &TMainInfo::DeckungBezogenAufWW},
    {"thermosyphonanlage", &TMainInfo::thermosyphonanlage},
    {"SBTyp", &TMainInfo::SBTyp},
    {"SchwimmbadMitAbdeckung", &TMainInfo::SchwimmbadMitAbdeckung},
    {"Beckenflaeche", &TMainInfo::Beckenflaeche},
    {"WWVerbraucheranz", &TMainInfo::WWVerbraucheranz},
    {"Kollektorkreisanz", &TMainInfo::Kollektorkreisanz},
    {"Warmwasservorrang", &TMainInfo::Warmwasservorrang},
    {"Speicherumschichtung", &TMainInfo::Speicherumschichtung},
    {"umschichtung_ein", &TMainInfo::umschichtung_ein},
    {"umschichtung_aus", &TMainInfo::umschichtung_aus},
    {"umschichtung_Zeit", &TMainInfo::umschichtung_Zeit},
    {"Standort", &TMainInfo::Standort},
    {"Wetterort", &TMainInfo::Wetterort},
    {"WetterBreitengrad", &TMainInfo::WetterBreitengrad, 13, 5},
    {"WetterLaengengrad", &TMainInfo::WetterLaengengrad, 13, 5},
    {"WetterEnergie", &TMainInfo::WetterEnergie},
    {"WetterZeitzone", &TMainInfo::WetterZeitzone},
    {"Kollektorfeldbez", &TMainInfo::Kollektorfeldbez},
    {"Kaltwasserbez", &TMainInfo::Kaltwasserbez},
    {"KaltwasserFebruar", &TMainInfo::KaltwasserFebruar, 0, 5},
    {"KaltwasserAugust", &TMainInfo::KaltwasserAugust, 0, 5},
    {"WWVerbraucherbez", &TMainInfo::WWVerbraucherbez},
    {"WWEnergie", &TMainInfo::WWEnergie},
    {"WWVerlusteberechnet", &TMainInfo::WWVerlusteberechnet},
    {"WWVerlustegeschaetzt", &TMainInfo::WWVerlustegeschaetzt},
    {"HzgBedarfHT", &TMainInfo::HzgBedarfHT},
    {"HzgBedarfNT", &TMainInfo::HzgBedarfNT},
    {"HzgVLHT", &TMainInfo::HzgVLHT},
    {"HzgRLHT", &TMainInfo::HzgRLHT},
    {"HzgVLNT", &TMainInfo::HzgVLNT},
    {"HzgRLNT", &TMainInfo::HzgRLNT},
    {"HzgP_Ausl", &TMainInfo::HzgP_Ausl},
    {"HzgNormaussentemp", &TMainInfo::HzgNormaussentemp, 0, 5},
    {"DatenImportHeizung", &TMainInfo::DatenImportHeizung},
    {"HeizstabLeistung", &TMainInfo::HeizstabLeistung},
    {"Normwaermestrombedarf", &TMainInfo::Normwaermestrombedarf, 1, 1},
    {"WaermebedarfJaehrlich", &TMainInfo::WaermebedarfJaehrlich, 2, 1},
    {"Hzgbez", &TMainInfo::Hzgbez},
    {"PufferSpbez", &TMainInfo::PufferSpbez},
    {"PufferSpVolumen", &TMainInfo::PufferSpVolumen},
    {"PufferSpHersteller", &TMainInfo::PufferSpHersteller},
    {"PufferSpTyp", &TMainInfo::PufferSpTyp},
    {"PufferSpAnzahl", &TMainInfo::PufferSpAnzahl},
    {"PufferSpBiblioCode", &TMainInfo::PufferSpBiblioCode},
    {"PufferSpHeizstab", &TMainInfo::PufferSpHeizstab},
    {"PufferSpWaermeverlustrate", &TMainInfo::PufferSpWaermeverlustrate},
    {"WWSpbez", &TMainInfo::WWSpbez},
    {"WWSpVolumen", &TMainInfo::WWSpVolumen},
    {"WWSpHersteller", &TMainInfo::WWSpHersteller},
    {"WWSpTyp", &TMainInfo::WWSpTyp},
    {"WWSpAnzahl", &TMainInfo::WWSpAnzahl},
    {"WWSpBiblioCode", &TMainInfo::WWSpBiblioCode},
    {"WWSpHeizstab", &TMainInfo::WWSpHeizstab},
    {"WWSpWaermeverlustrate", &TMainInfo::WWSpWaermeverlustrate},
    {"Kesselbez", &TMainInfo::Kesselbez},
    {"KesselLeistung", &TMainInfo::KesselLeistung},
    {"KesselHersteller", &TMainInfo::KesselHersteller},
    {"KesselTyp", &TMainInfo::KesselTyp},
    {"KesselArt", &TMainInfo::KesselArt},
    {"KesselBiblioCode", &TMainInfo::KesselBiblioCode},
    {"WWSp2bez", &TMainInfo::WWSp2bez},
    {"WWSp2Volumen", &TMainInfo::WWSp2Volumen},
    {"WWSp2Hersteller", &TMainInfo::WWSp2Hersteller},
    {"WWSp2Typ", &TMainInfo::WWSp2Typ},
    {"WWSp2Anzahl", &TMainInfo::WWSp2Anzahl},
    {"WWSp2BiblioCode", &TMainInfo::WWSp2BiblioCode},
    {"WWSp2Heizstab", &TMainInfo::WWSp2Heizstab},
    {"WWSp2Waermeverlustrate", &TMainInfo::WWSp2Waermeverlustrate},
    {"tgesamt", &TMainInfo::tgesamt},
    {"tkollkreis", &TMainInfo::tkollkreis},
    {"tpuffer", &TMainInfo::tpuffer},
    {"laufzeitkollkreis", &TMainInfo::laufzeitkollkreis},
    {"tKaelteerzeugung", &TMainInfo::tKaelteerzeugung},
    {"pNennKaelteerzeugung", &TMainInfo::pNennKaelteerzeugung},
    {"anteiligeEnergieEinsparung", &TMainInfo::anteiligeEnergieEinsparung},
    {"InstallierteKollLeistung", &TMainInfo::InstallierteKollLeistung},
    {"Bruttoflaeche", &TMainInfo::Bruttoflaeche},
    {"Bezugsflaeche", &TMainInfo::Bezugsflaeche},
    {"hatZwei_Kolls_OW", &TMainInfo::hatZwei_Kolls_OW},
    {"AnzahlTWWEtagen", &TMainInfo::AnzahlTWWEtagen},
    {"FrischwasserstationHersteller", &TMainInfo::FrischwasserstationHersteller},
    {"FrischwasserstationTyp", &TMainInfo::FrischwasserstationTyp},
    {"WaermepumpenHersteller", &TMainInfo::WaermepumpenHersteller},
    {"WaermepumpenBezeichner", &TMainInfo::WaermepumpenBezeichner},
    {"SpeicherVolZuKollflaeche", &TMainInfo::SpeicherVolZuKollflaeche},
};

struct TSchreiber {
  MainInfoMap& map;
  const TMainInfo& info;
  const TMainInfoFeld& feld;
  void operator()(double TMainInfo::*f) const { MapZahl(map, feld.Schluessel, feld.Tag1, feld.Tag2, info.*f); }
  void operator()(int32_t TMainInfo::*f) const { MapGanzzahl(map, feld.Schluessel, info.*f, feld.Tag1, feld.Tag2); }
  void operator()(bool TMainInfo::*f) const { MapWahrheitswert(map, feld.Schluessel, info.*f, feld.Tag1, feld.Tag2); }
  void operator()(ShortString<255> TMainInfo::*f) const { MapText(map, feld.Schluessel, (info.*f).str()); }
  void operator()(TZahlenreihe TMainInfo::*f) const {
    const auto& reihe = info.*f;
    MapZahlenreihe(map, feld.Schluessel, std::vector<double>(std::begin(reihe), std::end(reihe)), feld.Tag1, feld.Tag2);
  }
};

}  // namespace

bool TUrKomp::schreibeMainInfo(MainInfoMap* map) {
  if (map == nullptr) return false;
  TMainInfo info{};
  getmaininfo(info);
  MapLeeren(*map);
  for (const TMainInfoFeld& feld : mainInfoFelder) std::visit(TSchreiber{*map, info, feld}, feld.Feld);
  return true;
}
