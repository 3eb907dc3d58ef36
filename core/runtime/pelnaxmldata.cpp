/*
 * Holds the XML record of a delivery object and builds, reads and edits it by the rows of its
 * schema master. The schema type must be set before initData, which makes a new document and fills
 * it from a default kept per thread, revision and section, or builds that default first. Edits by
 * name go to the document and fall back on insertMissing for absent repeatable elements; a second
 * set of overloads finds an element by its parent's name and index. Copying an object moves the
 * ownership of its document.
 */
#include "core/runtime/pelnaxmldata.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <unordered_map>

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatyperows.h"
#include "core/masters/revisioncache.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/createmakerinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"

namespace brisco {

namespace {

using Rows = std::vector<MasterData>;
using S = SchemaMasterOperator;

// Empty or non-numeric text reads as 0, so a test against 0 also matches a column left empty.
int column(const MasterData& row, const char* name)
{
    return std::atoi(row.getParam(name).toString().c_str());
}

// Takes the first child whatever its type; callers that want real text ask hasText first.
std::string elementText(const XcsXmlNode& element)
{
    XcsXmlNode text = element.getFirstChild();
    return text.isNull() ? std::string() : text.getValue();
}

bool hasText(const XcsXmlNode& element)
{
    XcsXmlNode text = element.getFirstChild();
    return !text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE;
}

// `withText` decides whether there is a text node, even an empty one. Elements that are to hold
// other elements are made without it.
XcsXmlNode newElement(XcsXmlDocument& document, const std::string& name, bool withText, const std::string& text)
{
    XcsXmlNode element = document.createElement(name);
    if (withText)
        element.appendChild(document.createTextNode(text));
    return element;
}

// The default record of a section as last built from one revision of a
// schema master, and those of the section's rows that take the maker's data
// (the maker passes over the others). A project's open makes thousands of
// records of a few sections; each is a copy of this.
struct SectionDefault {
    std::unique_ptr<MasterDocument> document;
    Rows makerRows;
};

RevisionCache<unsigned, SectionDefault>& sectionDefaults()
{
    // Each thread has its own cache, so no lock is needed, and each builds its defaults once for
    // itself.
    thread_local RevisionCache<unsigned, SectionDefault> defaults;
    return defaults;
}

// The first row of each name of a section, names compared without case as findRow compares them,
// for a schema master revision with that many records: every edit of a record looks its element
// up, and the section's rows would otherwise be gathered for each.
struct SectionNames {
    // Record count of the operator when the names were gathered; findRow gathers them again when
    // it differs.
    unsigned count = 0;
    std::unordered_map<std::string, MasterData> first;
};

RevisionCache<unsigned, SectionNames>& sectionNames()
{
    thread_local RevisionCache<unsigned, SectionNames> names;
    return names;
}

} // namespace

PelnaXmlData::PelnaXmlData(PELNA_TYPE type, IPelna* core) : IPelnaCoreRole(type, core) {}

PelnaXmlData::PelnaXmlData(PELNA_TYPE type) : IPelnaCoreRole(type) {}

// Takes over the right to delete the document, which is why `other` is not const. Both objects
// point at the same document afterwards, and the pointer left in `other` is good only as long as
// the new owner keeps the document.
PelnaXmlData::PelnaXmlData(PelnaXmlData& other)
    : IPelnaCoreRole(other.getType()),
      m_schemaType(other.m_schemaType),
      m_document(other.m_document),
      m_ownsDocument(other.m_ownsDocument)
{
    other.m_ownsDocument = false;
}

PelnaXmlData& PelnaXmlData::operator=(PelnaXmlData& other)
{
    if (this == &other)
        return *this;
    // A document that both already share must survive, since it is the one being assigned.
    if (m_ownsDocument && m_document != other.m_document)
        delete m_document;
    m_schemaType = other.m_schemaType;
    m_document = other.m_document;
    m_ownsDocument = other.m_ownsDocument;
    other.m_ownsDocument = false;
    return *this;
}

PelnaXmlData::~PelnaXmlData()
{
    releaseDocument();
}

// A document owned elsewhere is only forgotten. Both fields are reset, so a repeated call does
// nothing.
void PelnaXmlData::releaseDocument()
{
    if (m_ownsDocument)
        delete m_document;
    m_document = nullptr;
    m_ownsDocument = false;
}

bool PelnaXmlData::setSchemaType(unsigned schemaType)
{
    m_schemaType = schemaType;
    return true;
}

unsigned PelnaXmlData::getSchemaType() const { return m_schemaType; }
MasterDocument* PelnaXmlData::getXmlDocument() { return m_document; }

SchemaVersions* PelnaXmlData::getSchemaMaster()
{
    auto* schemas = fetchManager<SchemaMasterManager>(getType().productID, SchemaMasterManager::MANAGER_ID);
    return schemas->getSchema(m_schemaType);
}

// The type row comes from the active product's table, while getSchemaMaster goes by the product of
// the object itself. A missing table or row throws.
unsigned PelnaXmlData::getSectionType()
{
    const unsigned product = CoreMain::getActiveProductID();
    auto* masters = fetchManager<CommonMasterManager>(product, CommonMasterManager::MANAGER_ID);
    const auto types = PelnaTypeRows::of(masters->getMaster({product, MT_PELNATYPE}));
    const PelnaTypeRows::Row* row = types ? types->find(getType().pelnaID) : nullptr;
    if (!row)
        throw PelnaCoreException();
    return row->sectionId;
}

bool PelnaXmlData::isMatchSection(unsigned section)
{
    // An object whose section cannot be determined matches no section.
    try {
        return getSectionType() == section;
    } catch (...) {
        return false;
    }
}

bool PelnaXmlData::initData()
{
    // Refused before anything is released, so an existing record stays as it was.
    if (m_schemaType == SCHEMA_UNSET)
        return false;
    releaseDocument();
    m_document = XmlDocumentFactory::createDocument();
    // Ownership is noted before the filling, so the document is still freed later if
    // createDefaultXml fails.
    m_ownsDocument = true;
    return createDefaultXml();
}

bool PelnaXmlData::createDefaultXml()
{
    SchemaVersions* master = getSchemaMaster();
    if (!master)
        return false;
    RevisionCache<unsigned, SectionDefault>& defaults = sectionDefaults();
    const unsigned long long revision = master->getRevision();
    // A revision known here was loaded and read when its entry was built.
    if (defaults.knows(revision)) {
        const unsigned section = getSectionType();
        // The maker's data goes into this record's copy on both paths, never into the kept
        // default, so it is worked out anew for each record.
        if (const SectionDefault* kept = defaults.find(revision, section)) {
            *m_document = *kept->document;
            CreateMakerInfo maker;
            return maker.setData(m_document, kept->makerRows);
        }
    }
    SchemaMasterOperator op(master, false);
    if (!op.initData())
        return false;
    const unsigned section = getSectionType();
    SectionDefault built{std::unique_ptr<MasterDocument>(XmlDocumentFactory::createDocument()), Rows()};
    if (!createSectionXml(op, *master, section, built.document.get()))
        return false;
    // Kept as a copy, which holds it in the form records copy cheaply.
    auto kept = std::unique_ptr<MasterDocument>(XmlDocumentFactory::createDocument());
    *kept = *built.document;
    built.document = std::move(kept);
    *m_document = *built.document;
    Rows rows;
    op.getSection(section, rows);
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(built.makerRows), CreateMakerInfo::fills);
    CreateMakerInfo maker;
    const bool filled = maker.setData(m_document, built.makerRows);
    // Must follow setData, which still reads built.makerRows; the move hands them to the cache.
    // The default is kept whatever setData answered, as that result concerns this record alone.
    defaults.keep(revision, section, std::move(built));
    return filled;
}

bool PelnaXmlData::createSectionXml(SchemaMasterOperator& op, IMaster& master, unsigned section,
                                    MasterDocument* holder)
{
    if (!holder)
        return false;
    Rows rows;
    if (op.getSection(section, rows) == 0)
        return false;
    const MasterData& first = rows.front();
    // The root is the first row itself if it is a container, or its parent if it carries data.
    // With rows A (container, parent X) and B (data, parent A), the root is A; the loop then skips
    // row A, as no X exists, and puts B under A.
    const std::string root = column(first, S::SCM_DATATYPE) != 0 ? first.getParam(S::SCM_PARENTNAME).toString()
                                                                  : first.getParam(S::SCM_NAME).toString();
    XcsXmlDocument document = holder->createDocument(root);
    // Null for a master of another class; a version attribute then takes its default value.
    auto* schema = dynamic_cast<SchemaMaster*>(&master);
    for (const MasterData& row : rows) {
        // Rows are placed in order under the first element with the parent's name, so a container
        // must be listed before its contents. A row whose parent does not exist yet is left out.
        XcsXmlNode parent = document.getElementsByTagName(row.getParam(S::SCM_PARENTNAME).toString()).item(0);
        if (parent.isNull())
            continue;
        const std::string name = row.getParam(S::SCM_NAME).toString();
        const std::string defaultValue = row.getParam(S::SCM_DEFAULT).toString();
        if (column(row, S::SCM_ATTRIBUTE) == 1) {
            const bool version = column(row, S::SCM_SPECIAL) == 4;
            parent.setAttribute(name, version && schema ? schema->getVerData() : defaultValue);
            continue;
        }
        // The default value is written only for rows with a data type; a container starts empty.
        parent.appendChild(newElement(document, name, column(row, S::SCM_DATATYPE) != 0, defaultValue));
    }
    return true;
}

bool PelnaXmlData::createSectionXml(IMaster& master, unsigned section, MasterDocument* holder)
{
    // This overload prepares a master that may not be loaded yet, then shares the building with
    // the one above.
    if (!master.isLoad() && !master.load(master.getPath(), true))
        return false;
    SchemaMasterOperator op(&master, false);
    if (!op.initData())
        return false;
    return createSectionXml(op, master, section, holder);
}

std::string PelnaXmlData::getData(const std::string& name)
{
    return m_document ? m_document->getXmlData(name) : std::string();
}

bool PelnaXmlData::getData(const std::string& name, std::list<std::string>& values)
{
    try {
        if (!m_document)
            return false;
        m_document->getXmlData(name, values);
        return true;
    } catch (...) {
        return false;
    }
}

bool PelnaXmlData::setData(const std::string& name, const std::string& value)
{
    if (!m_document)
        return false;
    // insertMissing runs only after the document has refused the value, and gets it as a list of
    // one.
    return m_document->setXmlData(name, value, true) || insertMissing(name, {value});
}

bool PelnaXmlData::setData(const std::string& name, const std::list<std::string>& values)
{
    if (!m_document)
        return false;
    return m_document->setXmlData(name, values) || insertMissing(name, values);
}

// Adds elements of a repeatable name that the document does not hold at all. If one exists, the
// answer is false, so a failed change to it does not lead to an extra element.
bool PelnaXmlData::insertMissing(const std::string& name, const std::list<std::string>& values)
{
    try {
        if (!m_document->getDocument().getElementsByTagName(name).item(0).isNull() || !isRepeatData(name))
            return false;
        // Nothing to store and nothing present already agree, so this is a success.
        if (values.empty())
            return true;
        // The master cannot be null here: isRepeatData has gone through findRow, which throws
        // without one.
        SchemaMasterOperator op(getSchemaMaster(), false);
        if (!op.initData())
            return false;
        Rows rows;
        op.getSection(getSectionType(), rows);
        const auto own = std::find_if(rows.begin(), rows.end(), [&](const MasterData& row) {
            // Exact match, although isRepeatData ignores case; a name in another case therefore
            // ends with false just below.
            return row.getParam(S::SCM_NAME).toString() == name;
        });
        if (own == rows.end())
            return false;
        const std::string parentName = own->getParam(S::SCM_PARENTNAME).toString();
        XcsXmlDocument document = m_document->getDocument();
        XcsXmlNode root = document.getDocumentElement();
        // The root is tested by itself because the search from it covers its descendants only.
        XcsXmlNode parent = root.getValue() == parentName ? root : root.getElementsByTagName(parentName).item(0);
        if (parent.isNull())
            return false;
        XcsXmlNode before;
        // Looks for the first element present that the schema lists later under the same parent.
        // With the order A, B, C and a document holding A and C, a new B goes before C. If no
        // later one is present, `before` stays null and the new elements go to the end.
        for (auto later = std::next(own); later != rows.end() && before.isNull(); ++later) {
            if (later->getParam(S::SCM_PARENTNAME).toString() != parentName)
                continue;
            const std::string laterName = later->getParam(S::SCM_NAME).toString();
            for (XcsXmlNode child = parent.getFirstChild(); !child.isNull() && before.isNull(); child = child.getNextSibling())
                if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == laterName)
                    before = child;
        }
        // Each value goes before the same node, so the elements keep the order of the list.
        for (const std::string& value : values)
            parent.insertBefore(newElement(document, name, !value.empty(), value), before);
        return true;
    } catch (...) {
        return false;
    }
}

std::string PelnaXmlData::getRepeatData(const std::string& name, int repeatIndex)
{
    try {
        std::list<std::string> values;
        // An index out of range gives the same empty string as an empty value; the caller cannot
        // tell them apart.
        if (!getData(name, values) || repeatIndex < 0 || static_cast<std::size_t>(repeatIndex) >= values.size())
            return std::string();
        return *std::next(values.begin(), repeatIndex);
    } catch (...) {
        return std::string();
    }
}

bool PelnaXmlData::setRepeatData(const std::string& name, int repeatIndex, const std::string& value)
{
    try {
        // The whole list is read and written back through setData, since the document takes the
        // values of a name together. A negative index changes none of them.
        std::list<std::string> values;
        if (!getData(name, values))
            return false;
        if (repeatIndex > static_cast<int>(values.size()) && !values.empty() && !values.back().empty())
            values.emplace_back();
        if (repeatIndex >= 0 && static_cast<std::size_t>(repeatIndex) < values.size())
            *std::next(values.begin(), repeatIndex) = value;
        return setData(name, values);
    } catch (...) {
        return false;
    }
}

// The index counts elements of that name over the whole document, not within one container.
// Callers that write test the result for null, which stands for a missing document or an index out
// of range.
XcsXmlNode PelnaXmlData::parentElement(const std::string& parentName, unsigned index)
{
    if (!m_document)
        return XcsXmlNode();
    return m_document->getDocument().getElementsByTagName(parentName).item(static_cast<int>(index));
}

std::string PelnaXmlData::getData(const std::string& parentName, unsigned index, const std::string& elementName)
{
    XcsXmlNode parent = parentElement(parentName, index);
    // Only direct children are searched and the first match decides: if it has no text, the answer
    // is empty even when a later one has some.
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getValue() == elementName)
            return hasText(child) ? elementText(child) : std::string();
    return std::string();
}

bool PelnaXmlData::getData(const std::string& parentName, unsigned index, const std::string& elementName,
                           std::list<std::string>& values)
{
    XcsXmlNode parent = parentElement(parentName, index);
    if (parent.isNull())
        return false;
    // Values are added to what the list already holds. Matches without text are passed over, so a
    // position in the list counts only those with text: for "a", an element without text and "b",
    // position 1 is "b".
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getValue() == elementName && hasText(child))
            values.push_back(elementText(child));
    return true;
}

// True says that the parent exists. The first child of the name is changed, and none is created
// when there is no such child.
bool PelnaXmlData::setData(const std::string& parentName, unsigned index, const std::string& elementName,
                           const std::string& value)
{
    XcsXmlNode parent = parentElement(parentName, index);
    if (parent.isNull())
        return false;
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getValue() != elementName)
            continue;
        // An existing text node is changed in place; an element without one gets a new node made
        // by its own document.
        if (hasText(child)) {
            child.getFirstChild().setValue(value);
        } else {
            XcsXmlDocument document = child.getOwner();
            child.appendChild(document.createTextNode(value));
        }
        break;
    }
    return true;
}

bool PelnaXmlData::setData(const std::string& parentName, unsigned index, const std::string& elementName,
                           const std::list<std::string>& values)
{
    XcsXmlNode parent = parentElement(parentName, index);
    if (parent.isNull())
        return false;
    // Collected first and removed later, because removing a node during the walk would lose the
    // link to its next sibling.
    std::vector<XcsXmlNode> matching;
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getValue() == elementName)
            matching.push_back(child);
    // Remembered before the removal so that the new elements take the place of the last old one.
    // With children p, x, x, q and three values for x, `following` is q and the result is p, x, x,
    // x, q. Without a match it is null and the values go to the end. An empty list just removes
    // the matches.
    XcsXmlNode following = matching.empty() ? XcsXmlNode() : matching.back().getNextSibling();
    for (XcsXmlNode& child : matching)
        parent.removeChild(child);
    XcsXmlDocument document = parent.getOwner();
    for (const std::string& value : values)
        parent.insertBefore(newElement(document, elementName, true, value), following);
    return true;
}

std::string PelnaXmlData::getRepeatData(const std::string& parentName, unsigned index, int repeatIndex,
                                        const std::string& elementName)
{
    std::list<std::string> values;
    // The result can be ignored: a missing parent leaves the list empty, and the range test below
    // then gives an empty string.
    getData(parentName, index, elementName, values);
    if (repeatIndex < 0 || static_cast<std::size_t>(repeatIndex) >= values.size())
        return std::string();
    return *std::next(values.begin(), repeatIndex);
}

bool PelnaXmlData::setRepeatData(const std::string& parentName, unsigned index, int repeatIndex,
                                 const std::string& elementName, const std::string& value)
{
    // Positions are those of the list overload of getData, so they count only elements with text.
    std::list<std::string> values;
    getData(parentName, index, elementName, values);
    if (repeatIndex >= 0 && static_cast<std::size_t>(repeatIndex) < values.size())
        *std::next(values.begin(), repeatIndex) = value;
    setData(parentName, index, elementName, values);
    return true;
}

bool PelnaXmlData::getCompositeElement(const std::string& name, XcsXmlNodeList& list)
{
    try {
        if (!m_document)
            return false;
        // A name without elements still gives true with an empty list; false means that there is
        // no document or that the search threw.
        list = m_document->getDocument().getElementsByTagName(name);
        return true;
    } catch (...) {
        return false;
    }
}

unsigned PelnaXmlData::getCompositeElementCount(const std::string& name)
{
    try {
        XcsXmlNodeList list;
        return getCompositeElement(name, list) ? static_cast<unsigned>(list.getLength()) : 0;
    } catch (...) {
        return 0;
    }
}

// Throws when the master is missing or cannot be read, so false means just that the section has no
// such name.
bool PelnaXmlData::findRow(const std::string& name, MasterData& row)
{
    SchemaVersions* master = getSchemaMaster();
    if (!master)
        throw PelnaCoreException();
    SchemaMasterOperator op(master, false);
    if (!op.initData())
        throw PelnaCoreException();
    const unsigned section = getSectionType();
    const unsigned long long revision = master->getRevision();
    RevisionCache<unsigned, SectionNames>& names = sectionNames();
    const SectionNames* kept = names.find(revision, section);
    SectionNames built;
    if (!kept || kept->count != op.getCount()) {
        built.count = op.getCount();
        Rows rows;
        op.getSection(section, rows);
        // emplace leaves an existing key alone, so of two names that differ only in case the
        // earlier row wins.
        for (const MasterData& candidate : rows)
            built.first.emplace(cp932::toUpper(candidate.getParam(S::SCM_NAME).toString()), candidate);
        // A master without a revision keeps nothing: this call answers from what it built.
        kept = &built;
        if (revision != 0) {
            // `built` is moved into the cache, so `kept` must be looked up again instead of
            // pointing at the emptied local.
            names.keep(revision, section, std::move(built));
            kept = names.find(revision, section);
        }
    }
    const auto found = kept->first.find(cp932::toUpper(name));
    if (found == kept->first.end())
        return false;
    row = found->second;
    return true;
}

bool PelnaXmlData::isRepeatData(const std::string& name)
{
    MasterData row;
    if (!findRow(name, row))
        return false;
    const int appearance = column(row, S::SCM_APPEARANCE);
    // These two values mark an element that may occur more than once; a name unknown to the
    // section counts as not repeatable.
    return appearance == 2 || appearance == 3;
}

bool PelnaXmlData::isCompositeData(const std::string& name)
{
    MasterData row;
    if (!findRow(name, row))
        return false;
    const int appearance = column(row, S::SCM_APPEARANCE);
    // A composite is repeatable but takes no value of its own. Appearance 3, length 0, input type
    // 0 and item type 1 give true; the same row with length 20 gives false.
    return (appearance == 2 || appearance == 3) && column(row, S::SCM_DATALENGTH) == 0
           && column(row, S::SCM_INPUTTYPE) == 0 && column(row, S::SCM_ITEMTYPE) == 1;
}

XcsXmlNode PelnaXmlData::createCompositeElement(const std::string& name, int index)
{
    SchemaVersions* master = getSchemaMaster();
    if (!master || !m_document)
        return XcsXmlNode();
    SchemaMasterOperator op(master, false);
    if (!op.initData())
        return XcsXmlNode();
    XcsXmlDocument document = m_document->getDocument();
    MasterData row = op.getElement(name);
    const bool data = column(row, S::SCM_DATATYPE) != 0;
    XcsXmlNode element = newElement(document, name, data, std::string());

    XcsXmlNode parent;
    XcsXmlNode lastOfName;
    // With -1 the new element goes after the last one of its name in the document, so one must
    // already exist. Otherwise `index` picks the parent among all elements of the parent's name,
    // and the new element follows that parent's last child of the name, or goes to its end if
    // there is none.
    if (index == -1) {
        XcsXmlNodeList same = document.getElementsByTagName(name);
        if (same.getLength() == 0)
            return XcsXmlNode();
        lastOfName = same.item(same.getLength() - 1);
        parent = lastOfName.getParentNode();
    } else {
        XcsXmlNodeList parents = document.getElementsByTagName(row.getParam(S::SCM_PARENTNAME).toString());
        parent = parents.item(index);
        if (parent.isNull())
            return XcsXmlNode();
        for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling())
            if (child.getValue() == name)
                lastOfName = child;
    }
    if (lastOfName.isNull())
        parent.appendChild(element);
    else
        parent.insertBefore(element, lastOfName.getNextSibling());

    Rows rows;
    // The rows of the whole section are passed on, since nested containers find their own children
    // among them at any depth.
    op.getSection(getSectionType(), rows);
    createCompositeChild(rows, element);
    return element;
}

// Gives the element an empty child for each row that names it as parent, leaving out attributes,
// then fills the containers among them in the same way. With rows B (container, parent A) and C
// (data, parent B), a new A gets B, and B gets C. Rows must not form a circle of containers, or
// the recursion would not end.
void PelnaXmlData::createCompositeChild(const std::vector<MasterData>& rows, XcsXmlNode element)
{
    if (element.isNull())
        return;
    XcsXmlDocument document = element.getOwner();
    std::vector<XcsXmlNode> containers;
    for (const MasterData& row : rows) {
        if (row.getParam(S::SCM_PARENTNAME).toString() != element.getValue() || column(row, S::SCM_ATTRIBUTE) == 1)
            continue;
        const bool data = column(row, S::SCM_DATATYPE) != 0;
        XcsXmlNode child = element.appendChild(newElement(document, row.getParam(S::SCM_NAME).toString(), data, ""));
        if (!data)
            containers.push_back(child);
    }
    for (XcsXmlNode& container : containers)
        createCompositeChild(rows, container);
}

XcsXmlNode PelnaXmlData::removeCompositeElement(const std::string& name, int index)
{
    SchemaVersions* master = getSchemaMaster();
    if (!master || !m_document)
        return XcsXmlNode();
    SchemaMasterOperator op(master, false);
    if (!op.initData())
        return XcsXmlNode();
    MasterData row = op.getElement(name);
    XcsXmlNodeList parents =
        m_document->getDocument().getElementsByTagName(row.getParam(S::SCM_PARENTNAME).toString());
    const int count = parents.getLength();
    if (count == 0)
        return XcsXmlNode();
    XcsXmlNode parent;
    // A single parent is used whatever the index. With three parents, index 1 picks the second,
    // while -1 or 5 picks the last.
    if (count == 1)
        parent = parents.item(0);
    else if (index == -1 || index >= count || index < 0)
        parent = parents.item(count - 1);
    else
        parent = parents.item(index);

    std::vector<XcsXmlNode> same;
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getValue() == name)
            same.push_back(child);
    // The only element of its name under the parent is never removed, so there stays one for
    // createCompositeElement to place the next after.
    if (same.size() < 2)
        return XcsXmlNode();
    XcsXmlNode last = same.back();
    // Read before the removal, which cuts the link. The caller gets the node that followed the
    // removed one, or the parent if it was the last child; a null node means that nothing was
    // removed.
    XcsXmlNode next = last.getNextSibling();
    parent.removeChild(last);
    return next.isNull() ? parent : next;
}

PelnaXmlDataOperator::PelnaXmlDataOperator(PelnaXmlData* data) : m_data(data) {}

PelnaXmlDataOperator::~PelnaXmlDataOperator() = default;

} // namespace brisco
