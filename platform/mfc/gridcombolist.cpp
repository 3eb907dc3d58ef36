/*
 * Splits the list text once, on construction, into value and text pairs in their written order;
 * the lookups then run front to back, so the first match wins.
 */
#include "platform/mfc/gridcombolist.h"

namespace pelna::mfc {

GridComboList::GridComboList(const std::string& listText) {
  size_t start = 0;
  if (!listText.empty() && listText.front() == '|') {
    typing_ = true;
    start = 1;
  }
  while (start < listText.size()) {
    size_t end = listText.find('|', start);
    // The last entry ends with the text, and a closing bar adds none: "a|b|" gives two entries,
    // "a||b" three.
    if (end == std::string::npos) end = listText.size();
    std::string item = listText.substr(start, end - start);
    start = end + 1;
    Entry entry;
    size_t semicolon = item.find(';');
    // "#7;Red" carries 7 and shows Red; "#7" has no semicolon and stands for both.
    if (!item.empty() && item.front() == '#' && semicolon != std::string::npos) {
      entry.value = item.substr(1, semicolon - 1);
      entry.text = item.substr(semicolon + 1);
    } else {
      entry.value = item;
      entry.text = item;
    }
    entries_.push_back(std::move(entry));
  }
}

int GridComboList::indexOfText(const std::string& text) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].text == text) return static_cast<int>(i);
  }
  return -1;
}

int GridComboList::indexOfTyped(const std::string& typed) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    // An empty typed text picks the first entry, as each text starts with it.
    if (entries_[i].value == typed || entries_[i].text.rfind(typed, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace pelna::mfc
