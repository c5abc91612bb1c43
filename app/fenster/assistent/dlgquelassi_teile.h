// dlgquelassi_teile.h: what the two halves of the design assistant's form
// share: its colours, texts, directions and small helpers for controls.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

namespace assistentform {

inline const QColor NavigationFarbe(180, 195, 214);
inline const QColor NavigationAktiv(218, 225, 235);
inline const QColor KnopfFarbe(214, 214, 214);
// Counts the header as row 0. zeigeErgebnisse numbers its items without the header, so the same
// row is item row 6 there.
inline constexpr int Uebernahmezeile = 7;  // "In Projekt uEbernehmen" below the header row

// N_ only marks a text for translation; the array keeps the msgid, so a user of it has to pass the
// entry through t().
inline const char* const Navigationstexte[7] = {N_("Start"),         N_("Systemauswahl"),  N_("Verbraucher"),
                                                N_("Kollektorfeld"), N_("Auslegungsziel"), N_("Speicherauswahl"),
                                                N_("Ergebnisse")};
inline const char* const Kategorietexte[3] = {N_("Kleinanlagen"), N_("Kombispeicheranlagen"),
                                              N_("Pufferspeicheranlagen")};
// The order has to match the item rows 0 to 6 that zeigeErgebnisse fills, from the store's name to
// the take-over cell.
inline const char* const Ergebniszeilen[7] = {N_("Speichertyp"),
                                              N_("Anzahl Kollektoren"),
                                              N_("BezugsflaEche"),
                                              N_("Deckung WW"),
                                              N_("Deckungsanteil Heizung"),
                                              N_("Systemnutzungsgrad"),
                                              N_("In Projekt uEbernehmen")};

// The directions of the collector field and their azimuth [°].
struct TRichtung {
  const char* Text;
  // South is 0, east counts negative and west positive in steps of 45, so north is 180 and the
  // north-east -135.
  int Azimut;
};
inline const TRichtung Richtungen[8] = {{N_("Ost"), -90},     {N_("SuEdost"), -45}, {N_("SuEd"), 0},
                                        {N_("SuEdwest"), 45}, {N_("West"), 90},     {N_("Nordwest"), 135},
                                        {N_("Nord"), 180},    {N_("Nordost"), -135}};

// Hands back the same pointer with its own type, so a control can be created, named and stored in
// one expression. The tests find controls by these names.
template <typename T>
T* mitName(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

inline QString t(const char* msgid) { return QtText(_(msgid)); }

// Sets both roles because a button is painted with Button and a plain widget with Window; without
// autoFillBackground a child widget would let its parent show through.
inline void faerbe(QWidget& w, const QColor& farbe) {
  w.setAutoFillBackground(true);
  QPalette p = w.palette();
  p.setColor(QPalette::Window, farbe);
  p.setColor(QPalette::Button, farbe);
  w.setPalette(p);
}

}  // namespace assistentform
