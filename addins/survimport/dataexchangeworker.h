#pragma once
// The worker of one import: it checks the project's guidelines against the exchange definition
// (master 401), then reads the exchange files of the load folder with the reader while the sheet
// shows its progress page. The reading runs on the worker thread; every call into the import
// model (and so every command it runs and the windows' answers to them) runs on the
// user-interface thread, where the project's windows live, while the worker waits.

#include <atomic>
#include <memory>

#include "addins/survimport/dataexchangethread.h"
#include "framework/kernel/threadbase.h"

namespace survimport {

class Page_ProgressObserver;
class SurveyDataExchangeSubject;

class DataExchangeWorker : public veltro::ThreadBase {
public:
    enum Status { COMPLETED = 0, CANCELLED = 1, FAILED = 2 };

    DataExchangeWorker();
    ~DataExchangeWorker() override;

    void setProgressObserver(Page_ProgressObserver* observer) { m_observer = observer; }
    void setModel(SurveyDataExchangeSubject* model);

    unsigned ThreadFunc() override;
    std::string KillThreadMessage() override;
    unsigned procEnd() override;
    void setMessage(std::string text) override;
    virtual void stepProgress();

    // False (with a row) when master 401 cannot be read; sets which parts of the files are read.
    bool checkExchangeMaster();
    int status() const { return m_status; }
    // Waits up to `milliseconds` for the end of ThreadFunc; true once it has ended.
    bool waitEnded(DWORD milliseconds);
    bool indexDataEnabled() const { return m_indexEnabled; }
    bool surveyDataEnabled() const { return m_surveyEnabled; }

private:
    class GuiModel;
    // Hands a cancel the user asked for to the reader; called before every model call.
    void pollCancel();

    std::atomic<int> m_status{COMPLETED};
    Page_ProgressObserver* m_observer = nullptr;
    SurveyDataExchangeSubject* m_model = nullptr;
    std::unique_ptr<GuiModel> m_guiModel;
    std::unique_ptr<DataExchangeThread> m_reader;
    bool m_indexEnabled = true;
    bool m_surveyEnabled = true;
    HANDLE m_ended;
};

}  // namespace survimport
