// The evaluation of the process-heat system with buffer store after a run:
// the 69-value energy balance and its schema, the balance check and the
// annual summary.
#include "foundation/kern/fehler.h"
#include "plugins/plantlib/prozesswaermeanlage.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapw_1.h"
#include "plugins/plantlib/satypa.h"

// Every value is a child's annual result; a child without the record
// raises before anything is handed back.
void TSAPW_1::fuelleEnergiebilanz(TEnergiebilanz& w) {
  if (!vollstaendig())
    throw QuelException(FehlerDatenBeschaedigt, Kennung.Name.str() + ": ein Platz der Anlage ist leer");
  FuelleKollektorbilanz(kollektorfeld, w);
  w[6] = JahreswertVon(kollektorfeld, "kollektorfelder1", "E-KK");
  w[3] = w[4] + w[5] + w[6];
  w[7] = Jahreswert(*pufferspeicher, NameMitDetail(*pufferspeicher, "WV-SP"));
  fuelleKesselUndLast(w);
}

void TSAPW_1::fuelleKesselUndLast(TEnergiebilanz& w) {
  w[9] = Jahreswert(*kessel, "PE-WaErmeerzeuger");
  w[10] = Jahreswert(*kessel, "E-Kess");
  w[55] = Jahreswert(*pwaerme, "E-PW");
}

void TSAPW_1::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  FuelleEnergieSchema(schema, werte, nullptr);
}

// In came the field's heat and the boiler's, less what the store kept; out
// went the process heat and the store's losses.
void TSAPW_1::bilanzpruefen(void* daten) {
  PruefeProzesswaermebilanz(*this, daten, &m_brennstoff);
}

void TSAPW_1::getmaininfo(TMainInfo& info) {
  PufferergebnisseInMainInfo(m_ergrecs, info, m_brennstoff, Systemdatenblock());
  info.Brennstoff = m_brennstoff;
  for (TAbstractKomp* kind : {Wetterkomponente, kollektorfeld, pufferspeicher, kessel, pwaerme})
    if (kind != nullptr) kind->getmaininfo(info);
  info.WWBereitschaftsspeicherohne = true;
  info.PufferSpohne = false;
  info.WWohne = true;
  info.Heizungohne = true;
  info.Nachheizungohne = false;
  info.WWSp2ohne = true;
  info.SBTyp = 0.0;
  TStdSA::getmaininfo(info);
}
