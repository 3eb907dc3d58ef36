/*
 * Works out the names under which survey objects are delivered, dispatching on the object's type
 * and turning exceptions into an empty name. Patterns come from the class master, and a run of "#"
 * in them is replaced by a number taken from the object's place or its folder. Naming a document
 * is more than a query: counting its siblings also renumbers meeting records and stores reserved
 * names in the documents' XML data. That count therefore has to run before a stored file name is
 * read.
 */
#include "rules/rules_survey_100/namingrule.h"

#include <utility>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveycommands.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

const char* const MEETING = "協議書";
const char* const SPECIFICATION = "特記仕様書";
const char* const WORK_REPORT = "実施報告書";
const char* const DOCUMENT_FILE_NAME_ELEMENT = "ドキュメントファイル名";
const char* const DOCUMENT_KIND_ELEMENT = "ドキュメント種類";

// An object without XML data, an empty element name and an empty value all give the same empty
// text, so callers cannot tell them apart.
std::string dataOf(IPelna* object, const std::string& element)
{
    if (!object->hasRole(brisco::ROLE_XMLDATA) || element.empty())
        return {};
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getData(element);
}

std::string extensionOf(IPelna* object)
{
    if (!object->hasRole(brisco::ROLE_REALFILE))
        return {};
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getExt();
}

// The first of the folder's documents of one reserved kind, and whether none of them is named yet.
struct Reserved {
    IPelna* first = nullptr;
    // Turns false at the first document of the kind that already has a file name. From then on no
    // reserved name is handed out in this folder, which leaves existing names alone.
    bool open = true;
};

// The pattern, holding "#" from `first` to `last`, with that run replaced by the number.
std::string numbered(const std::string& pattern, std::size_t first, std::size_t last, unsigned number)
{
    // With "MEETS###" the run spans 5 to 7, so the width is 3: 7 gives "MEETS007" and 1234 gives
    // "MEETS1234". Everything between the first and last "#" is replaced, other characters
    // included, so "A#-#" with 7 becomes "A007".
    std::string digits = std::to_string(number);
    const std::size_t width = last - first + 1;
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return pattern.substr(0, first) + digits + pattern.substr(last + 1);
}

}  // namespace

KindNamingRule::KindNamingRule(brisco::IRule* rule) : INamingRule(rule) {}

KindNamingRule::~KindNamingRule() = default;

// The derived class decides through namedAs() which of its naming methods applies. Types it does
// not claim fall through to the object's own name.
std::string KindNamingRule::getImageFileName(IPelna* object)
{
    try {
        switch (namedAs(object->getType().pelnaID)) {
        case Named::Management: return getRegulationName(object);
        case Named::SubdivisionEntry: return getSaikubunVirtualFileName(object);
        case Named::ResultFile: return getSaikubunFileName(object);
        case Named::Own: break;
        }
        return object->getName();
    } catch (...) {
        return {};
    }
}

KindNamingRule::Named KindNamingRule::namedAs(unsigned)
{
    return Named::Own;
}

// Accepts the name without keeping it, since the next getImageFileName() computes it afresh.
bool KindNamingRule::setImageFileName(IPelna*, std::string)
{
    return true;
}

// The parent folder's path selects the level-4 pattern and the object's place among its siblings
// fills it. A missing class master, tree node or parent folder ends in an empty name, as does a
// pattern without "#".
std::string KindNamingRule::getManualName(IPelna* object)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = openClassMaster();
    brisco::TreeNode* node = object->getTreeMainRef();
    brisco::TreeNode* parentNode = node ? node->getParentNode() : nullptr;
    IPelna* parent = parentNode ? parentNode->getReference() : nullptr;
    if (!classes || !parent || !parent->hasRole(brisco::ROLE_FOLDER))
        return {};
    const std::string pattern = classes->findRegulationNameByParentPath(
        dynamic_cast<brisco::PelnaFolder&>(parent->getRole(brisco::ROLE_FOLDER)).getPath(),
        SurveyClassMasterOperator::SVY_LEVEL_4);
    const int number = DesignCommonFunction::getSiblingNumber(object);
    // A negative sibling number is raised to 0 first, because a plain cast to unsigned would turn
    // -1 into a huge number in the name. "###" then becomes "000".
    const std::string name = getRegulationString(pattern, static_cast<unsigned>(number < 0 ? 0 : number));
    if (name.empty() || !object->hasRole(brisco::ROLE_REALFILE))
        return {};
    return name + "." + extensionOf(object);
}

std::string KindNamingRule::getRegulationString(std::string pattern, unsigned number)
{
    const auto first = pattern.find('#');
    if (first == std::string::npos)
        return {};
    return numbered(pattern, first, pattern.rfind('#'), number);
}

NamingRule::NamingRule(brisco::IRule* rule) : INamingRule(rule) {}

NamingRule::~NamingRule() = default;

// Types outside the listed ones get a name only under the edition's oneHundredScheme; otherwise
// the answer is empty, just as it is after an exception.
std::string NamingRule::getImageFileName(IPelna* object)
{
    try {
        switch (object->getType().pelnaID) {
        case SURVEY_FOLDER:
        case SURVEY_XML:
        case SURVEY_DTD: return getRegulationName(object);
        case LOCATION_RECORD: return object->getName();
        case DOCUMENT_FILE: return getDocFileName(object);
        default: return editionOf(getIRule()).oneHundredScheme ? subFolderResultName(object) : std::string();
        }
    } catch (...) {
        return {};
    }
}

bool NamingRule::setImageFileName(IPelna*, std::string)
{
    return true;
}

// Each group of three types reads its stored result file name through its own special element, so
// a new type has to join the group whose element it carries.
std::string NamingRule::subFolderResultName(IPelna* object)
{
    switch (object->getType().pelnaID) {
    case 6068:
    case 6070:
    case 6072: return DesignCommonFunction::getXMLSpecialData(object, ROSEN_RESULT_FILE_100);
    case 6075:
    case 6077:
    case 6079: return DesignCommonFunction::getXMLSpecialData(object, KASEN_RESULT_FILE_100);
    case 6082:
    case 6084:
    case 6086: return DesignCommonFunction::getXMLSpecialData(object, YOUCHI_RESULT_FILE_100);
    default: return {};
    }
}

std::string NamingRule::getParentFolderName(IPelna* object)
{
    brisco::TreeNode* node = object->getTreeMainRef();
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    return classPathOf(parent ? parent->getReference() : nullptr);
}

std::string NamingRule::getParentFolderPathName(IPelna*)
{
    return {};
}

// Differs from the kind rule's method of the same name: a pattern without "#" comes back
// unchanged, so a fixed name such as "SPECS.DOC" passes through whatever the number.
std::string NamingRule::getRegulationString(std::string pattern, unsigned number)
{
    const auto first = pattern.find('#');
    if (first == std::string::npos)
        return pattern;
    return numbered(pattern, first, pattern.rfind('#'), number);
}

std::string NamingRule::getDocFileName(IPelna* document)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = openClassMaster();
    if (!classes)
        return {};
    const SurveyEdition& edition = editionOf(getIRule());
    const std::string kindElement = DesignCommonFunction::getXMLSpecialElement(document, edition.documentKindSpecial);
    // The class master is asked with the part before the first underscore, so a parent path
    // "DOC_2" is looked up as "DOC".
    std::string key = getParentFolderName(document);
    if (const auto underscore = key.find('_'); underscore != std::string::npos)
        key.resize(underscore);
    std::vector<brisco::MasterData> entries;
    classes->getMasterData(key, SurveyClassMasterOperator::SVY_LEVEL_4, entries);
    const std::string kind = dataOf(document, kindElement);
    if (kind.empty())
        return {};
    // Must precede the reading of the stored name below. With two unnamed specifications the call
    // stores "SPECS." plus the extension in the first, and only then can the first be answered
    // with that name.
    const unsigned n = getDocSiblingNumber(document, kind);
    // Meeting records skip this branch because each has a number of its own. For other kinds a
    // count above 1 means the master's pattern would give several documents the same name, so only
    // a stored name with the reserved beginning is accepted, in upper or lower case: "specs2.doc"
    // stays, "memo.doc" gives an empty name.
    if (kind != MEETING && n > 1) {
        const std::string current = dataOf(document, DOCUMENT_FILE_NAME_ELEMENT);
        const std::string kind2 = dataOf(document, DOCUMENT_KIND_ELEMENT);
        const std::string head = cp932::toUpper(current.substr(0, 5));
        if (!current.empty() &&
            ((kind2 == SPECIFICATION && head == "SPECS") || (kind2 == WORK_REPORT && head == "SUVRP")))
            return current;
        return {};
    }
    // The first entry whose class name equals the kind decides, and later ones are not tried.
    // Regulation "MEETS###" with extension "DOC" and number 4 gives "MEETS004.DOC".
    for (const auto& entry : entries) {
        if (entry.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() != kind)
            continue;
        const std::string regulation = entry.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
        if (regulation.find('?') != std::string::npos && !edition.keepsUnlistedDocumentNames)
            return {};
        return getRegulationString(regulation + "." + extensionOf(document), n);
    }
    // Reached when the class master has no entry for the kind; the name then comes from the
    // document's own data if the edition allows it.
    if (edition.keepsUnlistedDocumentNames)
        return DesignCommonFunction::getXMLSpecialData(document, DOCUMENT_FILE_NAME);
    return {};
}

// One pass over the folder numbers meeting records, looks for documents to receive reserved names
// and counts the kind. A meeting record gets its position; any other kind gets the total in the
// folder, so each of three specifications gets 3. A document without a parent node gets 0.
unsigned NamingRule::getDocSiblingNumber(IPelna* document, const std::string& kind)
{
    const std::string kindElement = DesignCommonFunction::getXMLSpecialElement(document, DOCUMENT_KIND);
    const std::string nameElement = DesignCommonFunction::getXMLSpecialElement(document, DOCUMENT_FILE_NAME);
    std::vector<std::pair<IPelna*, std::string>> renames;
    unsigned meetings = 0;
    unsigned meetingPosition = 0;
    unsigned count = 0;
    Reserved specs;
    Reserved report;

    brisco::TreeNode* node = document->getTreeMainRef();
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    // Only the folder's own documents: a walk past its last child would count the next folder's.
    for (brisco::TreeNode* sibling = parent ? parent->getFirstChild() : nullptr; sibling;
         sibling = sibling->getNextSibling()) {
        // A document is counted only at its main node, so further references to it in the folder
        // do not raise the numbers.
        IPelna* other = sibling->getReference();
        if (!other || other->getType().pelnaID != document->getType().pelnaID || other->getTreeMainRef() != sibling)
            continue;
        const std::string k = dataOf(other, kindElement);
        if (k == MEETING) {
            ++meetings;
            // The asked document only has its position noted, while the others are renamed at
            // once. With records A, B and C and a request for B, A becomes MEETS001, C becomes
            // MEETS003 and the result is 2.
            if (other == document) {
                meetingPosition = meetings;
            } else {
                const std::string name = getRegulationString("MEETS###", meetings) + "." + extensionOf(other);
                other->setImageName(name);
                renames.emplace_back(other, name);
            }
        } else if (k == SPECIFICATION && specs.open) {
            if (!specs.first)
                specs.first = other;
            if (!dataOf(other, DOCUMENT_FILE_NAME_ELEMENT).empty())
                specs.open = false;
        } else if (k == WORK_REPORT && report.open) {
            if (!report.first)
                report.first = other;
            if (!dataOf(other, DOCUMENT_FILE_NAME_ELEMENT).empty())
                report.open = false;
        }
        // The document itself is counted even if its kind text here differs from the one passed
        // in, so the count is at least 1 once the walk meets it.
        if (other == document || k == kind)
            ++count;
    }
    // The XML updates wait until the walk is over, so the loop reads every document's data as it
    // was before this call changed any.
    for (const auto& [other, name] : renames)
        updateXmlInProcess(other, nameElement, name);
    // Stored only while no specification has a name. A repeated call finds the name written here,
    // closes the slot and writes nothing more; the work report below follows the same rule.
    if (specs.open && specs.first)
        updateXmlInProcess(specs.first, DOCUMENT_FILE_NAME_ELEMENT, "SPECS." + extensionOf(specs.first));
    if (report.open && report.first)
        updateXmlInProcess(report.first, DOCUMENT_FILE_NAME_ELEMENT, "SUVRP." + extensionOf(report.first));
    return dataOf(document, kindElement) == MEETING ? meetingPosition : count;
}

}  // namespace rules_survey_100
