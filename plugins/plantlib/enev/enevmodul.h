// enevmodul.h: the component that keeps a system's energy-saving regulation
// data: the module's parameter block (the building and its monthly heating
// demand), saved and loaded raw with the system. A system keeps it as a
// sub-component, made on the first call of the check and found again
// through exchange id DatenIdEnEVModul.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/enevanbindung.h"
#include "plugins/plantlib/enev/enevparameterblock.h"

// The class of the check's dialog in the table of component dialogs; its
// opener receives the module and the project.
inline constexpr const char* EnEVDialogklasse = "TDlgEnEVDialog";

class EnEVModul : public TUrKomp {
 public:
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's init (a full one sets the defaults), then the parameter block
  // and, in full form, the identity of its class-table row.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base first; modes 0 and 2: the block's defaults, then, when the
  // module has an owner, the owner's heating demand is asked (exchange id
  // DatenIdHeizbedarfAbfragen) for its area and, when it is given as monthly
  // values, for those in kWh.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The system these data belong to (a TEnEVAnlage); not stored.
  void setparams(TSatz daten) override;
  // The base's loading; a block whose choices lie outside their tables or
  // whose numbers are not finite is refused as damaged.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Shows the dialog of the check ("TDlgEnEVDialog" of the table of
  // component dialogs; `daten` the project, a const Projekt*, or nullptr)
  // on this module's block and the system set by setparams; true, also
  // when no dialog is registered (a run without windows), since the system
  // holds the module from now on.
  bool zeigeEnEV(void* daten) override;

  EnEVParameterblock& Parameter() { return m_parameter; }
  TAbstractKomp* Anlage() const { return m_anlage; }

 private:
  EnEVParameterblock m_parameter = EnEVStandardparameter();
  TAbstractKomp* m_anlage = nullptr;
};
