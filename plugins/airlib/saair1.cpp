// The air heating system as a component: its four places, its nine
// results, the preparation and start of a run, the minute step and the
// annual summary.
#include <exception>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/satz.h"
#include "plugins/airlib/luftanlage.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/einsparung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/verwaltungsflags.h"

namespace {

constexpr int32_t Klassenzeile = 1;  // of airlib's class table
constexpr const char* Merkmale = "WW=0;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0";
// The boiler's smallest power per m³ of the building [W/m³].
constexpr double KesselleistungProVolumen = 15.0;

}  // namespace

void TSAAir1::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                   int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, "LK");
  TErgrecListe& e = m_ergrecs;
  fuegeErgebnisHinzu(e, 6, ErgrecImmerAusgeben, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"), 0);
  fuegeErgebnisHinzu(e, 0, ErgrecImmerAusgeben, _("Raumheizung Heizluft Vorlauftemperatur"), N_("Tluft Hzg"), 0);
  fuegeErgebnisHinzu(e, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"), 0);
  fuegeErgebnisHinzu(e, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  fuegeErgebnisHinzu(e, 5, ErgrecImmerAusgeben, _("Deckung Gesamt"), N_("Deckung Ges."), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energielieferung Solarsystem"), N_("E-Solar"), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Heizung"), N_("E Solar Hzg"), 199);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Luftheizung Solarenergielieferung"), N_("E Lufthzg"), 202);
  setzeErgebnisindizes(ErgEinsparung, ErgCO2);
  if (voll) erzeugePlaetze(name, "TSAAir1", Klassenzeile, Merkmale);
}

void TSAAir1::setzekomponenten() { bindePlaetze(); }

void TSAAir1::vorausrechne(void* daten, bool& bereit, void*) {
  if (!bereiteWetterVor(daten, bereit)) return;
  bereiteGebaeudeUndKreisVor(bereit);
}

void TSAAir1::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAAir1: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  starteGebaeudeVorab();
  // A building without heating takes the boiler out of the lists and the
  // run: it is neither started nor stepped.
  SetzeAnzeigeflags(*kessel, mitKessel() ? 1 : 0);
  m_kesselAuslegung = TKesselAuslegung{};
  if (mitKessel()) {
    m_kesselAuslegung.Leistung3 = KesselleistungProVolumen * m_gebaeudestart.Gebaeudevolumen;
    m_kesselAuslegung.Vorrang = 1;
    m_kesselAuslegung.Volumenstromregelung = m_gebaeudestart.BesitzerKaltwasser;
    kessel->initrechne(voll, &m_kesselAuslegung);
  }
  Wetterkomponente->initrechne(voll, nullptr);
  starteKreis(false);
  klaereUmluft();
  starteGebaeude(voll, m_kesselAuslegung.Leistung);
  m_schritt.Kessel = TKesselSchritt{};
  waehleBrennstoff();
  TSystemdaten& block = Systemdatenblock();
  block.DienstWW = 1;
  block.DienstHzg = mitKessel() ? 1 : 0;
  TStdSA::initrechne(voll, daten);
}

void TSAAir1::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAAir1::minutenschritt(const TSimZeit& zeit) {
  rechneWetter(zeit);
  Luftkreiszustand& z = m_schritt.Luft;
  z.TAussen = aussentemperatur();
  z.TRaum = m_schritt.Gebaeude.TZwangsbelueftet;
  z.pEin = 101325.0;
  z.TReferenz = bezugstemperatur();
  z.Bedarf = heizbedarf(z.TReferenz, zeit);
  z.dTEin = m_regelung.dTEinHeizung;
  z.dTAus = m_regelung.dTAusHeizung;
  setzeHeizungseinlass();
  TSatz luft(&z);
  SolarAirCircuit->rechne(zeit, &luft);

  rechneKessel(zeit);
  rechneGebaeude(zeit);

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = z.VAus > 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = z.VAus > 0.0 ? zeit.Schritt : 0.0;
  TStdSA::rechne(zeit, &Schrittwerte);
  setzeErgebnisse();
}

void TSAAir1::rechneKessel(const TSimZeit& zeit) {
  const Gebaeudeschritt& g = m_schritt.Gebaeude;
  TKesselSchritt& k = m_schritt.Kessel;
  k.Heiztag = heiztag(zeit) ? 1 : 0;
  k.Solltemperatur = g.Heizperiode != 0 ? g.THeizkurve : -1.0;
  k.TRuecklauf = g.THeizwasserRuecklauf;
  k.Volumenstrom = g.Heizwasserstrom;
  k.Anforderung = k.Solltemperatur > 0.0 ? 1 : 0;
  if (mitKessel()) kessel->rechne(zeit, &k);
}

void TSAAir1::rechneGebaeude(const TSimZeit& zeit) {
  const Luftkreiszustand& z = m_schritt.Luft;
  Gebaeudeschritt& g = m_schritt.Gebaeude;
  g.TAussen = aussentemperatur();
  g.TLuko = z.TAus;
  g.LukoVolumenstrom = z.VAus / 3600.0;
  g.LukoKapazitaetsstrom = kollektorluftKapazitaet();
  g.Umluftvolumenstrom = m_umluft ? z.VEin / 3600.0 : 0.0;
  g.THeizwasser = m_schritt.Kessel.TVorlauf;
  Building->rechne(zeit, &g);
}

// The building's collector heat while the collectors blow into it; what it
// saves counts only in the building's heating season.
void TSAAir1::setzeErgebnisse() {
  const double q = m_schritt.Gebaeude.LukoVolumenstrom > 0.0 ? aktuell(m_eLuko) : 0.0;
  const bool heizperiode = m_schritt.Gebaeude.Heizperiode != 0;
  TErgrecListe& e = m_ergrecs;
  e[ErgSolarHzg]->Wert = e[ErgLufthzg]->Wert = e[ErgSolar]->Wert = q;
  e[ErgTLuft]->Wert = m_schritt.Luft.TAus;
  e[ErgZusatz]->Wert = kesselwaerme();
  setzeEinsparung(heizperiode ? q : 0.0);
  e[ErgNutzungsgrad]->Wert = q;
  e[ErgNutzungsgrad]->Wert2 = aktuell(m_gBezug);
  e[ErgDeckung]->Wert = heizperiode ? q : 0.0;
  e[ErgDeckung]->Wert2 = q + kesselwaerme();
}

void TSAAir1::getmaininfo(TMainInfo& info) {
  const TErgrecListe& e = m_ergrecs;
  const auto quotient = [](const Ergrec& r) { return r.Jahr2 > 0.0 ? r.Jahr / r.Jahr2 : 0.0; };
  info.Zuluftvorwaermung = m_vorwaermung;
  const TSystemdaten& block = Systemdatenblock();
  TrageEinsparungEin(info, *e[ErgEinsparung], m_brennstoff, e[ErgSolarHzg]->Jahr,
                     Einsparungsheizwert(block, m_brennstoff), block);
  info.CO2Einsparung = e[ErgCO2]->Jahr;
  info.DeckungGes = info.DeckungHzg = quotient(*e[ErgDeckung]);
  info.Nutzungsgrad = quotient(*e[ErgNutzungsgrad]);
  info.Heizungohne = !mitKessel();
  info.PufferSpohne = info.WWSp2ohne = info.Nachheizungohne = info.WWBereitschaftsspeicherohne = info.WWohne = true;
  info.SBTyp = 0;
  info.DeckungBezogenAufWW = false;
  for (TAbstractKomp* k : {Wetterkomponente, kessel})
    if (k != nullptr) k->getmaininfo(info);
  TStdSA::getmaininfo(info);
  info.TrennungWW_hzg_nichtmgl = true;
  if (Building != nullptr) Building->getmaininfo(info);
  info.ESolarHzg = e[ErgSolarHzg]->Jahr;
  info.ELieferHzg += info.ESolarHzg;
  if (SolarAirCircuit != nullptr) SolarAirCircuit->getmaininfo(info);
  info.TotalAirExchangeFromAirCollectors = JahreswertVon(Building, "BuildingModels", "LW Luko") / 60.0;
}

void TSAAir1::fuelleEnergiebilanz(TEnergiebilanz& w) {
  fuelleLuftbilanz(w);
  w[9] = JahreswertVon(kessel, "Kessel", "PE-WaErmeerzeuger");
  w[20] = m_ergrecs[ErgZusatz]->Jahr;
}
