// The boiler and the external heat exchanger with their run state open for
// the tests.
#pragma once

#include "plugins/storagelib/brenner_mod.h"
#include "plugins/storagelib/externerwt.h"

class TPruefKessel : public Tbrenner_mod {
 public:
  using Tbrenner_mod::BezugHeizwert;
  using Tbrenner_mod::Brennstoffleistung;
  using Tbrenner_mod::VerfuegbareLeistung;
  using Tbrenner_mod::Volumenstrom1;
  using Tbrenner_mod::Volumenstrom2;
  using Tbrenner_mod::WasserMasse;

  // The current value of the result with that short name.
  double Wert(const char* kurzname) { return findeErgrecKurz(kurzname)->Wert; }
};

class TPruefWT : public TexternerWT {
 public:
  using TexternerWT::kA;
  using TexternerWT::LuftWasser;
  using TexternerWT::mitFuehler;
  using TexternerWT::PMax;
  using TexternerWT::PumpeLinks;
  using TexternerWT::Temperaturdifferenz;

  Ergrec& E(size_t index) { return *m_ergrecs.at(index); }
  const TVerwaltungsrec& Verwaltung() const { return m_verwaltung; }
};
