// fwstationpool.h: what the shared dialog of the pool systems with a solar
// circuit ("TSASBKombiFWStationDlg": the combi-buffer system with a pool and
// the buffer-store and combi-store systems with fresh-water station and
// pool) reads of its system beyond the component interface: the pool's two
// exchangers by their places, the collector area of the last set-up and
// whether the pool has auxiliary heating, and where the dialog's values lie
// in the systems' 64-byte parameter blocks, which all three lay out alike.
#pragma once

#include <cstddef>

class TAbstractKomp;

// The name the three systems' showdialog opens the dialog by.
inline constexpr const char* DialogFWStationPool = "TSASBKombiFWStationDlg";

// The bytes of the parameter block the dialog edits.
inline constexpr size_t PoolblockGroesse = 64;
inline constexpr size_t PoolblockWWVorrang = 36;        // byte: hot-water priority
inline constexpr size_t PoolblockSpeichervorrang = 41;  // byte: the solar circuit charges the store first
inline constexpr size_t PoolblockSBVolumenstrom = 48;   // double: the pool exchanger's secondary flow
                                                        // [l/h, or l/(h m²) of collector area]
inline constexpr size_t PoolblockSBProFlaeche = 56;     // byte: that flow is per m² of collector area

class TFWStationPool {
 public:
  // The exchanger solar circuit to pool ("SBSKWT") and the one boiler to
  // pool ("SBKesselWT"); nullptr for an empty place.
  virtual TAbstractKomp* SolarWaermetauscher() const = 0;
  virtual TAbstractKomp* KesselWaermetauscher() const = 0;
  // The installed collector area of the last set-up [m²]; 0 before any.
  virtual double getinstallierteflaeche() const = 0;
  // The pool has auxiliary heating through the boiler.
  virtual bool getMitsbNH() const = 0;

 protected:
  ~TFWStationPool() = default;
};
