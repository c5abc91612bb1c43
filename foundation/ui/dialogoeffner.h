// dialogoeffner.h: the one place where modal dialogs are shown.
//
// Every window and dialog of the program opens a modal dialog through
// ZeigeModal instead of calling exec() itself. The windowed program keeps
// the default, which runs the dialog's own event loop; a test installs a
// function that fills the dialog's fields as a user would (finding them by
// objectName) and answers a result at once, so no test waits on a nested
// event loop.
#pragma once

#include <functional>

class QDialog;

// Answers the dialog's result code (QDialog::Accepted, QDialog::Rejected or
// a code the dialog sets with done()).
using TDialogOeffner = std::function<int(QDialog& dialog)>;

// Shows the dialog modally through the installed opener and answers its
// result. The dialog's result() holds the same code afterwards.
int ZeigeModal(QDialog& dialog);

// Installs the opener used from now on and answers the one before; an empty
// function goes back to exec().
TDialogOeffner SetzeDialogOeffner(TDialogOeffner oeffner);
