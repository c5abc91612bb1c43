/*
 * Lets the user pick four folders and keeps them in the public path fields. showEvent copies the
 * fields to the labels; a button then runs waehle, which opens the folder dialog, stores the
 * result in the field and refreshes its label. The component and profile buttons test the
 * sub-folders afterwards. A choice changes the field at once, so after Abbrechen the fields may
 * hold new values and the caller must take them on OK alone.
 */
#include "app/fenster/projektdialoge/dlgpfade.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "app/fenster/dateiwahl.h"
#include "app/fenster/knopfleiste.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/bildschirmanpassung.h"
#include "foundation/ui/qttext.h"

namespace {

constexpr size_t AnzeigeLaenge = 150;  // [characters] of a folder shown in a label

}  // namespace

// The names are read from UnterOrdner() at each call, so the list follows its present values.
std::vector<std::string> KomponentenUnterordner() {
  const TUnterOrdner& u = UnterOrdner();
  return {u.KesselOrdner,          u.KollektorOrdner,   u.PufferspeicherOrdner,
          u.KombispeicherOrdner,   u.WaermetauscherOrdner, u.BivSpeicherOrdner,
          u.MonoSpeicherOrdner,    u.HeizungspufferOrdner, u.WWSpeicherOrdner};
}

std::vector<std::string> ProfilUnterordner() { return {UnterOrdner().VerschattungOrdner, UnterOrdner().VerbrauchOrdner}; }

// The error_code overload keeps is_directory from throwing, so a path that cannot be read counts
// as absent. The first absent one ends the test, and an empty list gives true.
bool UnterordnerVorhanden(const std::string& ordner, const std::vector<std::string>& unterordner) {
  std::error_code fehler;
  for (const std::string& unter : unterordner)
    if (!std::filesystem::is_directory(FileHelper::CombinePath(ordner, unter), fehler)) return false;
  return true;
}

TDlgPfade::TDlgPfade(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("DlgPfade");
  setWindowTitle(QtText(_("Pfade")));
  auto* spalte = new QVBoxLayout(this);
  auto* raster = new QGridLayout;
  raster->setColumnStretch(1, 1);
  raster->setHorizontalSpacing(12);
  raster->setVerticalSpacing(10);
  struct TZeile {
    const char* Knopf;
    const char* Text;
    const char* Hinweis;
    const char* Label;
    QLabel** Ziel;
    void (TDlgPfade::*Klick)();
  };
  // The table holds the addresses of this dialog's label members, so it is built per object. N_
  // leaves its texts untranslated; the loop below translates them.
  const TZeile zeilen[] = {
      {"btnProjekte", N_("Projekte"), N_("Pfad zu Ihren Projekten "), "lProjekte", &m_projekte,
       &TDlgPfade::btnProjekteClick},
      {"btnkomponenten", N_("Komponenten"), N_("Pfad Ihrer Komponenten"), "lKomponenten", &m_komponenten,
       &TDlgPfade::btnkomponentenClick},
      {"btnprofile", N_("Lastprofile"),
       N_("Pfad der Lastgangsprofile (Trinkwarmwasserbedarf und Verschattungen)"), "lprofile", &m_profile,
       &TDlgPfade::btnprofileClick},
      {"BtnWetterdateien", N_("Klimadaten"), N_("Pfad zu den Klimadaten"), "lwetterdateien", &m_wetter,
       &TDlgPfade::BtnWetterdateienClick},
  };
  int reihe = 0;
  for (const TZeile& zeile : zeilen) {
    auto* knopf = new QPushButton(QtText(_(zeile.Text)), this);
    knopf->setObjectName(zeile.Knopf);
    knopf->setToolTip(QtText(_(zeile.Hinweis)));
    knopf->setMinimumWidth(110);
    // Ziel points at the member, so this one assignment also fills the label pointer that
    // showEvent and the click methods use later.
    auto* label = *zeile.Ziel = new QLabel(this);
    label->setObjectName(zeile.Label);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The member pointer is copied because the table ends with the constructor, while the lambda
    // runs later, on a click.
    const auto klick = zeile.Klick;
    connect(knopf, &QPushButton::clicked, this, [this, klick] { (this->*klick)(); });
    raster->addWidget(knopf, reihe, 0);
    raster->addWidget(label, reihe, 1);
    ++reihe;
  }
  spalte->addLayout(raster);
  spalte->addStretch();

  const auto knoepfe =
      BaueKnopfleiste(*this, *spalte, {{"OKbtn", QtText(_("OK"))}, {"CancelBtn", QtText(_("Abbrechen"))}});
  connect(knoepfe[0], &QPushButton::clicked, this, &QDialog::accept);
  connect(knoepfe[1], &QPushButton::clicked, this, &QDialog::reject);
  resize(640, 230);
  FormCreate();
  PasseFormAnBildschirm(*this);
}

void TDlgPfade::showEvent(QShowEvent* ereignis) {
  zeige(m_projekte, Projektpfad);
  zeige(m_komponenten, Komponentenpfad);
  zeige(m_profile, Profilpfad);
  zeige(m_wetter, Wetterpfad);
  TNubForm::showEvent(ereignis);
}

void TDlgPfade::zeige(QLabel* label, const std::string& ordner) {
  label->setText(QtText(KuerzePfad(ordner, AnzeigeLaenge, true)));
  label->setToolTip(QtText(ordner));
}

std::string TDlgPfade::WaehleOrdner(const std::string& start, const std::string& titel) {
  setEnabled(false);
  // The leading :: is needed, as the plain name would find this method and not the free function.
  // The dialog is disabled while the folder dialog runs.
  const std::optional<std::string> gewaehlt = ::WaehleOrdner(this, "FolderDialog1", titel, start);
  setEnabled(true);
  return gewaehlt.value_or(start);
}

void TDlgPfade::waehle(std::string& feld, QLabel* label, const char* knopftext) {
  // A cancelled choice returns the old folder, so the field keeps its value; MitPfadtrenner sees
  // to the trailing separator in both cases. knopftext arrives untranslated.
  feld = MitPfadtrenner(WaehleOrdner(feld, _("Arbeitsverzeichnis ") + _(knopftext)));
  zeige(label, feld);
}

void TDlgPfade::pruefe(const std::string& ordner, const std::vector<std::string>& unterordner) {
  if (!UnterordnerVorhanden(ordner, unterordner))
    MeldungsDialog(_("Unstimmigkeiten bei den Pfadeinstellungen!\r\nDie Unterverzeichnisse zu den Pfaden sind nicht "
                     "vollstaEndig vorhanden!\r\nSie sollten den ausgewaEhlten Pfad uEberpruEfen!"),
                   mtError, mbOKOnly, 0, mbOK);
}

void TDlgPfade::btnProjekteClick() { waehle(Projektpfad, m_projekte, N_("Projekte")); }

void TDlgPfade::btnkomponentenClick() {
  // waehle must come first, as pruefe reads the field it sets. The check also runs after a
  // cancelled choice, then on the old folder.
  waehle(Komponentenpfad, m_komponenten, N_("Komponenten"));
  pruefe(Komponentenpfad, KomponentenUnterordner());
}

void TDlgPfade::btnprofileClick() {
  waehle(Profilpfad, m_profile, N_("Lastprofile"));
  pruefe(Profilpfad, ProfilUnterordner());
}

void TDlgPfade::BtnWetterdateienClick() { waehle(Wetterpfad, m_wetter, N_("Klimadaten")); }
