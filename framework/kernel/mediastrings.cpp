// The framework library's messages of reading delivery media back.

#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

// A static object built when the module loads, pairing message ids with their texts. 61320 holds a
// %d, so whoever formats it must pass one integer.
const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {61274, "納品媒体読込を正常に終了することができませんでした。"},
    {61320, "メディア番号[%d]のディスクをセットしてください。"},
    {61321, "納品媒体読込"},
    {61336, "依存関係があるため、単独での読込みはできません。"},
    {61337, "「要領・基準」の競合"},
    {61338, "読込んだ管理ファイル（XML)のバージョンが競合しています。\n管理ファイル（読込側）に適用されている要領を選択して下さい。"},
    {61339, "確認"},
    {61340, "「要領・基準」の競合の選択をキャンセルしますか？"},
    {61349, "読込み対象の要領・基準で作成した管理ファイルではありません。\n読込みを中止します。"},
});

}  // namespace
