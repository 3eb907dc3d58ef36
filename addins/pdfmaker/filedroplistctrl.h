#pragma once
// The file list of the PDF tool: one row per file (name, size, path, date),
// no path twice, files and folders taken from drops.

#include <cstdint>
#include <string>

#include "platform/mfc/clistctrl.h"

namespace pdfmaker {

class CFileDropListCtrl : public CListCtrl {
public:
    enum Column { NAME = 0, SIZE = 1, PATH = 2, DATE = 3 };
    // The notification code of WM_COMMAND that tells the parent a drop changed the rows.
    static constexpr unsigned short ROWS_DROPPED = 0x0F01;

    // Appends the row of a file unless its path is listed already; `needExtension`
    // passes over a path without one (as a drop does).
    int insertPathItem(const std::string& path, bool needExtension = true);
    bool isDuplicate(const std::string& path) const;
    // The files directly inside a folder; sub-folders are not entered.
    void insertFolder(const std::string& folder);
    // A dropped path: a file with an extension, a folder without one.
    void insertDropped(const std::string& path);

    void OnDropFiles(HDROP__* drop) override;

    // The four texts of a row, and a row made of them at `index`.
    struct Row {
        std::string texts[4];
    };
    Row rowAt(int index) const;
    int insertRow(int index, const Row& row);

    // "%d KB" of a size, rounded up; "%y/%m/%d" of a time.
    static std::string sizeText(std::uintmax_t bytes);
};

}  // namespace pdfmaker
