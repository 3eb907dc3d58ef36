#pragma once
// The import sheet: the progress page while the worker reads, then the report page. Its buttons
// and keys only send notifications to the main window; the sheet observer moves it to the report
// page when the worker has ended and, as it closes, commits the import or undoes it.

#include <string>

#include "addins/survimport/pageprogress.h"
#include "addins/survimport/pagereport.h"
#include "framework/kernel/observer.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cpropertysheet.h"

class CSurveyDataExchangeSheet : public CPropertySheetEx {
public:
    CSurveyDataExchangeSheet(UINT captionId, CWnd* parent, UINT selectPage, HBITMAP watermark, HPALETTE palette,
                             HBITMAP header);
    ~CSurveyDataExchangeSheet() override;

    // Stored only: the next paint of the header shows it.
    virtual void setHeaderText(std::string text) { m_headerText = std::move(text); }
    const std::string& headerText() const { return m_headerText; }
    void setAutoClose(bool autoClose) { m_autoClose = autoClose; }
    bool isAutoClose() const { return m_autoClose; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* message) override;

    CPage_Progress m_progressPage;
    CPage_Report m_reportPage;

protected:
    void OnPaint() override;
    void OnSysCommand(UINT id, LPARAM lParam) override;

private:
    bool m_autoClose = false;
    std::string m_headerText;
    CFont m_headerFont;
};

namespace survimport {

class SurveyDataExchangeSubject;

// The shell's folder choice of where the survey results are stored: 1 chosen (the path copied
// into the buffer when it fits), 2 cancelled.
int browseResultFolder(CWnd* owner, const char* startFolder, char* answer, int size);

class SurveyDataExchangeSheetObserver : public veltro::Observer {
public:
    bool update(veltro::CommandParameter* bag) override;
    unsigned getType() override { return 62; }

    virtual bool cancelSheet(veltro::CommandParameter* bag);
    virtual bool abortSheet(veltro::CommandParameter* bag);
    virtual bool finishSheet(veltro::CommandParameter* bag);

protected:
    bool showResult();
    bool showErrorLog();
    SurveyDataExchangeSubject* model();
    CSurveyDataExchangeSheet* sheet();
};

}  // namespace survimport
