// dropdownbreite.h: a combo box whose drop-down list is as wide as its
// widest entry, so that long entries of a narrow box can be read.
#pragma once

class QComboBox;

// The drop-down list's width: the widest item text in the box's font, at
// least the box's own width, plus 20 pixels. Call it after filling the box.
void passeDropdownBreiteAn(QComboBox& box);
