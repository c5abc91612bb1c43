/* weatherwriter.h: the interface of weatherwriter.so for callers outside the
 * program: converting a ".dat" text weather file into a binary ".wbv"
 * weather file, and reading a weather file's header as JSON text.
 *
 * Every text argument is a zero-terminated Windows-1252 string; paths are
 * passed to the system as they are. The library keeps no state between
 * calls, raises nothing and shows a message only for a ".dat" file whose
 * check field is not "-30". Usable from C and C++. */
#pragma once

#include <stdint.h>

#define WEATHERWRITER_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Converts the ".dat" file `datei` into the binary file of the same name
 * with the extension ".wbv" in the same folder. The site name comes from the
 * file's first line; `standort` is not stored. `plz` (cut to 15 characters),
 * `bundesland` (30), `land` (5) and `quelle` (29) are stored as given;
 * `startjahr` and `endjahr` are whole years from 1 to 9999 and stored as
 * 1 January and 31 December of those years; `gm` (annual irradiation
 * [Wh/m²]) and `tm` (mean temperature [°C]) are numbers with "." or ",".
 * Returns 0 when the file was written, else:
 *    1  the text file cannot be read or ends early, or the binary file
 *       cannot be written
 *    2  the text file lacks a column "T", "G" or "WGS"
 *   20  an argument is missing or no number or year, or the text file holds
 *       a line too long, a wrong field count or a value that is no number
 *   25  the text file's check field is not "-30"
 * On failure no binary file is written, and an older one stays as it was. */
WEATHERWRITER_EXPORT int32_t writeWbv(const char* datei, const char* standort, const char* plz, const char* bundesland,
                                      const char* land, const char* startjahr, const char* endjahr, const char* quelle,
                                      const char* gm, const char* tm);

/* The header of the binary weather file `datei` as one line of JSON text
 * (UTF-8) with the members Name, Country, State, Lat, Lon (east positive),
 * Alt, PCode, DSource, TStart, TEnd, GStart, GEnd (years of the data
 * period, 0 when unknown), Gm and Tm. The file is only read. NULL when the
 * file cannot be read or is no intact binary weather file. The caller frees
 * the text with freeHeader. */
WEATHERWRITER_EXPORT char* getHeader(const char* datei);

/* Frees a text returned by getHeader; NULL is allowed. */
WEATHERWRITER_EXPORT void freeHeader(char* text);

#ifdef __cplusplus
}
#endif
