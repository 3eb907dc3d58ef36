#pragma once
// Page 7: the result files of the current information record. The upper list holds the results
// that the class master defines for the sub-class (work, data or other results); files dropped
// on an entry are registered under its result-name record, which the page makes for a result's
// first file; the lower list shows the selected result's files, which the delete button
// removes. The Explorer button opens the desktop's file manager to drag files from.

#include <string>

#include "addins/survwizard/page.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardcontrols.h"
#include "platform/mfc/cimagelist.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/cpropertysheet.h"
#include "platform/mfc/cstatic.h"

class CPage_FileRegister : public CPropertyPageEx {
public:
    CPage_FileRegister();
    SurveyOp01::CFileDropIconList& resultList() { return m_results; }
    CListCtrl& fileList() { return m_files; }
    SurveyOp01::CFlatButton& button(int id) { return id == SurveyOp01::IDC_DELETE_FILES ? m_delete : m_explorer; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The drop callback of the result list: true when the file is registered under the entry.
    bool dropFileCallback(SurveyOp01::CFileDropIconList* list, const std::string& path, int kind, int index);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override;
    virtual void OnButtonDelete();
    virtual void OnButtonExplorer();

private:
    // The delete button follows the file list's selection; `pressed`: it was just pressed.
    void enableDelete(bool pressed = false);
    SurveyOp01::CFileDropIconList m_results;
    // Files dropped on it go to the selected result.
    SurveyOp01::CFileDropIconList m_files;
    SurveyOp01::CFlatButton m_delete;
    SurveyOp01::CFlatButton m_explorer;
    SurveyOp01::CWhiteProgressCtrl m_progress;
    CStatic m_legend[3];
    CImageList m_images;
    bool m_focusNext = false;
    // A drop beside the results was told of: its files are told of once, after the drop.
    bool m_besideToldOf = false;
};

namespace SurveyOp01 {

class Page_FileRegisterObserver : public Page_Observer {
public:
    bool update(veltro::CommandParameter* bag) override;
    unsigned getType() override { return 57; }
    virtual bool initPage7(veltro::CommandParameter* bag);
    virtual bool activePage7(veltro::CommandParameter* bag);
    virtual bool onDropFile(veltro::CommandParameter* bag);
    virtual bool onDeleteFile(veltro::CommandParameter* bag);
    virtual bool onSelectSeikaname(veltro::CommandParameter* bag);
    virtual bool onVirtualFileRegister(veltro::CommandParameter* bag);
    virtual bool onFileRegister(veltro::CommandParameter* bag);
    virtual bool onFileRemove(veltro::CommandParameter*) { return true; }
    virtual bool appendFileList(brisco::IPelna* file);
    virtual bool createFile(int index, std::string path);
    virtual bool reloadSeikaFileList(int index);

private:
    CPage_FileRegister* dialog();
    int m_shown = -1;
};

}  // namespace SurveyOp01
