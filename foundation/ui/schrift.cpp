#include "foundation/ui/schrift.h"

#include <QString>
#include <QStringList>

#include "foundation/komponenten/farben.h"
#include "foundation/ui/qttext.h"

namespace {

// Fonts the program names that Debian does not ship, each followed by the
// free fonts that take its place.
void richteErsatzEin() {
  QStringList ersatz;
  for (std::string_view name : StandardSchriftErsatz) ersatz << QtText(name);
  QFont::insertSubstitutions(QtText(StandardSchrift), ersatz);
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

}  // namespace

QFont StandardQtSchrift(int punkte) {
  static const bool eingerichtet = (richteErsatzEin(), true);
  (void)eingerichtet;
  QFont schrift(QtText(StandardSchrift));
  schrift.setPointSize(punkte);
  return schrift;
}
