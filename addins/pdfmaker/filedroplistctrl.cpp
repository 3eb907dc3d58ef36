/*
 * Fills the list from given or dropped paths. A drop is split into its paths, each is taken as a
 * file or a folder by whether its name has an extension, and both routes end in insertPathItem,
 * which refuses duplicates and builds the column texts. The control's cells are the only store of
 * the rows: the duplicate check and rowAt read them back.
 */
#include "addins/pdfmaker/filedroplistctrl.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "platform/text/cp932.h"
#include "platform/win/dropfiles.h"

namespace pdfmaker {

namespace fs = std::filesystem;

namespace {

std::string dateText(const fs::path& path)
{
    struct stat info {};
    // A failed stat leaves the date blank; the row is still added.
    if (::stat(path.c_str(), &info) != 0)
        return {};
    std::tm local{};
    localtime_r(&info.st_mtime, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%y/%m/%d", &local);
    return text;
}

}  // namespace

std::string CFileDropListCtrl::sizeText(std::uintmax_t bytes)
{
    // Adding 1023 before dividing rounds up: 1 byte gives 1 KB, 1024 give 1, 1025 give 2, and 0
    // stays 0.
    return std::to_string((bytes + 1023) / 1024) + " KB";
}

bool CFileDropListCtrl::isDuplicate(const std::string& path) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        if (cp932::equalsNoCase(GetItemText(i, PATH).GetString(), path))
            return true;
    }
    return false;
}

int CFileDropListCtrl::insertPathItem(const std::string& path, bool needExtension)
{
    const fs::path file(path);
    if (isDuplicate(path) || (needExtension && !file.has_extension()))
        return 0;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    Row row;
    row.texts[NAME] = cp932::toUpper(file.filename().string());
    // On failure file_size returns the largest value of its type, so the error case is shown as 0
    // KB.
    row.texts[SIZE] = sizeText(error ? 0 : size);
    // The path is kept as written: on a case-sensitive file system an upper-cased
    // path names another file.
    row.texts[PATH] = path;
    row.texts[DATE] = dateText(file);
    insertRow(GetItemCount(), row);
    return 0;
}

void CFileDropListCtrl::insertFolder(const std::string& folder)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_directory(error))
            insertPathItem(entry.path().string());
    }
}

void CFileDropListCtrl::insertDropped(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || (!fs::is_directory(status) && !fs::is_regular_file(status)))
        return;
    if (fs::path(path).has_extension())
        insertPathItem(path);
    else
        insertFolder(path);
}

void CFileDropListCtrl::OnDropFiles(HDROP__* drop)
{
    // Index 0xFFFFFFFF asks for the number of dropped paths.
    const UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // The reported length leaves out the terminator, so one more byte is reserved for it and
        // cut off afterwards.
        std::string path(DragQueryFile(drop, i, nullptr, 0) + 1, '\0');
        DragQueryFile(drop, i, path.data(), static_cast<UINT>(path.size()));
        path.resize(path.size() - 1);
        insertDropped(path);
    }
    // Releases the drop handle, so it must follow the last query.
    DragFinish(drop);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), ROWS_DROPPED), 0);
}

CFileDropListCtrl::Row CFileDropListCtrl::rowAt(int index) const
{
    Row row;
    for (int column = 0; column < 4; ++column)
        row.texts[column] = GetItemText(index, column).GetString();
    return row;
}

int CFileDropListCtrl::insertRow(int index, const Row& row)
{
    // The remaining columns use the index InsertItem returns, which may differ from the requested
    // one.
    const int inserted = InsertItem(index, row.texts[NAME].c_str());
    for (int column = 1; column < 4; ++column)
        SetItemText(inserted, column, row.texts[column].c_str());
    return inserted;
}

}  // namespace pdfmaker
