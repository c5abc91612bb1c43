// The class table of the large-system plug-in.
#include "plugins/largeplantlib/klassentabelle.h"

#include "plugins/largeplantlib/sagac1.h"
#include "plugins/largeplantlib/sagac2.h"
#include "plugins/largeplantlib/saorvata11.h"
#include "plugins/largeplantlib/saorvata2.h"
#include "plugins/largeplantlib/saorvata3.h"
#include "plugins/largeplantlib/saorvatb.h"

const TKlassenEintrag GrossanlagenKlassen[GrossanlagenZeilen] = {
    {"Solaranlagen", "TSAOrvatA2", []() -> TAbstractKomp* { return new TSAOrvatA2; }},  // 1  TSAOrvatA2
    {"Solaranlagen", "TSAOrvatB", []() -> TAbstractKomp* { return new TSAOrvatB; }},  // 2  TSAOrvatB
    {"Solaranlagen", "TSAOrvatA11", []() -> TAbstractKomp* { return new TSAorvatA11; }},  // 3  TSAorvatA11
    {"Solaranlagen", "TSAOrvatA3", []() -> TAbstractKomp* { return new TSAorvatA3; }},  // 4  TSAorvatA3
    {"Solaranlagen", "TSAGAC1", []() -> TAbstractKomp* { return new TSAGAC1; }},  // 5  TSAGAC1
    {"Solaranlagen", "TSAGAC2", []() -> TAbstractKomp* { return new TSAGAC2; }},  // 6  TSAGAC2
    {"", "", nullptr},                         // 7
    {"", "", nullptr},                         // 8
    {"", "", nullptr},                         // 9
    {"", "", nullptr},                         // 10
    {"", "", nullptr},                         // 11
    {"", "", nullptr},                         // 12
    {"", "", nullptr},                         // 13
    {"", "", nullptr},                         // 14
    {"", "", nullptr},                         // 15
    {"", "", nullptr},                         // 16
    {"", "", nullptr},                         // 17
    {"", "", nullptr},                         // 18
    {"", "", nullptr},                         // 19
    {"", "", nullptr},                         // 20
    {"", "", nullptr},                         // 21
    {"", "", nullptr},                         // 22
    {"", "", nullptr},                         // 23
    {"", "", nullptr},                         // 24
    {"", "", nullptr},                         // 25
    {"", "", nullptr},                         // 26
    {"", "", nullptr},                         // 27
    {"", "", nullptr},                         // 28
    {"", "", nullptr},                         // 29
    {"", "", nullptr},                         // 30
    {"", "", nullptr},                         // 31
    {"", "", nullptr},                         // 32
};
