// sagac2.h: the firm system GAC2 of the firm Farnhold ("Farnhold Typ 2").
//
// The scheme of the large system A2 with a general multi-port store: the
// collector field charges the store, whose hot-water outlet feeds the
// hot-water heater and whose heating outlet feeds the two heating
// circuits, both through the boiler, which lifts them to what the loads
// ask for. While the heater's tank asks to be charged the boiler runs for
// it, and with hot-water priority the heating waits.
//
// Its seven results are A2's without the solar heat repeated; its block,
// its places but the store, its design and its dialog's form are A2's.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <pugixml.hpp>

#include "plugins/largeplantlib/sagac2teile.h"
#include "plugins/largeplantlib/saorvata2.h"

class TSAGAC2 : public TSAOrvatA2 {
 public:
  // Parameter block, the seven results and the firm's identity (also in
  // the short form); the full form also the identity of row 6, the firm's
  // default components and the nine places.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Every mode appends the firm's default components; mode 0 the block's
  // defaults but the circuits' flags and the valve.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The family's binding; the store draws its heating at its heater's
  // return height and is offered the firm's stores; every component of the
  // tree is marked.
  void setzekomponenten() override;
  // The services of the last set-up, the scheme code, the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The report's section without a one-liner.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // As A2's; hot water and heating are separate only with heating.
  void getmaininfo(TMainInfo& info) override;
  // The family's check, its fraction the hot water's.
  void bilanzpruefen(void* daten) override;
  // The base's: no energy-flow template shows the system.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // 650 x 320 pixels, A2's scheme on the general store; the valve is the
  // picture "dreiwegehk.bmp" of the standard pictures.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The firm's dialog.
  void showdialog(int32_t& code, void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override { return SAGAC2Plaetze; }

  const TSpeicher03Schritt& Speicherschritt() const { return m_speicher; }
  TSpeicher03Schritt& Speicherschritt() { return m_speicher; }
  const TSpeicher03Kopplung& Speicherkopplung() const { return m_speicherKopplung; }

 protected:
  OrvatKonfiguration speicherkonfiguration(bool heizung) const override;
  // The field drops its exchanger in the pre-run and gets one at the
  // set-up only when the store has none inside.
  int32_t feldWTOption() const override { return WTOptionOhne; }
  void richteFeldNachSpeicherEin() override;
  // The general store's record: the collector area, the hot water's set
  // and cold temperatures, the heating.
  void richteSpeicherEin(bool voll, const TWWAuslegung& ww) override;
  // At rest, the general store's record with it.
  void setzeSchrittsaetzeZurueck() override;

 private:
  void minutenschritt(const TSimZeit& zeit);

  // The general store's step record, step state beside the family's.
  TSpeicher03Schritt m_speicher{};
  TSpeicher03Kopplung m_speicherKopplung{};
  TKollektorfeldKonfig m_feldNachSpeicher{};
};

// The firm's dialog in the table of component dialogs.
inline constexpr const char* DialogSAGAC2 = "TSAGAC2Dlg";
