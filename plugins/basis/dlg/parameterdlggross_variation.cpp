// The parameter variation in the parameter dialog base: the variation
// list's mark of a numeric edit, the pick of an edit for the variation and
// the keys and clicks of the numeric edits.
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/variantenfenster.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/signalton.h"
#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/basis/variationsparameter.h"

namespace {

// Links the numeric edits with the parameter variation. An edit is first looked up in the
// variation list, and a released one gets a changed tag and a yellow field. Later the event filter
// turns Shift+D or a left click in variation mode into a pick, which checks that tag, asks the
// planner and hands the choice to the component's variant window. The tag is thus the link between
// both steps: an edit not marked before is refused. Shift+G dumps an edit's state in either mode.
constexpr char VariationsTrenner = '\t';
constexpr int VariationsSpalteName = 6;

bool istDatei(const std::string& datei) {
  std::error_code fehler;
  return std::filesystem::is_regular_file(datei, fehler);
}

// What the pick and the state dump read of a numeric edit of either kind.
struct TEditwerte {
  std::string Beschriftung, Minimum, Maximum;
  double Wert = 0.0;
  // Tells a real 0 from a value that could not be read, since Wert is 0.0 in both cases.
  bool WertGueltig = false;
  TWertebereich Bereich = StandardWertebereich;
};

TEditwerte editwerte(QWidget& feld) {
  TEditwerte w;
  try {
    if (auto* panel = qobject_cast<TAdvNEdit*>(&feld)) {
      // Filled before GetWert is called, because that call may throw: caption, limits and range
      // then survive an unreadable value. The list must follow the order of the members in
      // TEditwerte.
      w = {panel->AACaptionlabeltext(), panel->AAMinimum(), panel->AAMaximum(), 0.0, false, panel->Kern().WerteB};
      w.Wert = panel->GetWert();
    } else {
      // Only the two kinds of numeric edit may arrive here. For another widget this cast throws
      // std::bad_cast, which the handler below does not catch.
      auto& edit = dynamic_cast<TNEdit&>(feld);
      w = {edit.ALabTxt() ? StdText(edit.ALabTxt()->text()) : std::string(),
           edit.AMinimum(),
           edit.AMaximum(),
           0.0,
           false,
           edit.Kern().WerteB};
      w.Wert = edit.GetWert();
    }
    w.WertGueltig = true;
  } catch (const Enub_StrToFloatError&) {
  }
  return w;
}

void faerbeGelb(QWidget& feld) {
  QWidget* edit = &feld;
  // In a panel edit the colour belongs to the inner line edit, not to the panel around it. The
  // rule is appended, so styles set earlier stay in the sheet.
  if (auto* panel = qobject_cast<TAdvNEdit*>(&feld)) edit = &panel->Edit();
  edit->setStyleSheet(edit->styleSheet() + QStringLiteral("QLineEdit { background-color: yellow; }"));
}

}  // namespace

void TParameterDlggross::markiereVariation(QWidget& edit) {
  if (!Pfade().Parametervariation) return;
  const std::string& datei = Pfade().Variationsdatei;
  if (!istDatei(datei)) return;
  TVariationsparameter parameter;
  // The list is searched by object name: an edit named EditA is looked up as "NAME=EditA".
  // Renaming an edit in a dialog therefore cuts it off from its entry.
  if (LiesVariationsparameter(datei, parameter, "NAME=" + StdText(edit.objectName()), VariationsTrenner,
                              VariationsSpalteName)) {
    // An entry that is known but not variable leaves the edit unmarked without a message; only an
    // edit not found is reported, and only in quality-test mode.
    if (!parameter.Variabel) return;
    SetzeTag(edit, VariationsTag(Tag(edit)));
    faerbeGelb(edit);
  } else if (Pfade().Qualitaetsmodus) {
    MeldungsDialog(_("Dieser Parameter ist der Variation nicht bekannt!"), mtInformation, mbOKOnly, 0, mbOK);
  }
}

void TParameterDlggross::waehleFuerVariation(QWidget& edit) {
  if (!FuerVariationFreigegeben(Tag(edit))) {
    MeldungsDialog(_("Dieser Parameter ist fuEr die Parametervariation nicht freigegeben!"), mtInformation, mbOKOnly, 0,
                   mbOK);
    return;
  }
  // Unlike the missing release above, a missing list file, component or readable value ends the
  // pick without a message.
  if (!istDatei(Pfade().Variationsdatei) || m_komponente == nullptr) return;
  const TEditwerte w = editwerte(edit);
  if (!w.WertGueltig) return;
  TParameterAuswahl auswahl;
  auswahl.Minimum = w.Minimum;
  auswahl.Maximum = w.Maximum;
  // Offset and factor belong together: the one tells where the value lies in the parameter block,
  // the other how the shown number becomes the stored one.
  auswahl.Position = Position(edit);
  auswahl.Beschriftung = w.Beschriftung;
  auswahl.Name = StdText(edit.objectName());
  auswahl.Wert = w.Wert;
  auswahl.Kurztext = Trim(Uebersetze(w.Beschriftung));
  // The variation writes the edit's value divided by this factor into the
  // block, as the dialog itself stores it.
  auswahl.Faktor2 = Faktor(edit);
  const std::string frage =
      Format(_("Wollen Sie den Parameter : \" %s \" zur Variation auswaEhlen ? "), {auswahl.Kurztext}) + "\r\n" +
      _("Bei BestaEtigung, passen Sie im Dialog der Variationsrechnung noch den Variationsbereich an. ") + "\r\n" +
      Format(_("Die Voreinstellungen sind drei StuEtzstellen zwischen Minimum =%s und Maximum=%s."),
             {auswahl.Minimum, auswahl.Maximum + auswahl.Einheit}) +
      "\r\n";
  if (MeldungsDialog(frage, mtConfirmation, mbOKCancel, 0, mbOK) == mrCancel) return;
  // The choice lives only in this local record until a variant window takes it over. Without such
  // a window it is dropped, and just the debug message names it.
  if (TVariantenfenster* fenster = AlsVariantenfenster(m_komponente->getFensterHandleRef()))
    fenster->UebernehmeParameterAuswahl(auswahl);
  else
    DebugMeldung("Parametervariation: die Komponente hat kein Variantenfenster, " + auswahl.Name + " geht verloren");
}

void TParameterDlggross::zeigeEditzustand(QWidget& edit) {
  Piep();
  const TEditwerte w = editwerte(edit);
  // Gives one digit per sign, printed in the order positive, zero, negative: a range that admits
  // positive numbers and zero but no negative ones shows as 1/1/0.
  const auto flag = [&](TWertebereichArt art) { return std::string(w.Bereich.Enthaelt(art) ? "1" : "0"); };
  DebugMeldung(std::string("IstZustand in den Dialogen ohne beruEcksichtigung der Datei\r\nName des Editfeldes : ") +
               StdText(edit.objectName()) + "\r\n" + "TAG                 : " + std::to_string(Tag(edit)) + "\r\n" +
               "Aktueller Wert      : " + (w.WertGueltig ? ZahlText(w.Wert) : std::string()) + "\r\n" +
               "Minimum             : " + w.Minimum + "\r\n" + "Maximum             : " + w.Maximum + "\r\n" +
               "GuEltige Bereiche (Positiv/Null/Negativ): " + flag(TWertebereichArt::positiv) + "/" +
               flag(TWertebereichArt::zero) + "/" + flag(TWertebereichArt::negativ));
}

bool TParameterDlggross::eventFilter(QObject* objekt, QEvent* ereignis) {
  const QEvent::Type art = ereignis->type();
  if (art != QEvent::KeyPress && art != QEvent::MouseButtonRelease) return TNubForm::eventFilter(objekt, ereignis);
  // The inner edit of a panel edit stands for the panel.
  auto* feld = qobject_cast<QWidget*>(objekt);
  // Keys and clicks arrive at the inner edit, while tag, offset and object name are read from the
  // widget passed on, which for this kind has to be the panel.
  if (auto* inneres = dynamic_cast<TIBVEdit*>(objekt)) feld = &inneres->Panel();
  if (feld == nullptr) return TNubForm::eventFilter(objekt, ereignis);
  if (art == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (!(taste->modifiers() & Qt::ShiftModifier)) return TNubForm::eventFilter(objekt, ereignis);
    if (taste->key() == Qt::Key_G) {
      zeigeEditzustand(*feld);
      // Returning true swallows the key, so the letter does not end up in the edit. Shift+D
      // outside variation mode is passed on like any other key.
      return true;
    }
    if (taste->key() == Qt::Key_D && m_variationsmodus) {
      waehleFuerVariation(*feld);
      return true;
    }
  } else if (m_variationsmodus && static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
    // The click is not swallowed: after the pick it still goes on to the base form's filter.
    waehleFuerVariation(*feld);
  }
  return TNubForm::eventFilter(objekt, ereignis);
}
