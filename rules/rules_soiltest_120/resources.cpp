// The resources of rules_soiltest_120.so: the data-sheet reader's warning and caption, the names of
// the tree commands and the tree's context menu.

#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

// The table's constructor hands the strings over when the module is loaded; no other code here
// refers to it. Each command string holds its caption twice, parted by a line feed, and both
// halves change together. String 2 contains a single %s and so takes exactly one string argument.
const pelna::StringTable soiltest120Strings(PELNA_THIS_MODULE(), {
    {2, "%sは\nデータシート交換用データファイルの様式ではありません。\nまたはファイル登録に失敗しました。\n"
        "ファイルの内容を確認の上データシート交換用データファイルを登録してください。"},
    {3, "Pelnaアシスト"},
    {36865, "電子データシートフォルダ（既設孔）を登録\n電子データシートフォルダ（既設孔）を登録"},
    {36866, "電子データシートフォルダ（既設孔）を削除\n電子データシートフォルダ（既設孔）を削除"},
    {36867, "電子データシートフォルダ（サイト）を登録\n電子データシートフォルダ（サイト）を登録"},
    {36868, "電子データシートフォルダ（サイト）を削除\n電子データシートフォルダ（サイト）を削除"},
    {36869, "電子データシートフォルダを登録\n電子データシートフォルダを登録"},
    {36870, "電子データシートフォルダを削除\n電子データシートフォルダを削除"},
    {36873, "スケッチイメージの登録\nスケッチイメージの登録"},
    {36874, "グラフイメージの登録\nグラフイメージの登録"},
});

// The ids tie each entry to its command string above, so an id or caption changes in both tables.
// The entries follow menu order, not id order: registrations, removals, then graph 36874 before
// sketch 36873.
const pelna::MenuResources soiltest120Menus(PELNA_THIS_MODULE(), {
    {28672, {pelna::menuPopup("Boring-Test_Tree", {
        pelna::menuCommand(36865, "電子データシートフォルダ（既設孔）を登録"),
        pelna::menuCommand(36867, "電子データシートフォルダ（サイト）を登録"),
        pelna::menuCommand(36869, "電子データシートフォルダを登録"),
        pelna::menuCommand(36866, "電子データシートフォルダ（既設孔）を削除"),
        pelna::menuCommand(36868, "電子データシートフォルダ（サイト）を削除"),
        pelna::menuCommand(36870, "電子データシートフォルダを削除"),
        pelna::menuCommand(36874, "グラフイメージの登録"),
        pelna::menuCommand(36873, "スケッチイメージの登録"),
    })}},
});

}  // namespace
