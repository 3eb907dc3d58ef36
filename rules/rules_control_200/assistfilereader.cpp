#include "rules/rules_control_200/assistfilereader.h"

#include <list>
#include <memory>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_control_200 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;

namespace {

constexpr int TAKE_VALUES_KEPT = 1;
constexpr int TAKE_NO_VALUES = 2;
constexpr unsigned REGISTERED_TWICE = 61326;
constexpr unsigned OVERWRITTEN = 61343;
constexpr unsigned OVERWRITE_TITLE = 61346;
constexpr const char* CATEGORY = "測量成果区分フォルダ名";
constexpr const char* SUBDIVISION_FOLDER = "測量細区分フォルダ名";
constexpr const char* SUBDIVISION_INFO = "測量細区分情報";
constexpr const char* RESULT_NAME = "測量成果名称";
constexpr const char* RESULT_FILE_NAME = "測量成果ファイル名";

// A conversion row of the project-file master: the result folder, the subdivision as delivered
// and the one to use.
struct Exchange {
    std::string folder;
    std::string from;
    std::string to;
};

std::string firstText(XcsXmlNode& entry, const char* tag)
{
    XcsXmlNodeList found = entry.getElementsByTagName(tag);
    if (found.getLength() == 0 || found.item(0).getFirstChild().isNull())
        return {};
    return found.item(0).getFirstChild().getValue();
}

// The element's text with the byte at `index` (from the end when negative) replaced.
void replaceAt(XcsXmlNode element, int index, char letter)
{
    XcsXmlNode text = element.getFirstChild();
    if (text.isNull())
        return;
    std::string value = text.getValue();
    const int at = index < 0 ? static_cast<int>(value.size()) + index : index;
    if (at < 0 || at >= static_cast<int>(value.size()))
        return;
    value[static_cast<std::size_t>(at)] = letter;
    text.setValue(value);
}

std::vector<Exchange> takeExchanges(const std::string& kindFolder, bool& opened)
{
    std::vector<Exchange> rows;
    opened = false;
    // A project-file master that is not loaded, or locked, gives no conversions.
    std::unique_ptr<brisco::CommonMasterOperator> held;
    try {
        held = std::make_unique<brisco::CommonMasterOperator>(::CommonFunction::getCommonMaster(brisco::MT_ASSISTFILE), true);
    } catch (const brisco::PelnaCoreException&) {
        return rows;
    }
    brisco::CommonMasterOperator& master = *held;
    opened = master.initData();
    if (!opened)
        return rows;
    std::vector<brisco::MasterData> found;
    master.getData(found, "TEMPSURVEY", kindFolder);
    for (const brisco::MasterData& row : found) {
        std::list<brisco::MasterItem> data;
        row.getParam(brisco::CommonMasterOperator::PRT_DATA, data);
        Exchange exchange{row.getParam(brisco::CommonMasterOperator::PRT_DISP).toString(), {}, {}};
        auto value = data.begin();
        if (value != data.end())
            exchange.from = (value++)->toString();
        if (value != data.end())
            exchange.to = value->toString();
        rows.push_back(exchange);
    }
    for (auto row = found.rbegin(); row != found.rend(); ++row) {
        if (const unsigned index = master.getIndexByData(*row))
            master.removeData(index);
    }
    return rows;
}

}  // namespace

bool AssistFileReader::actionTaking(XcsXmlNode& root, int mode)
{
    m_takingMode = mode;
    m_taking = true;
    if (!root.isNull()) {
        XcsXmlNodeList entries = root.getElementsByTagName("測量成果情報");
        exchangeTag(entries);
    }
    action(root, mode != TAKE_NO_VALUES);
    return true;
}

bool AssistFileReader::readChild(XcsXmlNode& child, bool overwrite)
{
    const std::string name = child.getValue();
    if (name == "その他")
        return setBaseInfo(child.getFirstChild(), overwrite);
    if (name == "ソフトメーカ用TAG")
        return setBaseInfo(child, overwrite);
    if (name == "測量成果情報")
        return setSeikaInfo(child, overwrite);
    return true;
}

bool AssistFileReader::setBaseInfo(const XcsXmlNode& node, bool overwrite)
{
    if (m_taking && m_takingMode == TAKE_VALUES_KEPT)
        return true;
    return surveykind::AssistFileReader::setBaseInfo(node, overwrite);
}

bool AssistFileReader::copyValues(const XcsXmlNode& node, PelnaXmlData* record, bool overwrite, bool recursive)
{
    XcsXmlNode start = node;
    return brisco::IAssistFileReader::setNodeValues(start, record, overwrite, recursive);
}

bool AssistFileReader::acceptsFile(IPelna* resultEntry, const std::string& path)
{
    if (IsExistFile(resultEntry, path) == 0)
        return true;
    veltro::sendLogOutputItem(LogOutputItem{
        2, veltro::extractLine(veltro::loadFrameworkString(surveykind::FILE_REGISTER), 1),
        veltro::formatString(veltro::loadFrameworkString(REGISTERED_TWICE).c_str(), path.c_str()), {}, {}, {}});
    return false;
}

unsigned AssistFileReader::IsExistFile(IPelna* resultEntry, std::string path)
{
    TreeNode* first = resultEntry->getTreeMainRef() ? resultEntry->getTreeMainRef()->getFirstChild() : nullptr;
    if (!first)
        return 0;
    brisco::NodeIterator walk(first, true, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object || !object->hasRole(brisco::ROLE_REALFILE))
            continue;
        const std::string registered = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
        if (registered.size() == path.size() && cp932::equalsNoCase(registered, path))
            return object->getID();
    }
    return 0;
}

void AssistFileReader::setLogOutput(PelnaXmlData* record, const std::string& element)
{
    if (!record || !record->getSchemaMaster())
        return;
    std::string label;
    if (record->hasRole(brisco::ROLE_CONTROLFILE)) {
        label = record->getSchemaMaster()->getXMLName();
    } else {
        brisco::SchemaMasterOperator schema(record->getSchemaMaster(), false);
        if (!schema.initData())
            return;
        label = record->getData(schema.getElementName(record->getSectionType(), true));
    }
    veltro::sendLogOutputItem(LogOutputItem{
        2, veltro::loadFrameworkString(OVERWRITE_TITLE),
        veltro::formatString(veltro::loadFrameworkString(OVERWRITTEN).c_str(), label.c_str(), element.c_str()), {}, {},
        {}});
}

bool AssistFileReader::exchangeTag(XcsXmlNodeList& entries)
{
    const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
    bool opened = false;
    const std::vector<Exchange> rows = takeExchanges(kind.folderName, opened);
    if (!opened)
        return false;
    const std::string base = std::string(BASEFOLDER_NAME) + "/" + kind.folderName;
    for (int i = 0; i < entries.getLength(); ++i) {
        XcsXmlNode entry = entries.item(i);
        const std::string delivered = firstText(entry, CATEGORY);
        std::string category = delivered;
        std::string subdivision = firstText(entry, SUBDIVISION_FOLDER);
        XcsXmlNodeList fileNames = entry.getElementsByTagName(RESULT_FILE_NAME);
        if (subdivision.empty() && fileNames.getLength() > 0) {
            const std::string first = firstText(entry, RESULT_FILE_NAME);
            if (first.size() > 2)
                subdivision = first.substr(2, 1);
        }
        if (category == "OTHRS") {
            std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
            if (!classes)
                return false;
            std::vector<brisco::MasterData> results;
            classes->getMasterData(base + "/OTHRS", SurveyClassMasterOperator::SVY_LEVEL_4, results);
            const std::string name = firstText(entry, RESULT_NAME);
            std::string regulation;
            for (const brisco::MasterData& item : results) {
                if (item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() == name)
                    regulation = item.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
            }
            if (regulation.find('?') == std::string::npos)
                continue;
            category = "WORK";
            std::vector<brisco::MasterData> folders;
            classes->getMasterData(base + "/WORK", SurveyClassMasterOperator::SVY_LEVEL_3, folders);
            if (!folders.empty()) {
                std::string prefix = folders.front().getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
                if (!prefix.empty())
                    prefix.pop_back();
                subdivision = prefix + subdivision;
            }
        }
        for (const Exchange& row : rows) {
            if (row.folder != category || row.from != subdivision || row.to.empty())
                continue;
            const char letter = row.to.back();
            XcsXmlNodeList folders = entry.getElementsByTagName(SUBDIVISION_FOLDER);
            if (delivered != "OTHRS" && folders.getLength() > 0 && !folders.item(0).getFirstChild().isNull())
                folders.item(0).getFirstChild().setValue(row.to);
            XcsXmlNodeList infos = entry.getElementsByTagName(SUBDIVISION_INFO);
            if (infos.getLength() > 0 && !firstText(entry, SUBDIVISION_INFO).empty())
                replaceAt(infos.item(0), -1, letter);
            for (int f = 0; f < fileNames.getLength(); ++f)
                replaceAt(fileNames.item(f), 2, letter);
        }
    }
    return true;
}

}  // namespace rules_control_200
