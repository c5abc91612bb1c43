#include "plugins/plantlib/dlg/enevframerandbedingungen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/enev/enevmodell.h"
#include "plugins/plantlib/enev/randbedingungliste.h"

namespace {

std::string janein(bool ja) { return _(ja ? N_("ja") : N_("nein")); }

QTableWidgetItem* wertzelle(const std::string& text) {
  auto* zelle = new QTableWidgetItem(QtText(text));
  zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return zelle;
}

}  // namespace

TEnEVFrameRandbedingungen::TEnEVFrameRandbedingungen(QWidget* eltern)
    : TEnEVFrame(N_("Randbedingungen fuEr die Normrechnung nach DIN V 18599"), eltern) {
  QGroupBox* informationen = NeueGruppe("GB_Informationen", N_("Informationen zur Normberechnung"));
  auto* raster = new QGridLayout(informationen);
  LBL_Heizungsunterstuetzung =
      NeueWertzeile(*raster, "LBL_Heizungsunterstuetzung", N_("System mit HeizungsunterstuEtzung"));
  LBL_Zirkulation = NeueWertzeile(*raster, "LBL_Zirkulation", N_("Warmwasserversorgung mit Zirkulation"));
  raster->setColumnStretch(1, 1);

  QGroupBox* randbedingungen = NeueGruppe("GB_Randbedingungen", N_("Randbedingungen"));
  auto* spalte = new QVBoxLayout(randbedingungen);
  GR_Randbedingungen = Benannt(new QTableWidget(0, 2), "GR_Randbedingungen");
  GR_Randbedingungen->setHorizontalHeaderLabels(
      {QtText(_("Standardwerte nach Norm")), QtText(_("Planungswerte aus Anlage"))});
  GR_Randbedingungen->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GR_Randbedingungen->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  GR_Randbedingungen->verticalHeader()->setDefaultSectionSize(18);
  spalte->addWidget(GR_Randbedingungen);

  Inhalt().addWidget(informationen);
  Inhalt().addWidget(randbedingungen, 1);
}

void TEnEVFrameRandbedingungen::zeige(const EnEVModell& modell) {
  const EnEVSolaranlage& anlage = modell.Solaranlage();
  std::string heizung = janein(anlage.getAnlagenart() == 2);
  if (anlage.getAnlagenart() == 2)
    heizung += " (" +
               std::string(_(anlage.istKombispeicher() ? N_("mit Kombispeicher")
                                                       : N_("mit WW-Speicher und solarem Pufferspeicher"))) +
               ")";
  LBL_Heizungsunterstuetzung->setText(QtText(heizung));
  LBL_Zirkulation->setText(QtText(janein(anlage.hatZirkulation())));

  const RandbedingungListe liste(anlage, modell.Gebaeude());
  const auto& zeilen = liste.Zeilen();
  GR_Randbedingungen->clearContents();
  GR_Randbedingungen->setRowCount(static_cast<int>(zeilen.size()));
  QStringList bezeichnungen;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const RandbedingungZeile& z = zeilen[i];
    bezeichnungen << QtText(_(z.Bezeichnung.c_str()));
    const int zeile = static_cast<int>(i);
    GR_Randbedingungen->setItem(zeile, 0, wertzelle(WertMitEinheit(z.Einheit, -1, z.Standardwert)));
    GR_Randbedingungen->setItem(zeile, 1, wertzelle(WertMitEinheit(z.Einheit, -1, z.Planungswert)));
  }
  GR_Randbedingungen->setVerticalHeaderLabels(bezeichnungen);
}
