// legionellenseite.h: page "Legionellen" of the charging systems' and the
// hot-water heater's dialogs: the protection temperature, the start time,
// the weekdays, the hold time and the longest phase of the legionella
// settings, and the only-if-missed flag for the dialogs that offer it.
#pragma once

class QCheckBox;
class QListWidget;
class QTabWidget;
class QWidget;
class TNEdit;
class TParameterDlggross;
class TZeitEdit;
struct Tlegionellendata;

struct TLegionellenSeite {
  QWidget* Seite = nullptr;
  TNEdit* Nlegtemp = nullptr;
  TZeitEdit* ZElegzeit = nullptr;
  QListWidget* clblegtag = nullptr;  // Monday to Sunday, checkable
  TNEdit* NLegdauer = nullptr;
  TNEdit* Nlegmax = nullptr;
  QCheckBox* CBkeinlegfallsTerreicht = nullptr;  // only built on request
};

// The page with the dialog's own object name `name` inserted at `index` of
// the dialog's pages; the only-if-missed box only with `nurFallsVerpasst`.
void BaueLegionellenSeite(TLegionellenSeite& seite, TParameterDlggross& dialog, QTabWidget& seiten, int index,
                          const char* name, bool nurFallsVerpasst);
// The settings into the controls, and back; the two durations are taken
// back as whole seconds.
void ZeigeLegionellen(TLegionellenSeite& seite, TParameterDlggross& dialog, Tlegionellendata& leg);
void UebernimmLegionellen(const TLegionellenSeite& seite, TParameterDlggross& dialog, Tlegionellendata& leg);
