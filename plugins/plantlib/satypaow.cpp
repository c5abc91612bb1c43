// The type-A system with a solar circuit as a component: creation of its
// five places, binding with the firm list, defaults, loading and
// conversion, the preparation and set-up of a run, the annual summary and
// the collector-circuit operations of the variant window.
#include "plugins/plantlib/satypaow.h"

#include <cstring>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/einsparung.h"

namespace {

constexpr int32_t Klassenindex = 31;  // row of plantlib's class table
constexpr const char* Merkmale = "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0";
constexpr const char* AlterTyp = "A1-OW";  // the scheme code older files stored
constexpr int32_t VersionMitAltemTyp = 1012;

constexpr uint8_t DatenIdKreisvorgaben = 2;  // the circuit takes its defaults
constexpr uint8_t DatenIdFirmenkreise = 20;  // the circuit hands a firm's settings to its loops
constexpr int32_t DialogDatenimport = -299;

// Firms that get their firm tag; the last changes the circuit instead.
constexpr const char* Firmen[] = {"Dressel & CO", "Marbeck International KG", "Corvell GmbH", "Brisset Loval"};
constexpr const char* FirmaMitKreisen = "Ventrix";

}  // namespace

// An index past the end gives nullptr, so the places can be asked for before they are created. The
// list keeps ownership; callers get a borrowed pointer.
TAbstractKomp* TSAtypAOW::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

// A run needs all five places filled; initrechne stops early when one is empty.
bool TSAtypAOW::vollstaendig() const {
  return Wetterkomponente != nullptr && m_verbraucher != nullptr && m_solarkreis != nullptr && m_speicher != nullptr &&
         m_kessel != nullptr;
}

void TSAtypAOW::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                     int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  // These stay null in the short form, which returns before setzekomponenten; laden binds them
  // once the subcomponents are read.
  Wetterkomponente = m_verbraucher = m_solarkreis = m_speicher = m_kessel = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  // The order of these seven calls must match TErgebnis, because m_ergrecs is indexed with it: the
  // third record added, the hot-water solar fraction, is read as ErgDeckung = 2. Inserting one in
  // between would shift the later results.
  fuegeErgebnisHinzu(m_ergrecs, 6, ErgrecImmerAusgeben, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser"), N_("Deckung WW"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  // The collector loops supply their heat to the balance ("E-KK"); the
  // system's own records of that heat are results only (balance kind 0).
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Warmwasser"), N_("E Solar WW"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("SK an Speicher"), N_("SK an Speicher"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"), 0);
  // Registered before the short form returns, so that the step records are known to the year loop
  // in both forms.
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  if (!voll) return;

  SetzeSystemkennung(Kennung, name, "TSAtypAOW", Klassenindex, Merkmale);
  // Places are appended in the order of SATypAOWPlaetze, which has to agree with the OWPlatz
  // indices that platz() is called with.
  for (const TPlatzregel& p : SATypAOWPlaetze) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (TAbstractKomp* wetter = platz(OWPlatzWetter)) wetter->getparams(&m_wetter);
  setzekomponenten();
}

std::span<const TPlatzregel> TSAtypAOW::Platzregeln() const { return SATypAOWPlaetze; }

void TSAtypAOW::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) {
    m_parameter.TUmgebung = 20.0;
    m_parameter.WWVorrang = 1;
  }
  if (m_solarkreis != nullptr) m_solarkreis->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

// The component members are borrowed copies of the list's entries. After a place is filled or
// exchanged this must run again, or they would still point to the previous component.
void TSAtypAOW::setzekomponenten() {
  Wetterkomponente = platz(OWPlatzWetter);
  m_verbraucher = platz(OWPlatzVerbraucher);
  m_solarkreis = platz(OWPlatzSolarkreis);
  m_speicher = platz(OWPlatzSpeicher);
  m_kessel = platz(OWPlatzKessel);

  SetzeWarmwasservorgaben(m_verbraucher, m_verbraucherEinstellung, m_speicher);
  SetzeFirmenkennung(*this, Firmen);
  // What follows speaks to the circuit alone, so an empty circuit place ends the binding here,
  // after the consumer's defaults and the firm tag are done.
  if (m_solarkreis == nullptr) return;
  // Both sides are put in capitals, so the spelling "VENTRIX" in a file matches as well.
  if (Grossbuchstaben(Kennung.Hersteller.str()) == Grossbuchstaben(FirmaMitKreisen))
    m_solarkreis->seturkompdata(DatenIdFirmenkreise, nullptr);
  // The network's results belong to systems with a network.
  uint8_t netzergebnisse = 0;
  m_solarkreis->seturkompdata(DatenIdKreisErgebnisse, &netzergebnisse);
}

void TSAtypAOW::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                      TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  // The rename has to follow the base's loading, which supplies the stored identity. From here on
  // the old code no longer occurs in this object.
  if (Kennung.Typ.str() == AlterTyp) Kennung.Typ = "A1";
  if (mitUnterkomponenten) setzekomponenten();
}

void TSAtypAOW::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  // Both conditions must hold: a block of format 1012 with another scheme code keeps its stored
  // size. The test depends on the old code still being in Kennung, so it has to run before laden
  // renames it.
  if (Kennung.Version == VersionMitAltemTyp && Kennung.Typ.str() == AlterTyp)
    Kennung.Parametergroesse = sizeof m_parameter;
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}

void TSAtypAOW::getparams(TSatz daten) {
  TStdSA::getparams(daten);
  // The flag comes from the consumer's design in initrechne; before the first set-up it reads 0. A
  // record of another kind yields a null pointer and is left alone.
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) lauf->Weitere[0] = m_zirkulation;
}

void TSAtypAOW::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  // The pointer is untyped: the caller must hand over a full eight-byte double, as its bytes are
  // copied straight into the parameter block.
  if (id == DatenIdRaumtemperatur && daten != nullptr)
    std::memcpy(&m_parameter.TUmgebung, daten, sizeof m_parameter.TUmgebung);
}

void TSAtypAOW::vorausrechne(void* daten, bool& bereit, void*) {
  BereiteWarmwasseranlageVor(*this, Wetterkomponente, m_verbraucher, daten, bereit, m_wetter);
  // The circuit is prepared only if weather and consumer are ready; it can then still withdraw the
  // readiness itself through the same flag.
  if (!bereit) return;
  m_kreiskonfig = TKollektorkreis06Konfig{};
  // The circuit gets the address of a member, not of a local, so the weather summary stays valid
  // after this call returns.
  m_kreiskonfig.Wetter = &m_wetter;
  m_solarkreis->setparams(&m_kreiskonfig);
  m_solarkreis->vorausrechne(&m_kreiskonfig, bereit, nullptr);
}

void TSAtypAOW::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypAOW: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  TWWSpeicherEckwerte speicherwerte;
  // The order of the set-up follows the data: the consumer's design and the store's volume size
  // the auxiliary circuit, that sizes the boiler, and the circuit's area goes into the store's
  // set-up last.
  RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *m_verbraucher, m_verbraucherAuslegung, *m_speicher,
                                speicherwerte, m_parameter.TUmgebung, voll);
  m_zirkulation = m_verbraucherAuslegung.Zirkulation;

  // Put back to 1.0 before each set-up, so that no area from an earlier run is carried over; the
  // circuit receives it by address and can replace it.
  m_kollektorflaeche = 1.0;
  m_solarkreis->initrechne(voll, &m_kollektorflaeche);

  m_zusatzkreis = AuslegeZusatzkreis(m_verbraucherAuslegung.MaxTagesvolumen, m_verbraucherAuslegung.Solltemperatur,
                                     speicherwerte.Volumen);
  // Cleared first, so that the record holds nothing of a previous boiler when the power and flow
  // of the auxiliary circuit are entered.
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = m_zusatzkreis.Leistung;
  m_kesselAuslegung.Volumenstrom = m_zusatzkreis.Massenstrom;
  m_kessel->initrechne(voll, &m_kesselAuslegung);

  const TSystemdaten& block = Systemdatenblock();
  // Without a reference fuel the savings count on the boiler's own. Its design record was cleared
  // above, so this choice must come after the boiler's initrechne.
  m_brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : m_kesselAuslegung.Brennstoff;
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);

  m_parameter.Lanze = RichteSpeicherEin(*m_speicher, m_speicherAuslegung, m_zirkulation, m_verbraucherAuslegung,
                                        m_kollektorflaeche, voll);

  Systemdatenblock().DienstWW = 1;
  // Borrowed pointers into the consumer's result list, found by short name. They are looked up at
  // each set-up because the consumer may have been exchanged since the last one.
  m_wwVorgabe = m_verbraucher->findeErgrecKurz("E-WW Vorg.");
  m_wwLieferung = m_verbraucher->findeErgrecKurz("E-TWW");

  TStdSA::initrechne(voll, daten);
  m_schritt.Solarkreis.PumpeEin = 1;
  m_stunde = TKollektorkreis06Stunde{};
  // Only a full set-up starts from rest; otherwise tank and boiler states carry on from the last
  // step. The reset replaces the whole record, including the pump flag set above, so
  // StarteKreisUndSpeicher then decides the circuit's start values.
  if (voll) setzeSchrittsaetzeZurueck();
}

// A run starts from rest as the type-A system's: the store's collector
// sensor reads hot, so that the loops do not start before it has reported.
void TSAtypAOW::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  StarteKreisUndSpeicher(m_schritt.Solarkreis, m_schritt.Speicher);
  TKesselSchritt& k = m_schritt.Kessel;
  // Flow and set temperature start equal at 20 °C, so the first step does not see the 0 °C of a
  // cleared record.
  k.TVorlauf = 20.0;
  k.Solltemperatur = 20.0;
}

void TSAtypAOW::getmaininfo(TMainInfo& info) {
  // Ratio results keep the numerator in Jahr and the denominator in Jahr2: 1800 over 3000 gives
  // 0.6. With a denominator of zero, as before any run, the target keeps the value it had.
  const auto quotient = [this](TErgebnis i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(ErgDeckung, info.DeckungWW);
  quotient(ErgNutzungsgrad, info.Nutzungsgrad);
  const TSystemdaten& block = Systemdatenblock();
  TrageEinsparungEin(info, *m_ergrecs[ErgEinsparung], m_brennstoff, m_ergrecs[ErgSolar]->Jahr,
                     Einsparungsheizwert(block, m_brennstoff), block);
  info.CO2Einsparung = m_ergrecs[ErgCO2]->Jahr;
  info.ESolarWW = m_ergrecs[ErgSolar]->Jahr;

  SetzeTypAMerkmale(info);

  // The store is missing from this loop because SpeicherMainInfo handles it separately below;
  // empty places are skipped, so the summary also works for an incomplete system.
  for (TAbstractKomp* k : {m_solarkreis, m_verbraucher, Wetterkomponente, m_kessel})
    if (k != nullptr) k->getmaininfo(info);
  SpeicherMainInfo(m_speicher, info);
  // Writes the full 69 doubles without a length check, so the target array must hold at least that
  // many.
  fuelleEnergiebilanz(info.Energiebilanz);
  TStdSA::getmaininfo(info);
  // Set after the base's part, so that the answer for this circuit is the one that stands.
  info.hatZwei_Kolls_OW = zweiKollektorkreisevorhanden();
}

void TSAtypAOW::showdialog(int32_t& code, void* daten) {
  // The import's outcome goes back to the caller in the same variable that carried the request,
  // and the type-A dialog is not opened.
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog("TSATypADlg", *this, code, daten);
}

void TSAtypAOW::TSSchnellauslegung(int32_t modus, void* daten) {
  SchnellauslegungTypA(*this, Wetterkomponente, m_verbraucher, m_solarkreis, m_speicher, m_kessel, modus, daten);
}

void TSAtypAOW::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }

TAbstractKomp* TSAtypAOW::kreis(size_t platz) const { return Kollektorkreis(m_solarkreis, platz); }
