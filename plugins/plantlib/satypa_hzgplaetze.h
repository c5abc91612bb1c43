// satypa_hzgplaetze.h: the order of the eight places of the type-A systems
// with space heating, directly and through a heat exchanger, in which they
// are saved, loaded and listed. Each system names its own classes for them.
#pragma once

#include <cstddef>

enum TSATypAHzgPlatzIndex : size_t {
  HzgPlatzWetter,
  HzgPlatzVerbraucher,
  HzgPlatzHeizwaerme,
  HzgPlatzKollektorfeld,
  HzgPlatzSpeicher,
  HzgPlatzKessel,
  HzgPlatzHeizkreis,
  HzgPlatzPuffer,
};
