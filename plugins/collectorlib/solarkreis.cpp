// The solar circuit as a component: identity, places and binding, defaults,
// configuration, the areas, the exchange ids and the loop operations its
// dialog and the systems call.
#include "plugins/collectorlib/solarkreis.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

constexpr const char* Bezeichnung = "Solarkreis";
constexpr const char* NameErsterKreis = "Ein Kollektorfeld";
// Used for loops added later; the six that init creates carry NameErsterKreis instead.
constexpr const char* NameNeuerKreis = "Kollektorkreis";
constexpr const char* OwnerMitKreisWT = "omniTAR";  // a system type
// Installed thermal power per m² of gross collector area [kW/m²].
constexpr double InstallierteLeistungProFlaeche = 0.7;

// One rule serves all six loop places, and KollektorkreisHinzufuegen takes its class group and
// class name from here, so a loop added later is of the same class as those from init.
constexpr TPlatzregel KreisPlatz{ZeileKollektorkreis06.Klassengruppe, ZeileKollektorkreis06.Klassenname,
                                 NameErsterKreis, true};
// The row index is the place number: init takes the names by place, and WaermetauscherAnlegen
// reads the row PlatzWT. Reordering rows therefore changes which component a place gets.
constexpr TPlatzregel Plaetze[] = {
    {"waermenetz", "Twaermenetz", "Solarnetz", true},
    KreisPlatz, KreisPlatz, KreisPlatz, KreisPlatz, KreisPlatz, KreisPlatz,
    {"externerWT", "TexternerWT", N_("Solarkreis WaErmetauscher")},
};
// Eight rows for the places 0 to 7; adding or dropping a row without moving the place constants
// stops the build here.
static_assert(std::size(Plaetze) == TSolarkreis::PlatzWT + 1);

}  // namespace

// The block starts zeroed, so fields not set below, such as Drainback, Aenderung and the reserves,
// are 0 in a default record.
TSolarkreisParameter StandardSolarkreisParameter() {
  TSolarkreisParameter p{};
  p.Volumenstrom = 40.0;
  p.VolumenstromSpezifisch = 1;
  p.Glykolanteil = 0.4;
  p.SekVolumenstrom = 40.0;
  p.SekVolumenstromSpezifisch = 1;
  p.DTEin = 8.0;
  p.DTAus = 3.0;
  p.AnzahlArmaturen = 4;
  p.MaxFaktor = 3.0;
  p.Zeichenmodus = 1;
  return p;
}

// Relies on the member order of TSchrittzustand: the fixed fields first, then Kreise, then Netz.
// With loops in places 1 and 3, Kreisplaetze is 3 and the result ends after the third record, the
// empty place 2 included. With no loop it ends just before Kreise, which still covers TKollMax and
// the exchanger's state.
size_t TSolarkreis::TSchrittzustand::BelegteBytes(const void* zustand) {
  const auto& z = *static_cast<const TSchrittzustand*>(zustand);
  if (z.MitNetz) return sizeof(TSchrittzustand);
  return offsetof(TSchrittzustand, Kreise) + z.Kreisplaetze * sizeof(TKollektorkreis06Daten);
}

void TSolarkreis::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                       int32_t x, int32_t y) {
  // These pointers only refer to components held in m_unterkomponenten, so they are emptied until
  // setzekomponenten binds them again.
  std::fill(std::begin(m_kreise), std::end(m_kreise), nullptr);
  m_wt = nullptr;
  m_netz = nullptr;
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  // The order of these calls must match the enum TErgebnis, because the results are later reached
  // as m_ergrecs[index]: the seventh call is ErgNetzVerlust (6), the eleventh ErgTKollMax (10).
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(0, ErgrecAusgeben, N_("Kollektorkreis-Bezugstemperatur"), N_("T-KK Ein/Aus"), 0);
  ergebnis(17, ErgrecAusgeben, N_("Solarkreis-Eintrittstemperatur"), N_("T-SK In"), 0);
  ergebnis(17, ErgrecAusgeben, N_("Solarkreis-Austrittstemperatur"), N_("T-SK Out"), 0);
  ergebnis(6, ErgrecAusgeben, N_("Solarkreis-Volumenstrom"), N_("Vp-SK"), 0);
  ergebnis(5, ErgrecImmerAusgeben, N_("Solarkreisnutzungsgrad"), N_("Nutz SK"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Einstrahlung gesamt auf die FlaEche"), N_("Einstrahlung ges"), 0);
  ergebnis(1, ErgrecAusgeben, N_("Solarnetz Verluste"), N_("PV SN"), 197);
  ergebnis(1, ErgrecAusgeben, N_("Solarnetz AEnderung Inhalt"), N_("PDQ SN"), 196);
  ergebnis(1, ErgrecImmerAusgeben, N_("Vom Solarkreis an das Netz abgegeben Energie"), N_("SK TO SolNet"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Solarnetz an Speicher"), N_("Solarnetz an Speicher"), 0);
  ergebnis(15, ErgrecImmerAusgeben, N_("KollektortemperaturMax"), N_("T-Koll Max"), 0);
  RegistriereSchrittzustand(&m_zustand, sizeof m_zustand, &TSchrittzustand::BelegteBytes);
  if (!voll) return;

  Kennung.Name = Bezeichnung;
  Kennung.Klassengruppe = ZeileSolarkreis.Klassengruppe;
  Kennung.Klassenname = ZeileSolarkreis.Klassenname;
  Kennung.Klassenindex = ZeileSolarkreis.Zeile;
  Kennung.Typ = "";
  Kennung.Hersteller = "";
  // Fills the places 0 to 6 in order. The network is created in either case; setzekomponenten
  // below drops it again when the owner does not call for the network mode.
  for (size_t platz = PlatzNetz; platz < PlatzWT; ++platz) erzeugeNaechstenPlatz(Plaetze[platz].Name, x, y);
  fuegeUnterkomponenteHinzu(nullptr);  // the exchanger's place
  setzekomponenten();
}

std::span<const TPlatzregel> TSolarkreis::Platzregeln() const { return Plaetze; }

// Derives m_netz, m_kreise and m_wt anew from the places, so it has to run after every change to
// m_unterkomponenten. It also puts the drawing mode back to 1; a mode of 2 has to be set after it.
void TSolarkreis::setzekomponenten() {
  m_parameter.Zeichenmodus = 1;
  // A place beyond the end of the list counts as empty, so a circuit with fewer than eight places
  // can be bound too.
  const auto platz = [this](size_t i) {
    return m_unterkomponenten.size() > i ? m_unterkomponenten[i].get() : nullptr;
  };
  const bool netzbetrieb = !ohneNetz();
  // Outside the network mode the network is not used.
  if (!netzbetrieb && m_unterkomponenten.size() > PlatzNetz) m_unterkomponenten[PlatzNetz].reset();
  // Read only after the reset above, so m_netz cannot point to a network just freed. The cast
  // gives nullptr for an empty place and for a component of another class.
  m_netz = dynamic_cast<Twaermenetz*>(platz(PlatzNetz));
  // In network mode, and under a system of the type "omniTAR", the loops
  // keep their own exchangers (that system's label stays empty as
  // everywhere).
  TAbstractKomp* owner = getmyowner();
  const bool eigeneWT = netzbetrieb || (owner != nullptr && owner->getKennungPtr()->Typ.str() == OwnerMitKreisWT);
  for (size_t i = 0; i < MaxKreise; ++i) {
    m_kreise[i] = dynamic_cast<TKollektorkreis06*>(platz(ErsterKreis + i));
    TKollektorkreis06* kreis = m_kreise[i];
    if (kreis == nullptr) continue;
    kreis->setDetailindex(static_cast<int32_t>(ErsterKreis + i));
    kreis->setzeDetailnamen();
    TKollektorkreis06Konfig konfig;
    kreis->setparams(&konfig);
    // Otherwise the circuit's exchanger, if any, serves all loops.
    if (!eigeneWT) kreis->seturkompdata(DatenIdKreisOhneWT, nullptr);
  }
  m_wt = platz(PlatzWT);
  if (m_wt == nullptr) return;
  TWTParameter wt;
  wt.PumpeRechts = 1;
  wt.Detailschluessel = "SK";
  wt.PumpeLinks = 0;
  m_wt->setparams(&wt);
}

// Modes other than 0, 1 and 4 end after the base's part, as does mode 4 without a record.
void TSolarkreis::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  TSolarkreisParameter& p = m_parameter;
  if (modus == 0 || modus == 1) {
    p = StandardSolarkreisParameter();
    return;
  }
  if (modus != 4 || daten == nullptr) return;
  const auto& v = *static_cast<const Vorgabesatz*>(daten);
  UebernimmVorlagenkreis(p, v);
  // Clears indices 5 down to 1, which are the places 6 to 2. Index 0 is left as it is: if place 1
  // is empty, no loop is created for it.
  for (int32_t index = static_cast<int32_t>(MaxKreise) - 1; index >= 1; --index) KollektorkreisEntfernen(index);
  if (v.IsDrainback > 0) p.Drainback = 1;
}

void TSolarkreis::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<TKollektorkreis06Konfig>(daten);
  if (satz == nullptr) {
    ZeigeNachricht(_("Anbindung Kollektorkreis : keine Parameter"));
    return;
  }
  for (size_t i = 0; i < MaxKreise; ++i) {
    if (m_kreise[i] == nullptr) continue;
    m_kreise[i]->setDetailindex(static_cast<int32_t>(ErsterKreis + i));
    m_kreise[i]->setzeDetailnamen();
    // Each loop gets its own copy, so nothing a loop writes into the record reaches the next loop
    // or the caller.
    TKollektorkreis06Konfig konfig = *satz;
    m_kreise[i]->setparams(&konfig);
  }
  if (m_netz == nullptr) return;
  m_netz->setDetailschluessel("SN");
  ErgrecNamenMitDetail(*m_netz);
}

// Looked up from the owner on each call and not stored, so a changed owner takes effect at the
// next call. Without an owner the circuit counts as having no network.
bool TSolarkreis::ohneNetz() {
  TAbstractKomp* owner = getmyowner();
  return owner == nullptr || owner->getKennungPtr()->Klassenname.str() != KlasseNetzbetrieb;
}

void TSolarkreis::getparams(TSatz daten) {
  if (auto* info = empfangeSatz<TSolarkreisInfo>(daten)) info->AnzahlKreise = AnzahlKreise();
}

void TSolarkreis::konvertieren(int32_t version, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  TStdKomp::konvertieren(version, gespeicherteGroesse, puffer);
  // Set after the base's conversion, so that it replaces whatever the converted block holds in
  // this field.
  m_parameter.Zeichenmodus = 1;
}

void TSolarkreis::showdialog(int32_t& code, void* daten) { OeffneKomponentendialog("TSolarkreisDlg", *this, code, daten); }

void TSolarkreis::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}

// The first loop's collector loop fills the record first; the assignments further down then
// overwrite the fields that must stand for the whole circuit. The order matters, since otherwise
// the values of a single loop would remain.
void TSolarkreis::getmaininfo(TMainInfo& info) {
  TKollektorkreis06* erster = ersterVorhandenerKreis();
  if (erster && erster->Kollektorkreis()) erster->Kollektorkreis()->getmaininfo(info);
  double energie = 0.0, einstrahlung = 0.0, kreisenergie = 0.0;
  for (TKollektorkreis06* kreis : m_kreise) {
    if (kreis == nullptr) continue;
    energie += kreis->EnergieVorRohrverlusten();
    einstrahlung += kreis->EinstrahlungBezug();
    kreisenergie += kreis->JahresenergieKK();
  }
  const double bezug = Bezugsflaeche();
  const double brutto = Bruttoflaeche();
  // With 5000 of energy and 10 m² of reference area this gives 500; an area of 0 gives 0 instead
  // of a division by zero.
  const auto spezifisch = [bezug](double wert) { return bezug > 0.0 ? wert / bezug : 0.0; };
  info.Kollektorfeldbez = Uebersetze(Kennung.Name.str());
  info.EKollektorfeld = energie;
  info.EKollektorfeldspez = spezifisch(energie);
  info.GKollektor = einstrahlung;
  info.GKollektorspez = spezifisch(einstrahlung);
  info.EKollektorkreis = kreisenergie;
  info.EKollektorkreisspez = spezifisch(kreisenergie);
  // 10 m² of gross area count as 7 kW.
  info.InstallierteKollLeistung = brutto * InstallierteLeistungProFlaeche;
  info.Bruttoflaeche = brutto;
  info.Bezugsflaeche = bezug;
  info.SolarNetzverlust = m_ergrecs[ErgNetzVerlust]->Jahr;
}

// Counts the bound pointers, not the places, so it is right only once setzekomponenten has run
// after a change. Gaps between the loops do not matter.
int32_t TSolarkreis::AnzahlKreise() const {
  return static_cast<int32_t>(std::count_if(std::begin(m_kreise), std::end(m_kreise),
                                            [](const TKollektorkreis06* k) { return k != nullptr; }));
}

double TSolarkreis::Bezugsflaeche() {
  double werte[4] = {};  // the loops add area and annual energy
  geturkompdata(DatenIdKreisSumme, werte);
  return werte[0];
}

double TSolarkreis::Bruttoflaeche() {
  double werte[4] = {};
  geturkompdata(DatenIdBruttoflaeche, werte);
  return werte[0];
}

// Takes the first gap, not the end: with loops in places 1 and 3 the new one goes to place 2 and
// the result is 1. The result is also -1 when the factory delivers no component.
int32_t TSolarkreis::KollektorkreisHinzufuegen() {
  const auto frei = std::find(std::begin(m_kreise), std::end(m_kreise), nullptr);
  if (frei == std::end(m_kreise)) return -1;
  const auto index = static_cast<size_t>(frei - std::begin(m_kreise));
  TAbstractKomp* neu = ErzeugeKomponente(KreisPlatz.Klassengruppe, KreisPlatz.Klassenname);
  if (neu == nullptr) return -1;
  neu->init(true, NameNeuerKreis, m_fenster, this, 0, 0);
  besetzePlatz(ErsterKreis + index, neu);
  setzekomponenten();
  // A circuit that was prepared for a run is prepared again with the new
  // loop, on the weather and the system's area it already had.
  if (m_wetter != nullptr) {
    // The address of this pointer serves as the record vorausrechne expects, one whose first field
    // points to the weather. The local copy keeps the member itself out of the callee's reach.
    const TWetterDaten* wetter = m_wetter;
    bool bereit = true;
    vorausrechne(&wetter, bereit, nullptr);
    initrechne(true, m_flaeche);
  }
  return static_cast<int32_t>(index);
}

// The other loops keep their places; nothing moves up. An index outside 0 to 5 is ignored, and an
// already empty place stays empty.
void TSolarkreis::KollektorkreisEntfernen(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(MaxKreise)) return;
  const size_t platz = ErsterKreis + static_cast<size_t>(index);
  if (m_unterkomponenten.size() > platz) m_unterkomponenten[platz].reset();  // done, then freed
  // Needed at once, because m_kreise still holds the address of the freed loop until the places
  // are bound again.
  setzekomponenten();
}

// The result is true even if the factory delivered nothing; whether an exchanger is there now is
// told by mitWaermetauscher.
bool TSolarkreis::WaermetauscherAnlegen() {
  if (m_wt != nullptr) return false;
  const TPlatzregel& regel = Plaetze[PlatzWT];
  if (TAbstractKomp* wt = ErzeugeKomponente(regel.Klassengruppe, regel.Klassenname)) {
    wt->init(true, regel.Name, m_fenster, this, 0, 0);
    besetzePlatz(PlatzWT, wt);
  }
  setzekomponenten();
  return true;
}

// The loops add to what they find, so the sum is cleared before the base passes the request on.
// Only the first double is cleared; a caller that reads further values has to zero them itself, as
// Bezugsflaeche does.
void TSolarkreis::geturkompdata(uint8_t id, void* daten) {
  if (daten != nullptr && (id == DatenIdBruttoflaeche || id == DatenIdKreisSumme || id == DatenIdKollektorflaeche))
    *static_cast<double*>(daten) = 0.0;
  if (id == DatenIdKollektorflaeche && daten != nullptr) {
    // The loops add their areas to the first double; the count follows it.
    auto* bytes = static_cast<uint8_t*>(daten);
    // Written at byte 8, directly behind the double, so the caller's buffer needs at least 12
    // bytes. With three loops, bytes 8 to 11 hold 3.
    const int32_t anzahl = AnzahlKreise();
    std::memcpy(bytes + sizeof(double), &anzahl, sizeof anzahl);
  }
  TStdKomp::geturkompdata(id, daten);
}

// The circuit acts first and the base gets the id afterwards, so a loop or exchanger created here
// is already in its place when the id is passed on.
void TSolarkreis::seturkompdata(uint8_t id, void* daten) {
  switch (id) {
    case DatenIdKreisHinzufuegen:
      KollektorkreisHinzufuegen();
      break;
    case DatenIdKreisEntfernen:
      // The last present loop: the same as the place numbered by the count
      // while the loops fill the places from 1 upwards, and still a loop
      // when the dialog left a gap.
      if (AnzahlKreise() > 1) {
        for (int32_t index = static_cast<int32_t>(MaxKreise) - 1; index >= 0; --index) {
          if (m_kreise[index] == nullptr) continue;
          KollektorkreisEntfernen(index);
          // Leaves the search loop, so that only one loop is removed per request.
          break;
        }
      }
      break;
    case DatenIdVerborgen:
      verbergen();
      break;
    case DatenIdKreisErgebnisse:
      if (daten != nullptr) schalteErgebnisse(*static_cast<const uint8_t*>(daten));
      break;
    case DatenIdSolarkreisWT:
      WaermetauscherAnlegen();
      break;
    case DatenIdMitAnschlussrohr:
      // Lasts only until the next setzekomponenten, which sets 1 again; the id therefore has to
      // follow any adding or removing of components.
      m_parameter.Zeichenmodus = 2;
      break;
    default:
      break;
  }
  TStdKomp::seturkompdata(id, daten);
}

void TSolarkreis::verbergen() {
  TVerwaltungsrec& v = m_verwaltung;
  v.Flag[0] = v.Flag[2] = v.Flag[3] = 0;
  v.Flag2[1] = 0;
  v.MitBezeichnung = 1;
}

// The daily maximum of the collector temperatures is always written. A
// circuit without exchanger also leaves itself out (as id 4) and, for a 0,
// writes none of its other results. The network follows the byte in its
// management flags; the id itself reaches it with the other places.
void TSolarkreis::schalteErgebnisse(uint8_t ein) {
  Ergrec& maximum = *m_ergrecs[ErgTKollMax];
  // An active setting, such as the ErgrecImmerAusgeben from init, is kept and not replaced by
  // ErgrecAusgeben.
  if (!IstAktiv(maximum)) maximum.Ausgabe = ErgrecAusgeben;
  if (m_netz != nullptr) {
    // The flags are edited in a copy and reach the network only with setVerwaltungsrec; the fields
    // not named here go back as they were read.
    TVerwaltungsrec v;
    m_netz->getVerwaltungsrec(v);
    v.Flag[0] = v.Flag[2] = v.Flag[3] = ein;
    v.Flag2[1] = ein;
    v.MitBezeichnung = ein;
    m_netz->setVerwaltungsrec(v);
  }
  // With an exchanger the circuit's own flags and other results stay untouched.
  if (m_wt != nullptr) return;
  verbergen();
  if (ein != 0) return;
  // Depends on ErgTKollMax standing behind all other results in TErgebnis: indices 0 to 9 are
  // switched off and 10 is spared.
  for (size_t e = 0; e < ErgTKollMax; ++e) m_ergrecs[e]->Ausgabe = ErgrecNichtAusgeben;
}

void TSolarkreis::ersteUnterkomponente(TAbstractKomp*& komponente) {
  komponente = nullptr;
  // Leaves m_laufzeiger on the place found. If all places are empty, komponente stays nullptr and
  // m_laufzeiger equals the number of places.
  for (m_laufzeiger = 0; m_laufzeiger < m_unterkomponenten.size(); ++m_laufzeiger) {
    komponente = m_unterkomponenten[m_laufzeiger].get();
    if (komponente) return;
  }
}

void TSolarkreis::getDrainback(bool& drainback) { drainback = m_parameter.Drainback != 0; }

void TSolarkreis::sammleFirmenkennungen(std::string& kennungen, int32_t maxLaenge) {
  // The limit applies to the whole string, earlier text included: 10 characters plus the 12
  // appended here, with a limit of 15, are cut within the new entry. A negative limit counts as 0
  // and leaves an empty string.
  kennungen = Utf8ErsteZeichen(kennungen + (m_parameter.Drainback ? "DrainBack=1;" : "DrainBack=0;"),
                               static_cast<size_t>(std::max(maxLaenge, 0)));
}
