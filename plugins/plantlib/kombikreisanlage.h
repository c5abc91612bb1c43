// kombikreisanlage.h: what the combination-store systems on a solar circuit
// share, whichever combination system they are built on.
//
// The solar circuit of one or two collector loops sits in the collector
// field's place: it is prepared with the weather, set up with 1.0 as its
// first value, stopped while the store refuses collector loading, and its
// solar heat is what its flow brings above the return it was handed. Its
// step record is registered with the year loop. The energy balance sums
// the circuit's loops, the balance check takes the system's own "E-Solar"
// as the collector side's heat, and the summary says whether the circuit
// has two loops. The scheme draws the circuit on the left, the store with
// its coil on the circuit's pipes and the rest around the store as the
// system with collector field does.
#pragma once

#include <cstdint>
#include <functional>

#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sakombipuffer.h"
#include "plugins/plantlib/solarkreisanlage.h"

// A combination store beside a solar circuit whose pipes end at `kreis`:
// the store 30 pixels right of them with its coil's upper connection on
// the circuit's flow, drawn by `umSpeicher` at the point it is handed
// (with what stands around it), and the coil's pipes, the return turning
// down halfway to the store. Answers where the store stands, the coil's
// lower connection (the pipe's centre) and the x of the return's turn.
struct TKombispeicherAmKreis {
  TPunkt Speicher, Spule;
  int32_t RuecklaufX;
};
TKombispeicherAmKreis ZeichneKombispeicherAmKreis(TAbstractKomp& anlage, TPunkt ursprung,
                                                  const TKollektoranschluss& kreis, TAbstractKomp* speicher,
                                                  const std::function<void(TPunkt)>& umSpeicher);

// How far the pictures of a system's children reach beyond its own scheme
// picture to the right and below [px, at least 0]: a scheme drawn that much
// larger holds them all.
TPunkt Schemaueberhang(TAbstractKomp& anlage);

// The place of the solar circuit, in the collector field's.
inline constexpr TPlatzregel KombiSolarkreisPlatz{"Solarkreis", "TSolarkreis", "Solarkreis", true};

// Basis: TSAKombi or a class built on it.
template <class Basis>
class TKombiKreisanlage : public TSolarkreisanlage<Basis> {
 public:
  // The base's init with the circuit's step record registered.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base's defaults, then the circuit's in every mode.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's summary and whether the circuit has two loops.
  void getmaininfo(TMainInfo& info) override;
  // As the base's, with the loops' irradiation and the system's own solar
  // heat as the collector side's heat.
  void bilanzpruefen(void* daten) override;
  // The scheme, 480 x 320 pixels (the circuit's picture drawn 40 pixels
  // down needs that height), drawn with the children for the class itself;
  // a circuit of more loops widens it to hold every picture.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;

  const TSolarkreisDaten& Kreisschritt() const { return m_kreis; }

 protected:
  using TKollektorschritt = typename Basis::TKollektorschritt;

  TAbstractKomp* kreiskomponente() const override { return this->m_kollektorfeld; }
  void bereiteKollektorseiteVor(void* daten, bool& bereit) override;
  void richteKollektorseiteEin(bool voll) override;
  bool kollektorschritt(const TSimZeit& zeit, TKollektorschritt& k) override;
  void kollektorstunde(const TSimZeit& zeit, TKollektorschritt& k) override;
  void weiseKollektorwaermeZurueck(double waerme) override;
  void fuelleKollektorbilanz(TEnergiebilanz& w) override;
  // The base's records of a run from rest; the circuit blocked until the
  // store's first step.
  void setzeSchrittsaetzeZurueck() override;

  // The circuit bound without the results of a pipe network.
  void setzeSolarkreisOption();
  // The temperature the circuit's loops keep running above, from the
  // store's record of its last step [°C].
  virtual double kreisgrenze(const TKombiSchnittstelle& speicher) const = 0;

 private:
  void zeichneSchema(TPunkt ursprung, TPunkt& untenRechts, TPunkt groesse);

  TSolarkreisDaten m_kreis{};               // the circuit's step record, registered with the year loop
  TKollektorkreis06Konfig m_kreiskonfig{};  // the circuit keeps its weather reference
  TKollektorkreis06Stunde m_stunde{};       // the hourly run's record, cleared at every initrechne
};

extern template class TKombiKreisanlage<TSAKombi>;
extern template class TKombiKreisanlage<TSAKombipuffer>;
