// The solar system for space-heating support as a component: creation of
// its six places, binding, defaults, the preparation and set-up of a run,
// the annual summary, the exchange ids, its line in the load list and its
// part of the report.
#include "plugins/plantlib/satypa_nurhzg.h"

#include <cstring>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t Klassenindex = 20;  // row of plantlib's class table
constexpr const char* Klassenname = "TSAtypA_Nur_Hzg";
constexpr const char* Merkmale = "WW=0;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0";

constexpr int32_t DialogDatenimport = -299;

}  // namespace

TAbstractKomp* TSAtypA_Nur_Hzg::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

bool TSAtypA_Nur_Hzg::vollstaendig() const {
  for (const TAbstractKomp* k : {Wetterkomponente, m_heizwaerme, m_kollektorfeld, m_kessel, m_heizkreis, m_puffer})
    if (k == nullptr) return false;
  return true;
}

void TSAtypA_Nur_Hzg::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                           int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  // The places are gone (a load fills them anew); so are the bindings.
  Wetterkomponente = m_heizwaerme = m_kollektorfeld = m_kessel = m_heizkreis = m_puffer = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  const auto ergebnis = [this](int32_t art, const char* langname, const char* kurzname) {
    fuegeErgebnisHinzu(m_ergrecs, art, ErgrecImmerAusgeben, _(langname), kurzname, 0);
  };
  ergebnis(6, N_("Einsparung HeizoEl"), N_("Einsp. HeizoEl"));
  ergebnis(10, N_("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"));
  ergebnis(5, N_("Deckung Gesamt"), N_("Deckung Ges."));
  ergebnis(5, N_("Systemnutzungsgrad"), N_("Nutzungsgrad"));
  ergebnis(1, N_("Energie Solarsystem an Heizung"), N_("E Solar Hzg"));
  ergebnis(1, N_("Energie Zusatzheizung"), N_("E-ZusatzHzg"));
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  if (!voll) return;

  SetzeSystemkennung(Kennung, name, Klassenname, Klassenindex, Merkmale);
  for (const TPlatzregel& p : SATypANurHzgPlaetze) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  setzekomponenten();
}

std::span<const TPlatzregel> TSAtypA_Nur_Hzg::Platzregeln() const { return SATypANurHzgPlaetze; }

void TSAtypA_Nur_Hzg::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) m_parameter.TUmgebung = 20.0;
}

void TSAtypA_Nur_Hzg::setzekomponenten() {
  Wetterkomponente = platz(NurHzgPlatzWetter);
  m_heizwaerme = platz(NurHzgPlatzHeizwaerme);
  m_kollektorfeld = platz(NurHzgPlatzKollektorfeld);
  m_kessel = platz(NurHzgPlatzKessel);
  m_heizkreis = platz(NurHzgPlatzHeizkreis);
  m_puffer = platz(NurHzgPlatzPuffer);
  BindeHeizungspuffer(*this, m_puffer);
}

void TSAtypA_Nur_Hzg::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                            TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TSAtypA_Nur_Hzg::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  if (id == DatenIdRaumtemperatur && daten != nullptr)
    std::memcpy(&m_parameter.TUmgebung, daten, sizeof m_parameter.TUmgebung);
}

void TSAtypA_Nur_Hzg::getparams(TSatz daten) {
  TStdSA::getparams(daten);
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) lauf->Weitere[0] = 0;
}

void TSAtypA_Nur_Hzg::getmaininfo(TMainInfo& info) {
  const auto quotient = [this](TErgebnis i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(ErgDeckung, info.DeckungGes);
  quotient(ErgNutzungsgrad, info.Nutzungsgrad);
  info.ESolarHzg = m_ergrecs[ErgSolarHzg]->Jahr;
  const int32_t einsparung = FindeErgrec(m_ergrecs, m_brennstoff.EinsparungKurz.str(), true);
  // The saving of this system divides by the lower heating value in every
  // step.
  if (einsparung >= 0)
    TrageEinsparungEin(info, *m_ergrecs[static_cast<size_t>(einsparung)], m_brennstoff, info.ESolarHzg,
                       m_brennstoff.Heizwert, Systemdatenblock());
  else
    info.Brennstoff = m_brennstoff;
  info.CO2Einsparung = m_ergrecs[ErgCO2]->Jahr;

  info.TrennungWW_hzg_nichtmgl = true;
  info.PufferSpohne = false;
  info.Heizungohne = false;
  info.WWSp2ohne = true;
  info.WWohne = true;
  info.Speicherumschichtung = false;
  info.SBTyp = 0;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = true;

  for (TAbstractKomp* k : {m_kollektorfeld, m_heizwaerme, m_heizkreis, Wetterkomponente, m_kessel, m_puffer})
    if (k != nullptr) k->getmaininfo(info);
  TStdSA::getmaininfo(info);
}

void TSAtypA_Nur_Hzg::vorausrechne(void* daten, bool& bereit, void*) {
  TDatenimportRec* messdaten = &Systemdatenblock().Datenimport;
  if (!MeldeLeerenPlatz(*this) || !BereiteWetterVor(*Wetterkomponente, daten, messdaten, m_wetter)) {
    bereit = false;
    return;
  }
  // The heat demand takes measured hourly values from the system's import.
  m_heizwaerme->setparams(&m_wetter);
  m_heizwaerme->vorausrechne(daten, bereit, messdaten);
  if (bereit) BereiteFeldOhneWTVor(*m_kollektorfeld, m_feldkonfig, m_wetter, daten, bereit);
}

void TSAtypA_Nur_Hzg::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypA_Nur_Hzg: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  m_raum = m_parameter.TUmgebung;
  // The weather hands the climate to the components before they are set up.
  Wetterkomponente->initrechne(voll, nullptr);
  Wetterkomponente->getparams(&m_wetter);
  seturkompdata(DatenIdWetter, &m_wetter);

  RichteHeizungEin(*m_heizwaerme, m_heizdaten, *m_heizkreis, m_heizkreisAuslegung, voll);
  m_parameter.HeizkreisflagA = m_heizkreisAuslegung.HTAktiv;
  m_parameter.HeizkreisflagB = m_heizkreisAuslegung.NTAktiv;

  m_kollektorflaeche = 0.0;
  m_kollektorfeld->initrechne(voll, &m_kollektorflaeche);

  // The boiler serves the building's heat load alone.
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung3 = m_heizdaten.Normwaermestrombedarf;
  m_kesselAuslegung.Volumenstromregelung = 0;
  m_kessel->initrechne(voll, &m_kesselAuslegung);

  const TSystemdaten& block = Systemdatenblock();
  m_brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : m_kesselAuslegung.Brennstoff;
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);

  m_pufferAuslegung = TWWSpeicherAnlagendaten{};
  m_pufferAuslegung.Kollektorflaeche = m_kollektorflaeche;
  m_puffer->initrechne(voll, &m_pufferAuslegung);

  // The load list shows the system as one for heating alone, which the
  // result charts treat as heating support.
  TSystemdaten& dienste = Systemdatenblock();
  dienste.DienstWW = 0;
  dienste.DienstHzg = 0;
  dienste.DienstPW = 1;
  TStdSA::initrechne(voll, daten);
  if (voll) setzeSchrittsaetzeZurueck();
}

// A run starts from rest: the field may not charge before the buffer has
// reported (its collector sensor reads hot), nobody asks the boiler for
// heat, the boiler at 40 °C and off.
void TSAtypA_Nur_Hzg::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  m_schritt.Kollektorfeld.Freigabe = 0;
  SetzeTankZurueck(m_schritt.Puffer);
  SetzeKesselZurueck(m_schritt.Kessel);
}

void TSAtypA_Nur_Hzg::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog("TSAtypA_nur_HzgDlg", *this, code, daten);
}

// Only the type itself sets its code; a class that reuses it keeps its own.
bool TSAtypA_Nur_Hzg::getladeinfoZeile(Ladeinfo& info) {
  if (Kennung.Klassenname.str() == Klassenname) {
    Kennung.BildnameFest = 0;
    Kennung.Typ = m_parameter.Schemavariante != 0 ? "A8.1" : "A8";
  }
  return TStdSA::getladeinfoZeile(info);
}

void TSAtypA_Nur_Hzg::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung, _("Solaranlage mit einem Heizungspufferspeicher zur HeizungsunterstuEtzung."),
                      bericht);
}
