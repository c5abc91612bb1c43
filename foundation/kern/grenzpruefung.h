// grenzpruefung.h: a value kept within a lower or an upper limit, telling the
// user when it had to be moved (the dialogs) or silently (the models).
#pragma once

// The value when it is at least the minimum, else the minimum; then, with
// `zeigen` set, the plain message "Minimum = " and the minimum in the user's
// general number format.
double PruefeMinimum(bool zeigen, double minimum, double wert);
// The value when it is not above the maximum, else the maximum; then, with
// `zeigen` set, the plain message "Maximum = " and the maximum.
double PruefeMaximum(bool zeigen, double maximum, double wert);
