// The evaluation of the catalogue buffer system A1 after a run: the
// 69-value energy balance and its schema, the balance check and the annual
// summary.
#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/fehler.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/saorvata1.h"
#include "plugins/plantlib/satypa.h"

// Every value is a child's annual result; a child without the record
// raises before anything is handed back.
void TSAOrvatA1::fuelleEnergiebilanz(TEnergiebilanz& w) {
  if (!vollstaendig())
    throw QuelException(FehlerDatenBeschaedigt, Kennung.Name.str() + ": ein Platz der Anlage ist leer");
  FuelleKollektorbilanz(kollfeld, w);
  w[6] = JahreswertVon(kollfeld, "kollektorfelder1", "E-KK");
  w[3] = w[4] + w[5] + w[6];
  w[7] = Jahreswert(*pufferspeicher, NameMitDetail(*pufferspeicher, "WV-SP"));
  w[9] = Jahreswert(*kessel, "PE-WaErmeerzeuger");
  w[10] = Jahreswert(*kessel, "E-Kess");
  w[21] = Jahreswert(*heizkreis, "E-HK HT");
  w[22] = Jahreswert(*heizkreis, "E-HK NT");
  w[23] = w[21] + w[22];
  // What the buffer handed the heater: the field's and the boiler's heat
  // less the buffer's losses and the heating.
  w[28] = w[6] + w[10] - w[7] - w[23];
  w[29] = Jahreswert(*wwverbraucher, "E-TWW");
  const TKomponentenListe& bereiter = wwbereiter->getUnterkomponenten();
  TAbstractKomp* tank = bereiter.size() > BereiterPlatzTank ? bereiter[BereiterPlatzTank].get() : nullptr;
  w[30] = JahreswertVon(tank, "WWbereiter", "WV-SP");
  w[31] = Jahreswert(*wwverbraucher, "E-Zirk");
}

// The buffer systems' rule with this system's arrows of circulation and
// hot water.
void TSAOrvatA1::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  TPufferschemaregel regel = StandardPufferschemaregel();
  regel.Zirkulation = 32;
  regel.Warmwasser = 30;
  PfeilregelPufferanlage(schema, werte, AnlagentypNummer(Kennung.Typ.str()), regel);
}

// In came the field's heat and the boiler's, less what the stores kept;
// out went hot water, circulation, heating and the losses of the buffer
// and of the heater's tank.
void TSAOrvatA1::bilanzpruefen(void* daten) {
  PruefePufferbilanz(
      *this, [](const TBilanzwert& wert) { return wert("G Bezug, Versch."); }, m_brennstoff, daten, "E-KK");
}

void TSAOrvatA1::getmaininfo(TMainInfo& info) {
  PufferergebnisseInMainInfo(m_ergrecs, info, m_brennstoff, Systemdatenblock());
  info.Brennstoff = m_brennstoff;
  for (TAbstractKomp* kind :
       {Wetterkomponente, wwverbraucher, heizwaerme, heizkreis, kollfeld, pufferspeicher, kessel, wwbereiter})
    if (kind != nullptr) kind->getmaininfo(info);
  info.TrennungWW_hzg_nichtmgl = true;
  info.Heizungohne = false;
  info.PufferSpohne = false;
  info.WWSp2ohne = true;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;
  info.SBTyp = 0.0;
  TStdSA::getmaininfo(info);
}
