/*
 * Adapts the hot-water tank TStdWWSpeicher to a heating buffer, largely by letting the base method
 * run and then overwriting what differs. In both kinds of step a valve comes first: the draw-off
 * flow in the caller's record is set to 0 when the tank cannot lift the incoming water by DTUVein,
 * and the tank then calculates with that flow.
 */
#include "plugins/storagelib/hzgpuffersp.h"

#include "foundation/einstellungen/pfade.h"

void THzgPufferSp::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                        int32_t y) {
  TStdWWSpeicher::init(voll, name, fenster, owner, x, y);
  mitWT2 = 1;
  mitWT3 = 0;
  if (voll) setzeKlasse(2, "hzgPufferspeicher", "ThzgPuffersp", "Heizungspufferspeicher", "WTU=1;WTO=0");
}

void THzgPufferSp::setzedefaultwerte(int32_t modus, void* daten) {
  TStdWWSpeicher::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter.Zirkulation = 0;
  m_parameter.DTUVaus = 0;
}

// The connection flags and circulation values are fixed here whatever the record holds; only the
// detail name comes from it, and without a record that stays as it was.
void THzgPufferSp::setparams(TSatz daten) {
  const auto* vorgabe = empfangeSatz<TWWSpeicherVorgabe>(daten);
  MitKollektoranschluss = MitWTUnten = MitUmlenkventil = 1;
  MitNachheizanschluss = MitWTOben = ElektrischeNachheizung = 0;
  m_parameter.Zirkulation = 0;
  m_parameter.DTUVaus = 0;
  mitWT2 = 1;
  mitWT3 = 0;
  setzeAusgabe(ErgKollBezug, ErgrecImmerAusgeben);
  setzeAusgabe(ErgKollAb, ErgrecImmerAusgeben);
  for (int32_t e : {ErgNHEin, ErgNHAus, ErgHeizstab}) setzeAusgabe(e, ErgrecNichtAngeboten);
  setzeKategorie(ErgHeizstab, 0);
  if (vorgabe != nullptr) setzeDetail(vorgabe->Name.str());
}

void THzgPufferSp::getmaininfo(TMainInfo& info) {
  const TSummenwerte s = Summenwerte();
  info.PufferSpohne = false;
  info.PufferSpHersteller = Kennung.Hersteller.str();
  info.PufferSpAnzahl = m_parameter.AnzahlSpeicher;
  info.PufferSpTyp = s.Typ;
  info.PufferSpBiblioCode = Kennung.Bibliotheksstatus;
  info.PufferSpbez = Kennung.Name.str();
  info.PufferSpVolumen = s.Volumen;
  info.PufferSpWaermeverlustrate = s.Verlustrate;
}

void THzgPufferSp::initrechne(bool voll, void* daten) {
  TStdWWSpeicher::initrechne(voll, daten);
  if (!voll) return;
  const TWWSpeicherParameter& p = m_parameter;
  m_zonen = ZonenMitWTUnten(Volumen, UAWand, UADeckel, p.HWTuVL, p.VWTuVL, p.VWTuRL);
  setzeFuehlerzonen();
}

// The valve is judged by the previous step's outlet.
void THzgPufferSp::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& r = *static_cast<TWWSpeicherRechendaten*>(schritt);
  // With incoming water at 30, DTUVein 5 and a last outlet of 34, 35 > 34 closes the valve; an
  // outlet of exactly 35 leaves it open.
  const bool geschlossen = !(r.Zapfmassenstrom > 0) || r.Kaltwassertemperatur + m_parameter.DTUVein > r.WWAustritt;
  if (geschlossen) r.Zapfmassenstrom = 0;
  TStdWWSpeicher::rechne(zeit, schritt);
  // Saved before the next line can overwrite the mixed outlet: the next call's valve test reads
  // WWAustritt, so the caller must keep the record between steps.
  r.WWAustritt = r.WWAustrittGemischt;
  if (geschlossen) r.WWAustrittGemischt = r.Kaltwassertemperatur;
}

void THzgPufferSp::kurzrechne(const TSimZeit& zeit, void* daten) {
  if (daten == nullptr) return;
  auto& r = *static_cast<TWWSpeicherRechendaten*>(daten);
  // Judged by the present temperature of zone 0, so unlike rechne it needs no outlet from an
  // earlier step.
  if (!(r.Zapfmassenstrom > 0) || m_zonen.T[0] < r.Kaltwassertemperatur + m_parameter.DTUVein) r.Zapfmassenstrom = 0;
  kurzrechneZonen(zeit, r, false);
  if (r.Zapfmassenstrom == 0) r.WWAustritt = r.Kaltwassertemperatur;
}

void THzgPufferSp::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TStdWWSpeicher::getVerwaltungsrec(rec);
  setzeOrdner(rec, UnterOrdner().HeizungspufferOrdner);
}
