/*
 * Looks for a text in file names or in the element data of records. In both cases the filter
 * reacts to the start notification: it walks the tree below each target, fills the subject's
 * candidate list with object ids and sets the find string. The first-hit call then scans from the
 * beginning, and each next-hit call resumes behind the stored position. Ids are resolved anew at
 * every step, so objects that have gone since the start are passed over. A data hit also sends the
 * requests that bring it on screen.
 */
#include "framework/commands/findsubjects.h"

#include <functional>
#include <memory>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "platform/text/cp932.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::SEARCH_START;
using frameworkids::DATA_FOCUS;
using frameworkids::TREE_FOCUS;
using frameworkids::XML_INPUT;
using frameworkids::DATA_ROW;

brisco::ObjectManager* objectManager()
{
    return getManagerAs<brisco::ObjectManager>();
}

// Climbs the parent links; `top` counts as lying within itself.
bool foundWithin(brisco::TreeNode* node, brisco::TreeNode* top)
{
    for (; node; node = node->getParentNode()) {
        if (node == top)
            return true;
    }
    return false;
}

// Every node of the subtree of `top`, `top` first, in tree order; a leaf's
// walk ends with it.
void forSubtree(brisco::TreeNode* top, const std::function<void(brisco::TreeNode*)>& visit)
{
    if (!top)
        return;
    brisco::NodeIterator walk(top, true, nullptr);
    // The iterator is not bound to the subtree, so the first node outside it ends the walk. This
    // relies on tree order, in which the nodes of a subtree follow one another without a gap.
    for (brisco::TreeNode* node = walk.getNext(); node && foundWithin(node, top); node = walk.getNext())
        visit(node);
}

// The targets of a start notification, each walked below its main node.
template <typename Choose>
bool collect(CommandParameter* bag, std::vector<unsigned>& candidates, Choose choose)
{
    brisco::ObjectManager* objects = objectManager();
    // Targets arrive as pointers to object ids. Null entries and ids that no longer resolve are
    // skipped, and a bag without targets leaves the candidates as they are.
    if (std::list<void*>* targets = bag->getTarget()) {
        for (void* value : *targets) {
            brisco::IPelna* target = value ? objects->getIPelna(*static_cast<unsigned*>(value)) : nullptr;
            if (target)
                choose(target, candidates);
        }
    }
    return true;
}

// An object can be referred to by several nodes. Accepting just its main one keeps it from being
// collected again at the others.
bool isMainNode(brisco::TreeNode* node)
{
    brisco::IPelna* object = node->getReference();
    return object && object->getTreeMainRef() == node;
}

CommandParameter* bagFor(unsigned id, unsigned objectId)
{
    auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), id, 0});
    bag->setTarget(new unsigned(objectId));
    return bag;
}

}  // namespace

FindFileSubject::FindFileSubject(unsigned productId) : Subject(productId) {}

SubjectFilter* FindFileSubject::createFilter()
{
    return new FindFileSubjectFilter(this);
}

bool FindFileSubject::find(std::size_t start)
{
    brisco::ObjectManager* objects = objectManager();
    // Both sides are raised to upper case, so "plan" finds "Plan.xml". The conversion has to know
    // the encoding, since the second byte of a CP932 character can have the value of an ASCII
    // letter. An empty find string matches every candidate that still resolves.
    const std::string wanted = cp932::toUpper(m_findString);
    for (std::size_t index = start; index < m_candidates.size(); ++index) {
        brisco::IPelna* object = objects->getIPelna(m_candidates[index]);
        if (!object)
            continue;
        if (cp932::toUpper(object->getName()).find(wanted) != std::string::npos) {
            m_current = static_cast<long>(index);
            return true;
        }
    }
    return false;
}

bool FindFileSubject::findFile()
{
    m_current = 0;
    if (find(0))
        return true;
    m_current = -1;
    return false;
}

// A miss leaves m_current on the last hit. With candidates 10, 20, 30 of which the last two match,
// findFile() sets it to 1, the next call to 2, and the call after that answers false with 2 still
// in place.
bool FindFileSubject::findNextFile()
{
    if (m_current < 0)
        return false;
    return find(static_cast<std::size_t>(m_current) + 1);
}

unsigned FindFileSubject::getFindObject()
{
    // -1 marks a search that has not begun or whose first look-up failed.
    if (m_current < 0 || static_cast<std::size_t>(m_current) >= m_candidates.size())
        return 0;
    return m_candidates[static_cast<std::size_t>(m_current)];
}

bool FindFileSubjectFilter::get(CommandParameter* bag)
{
    if (!bag || bag->getType().commandId != SEARCH_START)
        return false;
    auto* subject = static_cast<FindFileSubject*>(getSubject());
    collect(bag, subject->getCandidates(), [](brisco::IPelna* target, std::vector<unsigned>& candidates) {
        forSubtree(target->getTreeMainRef(), [&](brisco::TreeNode* node) {
            brisco::IPelna* object = node->getReference();
            if (!object)
                return;
            // A real file counts at its main node alone, a virtual file at whatever node refers to
            // it.
            if ((object->hasRole(brisco::ROLE_REALFILE) && isMainNode(node)) ||
                object->hasRole(brisco::ROLE_VIRTUALFILE))
                candidates.push_back(object->getID());
        });
    });
    // Without this parameter the find string stays as it was, which is empty in a new subject.
    if (const std::string* text = getFirstParameter<std::string>(bag, "FindString"))
        subject->setFindString(*text);
    return true;
}

FindDataSubject::FindDataSubject(unsigned productId) : Subject(productId) {}

SubjectFilter* FindDataSubject::createFilter()
{
    return new FindDataSubjectFilter(this);
}

// Both positions are checked against the current lists, so the getters can index without a test of
// their own and fall back to 0 or an empty value.
bool FindDataSubject::hasHit() const
{
    return m_objectIndex >= 0 && static_cast<std::size_t>(m_objectIndex) < m_candidates.size() &&
           m_elementIndex >= 0 && static_cast<std::size_t>(m_elementIndex) < m_targetElements.size();
}

bool FindDataSubject::setTargetElements(brisco::IPelna* object)
{
    // Emptied first, so that a record that can't be read leaves no elements of the previous one
    // behind.
    m_targetElements.clear();
    if (!object->hasRole(brisco::ROLE_XMLDATA))
        return false;
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    if (!record.getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(record.getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    // The temporary operator borrows `schema` and is gone at the end of this statement, before
    // `schema` itself. A record without data elements still answers true, with an empty list.
    FindDataPXDOperator(&record, &schema).findData(m_targetElements);
    return true;
}

// The start element applies to the first record alone. After a hit at record 2, element 4, the
// next search begins at (2, 5), finishes record 2 and goes on with record 3 from element 0.
bool FindDataSubject::find(long objectIndex, long elementIndex, bool show)
{
    brisco::ObjectManager* objects = objectManager();
    for (long index = objectIndex; index >= 0 && static_cast<std::size_t>(index) < m_candidates.size(); ++index) {
        const unsigned id = m_candidates[static_cast<std::size_t>(index)];
        brisco::IPelna* object = objects->getIPelna(id);
        if (!object || !setTargetElements(object)) {
            // A skipped record must reset the start as well, or the next one would be entered in
            // the middle.
            elementIndex = 0;
            continue;
        }
        for (long element = elementIndex; static_cast<std::size_t>(element) < m_targetElements.size(); ++element) {
            const FindData& data = m_targetElements[static_cast<std::size_t>(element)];
            // Compared byte for byte with no case conversion, unlike the file search.
            if (data.elementData.find(m_findString) == std::string::npos)
                continue;
            m_objectIndex = index;
            m_elementIndex = element;
            // `data` refers into m_targetElements, so that list must not be refilled while the hit
            // is being shown. A hit that can't be shown is answered like a miss.
            return showTargetWindow(id, data, show);
        }
        elementIndex = 0;
    }
    return false;
}

bool FindDataSubject::findData(bool show)
{
    m_objectIndex = 0;
    m_elementIndex = 0;
    if (find(0, 0, show))
        return true;
    m_objectIndex = -1;
    m_elementIndex = -1;
    return false;
}

bool FindDataSubject::findNextData(bool show)
{
    // Set to -1 by a failed first search, after which there is no place to resume from.
    if (m_objectIndex < 0)
        return false;
    // The record may have changed since the hit: its list is read again.
    if (static_cast<std::size_t>(m_elementIndex) >= m_targetElements.size())
        return find(m_objectIndex + 1, 0, false);
    return find(m_objectIndex, m_elementIndex + 1, show);
}

unsigned FindDataSubject::getFindObject()
{
    return hasHit() ? m_candidates[static_cast<std::size_t>(m_objectIndex)] : 0;
}

std::string FindDataSubject::getFindElement()
{
    return hasHit() ? m_targetElements[static_cast<std::size_t>(m_elementIndex)].elementName : std::string();
}

unsigned short FindDataSubject::getRepeatIndex()
{
    return hasHit() ? m_targetElements[static_cast<std::size_t>(m_elementIndex)].repeatIndex : 0;
}

FindData FindDataSubject::getFindData()
{
    return hasHit() ? m_targetElements[static_cast<std::size_t>(m_elementIndex)] : FindData();
}

// Works with two ids: `objectId` is the record that holds the text, `fileId` the object at the
// first node the filter accepts for that record.
bool FindDataSubject::showTargetWindow(unsigned objectId, const FindData& element, bool show)
{
    if (objectId == 0)
        return false;
    try {
        auto* hierarchy = getManagerAs<brisco::HierarchyManager>();
        brisco::ControlFilter sameSchema(objectId);
        brisco::NodeIterator walk(hierarchy->getRoot(), true, &sameSchema);
        brisco::TreeNode* node = walk.getNext();
        brisco::IPelna* file = node ? node->getReference() : nullptr;
        if (!file)
            return false;
        const unsigned fileId = file->getID();
        // The order matters. XML_INPUT carries no object, so the file gets the focus before it,
        // and DATA_FOCUS follows once the view has been asked for.
        mainwindow::sendRequest(TREE_FOCUS, bagFor(TREE_FOCUS, fileId));
        mainwindow::sendRequest(XML_INPUT, nullptr);
        auto describe = [&](unsigned id, unsigned target, bool withData) {
            CommandParameter* bag = bagFor(id, target);
            bag->setParameter("ElementName", new std::string(element.elementName), nullptr);
            if (withData)
                bag->setParameter("ElementData", new std::string(element.elementData), nullptr);
            // RepeatCount carries the zero-based repeatIndex as an unsigned short;
            // ParentRepeatIndex travels as unsigned.
            bag->setParameter("RepeatCount", new unsigned short(element.repeatIndex), nullptr);
            bag->setParameter("FindString", new std::string(m_findString), nullptr);
            bag->setParameter("ParentRepeatIndex", new unsigned(static_cast<unsigned>(element.parentRepeatIndex)),
                              nullptr);
            bag->setParameter("RepeatParent", new std::string(element.repeatParent), nullptr);
            return bag;
        };
        // The row names the record hit, whose value it shows and whose file a
        // double click opens again.
        if (!show)
            mainwindow::sendRequest(DATA_ROW, describe(DATA_ROW, objectId, false));
        // The element's text goes along here but not with the row.
        mainwindow::sendRequest(DATA_FOCUS, describe(DATA_FOCUS, fileId, true));
        return true;
    } catch (...) {
        // Whatever is thrown on the way makes this a hit that could not be shown; it does not
        // leave the search.
        return false;
    }
}

bool FindDataSubjectFilter::get(CommandParameter* bag)
{
    if (!bag || bag->getType().commandId != SEARCH_START)
        return false;
    auto* subject = static_cast<FindDataSubject*>(getSubject());
    collect(bag, subject->getCandidates(), [](brisco::IPelna* target, std::vector<unsigned>& candidates) {
        // A target with this role is searched itself and nothing below it. Other targets
        // contribute the XML data objects of their subtree, each at its main node.
        if (target->hasRole(brisco::ROLE_INDEXCONTROLFILE)) {
            candidates.push_back(target->getID());
            return;
        }
        forSubtree(target->getTreeMainRef(), [&](brisco::TreeNode* node) {
            brisco::IPelna* object = node->getReference();
            if (object && object->hasRole(brisco::ROLE_XMLDATA) && isMainNode(node))
                candidates.push_back(object->getID());
        });
    });
    if (const std::string* text = getFirstParameter<std::string>(bag, "FindString"))
        subject->setFindString(*text);
    return true;
}

}  // namespace veltro
