// The collector loop dialog's link to the roof-planning program Pictavo:
// switching the planning of roof area 1 on and off, running Pictavo on the
// loop's collector, taking the roof's tilt, module count and picture, and
// moving the planning between projects as an archive.
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>
#include <memory>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/programmwarten.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/produkteditoren.h"
#include "plugins/collectorlib/dlg/kollkreisdlg.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/collectorlib/pictavoarchiv.h"
#include "plugins/collectorlib/pictavowriter.h"
#include "plugins/collectorlib/stdkollektor.h"

namespace {

// The roof picture's place in the group [pixels].
constexpr int BildBreite = 240, BildHoehe = 160;

// The archive chosen in a file dialog of the archive folder; "" when cancelled.
std::string waehleArchiv(QWidget* eltern, const std::string& ordner, bool speichern) {
  // The start folder and the filter are fixed here; the flag speichern alone decides whether the
  // same dialog opens or saves.
  QFileDialog dialog(eltern, {}, QtText(ordner), QtText(PictavoArchivFilter));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A file to save may be new, while a file to open has to exist already.
  dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt puts the dot before the default suffix itself, so the ending is passed from its second
  // character on.
  dialog.setDefaultSuffix(QtText(PictavoArchivEndung + 1));
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return StdText(dialog.selectedFiles().front());
}

}  // namespace

// Has to run before zeigePictavo and the click handlers, because the box, the buttons and
// m_pictavo are null until then. AdvGroupBoxPictavo must already exist: the layout is installed on
// it, which makes it the parent of the widgets added below.
void TKollkreisdlg::erzeugePictavo() {
  auto* raster = new QGridLayout(AdvGroupBoxPictavo);
  cbPictavo = Benannt(new QCheckBox(QtText(_("Pictavo aktivieren"))), "cbPictavo");
  AdvPictavoBTN = Benannt(new QPushButton(QStringLiteral("Pictavo")), "AdvPictavoBTN");
  BtnPictavoImport = Benannt(new QPushButton(QtText(_("Import"))), "BtnPictavoImport");
  btnPictavoExport = Benannt(new QPushButton(QtText(_("Export"))), "btnPictavoExport");
  PicPictavoPicture = Benannt(new QLabel, "PicPictavoPicture");
  PicPictavoPicture->setFixedSize(BildBreite, BildHoehe);
  PicPictavoPicture->setAlignment(Qt::AlignCenter);
  raster->addWidget(cbPictavo, 0, 0, 1, 3);
  raster->addWidget(AdvPictavoBTN, 1, 0);
  raster->addWidget(BtnPictavoImport, 1, 1);
  raster->addWidget(btnPictavoExport, 1, 2);
  raster->addWidget(PicPictavoPicture, 2, 0, 1, 3);
  connect(cbPictavo, &QCheckBox::toggled, this, &TKollkreisdlg::cbPictavoClick);
  connect(AdvPictavoBTN, &QPushButton::clicked, this, &TKollkreisdlg::AdvPictavoBTNClick);
  connect(BtnPictavoImport, &QPushButton::clicked, this, &TKollkreisdlg::BtnPictavoImportClick);
  connect(btnPictavoExport, &QPushButton::clicked, this, &TKollkreisdlg::btnPictavoExportClick);
  m_pictavo = std::make_unique<TPictavoReader>(1, false, Pfade().PictavoPfad, Pfade().Projektordner);
}

// With the group switched off nothing is read, so the tilt of a planned roof cannot overwrite
// nneigung.
void TKollkreisdlg::zeigePictavo() {
  AdvGroupBoxPictavo->setVisible(Pfade().PictavoSichtbar);
  if (!Pfade().PictavoSichtbar) return;
  // The box shows whether the roof area is planned.
  {
    // Without the blocker, setChecked would emit toggled and cbPictavoClick would call setAktiv
    // although the user only opened the dialog.
    const QSignalBlocker still(cbPictavo);
    cbPictavo->setChecked(m_pictavo->HatDaten());
  }
  aktivierePictavoKnoepfe();
  // The module count returned here is dropped: showing the dialog refreshes picture and tilt but
  // leaves nanzahl alone.
  SicherAusfuehren([this] { LesePictavoErgebnis(); });
}

// The buttons follow the box and not the data. Callers invoke this themselves, since they set the
// box with its signals blocked.
void TKollkreisdlg::aktivierePictavoKnoepfe() {
  for (QPushButton* knopf : {AdvPictavoBTN, BtnPictavoImport, btnPictavoExport}) knopf->setEnabled(cbPictavo->isChecked());
}

void TKollkreisdlg::cbPictavoClick() {
  // setAktiv comes first, because the comparison below needs the state of the data after the
  // switch.
  m_pictavo->setAktiv(cbPictavo->isChecked());
  // Planning data kept (the deletion was refused) keep the box checked.
  if (m_pictavo->HatDaten() != cbPictavo->isChecked()) {
    // Blocked so that restoring the check mark does not enter this slot again and call setAktiv a
    // second time. A box just checked without any data also gets here, and then setChecked changes
    // nothing.
    const QSignalBlocker still(cbPictavo);
    cbPictavo->setChecked(true);
  }
  // Comes after the possible restoring, so the buttons match the final state of the box.
  aktivierePictavoKnoepfe();
}

// Runs in three steps: make sure Pictavo is installed, start it with the loop's collector and read
// the result, then take over the module count and compute the annual values.
void TKollkreisdlg::AdvPictavoBTNClick() {
  if (!m_pictavo->istInstalliert()) {
    const std::string frage = _("Pictavo ist noch nicht installiert. Sie koEnnen es aber kostenfrei installieren.\r\n"
                                "MoEchten Sie das Programm jetzt von unserer Webseite herunterladen?");
    if (MeldungsDialog(frage, mtInformation, mbYesNo, 0, mbYes) == mrYes)
      QDesktopServices::openUrl(QUrl(QtText(Pfade().Konfigurator.url_PictavoDownload)));
    return;
  }
  // Set only after the result has been read. When the start fails, the number of collectors and
  // the annual values below stay untouched.
  bool gelesen = false;
  std::optional<int32_t> anzahl;
  SicherAusfuehren([&] {
    TPictavoWriter schreiber(Pfade().Programmpfad, m_pictavo.get());
    // Only a TStdKollektor can supply module data; with another collector Pictavo starts without a
    // module. The returned object is wrapped in a unique_ptr, so its ownership passes to the
    // writer.
    if (auto* kollektor = dynamic_cast<TStdKollektor*>(kreis().Kollektor()))
      if (TModulParameterObj* modul = kollektor->getModulParameter())
        schreiber.fuegeModulHinzu(std::unique_ptr<TModulParameterObj>(modul));
    // The writer receives the launch as a callback, which lets this dialog be the parent of the
    // waiting window.
    const auto starter = [this](const std::vector<std::string>& argumente) {
      return StarteUndWarteImFenster(argumente, this);
    };
    if (!schreiber.starte(starter)) return;
    anzahl = LesePictavoErgebnis();
    gelesen = true;
  });
  if (!gelesen) return;
  // A roof without modules leaves the number of collectors as it was.
  if (anzahl && *anzahl > 0) nanzahl->SetWert(*anzahl);
  // nullptr because no edit was left. The call is made even without a new count, as the roof may
  // have brought another tilt.
  Jahreswerteberechnen(nullptr);
}

std::optional<int32_t> TKollkreisdlg::LesePictavoErgebnis() {
  if (!m_pictavo->HatDaten()) return std::nullopt;
  // The roof area is read before picture, tilts and polygons are asked for, so that they belong to
  // the current planning.
  m_pictavo->LeseDachflaeche();
  const QPixmap bild(QtText(m_pictavo->Bilddatei()));
  // A picture that cannot be loaded clears the label instead of leaving the previous roof visible.
  // Otherwise it is fitted with its proportions kept: 800 x 400 pixels become 240 x 120.
  PicPictavoPicture->setPixmap(
      bild.isNull() ? QPixmap() : bild.scaled(BildBreite, BildHoehe, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  std::optional<int32_t> anzahl;
  // Every level overwrites anzahl, so the last one wins: levels with 12 and then 8 modules give 8.
  // Without levels the result stays empty and the tilt is not touched.
  for (int32_t ebene = 0; ebene < m_pictavo->Ebenenzahl(); ++ebene) {
    if (ebene == 0) {
      // The displayed texts are compared, not the numbers, so a difference lost in the edit's
      // formatting does not start nneigungChange.
      const QString vorher = nneigung->text();
      nneigung->SetWert(m_pictavo->Neigungen().front());
      if (nneigung->text() != vorher) nneigungChange();
    }
    const std::vector<TPolygonObj>& flaechen = m_pictavo->Polygonlisten()[static_cast<size_t>(ebene)];
    // Areas with 10 and 6 modules of one type give 16; with different types only the last area
    // counts, giving 6.
    if (TPictavoReader::gleicheModule(flaechen)) anzahl = TPictavoReader::Modulsumme(flaechen);
    else anzahl = TPictavoReader::Modulzahl(flaechen, static_cast<int32_t>(flaechen.size()) - 1);
  }
  return anzahl;
}

void TKollkreisdlg::BtnPictavoImportClick() {
  const std::string archiv = waehleArchiv(this, m_pictavo->Datenordner(), false);
  if (archiv.empty()) return;
  if (!m_pictavo->importiere(archiv)) {
    MeldungsDialog(Format(_("Das Pictavo-Archiv %s konnte nicht eingelesen werden."), {archiv}), mtError, mbOKOnly, 0,
                   mbOK);
    return;
  }
  // Reading at once brings the imported roof's picture and tilt into the dialog; the module count
  // is not taken over.
  SicherAusfuehren([this] { LesePictavoErgebnis(); });
}

void TKollkreisdlg::btnPictavoExportClick() {
  const std::string archiv = waehleArchiv(this, m_pictavo->Datenordner(), true);
  // Cancelling leaves the path empty and skips the export, so a message appears only when writing
  // failed.
  if (!archiv.empty() && !m_pictavo->exportiere(archiv))
    MeldungsDialog(Format(_("Das Pictavo-Archiv %s konnte nicht geschrieben werden."), {archiv}), mtError, mbOKOnly, 0,
                   mbOK);
}
