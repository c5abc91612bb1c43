/*
 * Lets the user pick a measurement sequence for two test benches and stores its path in their
 * parameter blocks. The base dialog owns the file choice: it checks that the path fits the stored
 * field, asks sequenzGewaehlt for consent, and only then changes m_sequenz and the labels. The
 * hot-water store's dialog loads the sequence into the component at once and therefore has to undo
 * that on cancel. The combination store's dialog merely notes the path and its sensor file until
 * getdata writes them.
 */
#include "plugins/plantlib/dlg/dlgsatest.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/cp1252.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/produkteditoren.h"
#include "plugins/plantlib/satestkombisp.h"
#include "plugins/plantlib/satestwwspbiv.h"

namespace {

// The stored paths are short strings of 255 Windows-1252 characters.
constexpr size_t MaxPfadlaenge = 255;

// Only marked for translation here; the text is translated where it is shown, in the language then
// in use.
constexpr const char* KeineDatei = N_("keine Datei geladen");

// The store makes by number, the layout types of the rig's sequences.
constexpr const char* Hersteller[TSATestKombiSpDlg::Herstelleranzahl][2] = {
    {"RBLindqvist", "Lindqvist"}, {"RBVelmora", "Velmora"}, {"RBOstrander", "Ostrander"}, {"RBDressel", "Dressel"},
    {"RBTavrin", "Tavrin"},       {"RBKemmer", "Kemmer"},   {"RBFarnhold", "Farnhold"}};

// The error-code overload keeps a path that cannot be examined from throwing; it counts as no
// file, as do a folder and an empty path.
bool istDatei(const std::string& pfad) {
  std::error_code fehler;
  return !pfad.empty() && std::filesystem::is_regular_file(pfad, fehler);
}

// The sensor file of a sequence: the same path with the extension ".stm"
// in place of ".dat" (in any case); empty for a file of another extension.
std::string fuehlerdateiZu(const std::string& sequenz) {
  std::filesystem::path pfad(sequenz);
  // "Lauf.Dat" gives "Lauf.stm"; "Lauf.txt" gives an empty text, which istDatei turns down later.
  if (Grossbuchstaben(pfad.extension().string()) != ".DAT") return {};
  return pfad.replace_extension(".stm").string();
}

// A row of a caption and the label that shows a file.
QLabel* dateizeile(QGridLayout& raster, const char* name, const char* beschriftung) {
  // The next free row. The button already fills row 0, so the measurement file comes to row 1 and
  // a line added later by a derived dialog to row 2.
  const int zeile = raster.rowCount();
  raster.addWidget(NeuesLabel(beschriftung), zeile, 0);
  auto* label = Benannt(new QLabel, name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  raster.addWidget(label, zeile, 1);
  return label;
}

}  // namespace

// Both dialogs. ----------------------------------------------------------

TSATestSequenzDlg::TSATestSequenzDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  // The benches have no name of their own to edit.
  Label2->hide();
  Edit1->hide();
  auto* gruppe = NeueGruppe("GBMessSequenz", N_("Mess-Sequenz"));
  auto* raster = new QGridLayout(gruppe);
  BtnMessSequenzladen = Benannt(new QPushButton(QtText(_("Mess-Sequenz laden"))), "BtnMessSequenzladen");
  raster->addWidget(BtnMessSequenzladen, 0, 0, 1, 2, Qt::AlignLeft);
  LMessdatei = dateizeile(*raster, "LMessdatei", N_("Messdatei:"));
  raster->setColumnStretch(1, 1);
  fuegeParameterHinzu(gruppe);
  connect(BtnMessSequenzladen, &QPushButton::clicked, this, [this] { BtnMessSequenzladenClick(); });
}

// The pattern is no file itself: the file choice takes its folder as the starting place and
// preselects nothing.
std::string TSATestSequenzDlg::dateivorgabe() const { return Pfade().Binpfad + "MessSequenzen/*.dat"; }

void TSATestSequenzDlg::BtnMessSequenzladenClick() {
  const std::filesystem::path vorgabe(dateivorgabe());
  QFileDialog dialog(this, QtText(_("Mess-Sequenz laden")), QtText(vorgabe.parent_path().string()),
                     QStringLiteral("*.dat;;*"));
  dialog.setObjectName(QStringLiteral("OpenDialog1"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (istDatei(vorgabe.string())) dialog.selectFile(QtText(vorgabe.string()));
  // A cancelled choice leaves the path, the labels and the component as they were.
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::string pfad = StdText(dialog.selectedFiles().front());
  // A path that the stored field would cut or whose characters it cannot
  // hold would name another file: such a choice is refused.
  const std::string gespeichert = Utf8ZuCp1252(pfad);
  // The limit counts Windows-1252 bytes, one for each character. A path of 250 characters with ten
  // umlauts takes 260 bytes in UTF-8 and still fits; one of 256 characters does not. Converting
  // back and comparing finds the characters that the code page lacks.
  if (gespeichert.size() > MaxPfadlaenge || Cp1252ZuUtf8(gespeichert) != pfad) {
    MeldungsDialog(Format(_("Der Pfad kann nicht gespeichert werden (hoEchstens %d Zeichen in westeuropaEischer "
                            "Schrift):"),
                          {static_cast<int>(MaxPfadlaenge)}) +
                       "\r\n" + pfad,
                   mtError, mbOKOnly, 0, mbOK);
    return;
  }
  // m_sequenz changes only after consent, so after a failed load getdata still writes the previous
  // path.
  if (!sequenzGewaehlt(pfad)) return;
  m_sequenz = pfad;
  zeigeDateien();
}

void TSATestSequenzDlg::zeigeDateien() {
  // A stored path whose file is gone shows as not loaded, but m_sequenz keeps it and getdata
  // writes it back.
  LMessdatei->setText(QtText(istDatei(m_sequenz) ? m_sequenz : _(KeineDatei)));
}

// The bivalent hot-water store. -------------------------------------------

TSATestWWSpBivDlg::TSATestWWSpBivDlg(QWidget* eltern) : TSATestSequenzDlg(eltern) {
  setObjectName(QStringLiteral("TSATestWWSpBivDlg"));
  // Called here and not in the base's constructor, so that the widgets of the derived dialog exist
  // by then.
  FormCreate();
}

void TSATestWWSpBivDlg::setdata() {
  TSATestSequenzDlg::setdata();
  // The path has to be taken over before zeigeDateien, which reads m_sequenz and not the block.
  m_sequenz = ParameterAls<TSATestWWSPBIVData>().Messdatei.str();
  zeigeDateien();
}

void TSATestWWSpBivDlg::getdata() {
  TSATestSequenzDlg::getdata();
  ParameterAls<TSATestWWSPBIVData>().Messdatei = m_sequenz;
}

void TSATestWWSpBivDlg::ladeSequenz(const std::string& pfad) {
  // The component gets the address of a modifiable string, hence the local copy of the constant
  // path; it lives only until this method returns.
  std::string datei = pfad;
  Komponente()->seturkompdata(DatenIdMesssequenz, &datei);
}

bool TSATestWWSpBivDlg::sequenzGewaehlt(const std::string& pfad) {
  // A load that fails returns false, and the caller then drops the choice. m_geladen records that
  // the component has been given another sequence, which cancel must know.
  if (!SicherAusfuehren([&] { ladeSequenz(pfad); })) return false;
  m_geladen = true;
  return true;
}

void TSATestWWSpBivDlg::BtnAbbruchClick() {
  TSATestSequenzDlg::BtnAbbruchClick();
  if (!m_geladen) return;
  // Read from the block and not from m_sequenz, which already holds the choice being cancelled.
  const std::string gespeichert = ParameterAls<TSATestWWSPBIVData>().Messdatei.str();
  if (istDatei(gespeichert)) SicherAusfuehren([&] { ladeSequenz(gespeichert); });
}

// The combination store. ---------------------------------------------------

TSATestKombiSpDlg::TSATestKombiSpDlg(QWidget* eltern) : TSATestSequenzDlg(eltern) {
  setObjectName(QStringLiteral("TSATestKombiSpDlg"));
  // Finds the base's group by its object name, which must match the one given in the base's
  // constructor, as must the grid layout that the cast below expects.
  auto* sequenz = findChild<QGroupBox*>(QStringLiteral("GBMessSequenz"));
  LFuehlerdatei = dateizeile(*static_cast<QGridLayout*>(sequenz->layout()), "LFuehlerdatei", N_("FuEhlerdatei:"));

  auto* hersteller = NeueGruppe("RGHersteller", N_("Hersteller"));
  auto* raster = new QGridLayout(hersteller);
  auto* knoepfe = new QButtonGroup(hersteller);
  constexpr int Spalten = 4;
  for (int i = 0; i < Herstelleranzahl; ++i) {
    RBHersteller[i] = NeuerRadioknopf(Hersteller[i][0], Hersteller[i][1], *knoepfe);
    // Fills the rows from the left: index 5 goes to row 1, column 1.
    raster->addWidget(RBHersteller[i], i / Spalten, i % Spalten);
  }
  fuegeParameterHinzu(hersteller);

  CBFuehlerfitten = Benannt(new QCheckBox(QtText(_("FuEhlerhoEhen fitten"))), "CBFuehlerfitten");
  fuegeParameterHinzu(CBFuehlerfitten);
  FormCreate();
}

std::string TSATestKombiSpDlg::dateivorgabe() const {
  // A sequence that exists is offered again and preselected in its own folder; otherwise the
  // base's folder is the start.
  return istDatei(m_sequenz) ? m_sequenz : TSATestSequenzDlg::dateivorgabe();
}

void TSATestKombiSpDlg::setdata() {
  TSATestSequenzDlg::setdata();
  const TSATestKombiSpData& p = ParameterAls<TSATestKombiSpData>();
  m_sequenz = p.Messdatei.str();
  m_fuehler = p.Fuehlerdatei.str();
  zeigeDateien();
  // A make out of range (a damaged file) ticks none and stays as stored.
  for (int i = 0; i < Herstelleranzahl; ++i) RBHersteller[i]->setChecked(i == p.Hersteller);
  // Only a stored 1 ticks the box; getdata writes nothing but 0 or 1.
  CBFuehlerfitten->setChecked(p.Fuehlerfit == 1);
}

void TSATestKombiSpDlg::getdata() {
  TSATestSequenzDlg::getdata();
  TSATestKombiSpData& p = ParameterAls<TSATestKombiSpData>();
  p.Messdatei = m_sequenz;
  p.Fuehlerdatei = m_fuehler;
  // With no button ticked the loop writes nothing, which is how a make out of range keeps its
  // stored number.
  for (int i = 0; i < Herstelleranzahl; ++i)
    if (RBHersteller[i]->isChecked()) p.Hersteller = i;
  p.Fuehlerfit = CBFuehlerfitten->isChecked() ? 1 : 0;
}

bool TSATestKombiSpDlg::sequenzGewaehlt(const std::string& pfad) {
  const std::string fuehler = fuehlerdateiZu(pfad);
  // Set anew for each sequence, so that the sensor file of the previous one is never kept with the
  // new one.
  m_fuehler = istDatei(fuehler) ? fuehler : std::string();
  return true;
}

void TSATestKombiSpDlg::zeigeDateien() {
  TSATestSequenzDlg::zeigeDateien();
  if (!istDatei(m_sequenz)) {
    LFuehlerdatei->setText(QtText(_(KeineDatei)));
    return;
  }
  // The question mark means that the sequence is there but its sensor file is not; without a
  // sequence both lines say that no file is loaded.
  LFuehlerdatei->setText(istDatei(m_fuehler) ? QtText(m_fuehler) : QStringLiteral("?"));
}

// The openers. --------------------------------------------------------------

void ZeigeSATestWWSpBivDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeGebundenenDialog<TSATestWWSpBivDlg>(anlage, code);
}

void ZeigeSATestKombiSpDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeGebundenenDialog<TSATestKombiSpDlg>(anlage, code);
}
