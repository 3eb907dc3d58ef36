/*
 * Works out the delivery name of an object by its type: a subdivision folder gets its class plus a
 * sequence letter, a result file gets the class master's pattern for its result name, and the rest
 * goes to the inherited naming or keeps its tree name. The file lookup takes its letter from the
 * tree name of the related subdivision folder, so that folder needs its lettered name first. The
 * lookup also depends on the rule object's global flag, which it clears once it has a usable
 * pattern.
 */
#include "rules/rules_topo_100/namingrule.h"

#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/topotree.h"
#include "rules/rules_topo_100/topotypes.h"

namespace rules_topo_100 {

using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

// The reference cast throws std::bad_cast when the role is of another class; getImageFileName
// turns that into an empty name, while a direct caller of getSaikubunFileName gets the exception.
std::string extensionOf(brisco::IPelna* file)
{
    return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getExt();
}

}  // namespace

bool NamingRule::refusesNewRecords()
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    return version.oneHundred || version.twoHundred;
}

bool NamingRule::keepsUnletteredMark()
{
    return topoOf(getIRule()).topoVersion().oneHundred;
}

std::string NamingRule::getImageFileName(brisco::IPelna* object)
{
    try {
        const unsigned type = object->getType().pelnaID;
        const TopoKind& kind = kindOf(getIRule());
        if (type == kind.subdivision)
            return getSaikubunVirtualFileName(object);
        if (topoOf(getIRule()).topoVersion().isFile(type))
            return getSaikubunFileName(object);
        if (type == kind.xml || type == kind.schema)
            return getRegulationName(object);
        return object->getName();
    } catch (...) {
        return {};
    }
}

std::string NamingRule::getSaikubunVirtualFileName(brisco::IPelna* subFolder)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return {};
    const std::string path = folderPathOf(DesignCommonFunction::getFolderPelna(subFolder, kindOf(getIRule()).work));
    // A folder without any relation keeps its tree name, whatever class that name holds.
    if (dynamic_cast<brisco::PelnaRelate&>(subFolder->getRole(brisco::ROLE_RELATE)).getRelateCount() == 0)
        return subFolder->getName();
    std::vector<brisco::MasterData> items;
    classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, items);
    const std::string& name = subFolder->getName();
    // With no class in the name the last class looked at stands, without its letter.
    std::string last;
    for (const brisco::MasterData& item : items) {
        last = item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
        // Containment decides, not equality, so the master's order picks the class when two class
        // names occur in one folder name.
        if (name.find(last) != std::string::npos) {
            const int n = DesignCommonFunction::getSameNameSiblingNumber(subFolder, last);
            return classes->getQuestionReplace(last + "?", static_cast<unsigned>(n), true);
        }
    }
    return last;
}

std::string NamingRule::getSaikubunFileName(brisco::IPelna* file)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return {};
    brisco::IPelna* record = parentOf(file);
    brisco::IPelna* folder = parentOf(record);
    if (refusesNewRecords() && record->getName().find("新規") != std::string::npos)
        return {};
    // Cutting at the first underscore takes the sequence letter off the class folder:
    // "SURVEY/CHIKEI/WORK/GENCHI_A" becomes "SURVEY/CHIKEI/WORK/GENCHI". A path without an
    // underscore, such as "SURVEY/CHIKEI/DATA", stays whole because substr accepts npos as its
    // length.
    std::string prefix = folderPathOf(folder);
    prefix = prefix.substr(0, prefix.find('_'));

    std::string letter;
    brisco::PelnaRelate::RelateList subdivisions;
    if (dynamic_cast<brisco::PelnaRelate&>(record->getRole(brisco::ROLE_RELATE))
            .getRelateByPelnaID(kindOf(getIRule()).subdivision, subdivisions) > 0) {
        const std::string& subdivision = subdivisions.front()->getName();
        // The first related subdivision alone counts. The empty test has to come first, since
        // back() on an empty string is undefined; a last character that is no sequence letter
        // leaves the file unnamed.
        if (subdivision.empty() || SurveyClassMasterOperator::getQuestionIndex(subdivision.back()) == 0)
            return {};
        letter = subdivision.substr(subdivision.size() - 1);
    }

    std::vector<brisco::MasterData> items;
    classes->getMasterData(prefix, SurveyClassMasterOperator::SVY_LEVEL_4, items);
    const unsigned number = static_cast<unsigned>(DesignCommonFunction::getSiblingNumber(file));
    const std::string recorded = DesignCommonFunction::getXMLSpecialData(file, RESULT_FILE_NAME);
    // While a new result name is followed up, the pattern is that of the record's new result name:
    // the record keeps its own name in the tree.
    TopoVersionSource& rule = topoOf(getIRule());
    std::string resultName = record->getName();
    if (rule.getGlobalFlag()) {
        const std::string given = DesignCommonFunction::getXMLSpecialData(record, RESULT_NAME);
        if (!given.empty())
            resultName = given;
    }
    // Points into items, so that vector must stay unchanged until the pattern has been read.
    const brisco::MasterData* item = nullptr;
    for (const brisco::MasterData& candidate : items) {
        if (candidate.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() == resultName) {
            item = &candidate;
            break;
        }
    }
    // A result name the class master lacks has no pattern: the recorded name stands, even an empty
    // one, and the global flag stays as it was.
    if (!item)
        return recorded;
    std::string pattern = item->getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
    // The first mark takes the subdivision letter. This happens before the comparison with the
    // recorded name below, so a letter within the first five characters takes part in it.
    if (const auto mark = pattern.find('?'); mark != std::string::npos) {
        if (!letter.empty())
            pattern.replace(mark, 1, letter);
        else if (!keepsUnletteredMark())
            return {};
    }
    // A recorded name that does not begin like the pattern is the user's own, unless the result
    // name has just been changed.
    if (rule.getGlobalFlag())
        rule.setGlobalFlag(false);
    else if (!recorded.empty() && recorded.substr(0, 5) != pattern.substr(0, 5))
        return recorded;
    // Reached after the flag was cleared, without a recorded name, or with one that begins like
    // the pattern. The name is then built anew, so a recorded serial gives way to the file's
    // present position in its record.
    pattern += "." + extensionOf(file);
    return getRegulationString(pattern, number);
}

}  // namespace rules_topo_100
