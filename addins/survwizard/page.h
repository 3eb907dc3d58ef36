#pragma once
// What every wizard page does: the sheet caption and header texts, the Back and Next buttons,
// the position bar and counter, the record commands (virtual file, removal, XML update) and the
// check of one element; and the base of the page observers that hold it.

#include <string>

#include "framework/kernel/observer.h"

class CWnd;

namespace brisco {
class IPelna;
}

namespace SurveyOp01 {

class SurveyOptionSheetSubject;

// A wizard command to the application's main window; the bag stays the caller's.
void sendToMainWindow(unsigned command, veltro::CommandParameter* bag = nullptr);
// Enables or disables a button of the sheet; a focused button that is disabled hands the
// focus to the tab stop after it (Cancel after Next) first.
void setSheetButton(CWnd* sheet, int id, bool enabled);

class Page {
public:
    virtual ~Page() = default;
    virtual bool setPageTitle(unsigned pageType);
    virtual bool enableWizardButtons();
    virtual bool showProgress();
    virtual bool createVirtualFile(brisco::IPelna* parent);
    virtual bool deleteFile(brisco::IPelna* object);
    // Runs the XML update unless the record holds the value already.
    virtual bool updateXmlData(brisco::IPelna* object, const std::string& element, const std::string& data);
    virtual bool init(CWnd* sheet, SurveyOptionSheetSubject* model);
    // Checks the element against its guideline and shows the findings; true when there were some.
    virtual bool checkXmlData(brisco::IPelna* object, const std::string& element);
    virtual bool isInputCheck();

private:
    CWnd* m_sheet = nullptr;
    SurveyOptionSheetSubject* m_model = nullptr;
};

class Page_Observer : public veltro::Observer {
public:
    bool update(veltro::CommandParameter*) override { return true; }
    unsigned getType() override { return 0; }
    virtual bool createVirtualFile(brisco::IPelna* parent);
    virtual bool deleteFile(brisco::IPelna* object);
    virtual bool updateXmlData(brisco::IPelna* object, const std::string& element, const std::string& data);
    // The activation every page runs: caption, header, buttons and progress.
    bool activePage(veltro::CommandParameter* bag);

protected:
    SurveyOptionSheetSubject* model();
    Page& page() { return m_page; }

private:
    Page m_page;
};

}  // namespace SurveyOp01
