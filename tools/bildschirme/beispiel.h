// beispiel.h: the example set-up that the families' pictures share: the
// example's system in the main window's variant window, its weather, its
// year, the variants of the example of the system types, new components in
// the example's system; and the helpers that grab pages and pictures.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "foundation/komponenten/abstraktkomp.h"
#include "plugins/basis/dlg/bildschirme.h"
#include "tools/bildschirme/bildschirme.h"

class Projekt;
class QImage;
class QWidget;
class TMainForm;
class TSolarkreis;
class TVariante;
struct TWetterDaten;

// The project the main window has open.
const Projekt& offenesProjekt(TMainForm& f);
// The system of the example's variant window.
TAbstractKomp& anlage(TMainForm& f);
// A component of the example's system by its class group.
TAbstractKomp& komponente(TMainForm& f, const char* klassengruppe);
// The example's weather prepared as a system prepares it before a run; the
// components handed it keep its address.
TWetterDaten& beispielwetter(TMainForm& f);

// The example's variant run over a whole year (the window's run covers a
// day); the year is run without the window, which would show every step.
std::unique_ptr<TVariante> beispieljahr(TMainForm& f);
// A copy of the example's variant whose hot-water store holds twice the
// volume, saved under a name of its own beside the example's variant and
// run over a whole year.
std::unique_ptr<TVariante> kopieMitGroesseremSpeicher(TMainForm& f);

// A variant of the example project of the system types, read from the
// program folder (only read: the projects folder holds the example the
// start opens), loaded as the program loads a variant: `nummer` counts the
// project's variants from 0.
TKomponentenPlatz beispielAnlage(TMainForm& f, int nummer);
// The example's variant of that system class, whatever its place in the
// project.
TKomponentenPlatz beispielAnlage(TMainForm& f, const std::string& klasse);

// A new load of the class with its defaults, owned by the example's system
// (which holds the weather), as a system creates it.
TKomponentenPlatz neueLast(TMainForm& f, const char* gruppe, const char* klasse);
// A new heating demand with its defaults, prepared on the example's weather
// as a heating system prepares it before a run.
TKomponentenPlatz neueHeizwaerme(TMainForm& f);
// A new target-temperature loop in the example's system, with a copy of the
// example's collector and as many of them as the example's loop has.
TKomponentenPlatz neuerKreis06(TMainForm& f);
// A solar circuit in the example's system set up with `kreise` loops, each a
// new target-temperature loop with the example's collectors, and with an
// external heat exchanger when asked.
void richteSolarkreisEin(TMainForm& f, TSolarkreis& sk, int32_t kreise, bool mitWT);

// The energy flows of the example's variant of that class through its
// year (6-minute steps) in the template of system type `typ`, and when
// `weitererTyp` is given the same flows in that type's template too (a page
// named after it); `einrichten` changes the variant before its run.
void zeigeJahresschema(TMainForm& f, TBildschirmAufnahme& a, const std::string& klasse, const char* typ,
                       const char* weitererTyp = nullptr, const std::function<void(TAbstractKomp&)>& einrichten = {});

// A picture in a label of its size.
void zeigeBild(TBildschirmAufnahme& a, const QImage& bild, const std::string& seite);
// The component and every visible part below it drawn where the scheme puts
// them, on white.
QImage baumbild(TAbstractKomp& wurzel);
// Every page of a dialog's tab widget, each as a picture of its own.
void jedeSeite(QWidget& dialog, TBildschirmAufnahme& aufnahme, std::initializer_list<const char*> seiten);

// Every page of a parameter dialog that its mode shows, each as a picture.
template <typename TBaue>
void jedeSichtbareSeite(TBildschirmAufnahme& aufnahme, TBaue baue) {
  for (int seite : SichtbareSeiten(*baue(0))) {
    auto dialog = baue(seite);
    aufnahme.Bild(*dialog, dialog->PageControl1->tabText(seite).remove('&').toStdString());
  }
}
