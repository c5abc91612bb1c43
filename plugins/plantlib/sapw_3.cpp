// The process-heat system without store as a component: creation of its
// four places, binding with the boiler out of use, defaults, loading, the
// preparation and set-up of a run, the annual summary, its energy balance
// and the exchange ids.
#include "plugins/plantlib/sapw_3.h"

#include <cstring>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/brennstoffabruf.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/prozesswaermeanlage.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/basis/verwaltungsflags.h"

namespace {

constexpr int32_t Klassenzeile = 24;
constexpr const char* Merkmale = "WW=0;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0;ProzW=1";
constexpr const char* Schemacode = "A15";
constexpr const char* Dialog = "TSAPW_3DLG";
// The fuel of a new system's own fuel data: number 1 of the fuel list.
constexpr int32_t Brennstoffnummer = 1;
constexpr double SekundenProStunde = 3600.0;  // the results' Wh in J

}  // namespace

static_assert(offsetof(TSAPW_3data, Umgebungstemperatur) == 0);

void TSAPW_3::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                   int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = kollfeld = pwaerme = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  // The field's heat is the balance's input already, the load's its output.
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energielieferung Solarsystem"), N_("E-Solar"), 0);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  if (!voll) return;
  SetzeSystemkennung(Kennung, name, Klassenname, Klassenzeile, Merkmale);
  Kennung.Typ = Schemacode;
  for (const TPlatzregel& p : Platzregeln()) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  setzekomponenten();
}

std::span<const TPlatzregel> TSAPW_3::Platzregeln() const { return SAPW_3Plaetze; }

void TSAPW_3::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter = TSAPW_3data{};
  m_parameter.Umgebungstemperatur = 20.0;
  TSystemdaten& block = Systemdatenblock();
  block.Referenzflag = 1;
  if (HoleBrennstoffNachIndex(Brennstoffnummer, block.Referenzbrennstoff)) block.Brennstoff2 = block.Referenzbrennstoff;
}

void TSAPW_3::getparams(TSatz daten) {
  if (!daten.Leer()) TStdSA::getparams(daten);
}

TAbstractKomp* TSAPW_3::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

void TSAPW_3::setzekomponenten() {
  Wetterkomponente = platz(PW3PlatzWetter);
  kollfeld = platz(PW3PlatzKollektorfeld);
  pwaerme = platz(PW3PlatzLast);
  // The boiler stays in its place for the files, listed and reached by
  // nobody; the system keeps no reference to it.
  if (TAbstractKomp* kessel = platz(PW3PlatzKessel)) LoescheVerwaltungsflags(*kessel, true);
}

void TSAPW_3::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                    TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TSAPW_3::ladeUnterkomponenten(bool mitUnterkomponenten, TKomponentenpuffer& puffer) {
  if (Kennung.AnzahlUnterkomponenten == static_cast<int32_t>(SAPW_3Plaetze.size() + 1))
    Kennung.AnzahlUnterkomponenten = static_cast<int32_t>(SAPW_3Plaetze.size());
  TStdSA::ladeUnterkomponenten(mitUnterkomponenten, puffer);
}

// A run with an empty place (but the boiler's) is refused before it starts:
// every step hands values from place to place.
void TSAPW_3::vorausrechne(void* daten, bool& bereit, void*) {
  TDatenimportRec* messdaten = &Systemdatenblock().Datenimport;
  if (!MeldeLeerenPlatzAusser(*this, PW3PlatzKessel) ||
      !BereiteWetterVor(*Wetterkomponente, daten, messdaten, m_wetter)) {
    bereit = false;
    return;
  }
  // The load has no store to draw from: the field brings its own exchanger.
  m_feldkonfig = TKollektorfeldKonfig{};
  m_feldkonfig.Wetter = &m_wetter;
  m_feldkonfig.WTOption = WTOptionMit;
  kollfeld->setparams(&m_feldkonfig);
  kollfeld->vorausrechne(daten, bereit, nullptr);
  if (!bereit) return;
  // The type has no measured-data import: the load gets none.
  pwaerme->vorausrechne(daten, bereit, nullptr);
}

void TSAPW_3::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAPW_3: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  Wetterkomponente->initrechne(voll, nullptr);
  TWetterDaten wetter;
  Wetterkomponente->getparams(&wetter);
  seturkompdata(DatenIdWetter, &wetter);
  // The field keeps where the area lies and reads it in its steps.
  m_kollektorflaeche = 0.0;
  kollfeld->initrechne(voll, &m_kollektorflaeche);
  pwaerme->initrechne(voll, nullptr);
  TSystemdaten& block = Systemdatenblock();
  block.DienstWW = 0;
  block.DienstHzg = 0;
  block.DienstPW = 1;
  TStdSA::initrechne(voll, daten);
  if (voll) m_schritt = TSchrittsaetze{};
}

void TSAPW_3::getmaininfo(TMainInfo& info) {
  info.ESolarWW = m_ergrecs.front()->Jahr;
  for (TAbstractKomp* kind : {Wetterkomponente, kollfeld})
    if (kind != nullptr) kind->getmaininfo(info);
  // The solar heat stands for fuel burnt at the block's efficiency, counted
  // by the fuel's lower heating value: an amount of fuel, or for a fuel
  // counted in energy Wh as the heat.
  const TSystemdaten& block = Systemdatenblock();
  const TBrennstoffRecord& brennstoff = block.Referenzbrennstoff;
  if (block.Referenzflag != 0 && block.Referenznutzungsgrad > 0.0 && brennstoff.Heizwert > 0.0) {
    const double brennstoffenergie = info.ESolarWW / block.Referenznutzungsgrad * SekundenProStunde;  // [J]
    const bool inWh = EinsparungInWh(brennstoff.Einheitencode);
    info.BrennstoffEinsparung = brennstoffenergie / brennstoff.Heizwert / (inWh ? SekundenProStunde : 1.0);
    info.CO2Einsparung = brennstoff.CO2Emission * brennstoffenergie;
    info.Brennstoff = brennstoff;
    info.EinsparungHeizwert = brennstoff.Heizwert;
    info.EinsparungNutzungsgrad = block.Referenznutzungsgrad;
    info.EinsparungReferenzanlage = true;
  }
  if (pwaerme != nullptr) pwaerme->getmaininfo(info);
  info.WWBereitschaftsspeicherohne = true;
  info.PufferSpohne = true;
  info.WWohne = true;
  info.Heizungohne = true;
  info.Nachheizungohne = true;
  info.WWSp2ohne = true;
  info.SBTyp = 0.0;
  // The system's efficiency as every system reports it: the solar heat over
  // the irradiation on the collectors' reference area.
  info.Nutzungsgrad = info.GKollektor > 0.0 ? info.ESolarWW / info.GKollektor : 0.0;
  TStdSA::getmaininfo(info);
}

void TSAPW_3::bilanzpruefen(void* daten) { PruefeProzesswaermebilanz(*this, daten, nullptr); }

// The collector side from the field's loop, the process heat from the load;
// a missing place or record raises QuelException.
TEnergiebilanz TSAPW_3::energiebilanz() {
  TEnergiebilanz w{};
  FuelleKollektorbilanz(kollfeld, w);
  w[57] = JahreswertVon(pwaerme, "ProzesswaErme100", "E-PW");
  w[3] = w[57] + w[5] + w[4];
  return w;
}

void TSAPW_3::geturkompdata(uint8_t id, void* daten) {
  if (id == DatenIdSekundaerstromVorgegeben) {
    if (daten != nullptr) *static_cast<uint8_t*>(daten) = 1;
    return;
  }
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten == nullptr) return;
  const TEnergiebilanz w = energiebilanz();
  std::memcpy(daten, w.data(), sizeof w);
}

void TSAPW_3::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  if (id == DatenIdRaumtemperatur && daten != nullptr)
    std::memcpy(&m_parameter.Umgebungstemperatur, daten, sizeof m_parameter.Umgebungstemperatur);
}

bool TSAPW_3::getladeinfoZeile(Ladeinfo& info) {
  if (Kennung.Klassenname.str() == Klassenname) {
    Kennung.BildnameFest = 0;
    Kennung.Typ = Schemacode;
  }
  TStdSA::getladeinfoZeile(info);
  return false;
}

void TSAPW_3::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  FuelleEnergieSchema(schema, energiebilanz(), nullptr);
}

void TSAPW_3::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }

void TSAPW_3::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog(Dialog, *this, code, daten);
  if (code % DialogParameterGeaendert == DialogOK || code >= DialogParameterGeaendert) {
    TPunkt ende;
    initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, ende, true);
  }
}
