/*
 * Stores values in separately allocated nodes, linked both ways, and hands out a node's address in
 * the guise of a POSITION. Insertions end in link and removals in RemoveAt, so head, tail and
 * count change together there. A position stays good until its own node is removed, whatever
 * happens to the others; null means past either end. CTypedPtrList adds only casts over a list of
 * untyped pointers.
 */
#pragma once
// CList and its relatives: doubly linked lists walked by POSITION.

#include "platform/mfc/cstring.h"

#include <list>
#include <memory>

struct __POSITION {};
using POSITION = __POSITION*;

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CList {
  struct Node {
    TYPE value;
    Node* prev = nullptr;
    Node* next = nullptr;
  };

 public:
  CList() = default;
  // The list owns its nodes; a member-wise copy would have two lists delete the same ones.
  CList(const CList&) = delete;
  CList& operator=(const CList&) = delete;
  ~CList() { RemoveAll(); }

  INT_PTR GetCount() const { return count_; }
  INT_PTR GetSize() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  // Needs a list that is not empty, as do GetTail, RemoveHead and RemoveTail; test IsEmpty first.
  TYPE& GetHead() { return head_->value; }
  TYPE& GetTail() { return tail_->value; }
  POSITION GetHeadPosition() const { return pos(head_); }
  POSITION GetTailPosition() const { return pos(tail_); }
  // Moves `position` on before returning the value, so it becomes null after the last one and ends
  // the loop. To remove while walking, keep the old position, step past it, then call RemoveAt on
  // the old one.
  TYPE& GetNext(POSITION& position) {
    Node* n = node(position);
    position = pos(n->next);
    return n->value;
  }
  TYPE& GetPrev(POSITION& position) {
    Node* n = node(position);
    position = pos(n->prev);
    return n->value;
  }
  TYPE& GetAt(POSITION position) { return node(position)->value; }
  const TYPE& GetNext(POSITION& position) const {
    Node* n = node(position);
    position = pos(n->next);
    return n->value;
  }
  const TYPE& GetAt(POSITION position) const { return node(position)->value; }
  void SetAt(POSITION position, ARG_TYPE value) { node(position)->value = value; }
  // On an empty list the head position is null, so the new node gets no neighbours and link makes
  // it both head and tail.
  POSITION AddHead(ARG_TYPE value) { return InsertBefore(GetHeadPosition(), value); }
  POSITION AddTail(ARG_TYPE value) { return InsertAfter(GetTailPosition(), value); }
  POSITION InsertBefore(POSITION position, ARG_TYPE value) {
    Node* at = node(position);
    Node* n = new Node{value};
    n->next = at;
    n->prev = at ? at->prev : nullptr;
    link(n);
    return pos(n);
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE value) {
    Node* at = node(position);
    Node* n = new Node{value};
    n->prev = at;
    n->next = at ? at->next : nullptr;
    link(n);
    return pos(n);
  }
  TYPE RemoveHead() {
    TYPE value = head_->value;
    RemoveAt(pos(head_));
    return value;
  }
  TYPE RemoveTail() {
    TYPE value = tail_->value;
    RemoveAt(pos(tail_));
    return value;
  }
  void RemoveAt(POSITION position) {
    // With A, B, C, removing A finds no previous node, so head_ becomes B; B's prev takes A's null
    // and the count drops to 2.
    Node* n = node(position);
    if (!n) return;
    (n->prev ? n->prev->next : head_) = n->next;
    (n->next ? n->next->prev : tail_) = n->prev;
    delete n;
    --count_;
  }
  void RemoveAll() {
    while (head_) RemoveAt(pos(head_));
  }
  // The search starts behind `after`, so passing the last result back finds the next duplicate;
  // null starts at the head.
  POSITION Find(ARG_TYPE value, POSITION after = nullptr) const {
    for (Node* n = after ? node(after)->next : head_; n; n = n->next) {
      if (n->value == value) return pos(n);
    }
    return nullptr;
  }
  POSITION FindIndex(INT_PTR index) const {
    Node* n = head_;
    // Stops at the end too: in a list of three, index 2 gives the last node and 3 gives null.
    for (INT_PTR i = 0; n && i < index; ++i) n = n->next;
    return index < 0 ? nullptr : pos(n);
  }

 private:
  static POSITION pos(Node* n) { return reinterpret_cast<POSITION>(n); }
  static Node* node(POSITION p) { return reinterpret_cast<Node*>(p); }
  void link(Node* n) {
    (n->prev ? n->prev->next : head_) = n;
    (n->next ? n->next->prev : tail_) = n;
    ++count_;
  }
  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  INT_PTR count_ = 0;
};

using CPtrList = CList<void*, void*>;
using CStringList = CList<CString, const char*>;

// A list of pointers to TYPE over a pointer list.
template <typename BASE_CLASS, typename TYPE>
class CTypedPtrList : public BASE_CLASS {
 public:
  // The cast views the stored void* itself as a TYPE, so assigning through the reference changes
  // the list.
  TYPE& GetHead() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetHead()); }
  TYPE& GetTail() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetTail()); }
  TYPE& GetNext(POSITION& position) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetNext(position)); }
  TYPE& GetPrev(POSITION& position) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetPrev(position)); }
  TYPE& GetAt(POSITION position) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetAt(position)); }
  TYPE GetNext(POSITION& position) const { return static_cast<TYPE>(BASE_CLASS::GetNext(position)); }
  TYPE GetAt(POSITION position) const { return static_cast<TYPE>(BASE_CLASS::GetAt(position)); }
  TYPE RemoveHead() { return static_cast<TYPE>(BASE_CLASS::RemoveHead()); }
  TYPE RemoveTail() { return static_cast<TYPE>(BASE_CLASS::RemoveTail()); }
  // Taking TYPE converts a pointer to a derived class before its type is lost in void*, so the
  // casts on the way out are right.
  POSITION AddHead(TYPE value) { return BASE_CLASS::AddHead(value); }
  POSITION AddTail(TYPE value) { return BASE_CLASS::AddTail(value); }
};
