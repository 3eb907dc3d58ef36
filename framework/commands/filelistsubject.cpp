/*
 * Keeps the list of file ids shown for one folder in step with the commands that run. The subject
 * holds the folder's id, the id of the listed file type and the list; its filter first decides in
 * isInclude whether a command concerns this list, then get changes the list or the observer's wait
 * state. Command 24780 must come first, as it chooses the folder and the file type that the later
 * rebuilds depend on. Rebuilding takes the tree's order, while sorting and removing change the
 * held list in place.
 */
#include "framework/commands/filelistsubject.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <typeinfo>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/commands/filelistsortfunctors.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using brisco::IPelna;

namespace {

using frameworkids::FILE_NAME_TITLE;
using frameworkids::SIZE_TITLE;
using frameworkids::TIME_TITLE;
using frameworkids::PATH_TITLE;
constexpr int NUMERIC_DATA = 2;

// Returns 0 for a missing target, which the callers treat as no object.
unsigned firstTarget(CommandParameter* bag)
{
    const unsigned* id = getFirstParameter<unsigned>(bag, "Target");
    return id ? *id : 0;
}

unsigned idValue(CommandParameter* bag, const char* key)
{
    const unsigned* id = getFirstParameter<unsigned>(bag, key);
    return id ? *id : 0;
}

IPelna* listedObjectOf(unsigned id)
{
    auto* objects = getManagerAs<brisco::ObjectManager>();
    return id ? objects->getIPelna(id) : nullptr;
}

// Built for the product active at the time of the call and not yet loaded: the caller has to check
// initData before reading rows.
brisco::PelnaTypeMasterOperator listedFileTypes()
{
    auto* masters = getManagerAs<brisco::CommonMasterManager>();
    return brisco::PelnaTypeMasterOperator(masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE}),
                                           false);
}

}  // namespace

SubjectFilter* FileListSubject::createFilter()
{
    return new FileListSubjectFilter(this);
}

// The schema follows from the listed file type, so it depends on setSelectedFiles having chosen
// one; null when the type master cannot be read.
brisco::SchemaVersions* FileListSubject::getSchemaMaster()
{
    brisco::PelnaTypeMasterOperator types = listedFileTypes();
    if (!types.initData())
        return nullptr;
    return getManagerAs<brisco::SchemaMasterManager>()->getSchema(types.getSchemaType(m_pelnaId));
}

void FileListSubject::setTarget(IPelna* folder)
{
    // Kept as an id and looked up again by getTarget, so no pointer to the folder is held between
    // commands.
    m_target = folder ? folder->getID() : 0;
}

IPelna* FileListSubject::getTarget()
{
    return listedObjectOf(m_target);
}

FileListSubject* FileListSubjectFilter::subject() const
{
    // Null when the filter's subject is of another type. The list helpers use the result unchecked
    // and count on isInclude, which get calls first, to have turned that case away.
    return dynamic_cast<FileListSubject*>(getSubject());
}

bool FileListSubjectFilter::inList(unsigned id) const
{
    const std::vector<unsigned>& files = subject()->getFileList();
    return id && std::find(files.begin(), files.end(), id) != files.end();
}

bool FileListSubjectFilter::isIncludeObject(CommandParameter* bag)
{
    return inList(firstTarget(bag));
}

bool FileListSubjectFilter::isIncludeParentObject(CommandParameter* bag)
{
    const unsigned parent = idValue(bag, "ParentObjectID");
    return parent && parent == subject()->getTargetID();
}

// Decides by command id what has to match: the listed type, a listed file, the folder itself or
// nothing at all. A command without a case is not for this list.
bool FileListSubjectFilter::isInclude(CommandParameter* bag)
{
    FileListSubject* list = subject();
    if (!bag || !list)
        return false;
    auto* objects = getManagerAs<brisco::ObjectManager>();
    switch (bag->getType().commandId) {
    case 24682:
    case 24707: {
        // Matched by type instead of by membership, because the added object need not be in the
        // list yet.
        IPelna* added = objects->getIPelna(idValue(bag, "ObjectID"));
        return added && added->getType().pelnaID == list->getPelnaID();
    }
    case 24684:
    case 32771:
    case 32789:
    case 32815:
    case 32822:
    case 32865:
    case 32883:
    case 32884:
        return isIncludeObject(bag);
    case 24688:
    case 32801:
    case 32835:
        return firstTarget(bag) && firstTarget(bag) == list->getTargetID();
    case 24780:
        // Accepted only until a file type is chosen; after that, opening another folder does not
        // redirect this list.
        return list->getPelnaID() == 0;
    case 24782:
    case 32800:
    case 32867:
    case 32872:
    case 32874:
        return true;
    case 32772:
    case 32773: {
        const unsigned target = firstTarget(bag);
        const unsigned other = idValue(bag, "ObjectID");
        // Either object being listed is enough, but both ids must be given.
        return target && other && (inList(target) || inList(other));
    }
    case 32803:
        // With a parent in the bag, a change under this folder counts even when its target is not
        // listed.
        if (getFirstParameter<unsigned>(bag, "ParentObjectID"))
            return isIncludeParentObject(bag) || isIncludeObject(bag);
        return isIncludeObject(bag);
    default:
        return false;
    }
}

// Runs only for commands isInclude accepts. 24682, 24707, 24688 and 32872 put the observer on
// wait, and 32800 lifts that wait again.
bool FileListSubjectFilter::get(CommandParameter* bag)
{
    if (!bag || !isInclude(bag))
        return false;
    switch (bag->getType().commandId) {
    case 24682:
    case 24707:
        updateFileList();
        waitObserver();
        return true;
    case 24684:
    case 32874:
        // 32874 is accepted for every list, so it is removeFile that answers false when the file
        // is not in this one.
        return removeFile(bag);
    case 24688:
    case 32872:
        waitObserver();
        return true;
    case 24780:
        return setSelectedFiles(bag);
    case 24782:
    case 32803:
        return updateFileList();
    case 32800:
        // Without a wait to end, 32800 reports false and leaves the observer alone.
        if (getSubject()->getObserverUpdate() != Subject::WAIT)
            return false;
        nowaitObserver();
        return true;
    case 32801:
        return sortAction(bag);
    default:
        // Accepted commands without a case, such as 32771, leave the list as it is and still
        // report true.
        return true;
    }
}

bool FileListSubjectFilter::equals(const SubjectFilter& other)
{
    // The exact type is compared first, which makes the static_cast below valid. After that, two
    // filters are equal when their folders are the same.
    if (typeid(other) != typeid(FileListSubjectFilter))
        return false;
    auto* mine = subject();
    auto* theirs = dynamic_cast<FileListSubject*>(static_cast<const FileListSubjectFilter&>(other).subject());
    return mine && theirs && mine->getTargetID() == theirs->getTargetID();
}

IPelna* FileListSubjectFilter::getTarget()
{
    FileListSubject* list = subject();
    if (!list)
        throw brisco::PelnaCoreException();
    return list->getTarget();
}

bool FileListSubjectFilter::isShowFile(unsigned roles)
{
    // The roles are a bit mask: a real or virtual file bit is needed, and a schema bit rules the
    // type out even then.
    return (roles & (brisco::ROLE_REALFILE | brisco::ROLE_VIRTUALFILE)) && !(roles & brisco::ROLE_SCHEMA);
}

bool FileListSubjectFilter::setSelectedFiles(CommandParameter* bag)
{
    IPelna* folder = listedObjectOf(firstTarget(bag));
    if (!folder)
        return false;
    // Set before the rebuild, which reads the folder back from the subject.
    subject()->setTarget(folder);
    brisco::PelnaTypeMasterOperator types = listedFileTypes();
    if (!types.initData())
        return false;
    // Rows count from 1, and 0 means that the folder's type is not in the master.
    const unsigned own = types.getIndexByData(types.getPelnaType(folder->getType().pelnaID));
    if (!own)
        return false;
    // The first file type after the folder's own row wins. With the folder at row 3 of 7, rows 4
    // to 7 are tried in turn and the search ends at the first match.
    for (unsigned i = own + 1; i <= types.getCount(); ++i) {
        brisco::MasterData row = types.indexOf(i);
        if (isShowFile(row.getParam(brisco::PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt())) {
            subject()->setPelnaID(row.getParam(brisco::PelnaTypeMasterOperator::PRT_PELNAID).toUInt());
            return updateFileList();
        }
    }
    return false;
}

// Lists the folder's direct children of the chosen type in tree order, which drops an earlier
// sort.
bool FileListSubjectFilter::updateFileList()
{
    std::vector<unsigned>& files = subject()->getFileList();
    // Cleared before the folder is looked up, so a folder that is gone leaves an empty list and
    // still counts as success.
    files.clear();
    IPelna* folder = subject()->getTarget();
    brisco::TreeNode* node = folder ? folder->getTreeMainRef() : nullptr;
    if (!node)
        return true;
    const brisco::PelnaIDFilter filter(subject()->getPelnaID(), true);
    for (brisco::TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        if (filter.isMatch(*child) && child->getReference())
            files.push_back(child->getReference()->getID());
    }
    return true;
}

bool FileListSubjectFilter::removeFile(CommandParameter* bag)
{
    std::vector<unsigned>& files = subject()->getFileList();
    auto found = std::find(files.begin(), files.end(), firstTarget(bag));
    if (found == files.end() || !*found)
        return false;
    // Erasing in place keeps the order of the remaining files, sorted or not.
    files.erase(found);
    return true;
}

// Gives the moved file the position the other one holds, or the end when the other is 0 or not
// listed. A moved file that is not listed is no error.
bool FileListSubjectFilter::moveFileList(CommandParameter* bag)
{
    const unsigned moved = firstTarget(bag);
    if (!moved)
        return false;
    std::vector<unsigned>& files = subject()->getFileList();
    auto from = std::find(files.begin(), files.end(), moved);
    if (from == files.end())
        return true;
    const unsigned before = idValue(bag, "ObjectID");
    auto to = before ? std::find(files.begin(), files.end(), before) : files.end();
    if (to == files.end()) {
        // In 10, 20, 30, 40, moving 20 without another file gives 10, 30, 40, 20.
        std::rotate(from, from + 1, files.end());
    } else if (from < to) {
        // Moving down: 10 onto 30 gives 20, 30, 10, 40.
        std::rotate(from, from + 1, to + 1);
    } else {
        // Moving up: 40 onto 20 gives 10, 40, 20, 30. A file moved onto itself stays where it is.
        std::rotate(to, from, from + 1);
    }
    return true;
}

bool FileListSubjectFilter::getSchemaNumValueData(const std::string& element)
{
    const std::vector<unsigned>& files = subject()->getFileList();
    if (files.empty())
        return false;
    // The first file's schema speaks for the whole list, as updateFileList lists files of one type
    // only.
    IPelna* first = listedObjectOf(files.front());
    if (!first || !first->hasRole(brisco::ROLE_XMLDATA))
        return false;
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(first->getRole(brisco::ROLE_XMLDATA));
    brisco::SchemaMasterOperator schema(data.getSchemaMaster(), false);
    if (!data.getSchemaMaster() || !schema.initData())
        return false;
    brisco::MasterData item = schema.getElement(element);
    // An element unknown to the schema, as a fixed column title may be, is not numeric; the type
    // is stored as text and converted here.
    return !item.isNull() &&
           std::atoi(item.getParam(brisco::SchemaMasterOperator::SCM_DATATYPE).toString().c_str()) == NUMERIC_DATA;
}

bool FileListSubjectFilter::sortAction(CommandParameter* bag)
{
    const std::string* name = getFirstParameter<std::string>(bag, "ElementName");
    const int* direction = getFirstParameter<int>(bag, "SortDirection");
    const std::string element = name ? *name : std::string();
    // No direction means the unsorted list, which is the tree's order again.
    if (!direction || *direction == FileListSubject::NO_SORT)
        return updateFileList();
    std::unique_ptr<SortFunctor> order;
    // Asked before the titles, so a numeric schema element is sorted by number even if its name
    // equals a fixed title.
    if (getSchemaNumValueData(element))
        order = std::make_unique<FileNumSortFunctor>(element);
    else if (element == loadFrameworkString(FILE_NAME_TITLE))
        order = std::make_unique<FileNameSortFunctor>(element);
    else if (element == loadFrameworkString(SIZE_TITLE))
        order = std::make_unique<FileSizeSortFunctor>(element);
    else if (element == loadFrameworkString(TIME_TITLE))
        order = std::make_unique<FileUpdateTimeSortFunctor>(element);
    else if (element == loadFrameworkString(PATH_TITLE))
        order = std::make_unique<FilePathSortFunctor>(element);
    else
        order = std::make_unique<XmlDataSortFunctor>(element);
    std::vector<unsigned>& files = subject()->getFileList();
    // SortFunctor is abstract and cannot be passed by value, hence the reference wrapper. Files
    // with equal keys keep the order they had before.
    std::stable_sort(files.begin(), files.end(), std::cref(*order));
    // Descending is the ascending result turned round, which also turns round files with equal
    // keys.
    if (*direction == FileListSubject::DESCENDING)
        std::reverse(files.begin(), files.end());
    return true;
}

// In 10, 20, 30 the answer for 20 is 30; the last file and an id that is not listed both give 0.
unsigned FileListSubject::listedAfter(unsigned id)
{
    const std::vector<unsigned>& files = getFileList();
    const auto at = std::find(files.begin(), files.end(), id);
    return at == files.end() || std::next(at) == files.end() ? 0 : *std::next(at);
}

}  // namespace veltro
