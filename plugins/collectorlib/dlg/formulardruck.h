// formulardruck.h: a dialog's form printed on the default printer, scaled
// to fill the page with its proportions kept.
#pragma once

class QWidget;

// Prints what the form shows now; without a default printer a message says
// so and nothing is printed.
void DruckeFormular(QWidget& formular);
