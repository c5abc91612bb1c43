// The directly fired system whose preheat store is a monovalent store with
// a lower exchanger: its places, defaults, the set-up of a run with the
// store exchange, its run record, summary and scheme code.
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/satypbdft.h"

namespace {

constexpr int32_t Klassenindex = 13;  // row of plantlib's class table
constexpr const char* Klasse = "TSAtypB_DFT";
constexpr const char* Merkmale = "WW=1;Hzg=0;SB=0;WWSpAlt=1;KombiSp=0;Puffer=0";
constexpr const char* Typ = "A2.2";

}  // namespace

void TSAtypB_DFT::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                       int32_t x, int32_t y) {
  initBasis(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  if (!voll) return;
  erzeugePlaetze(name, Klasse, Klassenindex, Merkmale);
  setzekomponenten();
}

std::span<const TPlatzregel> TSAtypB_DFT::Platzregeln() const { return SATypBDFTPlaetze; }

const char* TSAtypB_DFT::Einzeiler() const {
  return N_("Solaranlage mit zwei monovalenten Speichern mit internen WaErmetauschern und integriertem Brenner zur "
         "TrinkwassererwaErmung.");
}

void TSAtypB_DFT::setzekomponenten() {
  bindePlaetze();
  if (m_solarspeicher != nullptr) {
    m_solarOptionen = SolarspeicherOptionen();
    m_solarspeicher->setparams(&m_solarOptionen);
    std::string firmenfilter;
    getFirmenkennungFilter(firmenfilter);
    m_solarspeicher->setAnzeigename(DFTSpeicherfilter(firmenfilter, false, Pfade().Lokalisierung == lokNordamerika));
  }
  if (m_kreis != nullptr) {
    // The network's results belong to systems with a network.
    uint8_t netzergebnisse = 0;
    m_kreis->seturkompdata(DatenIdKreisErgebnisse, &netzergebnisse);
  }
}

void TSAtypB_DFT::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypB_DFT: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  richteVerbraucherEin(voll);
  richteKreisEin(voll);
  m_parameter.SolarspLanze =
      RichteSpeicherEin(*m_solarspeicher, m_solarAuslegung, 0, TWWAuslegung{}, m_kollektorflaeche, voll);
  richteBereitschaftUndBrennstoffEin(voll);

  // The exchange's pump moves the preheat store's content in the exchange
  // time; legionella protection circulates the group with the same flow.
  // Without a time above 0 there is no flow to move.
  m_umschichtstrom = Umschichtstrom(m_parameter, m_solarAuslegung.Gesamtvolumen);
  const uint8_t pumpe = m_umschichtstrom > 0.0 ? 1 : 0;
  m_solarAuslegung.PumpeUndSteuerleitung = pumpe;
  m_bereitschaftAuslegung.PumpeUndSteuerleitung = pumpe;

  TStdSA::initrechne(voll, daten);
  LoeseSpeicherVonFirma(m_bereitschaftsspeicher, "Dressel");
  if (voll) setzeSchrittsaetzeZurueck();
}

// A run starts from rest: no exchange, no protection phase, the stores at
// 20 °C; the circuit starts blocked until the preheat store has reported,
// and the standby store asks nothing until its first step.
void TSAtypB_DFT::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  m_schritt.Kreis.Gesperrt = 1;
  StarteSolarspeicher(m_schritt.Solarspeicher);
  StarteBereitschaftsspeicher(m_schritt.Bereitschaftsspeicher);
}

void TSAtypB_DFT::getparams(TSatz daten) {
  TStdSA::getparams(daten);
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) {
    lauf->Weitere[0] = m_zirkulation;
    lauf->Weitere[1] = m_parameter.Speicherumschichtung;
    lauf->Weitere[2] = m_parameter.Legionellenschaltung;
  }
}

void TSAtypB_DFT::getmaininfo(TMainInfo& info) {
  info.Speicherumschichtung = m_parameter.Speicherumschichtung != 0;
  info.umschichtung_ein = m_parameter.SpeicherumschichtungEin;
  info.umschichtung_aus = m_parameter.SpeicherumschichtungAus;
  info.umschichtung_Zeit = m_parameter.SpeicherumschichtungZeit;
  TSAtypB_DFTBasis::getmaininfo(info);
}

// Only the type itself sets its code.
bool TSAtypB_DFT::getladeinfoZeile(Ladeinfo& info) {
  if (Kennung.Klassenname.bytes() == Klasse) {
    Kennung.Typ = Typ;
    Kennung.BildnameFest = 0;
  }
  return TStdSA::getladeinfoZeile(info);
}
