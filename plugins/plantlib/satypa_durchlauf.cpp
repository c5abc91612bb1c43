// The once-through heater systems as components: their places and roles,
// defaults, the preparation and set-up of a run, the annual summary, the
// exchange ids, the report and the quick design.
#include "plugins/plantlib/satypa_durchlauf.h"

#include <cstring>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/satypb.h"

namespace {

constexpr const char* Merkmale = "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0";
constexpr const char* Schemacode = "A10";
constexpr const char* Kesselfilter = "DL=1";  // only once-through heaters are offered

constexpr uint8_t DatenIdRaumtemperatur = 26;
constexpr int32_t DialogDatenimport = -299;

}  // namespace

TWWSpeicherOptionen VorwaermspeicherOptionen() {
  TWWSpeicherOptionen o = SolarspeicherOptionen();
  o.Name = "";
  return o;
}

TAbstractKomp* TSAtypA_DurchlaufBasis::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

bool TSAtypA_DurchlaufBasis::vollstaendig() const {
  return Wetterkomponente != nullptr && m_verbraucher != nullptr && m_kollektor != nullptr && m_speicher != nullptr &&
         m_kessel != nullptr;
}

void TSAtypA_DurchlaufBasis::initBasis(bool voll, const std::string& name, TFensterHandleRef fenster,
                                       TAbstractKomp* owner, int32_t x, int32_t y, const char* klassenname,
                                       int32_t klassenindex, uint8_t solarBilanzcode) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = m_verbraucher = m_kollektor = m_speicher = m_kessel = nullptr;
  m_seite.binde(nullptr);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  fuegeErgebnisHinzu(m_ergrecs, 6, ErgrecImmerAusgeben, _("Einsparung HeizoEl"), "Einsp. HeizoEl", 0);
  fuegeErgebnisHinzu(m_ergrecs, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), "Verm. CO2-Emissionen", 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser"), "Deckung WW", 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), "Nutzungsgrad", 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Warmwasser"), "E Solar WW",
                     solarBilanzcode);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Zusatzheizung"), "E-ZusatzHzg", 0);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  for (const TSchrittbereich& b : m_seite.Schrittbereiche()) RegistriereSchrittzustand(b.Daten, b.Groesse);
  if (!voll) return;

  Kennung.Klassengruppe = "Solaranlagen";
  Kennung.Klassenname = klassenname;
  Kennung.Klassenindex = klassenindex;
  Kennung.Hersteller = "Standard";
  Kennung.Typ = Schemacode;
  Kennung.Name = name;
  Kennung.Optionen = Merkmale;
  for (const TPlatzregel& p : Platzregeln()) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (TAbstractKomp* wetter = platz(DPlatzWetter)) wetter->getparams(&m_wetter);
  setzekomponenten();
}

void TSAtypA_DurchlaufBasis::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter.TUmgebung = 20.0;
  m_parameter.WWVorrang = 1;
}

void TSAtypA_DurchlaufBasis::setzekomponenten() {
  bindePlaetze();
  bindeKessel();
}

void TSAtypA_DurchlaufBasis::bindePlaetze() {
  Wetterkomponente = platz(DPlatzWetter);
  m_verbraucher = platz(DPlatzVerbraucher);
  m_kollektor = platz(DPlatzKollektor);
  m_speicher = platz(DPlatzSpeicher);
  m_kessel = platz(DPlatzKessel);
  m_seite.binde(m_kollektor);

  // The consumer takes its cold water from its own February and August
  // values; the store is the solar preheat store.
  if (m_verbraucher != nullptr) {
    m_verbraucherEinstellung = TWWVerbraucherEinstellung{};
    m_verbraucherEinstellung.mitKW = 1;
    m_verbraucher->setparams(&m_verbraucherEinstellung);
  }
  if (m_speicher != nullptr) {
    m_speicherOptionen = VorwaermspeicherOptionen();
    m_speicher->setparams(&m_speicherOptionen);
  }
}

void TSAtypA_DurchlaufBasis::bindeKessel() {
  if (m_kessel != nullptr) m_kessel->setAnzeigename(Kesselfilter);
}

void TSAtypA_DurchlaufBasis::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                                   TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TSAtypA_DurchlaufBasis::getparams(TSatz daten) {
  TStdSA::getparams(daten);
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) lauf->Weitere[0] = m_zirkulation;
}

void TSAtypA_DurchlaufBasis::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  if (id == DatenIdRaumtemperatur && daten != nullptr)
    std::memcpy(&m_parameter.TUmgebung, daten, sizeof m_parameter.TUmgebung);
}

void TSAtypA_DurchlaufBasis::vorausrechne(void* daten, bool& bereit, void*) {
  BereiteWarmwasseranlageVor(*this, Wetterkomponente, m_verbraucher, daten, bereit, m_wetter);
  if (bereit) m_seite.bereiteVor(m_wetter, daten, bereit);
}

void TSAtypA_DurchlaufBasis::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypA_Durchlauf: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  TWWSpeicherEckwerte speicherwerte;  // the store's set-point offset [K] and volume [m³]
  RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *m_verbraucher, m_verbraucherAuslegung,
                                *m_speicher, speicherwerte, m_parameter.TUmgebung, voll);
  m_zirkulation = m_verbraucherAuslegung.Zirkulation;

  const double kollektorflaeche = m_seite.richteEin(voll);

  // The heater's power heats the peak day's draw within two hours; its flow
  // is the larger of the one that power heats by 10 K and the store turned
  // over in six hours. All of it counts, without hot-water priority.
  m_auslegung = AuslegeZusatzkreis(m_verbraucherAuslegung.MaxTagesvolumen, m_verbraucherAuslegung.Solltemperatur,
                                   speicherwerte.Volumen);
  m_stundenleistung = m_auslegung.Leistung;
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = m_auslegung.Leistung;
  m_kesselAuslegung.Vorrang = 0;
  m_kesselAuslegung.Volumenstrom = m_auslegung.Massenstrom;
  m_kesselAuslegung.Volumenstromregelung = 0;
  m_kessel->initrechne(voll, &m_kesselAuslegung);

  const TSystemdaten& block = Systemdatenblock();
  m_brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : m_kesselAuslegung.Brennstoff;
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);

  m_parameter.Lanze = RichteSpeicherEin(*m_speicher, m_speicherAuslegung, m_zirkulation, m_verbraucherAuslegung,
                                        kollektorflaeche, voll);

  Systemdatenblock().DienstWW = 1;
  m_wwVorgabe = m_verbraucher->findeErgrecKurz("E-WW Vorg.");
  m_wwLieferung = m_verbraucher->findeErgrecKurz("E-TWW");

  TStdSA::initrechne(voll, daten);
  m_seite.starte(voll);
  if (voll) setzeSchrittsaetzeZurueck();
}

// A run starts from rest: the store at 20 °C, its collector sensor reading
// hot so that the collectors do not start before it has reported, nothing
// asked of the heater, whose water stands at 20 °C.
void TSAtypA_DurchlaufBasis::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  TWWSpeicherRechendaten& s = m_schritt.Speicher;
  StarteSolarspeicher(s);
  s.NHRuecklauf = 20.0;
  s.NHAnforderung = -100.0;
  TKesselSchritt& k = m_schritt.Kessel;
  k.TVorlauf = 20.0;
  k.Solltemperatur = 20.0;
}

void TSAtypA_DurchlaufBasis::getmaininfo(TMainInfo& info) {
  const auto quotient = [this](TErgebnis i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(ErgDeckung, info.DeckungWW);
  quotient(ErgNutzungsgrad, info.Nutzungsgrad);
  info.BrennstoffEinsparung = m_ergrecs[ErgEinsparung]->Jahr;
  info.Brennstoff = m_brennstoff;
  info.CO2Einsparung = m_ergrecs[ErgCO2]->Jahr;

  SetzeTypAMerkmale(info);
  // One monovalent store, no standby store of the system's own.
  info.WWBereitschaftsspeicherohne = true;

  if (m_kollektor != nullptr) {
    m_kollektor->getmaininfo(info);
    info.ESolarWW = info.EKollektorkreis;
  }
  for (TAbstractKomp* k : {m_verbraucher, Wetterkomponente, m_kessel})
    if (k != nullptr) k->getmaininfo(info);
  SpeicherMainInfo(m_speicher, info);
  TStdSA::getmaininfo(info);
}

void TSAtypA_DurchlaufBasis::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog("TSATypADlg", *this, code, daten);
}

void TSAtypA_DurchlaufBasis::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }

void TSAtypA_DurchlaufBasis::TSSchnellauslegung(int32_t modus, void* daten) {
  SchnellauslegungTypA(*this, Wetterkomponente, m_verbraucher, m_kollektor, m_speicher, m_kessel, modus, daten);
}
