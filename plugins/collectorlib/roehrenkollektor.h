// roehrenkollektor.h: the evacuated-tube collector.
//
// Its beam incidence-angle factor is the product of two factors looked up in
// tables along and across the tubes (0° to 90° in steps of 5°, in per cent);
// the loop tells whether the tubes run along the slope of the plane.
#pragma once

#include <string>

#include "plugins/collectorlib/stdkollektor.h"

class TRoehrenKollektor : public TStdKollektor {
 public:
  // No record: nothing. Id 17 (TKollektorkennwerte): kind 2 and the
  // characteristics, the factor being the product of both tables at 40°.
  // Id 0 (TKollektorzusatz): the stored extra values and the largest flow.
  void geturkompdata(uint8_t id, void* daten) override;
  // The parameter record (5,640 bytes); the full form also the identity of
  // a standard tube collector of the class table's row 3.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the tube defaults; other fields stay.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // daten: TKollektorabmessungen; areas, module width and length, kind 0.
  void getparams(TSatz daten) override;
  // daten: TEinstrahlungsTabelle, as for the flat-plate collector, always
  // with the site's own latitude and longitude.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // The dialog "TRoehrenKollektordlg" from the table of component dialogs;
  // cancelled while none is registered.
  void showdialog(int32_t& code, void* daten) override;
  // The head's rows, then the two incidence-angle tables.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // "Iaml" and "Iamq" are lists of 19 fractions, stored in per cent; a
  // missing or wrong list sets its whole table to 0.
  void uebernimmDaten(TConfigurationReader* leser) override;
  TModulParameterObj* getModulParameter() override;
  bool getSRCC() override;
  void setSRCC(bool flag) override;

  TRoehrenKollektorparameter& Parameter() { return m_parameter; }

 private:
  TRoehrenKollektorparameter m_parameter{};
};
