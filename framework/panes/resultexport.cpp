/*
 * Hands text out in two ways: as a Shift-JIS file, optionally at a path the user picks, and as a
 * clipboard block. The file text is converted completely in memory before the file is opened, so a
 * failed conversion leaves an existing file as it was.
 */
#include "framework/panes/resultexport.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/clipboard.h"
#include "platform/text/cp932.h"
#include "platform/win/globalmemory.h"

namespace veltro {

namespace {

constexpr DWORD SAVE_FLAGS = 0x1A04;
constexpr const char* CSV_FILTER = "CSV（カンマ区切り）(*.csv)|*.csv|";

}  // namespace

bool writeShiftJisText(const std::string& path, const std::string& text)
{
    std::string lines;
    lines.reserve(text.size() + text.size() / 16);
    // Checking the whole text once spares the check of each character in the usual case where
    // everything can be encoded.
    const bool encodable = cp932::isEncodable(text);
    for (std::string_view character : cp932::characters(text)) {
        // "a\nb" becomes "a\r\nb"; the line feed itself is appended below like any other
        // character.
        if (character == "\n")
            lines += '\r';
        if (encodable || cp932::isEncodable(character))
            lines.append(character);
        else
            lines += '?';
    }
    const std::optional<std::string> bytes = cp932::fromUtf8(lines);
    if (!bytes)
        return false;
    // Binary mode keeps the stream from translating the line ends a second time.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    return static_cast<bool>(file);
}

bool copyTextToClipboard(HWND owner, const std::string& text)
{
    if (!OpenClipboard(owner))
        return false;
    EmptyClipboard();
    // One byte more than the text, for the terminating NUL that CF_TEXT requires.
    if (HGLOBAL block = GlobalAlloc(GMEM_DDESHARE, text.size() + 1)) {
        if (auto* bytes = static_cast<char*>(GlobalLock(block))) {
            std::memcpy(bytes, text.c_str(), text.size() + 1);
            GlobalUnlock(block);
            // On success the system owns the block and it must not be freed here; on failure it is
            // still ours.
            if (!SetClipboardData(CF_TEXT, block))
                GlobalFree(block);
        } else {
            GlobalFree(block);
        }
    }
    CloseClipboard();
    return true;
}

bool saveCsvAskingPath(CWnd* owner, const std::string& text)
{
    CFileDialog dialog(FALSE, ".CSV", nullptr, SAVE_FLAGS, CSV_FILTER, owner);
    // Cancelling ends here, before any file is touched.
    if (dialog.DoModal() != IDOK)
        return false;
    return writeShiftJisText(std::string(dialog.GetPathName()), text);
}

}  // namespace veltro
