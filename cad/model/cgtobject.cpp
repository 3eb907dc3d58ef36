/*
 * Supplies the fallback clone: a class without its own override answers NULL.
 */
#include "cad/model/cgtobject.h"

CGtObject* CGtObject::CreateObject() const { return nullptr; }
