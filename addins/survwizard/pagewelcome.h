#pragma once
// The welcome and finish pages: three texts of the wizard's text master beside the watermark.

#include "addins/survwizard/page.h"
#include "addins/survwizard/wizardcontrols.h"
#include "platform/mfc/cpropertysheet.h"

// The two text pages differ in their template, their ids and the buttons they offer.
class CPage_TextPage : public CPropertyPageEx {
public:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    SurveyOp01::CFontStatic& text(int index) { return m_texts[index]; }

protected:
    CPage_TextPage(UINT templateId, int firstText, unsigned initCommand, unsigned activeCommand, DWORD buttons);
    void DoDataExchange(CDataExchange* exchange) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override;

private:
    SurveyOp01::CFontStatic m_texts[3];
    int m_firstText;
    unsigned m_initCommand;
    unsigned m_activeCommand;
    DWORD m_buttons;
};

class CPage_Welcome : public CPage_TextPage {
public:
    CPage_Welcome();
};

class CPage_Finish : public CPage_TextPage {
public:
    CPage_Finish();
};

namespace SurveyOp01 {

// Sets the page's three texts from the master's "文字列" entries of the guideline.
class Page_TextObserver : public Page_Observer {
public:
    bool update(veltro::CommandParameter* bag) override;

protected:
    Page_TextObserver(unsigned type, int firstText, unsigned initCommand, unsigned activeCommand);
    virtual bool initTexts(veltro::CommandParameter* bag);
    unsigned getType() override { return m_type; }

private:
    unsigned m_type;
    int m_firstText;
    unsigned m_initCommand;
    unsigned m_activeCommand;
};

class Page_WelcomeObserver : public Page_TextObserver {
public:
    Page_WelcomeObserver();
    bool initWelcome(veltro::CommandParameter* bag) { return initTexts(bag); }
};

class Page_FinishObserver : public Page_TextObserver {
public:
    Page_FinishObserver();
    bool initFinish(veltro::CommandParameter* bag) { return initTexts(bag); }
};

}  // namespace SurveyOp01
