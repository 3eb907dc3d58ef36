// The texts of rules_boring_150.so.

#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

// Ties numbered message texts to this module during static initialization; text 1000 needs one
// string argument.
const pelna::StringTable boring150Strings(PELNA_THIS_MODULE(), {
    {1, "Pelnaアシスト"},
    {1000, "%sはボーリング交換用データファイルの様式ではありません。\nこのファイルを登録しますか。"},
});

}  // namespace
