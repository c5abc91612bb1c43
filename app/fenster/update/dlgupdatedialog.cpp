#include "app/fenster/update/dlgupdatedialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

namespace {

QLabel* htmlLabel(QWidget* eltern, const char* name) {
  auto* label = new QLabel(eltern);
  label->setObjectName(name);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TDlgUpdateDialog::TDlgUpdateDialog(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("DlgUpdateDialog");
  setSizeGripEnabled(true);
  auto* spalte = new QVBoxLayout(this);
  m_webPanel = new QFrame(this);
  m_webPanel->setObjectName("PNL_WebPanel");
  m_webPanel->setFrameShape(QFrame::StyledPanel);
  m_webPanel->setMinimumHeight(PanelHoehe);
  auto* panelSpalte = new QVBoxLayout(m_webPanel);
  m_link = htmlLabel(m_webPanel, "WEB_Window");
  m_link->setAlignment(Qt::AlignCenter);
  m_link->setOpenExternalLinks(true);
  m_link->setTextInteractionFlags(Qt::TextBrowserInteraction);
  panelSpalte->addWidget(m_link);
  spalte->addWidget(m_webPanel, 1);

  m_nachricht = htmlLabel(this, "TXT_UserMessage");
  m_frage = htmlLabel(this, "TXT_UpdateText");
  spalte->addWidget(m_nachricht);
  spalte->addWidget(m_frage);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  auto* ok = new QPushButton(QtText(_("Jetzt installieren...")), this);
  ok->setObjectName("BT_ok");
  ok->setDefault(true);
  auto* spaeter = new QPushButton(QtText(_("Abbrechen")), this);
  spaeter->setObjectName("BT_Later");
  knoepfe->addWidget(ok);
  knoepfe->addWidget(spaeter);
  spalte->addLayout(knoepfe);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(spaeter, &QPushButton::clicked, this, &QDialog::reject);
  FormCreate();
  ok->setMinimumWidth(140);
}

void TDlgUpdateDialog::SetzeInhalt(const std::string& infoUrl, const std::string& nachricht,
                                   const std::string& frage) {
  m_frage->setText(QtText(frage));
  m_nachricht->setText(nachricht.empty() ? QString() : "<FONT color=\"#6060FF\">" + QtText(nachricht) + "</FONT>");
  m_nachricht->setVisible(!nachricht.empty());
  const QString adresse = QtText(infoUrl).toHtmlEscaped();
  m_link->setText("<a href=\"" + adresse + "\">" + adresse + "</a>");
  m_webPanel->setVisible(!infoUrl.empty());
  int breite = Breite, hoehe = Hoehe;
  if (infoUrl.empty()) {
    hoehe -= PanelHoehe;
    if (nachricht.empty()) breite -= MeldungsBreite;
  }
  resize(breite, hoehe);
}
