#include "rules/rules_level_100/assistfilereader.h"

#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/path.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelelements.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_level_100 {

using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;

namespace {

const char* const MAKER_TAG = "ソフトメーカ用TAG";
const char* const EXCHANGE_TARGET = "TEMPSURVEY";
constexpr int IMPORT_KEEPING_MANAGEMENT = 1;
constexpr int IMPORT_EMPTY_ONLY = 2;

bool isElement(const XcsXmlNode& node)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE;
}

void setTextOf(XcsXmlNode element, const std::string& text)
{
    XcsXmlNode first = element.getFirstChild();
    if (!first.isNull())
        first.setValue(text);
}

// One exchange entry: where the codes stand, the code written and the one to use.
struct Exchange {
    std::string division;
    std::string written;
    std::string used;
};

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : rules_survey_100::AssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

TreeNode* AssistFileReader::kindNode()
{
    if (!m_kindNode) {
        brisco::PelnaIDFilter filter(KIND_FOLDER, true);
        brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
        m_kindNode = walk.getNext();
    }
    return m_kindNode;
}

bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    try {
        if (section.isNull() || section.getValue() != surveykind::kindOf(getIRule()).sectionRoot)
            return false;
        getHierarchy();
        const LevelVersion version = levelVersionOf(getIRule());
        bool result = true;
        for (XcsXmlNode child = section.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (!isElement(child))
                continue;
            const std::string name = child.getValue();
            if ((name == SOFTWARE_ELEMENT && version != LevelVersion::V200) || name == OTHER_ELEMENT) {
                XcsXmlNode first = child.getFirstChild();
                result = setBaseInfo(first, overwrite) && result;
            } else if (name == MAKER_TAG && version == LevelVersion::V200) {
                result = setBaseInfo(child, overwrite) && result;
            } else if (name == ENTRY_ELEMENT) {
                if (version == LevelVersion::V100) {
                    for (XcsXmlNode entry = child.getFirstChild(); !entry.isNull(); entry = entry.getNextSibling()) {
                        if (isElement(entry) && entry.getElementsByTagName(RESULT_NAME_ELEMENT).getLength() > 0)
                            result = setSeikaInfo(entry, overwrite) && result;
                    }
                } else {
                    result = setSeikaInfo(child, overwrite) && result;
                }
            }
        }
        return result;
    } catch (...) {
        return false;
    }
}

bool AssistFileReader::actionTaking(XcsXmlNode& section, int mode)
{
    if (levelVersionOf(getIRule()) != LevelVersion::V200)
        return rules_survey_100::AssistFileReader::actionTaking(section, mode);
    m_takingMode = mode;
    m_taking = true;
    XcsXmlNodeList entries = section.getElementsByTagName(ENTRY_ELEMENT);
    exchangeTag(entries);
    action(section, mode != IMPORT_EMPTY_ONLY);
    return true;
}

void AssistFileReader::setLogOutput(brisco::PelnaXmlData* data, const std::string& element)
{
    if (levelVersionOf(getIRule()) == LevelVersion::V200)
        rules_survey_100::AssistFileReader::setLogOutput(data, element);
}

bool AssistFileReader::setBaseInfo(XcsXmlNode& node, bool overwrite)
{
    if (levelVersionOf(getIRule()) == LevelVersion::V200 && m_taking && m_takingMode == IMPORT_KEEPING_MANAGEMENT)
        return true;
    brisco::PelnaXmlData* record = findPelnaXmlData(kindNode(), MANAGEMENT_FILE, 0);
    if (!record)
        return false;
    return setNodeValues(node, record, overwrite, false);
}

IPelna* AssistFileReader::entryFolder(const std::string& division, const std::string& subdivision)
{
    TreeNode* kind = kindNode();
    for (TreeNode* child = kind ? kind->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        IPelna* folder = child->getReference();
        if (!folder || folder->getName() != division || !folder->hasRole(brisco::ROLE_FOLDER))
            continue;
        if (subdivision.empty())
            return folder;
        for (TreeNode* sub = child->getFirstChild(); sub; sub = sub->getNextSibling()) {
            if (sub->getReference() && sub->getReference()->getName() == subdivision &&
                sub->getReference()->hasRole(brisco::ROLE_FOLDER))
                return sub->getReference();
        }
        return nullptr;
    }
    return nullptr;
}

bool AssistFileReader::setSeikaInfo(XcsXmlNode& entry, bool overwrite)
{
    const std::string name = getElementTextByTagName(entry, RESULT_NAME_ELEMENT, false);
    IPelna* folder = entryFolder(getElementTextByTagName(entry, DIVISION_FOLDER_ELEMENT, false),
                                 getElementTextByTagName(entry, SUBDIVISION_FOLDER_ELEMENT, false));
    brisco::PelnaXmlData* record = folder ? doVirtualFileRegister(folder, name) : nullptr;
    if (!record)
        return false;
    // The entry's own values, not those of its file records.
    for (XcsXmlNode child = entry.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (!isElement(child) || child.getValue() == FILE_RECORD_ELEMENT || child.getValue() == FILE_RECORD_ELEMENT_100)
            continue;
        const std::string text = textOf(child);
        // An empty value never clears what the registration wrote, nor makes an empty text.
        if (!text.empty())
            record->setData(child.getValue(), text);
    }
    bool result = true;
    const std::string subdivision = record->getData(SUBDIVISION_INFO_ELEMENT);
    if (!subdivision.empty()) {
        bool related = false;
        brisco::PelnaIDFilter filter(SUBDIVISION_FILE, true);
        TreeNode* kind = kindNode();
        brisco::NodeIterator walk(kind ? kind->getFirstChild() : nullptr, false, &filter);
        for (TreeNode* node = walk.getNext(); node && !related; node = walk.getNext()) {
            if (node->getReference()->getName() == subdivision) {
                AutoRelateRegulationFolder(node->getReference(), record);
                related = true;
            }
        }
    }
    for (XcsXmlNode child = entry.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (!isElement(child) || (child.getValue() != FILE_RECORD_ELEMENT && child.getValue() != FILE_RECORD_ELEMENT_100))
            continue;
        const std::string path = getElementTextByTagName(child, FILE_PATH_ELEMENT, false);
        // A project file names its files by their absolute paths; a relative one names no file
        // of the user's.
        const unsigned id = pelna::path::isAbsolute(path) ? doFileResigter(record, path) : 0;
        brisco::PelnaXmlData* file = id ? getPelnaXmlData(id) : nullptr;
        if (!file) {
            result = false;
            continue;
        }
        XcsXmlNode first = child.getFirstChild();
        setNodeValues(first, file, overwrite, false);
    }
    return result;
}

bool AssistFileReader::exchangeTag(XcsXmlNodeList& entries, bool withSubdivisionInfo)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::IMaster* projectFile = masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_ASSISTFILE});
    if (!projectFile)
        return false;
    brisco::CommonMasterOperator master(projectFile, true);
    if (!master.initData())
        return false;
    std::vector<Exchange> exchanges;
    for (unsigned i = master.getCount(); i >= 1; --i) {
        brisco::MasterData row = master.indexOf(i);
        if (row.getParam(brisco::CommonMasterOperator::PRT_TARGET).toString() != EXCHANGE_TARGET ||
            row.getParam(brisco::CommonMasterOperator::PRT_CONDITION).toString() != KIND_FOLDER_NAME)
            continue;
        std::list<brisco::MasterItem> data;
        row.getParam(brisco::CommonMasterOperator::PRT_DATA, data);
        // A row without both codes converts nothing.
        if (data.size() >= 2 && !data.back().toString().empty())
            exchanges.insert(exchanges.begin(), {row.getParam(brisco::CommonMasterOperator::PRT_DISP).toString(),
                                                 data.front().toString(), std::next(data.begin())->toString()});
        master.removeData(i);
    }

    for (int i = 0; i < entries.getLength(); ++i) {
        XcsXmlNode entry = entries.item(i);
        const std::string folderRead = textOf(firstNamed(entry, DIVISION_FOLDER_ELEMENT));
        std::string folder = folderRead;
        std::string subdivision = textOf(firstNamed(entry, SUBDIVISION_FOLDER_ELEMENT));
        const std::string name = textOf(firstNamed(entry, RESULT_NAME_ELEMENT));
        if (subdivision.empty()) {
            const std::string firstFile = textOf(firstNamed(entry, RESULT_FILE_NAME_ELEMENT));
            if (firstFile.size() > 2)
                subdivision = firstFile.substr(2, 1);
        }
        if (folder == "OTHRS") {
            auto classes = rules_survey_100::openClassMaster();
            if (!classes)
                return false;
            std::vector<brisco::MasterData> rows;
            classes->getMasterData(std::string("/") + "SURVEY" + "/" + KIND_FOLDER_NAME + "/OTHRS",
                                   SurveyClassMasterOperator::SVY_LEVEL_4, rows);
            std::string regulation;
            bool found = false;
            for (const brisco::MasterData& row : rows) {
                if (row.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() == name) {
                    regulation = row.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
                    found = true;
                    break;
                }
            }
            std::vector<brisco::MasterData> work;
            classes->getMasterData("/SURVEY/SUIJUN/WORK", SurveyClassMasterOperator::SVY_LEVEL_3, work);
            if (!found || regulation.find('?') == std::string::npos || work.empty())
                continue;
            const std::string workRegulation = work.front().getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
            folder = "WORK";
            subdivision = workRegulation.substr(0, workRegulation.empty() ? 0 : workRegulation.size() - 1) + subdivision;
        }
        const Exchange* match = nullptr;
        for (const Exchange& exchange : exchanges) {
            if (exchange.division == folder && exchange.written == subdivision) {
                match = &exchange;
                break;
            }
        }
        if (!match)
            continue;
        const std::string code = match->used.substr(match->used.size() - 1);
        if (folderRead != "OTHRS") {
            XcsXmlNode element = firstNamed(entry, SUBDIVISION_FOLDER_ELEMENT);
            if (!element.isNull())
                setTextOf(element, match->used);
        }
        XcsXmlNode info = firstNamed(entry, SUBDIVISION_INFO_ELEMENT);
        if (const std::string text = textOf(info); withSubdivisionInfo && !text.empty())
            setTextOf(info, text.substr(0, text.size() - 1) + code);
        XcsXmlNodeList names = entry.getElementsByTagName(RESULT_FILE_NAME_ELEMENT);
        for (int k = 0; k < names.getLength(); ++k) {
            std::string text = textOf(names.item(k));
            if (text.size() > 2) {
                text.replace(2, 1, code);
                setTextOf(names.item(k), text);
            }
        }
    }
    return true;
}

}  // namespace rules_level_100
