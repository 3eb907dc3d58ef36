/*
 * Puts the signed-index array interface over a std::vector, which owns the elements and does the
 * growing. Plain access is bounds-checked by at(), while SetAtGrow and InsertAt enlarge the array
 * first when the index lies past its end. CTypedPtrArray adds no storage, only casts between the
 * base's element type and TYPE.
 */
#pragma once
// CArray and its relatives: growable arrays by index.

#include "platform/mfc/cstring.h"

#include <cassert>
#include <vector>

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CArray {
 public:
  INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  // -1 for an empty array, so a loop up to and including this bound does not run.
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return items_.empty(); }
  // A negative size empties the array; added elements are value-initialised (0 or null for numbers
  // and pointers). The second argument is ignored.
  void SetSize(INT_PTR size, INT_PTR = -1) { items_.resize(static_cast<size_t>(size < 0 ? 0 : size)); }
  void RemoveAll() { items_.clear(); }
  // A negative index turns into a huge size_t, so at() throws std::out_of_range for it as well.
  TYPE& ElementAt(INT_PTR index) { return items_.at(static_cast<size_t>(index)); }
  const TYPE& GetAt(INT_PTR index) const { return items_.at(static_cast<size_t>(index)); }
  void SetAt(INT_PTR index, ARG_TYPE value) { items_.at(static_cast<size_t>(index)) = value; }
  TYPE& operator[](INT_PTR index) { return ElementAt(index); }
  const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
  // The pointer is valid only until the array next reallocates, as Add or InsertAt may cause.
  TYPE* GetData() { return items_.data(); }
  INT_PTR Add(ARG_TYPE value) {
    items_.push_back(value);
    return GetUpperBound();
  }
  void SetAtGrow(INT_PTR index, ARG_TYPE value) {
    // With 2 elements, setting index 5 grows the array to 6 and leaves 2 to 4 value-initialised.
    if (index >= GetSize()) SetSize(index + 1);
    items_[static_cast<size_t>(index)] = value;
  }
  void InsertAt(INT_PTR index, ARG_TYPE value, INT_PTR count = 1) {
    // Past the end the gap is filled first: with 2 elements, inserting one at 4 gives 5.
    if (index > GetSize()) SetSize(index);
    items_.insert(items_.begin() + index, static_cast<size_t>(count), value);
  }
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    if (index < 0 || index >= GetSize()) return;
    // A count reaching past the end is cut: of 5 elements, RemoveAt(3, 10) removes 3 and 4.
    auto end = std::min<INT_PTR>(index + count, GetSize());
    items_.erase(items_.begin() + index, items_.begin() + end);
  }
  INT_PTR Append(const CArray& other) {
    INT_PTR first = GetSize();
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    return first;
  }
  void Copy(const CArray& other) { items_ = other.items_; }

 private:
  std::vector<TYPE> items_;
};

using CPtrArray = CArray<void*, void*>;
using CStringArray = CArray<CString, const char*>;
using CUIntArray = CArray<UINT, UINT>;
using CDWordArray = CArray<DWORD, DWORD>;

// An array of pointers to TYPE over a pointer array.
template <typename BASE_CLASS, typename TYPE>
class CTypedPtrArray : public BASE_CLASS {
 public:
  TYPE GetAt(INT_PTR index) const { return static_cast<TYPE>(BASE_CLASS::GetAt(index)); }
  // Views the stored slot itself as a TYPE, so assigning through the reference changes the array;
  // TYPE has to be a pointer type for this.
  TYPE& ElementAt(INT_PTR index) { return reinterpret_cast<TYPE&>(BASE_CLASS::ElementAt(index)); }
  void SetAt(INT_PTR index, TYPE value) { BASE_CLASS::SetAt(index, value); }
  INT_PTR Add(TYPE value) { return BASE_CLASS::Add(value); }
  void InsertAt(INT_PTR index, TYPE value, INT_PTR count = 1) { BASE_CLASS::InsertAt(index, value, count); }
  TYPE operator[](INT_PTR index) const { return GetAt(index); }
  TYPE& operator[](INT_PTR index) { return ElementAt(index); }
};
