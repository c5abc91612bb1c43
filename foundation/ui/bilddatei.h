// bilddatei.h: pictures and other encoded drawings saved as files the way
// every file of the program is saved: through a temporary file beside the
// target, never through a link.
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

// Writes the bytes with SchreibeDateiSicher; false when they cannot be
// written (the old file then stays as it was).
bool SpeichereBytes(const QByteArray& daten, const std::string& datei);
// Encodes the picture in `format` or, without one, in the format that the
// file name's extension names, and writes it as above; false when it cannot
// be encoded or written.
bool SpeichereBild(const QImage& bild, const std::string& datei, const char* format = nullptr);
