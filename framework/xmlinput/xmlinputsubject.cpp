/*
 * Keeps the list of XML records shown for one record, remembers which of them is active and which
 * grid rows each occupies, and sorts the command notifications that may change this. A
 * notification passes isInclude first; get then acts on its command ID by rebuilding the list,
 * moving the active record or simply accepting it. Command 24781 sets the record, and the list
 * rebuilds of the other commands start from that record's type, so they fail while none is set.
 * The subject stores object IDs rather than pointers, with 0 for none, and looks objects up again
 * when asked.
 */
#include "framework/xmlinput/xmlinputsubject.h"

#include <algorithm>
#include <list>
#include <memory>
#include <typeinfo>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treeobserver.h"

namespace veltro {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

unsigned firstTargetId(CommandParameter* bag)
{
    const unsigned* id = getFirstParameter<unsigned>(bag, "Target");
    return id ? *id : 0;
}

IPelna* registeredObjectOf(unsigned id)
{
    if (!id)
        return nullptr;
    return getManagerAs<brisco::ObjectManager>()->getIPelna(id);
}

brisco::PelnaXmlData* inputXmlDataOf(IPelna* object)
{
    // The role test comes first because getRole returns a reference and so has no way to report a
    // missing role. The pointer form of dynamic_cast yields null for a role object of another
    // class.
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
}

TreeNode* rootNode()
{
    return getManagerAs<brisco::HierarchyManager>()->getRoot();
}

IPelna* firstOfType(unsigned typeId)
{
    brisco::PelnaIDFilter filter(typeId, true);
    brisco::NodeIterator nodes(rootNode(), true, &filter);
    TreeNode* node = nodes.getNext();
    return node ? node->getReference() : nullptr;
}

// The first object of the first management-file type in the object-type master's order.
IPelna* firstManagementFolderObject(unsigned productId)
{
    auto* masters = getManagerAs<brisco::CommonMasterManager>();
    brisco::PelnaTypeMasterOperator types(masters->getMaster({productId, brisco::MT_PELNATYPE}), false);
    if (!types.initData())
        return nullptr;
    // The master's entries are numbered from 1.
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        brisco::MasterData entry = types.indexOf(i);
        // The role type is a bit mask, so an entry that has further roles still counts. The search
        // ends at the first such entry even when its ID is 0 or no object of that type is in the
        // tree.
        if (entry.getParam(brisco::PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt() & brisco::ROLE_CONTROLFILE) {
            const unsigned id = entry.getParam(brisco::PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
            return id ? firstOfType(id) : nullptr;
        }
    }
    return nullptr;
}

}  // namespace

XMLInputSubject::XMLInputSubject(unsigned productId) : XMLSubject(productId) {}

SubjectFilter* XMLInputSubject::createFilter()
{
    return new XMLInputSubjectFilter(this);
}

brisco::SchemaVersions* XMLInputSubject::getSchemaMaster()
{
    brisco::PelnaXmlData* data = inputXmlDataOf(getIPelna());
    return data ? data->getSchemaMaster() : nullptr;
}

bool XMLInputSubject::setList(const std::vector<unsigned>& list)
{
    try {
        // Copying the vector can throw when memory runs out, which is reported as false. The
        // active record and the row blocks are not touched here.
        m_list = list;
    } catch (...) {
        return false;
    }
    return true;
}

bool XMLInputSubject::setIPelna(IPelna* object)
{
    m_record = object ? object->getID() : 0;
    return true;
}

IPelna* XMLInputSubject::getIPelna()
{
    auto* objects = getManagerAs<brisco::ObjectManager>();
    return m_record ? objects->getIPelna(m_record) : nullptr;
}

IPelna* XMLInputSubject::getActiveFile()
{
    auto* objects = getManagerAs<brisco::ObjectManager>();
    return m_activeFile ? objects->getIPelna(m_activeFile) : nullptr;
}

bool XMLInputSubject::setActiveFile(unsigned objectId, unsigned number)
{
    // Neither value is checked against m_list, so the caller keeps them in step. The filter's
    // moves count numbers from 1, while list indexes count from 0.
    m_activeFile = objectId;
    m_activeNumber = number;
    return true;
}

void XMLInputSubject::setObjectRowInfo(unsigned objectId, long first, long last)
{
    if (objectId)
        m_rows[objectId] = {first, last};
}

bool XMLInputSubject::getObjectByRow(unsigned objectId, long& first, long& last)
{
    // operator[] is what enters the missing ID, so this lookup can alter m_rows and the result is
    // true either way.
    const std::pair<long, long>& rows = m_rows[objectId];
    first = rows.first;
    last = rows.second;
    return true;
}

unsigned XMLInputSubject::getObjectByRow(long first, long last)
{
    for (const auto& [id, rows] : m_rows) {
        if (!id)
            continue;
        // For a block on rows 5 to 9, the pairs (0, 9), (5, 0) and (5, 9) all find it, while (5,
        // 8) does not. The map runs in ascending ID order, so the lowest matching ID wins.
        const bool match = first == 0 ? rows.second == last
                           : last == 0 ? rows.first == first
                                       : rows.first == first && rows.second == last;
        if (match)
            return id;
    }
    return 0;
}

bool XMLInputSubject::getObjectByRow(long row, unsigned& objectId, long& first, long& last)
{
    for (const auto& [id, rows] : m_rows) {
        // Both ends belong to the block: with rows 5 to 9, row 9 still matches. When no block
        // matches, the output arguments keep their old values.
        if (rows.first <= row && row <= rows.second) {
            objectId = id;
            first = rows.first;
            last = rows.second;
            return true;
        }
    }
    return false;
}

bool XMLInputSubject::isIncludeObject(unsigned objectId)
{
    return std::find(m_list.begin(), m_list.end(), objectId) != m_list.end();
}

unsigned XMLInputSubject::getListIndex(unsigned objectId, long from)
{
    // A negative start is replaced before the cast, which would otherwise turn it into a huge
    // index and skip the whole list.
    const std::size_t start = from < 0 ? 0 : static_cast<std::size_t>(from);
    for (std::size_t i = start; i < m_list.size(); ++i) {
        if (m_list[i] == objectId)
            return static_cast<unsigned>(i);
    }
    return 0;
}

unsigned XMLInputSubject::getObjectByIndex(unsigned index)
{
    // The index counts from 0, and at() throws std::out_of_range for an index past the end.
    return m_list.at(index);
}

bool XMLInputSubjectFilter::isInList(CommandParameter* bag)
{
    const unsigned target = firstTargetId(bag);
    // A target of 0 or one outside the list does not settle the matter; "ObjectID" gets a second
    // chance.
    if (target && subject()->isIncludeObject(target))
        return true;
    const unsigned* other = getFirstParameter<unsigned>(bag, "ObjectID");
    return other && subject()->isIncludeObject(*other);
}

bool XMLInputSubjectFilter::isRegistrationIncluded(CommandParameter* bag)
{
    IPelna* record = subject()->getIPelna();
    if (!record || record->hasRole(brisco::ROLE_INDEXCONTROLFILE))
        return false;
    IPelna* registered = registeredObjectOf(firstTargetId(bag));
    // A target that is not registered passes. A registered one passes unless its main tree
    // reference is the root node itself.
    return !registered || registered->getTreeMainRef() != rootNode();
}

bool XMLInputSubjectFilter::isRecordIncluded(CommandParameter* bag)
{
    IPelna* object = registeredObjectOf(firstTargetId(bag));
    // Unlike isInList, this needs the target to be registered still and does not consult
    // "ObjectID".
    return object && subject()->isIncludeObject(object->getID());
}

bool XMLInputSubjectFilter::isInclude(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case 24682:
    case 24707:
    case 32872:
        return isRegistrationIncluded(bag);
    case 24683:
    case 24684:
    case 24688:
    case 32772:
    case 32773:
    case 32803:
    case 32874:
    case 32806:
    case 32807:
    case 32808:
    case 32809:
    case 32810:
        return isInList(bag);
    case 24782:
    case 32790:
    case 32800:
        return true;
    case 24781:
        // Accepted only while no record is set, so once createDataList has found one, later
        // commands of this kind are refused.
        return subject()->getIPelna() == nullptr;
    case 32771:
    case 32815:
    case 32822:
    case 32880:
    case 32881:
    case 32883:
    case 32884:
    case 32798:
        return isRecordIncluded(bag);
    case 32879:
        return subject()->isIncludeObject(firstTargetId(bag));
    default:
        return false;
    }
}

bool XMLInputSubjectFilter::get(CommandParameter* bag)
{
    // Running isInclude again here means a refused command changes nothing, even if the caller did
    // not ask first.
    if (!bag || !isInclude(bag))
        return false;
    switch (bag->getType().commandId) {
    case 24682:
    case 24707:
    case 32872:
        waitObserver();
        // The result of the rebuild is passed on here, whereas the next two groups report true
        // even if it fails. The wait set just before is ended by the branch for 32800.
        return setSubjectList(bag);
    case 24683:
    case 24684:
    case 24688:
    case 32772:
    case 32803:
    case 32874:
    case 24782:
        waitObserver();
        setSubjectList(bag);
        return true;
    case 32773:
        waitObserver();
        setSubjectList(bag);
        return true;
    case 24781:
        return createDataList(bag);
    case 32800:
        // Without a waiting observer there is nothing to finish, so the list is left as it is.
        if (getSubject()->getObserverUpdate() != Subject::WAIT)
            return false;
        setSubjectList(bag);
        nowaitObserver();
        return true;
    case 32806:
        return setActiveFile(FOCUS_FIRST);
    case 32807:
        return setActiveFile(FOCUS_PREVIOUS);
    case 32808:
        return setActiveFile(FOCUS_NEXT);
    case 32809:
        return setActiveFile(FOCUS_LAST);
    case 32810:
        return setActiveFile(bag);
    case 32879:
        return selectFile(bag);
    default:
        // Commands that isInclude accepts but that have no case above, such as 32771, need no
        // change to the subject.
        return true;
    }
}

bool XMLInputSubjectFilter::equals(const SubjectFilter& other)
{
    try {
        if (typeid(other) != typeid(XMLInputSubjectFilter))
            return false;
        // The exact type was compared above, so the static_cast holds; the const_cast is there
        // because getIPelna is not const. Two filters whose subjects have no record also compare
        // equal.
        auto& same = const_cast<XMLInputSubjectFilter&>(static_cast<const XMLInputSubjectFilter&>(other));
        return getIPelna() == same.getIPelna();
    } catch (...) {
        return false;
    }
}

IPelna* XMLInputSubjectFilter::getIPelna()
{
    return subject()->getIPelna();
}

bool XMLInputSubjectFilter::findFile(IPelna* object)
{
    return object && subject()->isIncludeObject(object->getID());
}

Observer* XMLInputSubjectFilter::getObserver()
{
    return dynamic_cast<TreeObserver*>(getManagerAs<WindowManager>()->getMainTreeObserver());
}

bool XMLInputSubjectFilter::fillList(unsigned folderTypeId)
{
    auto* rules = getManagerAs<brisco::RulesFactory>();
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(rules->createPelnaSequenceOperator(folderTypeId));
    std::vector<unsigned> ids;
    // Without a sequence for this type, ids stays empty and the old list is replaced by an empty
    // one.
    if (sequence) {
        std::list<IPelna*> objects;
        sequence->getSequenceList(objects);
        for (IPelna* object : objects) {
            if (object && object->hasRole(brisco::ROLE_XMLDATA))
                ids.push_back(object->getID());
        }
    }
    subject()->setList(ids);
    // Each rebuild that finds records makes the first one active again as number 1, whichever was
    // active before.
    if (!ids.empty())
        subject()->setActiveFile(ids.front(), 1);
    return true;
}

bool XMLInputSubjectFilter::createDataList(CommandParameter* bag)
{
    IPelna* record = registeredObjectOf(firstTargetId(bag));
    // Set before the null check, so an unknown target leaves the subject without a record and a
    // later 24781 can still be accepted.
    subject()->setIPelna(record);
    getManagerAs<brisco::HierarchyManager>();
    if (!record)
        return false;
    IPelna* folder = CommonFunction::getSpecFolder(record->getType().pelnaID);
    // A missing folder, or one whose main tree reference is the root node, is replaced by the
    // first management-file object.
    if (!folder || folder->getTreeMainRef() == rootNode())
        folder = firstManagementFolderObject(getSubject()->getProductID());
    if (!folder)
        return false;
    return fillList(folder->getType().pelnaID);
}

bool XMLInputSubjectFilter::setSubjectList(CommandParameter* bag)
{
    if (!bag)
        return false;
    IPelna* record = subject()->getIPelna();
    if (!record)
        return false;
    getManagerAs<brisco::RulesFactory>();
    IPelna* folder = CommonFunction::getSpecFolder(record->getType().pelnaID);
    unsigned folderType = folder ? folder->getType().pelnaID : 0;
    // Without a folder type the record's own type selects the sequence; createDataList falls back
    // to the management-file object instead.
    if (!folderType)
        folderType = record->getType().pelnaID;
    return fillList(folderType);
}

bool XMLInputSubjectFilter::setActiveFile(FILE_FOCUS_MOVE move)
{
    std::vector<unsigned>& list = subject()->getList();
    if (list.empty())
        return false;
    const unsigned number = subject()->getActiveNumber();
    // The place is found by ID, not by number. With the list 7, 8, 9 and 8 active as number 2,
    // previous gives 7 as number 1 and next gives 9 as number 3. First and last work even if the
    // active ID is not listed.
    auto active = std::find(list.begin(), list.end(), subject()->getActiveID());
    switch (move) {
    case FOCUS_FIRST:
        return subject()->setActiveFile(list.front(), 1);
    case FOCUS_PREVIOUS:
        // Without a neighbour the active file stays.
        if (active == list.end() || active == list.begin())
            return true;
        return subject()->setActiveFile(*(active - 1), number - 1);
    case FOCUS_NEXT:
        if (active == list.end() || active + 1 == list.end())
            return true;
        return subject()->setActiveFile(*(active + 1), number + 1);
    case FOCUS_LAST:
        return subject()->setActiveFile(list.back(), static_cast<unsigned>(list.size()));
    default:
        return false;
    }
}

bool XMLInputSubjectFilter::setActiveFile(CommandParameter* bag)
{
    // Read as int because XMLInputView::setSelChange stores it as int; a missing number becomes 0.
    const int* number = getFirstParameter<int>(bag, "XMLInputNumber");
    return subject()->setActiveFile(firstTargetId(bag), number ? static_cast<unsigned>(*number) : 0);
}

bool XMLInputSubjectFilter::selectFile(CommandParameter* bag)
{
    const unsigned target = firstTargetId(bag);
    // Turns a list index into a number counted from 1: in the list 7, 8, 9, target 9 has index 2
    // and becomes number 3. Through get, isInclude has already made sure that the target is
    // listed.
    const unsigned index = subject()->getListIndex(target, -1);
    return subject()->setActiveFile(target, index + 1);
}

}  // namespace veltro
