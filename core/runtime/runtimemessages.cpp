// Texts of the core's string table raised by the start-up, the masters and
// the schema master's column codes.

#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

// Builds a string table from this module and pairs of id and text while static data is
// initialised. The name is local to this file, so no other source can refer to it directly. An
// edited text must keep its placeholders in kind and order: 61234 has two strings, then line and
// column as unsigned numbers.
const pelna::StringTable runtimeMessages(
    PELNA_THIS_MODULE(),
    {
        {1, "%sをロードできませんでした。\n%s"},
        {61216, "無し"},
        {61217, "半角数字"},
        {61218, "半角英数字"},
        {61219, "半角英数字（ただし英字は大文字）"},
        {61220, "全角文字"},
        {61221, "全角文字（ただし英数字は半角）"},
        {61222, "全角文字（ただし英数字は半角大文字）"},
        {61223, "全角文字（ただし英数字は含まない）"},
        {61224, "半角数字 -(HYPHEN-MINUS)"},
        {61225, "任意入力項目"},
        {61226, "必須項目"},
        {61227, "条件付入力項目"},
        {61234, "%s\nファイルのロードに失敗しました。\n%s\n行: %u行目\n列: %u文字目"},
        {61235, "%s\nファイルのロードに失敗しました。\n%s\n行: %u行目\n列: %u文字目"},
        {61237, "マスタ環境の整備に失敗しました。\n%s"},
        {61241, "%sの情報を取得できませんでした。\n%s"},
        {61242, "%sからマネージャを取得できませんでした。\n%s\nManagerID:%d"},
        {61243, "マネージャを取得できませんでした。\nManagerID:%d"},
        {61244, "マスタの初期化に失敗しました。\n%d"},
        {61245, "%sからリソースを取得できませんでした。\n%s"},
        {61248, "実行環境のロードに失敗しました。"},
        {61265, "拡張ライブラリのロードに失敗しました。"},
    });

} // namespace
