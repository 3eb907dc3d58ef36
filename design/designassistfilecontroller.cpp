/*
 * Supplies the default extension and the file filter from the library's message resources, and
 * decides whether a path carries that extension. The strings are loaded anew on each call; a
 * failed load gives an empty string, which the extension check treats as no match.
 */
#include "design/designassistfilecontroller.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/runtime/msgloader.h"
#include "design/designmodule.h"

namespace tarnel {

namespace {

constexpr unsigned EXTENSION = 24709;
constexpr unsigned FILTER = 24710;

std::string designString(unsigned id)
{
    std::string text;
    if (!brisco::MsgLoader(designModule()).loadMsg(id, text))
        return {};
    return text;
}

}  // namespace

DesignAssistFileController::DesignAssistFileController(unsigned productId) : AssistFileController(productId) {}

DesignAssistFileController::~DesignAssistFileController() = default;

std::string DesignAssistFileController::getDefaultExt()
{
    return designString(EXTENSION);
}

std::string DesignAssistFileController::getFileFilter()
{
    return designString(FILTER);
}

// The extension of a file name is compared as the file systems of the guidelines do, in either case.
bool DesignAssistFileController::checkExt(std::string path)
{
    const std::string own = getDefaultExt();
    // Only the last path component is searched, so the dot of a folder in "a.b/plan" is not taken
    // for an extension.
    const std::string name = std::filesystem::path(path).filename().string();
    const std::string::size_type dot = name.rfind('.');
    if (own.empty() || dot == std::string::npos)
        return false;
    // The piece keeps its dot, so with ".qds" as default "plan.QDS" matches, while "plan.qds.bak"
    // yields ".bak" and fails.
    const std::string extension = name.substr(dot);
    // Giving both end iterators makes a difference in length a mismatch; the casts are needed
    // because tolower is undefined for negative char values.
    return std::equal(extension.begin(), extension.end(), own.begin(), own.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace tarnel
