// schwimmbad.h: a swimming pool, outdoor or in a hall, as one fully mixed
// water mass that gains from the sun and from up to two streams of its
// system (solar and auxiliary heat) and loses by evaporation, convection,
// long-wave radiation, to the ground and to the fresh-water make-up. The
// physics of the balance lies in schwimmbadphysik.h; the system couples to
// the pool through the records of plugins/basis/schwimmbadsaetze.h.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/basis/stdkomp.h"
#include "plugins/poollib/schwimmbadparameter.h"

class TSchwimmbad : public TStdKomp {
 public:
  // Registers the parameter block and the five results: "T-SB", "T-SB
  // mittl." (a ratio of its two series), the losses "WV-SB", the change of
  // the content "E-SB Inhalt" and the passive solar gain "E-SB
  // Strahlung"; the heat of the system's streams is counted by their
  // sources. A full init also fills the identity record.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base first; mode 0: the defaults of a new outdoor pool of 10 x 3 m,
  // 2 m deep, bathing season 15 May to 15 September with a 10-day lead,
  // covered from 19:00 to 07:00, fresh-water and ground temperatures from
  // the weather data.
  void setzedefaultwerte(int32_t modus, void* daten) override;

  SchwimmbadParameter Parameter{};
};
