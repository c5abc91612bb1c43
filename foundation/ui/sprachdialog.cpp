#include "foundation/ui/sprachdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <optional>

#include "foundation/sprachen/sprachen.h"
#include "foundation/sprachen/textdomains.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/schrift.h"

namespace {

// A language's label: a click selects it.
class TSprachLabel : public QLabel {
 public:
  TSprachLabel(TDlg_Language& dialog, int nummer) : QLabel(&dialog), m_dialog(dialog), m_nummer(nummer) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* ereignis) override {
    if (ereignis->button() == Qt::LeftButton) m_dialog.Waehle(m_nummer);
  }

 private:
  TDlg_Language& m_dialog;
  int m_nummer;
};

}  // namespace

TDlg_Language::TDlg_Language(QWidget* eltern, std::string_view domain, const std::string& katalogdatei)
    : QDialog(eltern) {
  setFixedSize(291, 332);
  setFont(StandardQtSchrift(8));
  Sprachliste = DialogSprachen(VerfuegbareSprachen(domain));
  // The catalogue of language names answers in its own domain, named after
  // the file.
  const std::string namensdomain = std::filesystem::path(katalogdatei).stem().string();
  BindeTextDomainDatei(namensdomain, katalogdatei);

  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  auto* liste = new QVBoxLayout;
  liste->setContentsMargins(77, 23, 10, 10);
  liste->setSpacing(13);
  for (size_t i = 0; i < Sprachliste.size(); ++i) {
    auto* label = new TSprachLabel(*this, static_cast<int>(i) + 1);
    label->setObjectName(QtText(Sprachliste[i]));
    label->setText(QtText(UebersetzeInDomain(namensdomain, Sprachliste[i])));
    label->setMinimumSize(90, 32);
    m_labels.push_back(label);
    liste->addWidget(label);
  }
  liste->addStretch();
  spalte->addLayout(liste, 1);

  auto* unten = new QWidget(this);
  unten->setObjectName(QStringLiteral("BottomPanel"));
  unten->setFixedHeight(60);
  auto* zeile = new QHBoxLayout(unten);
  zeile->addStretch(1);
  auto* knoepfe = new QDialogButtonBox(unten);
  knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("BtnOK"));
  knoepfe->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("BtnCancel"));
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  zeile->addWidget(knoepfe);
  spalte->addWidget(unten);

  Auswahl = DialogVorauswahl(Sprachliste);
  ZeigeAuswahl();
}

std::string TDlg_Language::GewaehlteSprache() const { return ::GewaehlteSprache(Sprachliste, Auswahl); }

void TDlg_Language::Waehle(int nummer) {
  Auswahl = nummer;
  ZeigeAuswahl();
}

void TDlg_Language::ZeigeAuswahl() {
  setWindowTitle(QStringLiteral("Select program language"));
  for (size_t i = 0; i < m_labels.size(); ++i) {
    const bool gewaehlt = static_cast<int>(i) + 1 == Auswahl;
    QFont schrift = StandardQtSchrift(gewaehlt ? 10 : 8);
    schrift.setBold(true);
    schrift.setUnderline(gewaehlt);
    m_labels[i]->setFont(schrift);
    QPalette palette = m_labels[i]->palette();
    palette.setColor(QPalette::WindowText, gewaehlt ? palette.color(QPalette::Highlight) : QColor(Qt::black));
    m_labels[i]->setPalette(palette);
  }
}

void InstalliereSprachdialog() {
  SetzeSprachwahl(
      [](std::string_view domain, const std::string& katalogdatei, const std::string&) -> std::optional<std::string> {
        TDlg_Language dialog(nullptr, domain, katalogdatei);
        if (ZeigeModal(dialog) != QDialog::Accepted) return std::nullopt;
        return dialog.GewaehlteSprache();
      });
}
