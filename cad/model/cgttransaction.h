#pragma once
// One record of the workspace's undo log: what happened and a copy of the object it happened to.

#include "cad/model/cgtobject.h"

#include <memory>

class CGtTransaction {
 public:
  enum Kind : long { Separator = 0, Added = 1, Deleted = 2, Changed = 4 };

  // Keeps a copy of `object` (NULL for a separator). `position` is a table entry's index, or the id
  // of an element, block or boundary.
  CGtTransaction(long kind = Separator, const CGtObject* object = nullptr, long position = 0);
  CGtTransaction(const CGtTransaction& other);
  CGtTransaction& operator=(const CGtTransaction& other);
  // Moving hands the copy over: a growing log moves its records instead of copying them.
  CGtTransaction(CGtTransaction&& other) noexcept = default;
  CGtTransaction& operator=(CGtTransaction&& other) noexcept = default;
  virtual ~CGtTransaction();

  long GetKind() const { return kind_; }
  const CGtObject* GetObject() const { return object_.get(); }
  CGtObject* GetObject() { return object_.get(); }
  long GetPosition() const { return position_; }

 private:
  static CGtObject* copyOf(const CGtObject* object);

  long kind_;
  std::unique_ptr<CGtObject> object_;
  long position_;
};
