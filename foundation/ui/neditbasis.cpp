/*
 * Keeps the limits of a numeric edit, converts between base and shown numbers and decides why a
 * typed number is refused; free helpers bring the refused control before the user. Each limit
 * exists as the text given and as a value that may be rounded for the unit shown. RundeGrenzen and
 * HarterFehler convert through Faktor and OffSet, so these must be set first.
 */
#include "foundation/ui/neditbasis.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/ui/qttext.h"

void TNEditKern::SetzeGroesse(TFormelstring groesse) {
  m_groesse = groesse;
  m_schluessel = std::string(FormelSchluessel(groesse));
}

bool TNEditKern::SchluesselInTabelle() const {
  if (Einheiten == nullptr) return true;
  const auto& schluessel = Einheiten->Schluesselliste();
  return std::any_of(schluessel.begin(), schluessel.end(),
                     [this](const std::string& s) { return GleichOhneGross(s, m_schluessel); });
}

size_t TNEditKern::setzeGrenze(const std::string& text, std::string& ziel, double& wert) {
  ziel = text;
  wert = 0.0;
  if (text.empty()) return 0;
  const size_t gelesen = LiesZahlAnfang(text, wert);
  // For "12x" two characters are read and the result is 3, the position of the "x".
  return gelesen == text.size() ? 0 : gelesen + 1;
}

void TNEditKern::RundeGrenzen() {
  if (Faktor == 1.0) return;
  for (auto [text, wert] : {std::pair{&m_minimumText, &m_minimum}, std::pair{&m_maximumText, &m_maximum}}) {
    if (*wert == 0.0) continue;
    // The value may still carry the rounding for an earlier unit, so it starts again from the
    // text. With Faktor 3 and OffSet 0 a limit of 10 is shown as 3.33, rounded to 3.3 and kept as
    // 9.9.
    LiesZahlAnfang(*text, *wert);
    *wert = Basis(RundeSignifikant(2, Angezeigt(*wert)));
  }
}

std::string TNEditKern::HarterFehler(const std::string& text, TNEditArt art) const {
  double zahl = 0.0;
  if (!LiesEingabe(text, zahl)) return _("Falsches Eingabeformat!");
  if (WerteB.Enthaelt(TWertebereichArt::strengePruefung) && m_minimum != m_maximum) {
    const double basis = Basis(zahl);
    if (basis < m_minimum) return _("Eingegebener Wert < ") + GrenzwertText(Angezeigt(m_minimum));
    if (basis > m_maximum) return _("Eingegebener Wert > ") + GrenzwertText(Angezeigt(m_maximum));
  }
  // The sign rules look at the number as typed, in the unit shown.
  if (!WerteB.Enthaelt(TWertebereichArt::zero) && zahl == 0.0) return _("0 ist als Eingabe nicht zulaEssig!");
  // With Faktor 1 and OffSet 273 a typed -5 has the base value 268, yet it counts as negative
  // here.
  if (!WerteB.Enthaelt(TWertebereichArt::negativ) && zahl < 0.0)
    return _("Eingegebener Wert < ") + (art == TNEditArt::Einfach ? "0" : "0 ");
  if (!WerteB.Enthaelt(TWertebereichArt::positiv) && zahl > 0.0)
    return _("Eingegebener Wert > ") + (art == TNEditArt::Einfach ? " 0" : "0 ");
  return {};
}

std::string UebersetzteEinheit(const std::string& name) { return name.empty() ? name : Uebersetze(name); }

bool LiesEingabe(const std::string& text, double& wert) {
  const std::string zahl = Trim(text);
  if (zahl.empty()) {
    wert = 0.0;
    return true;
  }
  return LiesZahlGanz(zahl, Zahlenformat().Dezimaltrenner, wert);
}

void SetzeTextGanz(QLineEdit& edit, const std::string& text, int maxLaenge) {
  const QString qText = QtText(text);
  // The length has to grow before the text is set. With maxLaenge 15 a text of 18 characters
  // raises it to 18, and a shorter one later brings it back to 15.
  edit.setMaxLength(std::max(maxLaenge, static_cast<int>(qText.size())));
  edit.setText(qText);
}

void HoleFensterNachVorn(QWidget& feld) {
  QWidget* fenster = feld.window();
  fenster->raise();
  fenster->activateWindow();
}

void AktiviereReiterUndFokus(QWidget& feld) {
  // The first tab page among the parents: a page sits in the stack of a tab
  // widget. The search stops at the window.
  for (QWidget* w = &feld; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
    auto* stapel = qobject_cast<QStackedWidget*>(w->parentWidget());
    auto* reiter = stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
    if (reiter == nullptr) continue;
    // Only the innermost tab widget is switched, and before the focus is set, because a control on
    // a hidden page cannot take it at once.
    reiter->setCurrentWidget(w);
    break;
  }
  feld.setFocus(Qt::OtherFocusReason);
}

void ZeigeFehlerhaftesFeld(QWidget& feld) {
  HoleFensterNachVorn(feld);
  AktiviereReiterUndFokus(feld);
}

// Qt sets this attribute when the widget itself is disabled, not when only a parent is.
bool SelbstAktiv(const QWidget& feld) { return !feld.testAttribute(Qt::WA_ForceDisabled); }

// A widget never shown also carries the hidden state; only together with the explicit flag does it
// mean a deliberate hide.
bool SelbstVerborgen(const QWidget& feld) {
  return feld.testAttribute(Qt::WA_WState_ExplicitShowHide) && feld.testAttribute(Qt::WA_WState_Hidden);
}
