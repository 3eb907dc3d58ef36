// The design-edition library's own resources: string table and menus.

#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using pelna::menuCommand;
using pelna::menuPopup;

const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {2, "%sの登録"},
    {3, "なし"},
    {4, "新規%s"},
    {24707, "ファイル登録\nファイル登録"},
    {24708, "Pelnaアシスト（設計業務版）"},
    {24709, ".qds"},
    {24710, "Pelnaアシスト文書 (*.qds)|*.qds||"},
    {24711, "業務管理ファイル(%s)| %s|"},
    {24712, "各管理ファイル(*.XML)| *.XML||"},
    {24713, "G-tarnViewerが起動できませんでした。"},
    {24726, "ボーリングフォルダ（既設孔）を登録\nボーリングフォルダ（既設孔）を登録"},
    {24727, "INDEX_D.XML"},
    {24729, "%sは%u枚目のディスクにあります。\nファイル内部のチェックをしたい場合は、%u枚目のディスクを入れて「はい」を押して下さい。\n「いいえ」を押すとファイル内部のチェックは行われません。"},
    {24730, "ファイルが見つかりませんでした。他のディスクを入れて「再試行」を押して下さい。"},
});

const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {24676, {menuPopup("編集（&E）", {menuCommand(24707, "仮想ファイル登録")})}},
    {28672, {menuPopup("ConstTree", {menuCommand(24707, "仮想ファイル登録")})}},
});

}  // namespace
