#pragma once
// The plain elements of a general block ("基礎情報", "ソフトウェア情報") into the PHOTO.XML record,
// which both readers of 2.00 share: a run of equally named siblings that the schema repeats (the
// maker tags of "ソフトウェア情報") is one list, so that every value of it is kept.

#include <functional>

#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {
class PelnaXmlData;
}

namespace rules_photo_200 {

// A value is stored when `overwrite` is set or the record holds none for the element yet;
// `repeated` tells from an element's occurrence code whether it repeats.
void readBaseValues(brisco::PelnaXmlData& record, const XcsXmlNode& block, bool overwrite,
                    const std::function<bool(unsigned)>& repeated);

}  // namespace rules_photo_200
