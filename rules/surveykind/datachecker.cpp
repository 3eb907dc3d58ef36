/*
 * Checks one object of a survey kind at a time, choosing the checks by its type: management file,
 * result entry or result file. Findings go out through setCheckResults with a shared mark, their
 * wording coming from here or from the helpers that return an optional finding. The duplicate
 * checks rest on maps kept in the object, which is why they can be emptied through clearMaps.
 */
#include "rules/surveykind/datachecker.h"

#include <optional>
#include <set>
#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"
#include "rules/surveykind/resultplace.h"
#include "rules/surveykind/unnamedfile.h"

namespace surveykind {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

constexpr const char* KIND_FINDING = "×";

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : KindDataChecker(rule) {}

DataChecker::~DataChecker() = default;

void DataChecker::clearMaps()
{
    m_fileNames.clear();
    m_files.clear();
}

// False means the type is none of the three handled here; it says nothing about findings, which do
// not affect the answer.
bool DataChecker::checkObject(IPelna* object)
{
    const KindModel& kind = kindOf(getIRule());
    const unsigned type = object->getType().pelnaID;
    if (type == kind.managementFile) {
        checkDTDVersion(object);
        checkSubdivisionNames(object);
        return true;
    }
    if (kind.isResultEntry(type)) {
        checkAreaFolder(object);
        // The place is compared only after checkDetailFolder has answered true, so a result that
        // fails there gets no second finding about its place.
        if (checkDetailFolder(object))
            checkResultPlace(object);
        checkResultHoldsAFile(
            object, [&kind](unsigned file) { return kind.isResultFile(file); }, kind.folderName + ".XML");
        return true;
    }
    if (kind.isResultFile(type)) {
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
        checkResultFileName(object);
        return true;
    }
    return false;
}

void DataChecker::checkSubdivisionNames(IPelna* managementFile)
{
    IPelna* kindFolder = parentOf(managementFile);
    if (!kindFolder)
        return;
    // A result, its folder and its delivered name follow the one entry of its subdivision: a
    // second entry of that name leaves them with either.
    std::set<std::string> seen;
    for (IPelna* entry : siblingsOfType(kindFolder->getTreeMainRef()->getFirstChild(), kindOf(getIRule()).subdivisionEntry)) {
        const std::string name = DesignCommonFunction::getXMLSpecialData(entry, SUBDIVISION);
        // insert answers false in second when the name is already in the set, so the first entry
        // of a name passes and each later one is reported: three alike give two findings. Entries
        // without a name are ignored.
        if (!name.empty() && !seen.insert(name).second)
            setCheckResults("重複測量細区分", "測量細区分「" + name + "」が重複してつけられています。", KIND_FINDING,
                            DesignCommonFunction::getXMLSpecialElement(entry, SUBDIVISION));
    }
}

void DataChecker::checkResultPlace(IPelna* result)
{
    if (const std::optional<PlaceFinding> finding = resultPlaceFinding(result, kindOf(getIRule()).managementFile))
        setCheckResults(finding->item, finding->message, KIND_FINDING, finding->element);
}

void DataChecker::checkResultFileName(IPelna* file)
{
    if (const std::optional<PlaceFinding> finding = unnamedFileFinding(file))
        setCheckResults(finding->item, finding->message, KIND_FINDING, finding->element);
}

bool DataChecker::neverMissing(IPelna* object, const std::string& element)
{
    return element == "測量細区分情報" && object->getType().pelnaID == kindOf(getIRule()).othrs.entry;
}

// Gives a result file type its own slot and sends other types to the OTHRS file's, so those types
// are compared with one another for duplicates.
unsigned DataChecker::slotOf(unsigned typeId)
{
    const KindModel& kind = kindOf(getIRule());
    return kind.isResultFile(typeId) ? typeId : kind.othrs.file;
}

DataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    return m_serials;
}

DataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    // The index operator makes an empty map the first time a slot is asked for.
    return m_files[slotOf(typeId)];
}

DataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return m_fileNames[slotOf(typeId)];
}

}  // namespace surveykind
