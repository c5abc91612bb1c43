// berichtmaler.h: the paint pass of the report renderer.
//
// Draws the pages the layout pass (berichtsatz.h) made onto a PDF file, a
// page image for the preview, or any paged device such as a printer.
#pragma once

#include <QImage>
#include <string>

class QPagedPaintDevice;
class QPainter;
class TBerichtsatz;

// Draws one page; the painter's unit is the renderer's (1/720 inch) and its
// origin the page's top left corner.
void ZeichneSeite(TBerichtsatz& satz, int seite, QPainter& maler);

// Draws the pages `von` to `bis` (from 0) onto the device, one device page
// each, sized as the layout's pages, the device's origin at the paper's
// corner. False when the device cannot be painted on.
bool ZeichneSeiten(TBerichtsatz& satz, QPagedPaintDevice& geraet, int von, int bis);

// Writes every page into a PDF file (pictures of SVG stay vectors). False when
// the file cannot be written.
bool SchreibePdf(TBerichtsatz& satz, const std::string& datei);

// The page as an image of `dpi` dots per inch on white.
QImage Seitenbild(TBerichtsatz& satz, int seite, double dpi);
