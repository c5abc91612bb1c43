// The directly fired two-store systems as components: their places, the
// standby store's role with its burner, the preparation and the common
// set-up of a run, the exchange ids, the report and the collector-circuit
// operations of the variant window.
#include "plugins/plantlib/satypbdft.h"

#include <cstring>
#include <exception>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/satypaow.h"
#include "plugins/plantlib/satypbow.h"

namespace {

constexpr uint8_t DatenIdKreisvorgaben = 2;  // the circuit takes its defaults
constexpr int32_t DialogDatenimport = -299;
constexpr int32_t SchemaHoehe = 320;  // [px]

}  // namespace

TWWSpeicherOptionen DFTBereitschaftsspeicherOptionen(bool zulaufLinks) {
  TWWSpeicherOptionen o = BereitschaftsspeicherOptionen();
  o.Brenner = 1;
  if (zulaufLinks) o.RohrLinks = 1;
  return o;
}

std::string DFTSpeicherfilter(const std::string& firmenfilter, bool brenner, bool nordamerika) {
  std::string filter = firmenfilter + (brenner ? "WTU=1;WTO=0;Brenner=1" : "WTU=1;WTO=0;Brenner=0");
  if (nordamerika) filter += ";NA=1";
  return filter;
}

TAbstractKomp* TSAtypB_DFTBasis::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

bool TSAtypB_DFTBasis::vollstaendig() const {
  return Wetterkomponente != nullptr && m_verbraucher != nullptr && m_kreis != nullptr &&
         m_bereitschaftsspeicher != nullptr && m_solarspeicher != nullptr;
}

void TSAtypB_DFTBasis::initBasis(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                                 int32_t x, int32_t y, void* parameter, int32_t groesse) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = m_verbraucher = m_kreis = m_bereitschaftsspeicher = m_solarspeicher = nullptr;
  Parameterblock = parameter;
  Kennung.Parametergroesse = groesse;
  fuegeErgebnisHinzu(m_ergrecs, 6, ErgrecImmerAusgeben, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser"), N_("Deckung WW"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Warmwasser"), N_("E Solar WW"), 0);
  // The circuit's loops supply the collector heat to the balance ("E-KK");
  // the system's record of it is a result only (balance kind 0).
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("SK an Speicher"), N_("SK an Speicher"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"), 0);
}

void TSAtypB_DFTBasis::erzeugePlaetze(const std::string& name, const char* klassenname, int32_t klassenindex,
                                      const char* merkmale) {
  SetzeSystemkennung(Kennung, name, klassenname, klassenindex, merkmale);
  for (const TPlatzregel& p : Platzregeln()) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (TAbstractKomp* wetter = platz(DFTPlatzWetter)) wetter->getparams(&m_wetter);
}

void TSAtypB_DFTBasis::bindePlaetze() {
  Wetterkomponente = platz(DFTPlatzWetter);
  m_verbraucher = platz(DFTPlatzVerbraucher);
  m_kreis = platz(DFTPlatzSolarkreis);
  m_bereitschaftsspeicher = platz(DFTPlatzBereitschaftsspeicher);
  m_solarspeicher = platz(DFTPlatzSolarspeicher);

  if (m_verbraucher != nullptr) {
    m_verbraucherEinstellung = TWWVerbraucherEinstellung{};
    m_verbraucherEinstellung.mitKW = 1;
    m_verbraucher->setparams(&m_verbraucherEinstellung);
  }
  if (m_bereitschaftsspeicher != nullptr) {
    m_bereitschaftOptionen = DFTBereitschaftsspeicherOptionen(bereitschaftNebenSolar());
    m_bereitschaftsspeicher->setparams(&m_bereitschaftOptionen);
    std::string firmenfilter;
    getFirmenkennungFilter(firmenfilter);
    m_bereitschaftsspeicher->setAnzeigename(
        DFTSpeicherfilter(firmenfilter, true, Pfade().Lokalisierung == lokNordamerika));
  }
}

void TSAtypB_DFTBasis::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) setzeParametervorgaben();
  if (m_kreis != nullptr) m_kreis->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

void TSAtypB_DFTBasis::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                             TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TSAtypB_DFTBasis::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  if (id == DatenIdRaumtemperatur && daten != nullptr) {
    double grad;
    std::memcpy(&grad, daten, sizeof grad);
    setzeRaumtemperatur(grad);
  }
}

void TSAtypB_DFTBasis::vorausrechne(void* daten, bool& bereit, void*) {
  BereiteWarmwasseranlageVor(*this, Wetterkomponente, m_verbraucher, daten, bereit, m_wetter);
  if (!bereit) return;
  m_kreiskonfig = TKollektorkreis06Konfig{};
  m_kreiskonfig.Wetter = &m_wetter;
  m_kreis->setparams(&m_kreiskonfig);
  m_kreis->vorausrechne(&m_kreiskonfig, bereit, nullptr);
}

void TSAtypB_DFTBasis::richteVerbraucherEin(bool voll) {
  m_raum = Raumtemperatur();
  // The burner sets its efficiency up on the system's heating-value basis,
  // which the base hands on only at its end of the set-up: without it now
  // the first run after loading would count other primary energy than the
  // next.
  seturkompdata(DatenIdBrennwertbezug, &Systemdatenblock().BezugHu);
  Wetterkomponente->initrechne(voll, nullptr);
  Wetterkomponente->getparams(&m_wetter);
  seturkompdata(DatenIdWetter, &m_wetter);
  m_verbraucherAuslegung = TWWAuslegung{};
  m_verbraucherAuslegung.Umgebungstemperatur = m_raum;
  m_verbraucher->initrechne(voll, &m_verbraucherAuslegung);
  m_zirkulation = m_verbraucherAuslegung.Zirkulation;
}

// The circuit answers its reference area in the value handed to it.
void TSAtypB_DFTBasis::richteKreisEin(bool voll) {
  m_kollektorflaeche = 1.0;
  m_kreis->initrechne(voll, &m_kollektorflaeche);
}

// The burner's fuel unless the system block names a reference fuel.
void TSAtypB_DFTBasis::richteBereitschaftUndBrennstoffEin(bool voll) {
  RichteSpeicherEin(*m_bereitschaftsspeicher, m_bereitschaftAuslegung, m_zirkulation, m_verbraucherAuslegung, 0.0,
                    voll);
  const TSystemdaten& block = Systemdatenblock();
  m_brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : m_bereitschaftAuslegung.Brennstoff;
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);
  Systemdatenblock().DienstWW = 1;
}

// The burner of the standby store is the heater the solar heat replaces.
void TSAtypB_DFTBasis::setzeErgebnisse(double solar, double anSpeicher, double zusatz, double einstrahlung) {
  const TSystemdaten& block = Systemdatenblock();
  TErgrecListe& e = m_ergrecs;
  SetzeEinsparung(*e[ErgEinsparung], *e[ErgCO2], solar,
                  Einsparungsnutzungsgrad(block, m_bereitschaftAuslegung.Brennernutzungsgrad),
                  Einsparungsheizwert(block, m_brennstoff), m_brennstoff);
  e[ErgDeckung]->Wert = solar;
  e[ErgDeckung]->Wert2 = solar + zusatz;
  e[ErgNutzungsgrad]->Wert = solar;
  e[ErgNutzungsgrad]->Wert2 = einstrahlung;
  e[ErgSolar]->Wert = solar;
  e[ErgAnSpeicher]->Wert = anSpeicher;
  e[ErgZusatz]->Wert = zusatz;
}

void TSAtypB_DFTBasis::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    // The owner is told and ends the run; the step's remaining results are
    // not written.
    meldeRechenfehler(0, zeit);
  }
}

// No boiler reports an operating day: the consumer mixes by its second
// limit.
void TSAtypB_DFTBasis::verbraucherMinutenschritt(const TSimZeit& zeit, TWWSchnittstelle& verbraucher,
                                                 const TWWSpeicherRechendaten& bereitschaft) {
  verbraucher.MischgrenzeA = 0;
  verbraucher.Vorlauftemperatur = bereitschaft.WWAustritt;
  verbraucher.Umgebungstemperatur = m_raum;
  m_verbraucher->rechne(zeit, &verbraucher);
}

void TSAtypB_DFTBasis::bereitschaftMinutenschritt(const TSimZeit& zeit, TWWSpeicherRechendaten& bereitschaft,
                                                  const TWWSchnittstelle& verbraucher, double soll, double zufluss,
                                                  double zulauf) {
  bereitschaft.Umgebungstemperatur = m_raum;
  bereitschaft.WWSolltemperatur = soll;
  bereitschaft.SolarVorlauf = 0.0;
  bereitschaft.SolarMassenstrom = 0.0;
  bereitschaft.NHVorlauf = 0.0;
  bereitschaft.NHMassenstrom = 0.0;
  bereitschaft.NHLeistung = 0.0;
  bereitschaft.Kaltwassertemperatur = zulauf;
  bereitschaft.Zapfmassenstrom = zufluss;
  bereitschaft.ZirkRuecklauf = verbraucher.ZirkRuecklauftemperatur;
  bereitschaft.ZirkMassenstrom = verbraucher.Zirkulationsstrom;
  m_bereitschaftsspeicher->rechne(zeit, &bereitschaft);
}

// The circuit's minutes count the steps in which it delivered heat, its
// running time those in which it had flow.
void TSAtypB_DFTBasis::meldeSchrittzeiten(const TSimZeit& zeit, bool kreiswaerme, bool kreisstrom) {
  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = kreiswaerme ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = kreisstrom ? zeit.Schritt : 0.0;
  TStdSA::rechne(zeit, &Schrittwerte);
}

void TSAtypB_DFTBasis::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(Schemabreite(), SchemaHoehe);
  if (Pfade().AlternativeSchemabilder) {
    zeichneGesamtbild(ursprung, untenRechts);
    return;
  }
  legeGesamtbildAb();
  TStdSA::initpaint(ursprung, untenRechts, true);
  zeichneKomponenten(ursprung);
}

void TSAtypB_DFTBasis::zeichneKomponenten(TPunkt ursprung) {
  ZeichneSolarkreisTypB(getBild(), m_kreis, m_solarspeicher, m_bereitschaftsspeicher, nullptr, m_verbraucher, ursprung);
}

void TSAtypB_DFTBasis::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog(Dialogname(), *this, code, daten);
}

void TSAtypB_DFTBasis::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, Uebersetze(Einzeiler()), bericht); }
