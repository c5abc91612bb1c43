// The firm system GAC1 as a component: its identity, its seven results,
// the firm's default components, the binding of consumer and store, the
// scheme code, the preparation and set-up of a run with the check of the
// design flows, the summary, the report, the quick design and the dialog.
#include "plugins/largeplantlib/sagac1.h"

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/einsparung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/largeplantlib/klassentabelle.h"
#include "plugins/largeplantlib/sagac2teile.h"
#include "plugins/largeplantlib/saorvatb.h"
#include "plugins/plantlib/pufferanlage.h"

static_assert(offsetof(TSAOrvatBdata, Umgebungstemperatur) == PufferblockRaumtemperatur);

namespace {

constexpr int32_t DialogDatenimport = -299;
constexpr double LiterProKubikmeter = 1000.0;

}  // namespace

void TSAGAC1::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                   int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = heizwaerme = heizkreis = pufferspeicher = kessel = FWstation = nullptr;
  wwverbraucher = kollfeld = wwbereiterundHzg = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  // The station's heat is a result only: the field supplies the balance
  // and the station's boiler the auxiliary heat.
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckung Gesamt"), N_("Deckung Ges."), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser"), N_("Deckung WW"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Warmwasser"), N_("E Solar WW"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Heizung"), N_("E Solar Hzg"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecNichtAusgeben, _("Kollkreis an Puffer"), N_("Koll an Puff"), 0);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  Kennung.Hersteller = GAC2Hersteller;
  Kennung.ReserveFlag = GAC2Firmenmarke;
  setSystemFirmenkennung(GAC2Hersteller);
  if (!voll) return;
  Systemdatenblock().Optionen = GAC2Komponentenfilter;
  Kennung.Typ = SAGAC1Typkennung(true, GAC2Hersteller, "");
  const TKlassenEintrag& zeile = Grossanlagenzeile(ZeileGAC1);
  richteKennungUndPlaetzeEin(name, zeile.Klassenname, ZeileGAC1, GAC2Hersteller, SAGAC1Merkmale);
}

void TSAGAC1::setzekomponenten() {
  Wetterkomponente = platz(GAC1PlatzWetter);
  wwverbraucher = platz(GAC1PlatzVerbraucher);
  heizwaerme = platz(GAC1PlatzHeizwaerme);
  kollfeld = platz(GAC1PlatzKollektorfeld);
  pufferspeicher = platz(GAC1PlatzSpeicher);
  wwbereiterundHzg = platz(GAC1PlatzStation);
  if (wwverbraucher != nullptr) wwverbraucher->setparams(&m_verbraucherEinstellung);
  if (pufferspeicher != nullptr) {
    m_speicherKonfiguration = SAGAC1Speicherkonfiguration();
    pufferspeicher->setparams(&m_speicherKonfiguration);
    uint8_t fuehler = GAC1MitFuehlern;
    pufferspeicher->seturkompdata(GAC1SpeicherIdFuehler, &fuehler);
    pufferspeicher->seturkompdata(GAC2SpeicherIdHeizung, nullptr);
    pufferspeicher->setAnzeigename(GAC2Speicheroptionen);
  }
  if (GleichOhneGross(Kennung.Hersteller.str(), GAC1Marbeck)) setSystemFirmenkennung(GAC1Marbeck);
  setzeMarkierung(GAC2Markierung);
}

// The base's defaults clear the option text; the firm's components stay
// in it and are named once more.
void TSAGAC1::setzedefaultwerte(int32_t modus, void* daten) {
  const std::string filter = Systemdatenblock().Optionen.str();
  TStdSA::setzedefaultwerte(modus, daten);
  Systemdatenblock().Optionen = GAC2FilterMitAnhang(filter);
  if (modus == 0) SetzeSAOrvatBVorgaben(m_parameter);
  if (modus == 3 && daten != nullptr) m_parameter.Heizung = static_cast<const Vorgabesatz*>(daten)->HzgP > 0.0;
}

bool TSAGAC1::getladeinfoZeile(Ladeinfo& info) {
  const std::string bisher = Kennung.Typ.str();
  Kennung.BildnameFest = 0;
  Systemdatenblock().DienstWW = 1;
  Systemdatenblock().DienstHzg = m_parameter.Heizung;
  Kennung.Typ = SAGAC1Typkennung(m_parameter.Heizung != 0, Kennung.Hersteller.str(), bisher);
  TStdSA::getladeinfoZeile(info);
  return true;
}

bool TSAGAC1::vollstaendig() const {
  for (size_t i = 0; i < GAC1PlatzLeer; ++i)
    if (platz(i) == nullptr) return false;
  return true;
}

// A run with an empty place, the store's above all, is refused before it
// starts: every step hands values from place to place.
void TSAGAC1::vorausrechne(void* daten, bool& bereit, void*) {
  TDatenimportRec* messdaten = &Systemdatenblock().Datenimport;
  if (!MeldeLeerenPlatzAusser(*this, GAC1PlatzLeer) ||
      !BereiteWetterVor(*Wetterkomponente, daten, messdaten, m_wetter)) {
    bereit = false;
    return;
  }
  wwverbraucher->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  heizwaerme->setparams(&m_wetter);
  heizwaerme->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  bereiteKollektorfeldVor(*kollfeld, m_feldkonfig, WTOptionOhne, daten, bereit);
}

void TSAGAC1::initrechne(bool voll, void* daten) {
  if (!PlaetzeFuerEinrichtung(vollstaendig(), Kennung.Klassenname.str().c_str())) return;
  const double raum = m_parameter.Umgebungstemperatur;
  richteWetterEin(voll);

  // The consumer mixes within the station's switch-on offset.
  TWWBereiterKennwerte kennwerte;
  wwbereiterundHzg->getparams(&kennwerte);
  m_wwAuslegung = TWWAuslegung{};
  m_wwAuslegung.Temperaturversatz = kennwerte.Wert;
  m_wwAuslegung.Umgebungstemperatur = raum;
  wwverbraucher->initrechne(voll, &m_wwAuslegung);
  m_heizdaten = Heizdaten{};
  heizwaerme->initrechne(voll, &m_heizdaten);
  m_parameter.Heizung = m_heizdaten.Normwaermestrombedarf > 0.0 ? 1 : 0;

  // The field gets an exchanger only when the store has none inside.
  TSpeicher03Eckwerte speicher{};
  pufferspeicher->getparams(&speicher);
  m_feldNachSpeicher = TKollektorfeldKonfig{};
  m_feldNachSpeicher.WTOption = speicher.InternerWT != 0 ? WTOptionOhne : WTOptionMit;
  kollfeld->setparams(&m_feldNachSpeicher);
  m_kollektorflaeche = 0.0;
  kollfeld->initrechne(voll, &m_kollektorflaeche);

  richteStationEin(voll, m_wwAuslegung);
  kollfeld->initrechne(voll, &m_kollektorflaeche);

  if (voll) {
    const std::string warnung =
        SAGAC1Durchflusswarnung(m_stationStart.MHzAuslegung, m_stationStart.PVolumenstromAus,
                                m_speicherKopplung.Gesamtvolumen * LiterProKubikmeter);
    if (!warnung.empty()) MeldungsDialog(warnung, mtWarning, mbOKOnly, 0, mbOK);
  }

  Systemdatenblock().DienstWW = 1;
  Systemdatenblock().DienstHzg = m_parameter.Heizung;
  TStdSA::initrechne(voll, daten);
  if (voll) setzeSchrittsaetzeZurueck();
}

// The station on the consumer's design, the system's reference fuel and
// the building's heat load; the store on the field's area, the hot water's
// set and cold temperatures and the station's heating; the station again
// on the store's switching differences.
void TSAGAC1::richteStationEin(bool voll, const TWWAuslegung& ww) {
  const TSystemdaten& block = Systemdatenblock();
  TWWBereitungHzgStart& st = m_stationStart;
  st = TWWBereitungHzgStart{};
  static_cast<TWWBereitungStart&>(st) = WWBereitungsstart(ww);
  st.VMaxStunde = ww.MaxStundenvolumen;
  st.BrennstoffVorgegeben = block.Referenzflag;
  st.Brennstoff = block.Referenzbrennstoff;
  st.NutzungsgradAnlage = block.Referenznutzungsgrad;
  st.HzLast = m_heizdaten.Normwaermestrombedarf;
  st.HzWert = m_heizdaten.Raumtemperatur;
  wwbereiterundHzg->initrechne(voll, &st);

  TSpeicher03Kopplung& k = m_speicherKopplung;
  k = TSpeicher03Kopplung{};
  k.Kollektorflaeche = m_kollektorflaeche;
  k.Anlagenwert8 = ww.Solltemperatur;
  k.Anlagenwert16 = ww.MinKaltwasser;
  k.MitHeizung = st.HzKreise > 0 ? 1 : 0;
  // Two flags of the system's own; the store reads neither.
  k.Anlagenteil25[0] = 0;
  k.Anlagenteil25[1] = 1;
  pufferspeicher->initrechne(voll, &k);

  st.DTAus = k.DeltaTausWW;
  st.DTEin = k.DeltaTeinWW;
  st.DTHzAus = k.DeltaTausHzg;
  st.DTHzEin = k.DeltaTeinHzg;
  wwbereiterundHzg->initrechne(voll, &st);
}

void TSAGAC1::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  TKesselSchritt kessel{};
  StartePufferschritt(m_schritt.Speicher, kessel, m_parameter.Umgebungstemperatur);
  m_schritt.Kollektorfeld.Freigabe = 0;
  m_schritt.Station.TWarmAus = 50.0;
}

void TSAGAC1::getmaininfo(TMainInfo& info) {
  const auto quotient = [this](size_t i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(ErgDeckungWW, info.DeckungWW);
  quotient(ErgDeckungGes, info.DeckungGes);
  quotient(ErgNutzungsgrad, info.Nutzungsgrad);
  info.ESolarWW = m_ergrecs[ErgSolarWW]->Jahr;
  info.ESolarHzg = m_ergrecs[ErgSolarHzg]->Jahr;
  for (TAbstractKomp* kind : {Wetterkomponente, wwverbraucher, heizwaerme, kollfeld, pufferspeicher, wwbereiterundHzg})
    if (kind != nullptr) kind->getmaininfo(info);
  // The station's boiler saves the fuel: its first result is the saving,
  // counted from the station's solar heat to hot water and heating.
  if (wwbereiterundHzg != nullptr && !wwbereiterundHzg->getErgrecListe().empty())
    TrageEinsparungEin(info, *wwbereiterundHzg->getErgrecListe().front(), info.Brennstoff,
                       info.ESolarWW + info.ESolarHzg, Einsparungsheizwert(Systemdatenblock(), info.Brennstoff),
                       Systemdatenblock());
  info.Heizungohne = m_parameter.Heizung == 0;
  info.TrennungWW_hzg_nichtmgl = false;
  info.PufferSpohne = false;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;
  info.SBTyp = 0.0;
  TStdSA::getmaininfo(info);
}

void TSAGAC1::bilanzpruefen(void* daten) { PruefeBereiteranlagenbilanz(*this, daten, true); }

void TSAGAC1::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  TStdSA::FillEnergieSchema(schema, info);
}

void TSAGAC1::TSSchnellauslegung(int32_t modus, void* daten) {
  if (modus != 1 || daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  assi.Variantenname = Kennung.Name;
  assi.Merkmale = Kennung.Optionen;
  Schnellauslegungen({Wetterkomponente}, 1, daten);
}

void TSAGAC1::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog(DialogSAGAC1, *this, code, daten);
}

void TSAGAC1::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung, _("Solaranlage mit bivalenten Warmwasserspeicher zur Trinkwarmwasserbereitung."),
                      bericht);
}

void TSAGAC1::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}
