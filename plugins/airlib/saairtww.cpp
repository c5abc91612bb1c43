// The air system with hot water as a component: its seven places, its
// fourteen results, the preparation and start of a run, the annual summary
// and its energy balance.
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "plugins/airlib/luftanlagetww.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/einsparung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t Klassenzeile = 2;  // of airlib's class table
constexpr const char* Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0";
constexpr double KesselleistungProVolumen = 15.0;  // [W/m³]
// The exchanger's water flow: its largest power at a 25 K spread [J/(kg K) K].
constexpr double WasserstromJeLeistung = 4180.0 * 25.0;
// The exchanger tells its air-to-water picture by this exchange id.
constexpr uint8_t DatenIdLuftWasser = 24;

}  // namespace

void TSAAirTWW::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                     int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, "LK-TWW");
  Warmwasserverbraucher = WWspbiv = WT = nullptr;
  m_kesselHeizung = "E-Kessel-Hzg";
  m_mitWarmwasser = true;
  RegistriereSchrittzustand(&m_ww, sizeof m_ww);
  TErgrecListe& e = m_ergrecs;
  fuegeErgebnisHinzu(e, 6, ErgrecImmerAusgeben, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"), 0);
  fuegeErgebnisHinzu(e, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"), 0);
  fuegeErgebnisHinzu(e, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  fuegeErgebnisHinzu(e, 5, ErgrecImmerAusgeben, _("Deckung Gesamt"), N_("Deckung Ges."), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energielieferung Solarsystem"), N_("E-Solar"), 0);
  fuegeErgebnisHinzu(e, 0, ErgrecImmerAusgeben, _("Raumheizung Heizluft Vorlauftemperatur"), N_("Tluft Hzg"), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Heizung"), N_("E Solar Hzg"), 199);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Warmwasser"), N_("E Solar WW"), 199);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Luftheizung Solarenergielieferung"), N_("E Lufthzg"), 202);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energie Kessel an Speicher"), N_("E-Kessel-Speicher"), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energie Kessel an Heizung"), N_("E-Kessel-Hzg"), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"), 0);
  fuegeErgebnisHinzu(e, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser"), N_("Deckung WW"), 0);
  fuegeErgebnisHinzu(e, 5, ErgrecImmerAusgeben, _("Deckungsanteil Heizung"), N_("Deckung Hzg"), 0);
  setzeErgebnisindizes(ErgEinsparung, ErgCO2);
  if (voll) erzeugePlaetze(name, "TSAAirTWW", Klassenzeile, Merkmale);
}

void TSAAirTWW::setzekomponenten() {
  bindePlaetze();
  Warmwasserverbraucher = platz(LuftPlatzVerbraucher);
  WWspbiv = platz(LuftPlatzSpeicher);
  WT = platz(LuftPlatzWT);
  SetzeWarmwasservorgaben(Warmwasserverbraucher, m_einstellung, WWspbiv);
  if (WT == nullptr) return;
  WT->getKennungPtr()->Auswaehlbar = 0;
  WT->seturkompdata(DatenIdLuftWasser, nullptr);
}

bool TSAAirTWW::vollstaendig() const {
  return TLuftanlage::vollstaendig() && Warmwasserverbraucher != nullptr && WWspbiv != nullptr && WT != nullptr;
}

void TSAAirTWW::setzedefaultwerte(int32_t modus, void* daten) {
  TLuftanlage::setzedefaultwerte(modus, daten);
  if (modus == 0) Systemdatenblock().DienstWW = 1;
  if (modus != 4 || daten == nullptr || WT == nullptr) return;
  const std::string datei = static_cast<const Vorgabesatz*>(daten)->WTDatei.str();
  if (datei.empty()) return;
  ersetzeAusDateiMitMeldung(WT, Pfade().Komponentenpfad + UnterOrdner().WaermetauscherOrdner + datei, false);
  setzekomponenten();
}

void TSAAirTWW::vorausrechne(void* daten, bool& bereit, void*) {
  if (!bereiteWetterVor(daten, bereit)) return;
  Warmwasserverbraucher->vorausrechne(daten, bereit, &Systemdatenblock().Datenimport);
  if (bereit) bereiteGebaeudeUndKreisVor(bereit);
}

void TSAAirTWW::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAAirTWW: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  const double raum = m_parameter.Umgebungstemperatur;
  TWWSpeicherEckwerte speicherwerte;
  RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *Warmwasserverbraucher, m_verbraucherAuslegung,
                                *WWspbiv, speicherwerte, raum, voll);
  starteGebaeudeVorab();

  // The boiler heats the store's hot water and the building: always
  // started, whether the building heats with it or not.
  const TZusatzkreisAuslegung zusatz = AuslegeZusatzkreis(
      m_verbraucherAuslegung.MaxTagesvolumen, m_verbraucherAuslegung.Solltemperatur, speicherwerte.Volumen);
  m_ladestrom = zusatz.Massenstrom;
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = zusatz.Leistung;
  m_kesselAuslegung.Leistung3 = KesselleistungProVolumen * m_gebaeudestart.Gebaeudevolumen;
  m_kesselAuslegung.Vorrang = 1;
  m_kesselAuslegung.Volumenstrom = m_ladestrom;
  m_kesselAuslegung.Volumenstromregelung = m_gebaeudestart.BesitzerKaltwasser;
  kessel->initrechne(voll, &m_kesselAuslegung);

  starteKreis(true);
  klaereUmluft();
  starteGebaeude(voll, m_kesselAuslegung.Leistung3);

  m_schritt.Kessel = TKesselSchritt{};
  m_ww = TWarmwassersaetze{};
  RichteSpeicherEin(*WWspbiv, m_speicherAuslegung, m_verbraucherAuslegung.Zirkulation, m_verbraucherAuslegung,
                    m_regelung.Bruttoflaeche, voll);
  m_wtStart = TexternerWTStart{};
  WT->initrechne(voll, &m_wtStart);
  m_wasserstrom = m_wtStart.PMax / WasserstromJeLeistung;
  m_ww.Speicher.SolarRuecklaufKorrigiert = 20.0;
  m_ww.WT.TPrimAus = 20.0;

  waehleBrennstoff();
  TSystemdaten& block = Systemdatenblock();
  block.DienstWW = 1;
  block.DienstHzg = mitKessel() ? 1 : 0;
  if (auto* kreis = dynamic_cast<TUrKomp*>(SolarAirCircuit)) m_kreiszustand.Erfasse(*kreis);
  TStdSA::initrechne(voll, daten);
}

void TSAAirTWW::getmaininfo(TMainInfo& info) {
  const TErgrecListe& e = m_ergrecs;
  const auto quotient = [](const Ergrec& r) { return r.Jahr2 > 0.0 ? r.Jahr / r.Jahr2 : 0.0; };
  info.Zuluftvorwaermung = m_vorwaermung;
  info.ESolarWW = e[ErgSolarWW]->Jahr;
  const TSystemdaten& block = Systemdatenblock();
  TrageEinsparungEin(info, *e[ErgEinsparung], m_brennstoff, e[ErgSolar]->Jahr, Einsparungsheizwert(block, m_brennstoff),
                     block);
  info.CO2Einsparung = e[ErgCO2]->Jahr;
  info.DeckungGes = quotient(*e[ErgDeckung]);
  info.Nutzungsgrad = quotient(*e[ErgNutzungsgrad]);
  info.DeckungWW = quotient(*e[ErgDeckungWW]);
  info.DeckungHzg = quotient(*e[ErgDeckungHzg]);
  info.Heizungohne = !mitKessel();
  info.PufferSpohne = info.WWSp2ohne = true;
  info.SBTyp = 0;
  info.Nachheizungohne = info.WWBereitschaftsspeicherohne = info.DeckungBezogenAufWW = false;
  for (TAbstractKomp* k : {Wetterkomponente, WT, Warmwasserverbraucher})
    if (k != nullptr) k->getmaininfo(info);
  SpeicherMainInfo(WWspbiv, info);
  if (kessel != nullptr) kessel->getmaininfo(info);
  TStdSA::getmaininfo(info);
  info.TrennungWW_hzg_nichtmgl = false;
  if (Building != nullptr) Building->getmaininfo(info);
  info.ELieferHzg = info.ESolarHzg = e[ErgSolarHzg]->Jahr;
  info.ELieferHzg += e[ErgKesselHzg]->Jahr;
  if (SolarAirCircuit != nullptr) SolarAirCircuit->getmaininfo(info);
  info.TotalAirExchangeFromAirCollectors = JahreswertVon(Building, "BuildingModels", "LW Luko") / 60.0;
}

void TSAAirTWW::fuelleEnergiebilanz(TEnergiebilanz& w) {
  fuelleLuftbilanz(w);
  w[6] = JahreswertVon(WT, "externerWT", "E-WT");
  w[7] = JahreswertVon(WWspbiv, "WWspbiv", "WV-SP");
  w[8] = JahreswertVon(Warmwasserverbraucher, "Warmwasserverbraucher", "E-Zirk");
  w[9] = JahreswertVon(kessel, "Kessel", "PE-WaErmeerzeuger");
  w[10] = m_ergrecs[ErgKesselSpeicher]->Jahr;
  w[11] = JahreswertVon(Warmwasserverbraucher, "Warmwasserverbraucher", "E-TWW");
  w[12] = JahreswertVon(WWspbiv, "WWspbiv", "E-el HS");
  w[20] = m_ergrecs[ErgKesselHzg]->Jahr;
}

void TSAAirTWW::pruefeWarmwasser(Bilanzpruefsatz& satz, const std::function<double(const std::string&)>& wert) const {
  satz.WWEnergie = wert("E-TWW");
  satz.Zirkulation = wert("E-Zirk");
  satz.Speicherverluste[0] = wert("WV-SP");
  satz.Inhaltsaenderung[0] = wert("E-SP Inhalt");
}
