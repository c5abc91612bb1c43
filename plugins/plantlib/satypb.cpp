// The type-B system as a component: creation of its six places, binding of
// the two stores to their roles, defaults, the preparation and set-up of a
// run, the annual summary, the exchange ids and the conversion of old
// stored blocks.
#include "plugins/plantlib/satypb.h"

#include <cstring>
#include <vector>
#include <typeinfo>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/selbst.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/solarkreisanlage.h"

namespace {

constexpr int32_t Klassenindex = 3;  // row of plantlib's class table
constexpr const char* Merkmale = "WW=1;Hzg=0;SB=0;WWSpAlt=1;KombiSp=0;Puffer=0";

constexpr int32_t DialogDatenimport = -299;
// Stored blocks before this format held only what is now the record from
// the legionella flag on.
constexpr int32_t VersionMitUmschichtung = 1002;
// The header's layout checks pin this offset at 60, so an old block fills the last 60 of the
// record's 120 bytes. Fields inserted ahead of the flag would change where old blocks land.
constexpr size_t AlterBlockAb = offsetof(TSAtypBdata, Legionellenschaltung);

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

constexpr double Spreizung = 10.0;   // of the boiler loop [K]

// Firms whose systems get their firm tag: the manufacturer text and the tag.
struct TFirma {
  const char* Hersteller;
  const char* Kennung;
};
constexpr TFirma Firmen[] = {
    {"Dressel & CO", "Dressel & CO"},
    {"Halvorn", "HAL"},
    {"Marbeck International KG", "Marbeck International KG"},
};

}  // namespace

// The zero fill gives the reserved bytes, both switches and the lance flag a defined 0 before the
// record can be saved; the fields that need another value are set afterwards.
TSAtypBdata StandardTypBdata() {
  TSAtypBdata p;
  std::memset(&p, 0, sizeof p);
  p.Umgebungstemperatur = 20.0;
  p.SpeicherumschichtungEin = 10.0;
  p.SpeicherumschichtungAus = 3.0;
  p.SpeicherumschichtungZeit = 3600.0;
  p.Legionellen = StandardLegionellendata();
  return p;
}

// Takes 1 m³ as 1000 kg. Example: 0.3 m³ is 300 kg, or 0.0833 kg/s over an hour, and heating that
// by 10 K takes about 3480 W. A flow of 0.05 kg/s moves only 180 kg an hour, so a 10 kW boiler
// gets 0.0833 kg/s, while a 3 kW boiler keeps 0.05. Equality in either test refuses, and
// `massenstrom` is written only when the answer is true.
bool PruefeKesseldurchfluss(double speichervolumen, double kesselleistung, double& massenstrom) {
  const double inhalt = speichervolumen * 1000.0;  // [kg]
  const double stundenstrom = inhalt / 3600.0;     // [kg/s]
  if (inhalt <= massenstrom * 3600.0 || stundenstrom * cpWasser * Spreizung >= kesselleistung) return false;
  massenstrom = stundenstrom;
  return true;
}

// Example: 0.36 m³ in 3600 s gives 0.1 kg/s. The negated comparison also turns away a time that is
// not a number, so the division below sees only a time above 0.
double Umschichtstrom(bool umschichtung, bool legionellen, double zeit, double solarspeichervolumen) {
  if (!(umschichtung || legionellen) || !(zeit > 0.0)) return 0.0;
  return solarspeichervolumen * 1000.0 / zeit;
}

// The two differences form a hysteresis, so the result between them depends on `aktiv`. With 45 °C
// at the standby store's top, 10 K on and 3 K off, an idle exchange starts once the solar outflow
// reaches 55 °C and a running one goes on down to 48 °C. At 50 °C each state keeps itself. The
// switch-off difference has to stay below the switch-on one, or the pump would toggle from step to
// step.
bool Umschichtung(bool aktiv, double bereitschaftOben, double solarAustritt, double ein, double aus) {
  if (aktiv) return !(bereitschaftOben + aus > solarAustritt);
  return bereitschaftOben + ein <= solarAustritt;
}

// The first four connection fields are the exact opposite of those in SolarspeicherOptionen, which
// is what separates the roles of two stores of the same class; change the two functions together.
TWWSpeicherOptionen BereitschaftsspeicherOptionen() {
  TWWSpeicherOptionen o{};
  o.Nachheizanschluss = 1;
  o.WTOben = 1;
  o.Kollektoranschluss = -1;
  o.WTUnten = -1;
  o.Brenner = -1;
  // The schemes stand it on the solar store with the field on the left: the
  // preheated water enters at its right edge, beside the solar store's
  // outlet, not through a pipe from the left that would end at the field.
  o.RohrLinks = -1;
  return o;
}

TWWSpeicherOptionen SolarspeicherOptionen() {
  TWWSpeicherOptionen o{};
  o.Nachheizanschluss = -1;
  o.WTOben = -1;
  o.Kollektoranschluss = 1;
  o.WTUnten = 1;
  o.Brenner = -1;
  // Both places hold the same store class, so this key is what tells the solar store's results
  // from the standby store's.
  o.Name = "S";
  o.RohrLinks = -1;
  return o;
}

// An index past the end answers like an empty place, so callers need to test for nullptr only.
TAbstractKomp* TSAtypBBasis::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

bool TSAtypBBasis::vollstaendig() const {
  return Wetterkomponente != nullptr && m_verbraucher != nullptr && m_kollektor != nullptr &&
         m_bereitschaftsspeicher != nullptr && m_solarspeicher != nullptr && m_kessel != nullptr;
}

// The order of these calls fixes the result indices: getmaininfo reads 0 as the saving, 1 as the
// avoided emissions, 2 and 3 as quotients and ErgSolar (4) as the solar heat. Further results may
// only follow behind these five.
void TSAtypBBasis::initBasis(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y, std::span<const TWeiteresErgebnis> ergebnisse) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  // With the places unbound, vollstaendig answers false until bindePlaetze has run.
  Wetterkomponente = m_verbraucher = m_kollektor = m_bereitschaftsspeicher = m_solarspeicher = m_kessel = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  fuegeErgebnisHinzu(m_ergrecs, 6, ErgrecImmerAusgeben, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser"), N_("Deckung WW"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Warmwasser"), N_("E Solar WW"), 0);
  for (const TWeiteresErgebnis& e : ergebnisse)
    fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, Uebersetze(e.Langname), e.Kurzname, 0);
  // One further result gives index 5, two give 6. `ergebnisse` therefore needs at least one entry,
  // with the auxiliary heat at its end; an empty list would make this the solar heat's index.
  m_ergZusatz = m_ergrecs.size() - 1;
  // Address and size are handed over once, so the record must stay where it is; a reset assigns
  // into it and never replaces it.
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
}

// Platzregeln is virtual, so the class being built decides what stands at each place. The table's
// order has to match TSATypBPlatzIndex, because bindePlaetze finds the components by index alone.
void TSAtypBBasis::erzeugePlaetze(const std::string& name, const char* klassenname, int32_t klassenindex) {
  SetzeSystemkennung(Kennung, name, klassenname, klassenindex, Merkmale);
  for (const TPlatzregel& p : Platzregeln()) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (TAbstractKomp* wetter = platz(BPlatzWetter)) wetter->getparams(&m_wetter);
}

// The pointers taken here do not own anything; the components belong to m_unterkomponenten.
// Binding has to be repeated whenever that list is filled anew, as laden does.
void TSAtypBBasis::bindePlaetze(const std::string& speicherfilter) {
  Wetterkomponente = platz(BPlatzWetter);
  m_verbraucher = platz(BPlatzVerbraucher);
  m_kollektor = platz(BPlatzKollektorfeld);
  m_bereitschaftsspeicher = platz(BPlatzBereitschaftsspeicher);
  m_solarspeicher = platz(BPlatzSolarspeicher);
  m_kessel = platz(BPlatzKessel);

  if (m_verbraucher != nullptr) {
    // Starts from a fresh record so that no option survives from an earlier binding.
    m_verbraucherEinstellung = TWWVerbraucherEinstellung{};
    m_verbraucherEinstellung.mitKW = 1;
    m_verbraucher->setparams(&m_verbraucherEinstellung);
  }
  BindeTypBSpeicher(m_bereitschaftsspeicher, m_bereitschaftOptionen, m_solarspeicher, m_solarOptionen,
                    speicherfilter);
}

void BindeTypBSpeicher(TAbstractKomp* bereitschaftsspeicher, TWWSpeicherOptionen& bereitschaftOptionen,
                       TAbstractKomp* solarspeicher, TWWSpeicherOptionen& solarOptionen, const std::string& filter) {
  // Both records are rewritten before the stores are looked at, so they hold their role's options
  // even where a place is empty.
  bereitschaftOptionen = BereitschaftsspeicherOptionen();
  solarOptionen = SolarspeicherOptionen();
  for (auto [speicher, optionen] :
       {std::pair{bereitschaftsspeicher, &bereitschaftOptionen}, std::pair{solarspeicher, &solarOptionen}}) {
    if (speicher == nullptr) continue;
    speicher->setparams(optionen);
    speicher->setAnzeigename(filter);
  }
}

// The search is for a part of the tag and respects letter case: a tag that merely contains `firma`
// is cleared, one that lacks it stays as it is.
void LoeseSpeicherVonFirma(TAbstractKomp* speicher, const char* firma) {
  if (speicher == nullptr) return;
  std::string kennung;
  speicher->getSystemFirmenkennung(kennung);
  if (kennung.find(firma) == std::string::npos) return;
  if (auto* urkomp = SelbstAls<TUrKomp>(speicher)) urkomp->setSystemFirmenkennung("");
}

void TSAtypBBasis::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                         TFensterHandleRef fenster) {
  // The base has to read first: the binding takes its pointers from the loaded sub-components, and
  // TSAtypB also uses the loaded manufacturer text.
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TSAtypBBasis::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereZweispeicherblock(*this, &m_parameter, sizeof m_parameter, AlterBlockAb, Parameterblock,
                               Kennung.Parametergroesse, wert, gespeicherteGroesse, puffer);
}

// Works by pointing the system's parameter block at the tail of the record while the base reads,
// then putting back what the base overwrote. The steps depend on their order: defaults, copies,
// redirected reading, restoring.
void KonvertiereZweispeicherblock(TStdSA& anlage, void* parameter, size_t groesse, size_t ab,
                                  void*& parameterblock, int32_t& parametergroesse, int32_t wert,
                                  int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  if (wert != 0 || anlage.getKennungPtr()->Version >= VersionMitUmschichtung) {
    // The qualified name bypasses virtual dispatch. A plain call would reach the system's own
    // konvertieren, which calls this function again without end.
    anlage.TStdSA::konvertieren(wert, gespeicherteGroesse, puffer);
    return;
  }
  anlage.setzedefaultwerte(0, nullptr);
  // Has to be taken after the defaults are set and before the base reads: these first `ab` bytes
  // are the values the old format did not store, and they are copied back at the end.
  std::vector<uint8_t> vorgaben(static_cast<const uint8_t*>(parameter), static_cast<const uint8_t*>(parameter) + ab);
  const TSystemdaten vorher = anlage.Systemdatenblock();
  // Used on both ways out. A block address left at byte 60 would make later loading or saving work
  // on half the record.
  const auto zurueck = [&] {
    parameterblock = parameter;
    parametergroesse = static_cast<int32_t>(groesse);
  };
  parameterblock = static_cast<uint8_t*>(parameter) + ab;
  parametergroesse = static_cast<int32_t>(groesse - ab);
  try {
    anlage.TStdSA::konvertieren(wert, gespeicherteGroesse, puffer);
  } catch (...) {
    zurueck();
    throw;
  }
  zurueck();
  // The base wrote the defaults over the whole record before it read.
  std::memcpy(parameter, vorgaben.data(), ab);
  anlage.Systemdatenblock() = vorher;
}

// The three switches are added only if `daten` yields a run record. The circulation is the value
// from the last set-up and is 0 before the first one.
void TSAtypBBasis::getparams(TSatz daten) {
  TStdSA::getparams(daten);
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) {
    lauf->Weitere[0] = m_zirkulation;
    lauf->Weitere[1] = m_parameter.Speicherumschichtung;
    lauf->Weitere[2] = m_parameter.Legionellenschaltung;
  }
}

void TSAtypBBasis::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  if (id == DatenIdRaumtemperatur && daten != nullptr)
    std::memcpy(&m_parameter.Umgebungstemperatur, daten, sizeof m_parameter.Umgebungstemperatur);
}

// The collector side is prepared only if the first part left `bereit` true, because its
// implementation dereferences the collector component without a test of its own.
void TSAtypBBasis::vorausrechne(void* daten, bool& bereit, void*) {
  BereiteWarmwasseranlageVor(*this, Wetterkomponente, m_verbraucher, daten, bereit, m_wetter);
  if (bereit) bereiteKollektorseiteVor(daten, bereit);
}

// Each stage feeds the next: the consumer's sizing determines the boiler loop, the collector area
// goes into the solar store, and the stores' volumes decide the final boiler flow and the exchange
// flow. Moving a call ahead of its source would make it work with values from an earlier set-up or
// with zeros.
void TSAtypBBasis::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypB: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  TWWSpeicherEckwerte speicherwerte;  // the standby store's set-point offset and volume
  RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *m_verbraucher, m_verbraucherAuslegung,
                                *m_bereitschaftsspeicher, speicherwerte, m_parameter.Umgebungstemperatur, voll);
  m_zirkulation = m_verbraucherAuslegung.Zirkulation;

  // Has to precede the solar store's set-up, which takes the m_kollektorflaeche written here.
  richteKollektorseiteEin(voll);

  // The boiler loop from the peak day alone; the standby store is checked
  // below, once its volume is known.
  const TZusatzkreisAuslegung kreis =
      AuslegeZusatzkreis(m_verbraucherAuslegung.MaxTagesvolumen, m_verbraucherAuslegung.Solltemperatur, 0.0);
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = kreis.Leistung;
  m_kesselAuslegung.Volumenstrom = kreis.Massenstrom;
  // The record was cleared above and only two fields were filled, so the power and the fuel read
  // further down are what the boiler enters during this call.
  m_kessel->initrechne(voll, &m_kesselAuslegung);

  const TSystemdaten& block = Systemdatenblock();
  // A set reference flag makes the saving count in the reference fuel instead of the boiler's own;
  // the first result is then named after the fuel chosen.
  m_brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : m_kesselAuslegung.Brennstoff;
  BenenneEinsparung(*m_ergrecs[0], m_brennstoff);

  // The solar store is sized by the collector area, with no circulation and an empty consumer
  // record; the standby store below gets the reverse, the consumer's sizing and an area of 0.
  m_parameter.SolarspLanze =
      RichteSpeicherEin(*m_solarspeicher, m_solarAuslegung, 0, TWWAuslegung{}, m_kollektorflaeche, voll);
  RichteSpeicherEin(*m_bereitschaftsspeicher, m_bereitschaftAuslegung, m_zirkulation, m_verbraucherAuslegung, 0.0,
                    voll);

  // The flow is tried on a copy, and the boiler is set up a second time only if it was raised,
  // since its first set-up used the smaller flow.
  double massenstrom = m_kesselAuslegung.Volumenstrom;
  if (PruefeKesseldurchfluss(m_bereitschaftAuslegung.Gesamtvolumen, m_kesselAuslegung.Leistung, massenstrom)) {
    m_kesselAuslegung.Volumenstrom = massenstrom;
    m_kessel->initrechne(voll, &m_kesselAuslegung);
  }

  // Needs the solar store's volume from its set-up above. This is the full flow; what runs in a
  // given step is kept in the step record.
  m_umschichtstrom = Umschichtstrom(m_parameter, m_solarAuslegung.Gesamtvolumen);
  const uint8_t pumpe = m_umschichtstrom > 0.0 ? 1 : 0;
  // Both stores get the same mark, and it follows the flow, not the switches: protection alone
  // with a time of 3600 s gives 1, an exchange switched on with a time of 0 gives 0.
  m_solarAuslegung.PumpeUndSteuerleitung = pumpe;
  m_bereitschaftAuslegung.PumpeUndSteuerleitung = pumpe;

  Systemdatenblock().DienstWW = 1;
  // These point into the consumer's own results and are looked up again at each set-up, so they
  // must not be used after the consumer has been exchanged.
  m_wwVorgabe = m_verbraucher->findeErgrecKurz("E-WW Vorg.");
  m_wwLieferung = m_verbraucher->findeErgrecKurz("E-TWW");

  TStdSA::initrechne(voll, daten);
  // Without `voll` the step records keep their temperatures and any running exchange or protection
  // phase.
  if (voll) setzeSchrittsaetzeZurueck();
}

// A run starts from rest: no exchange, no protection phase, the boiler cold
// and off, the stores at 20 °C; the solar store's collector sensor reads hot
// so that the pump does not start before the store has reported, and the
// standby store asks nothing until its first step.
void TSAtypBBasis::setzeSchrittsaetzeZurueck() {
  // Assigned in place, because the address of this record was registered in initBasis.
  m_schritt = TSchrittsaetze{};
  StarteSolarspeicher(m_schritt.Solarspeicher);
  StarteBereitschaftsspeicher(m_schritt.Bereitschaftsspeicher);
  TKesselSchritt& k = m_schritt.Kessel;
  k.Solltemperatur = 20.0;
  k.TVorlauf = 20.0;
  setzeKollektorseiteZurueck();
}

void StarteBereitschaftsspeicher(TWWSpeicherRechendaten& b) {
  b.SolarRuecklaufKorrigiert = 20.0;
  b.NHRuecklauf = 20.0;
  b.WWAustritt = 20.0;
  b.WWAustrittGemischt = 20.0;
  b.NHAnforderung = -1000.0;
  b.Kollektorbezugstemperatur = 1000.0;
}

void TSAtypBBasis::getmaininfo(TMainInfo& info) {
  // Jahr holds the numerator and Jahr2 the denominator: 6 over 10 gives 0.6. With a denominator of
  // 0 the field in `info` keeps what it held, and no division takes place.
  const auto quotient = [this](size_t i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(2, info.DeckungWW);
  quotient(3, info.Nutzungsgrad);
  const TSystemdaten& block = Systemdatenblock();
  TrageEinsparungEin(info, *m_ergrecs[0], m_brennstoff, m_ergrecs[ErgSolar]->Jahr,
                     Einsparungsheizwert(block, m_brennstoff), block);
  info.CO2Einsparung = m_ergrecs[1]->Jahr;

  info.TrennungWW_hzg_nichtmgl = false;
  info.PufferSpohne = true;
  info.Heizungohne = true;
  info.WWSp2ohne = false;
  info.Warmwasservorrang = false;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;
  info.SBTyp = 0;
  info.Speicherumschichtung = m_parameter.Speicherumschichtung != 0;
  info.umschichtung_ein = m_parameter.SpeicherumschichtungEin;
  info.umschichtung_aus = m_parameter.SpeicherumschichtungAus;
  info.umschichtung_Zeit = m_parameter.SpeicherumschichtungZeit;

  // The element that counts is the standby store's: it comes last, so the
  // solar store's element marks do not overwrite it.
  for (TAbstractKomp* k :
       {m_kollektor, m_verbraucher, Wetterkomponente, m_kessel, m_solarspeicher, m_bereitschaftsspeicher})
    if (k != nullptr) k->getmaininfo(info);
  // Set after the components have had their turn, so the system's figure replaces anything they
  // entered in this field.
  info.ESolarWW = m_ergrecs[ErgSolar]->Jahr;
  // Has to follow the loop, in which the stores can enter their element. Any value other than -1.0
  // counts as an element, including 0.
  if (info.EHeizstab != -1.0) info.WWSpHeizstab = true;
  // The losses are the first result of each store. Calling front on an empty list is undefined,
  // hence the tests; if either store or its results are absent, the field is left as it was.
  if (m_bereitschaftsspeicher != nullptr && m_solarspeicher != nullptr &&
      !m_bereitschaftsspeicher->getErgrecListe().empty() && !m_solarspeicher->getErgrecListe().empty())
    info.ESpeicherverluste =
        m_bereitschaftsspeicher->getErgrecListe().front()->Jahr + m_solarspeicher->getErgrecListe().front()->Jahr;
  TStdSA::getmaininfo(info);
}

// `code` carries both the request and the answer: after the import it holds that dialog's result.
void TSAtypBBasis::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog("TSATypBDlg", *this, code, daten);
}

void TSAtypBBasis::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung,
                      _("Solaranlage mit zwei monovalenten Speichern mit internen WaErmetauschern zur "
                        "TrinkwassererwaErmung."),
                      bericht);
}

// The type-B system with a collector field.

void TSAtypB::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                   int32_t y) {
  static constexpr TWeiteresErgebnis Zusatz[] = {{"E-ZusatzHzg", "Energie Zusatzheizung"}};
  initBasis(voll, name, fenster, owner, x, y, Zusatz);
  // The field record belongs to this class and lies outside m_schritt, so it needs a registration
  // of its own.
  RegistriereSchrittzustand(&m_feld, sizeof m_feld);
  // A class built on this one makes its own tree.
  if (!voll || typeid(*this) != typeid(TSAtypB)) return;
  erzeugePlaetze(name, "Tsatypb", Klassenindex);
  setzekomponenten();
}

std::span<const TPlatzregel> TSAtypB::Platzregeln() const { return SATypBPlaetze; }

void TSAtypB::setzedefaultwerte(int32_t modus, void* daten) {
  // The base comes first, so in mode 0 the type-B defaults replace whatever it put into the
  // parameter block. The other modes leave m_parameter to the base.
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) {
    m_parameter = StandardTypBdata();
    return;
  }
  // A template of that firm leaves the product choice of the standby store
  // open to every manufacturer.
  if (modus == 4 && daten != nullptr &&
      static_cast<const Vorgabesatz*>(daten)->Hersteller.str().find("Dressel") != std::string::npos)
    if (auto* speicher = SelbstAls<TUrKomp>(m_bereitschaftsspeicher)) speicher->setSystemFirmenkennung("");
}

// The manufacturer must match a table row in full, with letter case ignored; with no match the
// firm tag stays unchanged. The tag has to be set before the filter is fetched, because the filter
// is built for the selection of both stores.
void TSAtypB::setzekomponenten() {
  const std::string hersteller = Grossbuchstaben(Kennung.Hersteller.str());
  for (const TFirma& f : Firmen)
    if (hersteller == Grossbuchstaben(f.Hersteller)) setSystemFirmenkennung(f.Kennung);
  std::string filter;
  getFirmenkennungFilter(filter);
  bindePlaetze(filter + "WTU=1;WTO=0;Brenner=0");
}

void TSAtypB::initrechne(bool voll, void* daten) {
  TSAtypBBasis::initrechne(voll, daten);
  // Also reached when the base gave up on an empty place; the function accepts a missing store.
  LoeseSpeicherVonFirma(m_bereitschaftsspeicher, "Dressel");
}

void TSAtypB::bereiteKollektorseiteVor(void* daten, bool& bereit) {
  BereiteFeldOhneWTVor(*m_kollektor, m_feldkonfig, m_wetter, daten, bereit);
}

void TSAtypB::richteKollektorseiteEin(bool voll) {
  // Cleared first so that no area from an earlier set-up remains if the field does not write one.
  m_kollektorflaeche = 0.0;
  m_kollektor->initrechne(voll, &m_kollektorflaeche);
}

void TSAtypB::setzeKollektorseiteZurueck() {
  // Assigned in place for the same reason as the step records: init registered this address.
  m_feld = TKollektorfeldDaten{};
  m_feld.Freigabe = 0;
}
