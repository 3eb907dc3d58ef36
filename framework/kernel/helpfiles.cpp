#include "framework/kernel/helpfiles.h"

#include <filesystem>
#include <system_error>

#include "core/runtime/coremain.h"
#include "platform/win/path.h"

namespace veltro {

std::string helpFilePath(unsigned productId, const std::string& name)
{
    const std::string help = pelna::path::join(brisco::CoreMain::getApplicationPath(), "HELP");
    return pelna::path::join(pelna::path::join(help, std::to_string(productId)), name);
}

std::string helpNotShownText(const std::string& file, const std::string& place)
{
    std::error_code error;
    const bool present = std::filesystem::is_regular_file(file, error);
    const std::string reason = present ? "ヘルプを表示できません。この環境にはヘルプファイルを表示するビューアがありません。"
                                       : "ヘルプを表示できません。ヘルプファイルはマスタセットに含まれていません。";
    return reason + "\n" + place;
}

}  // namespace veltro
