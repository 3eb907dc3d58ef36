#pragma once
// Page 5: how many information records the current sub-class gets (one, or 2 to 35). Next
// brings the sub-class's list to that number, adding virtual records in the class's folder or
// removing them from the end, and fills the identifying elements of each new record.

#include "addins/survwizard/page.h"
#include "addins/survwizard/wizardcontrols.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cpropertysheet.h"

class CPage_SaikubunInfoRegister : public CPropertyPageEx {
public:
    CPage_SaikubunInfoRegister();
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* message) override;
    // The number of records chosen: 1 for the one-record choice, 0 with no entry selected.
    virtual int getInfoCount();
    CComboBox& count() { return m_count; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override;

private:
    SurveyOp01::CFontStatic m_text;
    SurveyOp01::CStaticEdit m_example;
    CComboBox m_count;
    SurveyOp01::CWhiteProgressCtrl m_progress;
    bool m_focusNext = false;
};

namespace SurveyOp01 {

class Page_SaikubunInfoRegisterObserver : public Page_Observer {
public:
    bool update(veltro::CommandParameter* bag) override;
    unsigned getType() override { return 55; }
    virtual bool initPage5(veltro::CommandParameter* bag);
    virtual bool activePage5(veltro::CommandParameter* bag);
    virtual bool onVirtualFileRegister(veltro::CommandParameter* bag);
    virtual bool afterNext(veltro::CommandParameter* bag);
    // kind 1: several records, 2: one; fixed is the number of records the wizard did not make.
    virtual bool setRadioButton(int kind, int fixedCount);

private:
    CPage_SaikubunInfoRegister* dialog();
};

}  // namespace SurveyOp01
