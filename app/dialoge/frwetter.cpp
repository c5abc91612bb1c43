#include "app/dialoge/frwetter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "app/dialoge/klimadex.h"
#include "foundation/einstellungen/standardklima.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/wetterdateien/wetterkomp2.h"

TFRwetter::TFRwetter(QWidget* eltern) : QFrame(eltern) {
  setObjectName(QStringLiteral("FRwetter1"));
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  m_gruppe = new QGroupBox(this);
  m_gruppe->setObjectName(QStringLiteral("GroupBox8"));
  auto* raster = new QGridLayout(m_gruppe);
  raster->addWidget(new QLabel(QtText(_("Klimadatensatz:")), m_gruppe), 0, 0);
  raster->addWidget(new QLabel(QtText(_("Standort:")), m_gruppe), 1, 0);
  EWetterdatensatz = new QLineEdit(m_gruppe);
  EWetterdatensatz->setObjectName(QStringLiteral("EWetterdatensatz"));
  EWetterdatensatz->setReadOnly(true);
  EStandort = new QLineEdit(m_gruppe);
  EStandort->setObjectName(QStringLiteral("EStandort"));
  HTMLButton5 = new QPushButton(QStringLiteral("Klimadex"), m_gruppe);
  HTMLButton5->setObjectName(QStringLiteral("HTMLButton5"));
  raster->addWidget(EWetterdatensatz, 0, 1);
  raster->addWidget(EStandort, 1, 1);
  raster->addWidget(HTMLButton5, 0, 2);
  raster->setColumnStretch(1, 1);
  spalte->addWidget(m_gruppe);
  connect(HTMLButton5, &QPushButton::clicked, this, [this] { btnauswaehlenClick(); });
  Vorbereiten(false);
}

void TFRwetter::LadeVorgabe(const std::string& einstellungsdatei) {
  Vorgabe = LeseDefaultKlima(einstellungsdatei);
  EWetterdatensatz->setText(QtText(std::filesystem::path(Vorgabe.Klimadaten).filename().string()));
  EStandort->setText(QtText(Vorgabe.Standort));
}

void TFRwetter::SpeichereVorgabe(const std::string& einstellungsdatei) {
  Vorgabe.Klimadaten = StdText(EWetterdatensatz->text());
  Vorgabe.Standort = StdText(EStandort->text());
  SchreibeDefaultKlima(einstellungsdatei, Vorgabe);
}

void TFRwetter::Vorbereiten(bool variante) {
  m_gruppe->setTitle(QtText(variante ? _("Vorgabe fuEr den Wetterdatensatz bei <<Variante neu>>")
                                     : _("Vorgabe fuEr den Wetterdatensatz bei ") + "\"" + _("Projekt neu") + "\""));
  EWetterdatensatz->setModified(false);
  EStandort->setModified(false);
}

void TFRwetter::btnauswaehlenClick() {
  std::string datei;
  {
    Klimadex klimadex;
    klimadex.MitSprache(KlimadexSprachcode()).MitInterpolation();
    if (!klimadex.WaehleKlimadatei(window())) return;
    datei = klimadex.GetGewaehlterStandort();
  }
  if (datei.empty()) return;
  std::string standort;
  try {
    standort = ErsetzeAlle(TWetterKomp2().LiesOrtsname(datei), "\"", "");
  } catch (const QuelException& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  EWetterdatensatz->setText(QtText(std::filesystem::path(datei).filename().string()));
  EStandort->setText(QtText(standort));
  EWetterdatensatz->setModified(true);
  EStandort->setModified(true);
}
