/*
 * Gives each undo record its own copy of the object: construction, copying and assignment all
 * clone it through copyOf, which passes NULL on, so that separators, which have no object, need no
 * special case.
 */
#include "cad/model/cgttransaction.h"

CGtTransaction::CGtTransaction(long kind, const CGtObject* object, long position)
    : kind_(kind), object_(copyOf(object)), position_(position) {}

CGtTransaction::CGtTransaction(const CGtTransaction& other)
    : kind_(other.kind_), object_(copyOf(other.object_.get())), position_(other.position_) {}

CGtTransaction& CGtTransaction::operator=(const CGtTransaction& other) {
  if (this == &other) return *this;
  kind_ = other.kind_;
  object_.reset(copyOf(other.object_.get()));
  position_ = other.position_;
  return *this;
}

CGtTransaction::~CGtTransaction() = default;

CGtObject* CGtTransaction::copyOf(const CGtObject* object) { return object ? object->CreateObject() : nullptr; }
