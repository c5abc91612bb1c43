// bildschirme.h: the result graph as the screens show it: the axis dialogs
// of a model, filled and not shown, a plain graph of sample numbers, and the
// model's drawing as a picture.
#pragma once

#include <QImage>
#include <memory>
#include <string>

class TGrafikModell;
class TXAchseDlg;
class TYAchseDlg;
class TZeitAchseDlg;

// The y-axis dialog for the axis of the model's first curve, scaled as for a
// drawing, filled and not shown.
std::unique_ptr<TYAchseDlg> BildschirmYAchseDlg(TGrafikModell& modell);
// The scaling dialog of the model's current time axis (the plain one or a
// calendar one), filled and not shown.
std::unique_ptr<TXAchseDlg> BildschirmXAchseDlg(TGrafikModell& modell);
std::unique_ptr<TZeitAchseDlg> BildschirmZeitAchseDlg(TGrafikModell& modell);
// A graph of one column of a result file over the numbers of its samples (a
// plain x axis); nullptr when the file gives no such column.
std::unique_ptr<TGrafikModell> Nummerngrafik(const std::string& datei, const std::string& spalte, int breite);
// The model drawn into a picture of the size on the canvas of the program.
QImage Grafikbild(TGrafikModell& modell, int breite, int hoehe);
