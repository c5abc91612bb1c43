// The scheme of the firm system GAC1: the large system B's with the
// station in the preparer's place on the general store.
#include "plugins/largeplantlib/sagac1.h"
#include "plugins/largeplantlib/saorvatb.h"

namespace {

// [px]: taller than B's, for the station's heating above its stores.
constexpr int32_t SchemaHoehe = 340;

}  // namespace

void TSAGAC1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  ZeichneBereiteranlage(*this, ursprung, untenRechts, flag, SchemaHoehe, kollfeld, pufferspeicher, wwbereiterundHzg,
                        wwverbraucher);
}
