// berichtbild.h: where a component's report section saves a picture.
#pragma once

#include <string>
#include <string_view>

// A file in the temporary working folder named after the kind of picture and
// the component, so that two components of one class in one report never
// write the same file ("Kollektor_5612ab30.png").
std::string BerichtBilddatei(const void* komponente, std::string_view art, std::string_view endung = ".png");
