#pragma once
// The wizard's window: a Wizard97 sheet with the nine pages as members. Its buttons only send
// their notification to the main window; the sheet observer moves it to the page the model
// chooses, and the page code hands it the header texts it draws.

#include <string>

#include "addins/survwizard/pagegrid.h"
#include "addins/survwizard/pagekiso.h"
#include "addins/survwizard/pagekubun.h"
#include "addins/survwizard/pagefileregister.h"
#include "addins/survwizard/pageinfoinput.h"
#include "addins/survwizard/pageinforegister.h"
#include "addins/survwizard/pagewelcome.h"
#include "addins/survwizard/wizardcontrols.h"
#include "platform/mfc/cpropertysheet.h"

class CGrid;

class CSurveyOptionSheet : public CPropertySheetEx {
public:
    CSurveyOptionSheet(UINT captionId, CWnd* parent, UINT selectPage, HBITMAP watermark, HPALETTE palette,
                       HBITMAP header);
    ~CSurveyOptionSheet() override;

    virtual void setHeaderTitle(std::string title) { m_title = std::move(title); }
    virtual void setHeaderSubTitle(std::string subTitle) { m_subTitle = std::move(subTitle); }
    // Lines of a header text: before and after the two characters backslash and n.
    virtual int splitHeaderText(std::string text, std::string& first, std::string& second);
    // The attribute grid of the page on show when that is page 2 or 6; null otherwise.
    CGrid* getActiveGrid();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* message) override;
    const std::string& headerTitle() const { return m_title; }
    const std::string& headerSubTitle() const { return m_subTitle; }

    SurveyOp01::CFlatButton m_helpButton;
    CPage_Welcome m_page0;
    CPage_KisoInfoRegister m_page1;
    CPage_KuikiRegister m_page2;
    CPage_KubunSelection m_page3;
    CPage_SaikubunSelection m_page4;
    CPage_SaikubunInfoRegister m_page5;
    CPage_SaikubunInfoInput m_page6;
    CPage_FileRegister m_page7;
    CPage_Finish m_page8;

protected:
    void OnPaint() override;
    void OnSysCommand(UINT id, LPARAM lParam) override;

private:
    std::string m_title;
    std::string m_subTitle;
    CFont m_titleFont;
    CFont m_subTitleFont;
};
