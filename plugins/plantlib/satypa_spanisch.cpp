// The solar store system with heat-transfer stations as a component:
// creation and binding of its four places, defaults, loading and
// conversion, the preparation and set-up of a run, the annual summary, the
// scheme code and the collector-circuit operations of the variant window.
#include "plugins/plantlib/satypa_spanisch.h"

#include <cstring>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/satypaow.h"
#include "plugins/plantlib/satypb.h"

namespace {

constexpr int32_t Klassenindex = 26;  // row of plantlib's class table
// The text goes into the system's identity through SetzeSystemkennung when init runs in its full
// form.
constexpr const char* Merkmale = "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0";
constexpr const char* Schemacode = "A16";
constexpr const char* FirmaMitCode = "Gavor BT";
constexpr const char* FirmenSchemacode = "GAV A16";
constexpr const char* Speicherfilter = "WTU=1;WTO=0;Brenner=0";

// The three ids below go to different components: 2 to the solar circuit, 4 and 12 to the
// stations.
constexpr uint8_t DatenIdKreisvorgaben = 2;  // the circuit takes its defaults
constexpr uint8_t DatenIdStationsbrennstoff = 4;
constexpr uint8_t DatenIdTagesvolumen = 12;
constexpr int32_t DialogDatenimport = -299;

}  // namespace

// An index past the created places gives a null pointer instead of reading beyond the list, so a
// system with fewer components ends up with unbound places. The list keeps ownership; callers only
// borrow the pointer.
TAbstractKomp* TSAtypA_Spanisch::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

bool TSAtypA_Spanisch::vollstaendig() const {
  return Wetterkomponente != nullptr && m_solarkreis != nullptr && m_speicher != nullptr && m_stationen != nullptr;
}

void TSAtypA_Spanisch::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                            int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  // The places are unbound first. With `voll` they are created and bound below; otherwise they
  // stay null until laden or another call of setzekomponenten binds them.
  Wetterkomponente = m_solarkreis = m_speicher = m_stationen = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  // The order of these seven calls must follow TErgebnis, because results are later picked by
  // index: the fuel saving is 0, the solar heat 4, the circuit's delivery 6. Inserting one in the
  // middle shifts all that follow.
  fuegeErgebnisHinzu(m_ergrecs, 6, ErgrecImmerAusgeben, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser"), N_("Deckung WW"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Warmwasser"), N_("E Solar WW"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"), 0);
  // The circuit's loops supply the collector heat to the balance ("E-KK");
  // the circuit's delivery repeats it and is a result only (balance kind 0).
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Vom Solarkreis abgegebene Energie"), N_("E-SK"), 0);
  // The struct is registered as one block by address and size, so a new value that a step changes
  // belongs inside it, in a form that can be copied byte by byte.
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  if (!voll) return;

  SetzeSystemkennung(Kennung, name, Klassenname, Klassenindex, Merkmale);
  Kennung.Typ = Schemacode;
  // Places are created in table order, and platz() finds them by the same position. The table and
  // TSATypASpanischPlatzIndex must therefore be changed together.
  for (const TPlatzregel& p : SATypASpanischPlaetze) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (TAbstractKomp* wetter = platz(SpPlatzWetter)) wetter->getparams(&m_wetter);
  setzekomponenten();
}

std::span<const TPlatzregel> TSAtypA_Spanisch::Platzregeln() const { return SATypASpanischPlaetze; }

void TSAtypA_Spanisch::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) {
    m_parameter.TUmgebung = 20.0;
    m_parameter.WWVorrang = 1;
  }
  // Null while no components are bound, for instance after an init without `voll`; then only the
  // system's own defaults are set.
  if (m_solarkreis != nullptr) m_solarkreis->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

// Fetches the four pointers afresh from the component list, so it can be repeated whenever that
// list changes; init and laden both end with it. A missing place becomes null and its settings are
// skipped.
void TSAtypA_Spanisch::setzekomponenten() {
  Wetterkomponente = platz(SpPlatzWetter);
  m_solarkreis = platz(SpPlatzSolarkreis);
  m_speicher = platz(SpPlatzSpeicher);
  m_stationen = platz(SpPlatzStationen);

  if (m_speicher != nullptr) {
    // The role of type B's solar store, without its detail key.
    m_speicherOptionen = SolarspeicherOptionen();
    m_speicherOptionen.Name = "";
    m_speicher->setparams(&m_speicherOptionen);
    m_speicher->setAnzeigename(Speicherfilter);
  }
  if (m_solarkreis != nullptr) {
    // The network's results belong to systems with a network.
    uint8_t netzergebnisse = 0;
    // The flag is a local variable, so its address is valid only during this call.
    m_solarkreis->seturkompdata(DatenIdKreisErgebnisse, &netzergebnisse);
  }
}

void TSAtypA_Spanisch::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                             TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  // Binding has to wait until the base has loaded the components. Without them the pointers stay
  // as they were.
  if (mitUnterkomponenten) setzekomponenten();
}

void TSAtypA_Spanisch::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}

void TSAtypA_Spanisch::getparams(TSatz daten) {
  TStdSA::getparams(daten);
  // Byte 20 is written only if the caller's record is a TLaufsatz; for another kind the pointer is
  // null and the base's answer stands.
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) lauf->Weitere[0] = 0;
}

void TSAtypA_Spanisch::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  // The value arrives as an untyped pointer and is copied as the bytes of one double. It reaches
  // the stations at the next initrechne, which takes the room temperature from the parameters.
  if (id == DatenIdRaumtemperatur && daten != nullptr)
    std::memcpy(&m_parameter.TUmgebung, daten, sizeof m_parameter.TUmgebung);
}

bool TSAtypA_Spanisch::getladeinfoZeile(Ladeinfo& info) {
  // The type code is derived again from the manufacturer on each call, ignoring case, so a code
  // loaded earlier does not survive. Systems carrying another class name keep theirs.
  if (GleichOhneGross(Kennung.Klassenname.str(), Klassenname)) {
    Kennung.BildnameFest = 0;
    Kennung.Typ = GleichOhneGross(Kennung.Hersteller.str(), FirmaMitCode) ? FirmenSchemacode : Schemacode;
  }
  return TStdSA::getladeinfoZeile(info);
}

void TSAtypA_Spanisch::vorausrechne(void* daten, bool& bereit, void*) {
  // The order of the two tests matters: the weather is dereferenced only once no place is known to
  // be empty.
  if (!MeldeLeerenPlatz(*this) ||
      !BereiteWetterVor(*Wetterkomponente, daten, &Systemdatenblock().Datenimport, m_wetter)) {
    bereit = false;
    return;
  }
  // This method itself only ever sets `bereit` to false. If the stations refuse, the circuit is
  // not prepared.
  m_stationen->vorausrechne(daten, bereit, nullptr);
  if (!bereit) return;
  // A fresh record drops what an earlier run left in it. It points to the member m_wetter, so the
  // pointer stays valid after this method returns.
  m_kreiskonfig = TKollektorkreis06Konfig{};
  m_kreiskonfig.Wetter = &m_wetter;
  m_solarkreis->setparams(&m_kreiskonfig);
  m_solarkreis->vorausrechne(&m_kreiskonfig, bereit, nullptr);
}

void TSAtypA_Spanisch::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypA_Spanisch: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  // The stations' record is cleared on every set-up, whereas the circuit's and store's records are
  // reset only with `voll`.
  m_schritt.Stationen = TWWEtageSchritt{};
  Wetterkomponente->initrechne(voll, nullptr);
  Wetterkomponente->getparams(&m_wetter);
  // The components take the climate before they are set up.
  seturkompdata(DatenIdWetter, &m_wetter);

  // Passed by address, so the circuit can replace the 1.0. What stands here afterwards goes into
  // the store's design data, which is why the circuit is set up before the store.
  m_kollektorflaeche = 1.0;
  m_solarkreis->initrechne(voll, &m_kollektorflaeche);

  m_stationsAuslegung = TWWEtageAuslegung{};
  m_stationsAuslegung.Umgebungstemperatur = m_parameter.TUmgebung;
  // Must precede the store's set-up, which takes the mean draw flow from this same record.
  m_stationen->initrechne(voll, &m_stationsAuslegung);

  const TSystemdaten& block = Systemdatenblock();
  // With the reference flag set, the block's fuel counts; otherwise the stations are asked, as
  // they hold the only heaters. The record is emptied before asking, so no fuel of an earlier run
  // remains.
  if (block.Referenzflag != 0) {
    m_brennstoff = block.Referenzbrennstoff;
  } else {
    m_brennstoff = TBrennstoffRecord{};
    m_stationen->geturkompdata(DatenIdStationsbrennstoff, &m_brennstoff);
  }
  // init created this result under the name of heating oil; here it is named for the fuel just
  // chosen.
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);

  // The store's two load values are the stations' own: their mean draw
  // flow and their daily volume.
  double tagesvolumen = 0.0;  // [m³]
  m_stationen->geturkompdata(DatenIdTagesvolumen, &tagesvolumen);
  m_speicherAuslegung = TWWSpeicherAnlagendaten{};
  m_speicherAuslegung.Zirkulation = 0;
  m_speicherAuslegung.Kollektorflaeche = m_kollektorflaeche;
  m_speicherAuslegung.Reserve = m_stationsAuslegung.MittlererZapfstrom;
  m_speicherAuslegung.Tagesverbrauch = tagesvolumen;
  m_speicher->initrechne(voll, &m_speicherAuslegung);
  // Read back after the store's set-up, which was given the record by address; taken earlier, it
  // would be the default value.
  m_parameter.Lanze = m_speicherAuslegung.Schichtenladung;

  Systemdatenblock().DienstWW = 1;
  TStdSA::initrechne(voll, daten);
  m_schritt.Solarkreis.PumpeEin = 1;
  // Runs last, so with `voll` the starting state has the final say over the pump flag set just
  // above.
  if (voll) setzeSchrittsaetzeZurueck();
}

// A run starts from rest: the store at 20 °C, its collector sensor reading
// hot so that the loops do not start before it has reported, no auxiliary
// demand; the circuit blocked until the store's first step.
void TSAtypA_Spanisch::setzeSchrittsaetzeZurueck() { StarteKreisUndSpeicher(m_schritt.Solarkreis, m_schritt.Speicher); }

void TSAtypA_Spanisch::getmaininfo(TMainInfo& info) {
  // Divides the two yearly sums of a result: 600 over 1000 gives 0.6. With a second sum of zero,
  // as before any run, nothing is divided and the target keeps its value.
  const auto quotient = [this](TErgebnis i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(ErgDeckung, info.DeckungWW);
  quotient(ErgNutzungsgrad, info.Nutzungsgrad);
  const TSystemdaten& block = Systemdatenblock();
  TrageEinsparungEin(info, *m_ergrecs[ErgEinsparung], m_brennstoff, m_ergrecs[ErgSolar]->Jahr,
                     Einsparungsheizwert(block, m_brennstoff), block, true);
  info.CO2Einsparung = m_ergrecs[ErgCO2]->Jahr;

  SetzeTypAMerkmale(info);
  // Set after the type-A traits so that it overrides what they may have entered.
  info.WWBereitschaftsspeicherohne = true;  // the store is the solar store

  for (TAbstractKomp* k : {m_solarkreis, m_stationen, Wetterkomponente})
    if (k != nullptr) k->getmaininfo(info);
  SpeicherMainInfo(m_speicher, info);
  // The system's own yearly sums are entered after the components have written to the same record,
  // so they prevail. EKessel carries the stations' auxiliary heat here, there being no boiler.
  info.ESolarWW = m_ergrecs[ErgSolar]->Jahr;
  info.EKessel = m_ergrecs[ErgZusatz]->Jahr;
  TStdSA::getmaininfo(info);
  info.hatZwei_Kolls_OW = zweiKollektorkreisevorhanden();
}

void TSAtypA_Spanisch::showdialog(int32_t& code, void* daten) {
  // `code` works both ways: it selects the dialog and, for the import, returns that dialog's
  // result.
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog("TSATypA_spanischDlg", *this, code, daten);
}

void TSAtypA_Spanisch::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }
