// suchdialoge.h: the search dialog TMyAsgFindDlg ("Suchen...") and the
// search-and-replace dialog TMyAsgReplaceDialog ("Ersetzen") of a table:
// tool windows that stay above their owner without blocking it.
//
// Both are bound to one table view and search its model (zellsuche.h) from
// the cell of the last hit; the hit becomes the view's current cell. A
// replacement goes through the model's setData, so a model that keeps an
// undo history (the wizard's edit table does) records it.
#pragma once

#include <QPoint>
#include <QPointer>
#include <array>
#include <string>

#include "app/fenster/messdaten/zellsuche.h"
#include "foundation/ui/nubform.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QRadioButton;
class QTableView;
class QUndoStack;
class QVBoxLayout;

// The controls and the search both dialogs share.
class TMyAsgSuchbasis : public TNubForm {
 public:
  // The table the dialog works on; nullptr: the dialog does nothing. The
  // last hit is cleared.
  void Binde(QTableView* tabelle);
  // Shows the dialog with the text to search for.
  void Zeige(const QString& suchtext);

  // The cell of the last hit (column, row); (-1, -1): none, the next search
  // starts at the beginning.
  QPoint LetzterTreffer() const { return m_letzter; }
  // The options as the controls set them.
  TSuchoptionen Optionen() const;

 protected:
  TMyAsgSuchbasis(QWidget* eltern, const char* grossKleinText);

  // Adds the search text (and, for the replace dialog, its other list) to
  // the lists of earlier texts.
  static void MerkeText(QComboBox& liste);
  // Searches on from the last hit; the hit becomes the view's current cell
  // and the last hit, scrolled into view when `zeigen`. Nothing (last hit none) when no further cell matches.
  bool SucheWeiter(bool zeigen = true);
  // Whether the next search starts at the beginning: no last hit, or the
  // texts changed since the last search (which clears the last hit).
  bool VomAnfang();
  // The texts the last hit was found with; the replace dialog adds its
  // replacement text.
  virtual QString Texte() const;
  // The information box after an unsuccessful search.
  void MeldeNichtGefunden(bool vomAnfang) const;

  QVBoxLayout* m_spalte;
  QFormLayout* m_texte;      // "Suchen nach :" and, in the replace dialog, "Ersetzen durch:"
  QVBoxLayout* m_optionen;   // the boxes of "Optionen"
  QComboBox* m_suchtext;
  QPointer<QTableView> m_tabelle;
  QPoint m_letzter{-1, -1};
  std::string m_nichtGefunden, m_keineWeitere;
  QString m_texteDesTreffers;

 private:
  void richtungGeklickt(int index);
  void bereichGewaehlt();

  QCheckBox* m_grossKlein;
  QCheckBox* m_ganzeWoerter;
  QCheckBox* m_wortanfang;
  // vorwaerts oben-unten, vorwaerts links-rechts, rueckwaerts unten-oben,
  // rueckwaerts rechts-links
  std::array<QCheckBox*, 4> m_richtung{};
  QRadioButton* m_alleZellen;
  QRadioButton* m_aktuelleZeile;
  QRadioButton* m_aktuelleSpalte;
};

class TMyAsgFindDlg : public TMyAsgSuchbasis {
 public:
  explicit TMyAsgFindDlg(QWidget* eltern);
  // "OK": searches for the next hit, or says that there is none.
  void Suche();
};

class TMyAsgReplaceDialog : public TMyAsgSuchbasis {
 public:
  explicit TMyAsgReplaceDialog(QWidget* eltern);
  // "OK": replaces hit after hit from the last one, asking first with
  // "&mit BestaEtigung", until no further hit is found or the user cancels.
  void Ersetze();
  // "Alle ersetzen": the same without asking.
  void ErsetzeAlle();
  // The undo history of the table's model: one run of replacements is one
  // step in it. nullptr: none.
  void BindeVerlauf(QUndoStack* verlauf);

 private:
  QString Texte() const override;

  QPointer<QUndoStack> m_verlauf;

  QComboBox* m_ersatz;
  QCheckBox* m_mitBestaetigung;
  std::string m_frage;
};
