#pragma once
// The document list (name, modification time, path; no path twice; files and folders taken
// from drops) and the result log of the Office property editor.

#include <string>

#include "platform/mfc/clistctrl.h"

namespace officeprops {

class CListCtrlFiles : public CListCtrl {
public:
    enum Column { NAME = 0, DATE = 1, PATH = 2 };

    // Appends the document unless it is listed already or read-only (which is told).
    bool addFile(const std::string& path);
    // The files directly inside a folder whose names hold a dot; sub-folders are not entered.
    void addFolder(const std::string& folder);

    void OnDropFiles(HDROP__* drop) override;

    // A header click: sorts by the column, then turns that column's direction.
    void sortBy(int column);
    // The ordering of two keys of a column: <0, 0, >0.
    static int compareKeys(int column, const std::string& a, const std::string& b);

private:
    void moveRowDown(int row);

    // 1: the next sort is ascending; by column (name, date, path).
    int m_ascending[3] = {1, 1, 1};
};

class CListCtrlLog : public CListCtrl {
public:
    void addSuccess(const std::string& path);
    // A document left unchanged, with the reason.
    void addFailure(const std::string& path, const std::string& reason);
    // The rows joined by CR LF, none after the last.
    std::string allText() const;
    // Puts all rows on the clipboard as text; nothing when it cannot be opened.
    void copyAll();

    void OnContextMenu(CWnd* window, CPoint point) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

}  // namespace officeprops
