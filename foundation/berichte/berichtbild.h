// berichtbild.h: where a component's report section saves a picture.
#pragma once

#include <string>
#include <string_view>

// A file in the temporary working folder named after the kind of picture and
// the component, so that two components of one class in one report never
// write the same file ("Kollektor_5612ab30.png").
std::string BerichtBilddatei(const void* komponente, std::string_view art, std::string_view endung = ".png");

class TBild;
// The picture saved for the report under BerichtBilddatei(komponente, art,
// endung): that file's name, or "-" when there is no picture or it cannot
// be saved (the reports' "no picture").
std::string GespeichertesBerichtsbild(const TBild* bild, const void* komponente, std::string_view art,
                                      std::string_view endung = ".png");
