#include "plugins/plantlib/dlg/enevframewarmwasser.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/plantlib/dlg/enevmonatstabelle.h"
#include "plugins/plantlib/enev/enevmodell.h"

namespace {

constexpr const char* Erlaeuterung = N_(
    "Der NutzwaErmebedarf Warmwasser fuEr WohngebaEude ist ausschliesZlich vom GebaEudetyp abhaEngig.<br><br>FuEr "
    "den gewaEhlten GebaEudetyp (%s) wird ein jaEhrlicher Warmwassernutzenergiebedarf von %.0f %s festgesetzt."
    "<br><br>Dies entspricht einem aEquivalentem Warmwasserverbrauch von %.0f Litern pro Tag bei einer ErwaErmung "
    "von %.0f %s auf %.0f %s.");

// The specific heat of water per litre and kelvin [kWh/(l K)].
constexpr double WaermeJeLiterUndKelvin = 0.001161;

}  // namespace

TEnEVFrameWarmwasser::TEnEVFrameWarmwasser(QWidget* eltern) : TEnEVFrame(N_("Warmwasserbereitung"), eltern) {
  GR_Warmwasser = NeueMonatstabelle(
      "GR_Warmwasser", {N_("Nutzenergie"), N_("UEbergabe"), N_("Verteilung"), N_("Speicher"), N_("Erzeuger")});
  GR_Warmwasser->setFixedHeight(284);
  LBL_Hinweis = new QLabel(QtText(_("Alle Werte in Kilowattstunden (kWh).")));
  LBL_Hinweis->setObjectName(QStringLiteral("LBL_Hinweis"));
  LBL_Erlaeuterung = new QLabel;
  LBL_Erlaeuterung->setObjectName(QStringLiteral("LBL_Erlaeuterung"));
  LBL_Erlaeuterung->setTextFormat(Qt::RichText);
  LBL_Erlaeuterung->setWordWrap(true);
  Inhalt().addWidget(GR_Warmwasser);
  Inhalt().addWidget(LBL_Hinweis);
  Inhalt().addWidget(LBL_Erlaeuterung);
  Inhalt().addStretch();
}

void TEnEVFrameWarmwasser::zeige(const EnEVModell& modell) {
  const EnEVEnergien& e = modell.Standard().Energien();
  const MonatsWerte* spalten[] = {&e.Warmwasser_Nutzenergie, &e.Warmwasser_Uebergabe, &e.Warmwasser_Verteilung,
                                  &e.Warmwasser_Speicher, &e.Warmwasser_Erzeuger};
  for (int spalte = 0; spalte < 5; ++spalte) SchreibeMonatsspalte(*GR_Warmwasser, spalte, *spalten[spalte]);

  const EnEVGebaeude& g = modell.Gebaeude();
  const EnEVRandbedingungen& r = modell.Standard().Randbedingungen();
  const double nutzenergie = e.Warmwasser_Nutzenergie.Summe();
  const std::string haustyp = _(g.Haustyp == 2 ? EnEVHaustypen[1] : EnEVHaustypen[0]);
  const double liter =
      nutzenergie / 365.0 / WaermeJeLiterUndKelvin / (r.Warmwassertemperatur - r.Kaltwassertemperatur);
  const std::string grad = _("GGGC");
  LBL_Erlaeuterung->setText(QtText(Format(_(Erlaeuterung), {haustyp, nutzenergie / g.Nettogrundflaeche(),
                                                           "kWh/(m²*a)", liter, r.Kaltwassertemperatur, grad,
                                                           r.Warmwassertemperatur, grad})));
}
