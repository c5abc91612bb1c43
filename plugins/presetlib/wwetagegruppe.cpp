// The transfer stations of a building: the ten places, their floors and
// names, the exchange with the owner, the run set-up and the time step.
#include "plugins/presetlib/wwetagegruppe.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/variantenfenster.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

constexpr int32_t Klassenindex = 14;  // row of presetlib's class table
constexpr uint8_t DatenIdKessel = 4;
constexpr uint8_t DatenIdTagesvolumen = 12;
constexpr uint8_t DatenIdAnzahlEtagen = 13;
constexpr const char* Detailschluessel = "TWW";
constexpr int32_t NeueEtagen = 2;  // floors of a new group
constexpr double KaltwasserOhneZapfung = 10.0;  // [°C]

enum : size_t { ErgNutzenergie, ErgPrimaerenergie, ErgStation };

void setzeDetail(TAbstractKomp& k, int32_t index) {
  k.setDetailschluessel(Detailschluessel);
  k.setDetailindex(index);
  ErgrecNamenMitDetail(k);
}

}  // namespace

std::string Etagenbezeichnung(TAbstractKomp& komponente) {
  std::string detail;
  komponente.getDetailschluessel(detail);
  TKomponentenDetailBez bezeichnung(" ", 0, "");
  bezeichnung.Setze(komponente.getKennungPtr()->Name.str(), detail, komponente.getDetailindex());
  return bezeichnung.BezeichnungUebersetzt();
}

std::span<const TPlatzregel> TWW_EtagenWUES::Platzregeln() const { return WWEtagenPlaetze; }

TAbstractKomp* TWW_EtagenWUES::Etage(size_t platz) const { return platz < MaxEtagen ? m_etagen[platz] : nullptr; }

void TWW_EtagenWUES::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                          int32_t x, int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  m_etagen = {};
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(1, ErgrecImmerAusgeben, N_("Nutzenergie"), N_("Nutzenergie"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("PrimaErenergieaEquivalent"), N_("PE-WaErmeerzeuger"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energie an Station"), N_("UEbertragene Energie an Station"), 0);
  Kennung.Name = "Trinkwasserverteilung";
  if (!voll) return;

  Kennung.Hersteller = "";
  Kennung.Typ = "";
  Kennung.Klassengruppe = "WaErmeuEbergabestation";
  Kennung.Klassenname = "TWWEtageWUES_4";
  Kennung.Klassenindex = Klassenindex;
  for (const TPlatzregel& p : WWEtagenPlaetze) erzeugeNaechstenPlatz(p.Name);
  Kennung.AnzahlUnterkomponenten = static_cast<int32_t>(m_unterkomponenten.size());
  setzekomponenten();
  entferneEtagenAb(NeueEtagen);
}

void TWW_EtagenWUES::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus != 0 && modus != 1) return;
  TWWEtagenWUESParameter& p = m_parameter;
  p = TWWEtagenWUESParameter{};
  p.Temperatur = 60.0;
  p.Wert1 = 900;
  std::memset(p.Schalter, 1, sizeof p.Schalter);
  p.Wert2 = 7200;
  p.Wert3 = 3600;
}

void TWW_EtagenWUES::setzekomponenten() {
  for (size_t i = 0; i < MaxEtagen; ++i)
    m_etagen[i] = i < m_unterkomponenten.size() ? m_unterkomponenten[i].get() : nullptr;
  setzeDetailnamen();
}

void TWW_EtagenWUES::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                           TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  setzekomponenten();
}

void TWW_EtagenWUES::setzeDetailnamen() {
  for (size_t p = 0; p < MaxEtagen; ++p) {
    TAbstractKomp* etage = m_etagen[p];
    if (etage == nullptr) continue;
    const auto index = static_cast<int32_t>(p + 1);
    setzeDetail(*etage, index);
    for (TKomponentenPlatz& teil : etage->getUnterkomponenten())
      if (teil) setzeDetail(*teil, index);
  }
}

int32_t TWW_EtagenWUES::fuegeEtageHinzu() {
  for (size_t p = 0; p < MaxEtagen; ++p) {
    if (m_etagen[p] != nullptr) continue;
    const TPlatzregel& regel = WWEtagenPlaetze[p];
    TAbstractKomp* neu = ErzeugeKomponente(regel.Klassengruppe, regel.Klassenname);
    if (neu == nullptr) return -1;
    try {
      neu->init(true, regel.Name, m_fenster, this, 0, 0);
      besetzePlatz(p, neu);
    } catch (...) {
      GibKomponenteFrei(neu);
      throw;
    }
    Kennung.AnzahlUnterkomponenten = static_cast<int32_t>(m_unterkomponenten.size());
    setzekomponenten();
    return static_cast<int32_t>(p);
  }
  return -1;
}

void TWW_EtagenWUES::entferneEtage(int32_t platz) {
  if (platz < 0 || static_cast<size_t>(platz) >= MaxEtagen) return;
  const auto p = static_cast<size_t>(platz);
  if (p >= m_unterkomponenten.size() || !m_unterkomponenten[p]) return;
  m_unterkomponenten[p].reset();  // finished and freed
  m_etagen[p] = nullptr;
}

void TWW_EtagenWUES::entferneEtagenAb(int32_t platz) {
  for (int32_t p = std::max(platz, 0); p < static_cast<int32_t>(MaxEtagen); ++p) entferneEtage(p);
}

int32_t TWW_EtagenWUES::AnzahlEtagen() const {
  int32_t anzahl = 0;
  for (TAbstractKomp* etage : m_etagen)
    if (etage != nullptr) ++anzahl;
  return anzahl;
}

int32_t TWW_EtagenWUES::ersteEtage() const {
  for (size_t p = 0; p < MaxEtagen; ++p)
    if (m_etagen[p] != nullptr) return static_cast<int32_t>(p);
  return 0;
}

int32_t TWW_EtagenWUES::letzteEtage() const {
  for (size_t p = MaxEtagen; p-- > 0;)
    if (m_etagen[p] != nullptr) return static_cast<int32_t>(p);
  return 0;
}

void TWW_EtagenWUES::geturkompdata(uint8_t id, void* daten) {
  if (id == DatenIdKessel) {
    for (TAbstractKomp* etage : m_etagen)
      if (etage != nullptr) {
        etage->geturkompdata(id, daten);
        return;
      }
  } else if (id == DatenIdTagesvolumen && daten != nullptr) {
    double summe = 0;  // [m³]
    for (TAbstractKomp* etage : m_etagen) {
      if (etage == nullptr) continue;
      double volumen = 0;
      etage->geturkompdata(id, &volumen);
      summe += volumen;
    }
    std::memcpy(daten, &summe, sizeof summe);
  } else if (id == DatenIdAnzahlEtagen && daten != nullptr) {
    const int32_t anzahl = AnzahlEtagen();
    std::memcpy(daten, &anzahl, sizeof anzahl);
  }
}

void TWW_EtagenWUES::setparams(TSatz daten) {
  empfangeSatz<int32_t>(daten);
  setzeDetailnamen();
  for (size_t p = 0; p < MaxEtagen; ++p) {
    if (m_etagen[p] == nullptr) continue;
    int32_t wert = getDetailindex() * 100 + static_cast<int32_t>(p);
    m_etagen[p]->setparams(&wert);
  }
  setzeDetailnamen();
}

void TWW_EtagenWUES::getparams(TSatz) {}

bool TWW_EtagenWUES::getladeinfoKopf(TKomponentenpuffer&) { return false; }
bool TWW_EtagenWUES::getladeinfoZeile(Ladeinfo&) { return false; }

void TWW_EtagenWUES::vorausrechne(void* daten, bool& bereit, void*) {
  for (TAbstractKomp* etage : m_etagen)
    if (etage != nullptr) etage->vorausrechne(daten, bereit, nullptr);
}

void TWW_EtagenWUES::initrechne(bool voll, void* daten) {
  m_anzahlBesetzt = 0;
  for (TAbstractKomp* etage : m_etagen)
    if (etage != nullptr) m_besetzt[m_anzahlBesetzt++] = etage;
  if (daten == nullptr) return;
  auto& a = *static_cast<TWWEtageAuslegung*>(daten);
  m_umgebung = a.Umgebungstemperatur;
  m_mittlererZapfstrom = 0;
  for (TAbstractKomp* etage : m_etagen) {
    if (etage == nullptr) continue;
    TWWEtageAuslegung e{};
    e.Umgebungstemperatur = m_umgebung;
    etage->initrechne(voll, &e);
    m_mittlererZapfstrom += e.MittlererZapfstrom;
  }
  a.MittlererZapfstrom = m_mittlererZapfstrom;
  m_fehlerGemeldet = false;
  TStdKomp::initrechne(voll, daten);
}

void TWW_EtagenWUES::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& r = *static_cast<TWWEtageSchritt*>(schritt);
  double zapfstrom = 0, mischung = 0, lieferung = 0, heizwaerme = 0, brennstoff = 0, nutzung = 0;
  try {
    for (size_t n = 0; n < m_anzahlBesetzt; ++n) {
      TAbstractKomp* etage = m_besetzt[n];
      // Each floor starts from an empty record: one that does not step (a
      // part missing) adds nothing, not the floor before it.
      TWWEtageSchritt& e = m_etagenschritt;
      e = TWWEtageSchritt{};
      e.Vorlauftemperatur = r.Vorlauftemperatur;
      etage->rechne(zeit, &e);
      zapfstrom += e.Zapfstrom;
      mischung += e.Kaltwassertemperatur * e.Zapfstrom;
      lieferung += e.Lieferleistung;
      heizwaerme += e.Heizwaerme;
      brennstoff += e.Brennstoffleistung;
      nutzung += e.Nutzleistung;
    }
  } catch (const std::exception&) {
    // Told once per run; the owner reads the record of the last good step.
    if (!m_fehlerGemeldet) meldeRechenfehler(0, zeit);
    m_fehlerGemeldet = true;
    return;
  }
  r.Kaltwassertemperatur = zapfstrom != 0.0 ? mischung / zapfstrom : KaltwasserOhneZapfung;
  r.Zapfstrom = zapfstrom;
  r.Heizwaerme = heizwaerme;
  r.Brennstoffleistung = brennstoff;
  r.Nutzleistung = nutzung;
  if (m_ergrecs.size() <= ErgStation) return;
  m_ergrecs[ErgNutzenergie]->Wert = nutzung;
  m_ergrecs[ErgStation]->Wert = lieferung;
  m_ergrecs[ErgPrimaerenergie]->Wert = brennstoff;
}

void TWW_EtagenWUES::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("T_DLG_WUES_TWW_Etagen", *this, code, daten);
}

void TWW_EtagenWUES::ZeichnungAktualisieren() {
  if (TVariantenfenster* fenster = AlsVariantenfenster(m_fenster)) fenster->ZeichneAnlageNeu();
}
