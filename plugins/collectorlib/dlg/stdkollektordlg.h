// stdkollektordlg.h: the parameter dialogs of the collectors.
//
// Tstandardkollektordlg holds what every collector shows: name,
// manufacturer and type, the areas with the reference-area kind, the heat
// capacity, the heat-loss coefficients with the SRCC switch, and (in
// quality-assurance mode on a library component) the efficiency curve with
// its export. TFlachkollektordlg adds the optical losses of flat-plate
// collectors and absorber mats. Name, manufacturer and type are shown
// translated and written back only when the planner changed them, so that
// a dialog confirmed in another language leaves the stored identity as it
// was.
#pragma once

#include "foundation/einheiten/nfeld.h"

#include <stdexcept>
#include <string>

#include "foundation/einheiten/formelstring.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"

#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/collectorlib/dlg/wirkungsgradkurve.h"

class QChart;
class QGridLayout;
class QChartView;
class QCheckBox;
class QLineSeries;
class QSpinBox;
class QValueAxis;
struct TKollektorparameter;
struct TFlachKollektorparameter;
struct TRoehrenKollektorparameter;

class Tstandardkollektordlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13360;

  explicit Tstandardkollektordlg(QWidget* eltern = nullptr);
  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // Manufacturer or type edited: the save button updates the stored set
  // while both texts are those shown at the opening.
  void eherstellerChange();
  // Draws the efficiency curve of the loss coefficients as edited, the
  // stored conversion factor and the irradiance of SpinEdit1.
  void actualizeClick();
  // Saves the curve as text in a file the planner chooses.
  void AdvGlowButton1Click();
  // The curve's parameters as actualizeClick takes them.
  // An edit still showing its stored value gives that value unrounded.
  TKurvenparameter Kurvenparameter();

  QLineEdit* ehersteller = nullptr;
  QLineEdit* etyp = nullptr;
  TNEdit* nbruflaeche = nullptr;
  TNEdit* nbezflaeche = nullptr;
  QComboBox* cbbezugtyp = nullptr;
  TNEdit* nspezwaermekapaz = nullptr;
  QWidget* tsverluste = nullptr;
  QVBoxLayout* Verlustspalte = nullptr;  // the losses tab's column
  TNEdit* ndurchgangskoeff = nullptr;
  TNEdit* ndurchgangskoeffquad = nullptr;
  QCheckBox* CBSRCC = nullptr;
  QWidget* KollektorCurveTab = nullptr;
  QChartView* Chart1 = nullptr;
  QLineSeries* Kurve = nullptr;
  QValueAxis* AchseUnten = nullptr;
  QSpinBox* SpinEdit1 = nullptr;
  QPushButton* actualize = nullptr;
  QPushButton* AdvGlowButton1 = nullptr;

 protected:
  // The collector's parameter record as the block of its class; raises
  // std::logic_error for a component whose block has another size.
  template <typename T>
  T& block() const {
    auto* komponente = SelbstAls<TUrKomp>(Komponente());
    if (komponente == nullptr || komponente->Parameterbytes().size() != sizeof(T))
      throw std::logic_error(objectName().toStdString() + ": die Komponente hat nicht die Parameter des Dialogs");
    return *reinterpret_cast<T*>(komponente->Parameterbytes().data());
  }
  // The head every collector class shares, and its SRCC switch.
  TKollektorparameter& kopf() const;
  uint8_t& srcc() const;
  // A numeric edit in a row of the grid: caption, edit, unit, with the
  // field's name, quantity and rules; `text` replaces its caption.
  TNEdit* neuesEdit(QGridLayout& raster, const TNFeld& feld, const char* text = nullptr);

 private:
  // What name, manufacturer and type showed when setdata filled them.
  std::string m_name, m_hersteller, m_typ;
};

class TFlachkollektordlg : public Tstandardkollektordlg {
  Q_OBJECT

 public:
  explicit TFlachkollektordlg(QWidget* eltern = nullptr);
  void setdata() override;
  void getdata() override;

  TNEdit* nkonversionsfaktor = nullptr;
  TNEdit* nwinkelkorrdir50 = nullptr;
  TNEdit* nwinkelkorrdiff = nullptr;
};

// The openers of the table of component dialogs. The flat-plate dialog also
// answers the test mode 777: it is shown, confirmed at once and closed; when
// that is refused, `daten` (a std::string, may be nullptr) gets "Fehler in"
// and the parameter-set name.
void ZeigeFlachkollektordlg(TAbstractKomp& komponente, int32_t& code, void* daten);
