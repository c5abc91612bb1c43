// The variant window's parameter variation: the window over this variant
// and the fields picked in its dialogs.
#include <QAction>
#include <QMenu>

#include "app/fenster/hauptfenster/abstractmainview.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/variation/dlg/variationform.h"
#include "foundation/ui/qttext.h"

namespace {

// The variant as the variation sees it: its system, its component menu
// (captions and the components behind them) and its dialogs.
class TVariantenumgebung : public TVariationsumgebung {
 public:
  // Keeps a reference, so the window must outlive this object.
  explicit TVariantenumgebung(TVarForm& fenster) : m_fenster(fenster) {}
  TAbstractKomp* Anlage() override { return m_fenster.Anlage(); }
  // Lists the menu entries in menu order, hidden ones included with their visibility, so positions
  // match the menu the user sees.
  std::vector<TKomponentenwahl> Komponentenmenue() override {
    std::vector<TKomponentenwahl> menue;
    const TKomponentenindex& index = m_fenster.Komponentenindex();
    for (QAction* a : m_fenster.anlagenmenue->actions()) {
      const int position = a->data().toInt();
      // A position outside the index gives an entry without a component: with 5 components, 0 to 4
      // are found, while -1 and 5 yield nullptr.
      TAbstractKomp* k = position >= 0 && static_cast<size_t>(position) < index.size()
                             ? index[static_cast<size_t>(position)]
                             : nullptr;
      menue.push_back({StdText(a->text()), k, a->isVisible()});
    }
    return menue;
  }
  void ZeigeKomponentenDialog(TAbstractKomp* komponente) override { m_fenster.ZeigeKomponentenDialog(komponente); }
  const Projekt& Projektdaten() override { return m_fenster.Variante().Projektdaten(); }
  std::string Variantenname() override {
    TAbstractKomp* anlage = m_fenster.Anlage();
    return anlage != nullptr ? anlage->getKennungPtr()->Name.str() : std::string();
  }
  // Changed inputs make the computed results stale, so they are invalidated along with marking the
  // variant as modified.
  void WerteGeaendert() override {
    m_fenster.Variante().SetzeErgebnisseGueltig(false);
    m_fenster.SetzeGeaendert(true);
  }

 private:
  TVarForm& m_fenster;
};

}  // namespace

// The caller owns the result and must release it before this window goes.
std::unique_ptr<TVariationsumgebung> TVarForm::Variationsumgebung() {
  return std::make_unique<TVariantenumgebung>(*this);
}

void TVarForm::MenuVariationsrechnungClick() {
  if (Anlage() == nullptr || SimulationLaeuft()) return;
  TVariantenumgebung umgebung(*this);
  SetzeVariationLaeuft(true);
  try {
    // The callback records the form in m_variationsform, which is how UebernehmeParameterAuswahl
    // reaches it while the variation is open.
    ZeigeParametervariation(this, umgebung, [this](TVariationform* form) { m_variationsform = form; });
  } catch (...) {
    // Without this an exception would leave the window marked as running a variation.
    SetzeVariationLaeuft(false);
    throw;
  }
  SetzeVariationLaeuft(false);
  m_hauptfenster.AktualisiereBedienelemente();
}

// A pick made in a component dialog goes to the open variation form; with none registered, the
// base class handles it.
void TVarForm::UebernehmeParameterAuswahl(const TParameterAuswahl& auswahl) {
  if (m_variationsform != nullptr)
    m_variationsform->UebernehmeParameter(auswahl);
  else
    TVariantenAnzeige::UebernehmeParameterAuswahl(auswahl);
}
