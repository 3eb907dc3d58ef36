#pragma once
#include <memory>
#include <string>

#include "platform/mfc/cgrid.h"
#include "platform/mfc/crebar.h"
#include "platform/mfc/cview.h"

namespace brisco {
class MasterData;
}

namespace veltro {

class CommandParameter;

// The file list of one folder: one grid row per file, the file name, one
// column per element of the files' records, then size, date and path. The
// pane changes nothing itself: every change leaves as a command to the main
// window, and its observer fills and refreshes the grid.
//
// Grid layout (kept by the observer): row 0 the titles, RowData(0) the listed
// folder; rows 1.. the files, RowData their object ids; column 0 the file name;
// element columns titled by the element name with ColData its input form; the
// last three columns size, date and path.
class FileListWnd : public CView {
    DECLARE_DYNCREATE(FileListWnd)
public:
    enum SCROLL_DIRECTION { UPWARD = 0, DOWNWARD = 1 };
    // Input forms of an element column.
    enum : unsigned { FREE_TEXT = 0, LIST = 1, READ_ONLY = 2, LIST_OR_TEXT = 3 };
    static constexpr UINT GRID_ID = 1002;

    FileListWnd();
    ~FileListWnd() override;

    CGrid& getGrid() { return m_grid; }
    CReBar* getReBar() { return &m_rebar; }

    virtual bool setSortAction();
    virtual bool setDropDownList(unsigned id, long col);
    virtual bool scrollFileList(long row, SCROLL_DIRECTION direction);
    virtual bool isVisitorCell();
    virtual bool isRepeatDataCell();
    virtual void setInputMode();
    virtual bool setEmptyString(long row1, long row2, long col1, long col2);
    virtual unsigned getInputForm(long row, long col);
    virtual bool isDataChanged(unsigned id, std::string element, std::string data);
    // The first file's cell of the element's column becomes the cursor, scrolled into view.
    void showElement(const std::string& element);

    void OnDraw(CDC* dc) override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnWindowPosChanging(WINDOWPOS* position) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnContextMenu(CWnd* window, CPoint point) override;
    void OnDestroy() override;

    void OnBeforeMouseDown(short button, short shift, long x, long y, bool& cancel);
    void OnMouseDownFilelist(short button, short shift, long x, long y);
    void OnMouseUpFilelist(short button, short shift, long x, long y);
    void OnAfterSelChangeFilelist(long oldRow, long oldCol, long newRow, long newCol);
    void OnComboDropDown(long row, long col);
    void OnComboCloseUpFilelist(long row, long col, bool& finishEdit);
    void OnBeforeEditFilelist(long row, long col, bool& cancel);
    void OnAfterEditFileList(long row, long col);
    void OnDblClickFileList();
    void OnAfterScrollFileList(long oldTopRow, long oldLeftCol, long newTopRow, long newLeftCol);

private:
    unsigned idOf(long row) const;
    std::string titleOf(long col) const;
    // The element item of the current cell's column in the schema of its file; false: none.
    bool currentItemHas(bool (*test)(const brisco::MasterData& item));
    // The input rule of an element; the answered bag, or null when nobody answered.
    std::unique_ptr<CommandParameter> askInputRule(unsigned id, const std::string& element);
    void bindEvents();

    CGrid m_grid;
    CReBar m_rebar;
    bool m_drag = false;
    long m_anchor = 0;
    bool m_dropDown = false;
};

}  // namespace veltro
