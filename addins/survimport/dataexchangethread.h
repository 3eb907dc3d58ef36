#pragma once
// Reading of one survey exchange data file: its software information, index
// data and survey groups go to the import model, every problem to the model's
// error log.

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class XcsXmlNode;
class XcsXmlDOMDocument;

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
    // The number of steps of the whole import, before the first file is read.
    void setRangeHandler(std::function<void(int)> handler) { m_onRange = std::move(handler); }

    // May be called from any thread; the reading stops at the next group.
    void cancel() { m_cancelEvent = true; }
    Status status() const { return m_status; }

    // Reads every exchange file of the folder's version, in name order.
    // False when the folder holds none; true when cancelled (see status()).
    bool importFiles(const std::string& folder);
    // The version written in the file's first "<SurveyExchangeData version="
    // line; "" when there is none.
    static std::string getFileVersion(const std::string& path);
    // The groups of the file that give a progress step each; 0 (and a row)
    // when it cannot be parsed.
    int countItems(const std::string& path);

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
    // checkRequired's row for `name`, from whether a descendant of that name was found and
    // whether one of them is empty.
    int requiredRow(const XcsXmlNode& node, const std::string& name, bool found, bool empty, bool nonEmpty);
    using LeafSetter = bool (ExchangeModel::*)(const std::string&, const std::string&);
    // Hands the node's children to the setter up to the first that is no
    // leaf; false when there was one.
    bool readLeaves(const XcsXmlNode& node, LeafSetter setter);
    // The parsed file, or null after the row that says why.
    std::unique_ptr<XcsXmlDOMDocument> parse(const std::string& path);

    ExchangeModel& m_model;
    std::string m_softName;
    std::string m_softVersion;
    std::string m_currentFile;
    // The files counted that could not be parsed: their row is written once, when counted.
    std::set<std::string> m_unparsed;
    bool m_indexEnabled = true;
    bool m_surveyEnabled = true;
    std::atomic<bool> m_cancelEvent{false};
    std::atomic<Status> m_status{Status::Running};
    std::function<void(const std::string&)> m_onMessage;
    std::function<void()> m_onStep;
    std::function<void(int)> m_onRange;
};

}  // namespace survimport
