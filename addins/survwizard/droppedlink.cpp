/*
 * Resolves a dropped path in two steps: a symbolic link is followed to its end, and only a path
 * that is no link is tried as a desktop entry. When neither yields a target, the dropped path
 * comes back unchanged.
 */
#include "addins/survwizard/droppedlink.h"

#include <QUrl>

#include <cstdint>
#include <fstream>
#include <system_error>

namespace SurveyOp01 {

namespace {

// An entry is a few short lines: a larger file is read no further than this.
constexpr std::uintmax_t LONGEST_ENTRY = 64 * 1024;

}  // namespace

std::string desktopLinkTarget(const std::filesystem::path& path)
{
    std::error_code error;
    // The suffix is tested first, so other files are not measured or opened.
    if (path.extension() != ".desktop" || std::filesystem::file_size(path, error) > LONGEST_ENTRY || error)
        return {};
    std::ifstream in(path, std::ios::binary);
    std::string line;
    bool inEntry = false;
    bool link = false;
    std::string url;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[') {
            // Keys count only inside this group; a URL= line under another heading is ignored.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry)
            continue;
        if (line == "Type=Link")
            link = true;
        else if (line.rfind("URL=", 0) == 0)
            url = line.substr(4);
    }
    // Tested after the loop because Type=Link may stand below the URL line.
    if (!link)
        return {};
    const QUrl address(QString::fromUtf8(url));
    // An address that is not a local file counts as no target.
    return address.isLocalFile() ? address.toLocalFile().toStdString() : std::string();
}

std::string droppedTarget(const std::string& dropped)
{
    std::error_code error;
    const std::filesystem::path path(dropped);
    if (std::filesystem::is_symlink(path, error)) {
        const std::filesystem::path target = std::filesystem::canonical(path, error);
        return error ? dropped : target.string();
    }
    const std::string linked = desktopLinkTarget(path);
    return linked.empty() ? dropped : linked;
}

}  // namespace SurveyOp01
