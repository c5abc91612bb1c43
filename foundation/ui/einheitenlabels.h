// einheitenlabels.h: the unit labels of a form's numeric edits in the
// current language.
#pragma once

class QWidget;

// Every numeric edit with units on the form (TNEdit with its unit label,
// TAdvNEdit) shows its unit label's text translated. A text without an entry
// stays as it is, so a label translated before keeps its text.
void UebersetzeEinheitenlabels(QWidget& form);
