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

constexpr const char* Schemacode = "A10";
constexpr const char* Kesselfilter = "DL=1";  // only once-through heaters are offered

}  // namespace

TWWSpeicherOptionen VorwaermspeicherOptionen() {
  TWWSpeicherOptionen o = SolarspeicherOptionen();
  o.Name = "";
  return o;
}

TSAtypA_DurchlaufBasis::TSAtypA_DurchlaufBasis(TSolarseite& seite)
    : TEinspeicheranlage(seite,
                         {&m_parameter, sizeof m_parameter, &m_parameter.TUmgebung, &m_parameter.WWVorrang,
                          &m_parameter.Lanze},
                         "TSATypADlg", true) {}

void TSAtypA_DurchlaufBasis::initBasis(bool voll, const std::string& name, TFensterHandleRef fenster,
                                       TAbstractKomp* owner, int32_t x, int32_t y, const char* klassenname,
                                       int32_t klassenindex) {
  initAnlage(voll, name, fenster, owner, x, y, {klassenname, klassenindex, Schemacode}, Platzregeln().size());
}

void TSAtypA_DurchlaufBasis::setzekomponenten() {
  bindeDurchlaufplaetze();
  bindeKessel();
}

// The store is the solar preheat store.
void TSAtypA_DurchlaufBasis::bindeDurchlaufplaetze() {
  bindePlaetze();
  if (m_speicher != nullptr) {
    m_speicherOptionen = VorwaermspeicherOptionen();
    m_speicher->setparams(&m_speicherOptionen);
  }
}

void TSAtypA_DurchlaufBasis::bindeKessel() {
  if (m_kessel != nullptr) m_kessel->setAnzeigename(Kesselfilter);
}

void TSAtypA_DurchlaufBasis::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypA_Durchlauf: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  TWWSpeicherEckwerte speicherwerte;  // the store's set-point offset [K] and volume [m³]
  richteVerbraucherEin(speicherwerte, voll);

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

  richteSpeicherEin(kollektorflaeche, voll);
  schliesseEinrichtungAb(voll, daten);
  if (voll) setzeSchrittsaetzeZurueck();
}

void TSAtypA_DurchlaufBasis::getmaininfo(TMainInfo& info) {
  fuelleErgebnisinfo(info);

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

void TSAtypA_DurchlaufBasis::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }

void TSAtypA_DurchlaufBasis::TSSchnellauslegung(int32_t modus, void* daten) {
  SchnellauslegungTypA(*this, Wetterkomponente, m_verbraucher, m_kollektor, m_speicher, m_kessel, modus, daten);
}
