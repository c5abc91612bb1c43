#include "plugins/buildinglib/nutzungsprofile.h"

#include <stdexcept>

void TProfiles::Load(const TXMLProfileList&) { throw std::logic_error("stub"); }
int32_t TProfiles::IndexOf(const std::string&) const { throw std::logic_error("stub"); }
double TProfiles::Value(int32_t) const { throw std::logic_error("stub"); }
void TProfiles::Advance(const TSimZeit&) { throw std::logic_error("stub"); }
