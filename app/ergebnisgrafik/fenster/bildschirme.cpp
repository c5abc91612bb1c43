#include "app/ergebnisgrafik/fenster/bildschirme.h"

#include <filesystem>

#include "app/ergebnisgrafik/fenster/grafikform.h"
#include "app/ergebnisgrafik/grafikaufbau.h"
#include "foundation/ui/qttext.h"

std::unique_ptr<TGrafikForm> BildschirmGrafikForm(const std::string& datei, const std::vector<std::string>& namen) {
  std::unique_ptr<TGrafikablage> daten = ErgebnisgrafikDaten(datei, namen);
  if (!daten) return nullptr;
  auto form = std::make_unique<TGrafikForm>();
  form->setWindowTitle(QtText(daten->Fenstertitel));
  form->Ordner = std::filesystem::path(datei).parent_path().string();
  form->Baue(std::move(daten->Record), std::move(daten->Werte));
  return form;
}
