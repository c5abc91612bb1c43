#include "app/dialoge/dlgfragekurzfassung.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

namespace {

// The evaluation rows from the top: panel, button, text, picture, choice.
struct TZeile {
  const char* Panel;
  const char* Knopf;
  const char* Text;
  QStyle::StandardPixmap Bild;
  int Auswahl;
};
constexpr TZeile Zeilen[] = {
    {"Panel1", "AdvGlowButton1", N_("&PraEsentation"), QStyle::SP_FileDialogInfoView, awPraesentation},
    {"Panel6", "AdvGlowButton2", N_("Diagramme"), QStyle::SP_FileDialogDetailedView, awDiagramme},
    {"Panel2", "AdvGlowButton3", N_("&Wirtschaftlichkeit"), QStyle::SP_DialogApplyButton, awWirtschaftlichkeit},
    {"Panel3", "AdvGlowButton4", N_("&Energiebilanz"), QStyle::SP_BrowserReload, awEnergiebilanz},
    {"Panel4", "AdvGlowButton5", N_("&Dokumentation"), QStyle::SP_FileIcon, awDokumentation},
};
enum { zPraesentation, zDiagramme, zWirtschaftlichkeit, zEnergiebilanz, zDokumentation };

}  // namespace

TDlgFrageKurzfassung::TDlgFrageKurzfassung(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("DlgFrageKurzfassung");
  setWindowTitle(QtText(_("Simulation beendet")));
  resize(405, 319);
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  auto* abstand = new QWidget(this);
  abstand->setObjectName("Panel7");
  abstand->setFixedHeight(9);
  spalte->addWidget(abstand);
  for (size_t i = 0; i < std::size(Zeilen); ++i) {
    const TZeile& z = Zeilen[i];
    auto* panel = new QWidget(this);
    panel->setObjectName(z.Panel);
    auto* reihe = new QHBoxLayout(panel);
    reihe->setContentsMargins(0, 4, 0, 4);
    auto* knopf = new QPushButton(style()->standardIcon(z.Bild), QtText(_(z.Text)), panel);
    knopf->setObjectName(z.Knopf);
    knopf->setFixedSize(217, 25);
    const int auswahl = z.Auswahl;
    connect(knopf, &QPushButton::clicked, this, [this, auswahl] { waehle(auswahl, QDialog::Accepted); });
    reihe->addWidget(knopf, 0, Qt::AlignHCenter);
    spalte->addWidget(panel);
    m_zeilen[i] = panel;
    if (i == zDokumentation) m_dokumentation = knopf;
  }
  auto* hinweis = new QWidget(this);
  hinweis->setObjectName("Panel9");
  auto* hinweisSpalte = new QVBoxLayout(hinweis);
  m_hinweis = new QLabel(hinweis);
  m_hinweis->setObjectName("Label1");
  m_hinweis->setAlignment(Qt::AlignCenter);
  m_hinweis->setWordWrap(true);
  hinweisSpalte->addWidget(m_hinweis);
  auto* dauer = new QWidget(hinweis);
  dauer->setObjectName("Panel8");
  auto* dauerZeile = new QHBoxLayout(dauer);
  dauerZeile->setContentsMargins(0, 0, 0, 0);
  auto* titel = new QLabel(QtText(_("Simulationsdauer:")), dauer);
  titel->setObjectName("Label2");
  Simzeitlabel = new QLabel(dauer);
  Simzeitlabel->setObjectName("Simzeitlabel");
  QFont fett = Simzeitlabel->font();
  fett.setBold(true);
  Simzeitlabel->setFont(fett);
  dauerZeile->addStretch(1);
  dauerZeile->addWidget(titel);
  dauerZeile->addWidget(Simzeitlabel);
  dauerZeile->addStretch(1);
  hinweisSpalte->addWidget(dauer);
  spalte->addWidget(hinweis);
  spalte->addStretch(1);
  // The bottom panel holds "SchliesZen" alone.
  const TKnopfleiste leiste = BaueKnopfleiste(*this);
  leiste.OK->hide();
  leiste.Abbrechen->setText(QtText(_("SchliesZen")));
  connect(leiste.Abbrechen, &QPushButton::clicked, this, [this] { waehle(awSchliessen, QDialog::Rejected); });
  spalte->addWidget(leiste.Panel);
  FormCreate();
}

void TDlgFrageKurzfassung::waehle(int auswahl, int ergebnis) {
  Auswahl = auswahl;
  done(ergebnis);
}

void TDlgFrageKurzfassung::SetzeDokumentationAktiv(bool aktiv) { m_dokumentation->setEnabled(aktiv); }
void TDlgFrageKurzfassung::ZeigeWirtschaftlichkeit(bool zeigen) { m_zeilen[zWirtschaftlichkeit]->setVisible(zeigen); }
void TDlgFrageKurzfassung::ZeigeDiagramme(bool zeigen) { m_zeilen[zDiagramme]->setVisible(zeigen); }
void TDlgFrageKurzfassung::ZeigeEnergiebilanz(bool zeigen) { m_zeilen[zEnergiebilanz]->setVisible(zeigen); }

void TDlgFrageKurzfassung::FormShow() {
  TNubForm::FormShow();
  m_hinweis->setText(
      QtText(_("Das Ergebnis der Simulation kann auch uEber die MenuEpunkte \"Ergebnisse -> Diagramme\" und "
               "\"Ergebnisse -> Projektbericht\" ausgewertet werden.")));
  for (QWidget* zeile : m_zeilen)
    if (auto* knopf = zeile->findChild<QPushButton*>()) GestalteKomponente(*knopf, font());
}

void TDlgFrageKurzfassung::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

std::string Simzeittext(double dauer) {
  const long long gesamt = std::max(0LL, std::llround(dauer * 86'400'000.0) / 1000);
  const long long stunden = gesamt / 3600, minuten = gesamt / 60 % 60, sekunden = gesamt % 60;
  char text[32];
  if (stunden > 0) std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", stunden, minuten, sekunden);
  else std::snprintf(text, sizeof text, "%02lld:%02lld", minuten, sekunden);
  return text;
}

bool EnergiebilanzNachLauf(bool qualitaetsmodus, int benutzerebene, const std::string& anlagentyp) {
  return qualitaetsmodus || (benutzerebene == 3 && anlagentyp != "Standard");
}

void FuehreAbschlussAus(int ergebnis, int auswahl, const TAbschlussBefehle& befehle) {
  if (ergebnis != QDialog::Accepted) return;
  const std::function<void()>* befehl = nullptr;
  switch (auswahl) {
    case awWirtschaftlichkeit: befehl = &befehle.Wirtschaftlichkeit; break;
    case awPraesentation: befehl = &befehle.Praesentation; break;
    case awDiagramme: befehl = &befehle.Diagramme; break;
    case awEnergiebilanz: befehl = &befehle.Energiebilanz; break;
    case awDokumentation: befehl = &befehle.Dokumentation; break;
    default: break;
  }
  if (befehl != nullptr && *befehl) (*befehl)();
}
