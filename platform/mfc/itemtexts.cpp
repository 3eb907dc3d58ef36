/*
 * Searches item texts in a ring and copies one into a caller's buffer, keeping no state.
 */
#include "platform/mfc/itemtexts.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace pelna::mfc {

int findItemText(const QStringList& items, int start, const QString& text, bool exact) {
  int count = static_cast<int>(items.size());
  for (int step = 0; step < count; ++step) {
    // With 3 items and start 2, step 0 gives 3 % 3 = 0; the last step returns to start itself, so
    // a lone match is found again.
    int i = ((start + 1 + step) % count + count) % count;
    const QString& item = items[i];
    if (exact ? QString::compare(item, text, Qt::CaseInsensitive) == 0 : item.startsWith(text, Qt::CaseInsensitive)) {
      return i;
    }
  }
  return -1;
}

int copyItemText(const std::string& text, LPSTR buffer, int size) {
  if (!buffer || size == 0) return 0;
  size_t n = size < 0 ? text.size() : std::min<size_t>(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

}  // namespace pelna::mfc
