#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/mfc/clistview.h"

namespace veltro {

class WndProcVisitor;

// A page of the result bar: a report list whose rows each name an object of
// the delivery tree (item data, 0 for none). A double click shows the object:
// the file in the tree and the file list, or, when the row names an element,
// the element in the XML data input view.
class FindResultWnd : public CListView {
    DECLARE_DYNCREATE(FindResultWnd)
public:
    // Which occurrence of a repeated element a row refers to.
    struct RepeatInfo {
        unsigned repeatCount = 0;
        std::string repeatParent;
        unsigned parentRepeatIndex = 0;
    };

    static constexpr DWORD CREATE_STYLE = 0x50800000;

    FindResultWnd();
    ~FindResultWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    // Grid lines, full-row selection and the context-menu hook.
    void OnInitialUpdate() override;

    bool addResult(const std::string& name, const std::string& text, DWORD_PTR data);
    void clearResult();
    void setElementCol(int col) { m_elementCol = col; }
    int getElementCol() const { return m_elementCol; }
    void setDataCol(int col) { m_dataCol = col; }
    int getDataCol() const { return m_dataCol; }
    // A row that already has its information keeps it.
    void setRepeatInfo(int row, unsigned repeatCount, const std::string& repeatParent, unsigned parentRepeatIndex);
    RepeatInfo getRepeatInfo(int row) const;
    bool isData() const;

    // The index of the selected tab of the tab control holding this page.
    virtual int getSelectedTab();
    // Takes `hook` (owned) and hands back the one attached before.
    virtual WndProcVisitor* setVisitor(WndProcVisitor* hook);
    // 1 when the hook consumed the message, else 0.
    virtual LRESULT VisitorProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual bool showXMLInputView(unsigned objectId, const std::string& elementName, const RepeatInfo& info);
    virtual bool showFileListView(unsigned objectId);
    // The management file whose XML data holds the record `objectId`; 0 for none.
    virtual unsigned getControlFileObjID(unsigned objectId);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void OnDblclk(NMHDR* header, LRESULT* result);
    void OnRClick(NMHDR* header, LRESULT* result);

private:
    int m_elementCol = -1;
    int m_dataCol = -1;
    std::map<int, RepeatInfo> m_repeatInfo;
    std::unique_ptr<WndProcVisitor> m_hook;
};

}  // namespace veltro
