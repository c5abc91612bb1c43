// berichtansicht.h: a component's report section in a rich-text view.
//
// The lines of TVisualizeXMLKomp (berichthtml.h) place values with an indent
// tag (<ind x = "420">) and positioned blocks (<div id = "box2">), which Qt's
// rich text does not know. For the view each caption with its values becomes
// a row of a table whose columns start where the indents put them; title
// lines pass as they are. Font sizes above 7 (the label's sizes) are point
// sizes. Values stay escaped as the lines carry them.
#pragma once

#include <QTextBrowser>
#include <string>
#include <vector>

class TAbstractKomp;

// The lines as one rich-text document for Qt.
std::string BerichtHtmlFuerQt(const std::vector<std::string>& zeilen);

class TBerichtAnsicht : public QTextBrowser {
 public:
  explicit TBerichtAnsicht(QWidget* eltern = nullptr);
  void ZeigeZeilen(const std::vector<std::string>& zeilen);
  // The component's section, in label or page mode; exceptions of its report
  // writing reach the caller.
  void ZeigeKomponente(TAbstractKomp* komponente, bool seite);
};
