#include "modules/morcommon/dlg/dlgeinheiten.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

TDlgEinheiten::TDlgEinheiten(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("TDlgEinheiten"));
  setWindowTitle(QtText(_("Definierte Einheiten")));
  setFixedSize(709, 503);
  auto* spalte = new QVBoxLayout(this);
  m_seiten = new QTabWidget(this);
  m_seiten->setObjectName(QStringLiteral("PageControl1"));
  spalte->addWidget(m_seiten, 1);
  const TKnopfleiste unten = BaueKnopfleiste(*this);
  connect(unten.OK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(unten.Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  spalte->addWidget(unten.Panel);
  FormCreate();
}

void TDlgEinheiten::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

void TDlgEinheiten::FormShow() {
  TNubForm::FormShow();
  if (m_gezeigt) return;
  m_gezeigt = true;
  m_dokument.Lies(m_datei);
  const std::vector<TEinheitengruppe>& gruppen = m_dokument.Gruppen;
  for (size_t g = 0; g < gruppen.size(); ++g) {
    auto* rahmen = new QScrollArea(m_seiten);
    auto* seite = new QWidget;
    auto* raster = new QGridLayout(seite);
    raster->setVerticalSpacing(6);
    raster->setColumnMinimumWidth(0, 205);
    raster->setColumnMinimumWidth(1, 100);
    raster->setColumnStretch(2, 1);
    for (size_t q = 0; q < gruppen[g].Groessen.size(); ++q) {
      const TEinheitengroesse& groesse = gruppen[g].Groessen[q];
      const int reihe = static_cast<int>(q);
      // The key label stays hidden; it tells the row's quantity.
      auto* schluessel =
          new QLabel(QtText(groesse.Name + " (" + groesse.Schluessel + "):"), seite);
      schluessel->setObjectName(QtText("Schluessel_" + groesse.Schluessel));
      schluessel->hide();
      auto* name = new QLabel(QtText(Uebersetze(groesse.Name) + " "), seite);
      name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      auto* liste = new QComboBox(seite);
      liste->setObjectName(QtText(groesse.Schluessel));
      for (const std::string& einheit : groesse.Einheiten) liste->addItem(QtText(Uebersetze(einheit)));
      liste->setCurrentIndex(groesse.Gewaehlt);
      auto* umrechnung = new QLabel(QtText(groesse.Umrechnung(gruppen[g].Invers)), seite);
      raster->addWidget(name, reihe, 0);
      raster->addWidget(liste, reihe, 1);
      raster->addWidget(umrechnung, reihe, 2);
      m_zeilen.push_back({g, q, liste, umrechnung, gruppen[g].Invers});
      const TZeile zeile = m_zeilen.back();
      connect(liste, &QComboBox::currentIndexChanged, this, [this, zeile] { aktualisiereEinheitenLabel(zeile); });
    }
    raster->setRowStretch(static_cast<int>(gruppen[g].Groessen.size()), 1);
    rahmen->setWidget(seite);
    rahmen->setWidgetResizable(true);
    m_seiten->addTab(rahmen, QtText(Uebersetze(gruppen[g].Titel)));
  }
  GestalteKomponenten();
  m_seiten->setCurrentIndex(0);
}

QComboBox* TDlgEinheiten::Auswahl(const std::string& schluessel) const {
  for (const TZeile& z : m_zeilen)
    if (StdText(z.Liste->objectName()) == schluessel) return z.Liste;
  return nullptr;
}

void TDlgEinheiten::aktualisiereEinheitenLabel(const TZeile& zeile) {
  const QString text = zeile.Liste->currentText();
  if (text.isEmpty() || text.startsWith(QLatin1Char('-'))) return;
  const TEinheitengroesse& groesse = m_dokument.Gruppen[zeile.Gruppe].Groessen[zeile.Groesse];
  int einheit = -1;
  for (size_t i = 0; i < groesse.Einheiten.size(); ++i)
    if (QtText(Uebersetze(groesse.Einheiten[i])) == text) einheit = static_cast<int>(i);
  zeile.Umrechnung->setText(QtText(TEinheitendokument::Aenderungstext(groesse, einheit, zeile.Invers)));
}

void TDlgEinheiten::BtnOKClick() {
  if (MeldungsDialog(_("Wollen Sie den bestehenden Datensatz wirklich veraEndern?"), mtConfirmation, mbYesNo, 0,
                     mbYes) == mrYes) {
    for (const TZeile& z : m_zeilen) m_dokument.Waehle(z.Gruppe, z.Groesse, z.Liste->currentIndex());
    try {
      m_dokument.Speichere();
    } catch (const std::exception& fehler) {
      MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    }
  }
  accept();
}
