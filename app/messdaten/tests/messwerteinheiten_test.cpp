// The built-in unit sets: which unit is the base of a selected one.
#include <gtest/gtest.h>

#include "app/messdaten/messwerteinheiten.h"

namespace {

TMesswertEinheiten mitEinheit(int32_t code, const char* name) {
  TMesswertEinheiten satz = Einheitensatz(code);
  for (int32_t i = 0; i < MaxMesswertEinheiten; ++i)
    if (satz.Namen[i].str() == name) satz.Einheitenindex = i;
  EXPECT_EQ(GewaehlteEinheit(satz), name);
  return satz;
}

}  // namespace

TEST(Messwerteinheiten, BaseUnitIsTheFirstOfTheSameKindWithFactorOne) {
  const struct {
    int32_t code;
    const char* einheit;
    const char* basis;
  } faelle[] = {
      {1, "l/s", "l/h"},         {1, "mQUUU/h", "l/h"},     {1, "mQUUU", "l"},      {3, "km/h", "m/s"},
      {4, "kW/mQUU", "W/mQUU"},  {4, "MWh/mQUU", "Wh/mQUU"}, {5, "kW", "W"},         {5, "kWh", "Wh"},
      {8, "-", "PrCent"},        {9, "kPa", "Bar"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.einheit);
    EXPECT_EQ(BasisEinheit(mitEinheit(f.code, f.einheit)), f.basis);
  }
}
