/*
 * Presents the same-named elements of a master's document as a numbered list of records and edits
 * both together. The constructor checks the master and takes its lock for an editor; a target name
 * must then be set and initData run, because counting, indexing and appending throw without a
 * target list. The first operator to find its target builds one cached record for each element
 * after the template. That cache belongs to the master, so later operators reuse it and look up
 * just the template. Edits keep document and cache in the same order, since an index stands for a
 * position in both.
 */
#include "core/masters/imasteroperator.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/masters/masterdataex.h"
#include "core/masters/revisioncache.h"
#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlelementwalk.h"

namespace brisco {

namespace {

const char* const EXAMPLE = "example";

} // namespace

IMasterOperator::IMasterOperator(IMaster* master, unsigned masterTypeId, bool editable)
    : m_master(master), m_editable(editable)
{
    if (!master || !master->isLoad() || master->getType().masterTypeID != masterTypeId)
        throw PelnaCoreException();
    // The lock is taken last: a constructor that throws runs no destructor, so a lock taken before
    // a failed check would stay with the master.
    if (editable && !master->getLock(this))
        throw PelnaCoreException();
}

IMasterOperator::~IMasterOperator()
{
    // Readers come here too; unLock changes nothing unless this operator holds the lock. The
    // master must outlive the operator, which keeps a plain pointer to it.
    m_master->unLock(this);
}

bool IMasterOperator::isEditable() const { return m_editable; }
IMaster& IMasterOperator::getMaster() const { return *m_master; }
unsigned long long IMasterOperator::readRevision() const { return m_master->getRevision(); }
const std::string& IMasterOperator::getTargetName() const { return m_targetName; }
void IMasterOperator::setTargetName(const std::string& name) { m_targetName = name; }

MasterDocument& IMasterOperator::getMasterDocument() const
{
    return m_master->getMasterDocument();
}

MasterRecordList& IMasterOperator::records() const
{
    return *m_master->getVozDataList();
}

XcsXmlNodeList* IMasterOperator::createTargetList()
{
    XcsXmlDocument document = getMasterDocument().getDocument();
    return new XcsXmlNodeList(document.getElementsByTagName(m_targetName));
}

XcsXmlNodeList* IMasterOperator::createTemplateList(bool& inExample)
{
    // Many readers open on a master that does not change meanwhile; each
    // would walk to the same template record and look at its parent.
    struct Template {
        XcsXmlNode node;
        bool inExample = false;
    };
    // One cache per thread, so concurrent readers do not share it. Entries are looked up by
    // revision and target name, and an edit to the document gives a new revision.
    thread_local RevisionCache<std::string, Template> templates;
    const unsigned long long revision = m_master->getRevision();
    const XcsXmlDocument document = getMasterDocument().getDocument();
    Template first;
    // A kept node holds its document, so the same document is the same one still.
    if (const Template* kept = templates.find(revision, m_targetName);
        kept && kept->node.getOwner() == document) {
        first = *kept;
    } else {
        first.node = xcsXmlFirstElementNamed(document, m_targetName);
        // A name that has no element is not kept, so the next call walks the document again.
        if (!first.node.isNull()) {
            first.inExample = first.node.getParentNode().getValue() == EXAMPLE;
            templates.keep(revision, m_targetName, first);
        }
    }
    inExample = first.inExample;
    return first.node.isNull() ? new XcsXmlNodeList() : new XcsXmlNodeList(std::vector<XcsXmlNode>{first.node});
}

bool IMasterOperator::initData()
{
    return findTarget();
}

// True when the first element of the name stands in "example". With four such elements and no
// records held yet, element 0 is the template and elements 1 to 3 become records 1 to 3.
bool IMasterOperator::findTarget()
{
    if (m_targetName.empty())
        return false;
    // An operator on a master whose records are held uses only the template
    // record: walking the whole master for each of the many readers that a
    // project file's open makes cost far more than the file's own parse. An
    // editor walks it at its first edit (each new object's naming opens one).
    const bool templateOnly = m_master->isData();
    bool inExample = false;
    m_targetList.reset(templateOnly ? createTemplateList(inExample) : createTargetList());
    if (m_targetList->getLength() == 0)
        return false;
    if (!templateOnly)
        inExample = m_targetList->item(0).getParentNode().getValue() == EXAMPLE;
    // Dropping the list makes requireTargetList throw in later calls, so nothing is counted or
    // cloned from an element that is no template.
    if (!inExample) {
        m_targetList.reset();
        return false;
    }
    // Records already held stay as they are; filling the list again would enter the same elements
    // twice.
    if (m_master->isData())
        return true;
    for (int i = 1; i < m_targetList->getLength(); ++i) {
        auto record = std::make_unique<MasterDataEx>();
        record->setData(m_targetList->item(i));
        // The list takes ownership here; the master's shared state deletes the records when it
        // drops the document or ends.
        records().push_back(record.release());
    }
    return true;
}

void IMasterOperator::requireTargetList() const
{
    if (!m_targetList)
        throw PelnaCoreException();
}

XcsXmlNode IMasterOperator::lastRecordElement() const
{
    requireTargetList();
    const XcsXmlNode last = xcsXmlLastElementNamed(getMasterDocument().getDocument(), m_targetName);
    // With the template as the sole element of the name, first and last are the same node, which
    // means there is no record.
    return last == exampleNode() ? XcsXmlNode() : last;
}

void IMasterOperator::requireEditable() const
{
    if (!m_editable)
        throw PelnaCoreException();
}

XcsXmlNode IMasterOperator::exampleNode() const
{
    return m_targetList ? m_targetList->item(0) : XcsXmlNode();
}

unsigned IMasterOperator::getCount() const
{
    requireTargetList();
    // Counted from the cached records, because the target list may hold the template alone.
    return static_cast<unsigned>(records().size());
}

MasterData IMasterOperator::indexOf(unsigned index)
{
    requireTargetList();
    // With three records, indices 1 to 3 are valid and map to slots 0 to 2. The handle returned
    // below points at the shared cached record, so it does not own it.
    if (index == 0 || index - 1 >= records().size())
        throw PelnaCoreException();
    MasterDataEx* record = records()[index - 1];
    return MasterData(m_editable, record->getNode(), record);
}

// Compares by content, not identity: of two records with equal content the lower index is
// returned. 0 means not found, which no valid index can be.
unsigned IMasterOperator::getIndexByData(const MasterData& data)
{
    const unsigned count = m_targetList ? getCount() : 0;
    for (unsigned i = 1; i <= count; ++i)
        if (indexOf(i) == data)
            return i;
    return 0;
}

unsigned IMasterOperator::dataPosUp(MasterData&) { return 0; }
unsigned IMasterOperator::dataPosDown(MasterData&) { return 0; }

bool IMasterOperator::removeData(unsigned index)
{
    requireTargetList();
    requireEditable();
    if (index == 0)
        throw PelnaCoreException();
    // The record index serves directly as element position because the template takes position 0:
    // record 2 is element 2 of the name, but slot 1 of the cached list.
    XcsXmlNode element = xcsXmlElementNamedAt(getMasterDocument().getDocument(), m_targetName, index);
    if (element.isNull())
        return false;
    element.getParentNode().removeChild(element);
    MasterRecordList& list = records();
    // Deletes the cached record on return, so handles that still carry its pointer must not be
    // used afterwards.
    std::unique_ptr<MasterDataEx> record(list.at(index - 1));
    list.erase(list.begin() + (index - 1));
    return findTarget();
}

// Copies the template with its structure and attributes, then takes the first child out of each
// direct child element, which leaves the parameters blank. The copy has no parent until it is
// inserted.
XcsXmlNode IMasterOperator::createDataByExample()
{
    requireTargetList();
    XcsXmlNode clone = exampleNode().cloneNode(true);
    for (XcsXmlNode child = clone.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        XcsXmlNode text = child.getFirstChild();
        if (!text.isNull())
            child.removeChild(text);
    }
    return clone;
}

MasterData IMasterOperator::appendData()
{
    requireEditable();
    XcsXmlNode blank = createDataByExample();
    MasterDataEx* record = nullptr;
    // A cached record is made here just when others exist. For a first record the other appendData
    // lets findTarget build it from the document.
    if (!lastRecordElement().isNull()) {
        record = new MasterDataEx();
        record->setData(blank);
    }
    MasterData entry(m_editable, blank, record);
    return appendData(entry);
}

MasterData IMasterOperator::appendData(MasterData& entry)
{
    requireEditable();
    const XcsXmlNode last = lastRecordElement();
    const bool empty = last.isNull();
    // The first record goes beside the "example" element, not into it: the anchor is "example"
    // itself, and the new node is appended to the anchor's parent. Later records go to the end of
    // the last record's parent.
    XcsXmlNode anchor = empty ? exampleNode().getParentNode() : last;
    anchor.getParentNode().appendChild(entry.m_node);
    if (empty) {
        // findTarget builds the record list afresh with this entry as its only record.
        MasterDataEx* orphan = entry.m_cache;
        // The entry may bring its own cached record, as one made by MasterData::create does. The
        // freshly built one replaces it, so the old one is deleted below.
        if (!findTarget())
            throw PelnaCoreException();
        entry.m_cache = records().front();
        if (orphan && orphan != entry.m_cache)
            delete orphan;
    } else {
        // The entry went in after the last record, so the template is still the first element of the
        // name: with the records held, findTarget would find only it again.
        if (!m_master->isData() && !findTarget())
            throw PelnaCoreException();
        if (!entry.m_cache) {
            entry.m_cache = new MasterDataEx();
            entry.m_cache->setData(entry.m_node);
        }
        records().push_back(entry.m_cache);
    }
    return MasterData(m_editable, entry.m_node, entry.m_cache);
}

namespace {

// Searches by pointer, unlike getIndexByData, so it finds the exact slot even among records of
// equal content.
std::size_t positionOf(const MasterRecordList& list, const MasterDataEx* record)
{
    auto it = std::find(list.begin(), list.end(), record);
    if (it == list.end())
        throw std::out_of_range("record not in the master's record list");
    return static_cast<std::size_t>(it - list.begin());
}

} // namespace

MasterData IMasterOperator::insertBeforeData(MasterData& entry, MasterData& reference)
{
    requireEditable();
    if (getIndexByData(reference) == 0)
        throw PelnaCoreException();
    reference.m_node.getParentNode().insertBefore(entry.m_node, reference.m_node);
    MasterRecordList& list = records();
    // The entry takes the slot of the reference and pushes it back by one, matching the document
    // order that removeData relies on.
    list.insert(list.begin() + positionOf(list, reference.m_cache), entry.m_cache);
    findTarget();
    return MasterData(entry.m_editable, entry.m_node, entry.m_cache);
}

MasterData IMasterOperator::insertAfterData(MasterData& entry, MasterData& reference)
{
    requireEditable();
    if (getIndexByData(reference) == 0)
        throw PelnaCoreException();
    XcsXmlNode parent = reference.m_node.getParentNode();
    // The next sibling may be any kind of node; inserting right before it still puts the entry
    // directly after the reference. A null sibling means the reference is the last child.
    XcsXmlNode next = reference.m_node.getNextSibling();
    if (next.isNull())
        parent.appendChild(entry.m_node);
    else
        parent.insertBefore(entry.m_node, next);
    MasterRecordList& list = records();
    list.insert(list.begin() + positionOf(list, reference.m_cache) + 1, entry.m_cache);
    findTarget();
    return MasterData(entry.m_editable, entry.m_node, entry.m_cache);
}

// Makes a deep copy of a record for this master's document without inserting it; the caller still
// has to append or insert the result.
MasterData IMasterOperator::importData(MasterData& source)
{
    XcsXmlDocument document = getMasterDocument().getDocument();
    XcsXmlNode imported = document.importNode(source.m_node, true);
    auto* record = new MasterDataEx();
    if (source.m_cache)
        *record = *source.m_cache;
    // The copied cache still names the source's node, so it is pointed at the imported one;
    // otherwise the new record would lead back to the other document.
    record->m_node = imported;
    if (!source.m_cache)
        record->setData(imported);
    return MasterData(source.m_editable, imported, record);
}

} // namespace brisco
