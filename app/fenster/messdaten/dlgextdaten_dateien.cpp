// The files the measured-data wizard reads: the measured file, shown raw, and
// the descriptions and work states that bring their datasets and corrections.
#include "app/fenster/messdaten/dlgextdaten.h"
#include "app/fenster/messdaten/dlgextdaten_teile.h"

#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <cmath>
#include <filesystem>

#include "app/fenster/dateiwahl.h"
#include "app/fenster/messdaten/bearbeitungstabelle.h"
#include "app/fenster/messdaten/rohtabelle.h"
#include "app/messdaten/bearbeitungsstand.h"
#include "app/messdaten/beschreibungsdatei.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

using namespace messdatenform;

// ---- the measured file ------------------------------------------------------

void TDlgExtDaten::waehleMessdatei() {
  if (const auto pfad = WaehleDatei(this, "OpenDialogMessdatei", _("Messdatei laden"), ordner("measurement data"), ""))
    LadeMessdatei(*pfad);
}

void TDlgExtDaten::LadeMessdatei(const std::string& pfad) { ladeDatei(pfad, false); }

// `alsBeschreibung`: the file named by a loaded description or work state,
// whose column mode and separator stay as the record has them.
void TDlgExtDaten::ladeDatei(const std::string& pfad, bool alsBeschreibung) {
  std::error_code fehler;
  const auto groesse = std::filesystem::file_size(pfad, fehler);
  if (!fehler && groesse > MessdateiHoechstgroesse) {
    Information(_("Dateien groEsser 20 MB koEnnen zur Zeit nicht geladen werden"));
    return;
  }
  if (!existiert(pfad)) {
    Information(::Format(_("Die Messwertdatei %s existiert nicht mehr."), {pfad}));
    vergissMessdatei();
    return;
  }
  if (pfad == m_messdatei.Dateiname() && m_messdatei.Zeilen() > 0) {
    merkeMessdatei(pfad);
    return;
  }
  try {
    m_messdatei = TMessdatei(pfad);
  } catch (const QuelException& f) {
    Fehler(f.what());
    return;
  }
  merkeMessdatei(pfad);
  setWindowTitle(QtText(_("Messwerte einlesen") + " " + pfad));
  if (!alsBeschreibung) {
    if (m_beschreibung.Trennzeichen == 0) m_beschreibung.Trennzeichen = ErmittleTrennzeichen(pfad, 200);
    m_beschreibung.MitTrennzeichen = 1;
  }
  alleNichtPlatziert();
  ladeRohtabelle();
}

// The wizard works with the full path; the record's field holds it only
// where it can unchanged, and the writers refuse a path it cannot hold.
void TDlgExtDaten::merkeMessdatei(const std::string& pfad) {
  m_messdateipfad = pfad;
  m_dateiname->setText(QtText(pfad));
  try {
    m_beschreibung = MitMessdatei(m_beschreibung, pfad);
  } catch (const QuelException&) {
    m_beschreibung.Messdatei = "";
  }
}

void TDlgExtDaten::vergissMessdatei() {
  m_messdateipfad.clear();
  m_beschreibung.Messdatei = "";
  m_dateiname->setText(QtText(_("Bitte auswaEhlen")));
}

void TDlgExtDaten::ladeRohtabelle() {
  m_roh->Setze(&m_messdatei, m_beschreibung.MitTrennzeichen != 0 ? m_beschreibung.Trennzeichen : 0);
  zeigeMarken();
}

// The shaded header lines, the current dataset's column or the band of its
// characters.
void TDlgExtDaten::zeigeMarken() {
  const bool mitDatensatz = m_aktuellerDatensatz < m_beschreibung.AnzahlDatensaetze && Seite() == Spalten;
  const TMessdatensatz& satz = m_beschreibung.Datensaetze[m_aktuellerDatensatz];
  m_roh->SetzeMarken(m_beschreibung.Kopfzeilen, mitDatensatz ? satz.Spalte : 0);
  const bool band = mitDatensatz && m_beschreibung.MitTrennzeichen == 0;
  m_band->Setze(satz.VonZeichen, band ? satz.AnzahlZeichen : 0);
  m_rohansicht->viewport()->update();
}

// ---- descriptions and work states ------------------------------------------

void TDlgExtDaten::waehleBeschreibung() {
  if (const auto pfad = WaehleDatei(this, "OpenDialogMd", _("Messdatenbeschreibung laden"), ordner("Definitions"),
                                    _("Messwertdefinition") + std::string(" (*.md)")))
    LadeBeschreibung(*pfad);
}

void TDlgExtDaten::waehleBearbeitungsstand() {
  if (const auto pfad = WaehleDatei(this, "OpenDialogMtp", _("Bearbeitungsstand laden"), ordner("Import Data"),
                                    _("Messdatenbearbeitung") + std::string(" (*.mtp)")))
    LadeBearbeitungsstand(*pfad);
}

void TDlgExtDaten::LadeBeschreibung(const std::string& datei) {
  try {
    wendeBeschreibungAn(LiesMessdatenbeschreibung(datei));
  } catch (const QuelException& f) {
    Fehler(f.what());
  }
}

void TDlgExtDaten::LadeBearbeitungsstand(const std::string& datei) {
  TBearbeitungsstand stand;
  try {
    stand = LiesBearbeitungsstand(datei);
  } catch (const QuelException& f) {
    Fehler(f.what());
    return;
  }
  if (!wendeBeschreibungAn(stand.Beschreibung)) return;
  setUpdatesEnabled(false);
  bool angekommen = true;
  while (angekommen && Seite() < Bearbeitung) angekommen = Weiter();
  const bool uebernehmen = angekommen && passt(stand);
  if (uebernehmen) {
    const std::vector<int32_t> breiten = stand.Tabelle.Spaltenbreiten;
    stand.Tabelle.Koepfe = bearbeitungskoepfe();
    m_bearbeitung->SetzeTabelle(std::move(stand.Tabelle), m_format);
    for (size_t s = 0; s < breiten.size(); ++s)
      if (breiten[s] > 0) m_bearbeitungsansicht->setColumnWidth(static_cast<int>(s), breiten[s]);
  }
  setUpdatesEnabled(true);
  if (angekommen && !uebernehmen)
    Information(_("Die gespeicherte Tabelle passt nicht zu den gewaEhlten MessdatensaEtzen. "
                  "Ihre Korrekturen werden nicht uEbernommen."));
}

// The stored table has a column per dataset in the order of the stored
// slots and a row per interval of the year.
bool TDlgExtDaten::passt(const TBearbeitungsstand& stand) const {
  const TMessdatenbeschreibung& gespeichert = stand.Beschreibung;
  if (stand.Tabelle.Datensaetze() != m_beschreibung.AnzahlDatensaetze ||
      gespeichert.AnzahlDatensaetze != m_beschreibung.AnzahlDatensaetze ||
      stand.Tabelle.Zeilen() != m_bearbeitung->Tabelle().Zeilen())
    return false;
  for (int32_t k = 0; k < m_beschreibung.AnzahlDatensaetze; ++k)
    if (!(gespeichert.Datensaetze[k].Name == m_beschreibung.Datensaetze[k].Name)) return false;
  return true;
}

bool TDlgExtDaten::wendeBeschreibungAn(const TMessdatenbeschreibung& b) {
  m_zeigt = true;
  for (int i = 0; i < m_liste->count(); ++i) m_liste->item(i)->setCheckState(Qt::Unchecked);
  m_zeigt = false;
  m_beschreibung = b;
  // The start is a date: the placing ignores the time of day, and so does the end.
  m_beschreibung.Messbeginn = std::floor(b.Messbeginn);
  std::string datei = b.Messdatei.str();
  if (!existiert(datei)) {
    const std::string verschoben = ordner("measurement data") + std::filesystem::path(datei).filename().string();
    if (existiert(verschoben)) datei = verschoben;
  }
  if (existiert(datei)) {
    m_messdatei = TMessdatei();
    ladeDatei(datei, true);
  }
  if (!existiert(datei) || m_messdatei.Zeilen() == 0) {
    m_messdateipfad.clear();
    m_dateiname->setText(QtText(_("Bitte auswaEhlen")));
    aktualisiereKnoepfe();
    return false;
  }
  m_zeigt = true;
  for (const TMessdatensatz& satz : m_beschreibung.Datensaetze) {
    if (satz.Name.leer()) continue;
    const QString name = QtText(_(satz.Name.str().c_str()));
    for (int i = 0; i < m_liste->count(); ++i) {
      if (m_liste->item(i)->text().compare(name, Qt::CaseInsensitive) != 0) continue;
      m_liste->item(i)->setCheckState(Qt::Checked);
      m_listeneinheiten[static_cast<size_t>(i)] = satz.Einheiten;
    }
  }
  m_zeigt = false;
  aktualisiereKnoepfe();
  return true;
}
