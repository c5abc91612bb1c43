/*
 * Shows intermediate results of the standard norm calculation as a read-only list. One table
 * describes each row with its caption, number format, unit and a function that fetches the value;
 * the constructor builds the labels from it and zeige fills them by the same index. The page does
 * not override uebernehme and reports no changes.
 */
#include "plugins/plantlib/dlg/enevframenormrechnung.h"

#include <QGridLayout>
#include <QLabel>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/plantlib/enev/enevmodell.h"

namespace {

// Describes one row of the page; the getter is a plain function pointer, so the lambdas in the
// table must not capture anything.
struct TNormwert {
  const char* Name;  // the symbol, also the label's object name after "LBL_"
  const char* Text;  // the label shown; the symbol where it is empty
  const char* Format;
  const char* Einheit;  // a msgid
  const char* Nenner;   // written after the translated unit
  double (*Wert)(const EnEVNormRechengang&);
};

// The order here is the order on the page. Surplus entries do not compile, but too few would leave
// null pointers that the constructor dereferences, so Werteanzahl must change along with the
// table. slr has eight decimals because a value like 0.00012 would read 0.000 with three.
const std::array<TNormwert, TEnEVFrameNormrechnung::Werteanzahl> Normwerte = {{
    {"Q_sys", "", "%.0f", "kWh/a", "", [](const EnEVNormRechengang& n) { return n.Q_sys(); }},
    {"f_NGA", "", "%.3f", "-", "", [](const EnEVNormRechengang& n) { return n.f_NGA(); }},
    {"f_slr", "", "%.3f", "-", "", [](const EnEVNormRechengang& n) { return n.f_slr(); }},
    {"f_s_loss", "", "%.3f", "-", "", [](const EnEVNormRechengang& n) { return n.f_s_loss(); }},
    {"f_h_T", "", "%.3f", "-", "", [](const EnEVNormRechengang& n) { return n.f_h_T(); }},
    {"f_s_Vaux", "", "%.3f", "-", "", [](const EnEVNormRechengang& n) { return n.f_s_Vaux(); }},
    {"Kollektorflaeche", N_("KollektorflaEche"), "%.0f", "mQUU", "",
     [](const EnEVNormRechengang& n) { return n.Randbedingungen().Kollektorflaeche; }},
    {"Azimut", N_("Azimut"), "%.0f", "GGG", "", [](const EnEVNormRechengang& n) { return n.Randbedingungen().Azimut; }},
    {"Neigung", N_("Neigung"), "%.0f", "GGG", "",
     [](const EnEVNormRechengang& n) { return n.Randbedingungen().Neigung; }},
    {"slr", "", "%.8f", "mQUU", "/kWh", [](const EnEVNormRechengang& n) { return n.slr(); }},
    {"f_K_w", "", "%.3f", "-", "", [](const EnEVNormRechengang& n) { return n.f_K_w(); }},
}};

}  // namespace

TEnEVFrameNormrechnung::TEnEVFrameNormrechnung(QWidget* eltern)
    : TEnEVFrame(N_("Normrechengang nach DIN V 18599 (Werte fuEr Standardrechnung)"), eltern) {
  auto* raster = new QGridLayout;
  raster->setColumnMinimumWidth(0, 160);
  raster->setColumnMinimumWidth(1, 90);
  for (size_t i = 0; i < Normwerte.size(); ++i) {
    const TNormwert& n = Normwerte[i];
    const int zeile = static_cast<int>(i);
    raster->addWidget(new QLabel(*n.Text != '\0' ? QtText(_(n.Text)) : QString::fromLatin1(n.Name)), zeile, 0);
    Werte[i] = new QLabel;
    Werte[i]->setObjectName(QStringLiteral("LBL_") + QString::fromLatin1(n.Name));
    Werte[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    raster->addWidget(Werte[i], zeile, 1);
    // Only the unit itself is looked up; the suffix is appended afterwards, so "/kWh" needs no
    // msgid of its own.
    raster->addWidget(new QLabel(QtText(_(n.Einheit) + n.Nenner)), zeile, 2);
  }
  raster->setColumnStretch(3, 1);
  Inhalt().addLayout(raster);
  Inhalt().addStretch();
}

// Reads Standard() and not Planung(), as the page title says.
void TEnEVFrameNormrechnung::zeige(const EnEVModell& modell) {
  for (size_t i = 0; i < Normwerte.size(); ++i)
    Werte[i]->setText(QtText(Format(Normwerte[i].Format, {Normwerte[i].Wert(modell.Standard())})));
}
