#pragma once
// The guide window's one view: the steps of the selected guide files as a report list that folds
// like a tree, each row with the push buttons "表示" (its help page) and "実行" (its command) laid
// over the columns "ヘルプ" and "コマンド".

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "addins/workguide/guidefile.h"
#include "framework/kernel/commandparameter.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/cimagelist.h"
#include "platform/mfc/clistview.h"

namespace workguide {

class CGuideListView;
class HelpBtn;
class CommandBtn;
struct GuideRow;

class GuideBtn : public CButton {
public:
    GuideBtn(CGuideListView& view, int id, const char* caption, int column);
    virtual void updatePosition();
    virtual CWnd* getListCtrl() const { return m_list; }
    virtual void create(CWnd* list);
    virtual GuideRow& getGuideRow() const;
    virtual int getRowIndex() const;

protected:
    CGuideListView& m_view;
    CString m_caption;
    int m_id;
    CWnd* m_list = nullptr;
    int m_column;
};

class HelpBtn : public GuideBtn {
public:
    HelpBtn(CGuideListView& view, int id) : GuideBtn(view, id, "表示", 1) {}
    void updatePosition() override;
    // HELP/<product id>/help.chm in the application folder.
    static std::string getHelpFile();
    void OnClicked();

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CommandBtn : public GuideBtn {
public:
    CommandBtn(CGuideListView& view, int id) : GuideBtn(view, id, "実行", 2) {}
    void updatePosition() override;
    void OnClicked();

    bool focusTreeObject(const GuideParam& param);
    bool focusDataElement(const GuideParam& param);
    bool prepareRowFocus(const GuideParam& param);
    // The first object of the type whose main tree node it is; 0 when none.
    static unsigned findObjectId(int objectType);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    unsigned m_objectId = 0;
    int m_commandId = 0;
    std::unique_ptr<veltro::CommandParameter> m_pending;
};

struct GuideRow {
    GuideData data;
    int row = -1;
    int fileIndex = -1;
    std::unique_ptr<HelpBtn> help;
    std::unique_ptr<CommandBtn> command;
};

class CGuideListView : public CListView {
    DECLARE_DYNCREATE(CGuideListView)

public:
    CGuideListView();
    ~CGuideListView() override;

    // The record of a step id; an id met for the first time gets an empty one.
    GuideRow& lookupItem(int id);
    void OnInitialUpdate() override;
    BOOL PreCreateWindow(CREATESTRUCT& create) override;

    void loadGuideFiles();
    void fillGuideList();
    void insertGuides(int fileIndex, XcsXmlNode node, int level, int& row);
    int insertRow(int id, GuideRow& entry, int level, int row);
    void createRow(int fileIndex, const GuideData& data, GuideRow& entry);
    void toggleRow(int row);
    void repositionButtons();
    static std::string getGuideFolder();

    int indentOf(int row);

protected:
    void OnDraw(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void select(int row);

    CImageList m_images;
    std::vector<std::unique_ptr<GuideFileOperator>> m_files;
    std::map<int, std::unique_ptr<GuideRow>> m_rows;
};

}  // namespace workguide
