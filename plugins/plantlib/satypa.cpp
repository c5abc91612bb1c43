// The type-A system as a component: creation of its five places, binding,
// defaults, the preparation and set-up of a run, the annual summary, the
// exchange ids and the conversion of old stored blocks.
#include "plugins/plantlib/satypa.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "foundation/einheiten/ergebniseinheiten.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/einsparung.h"

// Assembles a solar hot-water system from five components and sets up its run. Creating or loading
// the system fills the places, and setzekomponenten then takes plain pointers to them, which the
// other methods rely on. vorausrechne refuses a run with an empty place; initrechne sets the
// components up in an order that lets results feed later steps: the consumer's volumes size boiler
// and store, and the field's area goes to the store. getmaininfo collects the annual values
// afterwards. The free functions get components and records from the caller, so other systems can
// share them.
static_assert(offsetof(TLaufsatz, Weitere) == 20, "the circulation flag is byte 20 of the run record");

namespace {

constexpr int32_t Klassenindex = 1;  // row of plantlib's class table
constexpr const char* Merkmale = "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0";

constexpr int32_t DialogDatenimport = -299;

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

double warmwasserNachheizleistung(double temperaturhub, double maxTagesvolumen) {
  // Cubic metres times 1000 are kilograms, and 7200 s are the two hours: 0.18 m³ a day lifted by
  // 40 K gives 0.025 kg/s and 4180 W.
  return maxTagesvolumen * 1000.0 / 7200.0 * cpWasser * temperaturhub;
}

TZusatzkreisAuslegung AuslegeZusatzkreis(double maxTagesvolumen, double solltemperatur, double speichervolumen) {
  TZusatzkreisAuslegung a;
  a.Leistung = warmwasserNachheizleistung(solltemperatur - 10.0, maxTagesvolumen);
  // With 0.18 m³ a day and a set temperature of 50 °C the 4180 W need 0.1 kg/s at the 10 K spread.
  // A store of 0.3 m³ asks for only 0.014 kg/s; the second term wins there only above 2.16 m³.
  a.Massenstrom = std::max(a.Leistung / cpWasser / 10.0, speichervolumen * 1000.0 / 21600.0);
  return a;
}

void FuegeWarmwasserErgebnisseHinzu(TErgrecListe& e) {
  // The order has to match TErgebnis, whose values index this list in initrechne and getmaininfo.
  // getmaininfo also finds some of these results by their short names, so a changed name has to
  // change there too.
  fuegeErgebnisHinzu(e, 6, ErgrecImmerAusgeben, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"), 0);
  fuegeErgebnisHinzu(e, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"), 0);
  fuegeErgebnisHinzu(e, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser"), N_("Deckung WW"), 0);
  fuegeErgebnisHinzu(e, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Warmwasser"), N_("E Solar WW"), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"), 0);
}

TAbstractKomp* TSAtypA::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

void TSAtypA::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                   int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  // The places are gone (a load fills them anew); so are the bindings.
  Wetterkomponente = m_verbraucher = m_kollektorfeld = m_speicher = m_kessel = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  FuegeWarmwasserErgebnisseHinzu(m_ergrecs);
  // The size stops at Wetter, so a new member that has to be restored with the step belongs before
  // it.
  RegistriereSchrittzustand(&m_schritt, offsetof(TSchrittsaetze, Wetter));
  // Without `voll` the places stay unmade and the pointers null until laden fills and binds them.
  if (!voll) return;

  SetzeSystemkennung(Kennung, name, "Tsatypa", Klassenindex, Merkmale);
  for (const TPlatzregel& p : SATypAPlaetze) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (TAbstractKomp* wetter = platz(PlatzWetter)) wetter->getparams(&m_wetter);
  setzekomponenten();
}

std::span<const TPlatzregel> TSAtypA::Platzregeln() const { return SATypAPlaetze; }

void TSAtypA::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter.TUmgebung = 20.0;
  m_parameter.WWVorrang = 1;
}

void TSAtypA::setzekomponenten() {
  // These are borrowed pointers from platz(), which gives null for an empty place; they have to be
  // taken anew whenever the places are refilled.
  Wetterkomponente = platz(PlatzWetter);
  m_verbraucher = platz(PlatzVerbraucher);
  m_kollektorfeld = platz(PlatzKollektorfeld);
  m_speicher = platz(PlatzSpeicher);
  m_kessel = platz(PlatzKessel);

  BindeWarmwasserteil(*this, m_verbraucher, m_verbraucherEinstellung, m_speicher);
}

void BindeWarmwasserteil(TStdSA& anlage, TAbstractKomp* verbraucher, TWWVerbraucherEinstellung& einstellung,
                         TAbstractKomp* speicher) {
  SetzeWarmwasservorgaben(verbraucher, einstellung, speicher);
  static constexpr const char* Firmen[] = {"Dressel & CO", "Marbeck International KG"};
  // Set before the filter is read below, so that the filter can reflect the tag.
  SetzeFirmenkennung(anlage, Firmen);
  if (speicher != nullptr) {
    std::string filter;
    anlage.getFirmenkennungFilter(filter);
    speicher->setAnzeigename(filter + "WTU=1;WTO=1");
  }
}

void SetzeWarmwasservorgaben(TAbstractKomp* verbraucher, TWWVerbraucherEinstellung& einstellung,
                             TAbstractKomp* speicher) {
  // The consumer takes its cold water from its own February and August
  // values; the store keeps its parameters and only resets its optional
  // results.
  if (verbraucher != nullptr) {
    einstellung = TWWVerbraucherEinstellung{};
    einstellung.mitKW = 1;
    verbraucher->setparams(&einstellung);
  }
  if (speicher != nullptr) {
    TWWSpeicherVorgabe vorgabe{};
    speicher->setparams(&vorgabe);
  }
}

bool SetzeFirmenkennung(TStdSA& anlage, std::span<const char* const> firmen) {
  const std::string hersteller = anlage.getKennungPtr()->Hersteller.str();
  for (const char* firma : firmen) {
    if (Grossbuchstaben(hersteller) != Grossbuchstaben(firma)) continue;
    anlage.setSystemFirmenkennung(hersteller);
    return true;
  }
  return false;
}

void TSAtypA::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                    TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  // A load with subcomponents puts new objects into the places, and the old pointers would no
  // longer refer to them.
  if (mitUnterkomponenten) setzekomponenten();
}

void TSAtypA::getparams(TSatz daten) {
  TStdSA::getparams(daten);
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) lauf->Weitere[0] = m_zirkulation;
}

void TSAtypA::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
}

void TSAtypA::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  if (id == DatenIdRaumtemperatur && daten != nullptr)
    std::memcpy(&m_parameter.TUmgebung, daten, sizeof m_parameter.TUmgebung);
}

void BereiteWarmwasseranlageVor(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* verbraucher, void* daten,
                                bool& bereit, TWetterDaten& wetterdaten, bool letzterPflicht) {
  TDatenimportRec* messdaten = &anlage.Systemdatenblock().Datenimport;
  // The order matters: `*wetter` is dereferenced only once the place check has passed.
  if (!MeldeLeerenPlatz(anlage, letzterPflicht) || !BereiteWetterVor(*wetter, daten, messdaten, wetterdaten)) {
    bereit = false;
    return;
  }
  verbraucher->vorausrechne(daten, bereit, messdaten);
}

void TSAtypA::vorausrechne(void* daten, bool& bereit, void*) {
  BereiteWarmwasseranlageVor(*this, Wetterkomponente, m_verbraucher, daten, bereit, m_wetter);
  // `bereit` is false when a place is empty, so this test also keeps a null field from being
  // dereferenced.
  if (bereit) BereiteFeldOhneWTVor(*m_kollektorfeld, m_feldkonfig, m_wetter, daten, bereit);
}

void RichteFeldOhneWTEin(TAbstractKomp& feld, TKollektorfeldKonfig& konfig, const TWetterDaten& wetter,
                         bool matchedFlow) {
  konfig = TKollektorfeldKonfig{};
  // The field keeps this pointer, so `wetter` has to outlive the run; TSAtypA passes its member.
  konfig.Wetter = &wetter;
  konfig.WTOption = WTOptionOhne;
  konfig.MatchedFlowAngeboten = matchedFlow ? 1 : 0;
  feld.setparams(&konfig);
}

void BereiteFeldOhneWTVor(TAbstractKomp& feld, TKollektorfeldKonfig& konfig, const TWetterDaten& wetter, void* daten,
                          bool& bereit, bool matchedFlow) {
  RichteFeldOhneWTEin(feld, konfig, wetter, matchedFlow);
  feld.vorausrechne(daten, bereit, nullptr);
}

void TSAtypA::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypA: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  TWWSpeicherEckwerte speicherwerte;  // the auxiliary set-point offset [K] and the store volume [m³]
  RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *m_verbraucher, m_verbraucherAuslegung,
                                *m_speicher, speicherwerte, m_parameter.TUmgebung, voll);
  // Valid only now: the call above clears the design record and the consumer's set-up fills it.
  m_zirkulation = m_verbraucherAuslegung.Zirkulation;

  m_kollektorflaeche = 0.0;
  // The field writes its area through the pointer; the store needs it below, so the field comes
  // first.
  m_kollektorfeld->initrechne(voll, &m_kollektorflaeche);

  const double maxTagesvolumen = m_verbraucherAuslegung.MaxTagesvolumen;
  m_zusatzkreis = AuslegeZusatzkreis(maxTagesvolumen, m_verbraucherAuslegung.Solltemperatur, speicherwerte.Volumen);
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = m_zusatzkreis.Leistung;
  m_kesselAuslegung.Leistung3 = 0.0;
  m_kesselAuslegung.Vorrang = 0;
  m_kesselAuslegung.Volumenstrom = m_zusatzkreis.Massenstrom;
  m_kesselAuslegung.Volumenstromregelung = 0;
  // The boiler also answers its fuel in this record, which the choice below reads.
  m_kessel->initrechne(voll, &m_kesselAuslegung);

  const TSystemdaten& block = Systemdatenblock();
  // A set reference flag selects the reference fuel, otherwise the boiler's own counts. The
  // savings result is named after this choice, and getmaininfo looks it up by m_brennstoff's short
  // name, so both have to come from the same record.
  m_brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : m_kesselAuslegung.Brennstoff;
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);

  m_parameter.Lanze = RichteSpeicherEin(*m_speicher, m_speicherAuslegung, m_zirkulation, m_verbraucherAuslegung,
                                        m_kollektorflaeche, voll);

  Systemdatenblock().DienstWW = 1;
  // The hourly totals read these records directly. They belong to the consumer, so they are looked
  // up again at each set-up.
  m_wwVorgabe = m_verbraucher->findeErgrecKurz("E-WW Vorg.");
  m_wwLieferung = m_verbraucher->findeErgrecKurz("E-TWW");

  TStdSA::initrechne(voll, daten);
  if (voll) setzeSchrittsaetzeZurueck();
}

void RichteWetterUndVerbraucherEin(TStdSA& anlage, TAbstractKomp& wetter, TWetterDaten& wetterdaten,
                                   TAbstractKomp& verbraucher, TWWAuslegung& auslegung, TAbstractKomp& speicher,
                                   TWWSpeicherEckwerte& speicherwerte, double raum, bool voll) {
  wetter.initrechne(voll, nullptr);
  wetter.getparams(&wetterdaten);
  anlage.seturkompdata(DatenIdWetter, &wetterdaten);
  // The store's set-point offset has to be known before the consumer is designed, though the store
  // itself is set up later.
  speicher.getparams(&speicherwerte);
  auslegung = TWWAuslegung{};
  auslegung.Temperaturversatz = speicherwerte.DTBein;
  auslegung.Umgebungstemperatur = raum;
  verbraucher.initrechne(voll, &auslegung);
}

uint8_t RichteSpeicherEin(TAbstractKomp& speicher, TWWSpeicherAnlagendaten& auslegung, uint8_t zirkulation,
                          const TWWAuslegung& verbraucher, double kollektorflaeche, bool voll) {
  auslegung = TWWSpeicherAnlagendaten{};
  auslegung.Zirkulation = zirkulation;
  auslegung.Kollektorflaeche = kollektorflaeche;
  auslegung.Reserve = verbraucher.MaxTagesvolumen;
  auslegung.Tagesverbrauch = verbraucher.Tagesvolumen;
  speicher.initrechne(voll, &auslegung);
  // Read after the store's set-up; the record was cleared above, so a store that writes nothing
  // here answers the default.
  return auslegung.Schichtenladung;
}

// A run starts from rest: no pump release, no auxiliary demand, the boiler
// cold and off; the store's collector sensor reads hot so that the pump
// does not start before the store has reported.
void TSAtypA::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  TKollektorfeldDaten& feld = m_schritt.Kollektorfeld;
  feld.Freigabe = 0;
  feld.Leistung = 0.0;
  TWWSpeicherRechendaten& s = m_schritt.Speicher;
  // The boiler and the collector loop act on values of the previous step, so the first step
  // already reads these.
  s.SolarRuecklaufKorrigiert = 20.0;
  s.NHRuecklauf = 20.0;
  s.WWAustritt = 20.0;
  s.Kollektorbezugstemperatur = 100.0;
  s.NHAnforderung = -100.0;
  s.NachheizungEin = 0;
  s.KollektorladungErlaubt = 0;
  TKesselSchritt& k = m_schritt.Kessel;
  k.TVorlauf = 20.0;
  k.Solltemperatur = 20.0;
  k.Volumenstrom = 0.0;
  k.Waerme = 0.0;
  k.Betriebstag = 0;
}

void TSAtypA::getmaininfo(TMainInfo& info) {
  // Jahr is the numerator and Jahr2 the denominator: 600 over 1000 gives 0.6. A missing result or
  // a denominator of 0 leaves the target as it was.
  const auto quotient = [this](const char* kurzname, double& ziel) {
    const int32_t i = FindeErgrec(m_ergrecs, kurzname, true);
    if (i < 0) return;
    const Ergrec& e = *m_ergrecs[static_cast<size_t>(i)];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  const auto jahr = [this](const std::string& kurzname, double& ziel) {
    const int32_t i = FindeErgrec(m_ergrecs, kurzname, false);
    if (i >= 0) ziel = m_ergrecs[static_cast<size_t>(i)]->Jahr;
  };
  quotient("Deckung WW", info.DeckungWW);
  quotient("Nutzungsgrad", info.Nutzungsgrad);
  const TSystemdaten& block = Systemdatenblock();
  // If it is not found, the summary still names the fuel but gets no savings.
  const int32_t einsparung = FindeErgrec(m_ergrecs, m_brennstoff.EinsparungKurz.str(), false);
  if (einsparung >= 0)
    TrageEinsparungEin(info, *m_ergrecs[static_cast<size_t>(einsparung)], m_brennstoff, m_ergrecs[ErgSolar]->Jahr,
                       Einsparungsheizwert(block, m_brennstoff), block);
  else
    info.Brennstoff = m_brennstoff;
  jahr("Verm. CO2-Emissionen", info.CO2Einsparung);

  SetzeTypAMerkmale(info);

  if (m_kollektorfeld != nullptr) {
    m_kollektorfeld->getmaininfo(info);
    // The field has just filled EKollektorkreis. This system has no space heating, so all of the
    // loop's heat counts as hot water.
    info.ESolarWW = info.EKollektorkreis;
  }
  for (TAbstractKomp* k : {m_verbraucher, Wetterkomponente, m_kessel})
    if (k != nullptr) k->getmaininfo(info);
  SpeicherMainInfo(m_speicher, info);
  TStdSA::getmaininfo(info);
}

void TSAtypA::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog("TSATypADlg", *this, code, daten);
}

void TSAtypA::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}

// In the members ending in `ohne` true means the part is absent: the system has a store and
// reheating, but no buffer, space heating or second store.
void SetzeTypAMerkmale(TMainInfo& info) {
  info.WWBereitschaftsspeicherohne = false;
  info.PufferSpohne = true;
  info.Heizungohne = true;
  info.Nachheizungohne = false;
  info.WWSp2ohne = true;
  info.TrennungWW_hzg_nichtmgl = false;
  info.SBTyp = 0;
  info.Warmwasservorrang = false;
  info.Speicherumschichtung = false;
}

void SpeicherMainInfo(TAbstractKomp* speicher, TMainInfo& info) {
  if (speicher != nullptr) {
    speicher->getmaininfo(info);
    const TErgrecListe& ergebnisse = speicher->getErgrecListe();
    // The losses are taken from the store's first result, so this rests on the order of the
    // store's list.
    if (!ergebnisse.empty()) info.ESpeicherverluste = ergebnisse.front()->Jahr;
  }
  // An EHeizstab of -1 counts as no electric element; any other value, 0 included, sets the flag.
  // Nothing here clears it.
  if (info.EHeizstab != -1.0) info.WWSpHeizstab = true;
}
