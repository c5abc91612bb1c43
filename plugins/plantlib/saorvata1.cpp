// The catalogue buffer system A1 as a component: creation of its nine
// places, binding with the catalogue store's connections, defaults, the
// dialog, the type id, the report, the quick design and the preparation
// and set-up of a run.
#include "plugins/plantlib/saorvata1.h"

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/katalogtank.h"
#include "plugins/plantlib/pufferblock.h"
#include "plugins/plantlib/satypa.h"

namespace {

// The store's heights for this system, asked for by the design assistant.
constexpr int32_t VorgabeKatalog = 4;
constexpr double KatalogvorgabeWert = 10.0;

}  // namespace

static_assert(offsetof(TSAOrvatA1data, Umgebungstemperatur) == PufferblockRaumtemperatur);

void TSAOrvatA1::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                      int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter, &m_schritt, sizeof m_schritt);
  wwverbraucher = kollfeld = wwbereiter = nullptr;
  Kennung.Typ = "A6";
  if (voll) richteKennungUndPlaetzeEin(name, "TSAOrvatA1", 6, "Standard", SAOrvatA1Merkmale);
}

void TSAOrvatA1::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  SetzePufferblockVorgaben(m_parameter);
}

void TSAOrvatA1::setzekomponenten() {
  bindePufferplaetze({A1PlatzWetter, A1PlatzHeizwaerme, A1PlatzHeizkreis, A1PlatzSpeicher, A1PlatzKessel, KeinPlatz});
  wwverbraucher = platz(A1PlatzVerbraucher);
  kollfeld = platz(A1PlatzKollektorfeld);
  wwbereiter = platz(A1PlatzWWBereiter);

  if (wwverbraucher != nullptr) wwverbraucher->setparams(&m_verbraucherEinstellung);
  if (pufferspeicher != nullptr) {
    m_speicherKonfiguration = SAOrvatA1Speicherkonfiguration(hatHeizlast());
    pufferspeicher->setparams(&m_speicherKonfiguration);
    pufferspeicher->setAnzeigename(SAOrvatA1Speicherfilter);
  }
  if (wwbereiter != nullptr) wwbereiter->setAnzeigename(SAOrvatA1Bereiterfilter);
}

bool TSAOrvatA1::hatHeizlast() const { return Kennung.Optionen.str().find("Hzg=0") == std::string::npos; }

// Every place but the ninth, which stays empty.
bool TSAOrvatA1::vollstaendig() const {
  for (size_t i = 0; i < A1PlatzLeer; ++i)
    if (platz(i) == nullptr) return false;
  return true;
}

void TSAOrvatA1::showdialog(int32_t& code, void* daten) { oeffneSystemdialog(code, daten, DialogSAOrvatA1); }

// A run starts from rest: the store at 20 °C and not reheating, the field
// not yet released, the boiler off at 50 °C, the heater's hot water at
// 50 °C.
void TSAOrvatA1::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  SetzeKatalogtankZurueck(m_schritt.Speicher);
  m_schritt.Speicher.TUmgebung = m_parameter.Umgebungstemperatur;
  m_schritt.Kollektorfeld.Freigabe = 0;
  m_schritt.Kessel.TVorlauf = 50.0;
  m_schritt.Bereiter.TWarmAus = 50.0;
}

// Heating as the last set-up found it: a heating load (the feature
// string's mark) and a branch that takes part; a new system has both.
bool TSAOrvatA1::getladeinfoZeile(Ladeinfo& info) {
  Kennung.BildnameFest = 0;
  const bool heizung = hatHeizlast() && (m_parameter.Heizzweig1 != 0 || m_parameter.Heizzweig2 != 0);
  Kennung.Typ = SAOrvatA1Typkennung(Kennung.Hersteller.str(), heizung, Kennung.Typ.str());
  TStdSA::getladeinfoZeile(info);
  return true;
}

void TSAOrvatA1::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung, _("Standardanlage A1 aus dem Systemkatalog Orvat."), bericht);
}

void TSAOrvatA1::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}

void TSAOrvatA1::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 1:
      // The first choice flag asks for the store's catalogue heights; off.
      SchnellauslegungHeizungMerkmale(*this, kessel, 0, assi);
      Schnellauslegungen({Wetterkomponente, wwverbraucher}, 1, daten);
      break;
    case 2:
      Kennung.Name = assi.Variantenname;
      Schnellauslegungen({Wetterkomponente, wwverbraucher, heizwaerme, heizkreis}, 2, daten);
      if (assi.SpeicherBehalten == 0 && pufferspeicher != nullptr) {
        ersetzeAusDateiMitMeldung(pufferspeicher, assi.Speicherdatei.str(), true);
        setzekomponenten();
      }
      if (assi.MitHeizung != 0 && pufferspeicher != nullptr) {
        OrvatA1Vorgabe vorgabe{};
        vorgabe.Klassenname = "TSAOrvatA1";
        vorgabe.Wert = KatalogvorgabeWert;
        pufferspeicher->setzedefaultwerte(VorgabeKatalog, &vorgabe);
      }
      if (assi.KesselBehalten == 0 && kessel != nullptr) {
        ersetzeAusDateiMitMeldung(kessel, assi.Kesseldatei.str(), true);
        setzekomponenten();
      }
      Schnellauslegungen({wwbereiter, kollfeld}, 2, daten);
      break;
    case 3:
      Schnellauslegungen({kollfeld, wwverbraucher, heizwaerme}, 3, daten);
      TStdSA::TSSchnellauslegung(3, daten);
      for (int i = 0; i < AuslegungStufen; ++i) {
        const TSAOrvatA1Groessen g = SAOrvatA1Auslegung(assi.Erreichbar[i] != 0, assi.Speicher1[i], assi.Speicher2[i],
                                                        assi.WWBedarfTag, assi.Heizlast);
        assi.Speicher1[i] = g.Erste;
        assi.Speicher2[i] = g.Zweite;
      }
      break;
    default:
      break;
  }
}

// A run with an empty place is refused before it starts: every step hands
// values from place to place. The ninth place stays empty.
void TSAOrvatA1::vorausrechne(void* daten, bool& bereit, void*) {
  TDatenimportRec* messdaten = &Systemdatenblock().Datenimport;
  if (!MeldeLeerenPlatzAusser(*this, A1PlatzLeer) || !BereiteWetterVor(*Wetterkomponente, daten, messdaten, m_wetter)) {
    bereit = false;
    return;
  }
  heizwaerme->setparams(&m_wetter);
  heizwaerme->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  wwverbraucher->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  m_feldkonfig = TKollektorfeldKonfig{};
  m_feldkonfig.Wetter = &m_wetter;
  m_feldkonfig.WTOption = WTOptionMit;
  kollfeld->setparams(&m_feldkonfig);
  kollfeld->vorausrechne(daten, bereit, nullptr);
}

void TSAOrvatA1::initrechne(bool voll, void* daten) {
  if (!PlaetzeFuerEinrichtung(vollstaendig(), "TSAOrvatA1")) return;
  const double raum = m_parameter.Umgebungstemperatur;
  richteWetterEin(voll);

  // The consumer mixes within the heater's switch-on offset.
  double versatz = 0.0;
  wwbereiter->getparams(&versatz);
  m_wwAuslegung = TWWAuslegung{};
  m_wwAuslegung.Temperaturversatz = versatz;
  m_wwAuslegung.Umgebungstemperatur = raum;
  wwverbraucher->initrechne(voll, &m_wwAuslegung);

  // The heat demand and the heating circuit; then the store's binding
  // knows the heating.
  RichteHeizungEin(*heizwaerme, m_heizdaten, *heizkreis, m_heizkreisAuslegung, voll);
  const double heizlast = m_heizdaten.Normwaermestrombedarf;
  uebernimmHeizung(m_parameter, heizlast > 0.0, m_heizkreisAuslegung);
  setzekomponenten();

  // The field keeps where the area lies and reads it in its steps.
  m_kollektorflaeche = 0.0;
  kollfeld->initrechne(voll, &m_kollektorflaeche);

  // The heater's tank is sized by the consumer's draw; no collector on it.
  const TWWAuslegung& ww = m_wwAuslegung;
  m_bereiterStart = WWBereitungsstart(ww);
  m_bereiterStart.Ungelesen = ww.MaxTagesvolumen;
  wwbereiter->initrechne(voll, &m_bereiterStart);

  // The boiler sizes itself (with priority for the larger of hot water and
  // heating, else their sum) and sets its loop's flow every step.
  m_kesselAuslegung = BereiterkesselAuslegung(m_bereiterStart.PLadeNenn, heizlast, m_parameter.WWVorrang);
  kessel->initrechne(voll, &m_kesselAuslegung);
  m_brennstoff = WaehlePufferbrennstoff(*this, m_kesselAuslegung.Brennstoff);

  m_speicherAuslegung = OrvatAuslegung{};
  m_speicherAuslegung.Kollektorflaeche = m_kollektorflaeche;
  m_speicherAuslegung.WWSolltemperatur = ww.Solltemperatur;
  m_speicherAuslegung.Verbrauch = ww.Tagesvolumen;
  pufferspeicher->initrechne(voll, &m_speicherAuslegung);

  schliesseEinrichtungAb(voll, daten, m_parameter);
}
