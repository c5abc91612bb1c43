// bildschirme.h: the result graph as the screens show it: the y-axis dialog
// of a model's first curve and the model's drawing as a picture.
#pragma once

#include <QImage>
#include <memory>

class TGrafikModell;
class TYAchseDlg;

// The y-axis dialog for the axis of the model's first curve, scaled as for a
// drawing, filled and not shown.
std::unique_ptr<TYAchseDlg> BildschirmYAchseDlg(TGrafikModell& modell);
// The model drawn into a picture of the size on the canvas of the program.
QImage Grafikbild(TGrafikModell& modell, int breite, int hoehe);
