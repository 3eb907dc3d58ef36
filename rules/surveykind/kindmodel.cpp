/*
 * Builds the tables of object type ids that describe a survey kind and tells which role a type id
 * plays in such a table. The layout functions derive most ids by adding one or two to a base id,
 * and the queries apply the same offsets to the further sub-folder types, so both must change
 * together. Operators reach the table of their rule through kindOf, which throws when the rule
 * carries none.
 */
#include "rules/surveykind/kindmodel.h"

#include "core/rules/irule.h"
#include "core/runtime/pelnacoreexception.h"

namespace surveykind {

// Only the base ids are passed in; the rest follow by offset. For KITEN, management file 6005
// gives DTD 6006 and subdivision entry 6007, WORK {6008, 6009} gives entry 6010 and file 6011, and
// OTHRS {6016, 6017} gives entry 6017 and file 6018.
KindModel layoutOf110(std::string folderName, unsigned kindFolder, unsigned managementFile, FolderTypes work,
                      FolderTypes data, FolderTypes othrs, unsigned nextKindFolder, unsigned schemaType,
                      std::vector<unsigned> moreWorkSubFolders, std::vector<unsigned> moreDataSubFolders)
{
    const auto subFolders = [](FolderTypes folder, const char* key, const char* insertKey, unsigned pathSpecial) {
        return ResultFolder{folder.first, folder.second, folder.second + 1, folder.second + 2, key, insertKey,
                            pathSpecial};
    };
    // The values are matched to the members of KindModel by position, so reordering members there
    // would silently mix up the ids. OTHRS has sub-folder 0 and null keys, which putId and idOf
    // pass over. The empty last string marks the shape without a result container.
    return {std::move(folderName),
            kindFolder,
            managementFile,
            managementFile + 1,
            managementFile + 2,
            subFolders(work, "SURV_WORK_SUBFOLDER", "SURV_WORK_INSERT_SUBFOLDER", WORK_PATH),
            subFolders(data, "SURV_DATA_SUBFOLDER", "SURV_DATA_INSERT_SUBFOLDER", DATA_PATH),
            {othrs.first, 0, othrs.second, othrs.second + 1, nullptr, nullptr, 0},
            nextKindFolder,
            schemaType,
            "SURV_DATA",
            "測量成果情報",
            "成果ファイル情報",
            std::move(moreWorkSubFolders),
            std::move(moreDataSubFolders),
            ""};
}

// Built at run time because it holds strings, so a static initialiser in another source file must
// not depend on it.
const KindModel KITEN = layoutOf110("KITEN", 6004, 6005, {6008, 6009}, {6012, 6013}, {6016, 6017}, 6034, 12);

// Keeps every id of the 1.10 layout and replaces only the names. "測量成果情報" changes its role here,
// from the record of one result to the container around all results.
KindModel layoutOf100(const std::string& folderName, unsigned kindFolder, unsigned managementFile, FolderTypes work,
                      FolderTypes data, FolderTypes othrs, unsigned nextKindFolder, unsigned schemaType)
{
    KindModel kind = layoutOf110(folderName, kindFolder, managementFile, work, data, othrs, nextKindFolder, schemaType);
    kind.sectionRoot = folderName;
    kind.resultElement = "測量成果詳細情報";
    kind.resultFileElement = "測量成果ファイル情報";
    kind.resultContainer = "測量成果情報";
    return kind;
}

const KindModel KITEN_100 = layoutOf100("KITEN", 6004, 6005, {6008, 6009}, {6012, 6013}, {6016, 6017}, 6034, 12);

namespace {

// The offset selects the role: 0 tests for the sub-folder itself, 1 for its result entry, 2 for
// its result file.
bool oneOf(const std::vector<unsigned>& subFolders, unsigned type, unsigned offset)
{
    for (unsigned subFolder : subFolders)
        if (subFolder + offset == type)
            return true;
    return false;
}

// The type of each folder and of each further sub-folder kind (its sub-folder type + offset).
std::set<unsigned> kindResultTypes(const KindModel& kind, unsigned ResultFolder::*member, unsigned offset)
{
    // The member and the offset must name the same role: entry goes with 1, file with 2.
    std::set<unsigned> types = {kind.work.*member, kind.data.*member, kind.othrs.*member};
    for (const std::vector<unsigned>* more : {&kind.moreWorkSubFolders, &kind.moreDataSubFolders})
        for (unsigned subFolder : *more)
            types.insert(subFolder + offset);
    return types;
}

}  // namespace

bool KindModel::isWorkSubFolder(unsigned type) const
{
    return type == work.subFolder || oneOf(moreWorkSubFolders, type, 0);
}

bool KindModel::isDataSubFolder(unsigned type) const
{
    return type == data.subFolder || oneOf(moreDataSubFolders, type, 0);
}

bool KindModel::isResultEntry(unsigned type) const
{
    return type == work.entry || type == data.entry || type == othrs.entry || oneOf(moreWorkSubFolders, type, 1) ||
           oneOf(moreDataSubFolders, type, 1);
}

bool KindModel::isResultFile(unsigned type) const
{
    return type == work.file || type == data.file || type == othrs.file || oneOf(moreWorkSubFolders, type, 2) ||
           oneOf(moreDataSubFolders, type, 2);
}

const ResultFolder* KindModel::folderOf(unsigned type) const
{
    // An id a model leaves at its default 0 would otherwise match here.
    if (type == 0)
        return nullptr;
    if (type == othrs.entry || type == othrs.file)
        return &othrs;
    // A further sub-folder type also yields the shared WORK record, whose ids are those of the
    // first sub-folder kind; withSubFolder puts in the ids of the other kind. The pointer leads
    // into this model and is valid only as long as it.
    if (type == work.subFolder || type == work.entry || type == work.file || oneOf(moreWorkSubFolders, type, 0) ||
        oneOf(moreWorkSubFolders, type, 1) || oneOf(moreWorkSubFolders, type, 2))
        return &work;
    if (type == data.subFolder || type == data.entry || type == data.file || oneOf(moreDataSubFolders, type, 0) ||
        oneOf(moreDataSubFolders, type, 1) || oneOf(moreDataSubFolders, type, 2))
        return &data;
    return nullptr;
}

ResultFolder KindModel::withSubFolder(const ResultFolder& folder, unsigned subFolderType) const
{
    ResultFolder kind = folder;
    // Type 0 or the folder's own sub-folder type returns the copy unchanged. The bag keys and the
    // path element stay the same in either case.
    if (subFolderType != 0 && subFolderType != folder.subFolder) {
        kind.subFolder = subFolderType;
        kind.entry = subFolderType + 1;
        kind.file = subFolderType + 2;
    }
    return kind;
}

std::set<unsigned> KindModel::resultEntries() const
{
    return kindResultTypes(*this, &ResultFolder::entry, 1);
}

std::set<unsigned> KindModel::resultFiles() const
{
    return kindResultTypes(*this, &ResultFolder::file, 2);
}

std::set<unsigned> KindModel::sequenceTypes() const
{
    // The set orders the types by id whatever the order here, and sub-folders are left out. KITEN
    // gives 6005, 6010, 6011, 6014, 6015, 6017, 6018.
    std::set<unsigned> types = {managementFile, work.entry, work.file, data.entry, data.file, othrs.entry, othrs.file};
    for (const std::vector<unsigned>* more : {&moreWorkSubFolders, &moreDataSubFolders})
        for (unsigned subFolder : *more)
            types.insert({subFolder + 1, subFolder + 2});
    return types;
}

KindModelSource& kindRuleOf(brisco::IRule* rule)
{
    // A null rule also ends in the exception, since the cast of a null pointer gives null.
    auto* source = dynamic_cast<KindModelSource*>(rule);
    if (!source)
        throw brisco::PelnaCoreException("the rule names no survey kind");
    return *source;
}

const KindModel& kindOf(brisco::IRule* rule)
{
    return kindRuleOf(rule).kindModel();
}

}  // namespace surveykind
