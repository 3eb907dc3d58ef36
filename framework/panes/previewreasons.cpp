/*
 * Builds the Japanese messages shown when a file cannot be previewed or opened, each naming the
 * path concerned. The drawing test goes by the extension alone, in any case, and also decides
 * whether the failure text gets the sentence about CAD programs.
 */
#include "framework/panes/previewreasons.h"

#include <filesystem>

#include "framework/panes/picturefile.h"
#include "platform/text/cp932.h"

namespace veltro {

namespace {

const char* const SXF_PROGRAMS = "SXF図面（.P21、.SFC）を表示するCADソフトは別のプラットフォームのプログラムで、"
                                 "このシステムにはありません。";

// "この種類のファイル（.DOC）", or without the extension when the file has none.
std::string fileKindOf(const std::string& path)
{
    const std::string extension = std::filesystem::path(path).extension().string();
    // A name ending in a bare dot has the extension ".", of size 1, and counts as having none;
    // "plan.p21" gives ".P21" in the brackets.
    return extension.size() > 1 ? "この種類のファイル（" + cp932::toUpper(extension) + "）" : "この種類のファイル";
}

}  // namespace

bool isSxfDrawing(const std::string& path)
{
    const std::string extension = std::filesystem::path(path).extension().string();
    return cp932::equalsNoCase(extension, ".P21") || cp932::equalsNoCase(extension, ".SFC");
}

std::string sxfNotShownText(const std::string& path)
{
    return "SXF図面はここでは表示できません: " + path + "\n" + SXF_PROGRAMS;
}

std::string kindNotShownText(const std::string& path)
{
    return fileKindOf(path) + "はここではプレビューできません: " + path +
           "\nここでプレビューできるのは、PDF、DXF図面（アスキー形式）、管理ファイル（XML）と画像（" + pictureKindNames() +
           "）です。ほかのファイルは「アプリケーションから開く」で、このシステムに関連付けられたアプリケーションで開けます。";
}

std::string noApplicationText(const std::string& failure, const std::string& path)
{
    std::string text = failure + "\n" + fileKindOf(path) + "を開くアプリケーションが、このシステムには関連付けられていません: " + path;
    // An SXF drawing gets the extra sentence because associating a program here would not help.
    if (isSxfDrawing(path))
        text += std::string("\n") + SXF_PROGRAMS;
    return text;
}

}  // namespace veltro
