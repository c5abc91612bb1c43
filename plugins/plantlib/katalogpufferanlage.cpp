// The catalogue buffer systems' shared part: binding, preparation and
// set-up of a run, the balance check, the annual summary and the energy
// balance's common part.
#include "plugins/plantlib/katalogpufferanlage.h"

#include <cstring>

#include "foundation/kern/fehler.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/katalogtank.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/satypa.h"

// Carries a run from the bound places through preparation and set-up to its yearly figures.
// Binding points the members at the places, the preparation fills the weather and field records,
// and the set-up then takes the components in turn, with design values from one going into the
// records of the next. The set-up also writes the heating branches into the parameter block and
// binds a second time, because the store's connections depend on the heating load. The annual
// methods read the components' yearly values and use the fuel the set-up chose.
void TKatalogpufferanlage::beginneKataloginit(bool voll, const std::string& name, TFensterHandleRef fenster,
                                              TAbstractKomp* owner, int32_t x, int32_t y, void* block,
                                              size_t blockgroesse) {
  beginneInit(voll, name, fenster, owner, x, y, block, blockgroesse, &m_schritt, sizeof m_schritt);
  wwverbraucher = kollfeld = wwbereiter = nullptr;
}

void TKatalogpufferanlage::setzekomponenten() {
  bindePufferplaetze({KatalogPlatzWetter, KatalogPlatzHeizwaerme, KatalogPlatzHeizkreis, KatalogPlatzSpeicher,
                      KatalogPlatzKessel, KeinPlatz});
  wwverbraucher = platz(KatalogPlatzVerbraucher);
  kollfeld = platz(KatalogPlatzKollektorfeld);
  wwbereiter = platz(KatalogPlatzWWBereiter);

  // Places may still be empty at binding, so each one is tested here; completeness is demanded
  // later, by the set-up and the energy balance.
  if (wwverbraucher != nullptr) wwverbraucher->setparams(&m_verbraucherEinstellung);
  if (pufferspeicher != nullptr) {
    // Built anew at every binding, so a heating load that appears or disappears between two
    // set-ups changes the connections.
    m_speicherKonfiguration = speicherkonfiguration(hatHeizlast());
    pufferspeicher->setparams(&m_speicherKonfiguration);
  }
  if (wwbereiter != nullptr) wwbereiter->setAnzeigename(KatalogBereiterfilter);
}

// Only the mark "Hzg=0" means no heating load; a feature string without it counts as heated.
bool TKatalogpufferanlage::hatHeizlast() const { return Kennung.Optionen.str().find("Hzg=0") == std::string::npos; }

bool TKatalogpufferanlage::heizzweig() const {
  const auto* b = static_cast<const uint8_t*>(Parameterblock);
  return b[KatalogblockHeizzweig1] != 0 || b[KatalogblockHeizzweig2] != 0;
}

double TKatalogpufferanlage::raumtemperatur() const {
  double raum;
  // Copied bytewise because the block is raw memory: reading it through a double pointer would
  // presume alignment and type.
  std::memcpy(&raum, static_cast<const uint8_t*>(Parameterblock) + PufferblockRaumtemperatur, sizeof raum);
  return raum;
}

bool TKatalogpufferanlage::wwVorrang() const {
  return static_cast<const uint8_t*>(Parameterblock)[KatalogblockWWVorrang] != 0;
}

// Every place but the ninth, which stays empty.
bool TKatalogpufferanlage::vollstaendig() const {
  // KatalogPlatzLeer is 8, so the loop tests places 0 to 7 and stops before the ninth.
  for (size_t i = 0; i < KatalogPlatzLeer; ++i)
    if (platz(i) == nullptr) return false;
  return true;
}

// A run with an empty place is refused before it starts: every step hands
// values from place to place. The ninth place stays empty.
void TKatalogpufferanlage::vorausrechne(void* daten, bool& bereit, void*) {
  TDatenimportRec* messdaten = &Systemdatenblock().Datenimport;
  // The order of the two tests matters: Wetterkomponente is dereferenced only once the first has
  // found no empty place.
  if (!MeldeLeerenPlatzAusser(*this, KatalogPlatzLeer) ||
      !BereiteWetterVor(*Wetterkomponente, daten, messdaten, m_wetter)) {
    bereit = false;
    return;
  }
  // The heat demand gets the weather record before its own preparation runs. From here on, the
  // first component that clears `bereit` ends the chain, and the later ones are not prepared.
  heizwaerme->setparams(&m_wetter);
  heizwaerme->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  wwverbraucher->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  bereiteKollektorfeldVor(*kollfeld, m_feldkonfig, feldWTOption(), daten, bereit);
}

void TKatalogpufferanlage::initrechne(bool voll, void* daten) {
  // With an empty place the method returns before it changes any record, since the lines below
  // dereference the places untested.
  if (!PlaetzeFuerEinrichtung(vollstaendig(), Kennung.Klassenname.str().c_str())) return;
  const double raum = raumtemperatur();
  richteWetterEin(voll);

  // The consumer mixes within the heater's switch-on offset.
  double versatz = 0.0;
  wwbereiter->getparams(&versatz);
  // Cleared first so that nothing of an earlier run remains. The consumer's set-up completes the
  // record, and the heater, boiler and store are sized from it afterwards.
  m_wwAuslegung = TWWAuslegung{};
  m_wwAuslegung.Temperaturversatz = versatz;
  m_wwAuslegung.Umgebungstemperatur = raum;
  wwverbraucher->initrechne(voll, &m_wwAuslegung);

  // The heat demand and the heating circuit; then the store's binding
  // knows the heating.
  RichteHeizungEin(*heizwaerme, m_heizdaten, *heizkreis, m_heizkreisAuslegung, voll);
  const double heizlast = m_heizdaten.Normwaermestrombedarf;
  struct {
    uint8_t Heizzweig1, Heizzweig2;
  } zweige{};
  uebernimmHeizung(zweige, heizlast > 0.0, m_heizkreisAuslegung);
  auto* block = static_cast<uint8_t*>(Parameterblock);
  // The flags go into the block itself, where heizzweig() reads them later.
  block[KatalogblockHeizzweig1] = zweige.Heizzweig1;
  block[KatalogblockHeizzweig2] = zweige.Heizzweig2;
  setzekomponenten();

  // The field keeps where the area lies and reads it in its steps.
  richteFeldNachSpeicherEin();
  m_kollektorflaeche = 0.0;
  kollfeld->initrechne(voll, &m_kollektorflaeche);

  // The heater's tank is sized by the consumer's draw; no collector on it.
  const TWWAuslegung& ww = m_wwAuslegung;
  m_bereiterStart = WWBereitungsstart(ww);
  m_bereiterStart.Ungelesen = ww.MaxTagesvolumen;
  wwbereiter->initrechne(voll, &m_bereiterStart);

  // This has to follow the heater's set-up, because the charging power PLadeNenn is taken from the
  // heater's start record.
  m_kesselAuslegung = kesselauslegung(m_bereiterStart.PLadeNenn, heizlast, ww, voll);
  kessel->initrechne(voll, &m_kesselAuslegung);
  m_brennstoff = WaehlePufferbrennstoff(*this, m_kesselAuslegung.Brennstoff);

  // The store comes after field and consumer: its record takes the collector area and the daily
  // volume.
  richteSpeicherEin(voll, ww);

  schliesseEinrichtungAb(voll, daten, zweige);
}

void TKatalogpufferanlage::richteSpeicherEin(bool voll, const TWWAuslegung& ww) {
  m_speicherAuslegung = OrvatAuslegung{};
  m_speicherAuslegung.Kollektorflaeche = m_kollektorflaeche;
  m_speicherAuslegung.WWSolltemperatur = ww.Solltemperatur;
  // The store gets the daily volume, whereas the heater's record carries the largest one,
  // MaxTagesvolumen.
  m_speicherAuslegung.Verbrauch = ww.Tagesvolumen;
  pufferspeicher->initrechne(voll, &m_speicherAuslegung);
}

void TKatalogpufferanlage::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  // The tank's own reset comes before the ambient temperature, so that the room's value is the one
  // that stays.
  SetzeKatalogtankZurueck(m_schritt.Speicher);
  m_schritt.Speicher.TUmgebung = raumtemperatur();
  m_schritt.Kollektorfeld.Freigabe = 0;
  m_schritt.Kessel.TVorlauf = 50.0;
  // The consumer reads this value in the first step, before the heater has been calculated once.
  m_schritt.Bereiter.TWarmAus = 50.0;
}

void TKatalogpufferanlage::fuelleKatalogbilanz(TEnergiebilanz& w) {
  // Checked before anything is written, so an incomplete system raises with `w` untouched.
  if (!vollstaendig())
    throw QuelException(FehlerDatenBeschaedigt, Kennung.Name.str() + ": ein Platz der Anlage ist leer");
  FuelleKollektorbilanz(kollfeld, w);
  w[6] = JahreswertVon(kollfeld, "kollektorfelder1", "E-KK");
  // The sum of the three entries after it, so it must wait until they are filled: 100, 50 and 850
  // give 1000.
  w[3] = w[4] + w[5] + w[6];
  w[7] = Jahreswert(*pufferspeicher, NameMitDetail(*pufferspeicher, "WV-SP"));
  w[21] = Jahreswert(*heizkreis, "E-HK HT");
  w[22] = Jahreswert(*heizkreis, "E-HK NT");
  w[29] = Jahreswert(*wwverbraucher, "E-TWW");
  const TKomponentenListe& bereiter = wwbereiter->getUnterkomponenten();
  // A heater with fewer than two children gives null here rather than an index past the end of its
  // list.
  TAbstractKomp* tank = bereiter.size() > BereiterPlatzTank ? bereiter[BereiterPlatzTank].get() : nullptr;
  w[30] = JahreswertVon(tank, "WWbereiter", "WV-SP");
  w[31] = Jahreswert(*wwverbraucher, "E-Zirk");
}

void TKatalogpufferanlage::bilanzpruefen(void* daten) {
  // "E-KK" is the same key under which the energy balance reads the field's yearly heat for entry
  // 6.
  PruefePufferbilanz(
      *this, [](const TBilanzwert& wert) { return wert("G Bezug, Versch."); }, m_brennstoff, daten, "E-KK");
}

void TKatalogpufferanlage::getmaininfo(TMainInfo& info) {
  PufferergebnisseInMainInfo(m_ergrecs, info, m_brennstoff, Systemdatenblock());
  info.Brennstoff = m_brennstoff;
  // Empty places are skipped, so an incomplete system can be summarised too. The family's flags
  // are set after the loop and thus override whatever a child wrote into them.
  for (TAbstractKomp* kind :
       {Wetterkomponente, wwverbraucher, heizwaerme, heizkreis, kollfeld, pufferspeicher, kessel, wwbereiter})
    if (kind != nullptr) kind->getmaininfo(info);
  info.TrennungWW_hzg_nichtmgl = true;
  info.DeckungBezogenAufWW = false;
  info.Heizungohne = false;
  info.PufferSpohne = false;
  info.WWSp2ohne = true;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;
  info.SBTyp = 0.0;
  TStdSA::getmaininfo(info);
}

void TKatalogpufferanlage::showdialog(int32_t& code, void* daten) { oeffneSystemdialog(code, daten, DialogSAOrvatA1); }

void TKatalogpufferanlage::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}
