#pragma once
// The drop-down list of a grid cell, read from its list text: entries separated by "|"; an entry
// "#value;text" shows the text and carries the value; an entry without "#" carries its own text;
// a list text that starts with "|" also lets the user type a text of his own.

#include <string>
#include <vector>

namespace pelna::mfc {

class GridComboList {
 public:
  struct Entry {
    std::string value;
    std::string text;
  };

  GridComboList() = default;
  explicit GridComboList(const std::string& listText);

  bool empty() const { return entries_.empty() && !typing_; }
  bool allowsTyping() const { return typing_; }
  const std::vector<Entry>& entries() const { return entries_; }
  // The entry showing `text`; -1 when none does.
  int indexOfText(const std::string& text) const;
  // The first entry that a typed text picks: its value is the text or its own text starts with
  // it; -1 when none does.
  int indexOfTyped(const std::string& typed) const;

 private:
  std::vector<Entry> entries_;
  bool typing_ = false;
};

}  // namespace pelna::mfc
