// sasbkombispeicherfwwstation.h: the combi-store system with fresh-water
// station and a swimming pool ("B17").
//
// The ten places, the block, the routing of the solar heat between store
// and pool and the pool's two exchangers of the buffer-store system with
// fresh-water station and a pool ("B18"), but the store works as a combi
// store: the boiler's outlet supplies both heating branches directly, and
// the heating return is lifted through the store while the store is warmer
// than it; the boiler's set temperature follows the heating. The pool's
// solar exchanger runs its pool side at the block's own flow.
//
// Its eleven results: the buffer systems' six, then the solar heat to the
// pool and to the store, the pool's fraction, the boiler's heat to the pool
// and to the store; then two contents of the balance: the heat the store's
// corrected outlets hold back (its connections' and its collector
// exchanger's) and the content of the circuit's return.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "plugins/poollib/sasbkombipufferfwwstation.h"

class TSASBKombispeicherFWWStation : public TSASBKombiPufferFWWStation {
 public:
  // The results after the buffer systems' six, in this system's order.
  enum TErgebnis17 : size_t {
    Erg17SolarSB = PufferErgZusatz + 1,
    Erg17SolarSpeicher,
    Erg17DeckungSB,
    Erg17KesselSB,
    Erg17KesselSpeicher,
    Erg17Anzahl,
  };

  // The store option text of the type: the store reheats itself and takes
  // the heating return; no buffer.
  static constexpr const char* Speicheroptionen17 = "WTU=1;nh=1;puff=0;";

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the block's defaults. Mode 4 (a row of the system templates,
  // `daten` its Vorgabesatz): the collector-loop volume flows KFVWW and
  // KFVWWS, each when positive, set the pool exchanger's secondary flow as
  // they stand; KFVWWabs, when positive, sets it as a fixed flow. In every
  // mode the circuit's defaults.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // "B17"; "DRE B17" for "Dressel & CO", "VTX B17" for "Ventrix" (the later
  // test wins); then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;

  // The heating return passes through the store.
  bool DurchSpeicher() const { return m_durchSpeicher; }

 protected:
  const char* Klassenname() const override { return "TSASBKombispeicherFWWstation"; }
  int32_t Klassenzeile() const override { return 6; }
  void fuegeErgebnisseHinzu() override;
  // The buffer systems' connections with the middle inlet, direct reheating
  // and the heating on the reheating return; the library filter right after
  // the first binding, so that a manufacturer code set later reaches it at
  // the next binding.
  void richteSpeicherEin(TAbstractKomp& speicher) override;
  void setzeSpeicherfilter(TAbstractKomp&) override {}
  double Poolspreizung() const override { return 10.0; }
  // The block's secondary flow while the circuit's flow passes.
  double solarWTSekundaerstrom(double primaer) const override { return primaer > 0.0 ? FvpsekundaerSKWT() : 0.0; }
  // Both branches on the boiler's outlet of its last step; with hot-water
  // priority none while the store asks for the burner and the station draws.
  void rechneHeizkreis(const TSimZeit& zeit) override;
  // The return boost, the boiler's flow with the heating's share, the store.
  double rechneSpeicher(const TSimZeit& zeit, TSolarziel ziel) override;
  // The boiler on the three returns it takes.
  void rechneKessel(const TSimZeit& zeit) override;
  void buchePoolergebnisse(const TSchrittwaerme& q) override;
  // The loops' collector side with their heat less the pool's as element 7,
  // the boiler's heat to the store (11), straight to the heating (21) and
  // the store's share of the space heat (24).
  void fuelleEnergiebilanz(TEnergiebilanz& w) override;
  // A second three-way valve where the heating return turns into the store
  // or on to the boiler.
  void zeichneHeizanschluss(TBild& bild, TPunkt ursprung, TPunkt speicher, TBild& ventil) override;
  void setzeSchrittsaetzeZurueck() override;

 private:
  bool m_durchSpeicher = false;
};
