/*
 * Builds layers tagged GT_LAYER and clones them through the copy constructor.
 */
#include "cad/model/cgtlayer.h"

CGtLayer::CGtLayer(long id, const char* name, int visible) : id_(id), name_(name), visible_(visible) {
  SetType(GT_LAYER);
}

CGtObject* CGtLayer::CreateObject() const { return new CGtLayer(*this); }
