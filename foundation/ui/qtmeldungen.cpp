#include "foundation/ui/qtmeldungen.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <array>
#include <optional>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

namespace {

struct TKnopfart {
  TMsgDlgBtn Knopf;
  const char* Name;
  QDialogButtonBox::StandardButton Standard;  // NoButton: a button of our own
};

// In the order the buttons are added; the button box arranges them by role.
constexpr std::array<TKnopfart, 11> Knopfarten = {{
    {mbYes, "Yes", QDialogButtonBox::Yes},
    {mbNo, "No", QDialogButtonBox::No},
    {mbOK, "OK", QDialogButtonBox::Ok},
    {mbCancel, "Cancel", QDialogButtonBox::Cancel},
    {mbAbort, "Abort", QDialogButtonBox::Abort},
    {mbRetry, "Retry", QDialogButtonBox::Retry},
    {mbIgnore, "Ignore", QDialogButtonBox::Ignore},
    {mbAll, "All", QDialogButtonBox::NoButton},
    {mbNoToAll, "NoToAll", QDialogButtonBox::NoToAll},
    {mbYesToAll, "YesToAll", QDialogButtonBox::YesToAll},
    {mbHelp, "Help", QDialogButtonBox::Help},
}};

bool hat(TMsgDlgButtons knoepfe, TMsgDlgBtn knopf) { return (knoepfe & (1u << knopf)) != 0; }

QString titel(TMsgDlgType art) {
  switch (art) {
    case mtWarning:
      return QtText(_("Warnung"));
    case mtError:
      return QtText(_("Fehler"));
    case mtInformation:
      return QtText(_("Information"));
    case mtConfirmation:
      return QtText(_("Frage"));
    case mtCustom:
      break;
  }
  return QApplication::applicationDisplayName();
}

class TMeldungsFenster : public QDialog {
 public:
  explicit TMeldungsFenster(const TMeldung& meldung) : QDialog(QApplication::activeWindow()) {
    setObjectName(QStringLiteral("MeldungsDialog"));
    setWindowTitle(titel(meldung.Art));
    auto* text = new QLabel(QtText(MitZeilenumbruechen(meldung.Text)));
    text->setObjectName(QStringLiteral("Message"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    auto* zeile = new QHBoxLayout;
    if (const auto icon = symbol(meldung.Art)) {
      auto* bild = new QLabel;
      bild->setObjectName(QStringLiteral("Image"));
      bild->setPixmap(style()->standardIcon(*icon, nullptr, this).pixmap(32, 32));
      zeile->addWidget(bild, 0, Qt::AlignTop);
    }
    zeile->addWidget(text, 1);
    auto* knoepfe = new QDialogButtonBox;
    for (const TKnopfart& art : Knopfarten) {
      if (!hat(meldung.Knoepfe, art.Knopf)) continue;
      QPushButton* knopf = art.Standard != QDialogButtonBox::NoButton
                               ? knoepfe->addButton(art.Standard)
                               : knoepfe->addButton(QtText(_("Alle")), QDialogButtonBox::AcceptRole);
      knopf->setObjectName(QString::fromLatin1(art.Name));
      if (art.Knopf == meldung.Vorgabe) m_vorgabe = knopf;
      if (art.Knopf == mbHelp) {
        connect(knopf, &QPushButton::clicked, this, [kontext = meldung.Hilfekontext] {
          DebugMeldung(Format("Hilfe zum Kontext %d ist nicht vorhanden", {kontext}));
        });
      } else {
        connect(knopf, &QPushButton::clicked, this, [this, art] { done(ErgebnisVonKnopf(art.Knopf)); });
      }
    }
    for (TMsgDlgBtn abbruch : {mbCancel, mbNo, mbOK}) {
      if (!hat(meldung.Knoepfe, abbruch)) continue;
      m_abbruch = ErgebnisVonKnopf(abbruch);
      break;
    }
    if (m_vorgabe == nullptr && !knoepfe->buttons().isEmpty())
      m_vorgabe = qobject_cast<QPushButton*>(knoepfe->buttons().first());
    if (m_vorgabe) m_vorgabe->setDefault(true);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(zeile);
    spalte->addWidget(knoepfe);
  }

  void reject() override {
    if (m_abbruch != mrNone) done(m_abbruch);
  }

  QPushButton* Vorgabe() const { return m_vorgabe; }

 private:
  static std::optional<QStyle::StandardPixmap> symbol(TMsgDlgType art) {
    switch (art) {
      case mtWarning:
        return QStyle::SP_MessageBoxWarning;
      case mtError:
        return QStyle::SP_MessageBoxCritical;
      case mtInformation:
        return QStyle::SP_MessageBoxInformation;
      case mtConfirmation:
        return QStyle::SP_MessageBoxQuestion;
      case mtCustom:
        break;
    }
    return std::nullopt;
  }

  QPushButton* m_vorgabe = nullptr;
  int m_abbruch = mrNone;
};

}  // namespace

std::string MitZeilenumbruechen(const std::string& text) {
  std::string ergebnis;
  ergebnis.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ergebnis += c;
      continue;
    }
    ergebnis += '\n';
    // "\r\n" and "\n\r" are one break; "\r\r" and "\n\n" are two.
    if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
  }
  return ergebnis;
}

int TQtMeldungen::Zeige(const TMeldung& meldung) {
  TMeldungsFenster fenster(meldung);
  if (QPushButton* vorgabe = fenster.Vorgabe()) vorgabe->setFocus();
  return fenster.exec();
}

void TQtMeldungen::ZeigeNachricht(const std::string& text) { Zeige(TMeldung{text, mtCustom, mbOKOnly, 0, mbOK}); }
