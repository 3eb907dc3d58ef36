#include "rules/rules_survey_100/assistfilereader.h"

#include <algorithm>
#include <list>
#include <memory>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_survey_100/libraryids.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_100/formerclassfolders.h"
#include "rules/rules_survey_100/takinglog.h"

namespace rules_survey_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using brisco::TreeNode;

namespace {

using survey100ids::MANAGEMENT_FILE_ROLE;

using survey100ids::AREA_NUMBER_ELEMENT;
const char* const STANDARD = "適用要領基準";

void logUpdate(const std::string& content)
{
    veltro::sendLogOutputItem(LogOutputItem{2, "更新", content, {}, {}, {}});
}

bool isElement(const XcsXmlNode& node)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE;
}

bool holdsValue(PelnaXmlData* record, const std::string& name, HeldValue held)
{
    if (held == HeldValue::FIRST)
        return !record->getData(name).empty();
    std::list<std::string> current;
    record->getData(name, current);
    return !current.empty() && !(current.size() == 1 && current.front().empty());
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : SectionReaderSteps(rule) {}

AssistFileReader::~AssistFileReader() = default;

const SurveyEdition& AssistFileReader::edition()
{
    return editionOf(getIRule());
}

bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    if (!isElement(section) || section.getValue() != "SURVEY")
        return false;
    getHierarchy();
    m_recordFolders.clear();
    renameFormerClassFolders(section);
    const SurveyEdition& ed = edition();
    bool result = true;
    try {
        for (XcsXmlNode child = section.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (!isElement(child))
                continue;
            const std::string name = child.getValue();
            XcsXmlNode first = child.getFirstChild();
            if (name == "基礎情報" || name == "その他" || (!ed.twoHundredScheme && name == "ソフトウェア情報")) {
                result = setBaseInfo(first, overwrite) && result;
            } else if (name == "場所情報") {
                result = (ed.oneHundredScheme ? setFieldEntries(first, overwrite) : setFieldInfo(child, overwrite)) &&
                         result;
            } else if (name == "測量情報") {
                result = setSurveyInfo(ed.oneHundredScheme ? first : child, overwrite) && result;
            } else if (ed.twoHundredScheme && name == "ソフトメーカ用TAG") {
                result = setBaseInfo(child, overwrite) && result;
            } else if (name == "survdoc") {
                result = registFilesFromNode(child, "survdocfilepath", "") && result;
            } else if (ed.oneHundredScheme && (name == "surv_rosen" || name == "surv_kasen" || name == "surv_youchi")) {
                result = registFilesFromNode(child, name + "filepath", name + "_folder") && result;
            }
        }
    } catch (...) {
        return false;
    }
    createTempSurveyExchangeFile();
    return result;
}

void AssistFileReader::logTakenAs(const std::string& element, const std::string& read, const std::string& now)
{
    logUpdate(veltro::formatString("%s\"%s\"は\"%s\"として取込みました。", element.c_str(), read.c_str(), now.c_str()));
}

bool AssistFileReader::actionTaking(XcsXmlNode& section, int mode)
{
    if (!edition().twoHundredScheme)
        return IAssistFileReader::actionTaking(section, mode);
    m_takingMode = mode;
    m_taking = true;
    action(section, mode != TAKE_EMPTY_ONLY);
    return true;
}

bool AssistFileReader::copyValues(XcsXmlNode& node, PelnaXmlData* data, bool overwrite, bool descend)
{
    if (edition().twoHundredScheme)
        return setNodeValues(node, data, overwrite, descend);
    return setNodeValues(static_cast<const XcsXmlNode&>(node), data, overwrite, descend);
}

bool AssistFileReader::setBaseInfo(XcsXmlNode& node, bool overwrite)
{
    const bool twoHundred = edition().twoHundredScheme;
    if (twoHundred && m_taking && m_takingMode == TAKE_NO_OVERWRITE)
        return true;
    PelnaXmlData* record = findPelnaXmlData(getBaseNode(), SURVEY_XML, 0);
    if (!record)
        return false;
    copyValues(node, record, overwrite, false);
    if (!twoHundred)
        return true;
    const std::string old = record->getData(STANDARD);
    if (!record->getSchemaMaster())
        return true;
    brisco::SchemaMasterOperator schema(record->getSchemaMaster(), false);
    if (!schema.initData())
        return true;
    brisco::MasterData item = schema.getElement(STANDARD);
    if (item.isNull())
        return true;
    const std::string standard = item.getParam(brisco::SchemaMasterOperator::SCM_DEFAULT).toString();
    if (standard != old) {
        record->setData(STANDARD, standard);
        logUpdate(veltro::formatString("適用要領基準を\"%s\"から\"%s\"に変更して取込みました。", old.c_str(),
                                       standard.c_str()));
    }
    return true;
}

bool AssistFileReader::setFieldInfo(XcsXmlNode& location, bool overwrite)
{
    IPelna* folder = findIPelna(getBaseNode(), SURVEY_FOLDER, 0);
    const std::string name = getElementTextByTagName(location, "測量区域名", false);
    if (name.empty())
        return true;
    PelnaXmlData* record = doVirtualFileRegister(folder, name);
    if (!record)
        return false;
    const std::string before = record->getData(AREA_NUMBER_ELEMENT);
    try {
        XcsXmlNode first = location.getFirstChild();
        copyValues(first, record, overwrite, true);
        const std::string after = record->getData(AREA_NUMBER_ELEMENT);
        if (after != before && edition().twoHundredScheme)
            logTakenAs(AREA_NUMBER_ELEMENT, after, before);
        // The project's own numbering wins.
        record->setData(AREA_NUMBER_ELEMENT, before);
        m_areaRecords[getElementTextByTagName(location, AREA_NUMBER_ELEMENT, false)] = record;
    } catch (...) {
    }
    return true;
}

// The 1.00 container: its count goes to the management record, each entry becomes a record
// holding the number the file gave it.
bool AssistFileReader::setFieldEntries(XcsXmlNode& first, bool overwrite)
{
    IPelna* folder = findIPelna(getBaseNode(), SURVEY_FOLDER, 0);
    bool result = true;
    for (XcsXmlNode entry = first; !entry.isNull(); entry = entry.getNextSibling()) {
        if (!isElement(entry))
            continue;
        if (entry.getValue() == "測量区域数") {
            result = setBaseInfo(entry, overwrite) && result;
        } else if (entry.getValue() == "測量区域情報") {
            PelnaXmlData* record = doVirtualFileRegister(folder, getElementTextByTagName(entry, "測量区域名", false));
            if (!record) {
                result = false;
                continue;
            }
            setNodeValues(static_cast<const XcsXmlNode&>(entry.getFirstChild()), record, overwrite, true);
            m_areaRecords[getElementTextByTagName(entry, AREA_NUMBER_ELEMENT, false)] = record;
        }
    }
    return result;
}

void AssistFileReader::setLogOutput(PelnaXmlData* data, const std::string& element)
{
    if (!edition().twoHundredScheme || !data || !data->getSchemaMaster())
        return;
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return;
    brisco::MasterData item = schema.getElement(element);
    if (item.isNull())
        return;
    // The numbers and references of the survey records are the project's own.
    for (unsigned special : {1071u, 1073u, 1074u, 1075u, 1076u})
        if (schema.isIncludeSpecial(item, special))
            return;
    logOverwritten(data, element);
}

unsigned AssistFileReader::baseFolderType()
{
    return SURVEY_FOLDER;
}

bool AssistFileReader::setNodeValues(const XcsXmlNode& node, PelnaXmlData* data, bool overwrite, bool descend)
{
    return copyTextElements(node, data, overwrite, descend, HeldValue::ALL);
}

bool copyTextElements(const XcsXmlNode& node, PelnaXmlData* record, bool overwrite, bool descend, HeldValue held)
{
    XcsXmlNode cursor = node;
    while (!cursor.isNull()) {
        if (descend && !cursor.getFirstChild().isNull())
            copyTextElements(static_cast<const XcsXmlNode&>(cursor.getFirstChild()), record, overwrite, descend, held);
        const XcsXmlNode first = cursor.getFirstChild();
        if (first.isNull() || first.getNodeType() != XcsXmlNode::TEXT_NODE) {
            cursor = cursor.getNextSibling();
            continue;
        }
        const std::string name = cursor.getValue();
        std::list<std::string> values;
        while (!cursor.isNull() && cursor.getValue() == name) {
            if (!cursor.getFirstChild().isNull())
                values.push_back(cursor.getFirstChild().getValue());
            cursor = cursor.getNextSibling();
        }
        if (!overwrite && holdsValue(record, name, held))
            continue;
        if (values.size() == 1)
            record->setData(name, values.front());
        else
            record->setData(name, values);
    }
    return true;
}

unsigned AssistFileReader::tokenizer(const std::string& text, const std::string& delimiters,
                                     std::vector<std::string>& out)
{
    out.clear();
    if (text.empty())
        return 0;
    if (delimiters.empty()) {
        out.push_back(text);
        return 1;
    }
    std::size_t at = 0;
    for (;;) {
        const std::size_t start = text.find_first_not_of(delimiters, at);
        if (start == std::string::npos)
            break;
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        out.push_back(text.substr(start, end - start));
        at = end;
    }
    if (out.size() < 4)
        out.push_back("@");
    return static_cast<unsigned>(out.size());
}

}  // namespace rules_survey_100
