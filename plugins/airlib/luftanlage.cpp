// What both air systems share: creation and binding of their first four
// places, defaults, exchange ids, the preparation and start of a run up to
// the building's full start, and the recirculation question.
#include "plugins/airlib/luftanlage.h"

#include <cstring>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/satz.h"
#include "plugins/airlib/feuchteluft.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

// The mixing ratio the air loop starts from: saturated air at 10 °C.
constexpr double StartTemperatur = 10.0;  // [°C]
constexpr double Normdruck = 101325.0;    // [Pa]

}  // namespace

void TLuftanlage::beginneInit(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                              int32_t x, int32_t y, const char* typ) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = SolarAirCircuit = Building = kessel = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  m_typ = typ;
  Kennung.Typ = typ;
  RegistriereSchrittzustand(&m_schritt, offsetof(TSchrittsaetze, Wetter));
}

void TLuftanlage::erzeugePlaetze(const std::string& name, const char* klasse, int32_t zeile, const char* merkmale) {
  SetzeSystemkennung(Kennung, name, klasse, zeile, merkmale);
  Kennung.Typ = m_typ;
  for (const TPlatzregel& p : Platzregeln()) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (TAbstractKomp* wetter = platz(LuftPlatzWetter)) wetter->getparams(&m_wetter);
  setzekomponenten();
}

TAbstractKomp* TLuftanlage::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

void TLuftanlage::bindePlaetze() {
  Wetterkomponente = platz(LuftPlatzWetter);
  SolarAirCircuit = platz(LuftPlatzKreis);
  Building = platz(LuftPlatzGebaeude);
  kessel = platz(LuftPlatzKessel);
}

bool TLuftanlage::vollstaendig() const {
  return Wetterkomponente != nullptr && SolarAirCircuit != nullptr && Building != nullptr && kessel != nullptr;
}

void TLuftanlage::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter = TSAAirData{};
  m_parameter.Umgebungstemperatur = 20.0;
  TSystemdaten& block = Systemdatenblock();
  block.DienstWW = 0;
  block.DienstHzg = 1;
  block.OhneEnEV2 = 1;
}

void TLuftanlage::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                        TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TLuftanlage::geturkompdata(uint8_t id, void* daten) {
  if (id == DatenIdEnergiebilanz) {
    if (daten == nullptr) return;
    TEnergiebilanz w{};
    fuelleEnergiebilanz(w);
    std::memcpy(daten, w.data(), sizeof w);
    return;
  }
  TStdSA::geturkompdata(id, daten);
  if (id == DatenIdZeitschritt && daten != nullptr) *static_cast<int32_t*>(daten) = 1;
}

void TLuftanlage::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  if (id == DatenIdRaumtemperatur && daten != nullptr)
    std::memcpy(&m_parameter.Umgebungstemperatur, daten, sizeof m_parameter.Umgebungstemperatur);
}

bool TLuftanlage::getladeinfoZeile(Ladeinfo& info) {
  Kennung.BildnameFest = 0;
  Kennung.Typ = m_typ;
  return TStdSA::getladeinfoZeile(info);
}

void TLuftanlage::showdialog(int32_t& code, void* daten) {
  if (!OeffneKomponentendialog("TDlgSAAir1", *this, code, daten) || code != 1) return;
  TPunkt ende;
  initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, ende, true);
}

bool TLuftanlage::bereiteWetterVor(void* daten, bool& bereit) {
  if (!MeldeLeerenPlatz(*this) || !vollstaendig() ||
      !BereiteWetterVor(*Wetterkomponente, daten, &Systemdatenblock().Datenimport, m_wetter)) {
    bereit = false;
    return false;
  }
  return true;
}

void TLuftanlage::bereiteGebaeudeUndKreisVor(bool& bereit) {
  Building->vorausrechne(&m_wetter, bereit, &Systemdatenblock().Gebaeudeimport);
  if (!bereit) return;
  m_umluft = m_parameter.Umluft != 0;
  TSatz wetter(&m_wetter), umluft(&m_umluft);
  SolarAirCircuit->vorausrechne(&wetter, bereit, &umluft);
  m_schritt.Luft.xAussen = FeuchteLuft::MischungsverhaeltnisAusRelFeuchte(StartTemperatur, Normdruck, 1.0);
}

void TLuftanlage::starteGebaeudeVorab() {
  m_gebaeudestart = Gebaeudestart{};
  m_gebaeudestart.HeizungMoeglich = 1;
  m_gebaeudestart.Luftkollektoren = 1;
  Building->initrechne(false, &m_gebaeudestart);
}

void TLuftanlage::starteKreis(bool mitWarmwasser) {
  m_regelung = Luftkreisregelung{};
  m_regelung.MaxVolumenstrom = m_gebaeudestart.LukoVolumenstromMax;
  m_regelung.mitWarmwasser = mitWarmwasser;
  TSatz regelung(&m_regelung);
  SolarAirCircuit->initrechne(true, &regelung);

  Luftkreiszustand& z = m_schritt.Luft;
  const double xAussen = z.xAussen;
  z = Luftkreiszustand{};
  z.TAussen = 11.0;
  z.xAussen = xAussen;
  z.TAus = 21.1;
  z.TEin = 11.1;
  z.xEin = 0.111;
  z.pEin = z.pAus = Normdruck;
  z.VEin = z.VAus = 120.0;
  z.mitWT = false;
}

// Recirculation takes the room air, so that preheating the supply air by
// the collectors means nothing then: Yes goes to recirculation and the
// building's full start switches the preheating off; No stays with fresh
// air for the whole run.
void TLuftanlage::klaereUmluft() {
  if (m_regelung.Umluft && m_gebaeudestart.Zuluftvorwaermung != 0) {
    const int antwort = MeldungsDialog(
        _("Wenn Sie zum Umluftbetrieb wechseln, wird die Einstellung \"VorwaErmung der Zuluft\" geloEscht werden, da "
          "diese nur bei Frischluftbetrieb sinnvoll ist.\r\n\r\nTrotzdem zum Umluftbetrieb wechseln?"),
        mtWarning, mbYesNo, 0, mbYes);
    if (antwort == mrNo) {
      m_regelung.Umluft = false;
      bool aus = false, bereit = true;
      TSatz wetter(&m_wetter), umluft(&aus);
      SolarAirCircuit->vorausrechne(&wetter, bereit, &umluft);
    }
  }
  m_parameter.Umluft = m_regelung.Umluft ? 1 : 0;
  m_umluft = m_regelung.Umluft;
}

void TLuftanlage::starteGebaeude(bool voll, double kesselleistung) {
  Gebaeudestart& s = m_gebaeudestart;
  s.LukoVolumenstrom = m_regelung.Gesamtvolumenstrom;
  s.Besitzerwert1 = kesselleistung;
  s.Besitzerwert2 = 0.0;
  s.Umluft = m_umluft ? 1 : 0;
  Building->initrechne(voll, &s);
  m_vorwaermung = s.Zuluftvorwaermung != 0;
  // A run starts with the rooms at 20 °C, so that the fan does not start
  // on the circuit's starting outlet temperature before the building has
  // told its air.
  Gebaeudeschritt& g = m_schritt.Gebaeude;
  g = Gebaeudeschritt{};
  g.TAbluft = g.TZwangsbelueftet = 20.0;
  m_eLuko = Building->findeErgrecKurz("E-Luko");
  m_gBezug = SolarAirCircuit->findeErgrecKurz("G Bezug, Versch.");
  m_dhLuft = SolarAirCircuit->findeErgrecKurz("LKK DHluft");
}

void TLuftanlage::waehleBrennstoff() {
  const TSystemdaten& block = Systemdatenblock();
  m_brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : m_kesselAuslegung.Brennstoff;
  BenenneEinsparung(*m_ergrecs[m_ergEinsparung], m_brennstoff);
}
