// feldpoolanlage.h: the base of the pool systems whose collector field heats
// the pool alone, the pool water passing the collectors or a heat exchanger
// of the field's own: the places and run state their field and pool share,
// and what they answer alike.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"

class TFeldpoolanlage : public TStdSA {
 public:
  std::span<const TPlatzregel> Platzregeln() const override { return m_plaetze; }
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Code -299: the measured-data import; any other code the system's dialog.
  void showdialog(int32_t& code, void* daten) override;
  // Without an hourly model of the pool the hourly quick run is refused.
  bool hatStundenmodell() const override { return false; }
  // One step; a failure inside it is reported as a calculation error.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // Modes 1 and 2 with the design assistant's TQUEL_assiData.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Blocks stored before format 1002 carried old system data behind the
  // parameters, which are dropped.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // The base's, then id 26 (a double): the plant-room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // The type-A report head with the system's description.
  void SchreibeBericht(pugi::xml_node& bericht) override;

  const TBrennstoffRecord& Brennstoff() const { return m_brennstoff; }

 protected:
  // `dialog` names the system's dialog, `plaetze` its places and
  // `beschreibung` the msgid of its description in the report; `tUmgebung`
  // is the plant-room temperature in the system's parameter block, which
  // the system owns.
  TFeldpoolanlage(const char* dialog, std::span<const TPlatzregel> plaetze, const char* beschreibung, double* tUmgebung)
      : m_dialog(dialog), m_plaetze(plaetze), m_beschreibung(beschreibung), m_tUmgebung(tUmgebung) {}
  // Every place holds its component.
  virtual bool vollstaendig() const = 0;
  // The minute step of a complete system.
  virtual void minutenschritt(const TSimZeit& zeit) = 0;

  TAbstractKomp* m_feld = nullptr;
  TAbstractKomp* m_pool = nullptr;
  TWetterDaten m_wetter{};
  SchwimmbadStartwerte m_start{};
  TBrennstoffRecord m_brennstoff{};
  double m_kollektorflaeche = 0;  // the field keeps its address

 private:
  const char* m_dialog;
  std::span<const TPlatzregel> m_plaetze;
  const char* m_beschreibung;
  double* const m_tUmgebung;
};
