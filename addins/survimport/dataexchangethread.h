#pragma once
// Reading of one survey exchange data file: its software information, index
// data and survey groups go to the import model, every problem to the model's
// error log.

#include <atomic>
#include <functional>
#include <string>

class XcsXmlNode;

namespace survimport {

class ExchangeModel;

class DataExchangeThread
{
public:
    enum class Status { Running, Cancelled };

    explicit DataExchangeThread(ExchangeModel& model);

    // Which parts of the files are read (set from the exchange definition).
    void setIndexDataEnabled(bool enabled) { m_indexEnabled = enabled; }
    void setSurveyDataEnabled(bool enabled) { m_surveyEnabled = enabled; }
    // The progress page's text and one step of its bar.
    void setMessageHandler(std::function<void(const std::string&)> handler) { m_onMessage = std::move(handler); }
    void setStepHandler(std::function<void()> handler) { m_onStep = std::move(handler); }

    // May be called from any thread; the reading stops at the next group.
    void cancel() { m_cancelEvent = true; }
    Status status() const { return m_status; }

    // False when the file cannot be parsed, a core exception interrupts it
    // or the import is cancelled.
    bool importFile(const std::string& path);

    bool readSoftInfo(const XcsXmlNode& node);
    bool readIndexD(const XcsXmlNode& node);
    bool readSurveyKiso(const XcsXmlNode& node);
    bool readSurveyBasyo(const XcsXmlNode& node);
    bool readSurveySeika(const XcsXmlNode& node);

    // 0 when every descendant `name` exists (and, with nonEmpty, has a
    // value); else the row count after the row that records the problem.
    int checkRequired(const XcsXmlNode& node, const std::string& name, bool nonEmpty);
    // True for an element whose first child is no element; records the
    // structure error otherwise.
    bool isTextElement(const XcsXmlNode& node);
    static std::string getNodeText(const XcsXmlNode& node);

    // The progress text shown while a file of that software is read.
    static std::string progressText(const std::string& softwareName);

    const std::string& softwareName() const { return m_softName; }
    const std::string& softwareVersion() const { return m_softVersion; }

private:
    void step() const;

    ExchangeModel& m_model;
    std::string m_softName;
    std::string m_softVersion;
    std::string m_currentFile;
    bool m_indexEnabled = true;
    bool m_surveyEnabled = true;
    std::atomic<bool> m_cancelEvent{false};
    std::atomic<Status> m_status{Status::Running};
    std::function<void(const std::string&)> m_onMessage;
    std::function<void()> m_onStep;
};

}  // namespace survimport
