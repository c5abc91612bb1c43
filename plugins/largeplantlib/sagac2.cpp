// The firm system GAC2 as a component: its identity, its seven results,
// the firm's default components, the binding of the general store, the
// set-up of the store and the field, the scheme code, the report, the
// summary and the balance check.
#include "plugins/largeplantlib/sagac2.h"

#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/largeplantlib/klassentabelle.h"
#include "plugins/plantlib/pufferanlage.h"

void TSAGAC2::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                   int32_t y) {
  beginneKataloginit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter);
  RegistriereSchrittzustand(&m_speicher, sizeof m_speicher);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser+Zirkulation"),
                     N_("Deckung WW+Zirk"), 0);
  Kennung.Typ = SAGAC2Typkennung(true);
  if (voll) {
    const TKlassenEintrag& zeile = Grossanlagenzeile(ZeileGAC2);
    richteKennungUndPlaetzeEin(name, zeile.Klassenname, ZeileGAC2, GAC2Hersteller, SAOrvatA2Merkmale);
    Systemdatenblock().Optionen = GAC2Komponentenfilter;
  }
  Kennung.Hersteller = GAC2Hersteller;
  Kennung.ReserveFlag = GAC2Firmenmarke;
  setSystemFirmenkennung(GAC2Hersteller);
  registriereKorrekturinhalt();
}

// The base's defaults clear the option text; the firm's components stay
// in it and are named once more.
void TSAGAC2::setzedefaultwerte(int32_t modus, void* daten) {
  const std::string filter = Systemdatenblock().Optionen.str();
  TStdSA::setzedefaultwerte(modus, daten);
  Systemdatenblock().Optionen = GAC2FilterMitAnhang(filter);
  if (modus != 0) return;
  TSAOrvatA2data& p = m_parameter;
  p.Umgebungstemperatur = 20.0;
  p.WWVorrang = 0;
  p.HTAnbindung = 1;
  p.NTAnbindung = 2;
  p.WWAnbindung = 1;
  p.Merker16 = 1;
}

OrvatKonfiguration TSAGAC2::speicherkonfiguration(bool heizung) const { return SAGAC2Speicherkonfiguration(heizung); }

void TSAGAC2::setzekomponenten() {
  TKatalogpufferanlage::setzekomponenten();
  if (pufferspeicher != nullptr) {
    pufferspeicher->seturkompdata(GAC2SpeicherIdHeizung, nullptr);
    pufferspeicher->setAnzeigename(GAC2Speicheroptionen);
  }
  setzeMarkierung(GAC2Markierung);
}

// A store with its own exchanger inside leaves the field without one; the
// field is offered matched flow when the store charges through a lance.
void TSAGAC2::richteFeldNachSpeicherEin() {
  TSpeicher03Eckwerte speicher{};
  pufferspeicher->getparams(&speicher);
  m_feldNachSpeicher = TKollektorfeldKonfig{};
  m_feldNachSpeicher.WTOption = speicher.InternerWT != 0 ? WTOptionOhne : WTOptionMit;
  m_feldNachSpeicher.MatchedFlowAngeboten = speicher.Lanze;
  kollfeld->setparams(&m_feldNachSpeicher);
}

void TSAGAC2::richteSpeicherEin(bool voll, const TWWAuslegung& ww) {
  TSpeicher03Kopplung& k = m_speicherKopplung;
  k = TSpeicher03Kopplung{};
  k.Kollektorflaeche = m_kollektorflaeche;
  k.Anlagenwert8 = ww.Solltemperatur;
  k.Anlagenwert16 = ww.MinKaltwasser;
  k.MitHeizung = heizzweig() ? 1 : 0;
  // Two flags of the system's own, set; the tank reads neither.
  k.Anlagenteil25[0] = k.Anlagenteil25[1] = 1;
  pufferspeicher->initrechne(voll, &k);
}

void TSAGAC2::setzeSchrittsaetzeZurueck() {
  TKatalogpufferanlage::setzeSchrittsaetzeZurueck();
  m_speicher = TSpeicher03Schritt{};
  StartePufferschritt(m_speicher, m_schritt.Kessel, raumtemperatur());
}

bool TSAGAC2::getladeinfoZeile(Ladeinfo& info) {
  Systemdatenblock().DienstWW = 1;
  Systemdatenblock().DienstHzg = heizzweig() ? 1 : 0;
  Kennung.BildnameFest = 0;
  Kennung.Typ = SAGAC2Typkennung(heizzweig());
  TStdSA::getladeinfoZeile(info);
  return true;
}

void TSAGAC2::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }

void TSAGAC2::getmaininfo(TMainInfo& info) {
  TSAOrvatA2::getmaininfo(info);
  info.TrennungWW_hzg_nichtmgl = heizzweig();
  info.Heizungohne = !heizzweig();
}

void TSAGAC2::bilanzpruefen(void* daten) {
  PruefePufferbilanz(
      *this, [](const TBilanzwert& wert) { return wert("G Bezug, Versch."); }, m_brennstoff, daten, "E-KK",
      [](Bilanzpruefsatz& satz, const TBilanzwert& wert) { satz.Deckungsanteil = wert("Deckung WW"); });
}

void TSAGAC2::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  TStdSA::FillEnergieSchema(schema, info);
}

void TSAGAC2::showdialog(int32_t& code, void* daten) { oeffneSystemdialog(code, daten, DialogSAGAC2); }
