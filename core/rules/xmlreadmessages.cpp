// Texts of the core's string table with which the rule modules report
// management and project files that cannot be read.

#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

const pelna::StringTable xmlReadMessages(
    PELNA_THIS_MODULE(),
    {
        {61249, "ファイルのオープンに失敗しました｡\nファイル: %s\n%s\n行: %u行目\n列: %u文字目"},
        {61250, "ファイル: %s / %u行目 %u文字目 / %s"},
        {61251, "XML構造エラー"},
        {61252, "XMLファイルを作成したソフトウェアメーカ等にお問い合わせください。"},
        {61253, "要素内容エラー"},
        {61254, "”%s”にデータの記述がありません。ファイルが登録されていない可能性があります。"},
        {61255, "\"%s\"の内容を確認してください。"},
        {61256, "原因不明なエラー"},
        {61257, "原因不明なエラーが発生しました。%s"},
        {61258, "サポートセンターにお問い合わせ下さい。"},
    });

}  // namespace
