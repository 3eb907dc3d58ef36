/*
 * Runs a DataExchangeThread import on a worker thread and carries its model calls back to the
 * user-interface thread. setModel comes first, since it builds the reader and connects it to the
 * progress observer. ThreadFunc then checks the exchange definition, copies the two enabled flags
 * to the reader, runs the import and turns the outcome into a status. The reader writes to
 * GuiModel, which looks for a cancel at each call before it passes the call on. m_ended is
 * signalled at the end of ThreadFunc, for waitEnded.
 */
#include "addins/survimport/dataexchangeworker.h"

#include <optional>
#include <string>
#include <vector>

#include "addins/survimport/exchangemodel.h"
#include "addins/survimport/pageprogress.h"
#include "addins/survimport/surveydataexchangesubject.h"
#include "addins/survimport/survimportids.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/commandprogress.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/kernel.h"

namespace survimport {

// The model as the reader sees it: each call made on the user-interface thread.
class DataExchangeWorker::GuiModel : public ExchangeModel {
public:
    explicit GuiModel(DataExchangeWorker& worker) : m_worker(worker) {}

    int SetErrorLog(const char* fileName, const char* kind, const char* item, const char* application,
                    const char* remarks) override
    {
        return call([&] { return model().SetErrorLog(fileName, kind, item, application, remarks); });
    }
    void SetErrorTitle(const std::string& fileName, const std::string& applicationName) override
    {
        call([&] { model().SetErrorTitle(fileName, applicationName); return 0; });
    }
    void SetSaikubunErrorIndex(int index) override
    {
        call([&] { model().SetSaikubunErrorIndex(index); return 0; });
    }
    void SetFileList(const std::string& path) override
    {
        call([&] { model().SetFileList(path); return 0; });
    }
    int GetFileList(std::vector<std::string>& out) override
    {
        return call([&] { return model().GetFileList(out); });
    }
    void BeginIndexD() override { call([&] { model().BeginIndexD(); return 0; }); }
    bool SetIndexD(const std::string& tag, const std::string& value) override
    {
        return call([&] { return model().SetIndexD(tag, value) ? 1 : 0; }) != 0;
    }
    void EndIndexD() override { call([&] { model().EndIndexD(); return 0; }); }
    bool SetSurveyKiso(const std::string& tag, const std::string& value) override
    {
        return call([&] { return model().SetSurveyKiso(tag, value) ? 1 : 0; }) != 0;
    }
    void BeginBasyo() override { call([&] { model().BeginBasyo(); return 0; }); }
    bool SetSurveyBasyo(const std::string& tag, const std::string& value) override
    {
        return call([&] { return model().SetSurveyBasyo(tag, value) ? 1 : 0; }) != 0;
    }
    void EndBasyo() override { call([&] { model().EndBasyo(); return 0; }); }
    void BeginSeika() override { call([&] { model().BeginSeika(); return 0; }); }
    bool SetSurveySeika(const std::string& tag, const std::string& value) override
    {
        return call([&] { return model().SetSurveySeika(tag, value) ? 1 : 0; }) != 0;
    }
    void EndSeika() override { call([&] { model().EndSeika(); return 0; }); }

private:
    // Looked up at each call, so a model given later through setModel is used without a new
    // GuiModel. The pointer must not be null by then; ThreadFunc tests it before the import
    // starts.
    SurveyDataExchangeSubject& model() { return *m_worker.m_model; }
    template <class F>
    int call(F&& body)
    {
        // Makes each model call a point where a cancel is noticed. The call itself still goes
        // through; the reader stops at its own next test.
        m_worker.pollCancel();
        int answer = 0;
        // body and answer are captured by reference, so this relies on runOnGui coming back after
        // the body has run. Calls without a result return 0 and bool results travel as 1 or 0, so
        // that one template serves them all.
        pelna::mfc::runOnGui([&] { answer = body(); });
        return answer;
    }

    DataExchangeWorker& m_worker;
};

// The worker is still being built when GuiModel receives it, so GuiModel may keep the reference
// but not use it yet. The event is manual-reset and starts unsignalled: once set, it lets waits
// through until it is reset.
DataExchangeWorker::DataExchangeWorker()
    : m_guiModel(std::make_unique<GuiModel>(*this)), m_ended(CreateEvent(nullptr, TRUE, FALSE, nullptr))
{
}

DataExchangeWorker::~DataExchangeWorker()
{
    // ThreadFunc signals m_ended as it ends, so the thread must have stopped before the handle is
    // closed.
    stopAndWait();
    CloseHandle(m_ended);
}

void DataExchangeWorker::setModel(SurveyDataExchangeSubject* model)
{
    m_model = model;
    // The new reader starts with a clear cancel flag, a running status and no unparsed files. The
    // old one is destroyed here, so this must not be called during an import.
    m_reader = std::make_unique<DataExchangeThread>(*m_guiModel);
    m_reader->setMessageHandler([this](const std::string& text) { setMessage(text); });
    m_reader->setStepHandler([this] { stepProgress(); });
    m_reader->setRangeHandler([this](int total) {
        if (m_observer)
            m_observer->setProgressRange(0, total);
    });
}

void DataExchangeWorker::pollCancel()
{
    // Passes the request one way, from the worker's cancel state to the reader's flag. Before
    // setModel there is no reader to tell.
    if (m_reader && isCancelled())
        m_reader->cancel();
}

unsigned DataExchangeWorker::ThreadFunc()
{
    waitStart();
    Sleep(30);
    // Stands if the import and the validation succeed. Below, done with a cancelled reader turns
    // it into CANCELLED, and anything not done into FAILED.
    m_status = COMPLETED;
    bool done = false;
    if (m_model && m_reader) {
        bool checked = false;
        // The import's commands run as one batch for the status bar.
        std::optional<veltro::commandprogress::Batch> batch;
        // The batch is made and dropped on the user-interface thread but has to last through the
        // import in between, which is why the optional lives outside the lambdas.
        pelna::mfc::runOnGui([&] {
            batch.emplace();
            checked = checkExchangeMaster();
        });
        // The flags are worked out by checkExchangeMaster, so they can be copied only after it has
        // run.
        m_reader->setIndexDataEnabled(m_indexEnabled);
        m_reader->setSurveyDataEnabled(m_surveyEnabled);
        // A cancelled import also answers true, so the validation runs then as well. If that gives
        // false, the run ends as FAILED and not as CANCELLED.
        if (checked && m_reader->importFiles(m_model->GetLoadPath())) {
            pelna::mfc::runOnGui([&] { done = m_model->IsExchangeValidate(); });
        }
        pelna::mfc::runOnGui([&] { batch.reset(); });
        if (done && m_reader->status() == DataExchangeThread::Status::Cancelled)
            m_status = CANCELLED;
    }
    if (!done)
        m_status = FAILED;
    procEnd();
    // Set after the status is settled and the progress is reset, so that a waiting caller finds
    // both done.
    SetEvent(m_ended);
    return 0;
}

// ThreadFunc calls this inside runOnGui, so it writes to m_model directly and not through
// GuiModel. It answers false when the definition cannot be loaded. A part without a match is
// switched off with a row, and the import goes on with the other.
bool DataExchangeWorker::checkExchangeMaster()
{
    const std::string folder = m_model->GetLoadPath();
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::CommonMasterOperator definition(
        masters->getMaster({brisco::CoreMain::getActiveProductID(), EXCHANGE_DEFINITION_MASTER}), false);
    if (!definition.initData()) {
        m_model->SetErrorLog(folder.c_str(), "不明なエラー", "", "",
                             "測量成果情報の交換用マスタファイルを正常に取込めませんでした。");
        return false;
    }
    // Which part of the files the project's guideline has a definition for: the management
    // file's own type, or for the survey data the location records it writes (the definition
    // holds no row of SURVEY.XML itself).
    auto enabled = [&](brisco::IPelna* object, std::vector<unsigned> types, const std::string& tag,
                       const char* mismatch, const char* none) {
        if (!object) {
            m_model->SetErrorLog(folder.c_str(), "情報:その他", "", "", none);
            return false;
        }
        // The object's own type goes first, and the first type with an entry under the tag settles
        // it. Index data tries its own type alone; survey data tries its own type and then
        // LOCATION_TYPE.
        types.insert(types.begin(), object->getType().pelnaID);
        for (const unsigned type : types) {
            std::vector<brisco::MasterData> entries;
            if (definition.getData(entries, std::to_string(type), tag) > 0)
                return true;
        }
        m_model->SetErrorLog(folder.c_str(), "不明なエラー", "", "", mismatch);
        return false;
    };
    m_indexEnabled = enabled(m_model->getIndexDIPelna(), {}, m_model->GetSpecIndexTag(),
                             "業務管理ファイルの要領(案)が測量成果情報の内容と一致しませんでした。",
                             "業務管理ファイルが選択されていません。");
    m_surveyEnabled = enabled(m_model->getSurveyIPelna(), {LOCATION_TYPE}, m_model->GetSpecSurveyTag(),
                              "測量情報管理ファイルの要領(案)が測量成果情報の内容と一致しませんでした。",
                              "測量情報管理ファイルが選択されていません。");
    // True even with both parts switched off: the reader then counts no groups and imports no
    // file.
    return true;
}

std::string DataExchangeWorker::KillThreadMessage()
{
    return "キャンセルが押されました。\n測量成果取込を中止します。";
}

unsigned DataExchangeWorker::procEnd()
{
    // Withdraws the cancel request from the event. The reader's own flag stays set, and ThreadFunc
    // has read its status before this point.
    ResetEvent(getCancelEvent());
    if (m_observer)
        m_observer->resetProgress();
    return 0;
}

void DataExchangeWorker::setMessage(std::string text)
{
    if (m_observer)
        m_observer->setProgressText(text);
}

void DataExchangeWorker::stepProgress()
{
    // Polled before the bar moves. importFile tests its flag right after the step, so a cancel
    // takes hold after this group and not one group later.
    pollCancel();
    if (m_observer)
        m_observer->stepProgress();
}

bool DataExchangeWorker::waitEnded(DWORD milliseconds)
{
    // With 0 this asks without waiting, and with INFINITE it waits without limit. A timeout and a
    // failed wait both give false.
    return WaitForSingleObject(m_ended, milliseconds) == WAIT_OBJECT_0;
}

}  // namespace survimport
