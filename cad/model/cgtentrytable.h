#pragma once
// One attribute table of the workspace: owned entries in insertion order, found by id.

#include "platform/mfc/cstring.h"

#include <memory>
#include <vector>

template <typename Entry>
class CGtEntryTable {
 public:
  CGtEntryTable() = default;
  CGtEntryTable(const CGtEntryTable& other) { *this = other; }
  CGtEntryTable& operator=(const CGtEntryTable& other) {
    if (this == &other) return *this;
    entries_.clear();
    for (const auto& entry : other.entries_) entries_.push_back(std::make_unique<Entry>(*entry));
    return *this;
  }

  int Count() const { return static_cast<int>(entries_.size()); }
  // The index of the first entry with `id`, or -1.
  int IndexOf(long id) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i]->GetID() == id) return static_cast<int>(i);
    }
    return -1;
  }
  Entry* At(int index) const { return index < 0 ? nullptr : entries_[static_cast<size_t>(index)].get(); }
  Entry* Find(long id) const { return At(IndexOf(id)); }
  Entry* First() const { return entries_.empty() ? nullptr : entries_.front().get(); }
  // Appends a copy; an id of -1 becomes one more than the largest id in the table. Answers the index.
  int Append(const Entry& entry) {
    auto copy = std::make_unique<Entry>(entry);
    if (copy->GetID() == -1) {
      long largest = -1;
      for (const auto& e : entries_) largest = std::max(largest, e->GetID());
      copy->SetID(largest + 1);
    }
    entries_.push_back(std::move(copy));
    return Count() - 1;
  }
  void Remove(int index) { entries_.erase(entries_.begin() + index); }
  void Clear() { entries_.clear(); }
  template <typename Match>
  long FindID(Match match) const {
    for (const auto& e : entries_) {
      if (match(*e)) return e->GetID();
    }
    return -1;
  }

 private:
  std::vector<std::unique_ptr<Entry>> entries_;
};
