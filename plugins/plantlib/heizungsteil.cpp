// The pieces the hot-water systems with space heating share.
#include "plugins/plantlib/heizungsteil.h"

#include <algorithm>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

// A set temperature of 0 stands for a circuit that wants nothing, so one positive value of the two
// is enough to make the heating ask.
bool heizkreisFordert(const Heizkreisschnittstelle& h) { return h.VorlaufSollHT > 0.0 || h.VorlaufSollNT > 0.0; }

}  // namespace

// The order of these calls must match THeizungsergebnis: SetzeHeizungsergebnisse and
// HeizungsergebnisseInMainInfo index the list by that enum without a check, so a moved or missing
// entry would put values under the wrong names.
void FuegeHeizungsergebnisseHinzu(TErgrecListe& ergebnisse) {
  const auto ergebnis = [&](int32_t art, const char* langname, const char* kurzname) {
    fuegeErgebnisHinzu(ergebnisse, art, ErgrecImmerAusgeben, _(langname), kurzname, 0);
  };
  ergebnis(6, N_("Einsparung HeizoEl"), N_("Einsp. HeizoEl"));
  ergebnis(10, N_("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"));
  ergebnis(5, N_("Deckungsanteil Warmwasser"), N_("Deckung WW"));
  ergebnis(5, N_("Deckungsanteil Heizung"), N_("Deckung Hzg"));
  ergebnis(5, N_("Deckung Gesamt"), N_("Deckung Ges."));
  ergebnis(5, N_("Systemnutzungsgrad"), N_("Nutzungsgrad"));
  ergebnis(1, N_("Energie Solarsystem an Warmwasser"), N_("E Solar WW"));
  ergebnis(1, N_("Energie Solarsystem an Heizung"), N_("E Solar Hzg"));
  ergebnis(1, N_("Energie Kessel an Warmwasser"), N_("E-Kess WW"));
  ergebnis(1, N_("Energie Kessel an Heizung"), N_("E-Kess Hzg"));
  ergebnis(1, N_("Energie Zusatzheizung"), N_("E-ZusatzHzg"));
}

// Expects the list as FuegeHeizungsergebnisseHinzu filled it. ErgZusatz is not written here.
void SetzeHeizungsergebnisse(TErgrecListe& ergebnisse, const TSystemdaten& block, double kesselnutzungsgrad,
                             const TBrennstoffRecord& brennstoff, const THeizungswaermen& w, double heizwert) {
  const double solar = w.SolarWW + w.SolarHzg;
  const auto e = [&](THeizungsergebnis i) -> Ergrec& { return *ergebnisse[i]; };
  // Keeps numerator and denominator apart instead of dividing, so a step without any heat needs no
  // guard. HeizungsergebnisseInMainInfo divides the annual pair later.
  const auto anteil = [&](THeizungsergebnis i, double zaehler, double nenner) {
    e(i).Wert = zaehler;
    e(i).Wert2 = nenner;
  };
  SetzeEinsparung(e(ErgEinsparung), e(ErgCO2), solar, Einsparungsnutzungsgrad(block, kesselnutzungsgrad), heizwert,
                  brennstoff);
  // The electric element counts as hot-water heat only: 600 W solar, 300 W boiler and 100 W
  // electric give 600 over 1000. It enters the total fraction too, but not the heating's.
  anteil(ErgDeckungWW, w.SolarWW, w.SolarWW + w.KesselWW + w.Elektrisch);
  anteil(ErgDeckungHzg, w.SolarHzg, w.SolarHzg + w.KesselHzg);
  anteil(ErgDeckungGesamt, solar, solar + w.KesselWW + w.KesselHzg + w.Elektrisch);
  anteil(ErgNutzungsgrad, solar, w.Einstrahlung);
  e(ErgSolarWW).Wert = w.SolarWW;
  e(ErgSolarHzg).Wert = w.SolarHzg;
  e(ErgKesselWW).Wert = w.KesselWW;
  e(ErgKesselHzg).Wert = w.KesselHzg;
}

// With both asking, priority gives {true, false}, no priority {true, true}. The store's own
// request passes through unchanged in either case.
TKesseldienst Kesselanfrage(bool speicherFordert, const Heizkreisschnittstelle& heizkreis, bool vorrang) {
  return {speicherFordert, heizkreisFordert(heizkreis) && !(vorrang && speicherFordert)};
}

// Picks the outlet and the set temperature out of the store's record and hands on to the overload
// below, so that both kinds of store share one calculation.
TKesselwaerme BedieneKessel(TKesselSchritt& kessel, TKesseldienst alt, TKesseldienst neu, double ms, double mh,
                            const TWWSpeicherRechendaten& speicher, double heizungsruecklauf,
                            const Heizkreisschnittstelle& heizkreis, bool heiztag) {
  return BedieneKessel(kessel, alt, neu, ms, mh, TKesselspeicher{speicher.NHRuecklauf, speicher.NHAnforderung},
                       heizungsruecklauf, heizkreis, heiztag);
}

// Works on one record across two steps: the flow temperature in it and `alt` describe the step
// just done, while the set temperature and request written from `neu` are for the next one. Both
// flows enter the heats and the total flow whatever `alt` says, so the caller passes 0 for a side
// that got no water.
TKesselwaerme BedieneKessel(TKesselSchritt& kessel, TKesseldienst alt, TKesseldienst neu, double ms, double mh,
                            TKesselspeicher speicher, double heizungsruecklauf, const Heizkreisschnittstelle& heizkreis,
                            bool heiztag) {
  const double speicherRuecklauf = speicher.Ruecklauf;
  // Flow in kg/s times the temperature difference: 0.1 kg/s heated from 40 to 60 °C gives 0.1 * 20
  // * 4180 = 8360 W. The result is negative if the return is hotter than the flow.
  const TKesselwaerme waerme{(kessel.TVorlauf - speicherRuecklauf) * ms * cpWasser,
                             (kessel.TVorlauf - heizungsruecklauf) * mh * cpWasser};
  // Holds the sum of two mass flows in kg/s, despite the field's name.
  kessel.Volumenstrom = ms + mh;
  // Only the case of both served needs the flows as weights: 0.1 kg/s at 40 °C and 0.3 kg/s at 30
  // °C mix to 32.5 °C. The test on the sum keeps standing water from dividing by zero.
  if (alt.Speicher && alt.Heizung)
    kessel.TRuecklauf = ms + mh > 0.0 ? (speicherRuecklauf * ms + heizungsruecklauf * mh) / (ms + mh) : 0.0;
  else if (alt.Speicher)
    kessel.TRuecklauf = speicherRuecklauf;
  else if (alt.Heizung)
    kessel.TRuecklauf = heizungsruecklauf;
  else
    kessel.TRuecklauf = 0.0;
  // A circuit that asks for nothing has 0 here and so cannot raise the maximum.
  const double heizkreisSoll = std::max(heizkreis.VorlaufSollHT, heizkreis.VorlaufSollNT);
  // With the circuits at 45 °C and the store at 60 °C the boiler aims for 60 °C; once the store
  // stops asking, it drops to 45 °C.
  if (neu.Speicher && neu.Heizung)
    kessel.Solltemperatur = std::max(heizkreisSoll, speicher.Solltemperatur);
  else if (neu.Speicher)
    kessel.Solltemperatur = speicher.Solltemperatur;
  else if (neu.Heizung)
    kessel.Solltemperatur = heizkreisSoll;
  else
    kessel.Solltemperatur = 0.0;
  // HeizkreiseMinutenschritt reads this flag in the next step; while it is 0, nobody is served
  // there.
  kessel.Anforderung = neu.Speicher || neu.Heizung ? 1 : 0;
  kessel.Heiztag = heiztag ? 1 : 0;
  return waerme;
}

// The order matters: the demand must be calculated before it is copied into `kreis`, and `dienst`
// must be formed while `kreis` still holds the previous step's set temperatures, before the
// circuits' own step receives the record.
TKesseldienst HeizkreiseMinutenschritt(TAbstractKomp& heizwaerme, Heizbedarfsschritt& bedarf,
                                       TAbstractKomp& heizkreis, Heizkreisschnittstelle& kreis,
                                       const TKesselSchritt& kessel, bool speicherFordert, bool vorrang,
                                       const TSimZeit& zeit) {
  heizwaerme.rechne(zeit, &bedarf);
  // The previous step's requests decide: the heating not while hot water
  // has priority and the store asked.
  const TKesseldienst dienst = kessel.Anforderung != 0 ? Kesselanfrage(speicherFordert, kreis, vorrang) : TKesseldienst{};
  kreis.Bedarf = bedarf.Bedarf;
  kreis.Lastanteil = bedarf.Lastanteil;
  kreis.QuelleHT = kreis.QuelleNT = dienst.Heizung ? kessel.TVorlauf : 0.0;
  heizkreis.rechne(zeit, &kreis);
  return dienst;
}

// With 0.1 kg/s at 50 °C and 0.3 kg/s at 30 °C the mix is (5 + 9) / 0.4 = 35 °C. The 0 returned
// without flow only avoids the division; it is not a measured temperature.
double Heizungsruecklauf(const Heizkreisschnittstelle& h) {
  const double m = h.MassenstromHT + h.MassenstromNT;
  return m > 0.0 ? (h.MassenstromHT * h.RuecklaufHT + h.MassenstromNT * h.RuecklaufNT) / m : 0.0;
}

// The buffer uses the same record as a hot-water store, so the circuits' flow is entered as its
// draw and their return as the cold water that refills it. The circulation fields are set to 0 so
// that no loop is reckoned with.
void SetzePufferzapfung(TWWSpeicherRechendaten& puffer, const Heizkreisschnittstelle& h, bool fliesst) {
  const double m = fliesst ? h.MassenstromHT + h.MassenstromNT : 0.0;
  puffer.Zapfmassenstrom = m;
  puffer.Kaltwassertemperatur = m > 0.0 ? Heizungsruecklauf(h) : 0.0;
  puffer.ZirkRuecklauf = 0.0;
  puffer.ZirkMassenstrom = 0.0;
}

// Hot-water inputs come from the store and heating inputs from the buffer. The charging flags are
// copied as they are; FeldStunde replaces them afterwards with its own codes.
void SetzeFeldeingaben(TKollektorfeld2WTDaten& feld, const TWWSpeicherRechendaten& speicher,
                       const TWWSpeicherRechendaten& puffer, double reserve) {
  feld.TReferenzWW = speicher.Kollektorbezugstemperatur;
  feld.TRuecklaufWW = speicher.SolarRuecklaufKorrigiert;
  feld.AnforderungWW = speicher.KollektorladungErlaubt;
  feld.Reserve = reserve;
  feld.TReferenzHzg = puffer.Kollektorbezugstemperatur;
  feld.TRuecklaufHzg = puffer.SolarRuecklaufKorrigiert;
  feld.AnforderungHzg = puffer.KollektorladungErlaubt;
  feld.TZielHzg = 0.0;  // the field of these systems has no heating exchanger
}

// The heating circuits' rule needs both arrows at once, so the walk over the schema only remembers
// them and the rule runs after it.
void FuelleHeizungsschema(TAbstractKomp& anlage, pugi::xml_node& schema, const TMainInfo& info) {
  TEnergiebilanz werte{};
  anlage.geturkompdata(DatenIdEnergiebilanz, werte.data());
  pugi::xml_node pfeilHT, pfeilNT;
  FuelleEnergieSchema(schema, werte, [&](pugi::xml_node pfeil, int id, const TEnergiebilanz& w) {
    PfeilregelWarmwasser(pfeil, id, w, info);
    // A pugixml node is a light handle, so the copy still points at the arrow in the schema and
    // later changes reach it. An id the schema lacks leaves its handle null.
    if (id == 22) pfeilHT = pfeil;
    if (id == 23) pfeilNT = pfeil;
  });
  PfeilregelHeizkreise(pfeilHT, pfeilNT, werte);
}

// The weather comes first because the heat demand and the field receive a pointer to `wetter`.
// `wetter` and `konfig` belong to the caller and must stay alive while the components use them.
// Each stage can clear `bereit`, which ends the preparation before the next one.
void BereiteHeizungsanlageVor(TStdSA& anlage, const THeizungsplaetze& plaetze, TWetterDaten& wetter,
                              TKollektorfeld2WTKonfig& konfig, void* daten, bool& bereit, int32_t wtHzg) {
  TDatenimportRec* messdaten = &anlage.Systemdatenblock().Datenimport;
  // The check for empty places must stand first: the short circuit keeps an empty weather place
  // from being dereferenced, and the later calls use their places without a test.
  if (!MeldeLeerenPlatz(anlage) || !BereiteWetterVor(*plaetze.Wetter, daten, messdaten, wetter)) {
    bereit = false;
    return;
  }
  // The heat demand takes measured hourly values from the system's import.
  plaetze.Heizwaerme->setparams(&wetter);
  plaetze.Heizwaerme->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  plaetze.Verbraucher->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  // The hot-water exchanger of an old file is removed, and so is the
  // heating one unless the system heats through it.
  konfig = TKollektorfeld2WTKonfig{};
  // Stores the address, not a copy of the weather summary.
  konfig.Wetter = &wetter;
  konfig.WTOptionWW = WTOptionOhne;
  konfig.WTOptionHzg = wtHzg;
  plaetze.Kollektorfeld->setparams(&konfig);
  plaetze.Kollektorfeld->vorausrechne(daten, bereit, nullptr);
}

// The flags are set before the components report, so a component's own summary can still replace
// them. `danach` reports after the test for the electric element and so has no influence on that
// flag.
void HeizungsanlageInMainInfo(const TErgrecListe& ergebnisse, TMainInfo& info, const TBrennstoffRecord& brennstoff,
                              const TSystemdaten& block, bool vorrang,
                              std::initializer_list<TAbstractKomp*> komponenten, TAbstractKomp* danach,
                              TAbstractKomp* speicher, TAbstractKomp* puffer) {
  HeizungsergebnisseInMainInfo(ergebnisse, info, brennstoff, block);
  info.TrennungWW_hzg_nichtmgl = false;
  info.PufferSpohne = false;
  info.Heizungohne = false;
  info.WWSp2ohne = true;
  info.Warmwasservorrang = vorrang;
  info.Speicherumschichtung = false;
  info.SBTyp = 0;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;
  for (TAbstractKomp* k : komponenten)
    if (k != nullptr) k->getmaininfo(info);
  // -1.0 marks that no element was reported; any other value, even 0, counts as an element being
  // present.
  if (info.EHeizstab != -1.0) info.WWSpHeizstab = true;
  if (danach != nullptr) danach->getmaininfo(info);
  // The sum is written only when both tanks exist and have results; otherwise the value already in
  // `info` stays.
  if (speicher != nullptr && puffer != nullptr) {
    const TErgrecListe& s = speicher->getErgrecListe();
    const TErgrecListe& p = puffer->getErgrecListe();
    if (!s.empty() && !p.empty()) info.ESpeicherverluste = s.front()->Jahr + p.front()->Jahr;
  }
}

void PruefeHeizungsbilanz(TAbstractKomp& anlage, const TBrennstoffRecord& brennstoff, void* daten,
                          bool solaraufteilung) {
  PruefeAnlagenbilanz(anlage, daten, [&](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = wert("G Bezug, Versch.");
    satz.Kollektorkreiswaerme = wert("E-KK");
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    PruefeSpeicherbilanz(satz, wert, brennstoff);
    // These two keys are the short names given in FuegeHeizungsergebnisseHinzu; change them in
    // both places together.
    if (solaraufteilung) satz.Solarwaerme = wert("E Solar WW") + wert("E Solar Hzg");
    SchliesseHeizspeicherbilanz(satz, wert);
  });
}

// The request of -100 °C lies below any circuit's set temperature, so it cannot win the maximum in
// BedieneKessel. With the charging flag at 0, FeldStunde passes on 0 for this tank until it has
// been stepped.
void SetzeTankZurueck(TWWSpeicherRechendaten& tank) {
  tank.SolarRuecklaufKorrigiert = 20.0;
  tank.NHRuecklauf = 20.0;
  tank.WWAustritt = 20.0;
  tank.Kollektorbezugstemperatur = 100.0;
  tank.NHAnforderung = -100.0;
  tank.NachheizungEin = 0;
  tank.KollektorladungErlaubt = 0;
}

// With the request at 0 the first minute step serves nobody, so the 40 °C is not offered to the
// circuits yet. With the operating day at 0 the first hour takes the buffer as the circuits'
// source.
void SetzeKesselZurueck(TKesselSchritt& kessel) {
  kessel.Solltemperatur = 0.0;
  kessel.TVorlauf = 40.0;
  kessel.Anforderung = 0;
  kessel.Betriebstag = 0;
}

void HeizungsergebnisseInMainInfo(const TErgrecListe& ergebnisse, TMainInfo& info,
                                  const TBrennstoffRecord& brennstoff, const TSystemdaten& block) {
  // 1200 over 2000 gives 0.6. Without a positive reference the target keeps the value it had.
  const auto quotient = [&](THeizungsergebnis i, double& ziel) {
    const Ergrec& e = *ergebnisse[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(ErgDeckungWW, info.DeckungWW);
  quotient(ErgDeckungGesamt, info.DeckungGes);
  quotient(ErgDeckungHzg, info.DeckungHzg);
  quotient(ErgNutzungsgrad, info.Nutzungsgrad);
  // Both solar heats must be entered before the savings, which are reckoned from their sum just
  // below.
  info.ESolarWW = ergebnisse[ErgSolarWW]->Jahr;
  info.ESolarHzg = ergebnisse[ErgSolarHzg]->Jahr;
  // Result 0 carries the chosen fuel's name from initrechne on.
  TrageEinsparungEin(info, *ergebnisse[ErgEinsparung], brennstoff, info.ESolarWW + info.ESolarHzg,
                     Einsparungsheizwert(block, brennstoff), block);
  info.CO2Einsparung = ergebnisse[ErgCO2]->Jahr;
}

void HeizungsStunde(TAbstractKomp& heizwaerme, Heizbedarfsschritt& bedarf, TAbstractKomp& heizkreis,
                    Heizkreisschnittstelle& kreis, bool kesselBetriebstag, double puffer, const TSimZeit& zeit) {
  heizwaerme.kurzrechne(zeit, &bedarf);
  kreis.Bedarf = bedarf.Bedarf;
  kreis.Lastanteil = bedarf.Lastanteil;
  // QuelleKessel is a mark far below real temperatures, not a temperature to calculate with. Both
  // circuits get the same source.
  kreis.QuelleHT = kreis.QuelleNT = kesselBetriebstag ? QuelleKessel : puffer;
  heizkreis.kurzrechne(zeit, &kreis);
}

// SetzeFeldeingaben must run first, because it also writes the two charging flags that are then
// overwritten with 2 or 0.
void FeldStunde(TAbstractKomp& komponente, TKollektorfeld2WTDaten& feld, const TWWSpeicherRechendaten& speicher,
                const TWWSpeicherRechendaten& puffer, double reserve, const TSimZeit& zeit) {
  SetzeFeldeingaben(feld, speicher, puffer, reserve);
  feld.TVorlaufWW = speicher.SolarVorlauf;
  feld.TVorlaufHzg = puffer.SolarVorlauf;
  feld.AnforderungWW = speicher.KollektorladungErlaubt != 0 ? 2 : 0;
  feld.AnforderungHzg = puffer.KollektorladungErlaubt != 0 ? 2 : 0;
  komponente.kurzrechne(zeit, &feld);
}

// The design record is reset, given the loads and handed to the boiler; only after that is its
// fuel read, since the reset record holds none of the boiler's data before initrechne. The
// system's result list must already exist, because its savings entry is renamed here.
TZusatzkreisAuslegung RichteHeizkesselEin(TStdSA& anlage, TAbstractKomp& kessel, TKesselAuslegung& auslegung,
                                          const TWWAuslegung& verbraucher, double speichervolumen, double heizlast,
                                          TBrennstoffRecord& brennstoff, bool voll, double weitererStrom) {
  const TZusatzkreisAuslegung zusatzkreis =
      AuslegeZusatzkreis(verbraucher.MaxTagesvolumen, verbraucher.Solltemperatur, speichervolumen);
  auslegung = TKesselAuslegung{};
  auslegung.Leistung2 = zusatzkreis.Leistung;
  auslegung.Leistung3 = heizlast;
  // Adds mass flows: 0.05 kg/s for the hot-water loop and 0.02 kg/s for a further loop give 0.07
  // kg/s.
  auslegung.Volumenstrom = zusatzkreis.Massenstrom + weitererStrom;
  auslegung.Volumenstromregelung = 0;
  kessel.initrechne(voll, &auslegung);
  const TSystemdaten& block = anlage.Systemdatenblock();
  brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : auslegung.Brennstoff;
  BenenneEinsparung(*anlage.getErgrecListe()[ErgEinsparung], brennstoff);
  return zusatzkreis;
}

// The heat demand must be set up first, as it fills the room temperature and heat load that the
// circuits' design takes over. Both records are reset so that nothing of an earlier run remains in
// them.
void RichteHeizungEin(TAbstractKomp& heizwaerme, Heizdaten& heizdaten, TAbstractKomp& heizkreis,
                      Heizkreisauslegung& auslegung, bool voll) {
  heizdaten = Heizdaten{};
  heizwaerme.initrechne(voll, &heizdaten);
  auslegung = Heizkreisauslegung{};
  auslegung.Raumtemperatur = heizdaten.Raumtemperatur;
  auslegung.Heizlast = heizdaten.Normwaermestrombedarf;
  heizkreis.initrechne(voll, &auslegung);
}

void BindeHeizungspuffer(TStdSA& anlage, TAbstractKomp* puffer) {
  if (puffer == nullptr) return;
  // A local record, so its address is good only during the setparams call.
  TWWSpeicherVorgabe vorgabe{};
  vorgabe.Name = "P";
  puffer->setparams(&vorgabe);
  std::string filter;
  anlage.getFirmenkennungFilter(filter);
  puffer->setAnzeigename(filter);
}
