/*
 * Runs a numeric field whose text stands in a display unit while callers deal in base units.
 * SetWert converts a value, shows it and keeps factor and offset in m_kern; GetWert reads the text
 * back with that pair, so the pair must belong to the unit shown. Text changes go through
 * textGeaendert, which reports a value within the limits at once or through a timer. Arrow keys
 * and spin buttons meet in schritt. Silent checks and checks with questions share PruefeGrenzen,
 * which passes a value beyond a limit to frageNachGrenze.
 */
#include "foundation/ui/advnedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/signalton.h"

namespace {

constexpr int SpinBreite = 20;           // [pixels]
constexpr double GrenzToleranz = 1e-11;  // a value this close beyond a limit still counts as within [base units]

// The panel's own caption and unit texts stand in a format template; their
// '%' are masked meanwhile.
std::string maskiert(const std::string& text) { return ErsetzeAlle(text, "%", "@>>"); }

}  // namespace

TIBVEdit::TIBVEdit(TAdvNEdit& panel) : QLineEdit(&panel), m_panel(panel) {}

void TIBVEdit::keyPressEvent(QKeyEvent* ereignis) {
  switch (ereignis->key()) {
    case Qt::Key_Up:
      m_panel.SchrittHoch();
      return;
    case Qt::Key_Down:
      m_panel.SchrittRunter();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Returning without ignore() leaves the event accepted, so Enter does not travel on to a
      // default button of the dialog.
      Piep();
      return;
    default:
      break;
  }
  const QString text = ereignis->text();
  // Keys without text, such as Left or Home, go straight to the line edit.
  if (!text.isEmpty()) {
    const char16_t c = text.at(0).unicode();
    const bool zahlzeichen =
        (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == static_cast<char16_t>(Zahlenformat().Dezimaltrenner);
    // Codes below 0x20 pass because they are commands, not characters: Backspace arrives as 0x08,
    // Ctrl+C as 0x03.
    if (!zahlzeichen && c >= 0x20) {
      Piep();
      return;
    }
  }
  QLineEdit::keyPressEvent(ereignis);
}

void TIBVEdit::focusInEvent(QFocusEvent* ereignis) {
  QLineEdit::focusInEvent(ereignis);
  m_panel.editBetreten();
}

void TIBVEdit::focusOutEvent(QFocusEvent* ereignis) {
  QLineEdit::focusOutEvent(ereignis);
  // Another window or a menu taking the focus for a while leaves the edit
  // where it is.
  if (ereignis->reason() == Qt::ActiveWindowFocusReason || ereignis->reason() == Qt::PopupFocusReason) return;
  m_panel.editVerlassen();
}

TAdvNEdit::TAdvNEdit(QWidget* eltern) : QWidget(eltern) {
  m_captionLabel = new QLabel(this);
  m_captionLabel->setObjectName(QStringLiteral("Captionlabel"));
  m_captionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_captionLabel->setWordWrap(true);
  m_edit = new TIBVEdit(*this);
  m_edit->setObjectName(QStringLiteral("IBVEdit"));
  m_edit->setText(QStringLiteral("0"));
  m_edit->setMaxLength(m_maxLaenge);
  m_einheitLabel = new QLabel(this);
  m_einheitLabel->setObjectName(QStringLiteral("Einheitenlabel"));
  m_einheitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  m_einheitLabel->setWordWrap(true);
  // Setting the focus on the panel puts the cursor into the inner edit.
  setFocusProxy(m_edit);
  m_zeitgeber.setSingleShot(true);
  connect(&m_zeitgeber, &QTimer::timeout, this, &TAdvNEdit::meldeGueltigeAenderung);
  // Connected after the initial "0" is set, so construction reports no change. textChanged fires
  // for setText as well as for typing, so values set by SetWert pass through the same reporting.
  connect(m_edit, &QLineEdit::textChanged, this, &TAdvNEdit::textGeaendert);
  resize(300, sizeHint().height());
}

QSize TAdvNEdit::sizeHint() const { return QSize(300, m_edit->sizeHint().height() + 2); }

void TAdvNEdit::SetAAFormelZeichen(TFormelstring groesse) {
  // The quantity is set before the lookup and stays set when the message appears.
  m_kern.SetzeGroesse(groesse);
  // A plain number (a count, a ratio) has no unit to look up.
  if (groesse == TFormelstring::Pseudoeinheit || m_kern.SchluesselInTabelle()) return;
  MeldungsDialog(
      _("Das ausgewaEhlte FormelZeichen befindet") + "\r" + _("sich nicht in der aktuellen EinheitenTabelle!"),
      mtInformation, mbOKOnly, 0, mbOK);
}

void TAdvNEdit::SetAAMinimum(const std::string& text) {
  // The result is the position of the unreadable character counted from 1, with 0 for success,
  // hence the stelle - 1 below.
  if (const size_t stelle = m_kern.SetzeMinimum(text))
    ZeigeNachricht(StdText(objectName()) + "\n\r" + _("Fehler bei der Angabe des Minimalwertes.") + "\n\r" +
                   text[stelle - 1] + _(" ist kein guEltiges Zeichen"));
}

void TAdvNEdit::SetAAMaximum(const std::string& text) {
  if (const size_t stelle = m_kern.SetzeMaximum(text))
    ZeigeNachricht(StdText(objectName()) + "\n\r" + _("Fehler bei der Angabe des Maximalwertes.") + "\n\r" +
                   text[stelle - 1] + _(" ist kein guEltiges Zeichen"));
}

void TAdvNEdit::SetMaximumWert(double x) { SetAAMaximum(ZahlTextPunkt(x)); }

// Both branches fill the same TUmrechnung, so OnCalculate sees one form of result with or without
// a units table and can still act on it before it is shown.
void TAdvNEdit::SetWert(double wert) {
  m_kern.Wert = wert;
  TUmrechnung u;
  if (m_kern.Einheiten) {
    m_kern.Einheiten->Umrechnen(m_kern.Schluessel(), wert, true, u);
  } else {
    const int stellen = m_kern.Zahlentyp == TInteger ? 0 : m_nachkommastellen;
    u.ZahlStr = ZahlFest(wert, stellen, Zahlenformat().Dezimaltrenner);
  }
  if (m_onCalculate) m_onCalculate(wert, m_kern.Schluessel(), u.ZahlStr, u.EinhStr, u.Faktor, u.OffSet);
  SetzeTextGanz(*m_edit, u.ZahlStr, m_maxLaenge);
  // GetWert reverses the display with these two, so they are taken after OnCalculate has run.
  m_kern.Faktor = u.Faktor;
  m_kern.OffSet = u.OffSet;
  // Without a units table the label keeps the text its caller gave it.
  if (m_kern.Einheiten) m_einheitLabel->setText(QtText(UebersetzteEinheit(u.EinhStr)));
  // Comes last because the limits are rounded in the unit just shown, which needs the new factor
  // and offset.
  m_kern.RundeGrenzen();
}

double TAdvNEdit::GetWert() const { return EinheitenTextZuWert(StdText(m_edit->text()), m_kern.OffSet, m_kern.Faktor); }

void TAdvNEdit::ZeigeWertNeu() {
  double zahl = 0.0;
  // The number read here only proves that the text is readable, since GetWert raises an error
  // otherwise. GetWert still uses the factor of the unit on display; SetWert then converts with
  // the current table.
  if (LiesEingabe(EinheitenTextNormalisieren(StdText(m_edit->text())), zahl)) SetWert(GetWert());
}

void TAdvNEdit::SetAACaptionlabeltext(const std::string& text) { m_captionLabel->setText(QtText(text)); }
std::string TAdvNEdit::AACaptionlabeltext() const { return StdText(m_captionLabel->text()); }
void TAdvNEdit::SetAAEinheitenlabeltext(const std::string& text) { m_einheitLabel->setText(QtText(text)); }
std::string TAdvNEdit::AAEinheitenlabeltext() const { return StdText(m_einheitLabel->text()); }

void TAdvNEdit::SetAAEditleft(int x) {
  m_editLinks = x;
  ordneAn();
}

void TAdvNEdit::SetAAEditwidth(int breite) {
  m_editBreite = breite;
  ordneAn();
}

void TAdvNEdit::SetAAAbstandleft(int abstand) {
  m_abstandLinks = abstand;
  ordneAn();
}

void TAdvNEdit::SetAAAbstandright(int abstand) {
  m_abstandRechts = abstand;
  ordneAn();
}

void TAdvNEdit::SetAAMitSpinButton(bool mit) {
  if (mit == (m_spinButton != nullptr)) return;
  if (!mit) {
    // Deleting the container also deletes its layout and both buttons, which are its children.
    delete m_spinButton;
    m_spinButton = nullptr;
    ordneAn();
    return;
  }
  m_spinButton = new QWidget(this);
  m_spinButton->setObjectName(QStringLiteral("SpinButton"));
  auto* spalte = new QVBoxLayout(m_spinButton);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  for (const bool hoch : {true, false}) {
    auto* knopf = new QToolButton(m_spinButton);
    knopf->setObjectName(hoch ? QStringLiteral("SpinHoch") : QStringLiteral("SpinRunter"));
    knopf->setArrowType(hoch ? Qt::UpArrow : Qt::DownArrow);
    // A click on a button leaves the focus where it is, so the edit is not taken as left between
    // steps.
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setAutoRepeat(true);
    // The size hints are ignored so that both buttons shrink to share the height of the edit.
    knopf->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(knopf, &QToolButton::clicked, this, hoch ? &TAdvNEdit::SchrittHoch : &TAdvNEdit::SchrittRunter);
    spalte->addWidget(knopf);
  }
  // A child added to a panel already on screen stays hidden until it is shown explicitly.
  m_spinButton->show();
  ordneAn();
}

void TAdvNEdit::SetAAMaxLength(int laenge) {
  m_maxLaenge = laenge;
  // QLineEdit cuts a text longer than its maximum, so the limit never drops below the present
  // text: with 8 characters shown, a length of 5 gives 8.
  m_edit->setMaxLength(std::max(laenge, static_cast<int>(m_edit->text().size())));
}

void TAdvNEdit::SetAAReadOnly(bool nurLesen) { m_edit->setReadOnly(nurLesen); }
bool TAdvNEdit::AAReadOnly() const { return m_edit->isReadOnly(); }

void TAdvNEdit::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  ordneAn();
}

// The caption label fills the room left of the edit, the unit label the room
// right of it (and of the spin button); the edit is centred vertically.
void TAdvNEdit::ordneAn() {
  const int hoehe = height();
  const int editHoehe = std::min(m_edit->sizeHint().height(), hoehe);
  const int oben = (hoehe - editHoehe) / 2;
  m_edit->setGeometry(m_editLinks, oben, m_editBreite, editHoehe);
  m_captionLabel->setGeometry(0, 0, std::max(1, m_editLinks - m_abstandLinks), hoehe);
  const int editEnde = m_editLinks + m_editBreite;
  if (m_spinButton) m_spinButton->setGeometry(editEnde + 1, oben, SpinBreite, editHoehe);
  // With a width of 300 and the default positions the edit ends at 260. That leaves 300 - 260 - 4
  // = 36 pixels for the unit, or 14 with a spin button, which takes 22 including its gaps.
  const int einheitBreite = std::max(0, width() - editEnde - (m_spinButton ? SpinBreite + 2 : 0) - m_abstandRechts);
  m_einheitLabel->setGeometry(width() - einheitBreite, 0, einheitBreite, hoehe);
}

bool TAdvNEdit::HatFokus() const {
  const QWidget* fokus = QApplication::focusWidget();
  if (fokus == nullptr) return false;
  return fokus == this || fokus == m_edit || (m_spinButton && m_spinButton->isAncestorOf(fokus));
}

bool TAdvNEdit::PruefeEingabe(bool mitWarnung) {
  // A field the user cannot change must not block the dialog, so its content is not examined.
  if (SelbstVerborgen(*this) || !SelbstAktiv(*this) || m_edit->isReadOnly()) return true;
  const std::string text = EinheitenTextNormalisieren(StdText(m_edit->text()));
  const std::string fehler = m_kern.HarterFehler(text, TNEditArt::Panel);
  if (!fehler.empty()) {
    MeldungsDialog(AACaptionlabeltext() + " " + text + " " + AAEinheitenlabeltext() + "\r\r" + fehler, mtError,
                   mbOKOnly, 0, mbOK);
    ZeigeFehlerhaftesFeld(*m_edit);
    return false;
  }
  // The hard check has to come first because PruefeGrenzen refuses an unreadable text without
  // telling the user.
  return !mitWarnung || PruefeGrenzen(true);
}

bool TAdvNEdit::PruefeGrenzen(bool mitDialog) {
  std::string werttext = Trim(EinheitenTextNormalisieren(StdText(m_edit->text())));
  // Half-typed numbers count as zero, so an emptied field is still measured against the limits:
  // with a minimum of 5 it is too small.
  if (werttext.empty() || werttext == "+") werttext = "0";
  if (werttext == "-") werttext = "-0";
  double zahl = 0.0;
  if (!LiesZahlGanz(werttext, Zahlenformat().Dezimaltrenner, zahl)) return false;
  const double basis = m_kern.Basis(zahl);
  const double minimum = m_kern.Minimum(), maximum = m_kern.Maximum();
  if (minimum == maximum) return true;
  // The answer No does not end the check; the lower limit is still compared.
  if (basis > maximum + GrenzToleranz && !frageNachGrenze(false, werttext, maximum, mitDialog)) return false;
  if (basis >= minimum) return true;
  return frageNachGrenze(true, werttext, minimum, mitDialog);
}

bool TAdvNEdit::frageNachGrenze(bool zuklein, const std::string& werttext, double grenze, bool mitDialog) {
  bool zeigen = mitDialog;
  bool kannVerlassen = m_verlassenBeiFehler;
  std::string frage = _("Wollen Sie den Wert uEberpruEfen ?");
  // Caption and unit are masked because Format would take their '%' for a placeholder. With the
  // unit "%" and the value 120 the template holds "%s" and "@>>"; Format fills in 120, and the
  // mask turns back into '%' afterwards.
  std::string vorlage = maskiert(AACaptionlabeltext() + " ") + " %s " + maskiert(" " + AAEinheitenlabeltext()) +
                        "\r\r" + (zuklein ? _("Eingegebener Wert < ") : _("Eingegebener Wert > ")) + "%s" + "\r\r";
  // The handler is called for silent checks too, so it can run while the user is typing.
  if (m_onError) m_onError(this, zuklein, vorlage, frage, zeigen, kannVerlassen);
  if (!zeigen) {
    // Below the minimum an edit that may not be left keeps the focus.
    if (zuklein && !kannVerlassen) AktiviereReiterUndFokus(*m_edit);
    return false;
  }
  const std::string meldung =
      ErsetzeAlle(Format(vorlage, {werttext, GrenzwertText(m_kern.Angezeigt(grenze))}), "@>>", "%");
  // An edit that may not be left gets a box with OK only. The answer No cannot occur then, and the
  // value is refused.
  const int antwort = kannVerlassen ? MeldungsDialog(meldung + frage, mtConfirmation, mbYesNo, 0, mbYes)
                                    : MeldungsDialog(meldung, mtInformation, mbOKOnly, 0, mbOK);
  // No means the user does not want to look at the value again, so it is accepted as it stands.
  if (antwort == mrNo) return true;
  ZeigeFehlerhaftesFeld(*m_edit);
  return false;
}

void TAdvNEdit::textGeaendert() {
  emit OnChange();
  // While a report is pending, further changes do not restart the timer. With a delay of 100 ms,
  // changes at 0, 60 and 90 ms give one report at about 100 ms, carrying the latest text.
  if (m_aenderungAnstehend || !PruefeGrenzen(false)) return;
  m_aenderungAnstehend = true;
  // The report waits while the user goes on typing, at most the delay.
  if (m_verzoegerung > 0 && HatFokus()) {
    m_zeitgeber.start(m_verzoegerung);
    return;
  }
  meldeGueltigeAenderung();
}

void TAdvNEdit::meldeGueltigeAenderung() {
  m_zeitgeber.stop();
  // Checked again because the text may have left the limits since the timer started; such a change
  // is dropped without a report.
  if (PruefeGrenzen(false)) emit OnValidChange();
  // Cleared after the signal, so a handler that sets the text does not set off a nested report.
  m_aenderungAnstehend = false;
}

void TAdvNEdit::editBetreten() { emit OnEnter(); }

void TAdvNEdit::editVerlassen() {
  // The focus may only have moved within the panel, which does not count as leaving.
  if (HatFokus()) return;
  // A waiting report is sent now, so that OnValidChange comes before OnExit.
  if (m_aenderungAnstehend) meldeGueltigeAenderung();
  emit OnExit();
  // The question comes after the focus has moved, not inside its event.
  if (m_pruefenBeimVerlassen) QTimer::singleShot(0, this, [this] { PruefeGrenzen(true); });
}

void TAdvNEdit::SchrittHoch() { schritt(true); }
void TAdvNEdit::SchrittRunter() { schritt(false); }

void TAdvNEdit::schritt(bool hoch) {
  m_edit->setFocus(Qt::OtherFocusReason);
  double schritt = 0.1;
  std::string schrittText = m_schritt;
  // Either decimal sign is accepted whatever the user's format: "0,5" is read as 0.5.
  std::replace(schrittText.begin(), schrittText.end(), ',', '.');
  LiesZahlGanz(Trim(schrittText), '.', schritt);
  double zahl = 0.0;
  if (!LiesEingabe(EinheitenTextNormalisieren(StdText(m_edit->text())), zahl)) {
    Piep();  // no number to step from
    return;
  }
  const double wert = GetWert();
  const double minimum = m_kern.Minimum(), maximum = m_kern.Maximum();
  const double neu = hoch ? wert + schritt : wert - schritt;
  const bool erreichbar = hoch ? neu >= minimum + GrenzToleranz : neu >= minimum - GrenzToleranz;
  // Steps only from a value that is itself within the limits. With limits 0 and 100 and a step of
  // 10, going up from 95 shows 105, fails the second check, beeps and ends at 100.
  if (PruefeGrenzen(false) && erreichbar) {
    SetWert(neu);
    if (PruefeGrenzen(false)) return;
    Piep();
    SetWert(hoch ? maximum : minimum);
    return;
  }
  // A value already outside is brought to the nearer limit whichever way the step went: 130 with a
  // maximum of 100 becomes 100. A value inside stays as it is and only the beep follows.
  if (wert < minimum)
    SetWert(minimum);
  else if (wert > maximum)
    SetWert(maximum);
  Piep();
}
