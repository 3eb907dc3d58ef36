#include "rules/rules_photo_100/datachecker.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImageReader>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <vector>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "platform/text/cp932.h"
#include "platform/win/message.h"
#include "rules/rules_photo_100/jpegwalk.h"
#include "rules/rules_photo_100/photorecords.h"
#include "rules/rules_photo_100/phototypes.h"

namespace rules_photo_100 {

using brisco::CheckResult;
using brisco::IPelna;

namespace {

constexpr unsigned CHECK_RESULT_COMMAND = 32793;
constexpr unsigned CODE_MASTER = 7;
constexpr const char* MAJOR_CLASS = "写真-大分類";

// The extension after the last dot, the whole name without one, upper-cased.
std::string extensionOf(const std::string& name)
{
    const std::size_t dot = name.find_last_of('.');
    return cp932::toUpper(dot == std::string::npos ? name : name.substr(dot + 1));
}

// Whether the registered file is an image of the type, as Qt's image readers see its content: a
// file of another format, or one whose header cannot be read, is not. A missing file, or a type
// no reader knows in a file no reader recognises, is left to the other checks.
bool fileIsOfType(IPelna* object, const std::string& mime)
{
    if (!object->hasRole(brisco::ROLE_REALFILE))
        return true;
    const QString path = QString::fromStdString(
        dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath());
    if (!QFileInfo::exists(path))
        return true;
    const QList<QByteArray> formats = QImageReader::imageFormatsForMimeType(QByteArray::fromStdString(mime));
    const QByteArray found = QImageReader::imageFormat(path);
    // Without a reader of the recorded type only a file that reads as another format is wrong.
    if (formats.isEmpty())
        return found.isEmpty();
    if (!formats.contains(found))
        return false;
    // The JPEG reader walks every segment before the frame (200,000 comments took minutes) and
    // takes a file cut after its start of scan for a whole photo: the walk here is bounded.
    if (found == "jpeg")
        return isWholeJpeg(path.toStdString());
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size().isValid();
}

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : IDataChecker(rule) {}

DataChecker::~DataChecker() = default;

brisco::IDataChecker::KeyMap& DataChecker::getSerialMap(unsigned typeId)
{
    return typeId == PHOTO_FILE ? m_photoSerials : m_noMap;
}

brisco::IDataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    if (typeId == PHOTO_FILE)
        return m_photoFiles;
    return typeId == DRAWING_FILE ? m_drawingFiles : m_noMap;
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    if (typeId == PHOTO_FILE)
        return m_photoNames;
    return typeId == DRAWING_FILE ? m_drawingNames : m_noMap;
}

bool DataChecker::checkData()
{
    m_targets.clear();
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(m_targets);
    setUserFile();
    for (KeyMap* map : {&m_photoNames, &m_drawingNames, &m_photoFiles, &m_drawingFiles, &m_photoSerials})
        map->clear();
    m_taken.clear();
    m_currentObject = nullptr;
    postHeading();
    return check();
}

bool DataChecker::checkNextData()
{
    return check();
}

void DataChecker::postHeading()
{
    auto* heading = new CheckResult();
    heading->kind = "PHOTOフォルダチェック中";
    heading->message = "PHOTOフォルダ以下をチェックしています。";
    auto* parameter =
        new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), CHECK_RESULT_COMMAND, 0});
    parameter->setParameter("CheckResult", heading, veltro::CommandParameter::defaultDeleteFunc);
    if (!PostMessage(veltro::mainwindow::handle(), WM_USER, CHECK_RESULT_COMMAND,
                     reinterpret_cast<LPARAM>(parameter)))
        delete parameter;
}

bool DataChecker::check()
{
    m_results.clear();
    IPelna* object = nullptr;
    while (nextTarget(object)) {
        switch (object ? object->getType().pelnaID : 0) {
        case PHOTO_XML:
            checkDTDVersion(object);
            checkXmlData(object);
            checkSpecFolderName();
            break;
        case PHOTO_FILE:
            checkOverLapFileName(object);
            checkOverLapFile(object);
            checkOverLapSerial(object);
            checkFileExist(object);
            checkXmlData(object);
            checkMIMEType(object);
            checkSerialHeadZero(object);
            checkShashinDaibunruiData();
            break;
        case DRAWING_FILE:
            checkOverLapFileName(object);
            checkOverLapFile(object);
            checkFileExist(object);
            checkXmlData(object);
            checkRelateSub(object);
            checkMIMEType(object);
            break;
        case USER_FILE:
            checkFileExist(object);
            break;
        default:
            // an empty entry or a type of no photo check: passed over
            break;
        }
        if (isResultFalse())
            return true;
    }
    return false;
}

// Taking from the front keeps a run over thousands of photos linear, which removing each
// object's entries from the whole list did not.
bool DataChecker::nextTarget(IPelna*& object)
{
    while (!m_targets.empty()) {
        object = m_targets.front();
        m_targets.pop_front();
        if (m_taken.insert(object).second) {
            m_currentObject = object;
            return true;
        }
    }
    return false;
}

bool DataChecker::setUserFile()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter folderFilter(PHOTO_FOLDER, false);
    brisco::NodeIterator folders(hierarchy->getRoot(), true, &folderFilter);
    brisco::TreeNode* folder = folders.getNext();
    if (!folder)
        return false;
    brisco::PelnaIDFilter userFilter(USER_FILE, false);
    brisco::NodeIterator users(folder, true, &userFilter);
    for (brisco::TreeNode* node = users.getNext(); node; node = users.getNext()) {
        if (node->getReference())
            m_targets.push_back(node->getReference());
    }
    return true;
}

bool DataChecker::checkMIMEType(IPelna* object)
{
    brisco::PelnaXmlData* data = recordOf(object);
    if (!data)
        return false;
    std::unique_ptr<brisco::SchemaMasterOperator> schema = brisco::checker::openSchema(data->getSchemaMaster());
    if (!schema)
        return false;
    const std::string nameElement = specialElementOf(object, SPECIAL_FILE_NAME);
    const std::string fileName = nameElement.empty() ? std::string() : data->getData(nameElement);
    if (fileName.empty())
        return true;
    const std::string mimeElement = specialElementOf(object, SPECIAL_MIME);
    const std::string mime = mimeElement.empty() ? std::string() : data->getData(mimeElement);
    brisco::IMaster* master = brisco::checker::activeCommonMaster(CODE_MASTER);
    if (!master)
        return false;
    brisco::CommonMasterOperator codes(master, false);
    if (!codes.initData())
        return false;
    std::vector<brisco::MasterData> entries;
    codes.getData(entries, extensionOf(fileName), "MIME");
    if (entries.empty())
        return true;
    const std::string expected = entries.front().getParam(brisco::CommonMasterOperator::PRT_DATA).toString();
    // The record's type and, beyond it, the file itself: a text or a broken file named as a photo
    // is no photo.
    if (expected.size() == mime.size() && cp932::equalsNoCase(expected, mime) && fileIsOfType(object, expected))
        return true;
    addResult("MIME", "MIME Typeに誤りがあります。", mimeElement, "×");
    return false;
}

bool DataChecker::checkShashinDaibunruiData()
{
    static const std::array<const char*, 7> classes = {"工事", "測量", "調査", "地質", "広報", "設計", "その他"};
    const std::string value = getData(MAJOR_CLASS);
    if (value.empty())
        return false;
    for (const char* known : classes) {
        if (value == known)
            return true;
    }
    addResult("データ内容", "「工事」「測量」「調査」「地質」「広報」「設計」「その他」以外のデータが入力されています。",
              MAJOR_CLASS, "×");
    return false;
}

void DataChecker::checkSpecFolderName()
{
    checkFolderName("写真フォルダ名", "./PIC");
    checkFolderName("参考図フォルダ名", "./DRA");
}

void DataChecker::checkFolderName(const char* element, const char* expected)
{
    if (getData(element) == expected)
        return;
    std::string message;
    brisco::formatString(message, "%sでなければいけません。", expected);
    addResult("データ内容", message, element, "×");
}

std::string DataChecker::getData(std::string element)
{
    brisco::PelnaXmlData* data = brisco::checker::xmlDataOf(m_currentObject);
    return data ? data->getData(element) : std::string();
}

}  // namespace rules_photo_100
