#include "plugins/plantlib/dlg/dlgsatypa.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstddef>
#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/satypa.h"

namespace {

// The longest filter text the systems collect [characters].
constexpr int32_t FilterLaenge = 255;

}  // namespace

TSATypADlg::TSATypADlg(QWidget* eltern) : TStdanlageDlg(eltern) {
  setObjectName(QStringLiteral("TSATypADlg"));
  resize(659, 444);

  CBWWVorrang = Benannt(new QCheckBox(QtText(_("Warmwasser- Vorrangschaltung"))), "CBWWVorrang");
  fuegeParameterHinzu(CBWWVorrang);
  CBWWVorrang->hide();

  gbLaden1 = Benannt(new QGroupBox(QtText(_("Bivalenter Warmwasserspeicher"))), "gbLaden1");
  auto* raster = new QGridLayout(gbLaden1);
  int zeile = 0;
  for (auto [text, wert, name] : {std::tuple{_("Hersteller:"), &lhersteller1, "lhersteller1"},
                                  std::tuple{_("Typ:"), &ltyp1, "ltyp1"},
                                  std::tuple{_("Bezeichnung:"), &lbezeichner1, "lbezeichner1"}}) {
    auto* beschriftung = new QLabel(QtText(text));
    *wert = Benannt(new QLabel, name);
    raster->addWidget(beschriftung, zeile, 0);
    raster->addWidget(*wert, zeile, 1);
    ++zeile;
  }
  lkennwerte1 = Benannt(new QLabel(QtText(_("Kennwerte gemaEsZ Bibliothek"))), "lkennwerte1");
  raster->addWidget(lkennwerte1, zeile, 0, 1, 2);
  btnauswaehlen1 = Benannt(new QPushButton(QtText(_("AuswaEhlen"))), "btnauswaehlen1");
  BtnParameter1 = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnParameter1");
  raster->addWidget(btnauswaehlen1, 0, 2);
  raster->addWidget(BtnParameter1, 1, 2);
  raster->setColumnMinimumWidth(1, Labelbreite);
  raster->setColumnStretch(3, 1);
  // Below the boiler, above the space that stays free.
  auto* spalte = static_cast<QVBoxLayout*>(TabKomponenten->layout());
  spalte->insertWidget(spalte->count() - 1, gbLaden1);
  // The base styled its own controls; these come after it, the caption in bold.
  GestalteKomponenten();
  QFont fett = gbLaden2->font();
  fett.setBold(true);
  gbLaden1->setFont(fett);

  connect(btnauswaehlen1, &QPushButton::clicked, this, [this] { btnauswaehlen1Click(); });
  connect(BtnParameter1, &QPushButton::clicked, this, [this] { BtnParameter1Click(); });
}

bool TSATypADlg::istDurchlauf() const {
  std::string klasse;
  if (m_komponente != nullptr) m_komponente->getKlassenname(klasse);
  return GleichOhneGross(klasse, KlasseDurchlauf);
}

TAbstractKomp* TSATypADlg::speicher() const {
  if (m_komponente == nullptr) return nullptr;
  TKomponentenListe& plaetze = m_komponente->getUnterkomponenten();
  return plaetze.size() > PlatzSpeicher ? plaetze[PlatzSpeicher].get() : nullptr;
}

void TSATypADlg::FormShow() {
  gbLaden1->setTitle(QtText(istDurchlauf() ? _("Speicher") : _("Bivalenter Warmwasserspeicher")));
  TStdanlageDlg::FormShow();
  zeigeSpeicher();
}

void TSATypADlg::zeigeSpeicher() {
  TAbstractKomp* s = speicher();
  m_speicherkennung = s != nullptr ? *s->getKennungPtr() : TKomponentenKennung{};
  lhersteller1->setText(QtText(Uebersetze(m_speicherkennung.Hersteller.str())));
  ltyp1->setText(QtText(Utf8ErsteZeichen(Uebersetze(m_speicherkennung.Typ.str()), Textlaenge)));
  lbezeichner1->setText(QtText(Utf8ErsteZeichen(Uebersetze(m_speicherkennung.Name.str()), Textlaenge)));
  lkennwerte1->setVisible(s == nullptr);
}

void TSATypADlg::setdata() {
  TStdanlageDlg::setdata();
  TStdSA* anlage = Anlage();
  const std::span<uint8_t> parameter = anlage != nullptr ? anlage->Parameterbytes() : std::span<uint8_t>{};
  if (parameter.size() > offsetof(TSAtypAdata, WWVorrang))
    CBWWVorrang->setChecked(parameter[offsetof(TSAtypAdata, WWVorrang)] != 0);
}

void TSATypADlg::getdata() {
  TStdanlageDlg::getdata();
  TStdSA* anlage = Anlage();
  const std::span<uint8_t> parameter = anlage != nullptr ? anlage->Parameterbytes() : std::span<uint8_t>{};
  // The box shows only true or false: a stored byte it shows unchanged stays.
  if (parameter.size() > offsetof(TSAtypAdata, WWVorrang)) {
    uint8_t& vorrang = parameter[offsetof(TSAtypAdata, WWVorrang)];
    if ((vorrang != 0) != CBWWVorrang->isChecked()) vorrang = CBWWVorrang->isChecked() ? 1 : 0;
  }
}

void TSATypADlg::btnauswaehlen1Click() {
  TAbstractKomp* s = speicher();
  if (s == nullptr) return;
  TLadeauftrag auftrag;
  auftrag.Ordner = MitPfadtrenner(Pfade().Komponentenpfad) +
                   (istDurchlauf() ? UnterOrdner().MonoSpeicherOrdner : UnterOrdner().BivSpeicherOrdner);
  auftrag.AktuelleDatei = s->getKennungPtr()->Dateiname.str();
  auftrag.Alternativen = false;
  auftrag.Interaktiv = true;
  auftrag.Kennung = *s->getKennungPtr();
  m_komponente->sammleFirmenkennungen(auftrag.Optionsfilter, FilterLaenge);
  const std::string datei = RufeLadedialog(auftrag);
  std::error_code fehler;
  if (datei.empty() || !std::filesystem::is_regular_file(datei, fehler)) return;
  ladeKomponente(datei, s);
  m_komponente->setzekomponenten();
  zeigeSpeicher();
}

void TSATypADlg::BtnParameter1Click() {
  TAbstractKomp* s = speicher();
  if (s == nullptr) return;
  zeigeKomponentendialog(s);
  zeigeSpeicher();
}

void ZeigeSATypADlg(TAbstractKomp& anlage, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TSATypADlg dialog;
  BindeDialog(dialog, anlage, code);
  dialog.initAnsicht(true);
  code = ZeigeModal(dialog);
}
