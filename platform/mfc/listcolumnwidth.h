#pragma once
// Columns of a report list that make room for a row's texts: a list keeps the widths it was given
// and widens a column only where the row's text, with its check box, icon and indent, does not
// fit in the list's font.

class CListCtrl;

namespace pelna::mfc {

// Widens each column of `list` that the texts of row `row` do not fit; never narrows one.
void widenColumnsForRow(CListCtrl& list, int row);

}  // namespace pelna::mfc
