// The heating-rod systems as components: the store's role, the defaults
// with the system block's fuel, the set-up of a run, the annual summary,
// the scheme codes and the quick design; and the system with a collector
// field itself.
#include "plugins/plantlib/saelektro.h"

#include <memory>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/brennstoffabruf.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

constexpr int32_t Klassenindex = 8;  // row of plantlib's class table
constexpr const char* Klassenname = "Tsaelektro";
// The places made for a new system: all but the heater's.
constexpr size_t ErzeugtePlaetze = EPlatzKessel;
// The old fuel index of electricity, the fuel of a new system.
constexpr int32_t BrennstoffindexStrom = 1;

// The scheme codes of manufacturers' systems; the firms of the catalogue
// with a code of their own keep the one stored.
constexpr std::array<THerstellercode, 7> Herstellercodes = {{
    {"Dressel & CO", TCodeRegel::Fest, "DRE A1.2"},
    {"Marbeck International KG", TCodeRegel::Fest, "Marbeck A1.2"},
    {"Bramwick", TCodeRegel::Fest, "BRA A1.2"},
    {"Solvinor", TCodeRegel::Fest, "SVN A1.2"},
    {"Corvell GmbH", TCodeRegel::Bisher, ""},
    {"Corvell Italy", TCodeRegel::Bisher, ""},
    {"Brisset Loval", TCodeRegel::BisherWennGesetzt, ""},
}};

}  // namespace

std::string ElektroSchemacode(bool lanze, const std::string& hersteller, const std::string& bisher) {
  std::string typ = lanze ? "A1.3" : "A1.2";
  WendeHerstellercodeAn(Herstellercodes, hersteller, bisher, typ);
  return typ;
}

TSAElektroBasis::TSAElektroBasis(TSolarseite& seite, const TEinspeicherParameter& parameter)
    : TEinspeicheranlage(seite, parameter, Dialog, false) {}

void TSAElektroBasis::initElektro(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                                  int32_t x, int32_t y, const TAnlagenkennung& kennung) {
  initAnlage(voll, name, fenster, owner, x, y, kennung, ErzeugtePlaetze);
  if (!voll || m_speicher == nullptr) return;
  // The store equips itself for the system's class as from a template.
  auto vorlage = std::make_unique<Vorgabesatz>();
  vorlage->KlassenName = Kennung.Klassenname.str();
  m_speicher->setzedefaultwerte(4, vorlage.get());
}

void TSAElektroBasis::setzedefaultwerte(int32_t modus, void* daten) {
  // Every form but 0 reaches the components, the store too, through the
  // base.
  TEinspeicheranlage::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  // A new system values its solar heat against electricity, with the
  // block's efficiency.
  TSystemdaten& block = Systemdatenblock();
  block.Referenzflag = 1;
  if (HoleBrennstoffNachIndex(BrennstoffindexStrom, block.Referenzbrennstoff))
    block.Brennstoff2 = block.Referenzbrennstoff;
}

void TSAElektroBasis::setzekomponenten() {
  bindeElektroplaetze();
  setzeFirmenkennungen();
}

// The store reheats its top with its own heating rod and takes its name
// and results from its detail key (none).
void TSAElektroBasis::bindeElektroplaetze() {
  bindePlaetze();
  if (m_speicher == nullptr) return;
  m_speichervorgabe = TWWSpeicherVorgabe{};
  m_speichervorgabe.ElektrischeNachheizung = 1;
  m_speichervorgabe.WerteVorhanden = 0;
  m_speichervorgabe.MitBrenner = 0;
  m_speicher->setparams(&m_speichervorgabe);
}

void TSAElektroBasis::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAElektro: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  TWWSpeicherEckwerte speicherwerte;
  richteVerbraucherEin(speicherwerte, voll);
  const double kollektorflaeche = m_seite.richteEin(voll);
  richteKesselEin(voll);

  waehleBrennstoff();
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);

  richteSpeicherEin(kollektorflaeche, voll);
  schliesseEinrichtungAb(voll, daten);
  if (!voll) return;
  setzeSchrittsaetzeZurueck();
  // Without a heater the savings count with efficiency 1.
  m_schritt.Kessel.Nutzungsgrad = 1.0;
}

// A heater put in the heater place is sized by the draw alone: the system
// gives it no flow into the store.
void TSAElektroBasis::richteKesselEin(bool voll) {
  if (m_kessel == nullptr) return;
  const TZusatzkreisAuslegung heizer =
      AuslegeZusatzkreis(m_verbraucherAuslegung.Tagesvolumen, m_verbraucherAuslegung.Solltemperatur, 0.0);
  TKesselAuslegung auslegung{};
  auslegung.Leistung2 = heizer.Leistung;
  auslegung.Volumenstrom = heizer.Massenstrom;
  m_kessel->initrechne(voll, &auslegung);
}

// The fuel always comes from the system block.
void TSAElektroBasis::waehleBrennstoff() {
  const TSystemdaten& block = Systemdatenblock();
  m_brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : block.Brennstoff2;
}

void TSAElektroBasis::getmaininfo(TMainInfo& info) {
  waehleBrennstoff();
  fuelleErgebnisinfo(info);
  SetzeTypAMerkmale(info);
  if (m_kollektor != nullptr) {
    m_kollektor->getmaininfo(info);
    info.ESolarWW = info.EKollektorkreis;
  }
  for (TAbstractKomp* k : {m_verbraucher, Wetterkomponente, m_kessel})
    if (k != nullptr) k->getmaininfo(info);
  const std::string keinKessel = _("Kein Kessel vorhanden");
  info.Kesselbez = keinKessel;
  info.KesselHersteller = keinKessel;
  info.KesselTyp = keinKessel;
  info.KesselArt = keinKessel;
  info.KesselLeistung = 0.0;
  info.Brennstoff = m_brennstoff;
  SpeicherMainInfo(m_speicher, info);
  TStdSA::getmaininfo(info);
}

bool TSAElektroBasis::getladeinfoZeile(Ladeinfo& info) {
  Kennung.BildnameFest = 0;
  Kennung.Typ = ElektroSchemacode(*m_parameterfelder.Lanze != 0, Kennung.Hersteller.str(), Kennung.Typ.str());
  return TStdSA::getladeinfoZeile(info);
}

void TSAElektroBasis::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 1:
      // No heater to choose; the store's type is the store choice.
      assi.Kesseldatei = "";
      assi.KesselBehalten = 1;
      if (m_speicher != nullptr) {
        assi.Speicherdatei = m_speicher->getKennungPtr()->Typ;
        assi.SpeicherVorhanden = 1;
      }
      SchnellauslegungWarmwasserMerkmale(*this, Wetterkomponente, m_verbraucher, m_kollektor, assi);
      break;
    case 2:
      Kennung.Name = assi.Variantenname;
      Schnellauslegungen({Wetterkomponente, m_verbraucher}, 2, daten);
      if (assi.SpeicherBehalten == 0) ersetzeAusDateiMitMeldung(m_speicher, assi.Speicherdatei.str(), true);
      if (assi.KesselBehalten == 0) ersetzeAusDateiMitMeldung(m_kessel, assi.Kesseldatei.str(), true);
      Schnellauslegungen({m_kollektor}, 2, daten);
      break;
    default:
      break;
  }
}

// The system with a collector field.

TSAElektro::TSAElektro()
    : TSAElektroBasis(m_feld, {&m_parameter, sizeof m_parameter, &m_parameter.TUmgebung, &m_parameter.WWVorrang,
                               &m_parameter.Lanze}) {}

void TSAElektro::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                      int32_t y) {
  initElektro(voll, name, fenster, owner, x, y, {Klassenname, Klassenindex, ""});
}

std::span<const TPlatzregel> TSAElektro::Platzregeln() const { return SAElektroPlaetze; }

void TSAElektro::getparams(TSatz daten) { TStdSA::getparams(daten); }

void TSAElektro::setzeFirmenkennungen() {
  static constexpr const char* Firmen[] = {"Dressel & CO"};
  SetzeFirmenkennung(*this, Firmen);
  if (m_speicher == nullptr) return;
  // Stores of the system's firm with a lower and an upper heat exchanger.
  std::string filter;
  getFirmenkennungFilter(filter);
  m_speicher->setAnzeigename(filter + "WTU=1;WTO=1");
}
