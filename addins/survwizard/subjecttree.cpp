// The wizard model's lookups below the SURVEY folder: the kind folder of the current class, the
// result folders of page 7, and the XML data of records by element name or special code.

#include <memory>

#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/commandparameter.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace SurveyOp01 {

namespace {

using rules_survey_100::SurveyClassMasterOperator;

bool holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A null object or one without the folder role gives an empty path. The role is tested first
// because the cast to a reference throws when the role is of another type.
std::string folderPathOf(brisco::IPelna* folder)
{
    if (!folder || !folder->hasRole(brisco::ROLE_FOLDER))
        return {};
    return dynamic_cast<brisco::PelnaFolder&>(folder->getRole(brisco::ROLE_FOLDER)).getPath();
}

}  // namespace

// Finds the folder named by the SVY_REGULATION value of the current class, starting from the
// area's main node. The result is null without an area, without a current class (-1) or when no
// node has that name.
brisco::IPelna* SurveyOptionSheetSubject::getRegulationFolderPelna()
{
    if (!m_kuikiTarget || m_currentKubun == -1)
        return nullptr;
    const std::string regulation = paramOf(getCurrentKubunMasterData(), SurveyClassMasterOperator::SVY_REGULATION);
    // The walk is given the address of this filter, so the filter is declared first and outlives
    // it.
    brisco::ExistNameFilter named(regulation);
    brisco::NodeIterator walk(mainNodeOf(m_kuikiTarget), false, &named);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

// Returns the first folder matching the path that lies in the given folder's subtree, or null. A
// null folder is accepted, which lets setParentFolder pass on a failed lookup unchecked.
brisco::IPelna* SurveyOptionSheetSubject::getFindFolderPelna(brisco::IPelna* folder, const std::string& path)
{
    if (!folder)
        return nullptr;
    brisco::FindFolderFilter found(path);
    brisco::NodeIterator walk(mainNodeOf(folder), true, &found);
    // The walk of a folder without children goes on past it; only its own subtree counts.
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        // Climbs from the match towards the root. Meeting the folder's own node proves the match
        // lies below it, or is the folder itself; otherwise the walk goes on to the next match.
        for (brisco::TreeNode* up = node; up; up = up->getParentNode()) {
            if (up == mainNodeOf(folder))
                return node->getReference();
        }
    }
    return nullptr;
}

// Sets the three folders that setFolderNameList hands out as parents, so it has to run first. It
// returns true even when nothing is found; the folders not found are then null.
bool SurveyOptionSheetSubject::setParentFolder(const std::string& workPath, const std::string& dataPath,
                                               const std::string& othrsPath)
{
    brisco::IPelna* folder = getRegulationFolderPelna();
    m_workFolder = getFindFolderPelna(folder, workPath);
    m_dataFolder = getFindFolderPelna(folder, dataPath);
    m_othrsFolder = getFindFolderPelna(folder, othrsPath);
    return true;
}

// Fills three lists that share one index: the master entry, its parent folder and its result
// folder. The argument must not be m_folderNameList itself, which is cleared before the loop reads
// the entries.
int SurveyOptionSheetSubject::setFolderNameList(std::vector<brisco::MasterData>& list)
{
    m_folderNameList.clear();
    m_parentFolderList.clear();
    m_seikaFolderList.clear();
    for (const brisco::MasterData& entry : list) {
        const std::string name = paramOf(entry, SurveyClassMasterOperator::SVY_CLASSNAME);
        const std::string path = paramOf(entry, SurveyClassMasterOperator::SVY_PARENTPATH);
        // The tests run in order and the first hit wins, so a path holding both "/WORK" and
        // "/DATA" goes to the work folder. A path with none of the three has no parent.
        brisco::IPelna* parent = holds(path, "/WORK")    ? m_workFolder
                                 : holds(path, "/DATA")  ? m_dataFolder
                                 : holds(path, "/OTHRS") ? m_othrsFolder
                                                         : nullptr;
        // A null is stored too, as leaving it out would shift the later entries against
        // m_folderNameList.
        m_parentFolderList.push_back(parent);
        m_seikaFolderList.push_back(parent ? getFindExistPelna(parent, name) : nullptr);
        m_folderNameList.push_back(entry);
    }
    return static_cast<int>(m_folderNameList.size());
}

// Looks for the result folder that already exists under the parent. The master first supplies the
// regulation for the name; the tree is then walked for objects of that name, and the regulation
// decides how strictly they must belong to the current record.
brisco::IPelna* SurveyOptionSheetSubject::getFindExistPelna(brisco::IPelna* parent, const std::string& name)
{
    std::string path = folderPathOf(parent);
    // A path with an underscore anywhere in it is looked up without its last character: "X/A_1"
    // becomes "X/A_".
    if (holds(path, "_") && !path.empty())
        path.pop_back();
    auto classes = openSurveyClassMaster();
    if (!classes)
        return nullptr;
    std::vector<brisco::MasterData> records;
    classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_4, records);
    std::string regulation;
    bool found = false;
    for (const brisco::MasterData& record : records) {
        if (paramOf(record, SurveyClassMasterOperator::SVY_CLASSNAME) == name) {
            regulation = paramOf(record, SurveyClassMasterOperator::SVY_REGULATION);
            found = true;
            break;
        }
    }
    // Without a record of that name, or with an empty regulation in the first one found, the tree
    // is not searched.
    if (!found || regulation.empty())
        return nullptr;
    brisco::IPelna* record = getCurrentInfoPelna();
    const std::string recordName = record ? record->getName() : std::string();
    brisco::ExistNameFilter named(name);
    brisco::NodeIterator walk(mainNodeOf(parent), true, &named);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* object = node->getReference();
        // An object whose VIRTUAL_SUBDIVISION data equals the current record's name is a match
        // under either kind of regulation. Without a current record the name compared is empty.
        if (getXMLSpecialData(object, rules_survey_100::VIRTUAL_SUBDIVISION) == recordName)
            return object;
        // A regulation without "?" accepts the first object of the name, whatever its subdivision.
        // With "?" the walk goes on: for record "R2" and objects with the subdivisions "R1" and
        // "R2", the first is passed over and the second returned.
        if (!holds(regulation, "?"))
            return object;
    }
    return nullptr;
}

int SurveyOptionSheetSubject::getFolderNameList(std::vector<brisco::MasterData>& out)
{
    out = m_folderNameList;
    return static_cast<int>(out.size());
}

int SurveyOptionSheetSubject::getFolderList(std::vector<brisco::IPelna*>& out)
{
    out = m_seikaFolderList;
    return static_cast<int>(out.size());
}

// Besides returning the parent, this makes the index the current result, which
// getCurrentSeikaName, getCurrentSeikaNameMasterData and setSeikaNameVirtualFile work on. An index
// out of range returns null and leaves the current one alone.
brisco::IPelna* SurveyOptionSheetSubject::getParentFolder(int index)
{
    if (index < 0 || index >= static_cast<int>(m_parentFolderList.size()))
        return nullptr;
    m_currentSeika = index;
    return m_parentFolderList[static_cast<std::size_t>(index)];
}

// Unlike getParentFolder, this leaves m_currentSeika unchanged. Null means either a bad index or
// an entry whose folder was not found.
brisco::IPelna* SurveyOptionSheetSubject::getCurrentSeikaPelna(int index)
{
    if (index < 0 || index >= static_cast<int>(m_seikaFolderList.size()))
        return nullptr;
    return m_seikaFolderList[static_cast<std::size_t>(index)];
}

// Replaces the folder at the index last chosen through getParentFolder, so that call has to come
// first. With no valid current index nothing is stored.
void SurveyOptionSheetSubject::setSeikaNameVirtualFile(brisco::IPelna* folder)
{
    if (m_currentSeika >= 0 && m_currentSeika < static_cast<int>(m_seikaFolderList.size()))
        m_seikaFolderList[static_cast<std::size_t>(m_currentSeika)] = folder;
}

std::string SurveyOptionSheetSubject::getCurrentSeikaName()
{
    if (m_currentSeika < 0 || m_currentSeika >= static_cast<int>(m_folderNameList.size()))
        return {};
    return paramOf(m_folderNameList[static_cast<std::size_t>(m_currentSeika)], SurveyClassMasterOperator::SVY_CLASSNAME);
}

// Falls back to the first entry when no result is chosen, whereas getCurrentSeikaName gives an
// empty name in that case. Only an empty list yields an empty record.
brisco::MasterData SurveyOptionSheetSubject::getCurrentSeikaNameMasterData()
{
    if (m_folderNameList.empty())
        return {};
    if (m_currentSeika < 0 || m_currentSeika >= static_cast<int>(m_folderNameList.size()))
        return m_folderNameList.front();
    return m_folderNameList[static_cast<std::size_t>(m_currentSeika)];
}

// Empties the three lists together, since they share an index, and resets the index with them. The
// work, data and others folders from setParentFolder stay set.
void SurveyOptionSheetSubject::clearFolderList()
{
    m_folderNameList.clear();
    m_parentFolderList.clear();
    m_seikaFolderList.clear();
    m_currentSeika = -1;
}

std::string SurveyOptionSheetSubject::getXmlName(brisco::IPelna* object)
{
    brisco::PelnaXmlData* data = xmlDataOf(object);
    return data ? data->getName() : std::string();
}

std::string SurveyOptionSheetSubject::getXmlElementData(brisco::IPelna* object, const std::string& element)
{
    brisco::PelnaXmlData* data = xmlDataOf(object);
    return data ? data->getData(element) : std::string();
}

// Changes the element through the XML_UPDATE command rather than on the data directly. The return
// value is true whatever the command did, so it tells a caller nothing about success.
bool SurveyOptionSheetSubject::setXmlElementData(brisco::IPelna* object, const std::string& element,
                                                 const std::string& data)
{
    auto* bag = new veltro::CommandParameter({m_productID, XML_UPDATE, 1});
    bag->setTarget(object);
    // The bag gets its own copies of both strings, so it does not depend on the caller's. Nothing
    // here deletes the bag or the copies after the command has run.
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(data), nullptr);
    veltro::processCommandWithParameter(XML_UPDATE, bag);
    return true;
}

std::string SurveyOptionSheetSubject::getXMLSpecialElement(brisco::IPelna* object, unsigned code)
{
    return specialElementOf(object, code);
}

std::string SurveyOptionSheetSubject::getXMLSpecialData(brisco::IPelna* object, unsigned code)
{
    return specialDataOf(object, code);
}

}  // namespace SurveyOp01
