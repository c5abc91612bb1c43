// bildschirme.h: the storage plug-in's dialogs and scheme pictures built
// and filled for the screen pictures (scripts/screens), each shown
// (offscreen there) and ready to be grabbed.
#pragma once

#include <memory>
#include <string>

class QWidget;
class TAbstractKomp;
class TDlgBrenner_mod;
class TDlgComponent;
class TexternerWTDlg;
class TRepository;

// The boiler's dialog on the boiler, on page `seite`.
std::unique_ptr<TDlgBrenner_mod> BildschirmDlgBrenner_mod(TAbstractKomp& kessel, int seite);
// The boiler's product editor on the product of that name, on page `seite`.
std::unique_ptr<TDlgComponent> BildschirmKesselprodukt(TRepository& repository, const std::string& produkt,
                                                       const std::string& firma, int seite);
// The exchanger's dialog on the exchanger.
std::unique_ptr<TexternerWTDlg> BildschirmexternerWTDlg(TAbstractKomp& waermetauscher);
// The component's scheme picture (drawn where it lies when the scheme has
// not drawn it yet), at twice its size.
std::unique_ptr<QWidget> BildschirmKomponentenbild(TAbstractKomp& komponente);
