/*
 * Reads the survey exchange files of a folder into an ExchangeModel and logs problems there as
 * rows. importFiles makes two passes: the first picks the .xml files of the readable version and
 * counts their groups, so that the progress range is known before the first step; the second
 * parses each listed file again and reads it. importFile walks the top of the document and sends
 * each group to its read method, which hands the leaves to the model. A cancel sets an atomic
 * flag, tested between files and, within importFile, between nodes.
 */
#include "addins/survimport/dataexchangethread.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <vector>

#include "addins/survimport/exchangemodel.h"
#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"

namespace survimport {

namespace {

const char* const kStructureError = "XML構造エラー";
const char* const kRequiredError = "必須項目エラー";
const char* const kUnknownError = "不明なエラー";
const char* const kNoExchangeFile = "測量成果情報が一つも見つかりませんでした。";
const char* const kReadableVersion = "2003_06_18";
const char* const kLinkedFile = "リンクのため測量成果情報として読み込みませんでした。";
const char* const kUnreadableFile = "測量成果情報のファイルを読み込めませんでした。";

// The required items of a survey result, in the order they are checked.
const std::vector<std::string> kSeikaRequired = {
    "測量区分", "測量細区分", "測量区域No", "測量成果名称", "測量成果ファイル形式",
    "測量成果作成ソフトウェア名", "測量成果作成ソフトウェアバージョン情報",
    "測量成果作成ソフトウェアメーカ名", "測量成果作成ソフトウェアメーカ連絡先", "測量成果ファイル名",
};
// Position of 測量細区分 in kSeikaRequired, counted from 0; readSurveySeika reports that item's row to
// the model separately. Reordering the list means changing this number too.
const std::size_t kSeikaSubClass = 1;

// Each element below `root`, in document order.
template <typename Visit>
void forEachDescendantElement(const XcsXmlNode& root, Visit visit)
{
    // The walk is a loop and not a recursion, so deep nesting costs no stack. A root without
    // children gives a null node here and nothing is visited.
    XcsXmlNode current = root.getFirstChild();
    while (!current.isNull()) {
        if (current.getNodeType() == XcsXmlNode::ELEMENT_NODE) {
            visit(current);
            XcsXmlNode first = current.getFirstChild();
            // An element that holds its text alone has no element below it: the walk does not go
            // down into the text to climb back from it.
            const bool textAlone =
                !first.isNull() && first.getNodeType() == XcsXmlNode::TEXT_NODE && first.getNextSibling().isNull();
            if (!first.isNull() && !textAlone) {
                current = first;
                continue;
            }
        }
        XcsXmlNode next = current.getNextSibling();
        // No sibling is left, so climb until an ancestor has one. Reaching root ends the walk;
        // without that test it would run on into root's own siblings. With A (holding B and C) and
        // D below root, the order is A, B, C, then up to A and across to D.
        while (next.isNull()) {
            current = current.getParentNode();
            if (current.isNull() || current == root)
                return;
            next = current.getNextSibling();
        }
        current = next;
    }
}

// Element names of the file match by byte length, then without case. Names equal without case
// differ only in the case of Latin letters and so have the same length: the comparison without
// case decides alone.
bool exchangeNameIs(const std::string& name, const char* expected)
{
    return cp932::equalsNoCase(name, expected);
}

}  // namespace

DataExchangeThread::DataExchangeThread(ExchangeModel& model) : m_model(model) {}

void DataExchangeThread::step() const
{
    if (m_onStep)
        m_onStep();
}

std::unique_ptr<XcsXmlDOMDocument> DataExchangeThread::parse(const std::string& path)
{
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<std::string> errors;
    if (document->load(path, errors, false))
        return document;
    // The list may be empty although the load failed; the remark is then blank. Further errors are
    // dropped, so a failed load gives one row.
    const std::string first = errors.empty() ? std::string() : errors.front();
    m_model.SetErrorLog(path.c_str(), kStructureError, "", "", first.c_str());
    return nullptr;
}

bool DataExchangeThread::importFiles(const std::string& folder)
{
    // The listing is collected and sorted first because directory_iterator promises no order. A
    // folder that cannot be opened leaves the list empty and so ends in the same row as an empty
    // one.
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    if (entries.empty()) {
        m_model.SetErrorLog(folder.c_str(), kUnknownError, "", "", kNoExchangeFile);
        return false;
    }
    bool found = false;
    int total = 0;
    for (const std::filesystem::path& entry : entries) {
        // A cancel is not a failure: the answer is true, and status() tells it from a finished
        // import. Neither m_cancelEvent nor m_status is set back, so another import after a cancel
        // needs a new reader.
        if (m_cancelEvent) {
            m_status = Status::Cancelled;
            return true;
        }
        const std::string name = entry.filename().string();
        // The size test must come first: for a shorter name size() - 4 wraps around and substr
        // throws.
        if (name.size() < 4 || !cp932::equalsNoCase(name.substr(name.size() - 4), ".xml"))
            continue;
        // A link may lead out of the chosen folder: it is never followed. No file's mode is
        // changed: the files filed away after the import go with their folder's permission.
        const std::filesystem::file_status kind = std::filesystem::symlink_status(entry, error);
        if (!error && std::filesystem::is_symlink(kind)) {
            m_model.SetErrorLog(entry.c_str(), kUnknownError, "", "", kLinkedFile);
            continue;
        }
        // symlink_status sets error anew for each entry, so a failure here concerns this entry
        // alone. A folder whose name ends in .xml is passed over without a row.
        if (error || !std::filesystem::is_regular_file(kind))
            continue;
        // Opened once as a trial, to give an unreadable file its own row. getFileVersion would
        // answer "" for it and the file would drop out without a trace.
        if (!std::ifstream(entry, std::ios::binary)) {
            m_model.SetErrorLog(entry.c_str(), kUnknownError, "", "", kUnreadableFile);
            continue;
        }
        if (getFileVersion(entry.string()) != kReadableVersion)
            continue;
        // Says that a file of the readable version exists, even if it cannot be parsed or holds no
        // enabled group. countItems then adds 0, yet the import still answers true.
        found = true;
        total += countItems(entry.string());
        m_model.SetFileList(entry.string());
    }
    // With no group in any file the second pass is skipped and the range handler is not called.
    if (total > 0) {
        if (m_onRange)
            m_onRange(total);
        std::vector<std::string> files;
        m_model.GetFileList(files);
        for (const std::string& path : files) {
            if (m_cancelEvent) {
                m_status = Status::Cancelled;
                return true;
            }
            // The answer is dropped on purpose of going on: a file that fails does not keep the
            // next from being read. A cancel also gives false, so the status has to tell the two
            // apart.
            importFile(path);
            if (m_status == Status::Cancelled)
                return true;
        }
    }
    if (!found) {
        m_model.SetErrorLog(folder.c_str(), kUnknownError, "", "", kNoExchangeFile);
        return false;
    }
    return true;
}

std::string DataExchangeThread::getFileVersion(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Works on fixed offsets from the start of the line, so the tag is expected to open it.
        // The searched text takes bytes 0 to 27, the quote is byte 28, and the ten bytes from 29
        // are the version, as in 2003_06_18. A line that ends at the quote or before gives "".
        if (line.find("<SurveyExchangeData version=") != std::string::npos)
            return line.size() > 29 ? line.substr(29, 10) : std::string();
    }
    return {};
}

int DataExchangeThread::countItems(const std::string& path)
{
    try {
        const std::unique_ptr<XcsXmlDOMDocument> document = parse(path);
        if (!document) {
            m_unparsed.insert(path);
            return 0;
        }
        const XcsXmlDocument root = document->getDocument();
        // The count has to match the step() calls of importFile, or the bar ends short or early.
        // With both parts enabled, a file with one gyomudata and one of each survey group gives 1
        // + 3 = 4; with the survey data off it gives 1.
        int count = 0;
        if (m_indexEnabled)
            count += root.getElementsByTagName("gyomudata").getLength();
        if (m_surveyEnabled) {
            for (const char* group : {"測量基礎情報", "測量場所情報", "測量成果情報"})
                count += root.getElementsByTagName(group).getLength();
        }
        return count;
    } catch (const brisco::PelnaCoreException& e) {
        const std::string message = e.what();
        // The row takes the first line of the exception's text. Without a line break find gives
        // npos, and substr keeps the whole text.
        m_model.SetErrorLog(path.c_str(), kStructureError, "", "", message.substr(0, message.find('\n')).c_str());
        m_unparsed.insert(path);
        return 0;
    }
}

bool DataExchangeThread::importFile(const std::string& path)
{
    // Cleared so that this file's rows do not carry the previous file's software name. Until
    // readSoftInfo has found the name, rows are written with an empty one, those of the two checks
    // below included.
    m_softName.clear();
    m_softVersion.clear();
    m_currentFile = path;
    // Its row was written when it was counted.
    if (m_unparsed.count(path))
        return false;
    try {
        const std::unique_ptr<XcsXmlDOMDocument> document = parse(path);
        if (!document)
            return false;
        const XcsXmlNode root = document->getDocument().getDocumentElement();
        // Both checks look at any depth and ask just for existence. A missing element adds a row,
        // but the walk still goes on.
        checkRequired(root, "softInfo", false);
        checkRequired(root, "SURVEY", false);
        XcsXmlNode node = root.getFirstChild();
        while (!node.isNull()) {
            // getValue is used as the tag name for an element and as the text for a text node;
            // getNodeText relies on the latter. A node that matches no name below is passed over.
            const std::string name = node.getValue();
            if (exchangeNameIs(name, "softInfo")) {
                readSoftInfo(node);
            } else if (m_indexEnabled && exchangeNameIs(name, "gyomudata")) {
                readIndexD(node);
                step();
            } else if (m_surveyEnabled && exchangeNameIs(name, "SURVEY")) {
                // The walk goes down into the survey groups and does not come back.
                node = node.getFirstChild();
                // An empty SURVEY makes node null, which ends the loop, and the file counts as
                // read. Top-level nodes after SURVEY are not reached, so softInfo has to stand
                // before it for its name to appear in the rows.
                continue;
            } else if (exchangeNameIs(name, "測量基礎情報")) {
                readSurveyKiso(node);
                step();
            } else if (exchangeNameIs(name, "測量場所情報")) {
                readSurveyBasyo(node);
                step();
            } else if (exchangeNameIs(name, "測量成果情報")) {
                readSurveySeika(node);
                step();
            }
            // Tested after the group, so a group once begun is read to its end. The step handler
            // may have called cancel() just before.
            if (m_cancelEvent) {
                m_status = Status::Cancelled;
                return false;
            }
            node = node.getNextSibling();
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        const std::string message = e.what();
        m_model.SetErrorLog(path.c_str(), kStructureError, "", "", message.substr(0, message.find('\n')).c_str());
        return false;
    }
}

bool DataExchangeThread::readSoftInfo(const XcsXmlNode& node)
{
    checkRequired(node, "soft_name", true);
    checkRequired(node, "soft_version", true);
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        // A nested child ends the reading at once: fields after it stay empty, and neither the
        // progress text nor the error title is set. The answer is true all the same.
        if (!isTextElement(child))
            return true;
        const std::string name = child.getValue();
        if (exchangeNameIs(name, "soft_name"))
            m_softName = getNodeText(child);
        else if (exchangeNameIs(name, "soft_version"))
            m_softVersion = getNodeText(child);
    }
    if (m_onMessage)
        m_onMessage(progressText(m_softName));
    m_model.SetErrorTitle(m_currentFile, m_softName);
    return true;
}

std::string DataExchangeThread::progressText(const std::string& softwareName)
{
    std::string text = softwareName + "アプリケーション";
    // The limit leaves out the closing status text. In CP932 the suffix アプリケーション takes 16 bytes,
    // so a name of 24 bytes still fits in 40. One of 25 single-byte letters makes 41: it is cut to
    // 37, and the three dots bring it back to 40.
    if (cp932::byteLength(text) > 40) {
        // A cut never splits a character: one that would begin at byte 37 goes whole.
        text = std::string(cp932::truncate(text, 37)) + "...";
    }
    return text + "出力データ取込中･･･";
}

bool DataExchangeThread::readIndexD(const XcsXmlNode& node)
{
    m_model.BeginIndexD();
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        // A nested child gets its row and is skipped, while its siblings still go to the model and
        // the record is still ended. readLeaves, by contrast, stops at the first such child.
        if (isTextElement(child))
            m_model.SetIndexD(child.getValue(), getNodeText(child));
    }
    m_model.EndIndexD();
    return true;
}

bool DataExchangeThread::readLeaves(const XcsXmlNode& node, LeafSetter setter)
{
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        // Leaves before the nested child have already gone to the model and stay there. The false
        // answer lets the caller leave its record without an End call.
        if (!isTextElement(child))
            return false;
        (m_model.*setter)(child.getValue(), getNodeText(child));
    }
    return true;
}

bool DataExchangeThread::readSurveyKiso(const XcsXmlNode& node)
{
    // This group has no Begin and End calls, so the answer of readLeaves decides nothing here.
    readLeaves(node, &ExchangeModel::SetSurveyKiso);
    return true;
}

bool DataExchangeThread::readSurveyBasyo(const XcsXmlNode& node)
{
    m_model.BeginBasyo();
    checkRequired(node, "測量区域番号", true);
    // A nested child leaves the record begun but not ended. A missing or empty number is logged
    // and does not hold the record back.
    if (readLeaves(node, &ExchangeModel::SetSurveyBasyo))
        m_model.EndBasyo();
    return true;
}

bool DataExchangeThread::readSurveySeika(const XcsXmlNode& node)
{
    m_model.BeginSeika();
    // The items are looked for in one walk of the result rather than one walk each.
    std::vector<char> found(kSeikaRequired.size(), 0);
    std::vector<char> empty(kSeikaRequired.size(), 0);
    forEachDescendantElement(node, [&](const XcsXmlNode& element) {
        // Names are compared exactly here, not through exchangeNameIs. Among duplicates one empty
        // copy is enough: two 測量成果名称, one of them without text, set both marks and give a single
        // row.
        const std::string name = element.getValue();
        for (std::size_t i = 0; i < kSeikaRequired.size(); ++i) {
            if (name != kSeikaRequired[i])
                continue;
            found[i] = 1;
            if (!empty[i] && getNodeText(element).empty())
                empty[i] = 1;
        }
    });
    // Rows are written after the walk so that they follow the order of the list, not that of the
    // document.
    for (std::size_t i = 0; i < kSeikaRequired.size(); ++i) {
        const int answer = requiredRow(node, kSeikaRequired[i], found[i], empty[i], true);
        // The answer is 0 or the row count after the new row, so one less is the row's index from
        // 0, or -1 for no error. If the row becomes the fifth, 5 gives index 4.
        if (i == kSeikaSubClass)
            m_model.SetSaikubunErrorIndex(answer - 1);
    }
    if (readLeaves(node, &ExchangeModel::SetSurveySeika))
        m_model.EndSeika();
    return true;
}

int DataExchangeThread::checkRequired(const XcsXmlNode& node, const std::string& name, bool nonEmpty)
{
    const XcsXmlNodeList found = node.getElementsByTagName(name);
    bool empty = false;
    // Without nonEmpty no text is looked at; with it, the first empty one ends the search.
    for (int i = 0; nonEmpty && !empty && i < found.getLength(); ++i)
        empty = getNodeText(found.item(i)).empty();
    return requiredRow(node, name, found.getLength() > 0, empty, nonEmpty);
}

int DataExchangeThread::requiredRow(const XcsXmlNode& node, const std::string& name, bool found, bool empty,
                                    bool nonEmpty)
{
    // A missing item is tested first, and its remark names the element that was searched. An item
    // that is there without a value gets a blank remark.
    if (!found) {
        return m_model.SetErrorLog(m_currentFile.c_str(), kRequiredError, name.c_str(), m_softName.c_str(),
                                   node.getValue().c_str());
    }
    if (nonEmpty && empty)
        return m_model.SetErrorLog(m_currentFile.c_str(), kRequiredError, name.c_str(), m_softName.c_str(), "");
    return 0;
}

bool DataExchangeThread::isTextElement(const XcsXmlNode& node)
{
    const XcsXmlNode first = node.getFirstChild();
    // The first child alone decides. An empty element passes as a leaf with empty text, and so
    // does one that starts with text and holds an element later.
    if (first.isNull() || first.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        return true;
    m_model.SetErrorLog(m_currentFile.c_str(), kStructureError, node.getValue().c_str(), m_softName.c_str(),
                        node.getParentNode().getValue().c_str());
    return false;
}

std::string DataExchangeThread::getNodeText(const XcsXmlNode& node)
{
    const XcsXmlNode first = node.getFirstChild();
    // Gives the value of the first child; text in later children is not joined to it.
    return first.isNull() ? std::string() : first.getValue();
}

}  // namespace survimport
