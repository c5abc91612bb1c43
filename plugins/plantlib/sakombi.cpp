// The combination-store system as a component: creation of its seven
// places, binding, defaults, loading, the preparation and set-up of a run
// and the split of its heats into hot water and heating.
#include "plugins/plantlib/sakombi.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/pufferanlage.h"

namespace {

constexpr int32_t Klassenindex = 5;  // row of plantlib's class table
constexpr const char* MerkmaleWT = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=1;Puffer=0;Tank=0";
constexpr const char* MerkmaleTank = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=1;Puffer=0;Tank=1";
constexpr const char* KlasseWT = "TKombiSpWT";  // the store with an internal hot-water heat exchanger

constexpr int32_t DialogDatenimport = -299;

constexpr double Umwaelzzeit = 36000.0;  // the store's water turned over in 10 hours [s]
constexpr double LiterProKubikmeter = 1000.0;

// The split results: switched together by the split.
constexpr TSAKombi::TErgebnis Trennungsergebnisse[] = {
    TSAKombi::ErgDeckungWW, TSAKombi::ErgDeckungHzg, TSAKombi::ErgSolarWW,
    TSAKombi::ErgSolarHzg,  TSAKombi::ErgKesselWW,   TSAKombi::ErgKesselHzg,
};
// Output flag of a record neither written nor summed.
constexpr uint8_t ErgrecAbgeschaltet = 3;

void FuegeKombiergebnisseHinzu(TErgrecListe& e) {
  const auto ergebnis = [&](int32_t art, const char* langname, const char* kurzname) {
    fuegeErgebnisHinzu(e, art, ErgrecImmerAusgeben, _(langname), kurzname, 0);
  };
  ergebnis(6, N_("Einsparung HeizoEl"), N_("Einsp. HeizoEl"));
  ergebnis(10, N_("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"));
  ergebnis(5, N_("Deckung Gesamt"), N_("Deckung Ges."));
  ergebnis(5, N_("Deckungsanteil Warmwasser"), N_("Deckung WW"));
  ergebnis(5, N_("Deckungsanteil Heizung"), N_("Deckung Hzg"));
  ergebnis(5, N_("Systemnutzungsgrad"), N_("Nutzungsgrad"));
  ergebnis(1, N_("Energie Solarsystem an Warmwasser"), N_("E Solar WW"));
  ergebnis(1, N_("Energie Solarsystem an Heizung"), N_("E Solar Hzg"));
  ergebnis(1, N_("Energie Kessel an Warmwasser"), N_("E-Kess WW"));
  ergebnis(1, N_("Energie Kessel an Heizung"), N_("E-Kess Hzg"));
  ergebnis(1, N_("Energie Zusatzheizung"), N_("E-ZusatzHzg"));
  ergebnis(1, N_("Energielieferung Solarsystem"), N_("E-Solar"));
  ergebnis(1, N_("Energie Kessel an Speicher"), N_("E-Kessel-Speicher"));
  ergebnis(1, N_("Energie Kessel an Heizung"), N_("E-Kessel-Hzg"));
}

}  // namespace

TZusatzkreisAuslegung AuslegeKombiLadekreis(double maxTagesvolumen, double solltemperatur, double speichervolumen) {
  TZusatzkreisAuslegung a = AuslegeZusatzkreis(maxTagesvolumen, solltemperatur, 0.0);
  a.Massenstrom = std::max(a.Massenstrom, speichervolumen * LiterProKubikmeter / Umwaelzzeit);
  return a;
}

bool KombiTrennungMoeglich(bool zirkulation, bool tank, bool heizkreis, uint8_t markierung) {
  static constexpr uint8_t OhneTrennung[] = {1, 2, 3, 4, 5, 7};
  if (std::find(std::begin(OhneTrennung), std::end(OhneTrennung), markierung) != std::end(OhneTrennung)) return false;
  return !zirkulation || tank || !heizkreis;
}

std::string KombiMerkmale(const std::string& bisher, const std::string& hersteller, bool tank) {
  const std::string vorsatz =
      !hersteller.empty() && bisher.find(hersteller) != std::string::npos ? "FA=" + hersteller + ";" : std::string();
  return vorsatz + (tank ? MerkmaleTank : MerkmaleWT);
}

TKombiAuslegung KombispeicherAuslegung(const TWWAuslegung& verbraucher, double kollektorflaeche, bool heizung,
                                       bool heizungskorrektur) {
  TKombiAuslegung a;
  a.Zirkulationswert = verbraucher.Zirkulationsverlust;
  a.mitZirkulation = verbraucher.Zirkulation;
  a.Kollektorflaeche = kollektorflaeche;
  a.Reserve1 = verbraucher.MaxTagesvolumen;
  a.Tagesverbrauch = verbraucher.Tagesvolumen;
  a.mitHeizung = heizung ? 1 : 0;
  a.HzgKorrektur = heizungskorrektur ? 1 : 0;
  return a;
}

TAbstractKomp* TSAKombi::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

bool TSAKombi::vollstaendig() const {
  for (const TAbstractKomp* k :
       {Wetterkomponente, m_verbraucher, m_heizwaerme, m_kollektorfeld, m_speicher, m_kessel, m_heizkreis})
    if (k == nullptr) return false;
  return true;
}

void TSAKombi::initKombi(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                         int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  // The places are gone (a load fills them anew); so are the bindings.
  Wetterkomponente = m_warmwasser = m_verbraucher = m_heizwaerme = m_kollektorfeld = m_speicher = m_kessel =
      m_heizkreis = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
}

void TSAKombi::erzeugeKombiplaetze(const std::string& name, const char* klasse, int32_t klassenindex,
                                   const char* merkmale) {
  SetzeSystemkennung(Kennung, name, klasse, klassenindex, merkmale);
  // Both heating branches until the first set-up finds out, so that a new
  // system is not shown as one without heating.
  TKombiblock b = leseBlock();
  b.HTKreis = b.NTKreis = 1;
  schreibeBlock(b);
  for (const TPlatzregel& p : Platzregeln()) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (TAbstractKomp* wetter = platz(KombiPlatzWetter)) wetter->getparams(&m_wetter);
  setzekomponenten();
}

void TSAKombi::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                    int32_t y) {
  initKombi(voll, name, fenster, owner, x, y);
  FuegeKombiergebnisseHinzu(m_ergrecs);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  // Classes built on this one make their own identity and places.
  if (!voll || typeid(*this) != typeid(TSAKombi)) return;
  erzeugeKombiplaetze(name, "Tsakombi", Klassenindex);
}

std::span<const TPlatzregel> TSAKombi::Platzregeln() const { return SAKombiPlaetze; }

void TSAKombi::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  TKombiblock b = leseBlock();
  if (modus == 0) {
    b.Raumtemperatur = 20.0;
    b.WWVorrang = 1;
  } else if (modus == 4 && daten != nullptr) {
    b.Tank = static_cast<const Vorgabesatz*>(daten)->SpTank == 1 ? 1 : 0;
  }
  schreibeBlock(b);
}

void TSAKombi::bindePlaetze() {
  Wetterkomponente = platz(KombiPlatzWetter);
  m_warmwasser = platz(KombiPlatzVerbraucher);
  m_verbraucher = m_warmwasser != nullptr ? verbraucherIn(m_warmwasser) : nullptr;
  m_heizwaerme = platz(KombiPlatzHeizwaerme);
  m_kollektorfeld = platz(KombiPlatzKollektorfeld);
  m_speicher = platz(KombiPlatzSpeicher);
  m_kessel = platz(KombiPlatzKessel);
  m_heizkreis = platz(KombiPlatzHeizkreis);
}

void TSAKombi::setzekomponenten() {
  bindePlaetze();
  const TKomponentenbindung bindung = komponentenbindung();
  // The consumer takes its cold water from its own seasonal curve; the
  // store carries no detail key.
  if (m_verbraucher != nullptr && bindung.VerbraucherEinstellen) {
    m_verbraucherEinstellung = TWWVerbraucherEinstellung{};
    m_verbraucherEinstellung.mitKW = 1;
    m_verbraucher->setparams(&m_verbraucherEinstellung);
  }
  if (m_speicher != nullptr) {
    m_speicherEinstellung = TKombiEinstellung{};
    m_speicherEinstellung.mitExternemKreis = bindung.ExternerKreis;
    m_speicher->setparams(&m_speicherEinstellung);
  }
  if (!bindung.Firmen.empty()) SetzeFirmenkennung(*this, bindung.Firmen);
  if (m_speicher != nullptr) {
    std::string filter;
    if (!bindung.Firmen.empty()) getFirmenkennungFilter(filter);
    m_speicher->setAnzeigename(filter + bindung.Auswahl);
  }
}

TSAKombi::TKomponentenbindung TSAKombi::komponentenbindung() const {
  static constexpr const char* Firmen[] = {"Dressel & CO", "Marbeck International KG", "Corvell GmbH"};
  return {Firmen, 1, "Puff=0"};
}

void TSAKombi::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog(DialogSAKombi, *this, code, daten);
}

void TSAKombi::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                     TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TSAKombi::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}

void TSAKombi::getparams(TSatz daten) {
  TStdSA::getparams(daten);
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) lauf->Weitere[0] = m_zirkulation;
}

void TSAKombi::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  if (id != DatenIdRaumtemperatur || daten == nullptr) return;
  TKombiblock b = leseBlock();
  std::memcpy(&b.Raumtemperatur, daten, sizeof b.Raumtemperatur);
  schreibeBlock(b);
}

void TSAKombi::vorausrechne(void* daten, bool& bereit, void*) {
  bereit = true;
  BereiteWarmwasseranlageVor(*this, Wetterkomponente, m_verbraucher, daten, bereit, m_wetter);
  if (!bereit) return;
  m_heizwaerme->setparams(&m_wetter);
  m_heizwaerme->vorausrechne(daten, bereit, &Systemdatenblock().Datenimport);
  if (bereit) bereiteKollektorseiteVor(daten, bereit);
}

// The field keeps the record.
void TSAKombi::richteFeldOhneWTEin() {
  RichteFeldOhneWTEin(*m_kollektorfeld, m_feldkonfig, m_wetter, bietetMatchedFlow());
}

bool TSAKombi::bietetMatchedFlow() const { return Kennung.Markierung == 1; }

void TSAKombi::bereiteKollektorseiteVor(void* daten, bool& bereit) {
  BereiteFeldOhneWTVor(*m_kollektorfeld, m_feldkonfig, m_wetter, daten, bereit, bietetMatchedFlow());
}

void TSAKombi::richteKollektorseiteEin(bool voll) {
  m_kollektorflaeche = 0.0;
  m_kollektorfeld->initrechne(voll, &m_kollektorflaeche);
}

void TSAKombi::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAKombi: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  TKombiblock block = leseBlock();
  m_raum = block.Raumtemperatur;
  TWWSpeicherEckwerte speicherwerte;  // the store's first value and its volume [m³]
  RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *m_verbraucher, m_verbraucherAuslegung, *m_speicher,
                                speicherwerte, m_raum, voll);
  m_zirkulation = m_verbraucherAuslegung.Zirkulation;

  RichteHeizungEin(*m_heizwaerme, m_heizdaten, *m_heizkreis, m_heizkreisAuslegung, voll);
  const double heizlast = m_heizdaten.Normwaermestrombedarf;
  block.HTKreis = m_heizkreisAuslegung.HTAktiv;
  block.NTKreis = m_heizkreisAuslegung.NTAktiv;
  schreibeBlock(block);

  richteKollektorseiteEin(voll);

  m_ladekreis = legeLadekreisAus(speicherwerte.Volumen, heizlast);
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = m_ladekreis.Leistung;
  m_kesselAuslegung.Leistung3 = heizlast;
  m_kesselAuslegung.Volumenstrom = m_ladekreis.Massenstrom + weitererKesselstrom();
  m_kesselAuslegung.Volumenstromregelung = 0;
  m_kessel->initrechne(voll, &m_kesselAuslegung);
  m_brennstoff = WaehlePufferbrennstoff(*this, m_kesselAuslegung.Brennstoff);

  // Heating circuits fed from the store's heating outlet take the outlet
  // of the step before for their whole step: the store corrects what it
  // reports, so that over the run they take the heat that left it.
  m_speicherAuslegung =
      KombispeicherAuslegung(m_verbraucherAuslegung, m_kollektorflaeche, heizlast > 0.0, !heizungVomKessel());
  m_speicher->initrechne(voll, &m_speicherAuslegung);

  const bool tank = Grossbuchstaben(m_speicher->getKennungPtr()->Klassenname.str()) != Grossbuchstaben(KlasseWT);
  block.Tank = tank ? 1 : 0;
  schreibeBlock(block);
  Kennung.Optionen = merkmaleNachEinrichtung(tank);

  const bool heizkreis = block.HTKreis != 0 || block.NTKreis != 0;
  Systemdatenblock().DienstWW = 1;
  Systemdatenblock().DienstHzg = heizkreis ? 1 : 0;
  TStdSA::initrechne(voll, daten);
  richteTrennungEin(tank, heizkreis);
  m_wwVorgabe = m_verbraucher->findeErgrecKurz("E-WW Vorg.");
  m_wwLieferung = m_verbraucher->findeErgrecKurz("E-TWW");
  if (voll) setzeSchrittsaetzeZurueck();
}

std::string TSAKombi::merkmaleNachEinrichtung(bool tank) const {
  return KombiMerkmale(Kennung.Optionen.str(), Kennung.Hersteller.str(), tank);
}

TZusatzkreisAuslegung TSAKombi::legeLadekreisAus(double speichervolumen, double) const {
  return AuslegeKombiLadekreis(m_verbraucherAuslegung.MaxTagesvolumen, m_verbraucherAuslegung.Solltemperatur,
                               speichervolumen);
}

void TSAKombi::richteTrennungEin(bool tank, bool heizkreis) {
  m_trennung = KombiTrennungMoeglich(m_zirkulation != 0, tank, heizkreis, Kennung.Markierung);
  setzeTrennungsergebnisse();
}

// A record switched off is not summed at the end of the run: it loses the
// annual values of an earlier run with the split, so that the summary and
// the balance check do not read them.
void TSAKombi::setzeTrennungsergebnisse() {
  if (m_ergrecs.size() < ErgAnzahl) return;
  for (TErgebnis i : Trennungsergebnisse) {
    Ergrec& e = *m_ergrecs[ergebnisplatz(i)];
    e.Ausgabe = m_trennung ? ErgrecAusgeben : ErgrecAbgeschaltet;
    if (!m_trennung) e.Jahr = e.Jahr2 = 0.0;
  }
}

// A run starts from rest, the boiler's demand of the previous step among
// it: no pump release, nothing asked of the boiler, the store's collector
// sensor reading hot so that the pump does not start before the store has
// reported; the boiler cold and off.
void TSAKombi::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  m_schritt.Kollektorfeld.Freigabe = 0;
  TKombiSchnittstelle& s = m_schritt.Speicher;
  s.TKollRL = s.TKesselRL = s.TWW = 20.0;
  s.TNHSollKessel = -100.0;
  s.TFuehlerKeinaus = 100.0;
  s.NHAnforderung = 0;
  s.KollLadenErlaubt = 0;
  TKesselSchritt& k = m_schritt.Kessel;
  k.Solltemperatur = 0.0;
  k.Betriebstag = 0;
  k.TVorlauf = 0.0;
  k.Volumenstrom = 0.0;
  k.Anforderung = 0;
}
