// dlgaboutbox.h: the about box with the program's identity, the company's
// address and, on its second page, the versions of all its files and the
// system it runs on.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/nubform.h"

class QLabel;
class QTabWidget;
class QTreeWidget;

class TDLGAboutBox : public TNubForm {
 public:
  explicit TDLGAboutBox(QWidget* eltern = nullptr);

  // The versions (versionsliste.h), the first line naming the columns.
  std::vector<std::string> Versionsliste;
  std::string Systeminformation;

  void ZeigeSysteminfo();
  void SammleVersionen();
  void ZeigeVersionsliste();
  // A new e-mail to the support address with the program, the system and
  // every version line.
  void HTMLButtonEinstellungenClick();

 protected:
  void showEvent(QShowEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QTabWidget* m_seiten;
  QLabel* m_produkt;
  QLabel* m_version;
  QLabel* m_hinweis;
  QLabel* m_adresse;
  QLabel* m_icon;
  QLabel* m_logo;
  QLabel* m_system;
  QTreeWidget* m_liste;
};
