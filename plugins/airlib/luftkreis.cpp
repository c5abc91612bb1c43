#include "plugins/airlib/luftkreis.h"

#include <algorithm>
#include <cstring>
#include <numbers>
#include <typeinfo>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

// Row of airlib's class table.
constexpr int32_t Klassenindex = 11;
constexpr const char* Klassengruppe = "solarair";
constexpr const char* Klassenname = "QuelarAirCircuit";

// The collector row, which only this class fills, and the shading, which
// takes the circuit's name.
enum TPlatz : size_t { PlatzKollektor, PlatzVerschattung };
constexpr TPlatzregel Plaetze[] = {
    {"solarair", "QuelarAirCollector", "Solarer Luftkollektor", true},
    {"Verschattung", "TVerschattung", ""},
};

}  // namespace

void QuelarAirCircuit::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                            int32_t x, int32_t y) {
  m_kollektor = nullptr;
  m_verschattung = nullptr;
  m_kollektorparameter = nullptr;
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(10, ErgrecImmerAusgeben, N_("Luftkollektorkreis Massenstrom Ein"), N_("M_LKK-Ein"), 0);
  ergebnis(10, ErgrecImmerAusgeben, N_("Luftkollektorkreis Massenstrom Aus"), N_("M_LKK-Aus"), 0);
  ergebnis(8, ErgrecImmerAusgeben, N_("Luftkollektorkreis Volumenstrom Ein"), N_("V_LKK-Ein"), 0);
  ergebnis(8, ErgrecImmerAusgeben, N_("Luftkollektorkreis Volumenstrom Aus"), N_("V_LKK-Aus"), 0);
  ergebnis(0, ErgrecImmerAusgeben, N_("Luftkollektorkreis Eintrittstemperatur"), N_("T_LKK-Ein"), 0);
  ergebnis(0, ErgrecImmerAusgeben, N_("Luftkollektorkreis Austrittstemperatur"), N_("T_LKK-Aus"), 0);
  ergebnis(12, ErgrecImmerAusgeben, N_("Luftkollektorkreis Relativ Feucht Ein"), N_("LKK Rel.F. Ein"), 0);
  ergebnis(12, ErgrecImmerAusgeben, N_("Luftkollektorkreis Relativ Feucht Aus"), N_("LKK Rel.F. Aus"), 0);
  ergebnis(12, ErgrecImmerAusgeben, N_("Luftkollektorkreis Feucht MischungsverhaEltnis Ein"), N_("LKK MV Ein"), 0);
  ergebnis(12, ErgrecImmerAusgeben, N_("Luftkollektorkreis Feucht MischungsverhaEltnis Aus"), N_("LKK MV Aus"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energie der Kollektorkreis Zuluft"), N_("LKK E Ein"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energie der Kollektorkreis Abluft"), N_("LKK E Aus"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Enthalpie ErhoEhung der stroEmende Luft durch den Kollektorkreis"),
           N_("LKK DHluft"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("LuftkanaEle Verluste GebaEude-Kollektor"), N_("Elk_G-K"), 197);
  ergebnis(1, ErgrecImmerAusgeben, N_("LuftkanaEle Verluste Kollektor-GebaEude"), N_("Elk_K-G"), 197);
  ergebnis(1, ErgrecImmerAusgeben, N_("LuftkanaEle Verluste Zuluft in GebaEude"), N_("Ev_Lkl-in-G"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("LuftkanaEle Verluste vor WaErmetasucher"), N_("Elk_zuWT"), 197);
  ergebnis(1, ErgrecImmerAusgeben, N_("LuftkanaEle Verluste nach Warmwasser WaErmetasucher"), N_("Elk_vonWT"), 197);
  ergebnis(1, 3, N_("Einstrahlung auf die BezugsflaEche"), N_("G Bezug, Versch."), 0);
  ergebnis(2, ErgrecImmerAusgeben, N_("Ventilator Stromverbrauch"), N_("Vent. Strom"), 0);
  ergebnis(5, ErgrecImmerAusgeben, N_("Kollektorkreisnutzungsgrad"), N_("Nutz Koll"), 0);
  ergebnis(12, ErgrecImmerAusgeben, N_("Ventilator in Betrieb"), N_("Vent."), 0);
  ergebnis(10, ErgrecImmerAusgeben, N_("Trocknungspotenzial des erwaErmten Luftstromes"), N_("LKK Trocknung"), 0);
  RegistriereSchrittzustand(&m_z, sizeof m_z);
  if (!voll || typeid(*this) != typeid(QuelarAirCircuit)) return;
  Kennung.Name = "Solarkreis mit Luftkollektoren";
  Kennung.Klassengruppe = Klassengruppe;
  Kennung.Klassenname = Klassenname;
  Kennung.Klassenindex = Klassenindex;
  erzeugeNaechstenPlatz(Plaetze[PlatzKollektor].Name);
  erzeugeNaechstenPlatz(Kennung.Name.str());
  setzekomponenten();
}

std::span<const TPlatzregel> QuelarAirCircuit::Platzregeln() const { return Plaetze; }

void QuelarAirCircuit::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus == 0 || modus == 1) return standardwerte();
  if (modus != 4 || daten == nullptr) return;
  const auto& v = *static_cast<const Vorgabesatz*>(daten);
  TLuftkreisParameter& p = m_parameter;
  // A template cell left empty reads as -1.
  const auto uebernimm = [](double& feld, double wert) {
    if (wert >= 0) feld = wert;
  };
  uebernimm(p.Nennvolumenstrom, v.LKVentilatorVolumenstrom);
  uebernimm(p.Nennleistung, v.LKVentilatorLeistung);
  for (TLuftkanal& kanal : p.Luftkanaele) uebernimm(kanal.Durchmesser, v.LKKanaeleDurchmesser);
  uebernimm(p.Luftkanaele[KanalGebaeudeKollektor].Laenge, v.LKKanaeleLaengeAK);
  uebernimm(p.Luftkanaele[KanalKollektorGebaeude].Laenge, v.LKKanaeleLaengeKA);
  uebernimm(p.Luftkanaele[KanalZuluft].Laenge, v.LKKanaeleLaengeZG);
  uebernimm(p.Luftkanaele[KanalVorWT].Laenge, v.LKKanaeleLaengeVorHX);
  uebernimm(p.Luftkanaele[KanalNachWT].Laenge, v.LKKanaeleLaengeNachHX);
  if (v.KKAufstellwinkel >= 0) p.Neigung = v.KKAufstellwinkel * 2.0 * std::numbers::pi / 360.0;
  // A product the database does not know leaves the collector as it is.
  if (m_kollektor != nullptr && m_kollektor->ladeAusDatenbank(v.KKDatei.str(), v.kollhersteller.str()) != 0)
    uebernimmKollektor();
}

void QuelarAirCircuit::standardwerte() {
  TLuftkreisParameter& p = m_parameter;
  std::memset(static_cast<void*>(&p), 0, sizeof p);
  p.Nennvolumenstrom = 300.0;
  p.Nennleistung = 100.0;
  p.MaxVolumenstrom = 80000.0;
  p.ZielDeltaT = 10.0;
  p.ZielTemperatur = 60.0;
  p.MinVolumenstromAnteil = 0.3;
  p.MaxVolumenstromAnteil = 1.0;
  p.dTEinHeizung = 6.0;
  p.dTAusHeizung = 4.0;
  p.MaxRaumtemperatur = 24.0;
  p.MaxRaumtempNachProfil = 1;
  p.ProfilVonTag = 150;
  p.ProfilBisTag = 244;
  p.dTEinWarmwasser = 9.5;
  p.dTAusWarmwasser = 7.0;
  p.MaxSpeichertemperatur = 60.0;
  p.mitWarmwasser = 1;
  p.KollektorenProReihe = 4.0;
  p.AnzahlReihen = 1.0;
  p.BezugsflaecheReihe = p.Bezugsflaeche = 7.84;
  p.BruttoflaecheReihe = p.Bruttoflaeche = 8.04;
  p.Neigung = std::numbers::pi / 4.0;
  p.Luftkanaele = {{
      {0.16, 0.0, 0.05, 0.035},  // wall to collector
      {0.16, 0.5, 0.05, 0.035},  // collector to wall
      {0.16, 0.0, 0.02, 0.035},  // inlet through the building
      {0.16, 2.0, 0.05, 0.035},  // wall to heat exchanger
      {0.16, 4.0, 0.05, 0.035},  // heat exchanger to wall
  }};
}

void QuelarAirCircuit::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                             TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  // What a file holds there is an address of the run that wrote it.
  std::memset(m_parameter.Wetterverweis, 0, sizeof m_parameter.Wetterverweis);
  std::memset(m_parameter.Kollektorverweis, 0, sizeof m_parameter.Kollektorverweis);
  setzekomponenten();
}

void QuelarAirCircuit::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TDlgSolarAirCircuit", *this, code, daten);
  if (code % DialogParameterGeaendert == DialogOK) {
    TPunkt ende;
    initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, ende, true);
  }
  if (m_owner != nullptr) m_owner->initrechne(false, nullptr);
}

void QuelarAirCircuit::setzekomponenten() {
  const auto platz = [this](size_t i) {
    return m_unterkomponenten.size() > i ? m_unterkomponenten[i].get() : nullptr;
  };
  m_kollektor = dynamic_cast<QuelarAirCollector*>(platz(PlatzKollektor));
  m_verschattung = platz(PlatzVerschattung);
  m_kollektorparameter = m_kollektor != nullptr ? &m_kollektor->Parameter() : nullptr;
}

void QuelarAirCircuit::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}

void QuelarAirCircuit::ersetzeKomponente(TAbstractKomp*& unterkomponente, TAbstractKomp* neu) {
  TStdKomp::ersetzeKomponente(unterkomponente, neu);
  if (m_kollektor != nullptr && m_kollektor == neu) uebernimmKollektor();
}

void QuelarAirCircuit::uebernimmKollektor() {
  const TLuftkollektorParameter& k = m_kollektor->Parameter();
  m_parameter.KollektorenProReihe = k.Kollektoranzahl;
  if (k.VProdukt > 0) m_parameter.Nennvolumenstrom = k.VProdukt;
}
