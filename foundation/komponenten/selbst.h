// selbst.h: a component as the class that does its work.
//
// A wrapping component (a manufacturer's class around a standard one)
// answers getSelbst with the component it wraps; every other component
// answers itself. Code that needs a component as a TUrKomp or a system class
// asks through these helpers, so a wrapper is seen as the component it wraps.
#pragma once

#include <typeinfo>

#include "foundation/komponenten/abstraktkomp.h"

// The component behind `komponente` as T; nullptr for none or another class.
template <typename T>
T* SelbstAls(TAbstractKomp* komponente) {
  return komponente != nullptr ? dynamic_cast<T*>(komponente->getSelbst()) : nullptr;
}
template <typename T>
const T* SelbstAls(const TAbstractKomp* komponente) {
  return SelbstAls<T>(const_cast<TAbstractKomp*>(komponente));
}
// The same where the class is certain: another one raises std::bad_cast.
template <typename T>
T& SelbstRef(TAbstractKomp& komponente) {
  T* selbst = SelbstAls<T>(&komponente);
  if (selbst == nullptr) throw std::bad_cast();
  return *selbst;
}
