// The evaluation of the buffer-store system with system controller after a
// run: the 69-value energy balance, its energy-flow schema, the balance
// check, the annual summary, the report section and the boiler catalogue's
// filter.
#include <cstring>
#include <vector>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/produktdialog.h"
#include "plugins/basis/anlageschreiben.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypaow.h"

void TSAPufferspeicher::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten == nullptr) return;
  TEnergiebilanz werte{};
  fuelleEnergiebilanz(werte);
  std::memcpy(daten, werte.data(), sizeof werte);
}

// Every value is a child's annual result; a child without the record
// raises before anything is handed back.
void TSAPufferspeicher::fuelleEnergiebilanz(TEnergiebilanz& w) {
  if (!vollstaendig())
    throw QuelException(FehlerDatenBeschaedigt, Kennung.Name.str() + ": ein Platz der Anlage ist leer");
  FuelleKreisbilanz(Solarkreis, w, [](TAbstractKomp* k, const std::string& name) {
    return k != nullptr ? Jahreswert(*k, name) : 0.0;
  });
  w[0] = 0.0;  // the irradiation on the reference area is not drawn for this type
  const TKomponentenListe& station = FWstation->getUnterkomponenten();
  TAbstractKomp* verbraucher = station.empty() ? nullptr : station.front().get();
  if (verbraucher == nullptr)
    throw QuelException(FehlerDatenBeschaedigt, Kennung.Name.str() + ": die Station hat keinen Verbraucher");
  w[7] = Jahreswert(*pufferspeicher, NameMitDetail(*pufferspeicher, "WV-SP"));
  w[9] = Jahreswert(*kessel, "PE-WaErmeerzeuger");
  w[10] = Jahreswert(*kessel, "E-Kess");
  w[8] = Jahreswert(*verbraucher, "E-Zirk");
  w[11] = Jahreswert(*verbraucher, "E-TWW");
  w[21] = Jahreswert(*heizkreis, "E-HK HT");
  w[22] = Jahreswert(*heizkreis, "E-HK NT");
  w[23] = w[21] + w[22];
}

void TSAPufferspeicher::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  PfeilregelPufferanlage(schema, werte, AnlagentypNummer(Kennung.Typ.str()), StandardPufferschemaregel());
}

void TSAPufferspeicher::bilanzpruefen(void* daten) { PruefePufferbilanz(*this, Solarkreis, m_brennstoff, daten); }

void TSAPufferspeicher::getmaininfo(TMainInfo& info) {
  PufferergebnisseInMainInfo(m_ergrecs, info, m_brennstoff, Systemdatenblock());
  info.Brennstoff = m_brennstoff;
  for (TAbstractKomp* k : {Wetterkomponente, heizwaerme, heizkreis, Solarkreis, pufferspeicher, kessel, FWstation})
    if (k != nullptr) k->getmaininfo(info);
  info.TrennungWW_hzg_nichtmgl = true;
  info.Heizungohne = false;
  info.PufferSpohne = false;
  info.WWSp2ohne = true;
  info.SBTyp = 0.0;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = true;
  TStdSA::getmaininfo(info);
  info.hatZwei_Kolls_OW = zweiKollektorkreisevorhanden();
}

void TSAPufferspeicher::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }

void TSAPufferspeicher::setDatabaseFilterForBoilers(TAbstractDatabaseDialogConfig& konfiguration) {
  TStdSA::setDatabaseFilterForBoilers(konfiguration);
  static const std::vector<std::string> Arten[] = {
      {"Gaskessel", "Gasbrennwertkessel", "Oelbrennwertkessel"},
      {"Pelletkessel", "Holzkessel"},
      {"Waermepumpe"},
      {"BHKW"},
  };
  const uint8_t art = m_parameter.Steuersatz.Waermeerzeuger;
  if (art < std::size(Arten)) konfiguration.RestrictProductTypes(Arten[art]);
}
