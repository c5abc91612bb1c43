#include "app/fenster/messdaten/suchdialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include "app/fenster/knopfleiste.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

namespace {

struct TKastenangabe {
  const char* Name;
  const char* Text;
};
constexpr TKastenangabe Richtungen[4] = {
    {"CBVorwaertsObenUnten", N_("vorwaErts (oben nach unten)")},
    {"CBVorwaertsLinksRechts", N_("vorwaErts (links nach rechts)")},
    {"CBRueckwaertsUntenOben", N_("ruEckwaErts (unten nach oben)")},
    {"CBRueckwaertsRechtsLinks", N_("ruEckwaErts (rechts nach links)")},
};
enum { ObenUnten, LinksRechts, UntenOben, RechtsLinks };

template <class T>
T* baue(QWidget* eltern, const char* name, const char* text) {
  auto* kontrolle = new T(QtText(_(text)), eltern);
  kontrolle->setObjectName(name);
  return kontrolle;
}

QComboBox* textliste(QWidget* eltern, const char* name) {
  auto* liste = new QComboBox(eltern);
  liste->setObjectName(name);
  liste->setEditable(true);
  liste->setInsertPolicy(QComboBox::NoInsert);
  return liste;
}

}  // namespace

TMyAsgSuchbasis::TMyAsgSuchbasis(QWidget* eltern, const char* grossKleinText) : TNubForm(eltern) {
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  setModal(false);
  m_nichtGefunden = _("Gesuchten Text nicht gefunden");
  m_keineWeitere = _("Keine weitere Textstelle gefunden");

  m_spalte = new QVBoxLayout(this);
  m_texte = new QFormLayout;
  m_suchtext = textliste(this, "CBSuchtext");
  m_texte->addRow(QtText(_("Suchen nach :")), m_suchtext);
  m_spalte->addLayout(m_texte);

  auto* gruppen = new QHBoxLayout;
  auto* optionen = new QGroupBox(QtText(_("Optionen")), this);
  optionen->setObjectName("GBOptionen");
  m_optionen = new QVBoxLayout(optionen);
  m_grossKlein = baue<QCheckBox>(optionen, "CBGrossKlein", grossKleinText);
  m_ganzeWoerter = baue<QCheckBox>(optionen, "CBGanzeWoerter", N_("nur ganze WoErter"));
  m_wortanfang = baue<QCheckBox>(optionen, "CBWortanfang", N_("Wortanfang gleich"));
  for (QCheckBox* kasten : {m_grossKlein, m_ganzeWoerter, m_wortanfang}) m_optionen->addWidget(kasten);
  gruppen->addWidget(optionen);

  auto* richtung = new QGroupBox(QtText(_("Richtung")), this);
  richtung->setObjectName("GBRichtung");
  auto* richtungen = new QVBoxLayout(richtung);
  for (int i = 0; i < 4; ++i) {
    m_richtung[i] = baue<QCheckBox>(richtung, Richtungen[i].Name, Richtungen[i].Text);
    richtungen->addWidget(m_richtung[i]);
    connect(m_richtung[i], &QCheckBox::clicked, this, [this, i] { richtungGeklickt(i); });
  }
  m_richtung[ObenUnten]->setChecked(true);
  gruppen->addWidget(richtung);

  auto* bereich = new QGroupBox(QtText(_("Bereich")), this);
  bereich->setObjectName("GBBereich");
  auto* bereiche = new QVBoxLayout(bereich);
  m_alleZellen = baue<QRadioButton>(bereich, "RBAlleZellen", N_("Alle Zellen"));
  m_aktuelleZeile = baue<QRadioButton>(bereich, "RBAktuelleZeile", N_("nur aktuelle Zeile"));
  m_aktuelleSpalte = baue<QRadioButton>(bereich, "RBAktuelleSpalte", N_("nur aktuelle Spalte"));
  for (QRadioButton* knopf : {m_alleZellen, m_aktuelleZeile, m_aktuelleSpalte}) {
    bereiche->addWidget(knopf);
    connect(knopf, &QRadioButton::toggled, this, [this](bool an) {
      if (an) bereichGewaehlt();
    });
  }
  bereiche->addStretch();
  gruppen->addWidget(bereich);
  m_spalte->addLayout(gruppen);
}

void TMyAsgSuchbasis::Binde(QTableView* tabelle) {
  m_tabelle = tabelle;
  m_letzter = {-1, -1};
}

void TMyAsgSuchbasis::Zeige(const QString& suchtext) {
  m_suchtext->setEditText(suchtext);
  if (const QScreen* bildschirm = screen()) move(bildschirm->availableGeometry().center() - rect().center());
  show();
  raise();
}

TSuchoptionen TMyAsgSuchbasis::Optionen() const {
  TSuchoptionen optionen;
  optionen.GrossKlein = m_grossKlein->isChecked();
  optionen.GanzeZelle = m_ganzeWoerter->isChecked();
  optionen.Wortanfang = m_wortanfang->isChecked();
  optionen.Rueckwaerts = m_richtung[UntenOben]->isChecked() || m_richtung[RechtsLinks]->isChecked();
  optionen.Zeilenweise = m_richtung[LinksRechts]->isChecked() || m_richtung[RechtsLinks]->isChecked();
  if (m_aktuelleZeile->isChecked()) optionen.Bereich = TSuchoptionen::AktuelleZeile;
  if (m_aktuelleSpalte->isChecked()) optionen.Bereich = TSuchoptionen::AktuelleSpalte;
  return optionen;
}

// The four direction boxes act as one choice; the ticked one stays ticked
// when clicked again.
void TMyAsgSuchbasis::richtungGeklickt(int index) {
  for (int i = 0; i < 4; ++i) m_richtung[i]->setChecked(i == index);
}

void TMyAsgSuchbasis::bereichGewaehlt() {
  const bool nurSpalte = m_aktuelleSpalte->isChecked(), nurZeile = m_aktuelleZeile->isChecked();
  // The directions that cannot move within the range are disabled; a ticked
  // one gives way to the forward direction that can.
  const int gesperrt[2] = {nurSpalte ? LinksRechts : nurZeile ? ObenUnten : -1,
                           nurSpalte ? RechtsLinks : nurZeile ? UntenOben : -1};
  for (int i = 0; i < 4; ++i) m_richtung[i]->setEnabled(i != gesperrt[0] && i != gesperrt[1]);
  if (gesperrt[0] < 0) return;
  if (m_richtung[gesperrt[0]]->isChecked() || m_richtung[gesperrt[1]]->isChecked())
    richtungGeklickt(nurSpalte ? ObenUnten : LinksRechts);
}

void TMyAsgSuchbasis::MerkeText(QComboBox& liste) {
  const QString text = liste.currentText();
  if (text.isEmpty() || liste.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) return;
  liste.addItem(text);
  liste.setEditText(text);
}

QString TMyAsgSuchbasis::Texte() const { return m_suchtext->currentText(); }

bool TMyAsgSuchbasis::VomAnfang() {
  if (Texte() != m_texteDesTreffers) m_letzter = {-1, -1};
  m_texteDesTreffers = Texte();
  return m_letzter.x() < 0;
}

bool TMyAsgSuchbasis::SucheWeiter(bool zeigen) {
  VomAnfang();
  if (m_tabelle == nullptr || m_tabelle->model() == nullptr) {
    m_letzter = {-1, -1};
    return false;
  }
  const QAbstractItemModel& modell = *m_tabelle->model();
  const QModelIndex aktuell = m_tabelle->currentIndex();
  const auto treffer =
      SucheZelle(modell, m_suchtext->currentText(), Optionen(), m_letzter, QPoint(aktuell.column(), aktuell.row()));
  if (!treffer) {
    m_letzter = {-1, -1};
    return false;
  }
  m_letzter = *treffer;
  const QModelIndex index = modell.index(treffer->y(), treffer->x());
  m_tabelle->setCurrentIndex(index);
  if (zeigen) m_tabelle->scrollTo(index);
  return true;
}

void TMyAsgSuchbasis::MeldeNichtGefunden(bool vomAnfang) const {
  const std::string& text = vomAnfang ? m_keineWeitere : m_nichtGefunden;
  MeldungsDialog(text + " \n\"" + StdText(m_suchtext->currentText()) + "\"", mtInformation, mbOKOnly, 0, mbOK);
}

TMyAsgFindDlg::TMyAsgFindDlg(QWidget* eltern) : TMyAsgSuchbasis(eltern, N_("Gross-/Kleinschreibung")) {
  setObjectName("MyAsgFindDlg");
  setWindowTitle(QtText(_("Suchen...")));
  const auto knoepfe =
      BaueKnopfleiste(*this, *m_spalte, {{"BtnOK", QtText(_("OK"))}, {"BtnCancel", QtText(_("Abbrechen"))}});
  connect(knoepfe[0], &QPushButton::clicked, this, [this] { Suche(); });
  connect(knoepfe[1], &QPushButton::clicked, this, &QWidget::close);
  FormCreate();
  adjustSize();
}

void TMyAsgFindDlg::Suche() {
  MerkeText(*m_suchtext);
  const bool vomAnfang = VomAnfang();
  if (!SucheWeiter()) MeldeNichtGefunden(vomAnfang);
}

TMyAsgReplaceDialog::TMyAsgReplaceDialog(QWidget* eltern) : TMyAsgSuchbasis(eltern, N_("&Gross-/Kleinschreibung")) {
  setObjectName("MyAsgReplaceDialog");
  setWindowTitle(QtText(_("Ersetzen")));
  m_frage = _("Dieses Vorkommen ersetzen?");
  m_ersatz = textliste(this, "CBErsatztext");
  m_texte->addRow(QtText(_("Ersetzen durch:")), m_ersatz);
  m_mitBestaetigung = baue<QCheckBox>(this, "CBMitBestaetigung", N_("&mit BestaEtigung"));
  m_optionen->addWidget(m_mitBestaetigung);
  const auto knoepfe = BaueKnopfleiste(*this, *m_spalte,
                                       {{"BtnOK", QtText(_("OK"))},
                                        {"BtnAlleErsetzen", QtText(_("Alle ersetzen"))},
                                        {"BtnCancel", QtText(_("Abbrechen"))}});
  connect(knoepfe[0], &QPushButton::clicked, this, [this] { Ersetze(); });
  connect(knoepfe[1], &QPushButton::clicked, this, [this] { ErsetzeAlle(); });
  connect(knoepfe[2], &QPushButton::clicked, this, &QWidget::close);
  FormCreate();
  adjustSize();
}

QString TMyAsgReplaceDialog::Texte() const { return m_suchtext->currentText() + QChar(0) + m_ersatz->currentText(); }

void TMyAsgReplaceDialog::Ersetze() {
  MerkeText(*m_suchtext);
  MerkeText(*m_ersatz);
  const bool warSichtbar = isVisible();
  hide();
  const QString such = m_suchtext->currentText(), ersatz = m_ersatz->currentText();
  bool ersteSuche = true, schritt = false;
  const auto schliesseSchritt = [&] {
    if (schritt && m_verlauf) m_verlauf->endMacro();
  };
  const bool vomAnfang = VomAnfang();
  const bool fragen = m_mitBestaetigung->isChecked();
  while (SucheWeiter(fragen)) {
    ersteSuche = false;
    if (fragen) {
      const int antwort = MeldungsDialog(m_frage, mtInformation, mbYesNoCancel, 0, mbYes);
      if (antwort == mrCancel) {
        schliesseSchritt();
        if (warSichtbar) show();
        return;
      }
      if (antwort != mrYes) continue;
    }
    // The hit may have been found without regard to case; the replacement
    // itself respects it, so such a cell stays as it is.
    QAbstractItemModel& modell = *m_tabelle->model();
    const QModelIndex index = modell.index(m_letzter.y(), m_letzter.x());
    const QString alt = modell.data(index, Qt::DisplayRole).toString();
    const QString neu = QString(alt).replace(such, ersatz, Qt::CaseSensitive);
    if (neu == alt) continue;
    if (!schritt && m_verlauf) m_verlauf->beginMacro(QtText(_("Ersetzen")));
    schritt = true;
    modell.setData(index, neu, Qt::EditRole);
  }
  schliesseSchritt();
  MeldeNichtGefunden(ersteSuche && vomAnfang);
  if (warSichtbar) show();
}

void TMyAsgReplaceDialog::BindeVerlauf(QUndoStack* verlauf) { m_verlauf = verlauf; }

void TMyAsgReplaceDialog::ErsetzeAlle() {
  m_mitBestaetigung->setChecked(false);
  Ersetze();
}
