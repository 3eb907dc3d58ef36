#pragma once
// Page 1: the advice number and the name of the product specification document (製品仕様書) or
// work rules of the SURVEY management record, with the master's example texts beside them. An
// input the record's guideline has no element for is not asked: the page says that it is not kept.

#include "addins/survwizard/page.h"
#include "addins/survwizard/wizardcontrols.h"
#include "platform/mfc/cpropertysheet.h"

class CPage_KisoInfoRegister : public CPropertyPageEx {
public:
    CPage_KisoInfoRegister();
    virtual void setTargetID(unsigned id) { m_targetId = id; }
    virtual void focusNextOnce();
    unsigned targetID() const { return m_targetId; }
    // Which of the two inputs the record can keep; the others are disabled and named in the note.
    void setKept(bool jyogen, bool specName);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    SurveyOp01::CUpdateButton m_given;
    SurveyOp01::CUpdateButton m_none;
    SurveyOp01::CUpdateEdit m_jyogen;
    SurveyOp01::CUpdateEdit m_specName;
    SurveyOp01::CStaticEdit m_jyogenExample;
    SurveyOp01::CStaticEdit m_specExample;
    SurveyOp01::CWhiteProgressCtrl m_progress;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override;

private:
    void sendValue(unsigned command, const std::string& value, int check);
    void valueLeft(int control);
    void focusGained(int control);
    void choose(int radio);
    void updateNextButton();
    unsigned m_targetId = 0;
    bool m_focusNext = false;
    bool m_jyogenKept = true;
    bool m_specKept = true;
};

namespace SurveyOp01 {

class Page_KisoInfoRegisterObserver : public Page_Observer {
public:
    bool update(veltro::CommandParameter* bag) override;
    unsigned getType() override { return KISO_TYPE; }
    virtual bool initPage1(veltro::CommandParameter* bag);
    virtual bool activePage1(veltro::CommandParameter* bag);
    virtual bool jyogenUpdate(veltro::CommandParameter* bag);
    virtual bool nameUpdate(veltro::CommandParameter* bag);
    virtual bool setRadioButton(int which);

private:
    static constexpr unsigned KISO_TYPE = 51;
    CPage_KisoInfoRegister* dialog();
};

}  // namespace SurveyOp01
