#pragma once
// Pages 3 and 4: the survey classes of the current area and the sub-classes of the current class
// in check lists; a checked or unchecked item is sent at once, and Next needs one checked.

#include "addins/survwizard/page.h"
#include "addins/survwizard/wizardcontrols.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/cpropertysheet.h"

class CPage_SelectionPage : public CPropertyPageEx {
public:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual void updateNextButton();
    CCheckListBox& list() { return m_list; }
    // While the observer shows the model's flags, the list's changes are no user's.
    void setFilling(bool filling) { m_filling = filling; }

protected:
    CPage_SelectionPage(UINT templateId, unsigned initCommand, unsigned activeCommand, unsigned checkOn,
                        unsigned checkOff);
    void DoDataExchange(CDataExchange* exchange) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override;

private:
    CCheckListBox m_list;
    SurveyOp01::CWhiteProgressCtrl m_progress;
    bool m_focusNext = false;
    bool m_filling = false;
    unsigned m_initCommand;
    unsigned m_activeCommand;
    unsigned m_checkOn;
    unsigned m_checkOff;
};

class CPage_KubunSelection : public CPage_SelectionPage {
public:
    CPage_KubunSelection();
};

class CPage_SaikubunSelection : public CPage_SelectionPage {
public:
    CPage_SaikubunSelection();
};

namespace SurveyOp01 {

class Page_SelectionObserver : public Page_Observer {
public:
    bool update(veltro::CommandParameter* bag) override;
    unsigned getType() override { return m_type; }
    virtual bool checkOn(veltro::CommandParameter* bag);
    virtual bool checkOff(veltro::CommandParameter* bag);

protected:
    explicit Page_SelectionObserver(unsigned type);
    CPage_SelectionPage* dialog();
    virtual bool initPage(veltro::CommandParameter* bag) = 0;
    virtual bool activePageOfList(veltro::CommandParameter* bag) = 0;
    // The list shows the model's flags: 2 checked and greyed, 0 and 1 as they say.
    void showFlags(const std::vector<int>& flags);

private:
    unsigned m_type;
};

class Page_KubunSelectionObserver : public Page_SelectionObserver {
public:
    Page_KubunSelectionObserver();
    bool initPage3(veltro::CommandParameter* bag);
    bool activePage3(veltro::CommandParameter* bag);

protected:
    bool initPage(veltro::CommandParameter* bag) override { return initPage3(bag); }
    bool activePageOfList(veltro::CommandParameter* bag) override { return activePage3(bag); }
};

class Page_SaikubunSelectionObserver : public Page_SelectionObserver {
public:
    Page_SaikubunSelectionObserver();
    bool initPage4(veltro::CommandParameter* bag);
    bool activePage4(veltro::CommandParameter* bag);

protected:
    bool initPage(veltro::CommandParameter* bag) override { return initPage4(bag); }
    bool activePageOfList(veltro::CommandParameter* bag) override { return activePage4(bag); }
};

}  // namespace SurveyOp01
