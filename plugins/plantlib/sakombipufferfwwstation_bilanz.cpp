// The evaluation of the buffer store with fresh-water station and heating
// after a run: the 69-value energy balance, its energy-flow schema, the
// balance check, the annual summary and the report section; its scheme and
// its dialog.
#include <cstring>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/anlageschreiben.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/plantlib/sakombipufferfwwstation.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t DialogDatenimport = -299;

}  // namespace

void TSAKombiPufferFWWstation::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten == nullptr) return;
  TEnergiebilanz werte{};
  FuellePufferenergiebilanz(Kennung.Name.str(), kinder(), werte);
  std::memcpy(daten, werte.data(), sizeof werte);
}

void TSAKombiPufferFWWstation::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  PfeilregelPufferanlage(schema, werte, AnlagentypNummer(Kennung.Typ.str()), StandardPufferschemaregel());
}

void TSAKombiPufferFWWstation::bilanzpruefen(void* daten) {
  PruefePufferbilanz(*this, Solarkreis, m_brennstoff, daten);
}

void TSAKombiPufferFWWstation::getmaininfo(TMainInfo& info) {
  PufferanlageInMainInfo(*this, kinder(), m_brennstoff, info);
}

void TSAKombiPufferFWWstation::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }

void TSAKombiPufferFWWstation::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  ZeichnePufferanlage(*this, kinder(), ursprung, untenRechts, flag);
}

void TSAKombiPufferFWWstation::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog(DialogSAPufferFWS, *this, code, daten);
  // Drawn anew after OK, and after any dialog that changed something: a
  // store chosen from the library stays chosen when the dialog is cancelled.
  if (code % DialogParameterGeaendert == DialogOK || code >= DialogParameterGeaendert) {
    TPunkt ende;
    initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, ende, true);
  }
}
