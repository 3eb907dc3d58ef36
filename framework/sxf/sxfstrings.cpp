// The framework library's messages of SXF drawings in the delivery image.

#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {61341, "「%s」が参照している「%s」が見つからないため、ラスタデータは出力されません。"},
});

}  // namespace
