#include "plugins/buildinglib/dlg/dlgassignment.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/buildinglib/dlg/profildateiwahl.h"
#include "plugins/buildinglib/dlg/wochentypfelder.h"
#include "plugins/buildinglib/jahresnutzungsbild.h"

namespace {

// The first day of the month (0 to 11) as an index of the calendar.
int monatsanfang(int monat) {
  int tag = 0;
  for (int m = 0; m < monat; ++m) tag += Monatslaengen[static_cast<size_t>(m)];
  return tag;
}

uint8_t naechsterTyp(uint8_t typ) { return static_cast<uint8_t>((typ + 1) % ProfilWochentypen); }

// The week grid: per month a column of four boxes in the colour of their
// first day, numbered 1 to 4, with a black line at the column's left edge.
void zeichneWochenraster(TZeichenflaeche& flaeche, std::span<const uint8_t, KalenderTage> kalender) {
  flaeche.SetzeSchrift("", 8, false);
  flaeche.SetzeSchriftfarbe(0);
  flaeche.SetzePinsel({.Leer = true});
  for (int monat = 0; monat < 12; ++monat) {
    const int x = WochenrasterSchritt * monat;
    for (int zeile = 0; zeile < 4; ++zeile) {
      const int y = WochenrasterSchritt * zeile;
      const uint8_t typ = kalender[static_cast<size_t>(monatsanfang(monat) + 7 * zeile)];
      flaeche.FuelleRechteck({x, y, x + WochenrasterKasten - 1, y + WochenrasterKasten - 1}, Wochentypfarbe(typ));
      flaeche.Text(x + 10, y + 9, std::to_string(zeile + 1));
    }
    flaeche.FuelleRechteck({x, 0, x, 4 * WochenrasterSchritt}, 0);
  }
}

}  // namespace

bool WechsleWochenkasten(std::span<uint8_t, KalenderTage> kalender, int spalte, int zeile) {
  if (spalte < 0 || spalte >= 12 || zeile < 0 || zeile > 3) return false;
  const int anfang = monatsanfang(spalte) + 7 * zeile;
  const int ende = zeile < 3 ? anfang + 7 : monatsanfang(spalte) + Monatslaengen[static_cast<size_t>(spalte)];
  for (int tag = anfang; tag < ende; ++tag) kalender[static_cast<size_t>(tag)] = naechsterTyp(kalender[static_cast<size_t>(tag)]);
  return true;
}

void WechsleStreifenmonat(std::span<uint8_t, KalenderTage> kalender, int x) {
  const int monat = MonatImJahresstreifen(x) - 1;
  const int anfang = monatsanfang(monat);
  const uint8_t typ = naechsterTyp(kalender[static_cast<size_t>(anfang)]);
  std::fill_n(kalender.begin() + anfang, Monatslaengen[static_cast<size_t>(monat)], typ);
}

TDlgAsmnt::TDlgAsmnt(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("DlgAsmnt");
  setWindowTitle(QtText(_("Nutzungszeiten des GebaEudes")));
  auto* spalte = new QVBoxLayout(this);

  auto* legende = new QHBoxLayout;
  P_WocheA = NeuesWochentypfeld(*this, "P_WocheA", 1, N_("Woche A"));
  P_WocheB = NeuesWochentypfeld(*this, "P_WocheB", 2, N_("Woche B"));
  P_WocheC = NeuesWochentypfeld(*this, "P_WocheC", 3, N_("Woche C"));
  P_NoWeek = NeuesWochentypfeld(*this, "P_NoWeek", 0, N_("keine Nutzung"));
  for (QLabel* feld : {P_WocheA, P_WocheB, P_WocheC, P_NoWeek}) {
    feld->setFixedSize(90, 22);
    legende->addWidget(feld);
  }
  legende->addStretch();
  spalte->addLayout(legende);

  MonthlyPaintBox = NeuerJahresstreifen(*this, "MonthlyPaintBox", m_profil.Kalender);
  MonthlyPaintBox->Loslassen = [this](QMouseEvent& e) {
    if (e.button() == Qt::LeftButton) WechsleStreifenmonat(m_profil.Kalender, e.position().toPoint().x());
    setzeGeaendert();
  };
  spalte->addWidget(MonthlyPaintBox);

  WeeklyPaintBox = new TMalflaeche(this);
  WeeklyPaintBox->setObjectName("WeeklyPaintBox");
  WeeklyPaintBox->setFixedSize(12 * WochenrasterSchritt, 4 * WochenrasterSchritt + 1);
  WeeklyPaintBox->Zeichne = [this](QPainter& maler) {
    TQtZeichenflaeche flaeche(maler);
    flaeche.SetzeBildschirm(true);
    zeichneWochenraster(flaeche, m_profil.Kalender);
  };
  WeeklyPaintBox->Loslassen = [this](QMouseEvent& e) {
    const QPoint p = e.position().toPoint();
    if (WechsleWochenkasten(m_profil.Kalender, p.x() / WochenrasterSchritt, p.y() / WochenrasterSchritt)) setzeGeaendert();
  };
  spalte->addWidget(WeeklyPaintBox);

  auto* leiste = new QHBoxLayout;
  Btn_LoadProfile = Benannt(new QPushButton(QtText(_("Laden")), this), "Btn_LoadProfile");
  Btn_SaveProfileAs = Benannt(new QPushButton(QtText(_("Speichern unter...")), this), "Btn_SaveProfileAs");
  HB_OK = Benannt(new QPushButton(QtText(_("Ok")), this), "HB_OK");
  HB_Cancel = Benannt(new QPushButton(QtText(_("Abbrechen")), this), "HB_Cancel");
  leiste->addWidget(Btn_LoadProfile);
  leiste->addWidget(Btn_SaveProfileAs);
  leiste->addStretch();
  leiste->addWidget(HB_OK);
  leiste->addWidget(HB_Cancel);
  spalte->addLayout(leiste);
  connect(Btn_LoadProfile, &QPushButton::clicked, this, [this] { Btn_LoadProfileClick(); });
  connect(Btn_SaveProfileAs, &QPushButton::clicked, this, [this] { Btn_SaveProfileAsClick(); });
  connect(HB_OK, &QPushButton::clicked, this, [this] { HB_OKClick(); });
  connect(HB_Cancel, &QPushButton::clicked, this, [this] { done(mrAbort); });
  FormCreate();
}

void TDlgAsmnt::setzeNutzungsprofil(const TNutzungsprofil& profil) {
  m_profil = profil;
  MonthlyPaintBox->update();
  WeeklyPaintBox->update();
}

bool TDlgAsmnt::speichereBild(const std::string& pfad) const {
  QImage bild(JahresstreifenBreite, JahresstreifenHoehe, QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    TQtZeichenflaeche flaeche(bild);
    ZeichneJahresstreifen(flaeche, m_profil.Kalender, JahresstreifenHoehe);
  }
  return bild.save(QtText(pfad), "BMP");
}

void TDlgAsmnt::setzeGeaendert() {
  m_geaendert = true;
  MonthlyPaintBox->update();
  WeeklyPaintBox->update();
}

void TDlgAsmnt::Btn_LoadProfileClick() {
  exportfrage();
  const std::optional<std::string> datei =
      WaehleProfildatei(this, "OpenDialog1", false, _("Jahresnutzung"), Jahresnutzungsendung);
  if (!datei) return;
  try {
    const std::optional<TJahreskalender> kalender = LeseJahresnutzung(*datei);
    if (!kalender) {
      MeldungsDialog(_("In dieser Datei ist keine Jahresnutzung vorhanden!"), mtError, mbOKOnly, 0, mbOK);
      return;
    }
    std::memcpy(m_profil.Kalender, kalender->data(), kalender->size());
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  m_geaendert = false;
  MonthlyPaintBox->update();
  WeeklyPaintBox->update();
}

void TDlgAsmnt::Btn_SaveProfileAsClick() {
  // Until a name that holds no year use yet is given: a file that exists
  // and is not empty is not overwritten.
  std::string datei;
  for (;;) {
    const std::optional<std::string> gewaehlt =
        WaehleProfildatei(this, "SaveDialog1", true, _("Jahresnutzung"), Jahresnutzungsendung);
    if (!gewaehlt) return;
    datei = MitEndung(*gewaehlt, Jahresnutzungsendung);
    std::error_code fehlt;
    if (std::filesystem::exists(datei, fehlt) && std::filesystem::file_size(datei, fehlt) > 0) {
      MeldungsDialog(_("Es existiert bereits eine Datei mit diesem Namen. Geben Sie bitte einen neuen Dateinamen an."),
                     mtInformation, mbOKOnly, 0, mbOK);
      continue;
    }
    if (!NurEndung(datei, Jahresnutzungsendung)) break;
  }
  TJahreskalender kalender;
  std::memcpy(kalender.data(), m_profil.Kalender, kalender.size());
  try {
    SchreibeJahresnutzung(datei, kalender);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  m_geaendert = false;
}

void TDlgAsmnt::exportfrage() {
  if (!m_geaendert) return;
  if (MeldungsDialog(_("Sie haben eine neue Jahresnutzung definiert. Bitte beachten Sie, dass dieses Profil keinen "
                       "Einfluss auf den Warmwasserverbrauch und den Kesselbetrieb hat.\r\n\r\nMoEchten Sie diese "
                       "Jahresnutzung exportieren, so dass sie in eine andere Variante geladen werden kann?"),
                     mtWarning, mbYesNo, 0, mbYes) == mrYes)
    Btn_SaveProfileAsClick();
}

void TDlgAsmnt::HB_OKClick() {
  exportfrage();
  done(mrOk);
}

void TDlgAsmnt::reject() { done(mrAbort); }
