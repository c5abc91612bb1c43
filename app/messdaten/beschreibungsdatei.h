// beschreibungsdatei.h: what the ".md" and ".mtp" files share: the record
// with its path, its checks, and writing a file.
#pragma once

#include <string>
#include <string_view>

#include "app/messdaten/messdatenbeschreibung.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateischreiber.h"

// The record with its path field set to `messdatei`; refused (QuelException
// naming the measured file) when the field cannot hold that path unchanged.
TMessdatenbeschreibung MitMessdatei(const TMessdatenbeschreibung& b, const std::string& messdatei);
// Reads the record at the reader's position and checks its fields.
TMessdatenbeschreibung LiesBeschreibungssatz(TByteLeser& leser, const std::string& datei);
// Replaces the file through a temporary one; QuelException names the file on failure.
void SchreibeDateiOderMelde(const std::string& datei, std::string_view inhalt);
// The same with a content made piece by piece.
void SchreibeDateiOderMelde(const std::string& datei, const TDateiStuecke& stuecke);
