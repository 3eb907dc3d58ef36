#pragma once
// Texts of the items of list-like controls as their messages hand them out.

#include "platform/win/types.h"

#include <QStringList>

#include <string>

namespace pelna::mfc {

// The first item after `start` (wrapping round; -1 starts at the top) whose text is `text` or,
// unless `exact`, begins with it, case aside as on Windows; -1 when none.
int findItemText(const QStringList& items, int start, const QString& text, bool exact);
// Copies `text` zero-terminated into `buffer` (at most `size` bytes with the zero; a negative size
// means the buffer is large enough) and answers the bytes copied without the zero.
int copyItemText(const std::string& text, LPSTR buffer, int size = -1);

}  // namespace pelna::mfc
