/*
 * Builds the path of a product's help file and the Japanese message a help button shows in place
 * of the topic. The message depends on the file's extension and on whether the file is present on
 * disk.
 */
#include "framework/kernel/helpfiles.h"

#include <filesystem>
#include <system_error>

#include "core/runtime/coremain.h"
#include "platform/win/path.h"

namespace veltro {

// Product 5 and "a.chm" give HELP/5/a.chm below the application folder; whether the file exists is
// not checked.
std::string helpFilePath(unsigned productId, const std::string& name)
{
    const std::string help = pelna::path::join(brisco::CoreMain::getApplicationPath(), "HELP");
    return pelna::path::join(pelna::path::join(help, std::to_string(productId)), name);
}

namespace {

// The help formats of the other platform that the program's help files come in, by extension.
std::string helpFormatName(const std::string& file)
{
    // Only ASCII letters are lowered, so ".CHM" and ".chm" name the same format.
    std::string extension = std::filesystem::path(file).extension().string();
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (extension == ".chm")
        return "HTMLヘルプ（.chm）形式";
    if (extension == ".hlp")
        return "Windowsヘルプ（.hlp）形式";
    return extension.empty() ? "この形式" : "「" + extension + "」形式";
}

}  // namespace

std::string helpNotShownText(const std::string& file, const std::string& place)
{
    std::error_code error;
    // The overload with an error code does not throw: a path that cannot be examined counts as
    // absent, and so does a folder.
    const bool present = std::filesystem::is_regular_file(file, error);
    const std::string noViewer = "この環境には" + helpFormatName(file) + "のヘルプを表示するビューアがありません";
    const std::string reason =
        present ? "ヘルプを表示できません。" + noViewer + "（ヘルプファイルはマスタセットに含まれていません）。"
                : "ヘルプを表示できません。ヘルプファイルはマスタセットに含まれていません。また、" + noViewer + "。";
    return reason + "\n" + place;
}

}  // namespace veltro
