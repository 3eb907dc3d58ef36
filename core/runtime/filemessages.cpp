// Texts of the core's string table raised by file information, master folder
// preparation and the project file.

#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

const pelna::StringTable fileMessages(
    PELNA_THIS_MODULE(),
    {
        {61228, "Pelnaアシスト"},
        {61230, "現在使用しているマスタより新しいマスタが存在します。\nコピーしてもよろしいですか？"},
        {61231, "%d\n%sの更新日時の取得に失敗しました。"},
        {61232, "%d\n%sのファイルサイズの取得に失敗しました。"},
        {61233, "%s\nファイルのオープンに失敗しました｡\n%s\n行: %u行目\n列: %u文字目"},
        {61238, "アプリケーションフォルダの取得に失敗しました。"},
        {61239, "マスタフォルダの取得に失敗しました。"},
    });

}  // namespace
