#include "app/variation/dlg/variationform.h"
#include "app/variation/dlg/variationstabelle.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <exception>
#include <filesystem>

#include "app/fenster/dateiwahl.h"
#include "app/variation/variationsbericht.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/ui/bilddatei.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/zwischenablage.h"

namespace {

constexpr const char* Hilfetext[] = {
    N_("Sie koEnnen hier Ihre Einstellungen und Parameterwahl optimieren. "),
    "<br><br>",
    N_("UEbernehmen Sie in AbhaEngigkeit des optimalen solaren Deckungsanteils oder des Systemnutzungsgrades den "
       "zugehoErigen simulierten Parametersatz."),
    "<br><br>",
    N_("Variation mit einem Parameter:"),
    "<br>",
    N_("In der ersten >>Dialogauswahl<<, rufen Sie einen der moEglichen Dialoge aus den Systemkomponente auf. In dem "
       "Dialog selbst sind gelbe Eingabefelder als Parameter zur Variation freigegeben."),
    "<br><br>",
    N_("Mit einem MausKlick in das Eingabefeld  waEhlen Sie den zu variierenden Parameter aus."),
    "<br><br>",
    N_("Bestimmen Sie die Start-, Endwerte und die Anzahl der StuEtzstellen des GuEltigkeitsbereiches. Starten Sie "
       "anschliessend die Simulation."),
    "<br>",
    N_("Es wird fuEr jede StuEtzstelle eine Simulation gerechnet.  Nach den Simulationen steht Ihnen eine grafische "
       "und tabellarische  Ansicht der Parametervariation zur VerfuEgung."),
    "<br><br>",
    N_("Variation mit zwei Parametern: "),
    "<br>",
    N_("gehen Sie wie bei Variation mit einem Parameter vor. Es werden fuEr Parameter 2 Kurvenscharen angezeigt."),
};

bool ausgeschlossen(const std::string& text) {
  for (const char* name : {"KLIMADATEN", "VERSCHATTUNG"})
    if (GleichOhneZeichen(text, name, '&')) return true;
  return GleichOhneZeichen(text, _("Klima"), '&') || GleichOhneZeichen(text, _("Verschattung"), '&');
}

std::string ohneUnd(const std::string& text) { return ErsetzeAlle(text, "&", ""); }

std::string text(const QLineEdit* e) { return StdText(e->text()); }

}  // namespace

void TVariationform::Initialisiere() {
  m_modell.Tiefe = -1;
  m_slot = 0;
  m_zeile = -1;
  m_modell.Uebernahme = -1;
  std::string hilfe;
  for (const char* teil : Hilfetext) hilfe += teil[0] == '<' ? std::string(teil) : _(teil);
  HTMLabel1->setText(QtText(hilfe));
  for (QLabel* l : {Label19, Label20, p1L, p2l}) l->hide();
  for (TGruppe& g : m_gruppen) {
    g.Picker->clear();
    g.Picker->addItem(QtText(KeineAuswahl()));
    for (const TKomponentenwahl& e : m_umgebung.Komponentenmenue())
      if (!ausgeschlossen(e.Text)) g.Picker->addItem(QtText(ohneUnd(e.Text)));
  }
  setzeEingabeaufdef(0);
  setzeEingabeaufdef(1);
  zeigeSeiten(false);
}

void TVariationform::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

void TVariationform::FormShow() {
  CBStundenSimulation->setVisible(Pfade().Qualitaetsmodus);
  CBStundenSimulation->setChecked(false);
  m_slot = 0;
  TCParamsEnter();
  PageControl1->setTabText(0, QtText(_("Grafik")));
  PageControl1->setTabText(1, QtText(_("ParameteruEbernahme")));
  if (m_modell.Tiefe < 0) {
    m_modell.Extrema = TExtrema{};
    m_tabelle->Setze({{"P1", "P2", _("Nutzungsgrad"), _("Deckung"), "i", "j", _("Zusatz-Energie"), ""},
                      std::vector<std::string>(8)});
  }
  AdvProgress1->hide();
  m_gruppen[0].Picker->setFocus();
}

void TVariationform::zeigeSeiten(bool seiten) {
  PageControl1->setVisible(seiten);
  Panel7->setVisible(!seiten);
}

void TVariationform::setzeEingabeaufdef(int32_t slot) {
  TGruppe& g = m_gruppen[slot];
  g.Picker->setCurrentIndex(0);
  TVariationsParameter& s = m_modell.Slots[static_cast<size_t>(slot)];
  SetzeZurueck(s);
  g.Min->setText("0");
  g.Max->setText("0");
  g.Anz->setText("3");
  for (QLineEdit* e : {g.Param, g.AktWert}) e->clear();
  g.InEin->clear();
  g.XWerte->clear();
}

void TVariationform::TCParamsEnter() {
  if (m_slot < 0 || m_slot > 1) return;
  TGruppe& g = m_gruppen[m_slot];
  TVariationsParameter& s = m_modell.Slots[static_cast<size_t>(m_slot)];
  g.AktWert->setText(QtText(s.UrsprungsWert));
  g.Min->setText(QtText(ZahlText(s.Min * s.UmrechFakt2)));
  g.Max->setText(QtText(ZahlText(s.Max * s.UmrechFakt2)));
  g.Anz->setText(QString::number(s.Anzahl));
  g.Param->setToolTip(QtText(s.Hint));
  g.Param->setEnabled(true);
  if (s.CBIndex >= 0 && s.CBIndex < g.Picker->count()) g.Picker->setCurrentIndex(s.CBIndex);
  g.Param->setText(QtText(Trim(Uebersetze(s.Parameter))));
  if (m_slot == 0)
    g.InEin->setText(QtText(s.SiEinheit.empty() ? std::string(" ") : Uebersetze(s.SiEinheit)));
  else if (!s.SiEinheit.empty())
    g.InEin->setText(QtText(s.SiEinheit));
  g.XWerte->setText(QtText(XWerte(s)));
}

bool TVariationform::TCParamsChanging(int32_t slot) {
  m_slot = slot;
  TGruppe& g = m_gruppen[slot];
  TVariationsParameter& s = m_modell.Slots[static_cast<size_t>(slot)];
  const double f2 = s.Faktor2();
  try {
    s.Min = TextZuZahl(text(g.Min)) / f2;
    s.Max = TextZuZahl(text(g.Max)) / f2;
    int32_t anzahl = 0;
    if (!LiesGanzzahl(Trim(text(g.Anz)), anzahl)) throw Enub_StrToFloatError(Format(_("'%s' ist keine ganze Zahl"), {text(g.Anz)}));
    s.Anzahl = anzahl;
  } catch (const std::exception&) {
    return false;
  }
  s.Parameter = text(g.Param);
  return true;
}

void TVariationform::eMin1Change(QLineEdit* sender) {
  if (sender == nullptr || !sender->hasFocus()) return;
  double wert = 0;
  bool zahl = true;
  try {
    wert = TextZuZahl(text(sender));
  } catch (const std::exception&) {
    zahl = false;
  }
  if (!zahl) {
    m_modell.Slots[0].Parameter = text(m_gruppen[0].Param);
    return;
  }
  if (wert == 0.0) return;  // the start reads the group back anyway
  TCParamsChanging(0);
  const int pos = sender->cursorPosition();
  TCParamsEnter();
  sender->setCursorPosition(std::min(pos, static_cast<int>(sender->text().size())));
}

void TVariationform::eMin2changed(QLineEdit* sender) {
  if (sender == nullptr || !sender->hasFocus()) return;
  TCParamsChanging(1);
  const int pos = sender->cursorPosition();
  TCParamsEnter();
  sender->setCursorPosition(std::min(pos, static_cast<int>(sender->text().size())));
}

void TVariationform::CBKomponentenChange() {
  m_slot = 0;
  zeigeSeiten(true);
  QComboBox* picker = m_gruppen[0].Picker;
  if (picker->currentIndex() != 0) {
    WaehleParameter(StdText(picker->currentText()));
  } else {
    zeigeSeiten(false);
    setzeEingabeaufdef(0);
  }
  m_gruppen[0].Min->setFocus();
  if (m_gewaehlt) return;
  picker->setCurrentIndex(0);
  picker->setFocus();
  zeigeSeiten(false);
  setzeEingabeaufdef(0);
}

void TVariationform::CBKomponentenChange2() {
  m_slot = 1;
  QComboBox* picker = m_gruppen[1].Picker;
  if (picker->currentIndex() == 0) {
    setzeEingabeaufdef(1);
    m_slot = 0;
    return;
  }
  WaehleParameter(StdText(picker->currentText()));
  m_gruppen[1].Min->setFocus();
  if (m_gewaehlt && m_gruppen[1].Param->text() == m_gruppen[0].Param->text()) {
    MeldungsDialog(_("Bitte uEberpruEfen Sie ihre Eingaben.") + " " +
                       _("Der erste und zweite Parameter muEsZen unterschiedliche Namen haben."),
                   mtInformation, mbOKOnly, 0, mbOK);
    m_gewaehlt = false;
  }
  if (m_gewaehlt) return;
  picker->setCurrentIndex(0);
  picker->setFocus();
  setzeEingabeaufdef(1);
  if (m_gruppen[0].Picker->currentIndex() == 0) zeigeSeiten(false);
  m_slot = 0;
}

void TVariationform::WaehleParameter(const std::string& dialog) {
  m_gewaehlt = false;
  const auto menue = m_umgebung.Komponentenmenue();
  const TKomponentenwahl* eintrag = FindeEintrag(menue, dialog, false);
  if (eintrag == nullptr || eintrag->Komponente == nullptr) return;
  TAbstractKomp* k = eintrag->Komponente;
  m_link = {k, dialog, k->getKennungPtr()->Klassenname.str()};
  TVerwaltungsrec rec{};
  k->getVerwaltungsrec(rec);
  rec.Flag2[0] = 1;
  k->setVerwaltungsrec(rec);
  m_umgebung.ZeigeKomponentenDialog(k);
  k->getVerwaltungsrec(rec);
  rec.Flag2[0] = 0;
  k->setVerwaltungsrec(rec);
}

void TVariationform::UebernehmeParameter(const TParameterAuswahl& auswahl) {
  if (m_slot < 0 || m_slot > 1) return;
  m_gewaehlt = true;
  TVariationsParameter& s = m_modell.Slots[static_cast<size_t>(m_slot)];
  UebernehmeAuswahl(s, auswahl);
  s.Dialog = m_link.Dialog;
  s.Klassenname = m_link.Klassenname;
  s.Verbunden = false;
  s.CBIndex = m_gruppen[m_slot].Picker->currentIndex();
  TCParamsEnter();
}

void TVariationform::SchalteEingabe(bool an) {
  Pfade().Parametervariation = true;  // the window keeps it set while it is open
  const bool entwickler = Pfade().Qualitaetsmodus;
  Label19->setVisible(entwickler && !an);
  p1L->setVisible(entwickler && !an);
  Label20->setVisible(entwickler && !an && m_modell.Tiefe == 1);
  p2l->setVisible(entwickler && !an && m_modell.Tiefe == 1);
  AdvSimErgsTab->setEnabled(an);
  for (TGruppe& g : m_gruppen)
    for (QWidget* w : std::initializer_list<QWidget*>{g.Picker, g.Min, g.Max, g.Anz, g.Param, g.AktWert})
      w->setEnabled(an);
  BT_SimStarten->setEnabled(an);
  // A configuration loaded under the runs would change what they fill.
  if (auto* laden = findChild<QWidget*>("BtnOeffnen")) laden->setEnabled(an);
}

bool TVariationform::FindeParameterKomponente(int32_t slot) {
  TVariationsParameter& s = m_modell.Slots[static_cast<size_t>(slot)];
  TAbstractKomp* anlage = m_umgebung.Anlage();
  if (anlage == nullptr) return false;
  const auto menue = m_umgebung.Komponentenmenue();
  const TKomponentenwahl* eintrag = FindeEintrag(menue, s.Dialog, false);
  if (eintrag == nullptr || eintrag->Komponente == nullptr) return false;
  const auto pfad = KomponentenPfad(*anlage, *eintrag->Komponente);
  if (!pfad) return false;
  TVariationsziel ziel{*pfad, eintrag->Komponente->getKennungPtr()->Klassenname.str(), s.DataRel};
  if (PruefeZiel(*anlage, ziel) == nullptr) return false;
  s.Ziel = std::move(ziel);
  s.Verbunden = true;
  s.Schritt = 0;
  return true;
}

void TVariationform::BtnStartClick() {
  try {
    m_abbruch = false;
    const int32_t keine = (m_gruppen[0].Picker->currentIndex() == 0) + (m_gruppen[1].Picker->currentIndex() == 0);
    if (keine == 2) {
      MeldungsDialog(_("Wahlen Sie einen zu variierenden Parameter aus"), mtInformation, mbOKOnly, 0, mbOK);
      return;
    }
    m_modell.Tiefe = 1 - keine;
    // Both groups are read back first: what the edits show is what runs.
    for (int32_t slot = 0; slot <= m_modell.Tiefe; ++slot)
      if (!TCParamsChanging(slot))
        throw Enub_StrToFloatError(_("Bitte uEberpruEfen Sie ihre Eingaben."));
    m_slot = 0;
    const std::string anz1 = Trim(text(m_gruppen[0].Anz)), anz2 = Trim(text(m_gruppen[1].Anz));
    if (m_modell.Tiefe == 0) {
      if (TextZuZahl(anz1) > 3 &&
          MeldungsDialog(Format(_("Jede Simulation benoEtigt Zeit. Wollen Sie %s Simulationen durchfuEhren?"), {anz1}),
                         mtConfirmation, mbYesNo, 0, mbYes) != mrYes)
        return;
    } else {
      if (TextZuZahl(anz2) > MaxAnzahl2) {
        MeldungsDialog(_("Es sind fuEr Parameter 2 nur 10 Kurven vorgesehen. Verkleinern Sie die Anzahl der "
                         "StuEtzstellen des Parameter 2"),
                       mtInformation, mbOKOnly, 0, mbOK);
        m_gruppen[1].Anz->setFocus();
        return;
      }
      if (MeldungsDialog(Format(_("Jede Simulation benoEtigt Zeit. Wollen Sie %s Simulationen durchfuEhren?"),
                                {anz1 + " x " + anz2}),
                         mtConfirmation, mbYesNo, 0, mbYes) != mrYes)
        return;
    }
    m_modell.Ergebnisse.Leere();
    SchalteEingabe(false);
    const std::string bereich = _("UEberpruEfen Sie Bitte Ihren GuEltigkeitsbereich und weitere Angaben: ");
    for (int32_t slot = 0; slot <= m_modell.Tiefe; ++slot) {
      TVariationsParameter& s = m_modell.Slots[static_cast<size_t>(slot)];
      TGruppe& g = m_gruppen[slot];
      const auto halt = [&](const std::string& meldung, QWidget* feld) {
        SchalteEingabe(true);
        MeldungsDialog(meldung, mtInformation, mbOKOnly, 0, mbOK);
        if (feld != nullptr) feld->setFocus();
      };
      if (!FindeParameterKomponente(slot)) {
        halt(Format(_("%s  wurde nicht gefunden! Der erste Parameter ist Einzugeben!"), {s.Dialog}), nullptr);
        return;
      }
      if (s.Max <= s.Min) return halt(bereich + "min < max ?", g.Max);
      if (s.Anzahl < 2) return halt(bereich + _("Anzahl der StuEtzstellen <= 2 !"), g.Anz);
      s.Schritt = (s.Max - s.Min) / (s.Anzahl - 1);
      if (s.Anzahl > MaxAnzahl1) return halt(bereich + _("Anzahl der StuEtzstellen <= 20 !"), g.Anz);
    }
    for (int32_t slot = m_modell.Tiefe + 1; slot < 3; ++slot) m_modell.Slots[static_cast<size_t>(slot)].Anzahl = 1;
    const double versatz = AzimutVersatz(m_umgebung.Anlage());
    m_modell.BerechneLaufwerte(versatz);
    const std::string einheit = Trim(StdText(m_gruppen[0].InEin->text()));
    m_achsentitel = Trim(Uebersetze(m_modell.Slots[0].Parameter)) + (einheit.empty() ? "" : " [" + einheit + "]");
    BntHilfe->hide();
    AdvProgress1->setRange(0, m_modell.Anzahl(1) * m_modell.Anzahl(0) * 3);
    AdvProgress1->setValue(0);
    AdvProgress1->show();
    fuehreLaeufeAus();
  } catch (const std::exception& e) {
    m_laeuft = false;
    SchalteEingabe(true);
    AdvProgress1->hide();
    BntHilfe->show();
    MeldungsDialog(e.what(), mtInformation, mbOKOnly, 0, mbOK);
  }
}

void TVariationform::fuehreLaeufeAus() {
  TVariationseinstellungen einstellungen;
  einstellungen.Simulation = m_umgebung.Projektdaten().Simulation;
  einstellungen.Stuendlich = Pfade().Qualitaetsmodus && CBStundenSimulation->isChecked();
  einstellungen.Arbeiter = Arbeiter;
  const double versatz = AzimutVersatz(m_umgebung.Anlage());
  TVariationslauf lauf;
  lauf.Starte(*m_umgebung.Anlage(), m_modell.Auftraege(versatz), einstellungen);
  m_laeuft = true;
  std::vector<TLaufergebnis> mitMeldung;
  Label19->setText(QtText(_("Parameter1:")));
  while (lauf.Laeuft()) {
    QApplication::processEvents();
    if (m_abbruch) lauf.Abbrechen();
    std::optional<TLaufergebnis> e = lauf.Hole(20);
    if (!e) continue;
    m_modell.Trage(*e);
    p1L->setText(QtText(ZahlText(m_modell.Laufwerte[static_cast<size_t>(e->I)]) + " " + StdText(m_gruppen[0].InEin->text())));
    if (m_modell.Tiefe == 1)
      p2l->setText(QtText(ZahlText(m_modell.Slots[1].Wert(e->K)) + " " + StdText(m_gruppen[1].InEin->text())));
    AdvProgress1->setValue(AdvProgress1->value() + 3);
    if (e->Rechenfehler || !e->Meldungen.empty()) mitMeldung.push_back(std::move(*e));
    zeigeErgebnisse();
  }
  m_laeuft = false;
  // What the runs said, shown now on this thread.
  std::string fehlgeschlagen;
  for (const TLaufergebnis& e : mitMeldung) {
    for (const TMeldung& m : e.Meldungen) MeldungsDialog(m.Text, m.Art, mbOKOnly, 0, mbOK);
    if (e.Rechenfehler) {
      fehlgeschlagen += "\r\n" + ZahlText(m_modell.Laufwerte[static_cast<size_t>(e.I)]);
      if (m_modell.Tiefe == 1) fehlgeschlagen += "; " + ZahlText(m_modell.Slots[1].Wert(e.K));
      if (!e.Fehlertext.empty()) fehlgeschlagen += ": " + e.Fehlertext;
    }
  }
  if (!fehlgeschlagen.empty())
    MeldungsDialog(_("Diese Simulationen endeten mit einem Rechenfehler, ihre Ergebnisse sind Null:") + fehlgeschlagen,
                   mtWarning, mbOKOnly, 0, mbOK);
  AdvProgress1->hide();
  BntHilfe->show();
  if (!m_abbruch) {
    zeigeSeiten(true);
    MeldungsDialog(_("Variationsrechnung abgeschlossen "), mtInformation, mbOKOnly, 0, mbOK);
  }
  SchalteEingabe(true);
  if (m_schliessenNachLauf) close();
}

void TVariationform::Button3Click() {
  m_abbruch = true;
  Label19->setText(QtText(_("Sim.-Abbruch:")));
}

void TVariationform::zeigeErgebnisse() {
  TCGraphikChange();
  BntTabelleClick();
  BtnExtremaClick();
}

void TVariationform::TCGraphikChange() { ChartVariation->update(); }

void TVariationform::CBNutzungClick() { ChartVariation->update(); }

QImage TVariationform::Diagrammbild(int breite, int hoehe) const {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    TQtZeichenflaeche flaeche(bild);
    diagramm().Zeichne(flaeche, {0, 0, breite - 1, hoehe - 1});
  }
  return bild;
}

TDiagramm TVariationform::diagramm() const {
  return m_modell.Diagramm(text(m_gruppen[1].Param),
                           {CBNutzung->isChecked(), CBDeckung->isChecked(), CbKesselErgs->isChecked()},
                           m_modell.Tiefe >= 0 ? m_achsentitel : _("Variierter Parameter"));
}

void TVariationform::BntTabelleClick() {
  if (m_modell.Tiefe < 0) {
    MeldungsDialog(_("WaEhlen Sie bitte einen guEltigen Parameter oder starten sie Ihre Simulation"), mtInformation,
                   mbOKOnly, 0, mbOK);
    return;
  }
  m_tabelle->Setze(m_modell.Tabelle(Uebersetze(m_modell.Slots[0].Parameter), Uebersetze(m_modell.Slots[1].Parameter)));
  AdvSimErgsTab->resizeColumnsToContents();
  for (int c = 0; c < 8; ++c) AdvSimErgsTab->setColumnWidth(c, AdvSimErgsTab->columnWidth(c) + 10);
  AdvSimErgsTab->setColumnHidden(5, true);
  AdvSimErgsTab->setColumnHidden(6, true);
  AdvSimErgsTab->setColumnHidden(2, m_modell.Tiefe != 1);
  m_zeile = -1;
  AdvSimErgsTab->clearSelection();
}

void TVariationform::BtnExtremaClick() {
  m_extremtext = m_modell.BerechneExtrema(text(m_gruppen[0].Param), text(m_gruppen[1].Param));
  BtnExtrema->setToolTip(QtText(m_extremtext));
  m_tabelle->Neufaerben();
}

void TVariationform::AdvSimErgsTabClickCell(int32_t zeile) {
  if (zeile < 1 || zeile >= m_tabelle->rowCount()) return;
  m_zeile = zeile;
  AdvSimErgsTab->selectRow(zeile);
}

void TVariationform::schreibeWert(const TVariationsParameter& s, double anzeigewert) {
  TAbstractKomp* anlage = m_umgebung.Anlage();
  if (anlage == nullptr || !s.Verbunden) return;
  if (SchreibeZielwert(*anlage, s.Ziel, MitVersatz(s, anzeigewert / s.Faktor2(), AzimutVersatz(anlage))))
    m_geschrieben = true;
}

void TVariationform::uebernehemeWerteClick() {
  m_modell.Uebernahme = 1;
  if (m_zeile < 1) {
    MeldungsDialog(_("WaEhlen Sie durch Klick einen guEltigen Paramter aus oder starten Sie die Simulation"),
                   mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  const auto& zeile = m_tabelle->Zeilen()[static_cast<size_t>(m_zeile)];
  std::string liste = " ";
  for (int32_t slot = 0; slot <= m_modell.Tiefe && slot < 2; ++slot) {
    TVariationsParameter& s = m_modell.Slots[static_cast<size_t>(slot)];
    s.UrsprungsWert = zeile[static_cast<size_t>(slot + 1)];
    m_slot = slot;
    TCParamsEnter();
    if (!s.Verbunden) {
      MeldungsDialog(Format(_("Leider ist Ihre geladene Konfigurationsdatei %s nicht mit der Variante verbunden."),
                            {m_modell.Konfigurationsdatei}) +
                         "\r\n" + _("Starten Sie Bitte eine Simulation."),
                     mtInformation, mbOKOnly, 0, mbOK);
      return;
    }
    schreibeWert(s, TextZuZahl(s.UrsprungsWert));
    liste += "Parameter " + std::to_string(slot + 1) + ": " + Uebersetze(s.Parameter) + " " + s.UrsprungsWert + "\r\n";
  }
  m_slot = 0;
  MeldungsDialog(Format(_("Es wurden die Werte %s in die aktuelle Variante uEbernommen."), {liste}), mtInformation,
                 mbOKOnly, 0, mbOK);
}

void TVariationform::BtnOKClick() { close(); }

void TVariationform::closeEvent(QCloseEvent* ereignis) {
  if (m_laeuft) {
    // Closing during the runs cancels them; the window closes when the runs
    // in flight have ended.
    Button3Click();
    m_schliessenNachLauf = true;
    ereignis->ignore();
    return;
  }
  if (m_modell.Tiefe >= 0 && m_modell.Uebernahme == 0) {
    const std::string frage =
        m_modell.Tiefe == 0
            ? Format(_("Wollen Sie die Werte %s : %s uEbernehmen?"), {text(m_gruppen[0].Param), text(m_gruppen[0].AktWert)})
            : Format(_("Wollen Sie die Werte %s : %s und %s :%S uEbernehmen?"),
                     {text(m_gruppen[0].Param), text(m_gruppen[0].AktWert), text(m_gruppen[1].Param),
                      text(m_gruppen[1].AktWert)});
    if (MeldungsDialog(frage, mtConfirmation, mbYesNo, 0, mbYes) == mrYes)
      for (int32_t slot = 0; slot <= m_modell.Tiefe; ++slot) {
        const TVariationsParameter& s = m_modell.Slots[static_cast<size_t>(slot)];
        try {
          schreibeWert(s, TextZuZahl(s.UrsprungsWert));
        } catch (const std::exception&) {
        }
      }
    m_modell.Uebernahme = -1;
  }
  if (m_geschrieben) m_umgebung.WerteGeaendert();
  m_geschrieben = false;
  TNubForm::closeEvent(ereignis);
}

std::vector<std::string> TVariationform::TabellenText() const {
  std::vector<std::string> zeilen;
  for (const auto& zeile : m_tabelle->Zeilen()) {
    std::string t;
    for (int c = 0; c < 8; ++c) {
      if (AdvSimErgsTab->isColumnHidden(c)) continue;
      if (!t.empty() || c > 0) t += '\t';
      t += zeile[static_cast<size_t>(c)];
    }
    zeilen.push_back(t);
  }
  return zeilen;
}

void TVariationform::ToolButton10Click() {
  std::string text;
  for (const std::string& z : TabellenText()) text += z + "\n";
  Zwischenablage().SetzeText(text);
}

void TVariationform::Button4Click() {
  QPrinter drucker(QPrinter::HighResolution);
  QPrintDialog dialog(&drucker, this);
  dialog.setObjectName("PrintDialog");
  if (ZeigeModal(dialog) != QDialog::Accepted) return;
  const QPixmap bild = grab();
  QPainter maler(&drucker);
  const QRect seite = maler.viewport();
  QSize groesse = bild.size();
  groesse.scale(seite.size(), Qt::KeepAspectRatio);
  maler.setViewport(seite.x(), seite.y(), groesse.width(), groesse.height());
  maler.setWindow(bild.rect());
  maler.drawPixmap(0, 0, bild);
}

void TVariationform::SpeichereKonfiguration(const std::string& datei) {
  m_modell.Konfigurationsdatei = datei;
  SchreibeKonfiguration(m_modell, datei);
}

void TVariationform::Konfigurationspeichern1Click() {
  const std::string ordner = MitPfadtrenner(m_umgebung.Projektdaten().Ordner);
  const auto datei = WaehleSpeicherdatei(this, "SaveDialog1", _("Konfiguration speichern"),
                                         ordner + VorgeschlagenerDateiname(m_modell), _("INI-Dateien (*.PIni)|*.PIni"));
  if (!datei) return;
  try {
    SpeichereKonfiguration(std::filesystem::path(*datei).replace_extension(".PIni").string());
  } catch (const std::exception& e) {
    MeldungsDialog(e.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

void TVariationform::Konfigurationladen1Click() {
  const std::string ordner = MitPfadtrenner(m_umgebung.Projektdaten().Ordner);
  const auto datei = WaehleDatei(this, "OpenDialog1", _("Konfiguration laden"), ordner, _("INI-Dateien (*.PIni)|*.PIni"));
  if (datei) LadeKonfiguration(*datei);
}

void TVariationform::LadeKonfiguration(const std::string& datei) {
  std::string fehler;
  if (!LiesKonfiguration(m_modell, datei, fehler)) {
    MeldungsDialog(fehler, mtError, mbOKOnly, 0, mbOK);
    return;
  }
  m_slot = 0;
  TCParamsEnter();
  m_slot = 1;
  m_gruppen[0].InEin->clear();
  m_gruppen[1].InEin->clear();
  TCParamsEnter();
  const TVariationsParameter& s1 = m_modell.Slots[0];
  m_achsentitel = Trim(Uebersetze(s1.Parameter)) + (s1.SiEinheit.empty() ? "" : " [" + Uebersetze(s1.SiEinheit) + "]");
  aktualisiereFelder();
  m_modell.BerechneLaufwerte(AzimutVersatz(m_umgebung.Anlage()));
  zeigeErgebnisse();
  zeigeSeiten(true);
  m_modell.Uebernahme = 0;
  m_slot = 0;
}

void TVariationform::aktualisiereFelder() {
  TAbstractKomp* anlage = m_umgebung.Anlage();
  if (anlage == nullptr) return;
  const auto menue = m_umgebung.Komponentenmenue();
  for (int32_t slot = 0; slot <= m_modell.Tiefe && slot < 2; ++slot) {
    m_slot = slot;
    TVariationsParameter& s = m_modell.Slots[static_cast<size_t>(slot)];
    const std::string meldung = VerbindeSlot(s, *anlage, menue);
    if (!meldung.empty()) {
      MeldungsDialog(meldung, mtInformation, mbOKOnly, 0, mbOK);
      setzeEingabeaufdef(slot);
    }
    TCParamsEnter();
  }
}

void TVariationform::Druckansicht1Click() {
  if (m_modell.Tiefe < 0) {
    MeldungsDialog(_("Es sind noch keine Ergebnisse vorhanden."), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  const std::string bild = FileHelper::CombinePath(Pfade().Benutzerpfad, "senkeyGraf.png");
  SpeichereBild(Diagrammbild(900, 560), bild);
  TVariationsPBObj bericht(m_umgebung.Projektdaten());
  bericht.SetGrafikdatei(bild);
  bericht.SetTabelle(TabellenText());
  bericht.SetVariantenname(m_umgebung.Variantenname());
  bericht.ZeigeBericht();
}

void ZeigeParametervariation(QWidget* eltern, TVariationsumgebung& umgebung,
                             const std::function<void(TVariationform*)>& registriere) {
  const bool vorher = Pfade().Parametervariation;
  Pfade().Parametervariation = true;
  {
    TVariationform form(eltern, umgebung);
    form.Initialisiere();
    registriere(&form);
    try {
      ZeigeModal(form);
    } catch (...) {
      registriere(nullptr);
      Pfade().Parametervariation = vorher;
      throw;
    }
    registriere(nullptr);
  }
  Pfade().Parametervariation = vorher;
}
