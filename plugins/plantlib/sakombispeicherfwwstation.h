// sakombispeicherfwwstation.h: the buffer store with fresh-water station and
// boiler-fed heating ("A17").
//
// The seven places and the block of the buffer store with fresh-water
// station and heating ("A18"), but the boiler feeds the heating directly:
// its outlet supplies both branches, and a three-way valve leads the
// heating return through the store whenever the store is warmer, so that
// the store takes part in the heating through the return only. Besides the
// six results of the buffer systems it books the boiler's heat into the
// store and straight to the heating.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plugins/plantlib/sakombipufferfwwstation.h"

// The two results after the buffer systems' six.
enum TKombispeicherergebnis : size_t {
  KombispeicherErgKesselSpeicher = PufferErgZusatz + 1,
  KombispeicherErgKesselHzg,
};

class TSAKombispeicherFWWstation : public TSAKombiPufferFWWstation {
 public:
  // The store option text of the type: the store reheats itself and takes
  // the heating return (a library tank for that mode is no buffer).
  static constexpr const char* Speicheroptionen = "WTU=1;nh=1;puff=0;";

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // "A17"; "DRE A17", "VTX A17", "Marbeck A12" ("Marbeck A12.1" for a name
  // holding "HD") by manufacturer; "Corvell GmbH" and "Corvell Italy" keep
  // the id held before, "Brisset Loval" too unless it was empty.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The buffer systems' scheme with the three-way valve in the heating
  // return.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;

  // The heating return passes through the store.
  bool DurchSpeicher() const { return m_durchSpeicher; }

  // The valve's rule, with hysteresis: while open it stays open as long as
  // the return is colder than the store's switch-off sensor, while closed it
  // opens when the switch-on sensor is warmer than the return; never without
  // a heating demand [°C, W].
  static bool PruefeSpeicherdurchlauf(bool offen, double ruecklauf, double ein, double aus, double heizbedarf);

 protected:
  // The buffer systems' energy balance with the boiler's heat into the
  // store (11), straight to the heating (21) and the store's share of the
  // space heat (24).
  void fuelleEnergiebilanz(TEnergiebilanz& w) override;
  const char* speicheroptionen() const override { return Speicheroptionen; }
  // The buffer systems' connections with the middle inlet, direct
  // reheating and the heating on the reheating return.
  void richteSpeicherEin(TAbstractKomp& speicher) override;
  // The station's design load alone: the heating does not pass the store's
  // loading circuit.
  double lademassenstrom(double volumen, double, double stationslast) const override {
    return berechneLademassenstrom(volumen, 0.0, stationslast);
  }
  void minutenschritt(const TSimZeit& zeit) override;
  // As the A18 system's, and the valve closed.
  void setzeSchrittsaetzeZurueck() override;

 private:
  bool m_durchSpeicher = false;
};
