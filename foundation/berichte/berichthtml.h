// berichthtml.h: one component's report section as HTML lines.
//
// The project tree shows the selected component's section in an HTML label:
// the component writes its section into a fresh report XML document, the
// table rows are read back (berichtzeilen.h) and every entry the label knows
// ("Titel", "Zwischentitel", "Einzeiler", "text"/"wert", "text1"/"wert1"/
// "wert2") becomes one line of formatted text. Values are HTML-escaped, so a
// designation such as "Speicher <300 l> & Co" is shown as written and cannot
// inject markup.
#pragma once

#include <string>
#include <vector>

class TAbstractKomp;

class TVisualizeXMLKomp {
public:
  // The component to show; not owned. Without one the section is empty.
  void SetKomponente(TAbstractKomp* komponente) { m_komponente = komponente; }
  // Page mode (a full HTML page with a style block and smaller font sizes)
  // instead of label mode.
  void SetHtmlSeite(bool seite) { m_htmlSeite = seite; }
  // Renders the component's section. The lines belong to this object and stay
  // valid until the next call. Exceptions of the component's SchreibeBericht
  // and of reading its rows reach the caller.
  const std::vector<std::string>& ErzeugeHtml();

private:
  TAbstractKomp* m_komponente = nullptr;
  std::vector<std::string> m_zeilen;
  bool m_htmlSeite = false;
};
