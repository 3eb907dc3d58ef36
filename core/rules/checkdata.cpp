/*
 * Defaults the special members, so copying a value copies its schema row member too.
 */
#include "core/rules/checkdata.h"

namespace brisco {

CheckData::CheckData() = default;
CheckData::CheckData(const CheckData& other) = default;
CheckData& CheckData::operator=(const CheckData& other) = default;
CheckData::~CheckData() = default;

} // namespace brisco
