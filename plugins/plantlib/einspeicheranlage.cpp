// The shared part of the one-store hot-water systems: creation and binding
// of the places, the room temperature, the preparation and the shared
// set-up of a run, the results of a step, the annual summary's results, the
// energy balance's dispatch and the balance check.
#include "plugins/plantlib/einspeicheranlage.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/solarkreisanlage.h"

namespace {

constexpr const char* Merkmale = "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0";
constexpr int32_t DialogDatenimport = -299;

}  // namespace

TAbstractKomp* TEinspeicheranlage::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

bool TEinspeicheranlage::vollstaendig() const {
  return Wetterkomponente != nullptr && m_verbraucher != nullptr && m_kollektor != nullptr && m_speicher != nullptr &&
         (m_kessel != nullptr || !m_mitKessel);
}

void TEinspeicheranlage::initAnlage(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                                    int32_t x, int32_t y, const TAnlagenkennung& kennung, size_t erzeugtePlaetze) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = m_verbraucher = m_kollektor = m_speicher = m_kessel = nullptr;
  m_seite.binde(nullptr);
  Parameterblock = m_parameterfelder.Block;
  Kennung.Parametergroesse = m_parameterfelder.Groesse;
  FuegeWarmwasserErgebnisseHinzu(m_ergrecs);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  for (const TSchrittbereich& b : m_seite.Schrittbereiche()) RegistriereSchrittzustand(b.Daten, b.Groesse);
  if (!voll) return;

  SetzeSystemkennung(Kennung, name, kennung.Klassenname, kennung.Klassenindex, Merkmale);
  if (kennung.Typ[0] != '\0') Kennung.Typ = kennung.Typ;
  const std::span<const TPlatzregel> regeln = Platzregeln();
  for (size_t i = 0; i < regeln.size(); ++i) {
    if (i < erzeugtePlaetze)
      erzeugeNaechstenPlatz(Uebersetze(regeln[i].Name));
    else
      fuegeUnterkomponenteHinzu(nullptr);
  }
  if (TAbstractKomp* wetter = platz(EPlatzWetter)) wetter->getparams(&m_wetter);
  setzekomponenten();
}

void TEinspeicheranlage::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  *m_parameterfelder.TUmgebung = 20.0;
  *m_parameterfelder.WWVorrang = 1;
}

void TEinspeicheranlage::bindePlaetze() {
  Wetterkomponente = platz(EPlatzWetter);
  m_verbraucher = platz(EPlatzVerbraucher);
  m_kollektor = platz(EPlatzKollektor);
  m_speicher = platz(EPlatzSpeicher);
  m_kessel = platz(EPlatzKessel);
  m_seite.binde(m_kollektor);

  // The consumer takes its cold water from its own February and August
  // values.
  if (m_verbraucher != nullptr) {
    m_verbraucherEinstellung = TWWVerbraucherEinstellung{};
    m_verbraucherEinstellung.mitKW = 1;
    m_verbraucher->setparams(&m_verbraucherEinstellung);
  }
}

void TEinspeicheranlage::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                               TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TEinspeicheranlage::getparams(TSatz daten) {
  TStdSA::getparams(daten);
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) lauf->Weitere[0] = m_zirkulation;
}

void TEinspeicheranlage::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  if (id == DatenIdRaumtemperatur && daten != nullptr)
    std::memcpy(m_parameterfelder.TUmgebung, daten, sizeof(double));
}

void TEinspeicheranlage::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten == nullptr) return;
  TEnergiebilanz w{};
  fuelleEnergiebilanz(w);
  std::memcpy(daten, w.data(), sizeof w);
}

void TEinspeicheranlage::vorausrechne(void* daten, bool& bereit, void*) {
  BereiteWarmwasseranlageVor(*this, Wetterkomponente, m_verbraucher, daten, bereit, m_wetter, m_mitKessel);
  if (bereit) m_seite.bereiteVor(m_wetter, daten, bereit);
}

void TEinspeicheranlage::richteVerbraucherEin(TWWSpeicherEckwerte& speicherwerte, bool voll) {
  RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *m_verbraucher, m_verbraucherAuslegung,
                                *m_speicher, speicherwerte, *m_parameterfelder.TUmgebung, voll);
  m_zirkulation = m_verbraucherAuslegung.Zirkulation;
}

void TEinspeicheranlage::richteSpeicherEin(double kollektorflaeche, bool voll) {
  *m_parameterfelder.Lanze = RichteSpeicherEin(*m_speicher, m_speicherAuslegung, m_zirkulation,
                                               m_verbraucherAuslegung, kollektorflaeche, voll);
}

void TEinspeicheranlage::schliesseEinrichtungAb(bool voll, void* daten) {
  Systemdatenblock().DienstWW = 1;
  m_wwVorgabe = m_verbraucher->findeErgrecKurz("E-WW Vorg.");
  m_wwLieferung = m_verbraucher->findeErgrecKurz("E-TWW");
  TStdSA::initrechne(voll, daten);
  m_seite.starte(voll);
}

void TEinspeicheranlage::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    // The owner is told and ends the run; the step's remaining results are
    // not written.
    meldeRechenfehler(0, zeit);
  }
}

void TEinspeicheranlage::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  TWWSpeicherRechendaten& s = m_schritt.Speicher;
  StarteSolarspeicher(s);
  s.NHRuecklauf = 20.0;
  s.NHAnforderung = -100.0;
  TKesselSchritt& k = m_schritt.Kessel;
  k.TVorlauf = 20.0;
  k.Solltemperatur = 20.0;
}

double TEinspeicheranlage::Heizwert() const { return Einsparungsheizwert(Systemdatenblock(), m_brennstoff); }

void TEinspeicheranlage::setzeErgebnisse(double solar, double zusatz, double elektrisch, double einstrahlung,
                                         double heizwert) {
  SetzeTypAErgebnisse(m_ergrecs, Systemdatenblock(), m_schritt.Kessel.Nutzungsgrad, m_brennstoff,
                      {solar, zusatz, elektrisch, einstrahlung, heizwert});
  m_ergrecs[ErgZusatz]->Wert = zusatz + elektrisch;
}

void TEinspeicheranlage::meldeSchrittzeiten(const TSimZeit& zeit, bool laeuft, double laufzeitanteil) {
  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = laeuft ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * laufzeitanteil;
  TStdSA::rechne(zeit, &Schrittwerte);
}

void TEinspeicheranlage::addiereStunde(void* kurzbilanz, double einstrahlung, double solar, double zusatz) const {
  AddiereStundensummen(kurzbilanz, {einstrahlung, solar, solar, zusatz, zusatz}, m_wwVorgabe, m_wwLieferung);
}

void TEinspeicheranlage::fuelleErgebnisinfo(TMainInfo& info) const {
  const auto quotient = [this](size_t i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(ErgDeckung, info.DeckungWW);
  quotient(ErgNutzungsgrad, info.Nutzungsgrad);
  TrageEinsparungEin(info, *m_ergrecs[ErgEinsparung], m_brennstoff, m_ergrecs[ErgSolar]->Jahr, Heizwert(),
                     Systemdatenblock());
  info.CO2Einsparung = m_ergrecs[ErgCO2]->Jahr;
}

void TEinspeicheranlage::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog(m_dialog, *this, code, daten);
}

void TEinspeicheranlage::bilanzpruefen(void* daten) {
  PruefeAnlagenbilanz(*this, daten, [this](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = m_seite.Einstrahlung(wert);
    satz.Kollektorkreiswaerme = m_seite.Kollektorwaerme(wert);
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    PruefeSpeicherbilanz(satz, wert, m_brennstoff);
  });
}
