// formulardruck.h: a dialog's form printed, scaled to fill the page with its
// proportions kept.
#pragma once

class QPrinter;
class QWidget;

// Prints what the form shows now on the default printer; without a default
// printer a message says so and nothing is printed.
void DruckeFormular(QWidget& formular);
// Prints what the form shows now on the printer. When printing cannot start
// (an output file that cannot be written, a printer that refuses) the
// message "Das Formular kann nicht gedruckt werden." says so and false is
// returned.
bool DruckeFormular(QWidget& formular, QPrinter& drucker);
