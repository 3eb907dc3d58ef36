// The survey-information elements of the project-file section: each becomes a record of the kind
// folder its survey class names, under a name that keeps the records of one subdivision apart,
// related to the location record of its area and numbered as that record is.

#include <algorithm>
#include <map>
#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/assistfilereader.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/libraryids.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"
#include "rules/rules_survey_100/surveycommands.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;

namespace {

const char* const SURVEY_CLASS_ELEMENT = "測量区分";
const char* const AREA_REFERENCE_ELEMENT = "測量区域No";
using survey100ids::AREA_NUMBER_ELEMENT;
const char* const KIND_ENTRY_100 = "測量種類細部情報";

struct Kind {
    const char* regulation;
    unsigned folderType;
};

// In the order the survey class is matched against their level-1 class names.
constexpr Kind KINDS[] = {{"KITEN", 6004},  {"SUIJUN", 6019}, {"CHIKEI", 6034}, {"ROSEN", 6066},
                          {"KASEN", 6073},  {"YOUCHI", 6080}, {"TISEKI", 6500}};

bool hasCadastre(const SurveyEdition& edition)
{
    return std::find(edition.recordTypes.begin(), edition.recordTypes.end(), TISEKI_INFO) !=
           edition.recordTypes.end();
}

// The class master, null when it cannot be opened.
std::unique_ptr<SurveyClassMasterOperator> classMaster()
{
    try {
        return openClassMaster();
    } catch (const brisco::PelnaCoreException&) {
        return nullptr;
    }
}

// Every occurrence replaced, the search going on after each replacement.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

IPelna* AssistFileReader::kindFolderOf(const std::string& surveyClass, std::string& regulation)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = classMaster();
    if (!classes)
        return nullptr;
    const bool cadastre = hasCadastre(edition());
    for (const Kind& kind : KINDS) {
        if (kind.folderType == 6500 && !cadastre)
            continue;
        if (classes->getLevel_1_ClassName(kind.regulation) != surveyClass)
            continue;
        regulation = kind.regulation;
        return findIPelna(getBaseNode(), kind.folderType, 0);
    }
    return nullptr;
}

bool AssistFileReader::setSurveyInfo(XcsXmlNode& element, bool overwrite)
{
    const SurveyEdition& ed = edition();
    if (ed.oneHundredScheme)
        return setSurveyInfoEntries(element, overwrite);
    std::unique_ptr<SurveyClassMasterOperator> classes = classMaster();
    if (!classes)
        return false;
    const bool logs = ed.twoHundredScheme;
    const std::string& subdivisionElement = ed.subdivisionElement;
    std::string subdivision = getElementTextByTagName(element, subdivisionElement, false);
    const std::string surveyClass = getElementTextByTagName(element, SURVEY_CLASS_ELEMENT, false);
    // A bare subdivision class starts its series of lettered names.
    if (logs && classes->hasClassName(subdivision, 3))
        subdivision += "A";
    if (subdivision.empty())
        return true;
    std::string regulation;
    IPelna* folder = kindFolderOf(surveyClass, regulation);
    if (!folder)
        return false;
    // A control-point entry stands under its subdivision: its result files take their code letter
    // from that name, which a default name would leave them without.
    const std::string name = regulation == "KITEN"    ? subdivision
                             : regulation == "SUIJUN" ? std::string()
                                                      : getResigerName(folder, subdivision);
    PelnaXmlData* record = doVirtualFileRegister(folder, name);
    if (!record)
        return false;
    subdivision = record->getName();

    const std::string area = getElementTextByTagName(element, AREA_REFERENCE_ELEMENT, false);
    const auto location = m_areaRecords.find(area);
    if (location != m_areaRecords.end())
        AutoRelateRegulationFolder(objectOf(location->second), objectOf(record));
    const std::string resultPath = getElementTextByTagName(element, ed.resultPathElement, false);
    XcsXmlNode first = element.getFirstChild();
    copyValues(first, record, overwrite, true);
    const std::string read = record->getData(subdivisionElement);
    updateXmlInProcess(objectOf(record), subdivisionElement, subdivision);
    // An empty results path takes the results folder the registration made away again. A medium
    // leaves the path out when that folder held no file (none is delivered empty): the project
    // that wrote it had the folder, which the record read back keeps.
    if (resultPath.empty() && (m_projectFile || element.getElementsByTagName(ed.resultPathElement).getLength() > 0))
        updateXmlInProcess(objectOf(record), ed.resultPathElement, "");
    if (logs && !read.empty() && read != subdivision)
        logTakenAs(subdivisionElement, read, subdivision);
    if (location != m_areaRecords.end()) {
        const std::string number = location->second->getData(AREA_NUMBER_ELEMENT);
        const std::string given = record->getData(AREA_REFERENCE_ELEMENT);
        if (logs && !given.empty() && given != number)
            logTakenAs(AREA_REFERENCE_ELEMENT, given, number);
        record->setData(AREA_REFERENCE_ELEMENT, number);
    }

    std::string key = getElementTextByTagName(element, ed.recordPathElement, false);
    if (hasCadastre(ed) && key.empty()) {
        if (resultPath.empty())
            return false;
        key = replaceAll(cp932::toUpper(resultPath), "DATA", "WORK");
    }
    m_recordFolders[key] = record;
    return true;
}

// 1.00: the container's entries, each kind entry a record; the subdivisions are set to the
// records' names once every entry is registered.
bool AssistFileReader::setSurveyInfoEntries(XcsXmlNode& first, bool overwrite)
{
    bool result = true;
    std::map<std::string, PelnaXmlData*> bySubdivision;
    const std::string& subdivisionElement = edition().subdivisionElement;
    for (XcsXmlNode entry = first; !entry.isNull(); entry = entry.getNextSibling()) {
        if (entry.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        if (entry.getValue() == "測量種類数") {
            setBaseInfo(entry, overwrite);
            continue;
        }
        if (entry.getValue() != KIND_ENTRY_100)
            continue;
        const std::string subdivision = getElementTextByTagName(entry, subdivisionElement, false);
        std::string regulation;
        IPelna* folder = kindFolderOf(getElementTextByTagName(entry, SURVEY_CLASS_ELEMENT, false), regulation);
        if (!folder) {
            result = false;
            continue;
        }
        const std::string name = regulation == "KITEN"    ? subdivision
                                 : regulation == "CHIKEI" ? getResigerName(folder, subdivision)
                                                          : std::string();
        PelnaXmlData* record = doVirtualFileRegister(folder, name);
        if (!record) {
            result = false;
            continue;
        }
        bySubdivision[subdivision] = record;
        m_recordFolders[getElementTextByTagName(entry, edition().recordPathElement, false)] = record;
        const auto location = m_areaRecords.find(getElementTextByTagName(entry, AREA_REFERENCE_ELEMENT, false));
        if (location != m_areaRecords.end())
            AutoRelateRegulationFolder(objectOf(location->second), objectOf(record));
        XcsXmlNode values = entry.getFirstChild();
        copyValues(values, record, overwrite, true);
        if (location != m_areaRecords.end())
            record->setData(AREA_REFERENCE_ELEMENT, location->second->getData(AREA_NUMBER_ELEMENT));
    }
    for (XcsXmlNode entry = first; !entry.isNull(); entry = entry.getNextSibling()) {
        if (entry.getNodeType() != XcsXmlNode::ELEMENT_NODE || entry.getValue() != KIND_ENTRY_100)
            continue;
        const auto found = bySubdivision.find(getElementTextByTagName(entry, subdivisionElement, false));
        if (found != bySubdivision.end())
            updateXmlInProcess(objectOf(found->second), subdivisionElement, objectOf(found->second)->getName());
    }
    return result;
}

}  // namespace rules_survey_100
