// The class table of the large-system plug-in.
#include "plugins/largeplantlib/klassentabelle.h"

#include "plugins/largeplantlib/sagac1.h"
#include "plugins/largeplantlib/sagac2.h"
#include "plugins/largeplantlib/saorvata11.h"
#include "plugins/largeplantlib/saorvata2.h"
#include "plugins/largeplantlib/saorvata3.h"
#include "plugins/largeplantlib/saorvatb.h"

const std::array<TKlassenEintrag, GrossanlagenZeilen> GrossanlagenKlassen = Klassentabelle<GrossanlagenZeilen>({
    {ZeileOrvatA2, {"Solaranlagen", "TSAOrvatA2", ErzeugeKlasse<TSAOrvatA2>}},
    {ZeileOrvatB, {"Solaranlagen", "TSAOrvatB", ErzeugeKlasse<TSAOrvatB>}},
    {ZeileOrvatA11, {"Solaranlagen", "TSAOrvatA11", ErzeugeKlasse<TSAorvatA11>}},
    {ZeileOrvatA3, {"Solaranlagen", "TSAOrvatA3", ErzeugeKlasse<TSAorvatA3>}},
    {ZeileGAC1, {"Solaranlagen", "TSAGAC1", ErzeugeKlasse<TSAGAC1>}},
    {ZeileGAC2, {"Solaranlagen", "TSAGAC2", ErzeugeKlasse<TSAGAC2>}},
});
