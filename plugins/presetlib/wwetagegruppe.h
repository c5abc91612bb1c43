// wwetagegruppe.h: TWW_EtagenWUES, the transfer stations of a multi-family
// building: up to ten apartments (TWW_Etage) on one hot-water supply line.
//
// Every step all floors see the same supply temperature; the group returns
// to its owner the summed draw flow, after-heater heat, fuel power and
// delivered power, and the cold-water temperature weighted by the floors'
// draw flows (10 °C while nobody draws). The ten places keep their
// positions: a removed floor leaves its place empty, and a new floor takes
// the first empty one.
//
// The owner hands a TWWEtageAuslegung to initrechne (ambient temperature
// in; the floors' total mean draw flow back in its second field) and a
// TWWEtageSchritt to every rechne (the supply temperature in; the
// cold-water temperature, draw flow, heater heat, fuel power and delivered
// power back; the supply and demand powers of the owner's record are not
// written).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/presetlib/wwetagesaetze.h"

#pragma pack(push, 1)
// The saved parameters. Nothing in the run reads them; reserved bytes are
// kept as loaded.
struct TWWEtagenWUESParameter {
  uint8_t Reserve0;
  uint8_t Bestaetigt;        // flipped between 0 and 1 by every accept of the dialog
  uint8_t Reserve1[6];
  double Temperatur;         // default 60 [°C]
  int32_t Wert1;             // default 900
  uint8_t Schalter[7];       // default each 1
  uint8_t Reserve2;
  uint8_t Reserve3[16];
  int32_t Wert2;             // default 7200
  int32_t Wert3;             // default 3600
  uint8_t Reserve4[12];
};
#pragma pack(pop)
QUEL_GROESSE(TWWEtagenWUESParameter, 64);
QUEL_OFFSET(TWWEtagenWUESParameter, Temperatur, 8);
QUEL_OFFSET(TWWEtagenWUESParameter, Schalter, 20);
QUEL_OFFSET(TWWEtagenWUESParameter, Wert2, 44);
QUEL_OFFSET(TWWEtagenWUESParameter, Reserve4, 52);

inline constexpr size_t MaxEtagen = 10;
// Every place takes a floor; a new one gets this parameter-set name.
inline constexpr std::array<TPlatzregel, MaxEtagen> WWEtagenPlaetze = [] {
  std::array<TPlatzregel, MaxEtagen> regeln{};
  for (TPlatzregel& r : regeln) r = {"trinkwasseretage", "TWW_etage", N_("WohnungsuEbergabestation")};
  return regeln;
}();

// The translated designation of a floor or group as lists and reports show
// it: its parameter-set name with its detail key and index.
std::string Etagenbezeichnung(TAbstractKomp& komponente);

class TWW_EtagenWUES : public TStdKomp {
 public:
  static constexpr int32_t Bildbreite = 240, Bildhoehe = 250;

  // Id 4: the first floor's answer (its heater's fuel); id 12: the floors'
  // daily volumes summed (a double, m³); id 13: the number of floors (an
  // int32). No other id is answered.
  void geturkompdata(uint8_t id, void* daten) override;
  // The parameter-set name is "Trinkwasserverteilung" on every init; the
  // full form makes ten floors and keeps the first two.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: the defaults of the parameter block.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // `daten`: an int32 (a record of another size raises QuelException). The
  // floors are named anew and each is handed its own detail index x 100 +
  // its place.
  void setparams(TSatz daten) override;
  void getparams(TSatz daten) override;
  // The floors' consumers and heaters summed: energies and the first
  // consumer entry's volume and days; the first three floors' profiles,
  // volumes and set temperatures in consumer entries 1 to 3; with more than
  // one floor the heaters as one ("Es sind %d Kessel vorhanden") with the
  // sum of their powers.
  void getmaininfo(TMainInfo& info) override;
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // 240 x 250 pixels from 100 above the origin: the supply line branching to
  // one, two or three floors; from four floors on only the first and the
  // last are shown, with the number of floors as display text.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // `daten`: a TWWEtageAuslegung; nothing happens without one.
  void initrechne(bool voll, void* daten) override;
  // `schritt`: the owner's TWWEtageSchritt. A failure of a floor is reported
  // as a calculation error; the owner's record and the results are then not
  // written.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "T_DLG_WUES_TWW_Etagen".
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override;

  // A new floor in the first empty place; its place, or -1 when all ten are
  // used (nothing changes then).
  int32_t fuegeEtageHinzu();
  // Empties the place (its floor finished and freed); an empty place or one
  // outside 0..9 stays as it is.
  void entferneEtage(int32_t platz);
  // entferneEtage for the place and every one after it.
  void entferneEtagenAb(int32_t platz);
  int32_t AnzahlEtagen() const;
  // The lowest and highest used place; 0 when there is none.
  int32_t ersteEtage() const;
  int32_t letzteEtage() const;
  // The floor in the place, nullptr for an empty one.
  TAbstractKomp* Etage(size_t platz) const;
  // Each floor, its consumer and its heater get the detail key "TWW" and the
  // place + 1 as detail index, and their result names follow.
  void setzeDetailnamen();
  // Asks the variant window to lay out and draw the scheme anew.
  void ZeichnungAktualisieren();

  TWWEtagenWUESParameter& Parameter() { return m_parameter; }

 private:
  void zeichneEtagen(TBild& bild, TPunkt ursprung, bool flag);

  TWWEtagenWUESParameter m_parameter{};
  std::array<TAbstractKomp*, MaxEtagen> m_etagen{};  // owned by the places
  // The floors present, in the order of their places, from initrechne.
  std::array<TAbstractKomp*, MaxEtagen> m_besetzt{};
  size_t m_anzahlBesetzt = 0;

  // Run state, not saved.
  double m_umgebung = 0;           // [°C]
  double m_mittlererZapfstrom = 0;  // of all floors [kg/s]
  TWWEtageSchritt m_etagenschritt{};  // handed to each floor in turn
  bool m_fehlerGemeldet = false;  // a failed step was reported in this run
};
