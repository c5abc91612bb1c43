// batchergebnis.h: the result file of batch simulations, one line per
// simulated variant.
//
// The file is a text of lines separated by ';'. Its first line is the
// header: two fields (variant, date) and then the short names of the result
// records whose annual values the lines carry, as a reader sees them
// (translated, "T-W außen"); a header of the keys ("T-W auSZen"), or of the
// names in another language's letters, reads as well. Each line holds the variant's
// file name, the local date and time of the run ("yyyy-mm-dd hh:nn:ss") and
// per header name the annual value in the general format with 5 significant
// digits and a decimal point; ratio records (unit kinds 5, 17 and 19) are
// written as the formula "=<annual value>/<annual value of series 2>", or
// "0" when both are 0; a name that no record of the system carries gives
// "ErgRec not found.".
#pragma once

#include <cstddef>
#include <string>

class TAbstractKomp;

// Largest result file read back before a line is appended [bytes].
inline constexpr size_t MaxBatchErgebnisGroesse = size_t{64} << 20;

// Checks that the file may take the lines of a batch run: it is missing, or
// empty, or a result file of batch runs (its first line starts with the
// fields "Variante" and "Datum", letter case ignored), and the user may write
// it (a file marked read-only counts as not writable for anyone). Throws
// QuelException when it holds something else, is larger than
// MaxBatchErgebnisGroesse or cannot be read, std::runtime_error when it may
// not be written. Nothing is written.
void PruefeBatchErgebnisdatei(const std::string& ergebnisdatei);

// Appends the system's line to the file. A missing or empty file first gets
// the header "Variante;Datum" followed by the shown short names of the
// system's active result records. The file is checked as by PruefeBatchErgebnisdatei
// first and left as it was when it is refused. It is locked (TDateiSperre)
// from reading to writing, so that runs appending to the same file at the
// same time each keep their line, and replaced only once the new content is
// complete. Errors as PruefeBatchErgebnisdatei, and std::runtime_error when
// the file cannot be written.
void HaengeBatchErgebnisAn(TAbstractKomp& system, const std::string& ergebnisdatei, const std::string& variantenname);
