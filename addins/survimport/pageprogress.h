#pragma once
// The progress page of the import sheet and its observer, which starts the worker when the page
// becomes active, shows its progress, cancels it on request and has a watcher thread tell the
// application when it has ended (34824 done, 34825 cancelled, 34826 failed).

#include <memory>
#include <string>
#include <thread>

#include "addins/survimport/textprogressctrl.h"
#include "framework/kernel/observer.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cprogressctrl.h"
#include "platform/mfc/cpropertysheet.h"
#include "platform/mfc/cstatic.h"

class CPage_Progress : public CPropertyPageEx {
public:
    CPage_Progress();
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* exchange) override;

    CStatic m_text;
    CTextProgressCtrl m_progress;

private:
    CFont m_font;
};

namespace survimport {

class DataExchangeWorker;

class Page_ProgressObserver : public veltro::Observer {
public:
    Page_ProgressObserver();
    // Waits for the watcher, then lets the worker go.
    ~Page_ProgressObserver() override;

    bool update(veltro::CommandParameter* bag) override;
    unsigned getType() override { return 60; }
    virtual bool bindControls();
    // Throws brisco::PelnaCoreException without thread manager.
    virtual bool startImport();
    virtual bool cancelImport();

    // Called by the worker from its thread.
    void stepProgress();
    void setProgressText(const std::string& text);
    void setProgressRange(int low, int high);
    void resetProgress() {}

    DataExchangeWorker* worker() const { return m_worker.get(); }

private:
    void joinWatcher();

    std::unique_ptr<DataExchangeWorker> m_worker;
    std::thread m_watcher;
    CStatic* m_text = nullptr;
    CProgressCtrl* m_progress = nullptr;
};

}  // namespace survimport
