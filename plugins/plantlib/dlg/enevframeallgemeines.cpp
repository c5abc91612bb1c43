/*
 * Builds a page whose single label shows a fixed rich text, translated when the page is created;
 * it overrides neither zeige nor uebernehme and so exchanges nothing with the model.
 */
#include "plugins/plantlib/dlg/enevframeallgemeines.h"

#include <QLabel>
#include <QVBoxLayout>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

namespace {

// The whole literal is the msgid, so changing even a blank loses its translation until the
// catalogue follows.
constexpr const char* Information = N_(
    "Mit diesem Dialog kann, basierend auf der EnEV 2009, der Nachweis fuEr den Jahresertrag einer Solaranlage "
    "ermittelt werden.<BR><BR>Der Ertrag wird auf drei Wegen berechnet:<br><br>        1. Durch Anwendung des "
    "Normrechenganges mit Standardrandbedingungen aus der DIN-V 18599.<br>        2. Durch Anwendung des "
    "Normrechenganges mit Planungswerten aus der zugrundeliegenden Anlage.<br>        3. Durch eine Simulation in "
    "Quelvo.<br><br>Der Normrechengang wird auf Basis der DIN-V 18599 durchgefuEhrt.<br><br>Es werden in der "
    "vorliegenden Programmversion ausschliesZlich WohngebaEude abgebildet.<br><br>Nur beim ersten Start des "
    "EnEV-Dialogs fuEr eine Variante mit HeizungsunterstuEtzung werden aus der zugrundeliegenden Anlage die "
    "GebaEudeflaEche und, falls vorhanden, die ErzeugerwaErmeabgabe der Heizung uEbernommen.");

// The text's runs of blanks indent the numbered lines; rich text would fold them.
QString mitFesteLeerzeichen(QString html) { return html.replace(QStringLiteral("  "), QStringLiteral("&nbsp;&nbsp;")); }

}  // namespace

TEnEVFrameAllgemeines::TEnEVFrameAllgemeines(QWidget* eltern) : TEnEVFrame(N_("Allgemeine Informationen"), eltern) {
  // Translation comes first, because the lookup needs the plain blanks of the msgid. The
  // replacement then works in pairs: the eight blanks before "1." become eight fixed ones, while
  // single blanks between words stay breakable for the word wrap.
  LBL_Information = new QLabel(mitFesteLeerzeichen(QtText(_(Information))));
  LBL_Information->setObjectName(QStringLiteral("LBL_Information"));
  LBL_Information->setTextFormat(Qt::RichText);
  LBL_Information->setWordWrap(true);
  LBL_Information->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Inhalt().addWidget(LBL_Information, 1);
}
