// The thermosiphon system as a component: creation of its places, binding,
// defaults, the preparation and set-up of a run, the annual summary and the
// exchange ids.
#include "plugins/plantlib/satypsiphon.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/solarkreisanlage.h"
#include "plugins/basis/verwaltungsflags.h"

namespace {

constexpr int32_t Klassenindex = 10;  // row of plantlib's class table
constexpr const char* Merkmale = "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0";

constexpr int32_t DialogDatenimport = -299;

// A template marks a thermosiphon system without auxiliary heater by this
// system kind.
constexpr int32_t VorlageOhneZusatzheizung = 10;
// The fuel type a system without heater compares with (heating oil).
constexpr int32_t BrennstofftypOhneZusatzheizung = 1;

constexpr const char* SchemaMitHeizer = "A7";
constexpr const char* SchemaOhneHeizer = "A7.1";

}  // namespace

// Splits the two attic extremes into a mean and half their spread. The defaults of 25 °C in August
// and 5 °C in February give a mean of 15 °C and an amplitude of 10 K.
TDachstuhlklima Dachstuhlklima(double august, double februar) {
  return {(august + februar) / 2.0, (august - februar) / 2.0};
}

double SiphonSpeicherumgebung(uint8_t aufstellung, double raum, double aussen, const TDachstuhlklima& dach,
                              int32_t tag) {
  switch (aufstellung) {
    case AufstellungHeizraum:
      return raum;
    case AufstellungImFreien:
      return aussen;
    default:
      // Any value other than heating room or outdoors lands here, not just the attic's own. With
      // mean 15 and amplitude 10, day 225 gives cos 0 = 1 and so 25 °C; half a year away the
      // cosine is -1 and gives 5 °C.
      return dach.Mittel + dach.Amplitude * std::cos((tag - 225) * 2.0 * std::numbers::pi / 365.0);
  }
}

// An index past the end gives null just as an emptied place does, so callers test the pointer and
// need not know how many places exist.
TAbstractKomp* TSATypSiphon::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

// The heater is left out on purpose: a system without one may still run, so each use of m_kessel
// needs its own null test.
bool TSATypSiphon::vollstaendig() const {
  return Wetterkomponente != nullptr && m_verbraucher != nullptr && m_kollektorfeld != nullptr &&
         m_speicher != nullptr;
}

std::span<const TPlatzregel> TSATypSiphon::Platzregeln() const { return SATypSiphonPlaetze; }

void TSATypSiphon::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                        int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  // The bindings are cleared before any place exists. In the short form they stay null until laden
  // or a later setzekomponenten binds them.
  Wetterkomponente = m_verbraucher = m_kollektorfeld = m_speicher = m_kessel = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  // The results are later picked by TErgebnis index, so the order in which they are appended here
  // has to match that enumeration.
  FuegeWarmwasserErgebnisseHinzu(m_ergrecs);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  if (!voll) return;

  SetzeSystemkennung(Kennung, name, "TsaTypSiphon", Klassenindex, Merkmale);
  // The places are made in table order, because platz finds them by the SiphonPlatz indices. A
  // reordered table would bind the wrong components.
  for (const TPlatzregel& p : SATypSiphonPlaetze) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  // A new system is drawn and balanced as one with its heater, while it has one.
  m_parameter.ZusatzheizungVorhanden = platz(SiphonPlatzKessel) != nullptr ? 1 : 0;
  Kennung.Typ = m_parameter.ZusatzheizungVorhanden != 0 ? SchemaMitHeizer : SchemaOhneHeizer;
  if (TAbstractKomp* wetter = platz(SiphonPlatzWetter)) wetter->getparams(&m_wetter);
  setzekomponenten();
}

void TSATypSiphon::setzedefaultwerte(int32_t modus, void* daten) {
  // A template without heater names no heater product: the heater goes
  // before the base fetches the template's products, which would refuse it.
  const auto* vorlage = modus == 4 ? static_cast<const Vorgabesatz*>(daten) : nullptr;
  const bool ohneHeizer = vorlage != nullptr && vorlage->SASiphon == VorlageOhneZusatzheizung;
  if (ohneHeizer && m_kessel != nullptr) {
    entferneUnterkomponente(m_kessel);
    // Binds again at once, so that m_kessel no longer points to the heater just removed when the
    // base and the code below run.
    setzekomponenten();
  }
  TStdSA::setzedefaultwerte(modus, daten);
  TSATypSiphondata& p = m_parameter;
  // Mode 0 leaves ZusatzheizungVorhanden alone: init or a template decides it from the heater's
  // place.
  if (modus == 0) {
    p.TUmgebung = 20.0;
    p.Reserveflag = 1;
    p.TUmgebungDialog = 20.0;
    p.TAugust = 25.0;
    p.TFebruar = 5.0;
    p.AnzahlKollektoren = 2.0;
    p.Azimut = 0.0;
    // A slope of 30 degrees, kept in radians like the azimuth.
    p.Neigung = std::numbers::pi / 6.0;
    p.Volumen = 0.3;
    p.HdurchD = 0.5;
    p.Dicke = 0.05;
    p.Lambda = 0.04;
    p.Heizstab = 0;
    p.HeizstabLeistung = 2000.0;
    p.Aufstellung = AufstellungDachstuhl;
    p.AnzahlAnlagen = 1.0;
    p.HeizstabBetriebstage.fill(1);
    return;
  }
  // Null in every mode but 4, and also in mode 4 without a record; the parameters then stay as
  // they are.
  if (vorlage == nullptr) return;
  // Starts from the system with heater; the branches below take back what does not fit. An empty
  // heater place without the matching template clears only the flag and keeps the scheme code
  // "A7".
  Kennung.Typ = SchemaMitHeizer;
  Kennung.AlternativesBild = 0;
  p.ZusatzheizungVorhanden = 1;
  p.Volumen = vorlage->SpVolWWBiv;
  p.AnzahlKollektoren = vorlage->KKAnz;
  if (ohneHeizer) {
    Kennung.Typ = SchemaOhneHeizer;
    TSystemdaten& block = Systemdatenblock();
    // With this flag set, initrechne takes the block's reference fuel for the savings instead of a
    // heater's fuel.
    block.Referenzflag = 1;
    // Without a fuels database the block keeps its fuel; the template still applies.
    try {
      HoleStandardbrennstoff(BrennstofftypOhneZusatzheizung, block.Referenzbrennstoff);
    } catch (const QuelException& e) {
      DebugMeldung(e.what());
    }
    p.ZusatzheizungVorhanden = 0;
  } else if (platz(SiphonPlatzKessel) == nullptr) {
    p.ZusatzheizungVorhanden = 0;
  }
  const std::string firma = Grossbuchstaben(vorlage->Hersteller.str());
  for (const TSiphonHersteller& h : Herstelleranlagen) {
    // Both names are compared in capitals, so the spelling of a template's firm may differ in case
    // but in nothing else.
    if (firma != Grossbuchstaben(h.Firma)) continue;
    // Their product pictures and scheme codes are not shipped: such a system
    // keeps the standard picture and code.
    Kennung.Hersteller = h.Hersteller;
    Kennung.Bibliotheksstatus = 4;
    Kennung.AlternativesBild = 0;
  }
}

// Renews the plain pointers into the places and passes the settings on to the components. It has
// to run after every change of the places, as init, laden and the removal of the heater do.
void TSATypSiphon::setzekomponenten() {
  Wetterkomponente = platz(SiphonPlatzWetter);
  m_verbraucher = platz(SiphonPlatzVerbraucher);
  m_kollektorfeld = platz(SiphonPlatzKollektorfeld);
  m_speicher = platz(SiphonPlatzSpeicher);
  m_kessel = platz(SiphonPlatzKessel);

  if (m_verbraucher != nullptr) {
    // The draw goes straight to the taps: no circulation; the consumer
    // models its cold water from its own February and August values and
    // shows its own picture.
    m_verbraucherEinstellung = TWWVerbraucherEinstellung{};
    m_verbraucherEinstellung.KeineZirkulation = 1;
    m_verbraucherEinstellung.mitKW = 1;
    m_verbraucher->setparams(&m_verbraucherEinstellung);
    // The identity is changed in a copy and handed back through setKennung, so the rest of the
    // consumer's identity is kept.
    TKomponentenKennung kennung = *m_verbraucher->getKennungPtr();
    kennung.AlternativesBild = 0;
    m_verbraucher->setKennung(kennung);
  }
  if (m_kollektorfeld != nullptr) LoescheVerwaltungsflags(*m_kollektorfeld, false);
  if (m_speicher != nullptr) {
    setzeSpeichervorgabe();
    m_speicher->setAnzeigename("WTU=1;WTO=1");
    LoescheVerwaltungsflags(*m_speicher, true);
  }
  if (m_kessel != nullptr) m_kessel->setAnzeigename("DL=1");
  setzeAusrichtung();
}

void TSATypSiphon::setzeSpeichervorgabe() {
  if (m_speicher == nullptr) return;
  const TSATypSiphondata& p = m_parameter;
  TWWSpeicherVorgabe& v = m_speichervorgabe;
  // Starts from a fresh record, so no value of an earlier call survives in a field that is not set
  // below.
  v = TWWSpeicherVorgabe{};
  v.ElektrischeNachheizung = 1;  // the store's own auxiliary heating is its rod
  v.WerteVorhanden = 1;
  v.Volumen = p.Volumen;
  v.HdurchD = p.HdurchD;
  v.Dicke = p.Dicke;
  // The insulation's conductivity travels in the field called Reserve.
  v.Reserve = p.Lambda;
  v.HeizstabVorhanden = p.Heizstab;
  v.Heizstableistung = p.HeizstabLeistung;
  v.AnzahlSpeicher = p.AnzahlAnlagen;
  v.HeizstabBetriebstage = p.HeizstabBetriebstage;
  v.MitBrenner = 0;
  m_speicher->setparams(&m_speichervorgabe);
}

void TSATypSiphon::setzeAusrichtung() {
  if (m_kollektorfeld == nullptr) return;
  TAbstractKomp* kreis = m_kollektorfeld->findeKomponente("kollektorkreise");
  if (kreis == nullptr) return;
  TKollkreisEinstellung einstellung;
  einstellung.MitAusrichtung = 1;
  // The loop stands for all systems together: 2 collectors per system and 3 systems give 6.
  einstellung.Anzahl = m_parameter.AnzahlKollektoren * m_parameter.AnzahlAnlagen;
  einstellung.Azimut = m_parameter.Azimut;
  einstellung.Neigung = m_parameter.Neigung;
  kreis->setparams(&einstellung);
  LoescheVerwaltungsflags(*kreis, false);
}

void TSATypSiphon::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                         TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  // Loading without subcomponents leaves the places alone, so the bindings remain as they were.
  if (mitUnterkomponenten) setzekomponenten();
}

void TSATypSiphon::getparams(TSatz daten) {
  TStdSA::getparams(daten);
  // Only a caller that passes a TLaufsatz gets the circulation flag; for any other record the
  // base's answer stands.
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) lauf->Weitere[0] = m_zirkulation;
}

void TSATypSiphon::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  // Changes the parameter only. The run works with m_raum, which takes the new value at the next
  // initrechne.
  if (id == DatenIdRaumtemperatur && daten != nullptr)
    std::memcpy(&m_parameter.TUmgebung, daten, sizeof m_parameter.TUmgebung);
}

void TSATypSiphon::vorausrechne(void* daten, bool& bereit, void*) {
  if (!vollstaendig()) {
    MeldeLeerenPlatz(*this);
    bereit = false;
    return;
  }
  TDatenimportRec* messdaten = &Systemdatenblock().Datenimport;
  // Comes first because it fills m_wetter, which the loop's configuration below points to.
  if (!BereiteWetterVor(*Wetterkomponente, daten, messdaten, m_wetter)) {
    bereit = false;
    return;
  }
  m_verbraucher->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  setzeAusrichtung();
  m_feldkonfig = TKollektorfeldKonfig{};
  m_feldkonfig.Wetter = &m_wetter;
  m_feldkonfig.WTOption = WTOptionOhne;
  m_kollektorfeld->setparams(&m_feldkonfig);
  // The loop can still clear `bereit`; nothing tests it here, and the caller sees the result.
  m_kollektorfeld->vorausrechne(daten, bereit, nullptr);
  setzeSpeichervorgabe();
}

// The order follows the data: the consumer's design values size the heater and the store, and the
// store also needs the collector area that the loop reports.
void TSATypSiphon::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSATypSiphon: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  setzeSpeichervorgabe();
  m_raum = m_parameter.TUmgebung;
  m_dach = Dachstuhlklima(m_parameter.TAugust, m_parameter.TFebruar);

  TWWSpeicherEckwerte speicherwerte;
  RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *m_verbraucher, m_verbraucherAuslegung,
                                *m_speicher, speicherwerte, m_raum, voll);
  m_zirkulation = m_verbraucherAuslegung.Zirkulation;

  setzeAusrichtung();
  m_kollektorflaeche = 0.0;
  m_kollektorfeld->initrechne(voll, &m_kollektorflaeche);

  // The heater sees only the draw: no store volume sets a floor to its flow.
  const TZusatzkreisAuslegung heizer =
      AuslegeZusatzkreis(m_verbraucherAuslegung.Tagesvolumen, m_verbraucherAuslegung.Solltemperatur, 0.0);
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = heizer.Leistung;
  m_kesselAuslegung.Volumenstrom = heizer.Massenstrom;
  // Has to precede the choice of fuel, which reads Brennstoff from this same record, emptied just
  // above.
  if (m_kessel != nullptr) m_kessel->initrechne(voll, &m_kesselAuslegung);

  const TSystemdaten& block = Systemdatenblock();
  // The condition covers both tests: a set reference flag or a missing heater selects the
  // reference fuel, and only otherwise does the heater's own fuel count.
  m_brennstoff = block.Referenzflag != 0 || m_kessel == nullptr ? block.Referenzbrennstoff
                                                                : m_kesselAuslegung.Brennstoff;
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);

  RichteSpeicherEin(*m_speicher, m_speicherAuslegung, m_zirkulation, m_verbraucherAuslegung, m_kollektorflaeche,
                    voll);

  Systemdatenblock().DienstWW = 1;
  m_wwVorgabe = m_verbraucher->findeErgrecKurz("E-WW Vorg.");
  m_wwLieferung = m_verbraucher->findeErgrecKurz("E-TWW");

  TStdSA::initrechne(voll, daten);
  m_stundenergebnisse.clear();
  sammleErgrecs(&m_stundenergebnisse);
  // Two sums per record, first all of series 1, then all of series 2: 40 records give 80 sums.
  m_stundensummen.assign(2 * m_stundenergebnisse.size(), 0.0);
  // Without `voll` the step records keep their state, so the run carries on from the last step.
  if (voll) setzeSchrittsaetzeZurueck();
}

// A run starts from rest: the loop without flow; the store's collector
// sensor reads hot and charging is not yet allowed, so that the loop does
// not start before the store has reported; the heater cold and off.
void TSATypSiphon::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  m_schritt.Kollektorfeld.Freigabe = 0;
  TWWSpeicherRechendaten& s = m_schritt.Speicher;
  StarteSolarspeicher(s);
  s.NHRuecklauf = 20.0;
  s.NHAnforderung = -100.0;
  TKesselSchritt& k = m_schritt.Kessel;
  k.TVorlauf = 20.0;
  k.Solltemperatur = 20.0;
  k.Nutzungsgrad = 1.0;
}

void TSATypSiphon::getmaininfo(TMainInfo& info) {
  const auto quotient = [this](size_t i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    // A ratio of annual sums, such as 1800 over 3000 giving 0.6. With a zero denominator the
    // summary keeps the value it had.
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(ErgDeckung, info.DeckungWW);
  quotient(ErgNutzungsgrad, info.Nutzungsgrad);
  const TSystemdaten& block = Systemdatenblock();
  TrageEinsparungEin(info, *m_ergrecs[ErgEinsparung], m_brennstoff, m_ergrecs[ErgSolar]->Jahr,
                     Einsparungsheizwert(block, m_brennstoff), block);
  info.CO2Einsparung = m_ergrecs[ErgCO2]->Jahr;
  info.ESolarWW = m_ergrecs[ErgSolar]->Jahr;

  info.TrennungWW_hzg_nichtmgl = false;
  info.PufferSpohne = true;
  info.Heizungohne = true;
  info.WWSp2ohne = true;
  info.Warmwasservorrang = false;
  info.Speicherumschichtung = false;
  info.SBTyp = 0;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;

  for (TAbstractKomp* k : {m_kollektorfeld, m_verbraucher, Wetterkomponente, m_kessel})
    if (k != nullptr) k->getmaininfo(info);
  // The store goes through its own helper and is therefore missing from the loop above.
  SpeicherMainInfo(m_speicher, info);
  TStdSA::getmaininfo(info);
  // Set after the components and the base have written to the summary, so none of them can
  // overwrite it.
  info.thermosyphonanlage = true;
  // A tree that lacks a record of the balance keeps the summary without it.
  try {
    fuelleEnergiebilanz(info.Energiebilanz);
  } catch (const QuelException& e) {
    DebugMeldung(e.what());
  }
}

void TSATypSiphon::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  // Unlike in getmaininfo, a QuelException from the balance passes on to the caller here.
  if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
}

void TSATypSiphon::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    // The import's result replaces the request code, so the caller reads the outcome from the same
    // variable.
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog("TSaTypSiphonDlg", *this, code, daten);
}
