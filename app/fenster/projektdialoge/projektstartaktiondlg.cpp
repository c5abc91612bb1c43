#include "app/fenster/projektdialoge/projektstartaktiondlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

TProjektStartAktionDlg::TProjektStartAktionDlg(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("ProjektStartAktionDlg");
  setWindowTitle(QtText(_("Welches Projekt soll geoEffnet werden?")));
  auto* raster = new QGridLayout(this);
  raster->setHorizontalSpacing(16);
  raster->setVerticalSpacing(12);
  struct TZeile {
    const char* Knopf;
    QStyle::StandardPixmap Bild;
    int Aktion;
  };
  const TZeile zeilen[] = {{"BT_LetztesProjekt", QStyle::SP_DialogOpenButton, 1},
                           {"BT_NeuesProjekt", QStyle::SP_FileIcon, 2},
                           {"BT_ProjektOeffnen", QStyle::SP_DirOpenIcon, 3}};
  m_letztes = new QLabel(this);
  m_letztes->setObjectName("LBL_NameLetztesProjekt");
  QLabel* labels[] = {m_letztes, new QLabel(QtText(_("Neues Projekt")), this),
                      new QLabel(QtText(_("Ein bestehendes Projekt oEffnen")), this)};
  QPushButton* knoepfe[3];
  for (int i = 0; i < 3; ++i) {
    auto* knopf = knoepfe[i] = new QPushButton(this);
    knopf->setObjectName(zeilen[i].Knopf);
    knopf->setIcon(style()->standardIcon(zeilen[i].Bild));
    knopf->setIconSize(QSize(32, 32));
    const int aktion = zeilen[i].Aktion;
    connect(knopf, &QPushButton::clicked, this, [this, aktion] {
      Startaktion = aktion;
      accept();
    });
    raster->addWidget(knopf, i, 0);
    raster->addWidget(labels[i], i, 1);
  }
  raster->setColumnStretch(1, 1);
  resize(420, 200);
  FormCreate();
  // Picture buttons, larger than the styled buttons of a form.
  for (QPushButton* knopf : knoepfe) knopf->setFixedSize(48, 48);
}

void TProjektStartAktionDlg::SetzeLetztesProjekt(const std::string& name) { m_letztes->setText(QtText(name)); }

void TProjektStartAktionDlg::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  Startaktion = 0;
}
