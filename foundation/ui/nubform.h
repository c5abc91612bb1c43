// nubform.h: TNubForm, the base of every dialog and window, and the styling
// of controls that gives all of them one look: the standard font, the greys
// of farben.h, flat frames, buttons 25 pixels high (90 wide for OK, Cancel
// and Help) and a bottom panel of the button colour.
//
// A derived form builds its controls in its constructor and then calls
// FormCreate(), which styles them once; every showing colours the buttons
// anew (FormShow). A form that forgets FormCreate() is styled before it is
// first shown.
#pragma once

#include <QDialog>
#include <cstdint>

#include "foundation/komponenten/zeichnen.h"

class TNubForm : public QDialog {
 public:
  // The design size of the client area [pixels].
  static constexpr int DesignBreite = 706;
  static constexpr int DesignHoehe = 443;

  explicit TNubForm(QWidget* eltern = nullptr);

  // Of the current language, from "langCodepage.ini" beside the program
  // (defaults 1252 and 1). Qt's fonts and texts are Unicode, so nothing
  // converts with them; they are kept for what reads them.
  uint16_t Codepage = 1252;
  uint16_t Zeichensatz = 1;

  // SetzeZeichensatz, then GestalteKomponenten. The texts of a form are
  // translated where they are built, through _().
  void FormCreate();
  // FaerbeButtons.
  void FormShow();
  void SetzeZeichensatz();
  // The form's background and GestalteKomponente for every control on it.
  void GestalteKomponenten();
  // FaerbeButton with the button colour for every control on the form.
  void FaerbeButtons();
  // ButtonOhneFokus for every control on the form.
  void ButtonsOhneFokus();

 protected:
  bool event(QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;

 private:
  bool m_gestaltet = false;
};

class QPushButton;

// The bottom panel of a dialog ("BottomPanel"), with "OK" (BtnOK, the
// default button) and "Abbrechen" (BtnCancel) at its right; the caller
// connects them and adds the panel to its layout.
struct TKnopfleiste {
  QWidget* Panel;
  QPushButton* OK;
  QPushButton* Abbrechen;
};
TKnopfleiste BaueKnopfleiste(QWidget& form);

// Gives one control the look of its kind, with the font; a control of no
// styled kind stays as it is.
void GestalteKomponente(QWidget& komponente, const QFont& schrift);
// A button whose parent is not of the colour `farbe` takes the parent's
// colour as its face, with light borders and warm hover and pressed colours;
// buttons on a parent of that colour (bottom panels) keep their look.
void FaerbeButton(QWidget& komponente, TFarbe farbe);
// A button without visible border or focus frame, left out of the tab order.
void ButtonOhneFokus(QWidget& komponente);
