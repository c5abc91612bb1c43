// flachkollektor.h: the flat-plate collector.
//
// Its beam incidence-angle factor follows K(θ) = 1 − b0 (1/cos θ − 1), fixed
// by the factor at 50°; the radiation processor of flat collectors turns the
// site's weather into the loop's hourly irradiance table with it. The
// absorber mat (absorbermatte.h) is a flat-plate collector with other
// defaults.
#pragma once

#include <string>

#include "plugins/collectorlib/stdkollektor.h"

class TFlachKollektor : public TStdKollektor {
 public:
  // No record: nothing. Id 17 (TKollektorkennwerte): kind 1 and the
  // characteristics with the factor at 50°. Id 0 (TKollektorzusatz): the
  // stored extra values and the largest flow of the loop's run.
  void geturkompdata(uint8_t id, void* daten) override;
  // The parameter record (5,344 bytes); the full form also the identity of
  // a standard flat-plate collector of the class table's row 1.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the flat-plate defaults; other fields stay.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // daten: TKollektorabmessungen; areas, module width and length, kind 1.
  void getparams(TSatz daten) override;
  // daten: TEinstrahlungsTabelle; fills its hourly series, sums and areas.
  // A site without weather or a plane without shading factors clears the
  // ready flag and leaves the series empty.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // The dialog "TFlachkollektordlg" from the table of component dialogs;
  // cancelled while none is registered.
  void showdialog(int32_t& code, void* daten) override;
  // The head's rows, then the incidence-angle factors.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void uebernimmDaten(TConfigurationReader* leser) override;
  TModulParameterObj* getModulParameter() override;
  bool getSRCC() override;
  void setSRCC(bool flag) override;

  TFlachKollektorparameter& Parameter() { return m_parameter; }

 protected:
  // The take-over of a product, under the parameter-set name of the class.
  void uebernimmFlach(TConfigurationReader& leser, const std::string& satzname);

  TFlachKollektorparameter m_parameter{};
};
