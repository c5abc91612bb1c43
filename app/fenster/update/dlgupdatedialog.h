// dlgupdatedialog.h: the offer of a new release or product database.
//
// The caller sets the caption and the texts, then shows the dialog
// modally: accepted is "Jetzt installieren...". The information page is not
// embedded; its panel shows the address as a link that opens the user's
// browser. Without an address the panel is hidden and the window 450
// pixels lower; without a message as well it is 500 pixels narrower.
#pragma once

#include <string>

#include "foundation/ui/nubform.h"

class QFrame;
class QLabel;

class TDlgUpdateDialog : public TNubForm {
 public:
  static constexpr int Breite = 800;   // with a message or an information page [pixels]
  static constexpr int Hoehe = 640;    // with an information page [pixels]
  static constexpr int PanelHoehe = 450;
  static constexpr int MeldungsBreite = 500;

  explicit TDlgUpdateDialog(QWidget* eltern = nullptr);
  void SetzeInhalt(const std::string& infoUrl, const std::string& nachricht, const std::string& frage);

 private:
  QFrame* m_webPanel;
  QLabel* m_link;
  QLabel* m_frage;
  QLabel* m_nachricht;
};
