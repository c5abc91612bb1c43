// The large system B as a component: creation of its six places, its four
// results, the binding of consumer, store and preparer, defaults, the
// scheme code, the preparation and set-up of a run, the report, the quick
// design and the dialog.
#include "plugins/largeplantlib/saorvatb.h"

#include <cstring>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/largeplantlib/grossanlagenbericht.h"
#include "plugins/largeplantlib/klassentabelle.h"
#include "plugins/plantlib/katalogtank.h"
#include "plugins/plantlib/pufferanlage.h"

static_assert(offsetof(TSAOrvatBdata, Umgebungstemperatur) == PufferblockRaumtemperatur);

namespace {

constexpr int32_t DialogDatenimport = -299;
// Mode 3 turns the storage days of a reachable target fraction into the
// buffer's volume and that into the second store's [l].
constexpr double ZusatzSpeichertage = 1.5;
constexpr double ErsterSpeicheranteil = 0.5, ZweiterSpeicheranteil = 2.0;

}  // namespace

void TSAOrvatB::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                     int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = heizwaerme = heizkreis = pufferspeicher = kessel = FWstation = nullptr;
  wwverbraucher = kollfeld = wwbereiter = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  // The preparer's heat is a result only: the field supplies the balance
  // and the preparer's boiler the auxiliary heat.
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser"), N_("Deckung WW"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Warmwasser"), N_("E Solar WW"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"), 0);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  Kennung.Hersteller = "Standard";
  if (voll) {
    const TKlassenEintrag& zeile = Grossanlagenzeile(ZeileOrvatB);
    richteKennungUndPlaetzeEin(name, zeile.Klassenname, ZeileOrvatB, "Standard", SAOrvatBMerkmale);
  }
}

void TSAOrvatB::setzekomponenten() {
  Wetterkomponente = platz(OrvatBPlatzWetter);
  wwverbraucher = platz(OrvatBPlatzVerbraucher);
  kollfeld = platz(OrvatBPlatzKollektorfeld);
  pufferspeicher = platz(OrvatBPlatzSpeicher);
  wwbereiter = platz(OrvatBPlatzBereiter);
  if (wwverbraucher != nullptr) wwverbraucher->setparams(&m_verbraucherEinstellung);
  if (pufferspeicher != nullptr) {
    m_speicherKonfiguration = SAOrvatBSpeicherkonfiguration();
    pufferspeicher->setparams(&m_speicherKonfiguration);
    pufferspeicher->setAnzeigename(SAOrvatBSpeicherfilter);
  }
  if (wwbereiter != nullptr) wwbereiter->setAnzeigename(SAOrvatBBereiterfilter);
  // The scheme code follows a preparer put in place at once.
  leseWWBereitungsart();
}

void TSAOrvatB::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) SetzeSAOrvatBVorgaben(m_parameter);
  if (modus == 3) leseWWBereitungsart();
}

void TSAOrvatB::leseWWBereitungsart() {
  if (wwbereiter == nullptr) return;
  TWWBereiterKennwerte werte;
  wwbereiter->getparams(&werte);
  m_parameter.WWBereitungsart = werte.Variante;
}

// The class-name test leaves a child's code (A3's) alone.
bool TSAOrvatB::getladeinfoZeile(Ladeinfo& info) {
  Kennung.BildnameFest = 0;
  if (Kennung.Klassenname.str().find("OrvatB") != std::string::npos)
    Kennung.Typ = SAOrvatBTypkennung(m_parameter.WWBereitungsart, Kennung.Typ.str());
  TStdSA::getladeinfoZeile(info);
  return true;
}

bool TSAOrvatB::vollstaendig() const {
  for (size_t i = 0; i < OrvatBPlatzLeer; ++i)
    if (platz(i) == nullptr) return false;
  return true;
}

void TSAOrvatB::vorausrechne(void* daten, bool& bereit, void*) {
  TDatenimportRec* messdaten = &Systemdatenblock().Datenimport;
  if (!MeldeLeerenPlatzAusser(*this, OrvatBPlatzLeer) ||
      !BereiteWetterVor(*Wetterkomponente, daten, messdaten, m_wetter)) {
    bereit = false;
    return;
  }
  wwverbraucher->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  bereiteKollektorfeldVor(*kollfeld, m_feldkonfig, WTOptionMit, daten, bereit);
}

void TSAOrvatB::initrechne(bool voll, void* daten) {
  if (!PlaetzeFuerEinrichtung(vollstaendig(), Kennung.Klassenname.str().c_str())) return;
  const double raum = m_parameter.Umgebungstemperatur;
  richteWetterEin(voll);

  // The consumer mixes within the preparer's switch-on offset.
  TWWBereiterKennwerte kennwerte;
  wwbereiter->getparams(&kennwerte);
  m_wwAuslegung = TWWAuslegung{};
  m_wwAuslegung.Temperaturversatz = kennwerte.Wert;
  m_wwAuslegung.Umgebungstemperatur = raum;
  wwverbraucher->initrechne(voll, &m_wwAuslegung);

  m_kollektorflaeche = 0.0;
  kollfeld->initrechne(voll, &m_kollektorflaeche);

  // The preparer's savings count in the system's reference fuel when the
  // system data block compares with one.
  const TWWAuslegung& ww = m_wwAuslegung;
  const TSystemdaten& block = Systemdatenblock();
  m_bereiterStart = WWBereitungsstart(ww);
  m_bereiterStart.Ungelesen = ww.MaxTagesvolumen;
  m_bereiterStart.BrennstoffVorgegeben = block.Referenzflag;
  m_bereiterStart.Brennstoff = block.Referenzbrennstoff;
  m_bereiterStart.NutzungsgradAnlage = block.Referenznutzungsgrad;
  wwbereiter->initrechne(voll, &m_bereiterStart);

  m_speicherAuslegung = OrvatAuslegung{};
  m_speicherAuslegung.Kollektorflaeche = m_kollektorflaeche;
  m_speicherAuslegung.WWSolltemperatur = ww.Solltemperatur;
  m_speicherAuslegung.Verbrauch = ww.Tagesvolumen;
  pufferspeicher->initrechne(voll, &m_speicherAuslegung);

  leseWWBereitungsart();
  Systemdatenblock().DienstWW = 1;
  Systemdatenblock().DienstHzg = 0;
  TStdSA::initrechne(voll, daten);
  if (voll) setzeSchrittsaetzeZurueck();
}

void TSAOrvatB::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  SetzeKatalogtankZurueck(m_schritt.Speicher);
  m_schritt.Speicher.TUmgebung = m_parameter.Umgebungstemperatur;
  m_schritt.Kollektorfeld.Freigabe = 0;
  m_schritt.Bereiter.TWarmAus = 50.0;
}

void TSAOrvatB::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 1:
      assi.Variantenname = Kennung.Name;
      assi.Merkmale = Kennung.Optionen;
      Schnellauslegungen({Wetterkomponente}, 1, daten);
      break;
    case 2:
      assi.Merkmale = Kennung.Optionen;
      Schnellauslegungen({Wetterkomponente, wwverbraucher, wwbereiter}, 2, daten);
      if (assi.SpeicherAuslegen != 0) Schnellauslegungen({pufferspeicher}, 2, daten);
      Schnellauslegungen({kollfeld}, 2, daten);
      break;
    case 3:
      // The daily balance of the base, on hot water alone.
      Schnellauslegungen({kollfeld, wwverbraucher}, 3, daten);
      std::memset(assi.Heizbedarf, 0, sizeof assi.Heizbedarf);
      TStdSA::TSSchnellauslegung(3, daten);
      for (int i = 0; i < AuslegungStufen; ++i) {
        if (assi.Erreichbar[i] == 0) {
          assi.Speicher1[i] = assi.Speicher2[i] = 0.0;
          continue;
        }
        const double erste = (assi.Speicher1[i] + ZusatzSpeichertage) * assi.WWBedarfTag * ErsterSpeicheranteil;
        assi.Speicher1[i] = erste;
        assi.Speicher2[i] = (erste + ZusatzSpeichertage) * assi.WWBedarfTag * ZweiterSpeicheranteil;
      }
      break;
    default:
      break;
  }
}

void TSAOrvatB::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog(DialogSAOrvatB, *this, code, daten);
}

void TSAOrvatB::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, Katalogzeile(), bericht); }

void TSAOrvatB::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}
