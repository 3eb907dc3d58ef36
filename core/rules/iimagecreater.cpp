/*
 * Supplies the common part of building a delivery image: schema names, saving the management XML,
 * file prompts, room on the medium, and pruning elements from the document. A derived class
 * provides the schema type and the step for a new medium, and the methods here call back into it.
 * Pruning by schema goes through schemaOperatorOf, which loads an operator once per object type
 * and keeps it until destruction. isFile and getFileSize share one remembered look-up, so calling
 * them back to back for one path saves a second search. deleteNode, deleteNodes and deleteElement
 * turn exceptions into false, while an abort in isFile leaves as PelnaCoreException.
 */
#include "core/rules/iimagecreater.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/rules/emptyelements.h"
#include "core/rules/imagefiles.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlelementwalk.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/messagebox.h"

namespace brisco {

namespace {

constexpr unsigned OPTION_STYLESHEET = 2;
constexpr unsigned SPECIAL_FILE_NAME = 1;

// The elements of one name, the document element with them, in document order.
std::vector<XcsXmlNode> elementsNamed(XcsXmlDOMDocument* document, const std::string& name)
{
    // getElementsByTagName searches only below the element it is called on, so the document
    // element is compared separately and comes first. A document without one gives an empty
    // vector.
    std::vector<XcsXmlNode> found;
    const XcsXmlNode top = document->getDocument().getDocumentElement();
    if (top.isNull())
        return found;
    if (top.getValue() == name)
        found.push_back(top);
    // The document's own search compares names without making a text of each element's.
    XcsXmlNodeList below = top.getElementsByTagName(name);
    // Copying into a vector fixes the set of nodes before a caller starts removing, so removals
    // change neither the count nor the positions the caller works with.
    for (int i = 0; i < below.getLength(); ++i)
        found.push_back(below.item(i));
    return found;
}

// Works on the active product, whereas schemaOperatorOf uses the product of the rule. Callers take
// null as having no schema and answer an empty name.
SchemaVersions* schemaOfType(unsigned schemaType)
{
    return fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID)->getSchema(schemaType);
}

}  // namespace

IImageCreater::IImageCreater(IRule* rule) : IRuleOperator(rule) {}

// The map holds raw pointers that schemaOperatorOf released from their unique_ptr, so this is the
// place that frees them.
IImageCreater::~IImageCreater()
{
    for (auto& [id, op] : m_schemaOperators)
        delete op;
}

bool IImageCreater::setXMLFileSize(std::int64_t size)
{
    m_xmlFileSize = size;
    return true;
}

bool IImageCreater::setXMLFilePath(std::string path)
{
    m_xmlFilePath = std::move(path);
    return true;
}

std::string IImageCreater::getXMLFilePath()
{
    return m_xmlFilePath;
}

std::int64_t IImageCreater::getXMLFileSize() const
{
    return m_xmlFileSize;
}

// This default and the two setDefaultData below leave their arguments untouched and answer false.
bool IImageCreater::insertIndexInfo(ImageList&, IMAGE_INFO*)
{
    return false;
}

bool IImageCreater::setDefaultData(ImageList&, std::int64_t, std::int64_t&, IMAGE_INFO*)
{
    return false;
}

bool IImageCreater::setDefaultData(ImageList&, std::int64_t, std::int64_t&, IMAGE_INFO*, unsigned)
{
    return false;
}

// Unlike the defaults above, doing nothing counts as success here.
bool IImageCreater::setMakerInfo(XcsXmlDOMDocument*, unsigned)
{
    return true;
}

// Only the pointer is kept and the destructor does not delete it, so the list must outlive its use
// through m_imageDataList.
void IImageCreater::setImageDataList(ImageList* list)
{
    m_imageDataList = list;
}

std::string IImageCreater::getXMLName()
{
    SchemaVersions* schema = schemaOfType(getSchemaType());
    return schema != nullptr ? schema->getXMLName() : std::string();
}

std::string IImageCreater::getSchemaName()
{
    SchemaVersions* schema = schemaOfType(getSchemaType());
    return schema != nullptr ? schema->getSchemaName() : std::string();
}

std::string IImageCreater::getXSLName()
{
    SchemaVersions* schema = schemaOfType(getSchemaType());
    return schema != nullptr ? schema->getXSLName() : std::string();
}

std::string IImageCreater::getPreviewXSLName()
{
    SchemaVersions* schema = schemaOfType(getSchemaType());
    return schema != nullptr ? schema->getPreviewXSLName() : std::string();
}

bool IImageCreater::saveXMLFile(XcsXmlDOMDocument* document, std::string path, IMAGE_INFO* info)
{
    // Codes other than 0 and 1 are refused before the document is changed. The accepted value goes
    // to setCharCode as a number and to save as a flag: 0 gives false, 1 gives true.
    if (info->charCode != 0 && info->charCode != 1)
        return false;
    try {
        document->setCharCode(static_cast<int>(info->charCode));
        document->setDocType(getSchemaName(), false);
        // The document type and style sheet have to be set before save so that they reach the
        // written file. Without the option no style sheet is set; with it, previewStyleSheet picks
        // which of the two names is used.
        if (checkImageOption(info->optionIDs, OPTION_STYLESHEET))
            document->setStyleSheet(info->previewStyleSheet ? getPreviewXSLName() : getXSLName());
        return document->save(path, info->charCode != 0);
    } catch (...) {
        // A failed schema look-up for one of the names ends here too, so the caller sees the same
        // false as for a failed save.
        return false;
    }
}

bool IImageCreater::createDirectoryForce(std::string path, bool withParents)
{
    return imagefiles::createDirectoryForce(path, withParents);
}

std::int64_t IImageCreater::getFileSize(std::string path)
{
    // The size asked right after isFile found the file is the size that look-up saw.
    const bool found = m_found.has_value() && m_found->path == path;
    const std::int64_t size = found ? m_found->size : 0;
    // The remembered look-up serves one query and is dropped whether or not the path matched, so a
    // second call for the same file asks the file system again. The size is copied out above
    // because the reset destroys it.
    m_found.reset();
    return found ? size : imagefiles::getFileSize(path);
}

bool IImageCreater::checkImageOption(std::list<unsigned> options, unsigned optionId)
{
    return std::find(options.begin(), options.end(), optionId) != options.end();
}

// ignore is both input and output. Once the user picks Ignore it becomes true, and a caller
// passing the same variable for the next files gets false for a missing one without another
// prompt.
bool IImageCreater::isFile(std::string path, bool& ignore)
{
    // Cleared first, so that a search that fails leaves no earlier file behind for getFileSize to
    // answer from.
    m_found.reset();
    for (;;) {
        std::int64_t size = 0;
        if (imagefiles::findFile(path, size)) {
            // path can be moved only here, just before returning; the prompt and the next round of
            // the loop still need it.
            m_found = FoundFile{std::move(path), size};
            return true;
        }
        if (ignore)
            return false;
        // An answer other than IDABORT or IDIGNORE, such as Retry, goes round the loop and
        // searches again, so the user can put the file in place while the box is open.
        const int answer = imagefiles::ask(imagefiles::MISSING_FILE, path, MB_TOPMOST);
        if (answer == IDABORT) {
            std::string text;
            formatString(text, imagefiles::MISSING_STOPPED, path.c_str());
            throw PelnaCoreException(text.c_str());
        }
        if (answer == IDIGNORE) {
            ignore = true;
            return false;
        }
    }
}

bool IImageCreater::checkFileSize(IPelna* object, std::int64_t mediaSize, std::int64_t fileSize)
{
    // A file exactly as large as the medium still passes. A larger one is reported under the
    // object's name, and the call waits until the box is closed.
    if (fileSize <= mediaSize)
        return true;
    std::string text;
    formatString(text, imagefiles::FILE_TOO_LARGE, object->getName().c_str());
    MessageBox(nullptr, text.c_str(), imagefiles::CAPTION, MB_OK | MB_ICONERROR | MB_TOPMOST);
    return false;
}

bool IImageCreater::checkRestSize(ImageList& list, std::int64_t mediaSize, std::int64_t& remaining,
                                  std::int64_t fileSize)
{
    // With a medium of 700 and 100 remaining, a file of 100 leaves 0 and stays on this medium. A
    // file of 150 gives -50, so remaining becomes 700 - 150 = 550 and checkMediaSize is called.
    // The file is expected to fit an empty medium, which checkFileSize tests; otherwise remaining
    // ends below zero.
    remaining -= fileSize;
    if (remaining < 0) {
        remaining = mediaSize - fileSize;
        checkMediaSize(list);
    }
    return true;
}

unsigned IImageCreater::getSiblingIndex(TreeNode*)
{
    return 0;
}

bool IImageCreater::deleteNode(XcsXmlDOMDocument* document, std::string name)
{
    try {
        // All matches are collected before the first removal. A match nested in one already
        // removed still has its own parent inside the detached part, so taking it out works there
        // as well.
        for (XcsXmlNode& node : elementsNamed(document, name))
            node.getParentNode().removeChild(node);
        return true;
    } catch (...) {
        // Elements removed before the exception stay removed.
        return false;
    }
}

bool IImageCreater::deleteNodes(XcsXmlDOMDocument* document, const std::vector<std::string>& names)
{
    try {
        const XcsXmlNode top = document->getDocument().getDocumentElement();
        std::vector<XcsXmlNodeList> below;
        try {
            // below[i] holds the elements found for names[i], all looked up before anything is
            // removed.
            below = xcsXmlElementsByNames(top, names);
        } catch (...) {
            // A name the document cannot look up: the walk changed nothing, so name after name
            // fails where it always did.
            for (const std::string& name : names) {
                if (!deleteNode(document, name))
                    return false;
            }
            return true;
        }
        // The document element goes with the first of its names; the names after it find nothing.
        const std::string topName = top.isNull() ? std::string() : top.getValue();
        // With names A, B, C and document element B, the elements of A go first, then B itself and
        // the B elements below it, and the loop stops before C. Separate deleteNode calls end the
        // same way, because after B there is no document element left to search.
        for (std::size_t i = 0; i < names.size(); ++i) {
            const bool topFound = !top.isNull() && names[i] == topName;
            if (topFound)
                top.getParentNode().removeChild(top);
            for (int j = 0; j < below[i].getLength(); ++j) {
                XcsXmlNode node = below[i].item(j);
                node.getParentNode().removeChild(node);
            }
            if (topFound)
                break;
        }
        return true;
    } catch (...) {
        return false;
    }
}

unsigned IImageCreater::productId()
{
    // The creater of no guideline has no rule: it works for the active product.
    IRule* rule = getIRule();
    return rule != nullptr ? rule->getProductID() : CoreMain::getActiveProductID();
}

// A failed load answers null and is not remembered, so the next call tries again. The map keeps
// ownership of the returned operator. Its key is the object type, so two types with one schema
// type get an operator each.
SchemaMasterOperator* IImageCreater::schemaOperatorOf(unsigned typeId)
{
    auto found = m_schemaOperators.find(typeId);
    if (found != m_schemaOperators.end())
        return found->second;
    const unsigned product = productId();
    auto* masters = fetchManager<CommonMasterManager>(product, CommonMasterManager::MANAGER_ID);
    PelnaTypeMasterOperator types(masters->getMaster({product, MT_PELNATYPE}), false);
    if (!types.initData())
        return nullptr;
    auto* schemas = fetchManager<SchemaMasterManager>(product, SchemaMasterManager::MANAGER_ID);
    auto op = std::make_unique<SchemaMasterOperator>(schemas->getSchema(types.getSchemaType(typeId)), false);
    if (!op->initData())
        return nullptr;
    return m_schemaOperators[typeId] = op.release();
}

bool IImageCreater::emptyElementNames(SchemaMasterOperator& schema, std::vector<std::string>& names)
{
    try {
        // Entries are numbered from 1 and read from last to first. The unsigned i ends the loop on
        // reaching 0, and an empty schema skips it.
        for (unsigned i = schema.getCount(); i >= 1; --i) {
            MasterData entry = schema.indexOf(i);
            const unsigned occurrence = entry.getParam(SchemaMasterOperator::SCM_APPEARANCE).toUInt();
            // An entry with another occurrence, such as 2, adds no name, so it does not cause its
            // element to be removed when empty.
            if (occurrence == 1 || occurrence == 3)
                names.push_back(entry.getParam(SchemaMasterOperator::SCM_NAME).toString());
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool IImageCreater::deleteElement(XcsXmlDOMDocument* document, unsigned typeId)
{
    try {
        SchemaMasterOperator* schema = schemaOperatorOf(typeId);
        if (schema == nullptr)
            return false;
        std::vector<std::string> names;
        // The names read before a failure still take out what they find.
        const bool read = emptyElementNames(*schema, names);
        removeEmptyElements(*document, names);
        return read;
    } catch (...) {
        return false;
    }
}

bool IImageCreater::deleteNodesThenElement(XcsXmlDOMDocument* document, const std::vector<std::string>& names,
                                           unsigned typeId)
{
    // An engaged table means the single walk can serve both steps; an empty one sends the work to
    // deleteNodes and deleteElement.
    std::optional<XcsXmlElementTable> table;
    std::vector<std::vector<std::size_t>> found;
    try {
        // This block only reads, so if it throws, the fallback starts from an unchanged document.
        table.emplace(document->getDocument().getDocumentElement());
        // Elements inside entity references are found by the names but are no places of the table.
        if (table->whole())
            found = xcsXmlPlacesByNames(*table, names);
        else
            table.reset();
    } catch (...) {
        table.reset();
    }
    if (!table) {
        if (!deleteNodes(document, names))
            return false;
        deleteElement(document, typeId);
        return true;
    }
    // As deleteNodes takes them out: the document element goes with the first of its names, and
    // the names after it find nothing.
    std::vector<bool> taken(table->size(), false);
    try {
        const std::string topName = table->size() == 0 ? std::string() : table->node(0).getValue();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const bool topFound = table->size() != 0 && names[i] == topName;
            if (topFound) {
                table->takeOut(0);
                taken[0] = true;
            }
            for (const std::size_t place : found[i]) {
                table->takeOut(place);
                taken[place] = true;
            }
            if (topFound)
                break;
        }
    } catch (...) {
        // Elements already taken out stay out, and the empty ones are not looked at, just as when
        // deleteNodes fails.
        return false;
    }
    try {
        if (SchemaMasterOperator* schema = schemaOperatorOf(typeId)) {
            std::vector<std::string> empty;
            // The answer is dropped because names read before a failure are still used, as in
            // deleteElement.
            emptyElementNames(*schema, empty);
            removeEmptyElements(*table, taken, empty);
        }
    } catch (...) {
        // What deleteElement answers is not asked for.
    }
    return true;
}

// Reads the file name out of the record, then removes the record. An empty answer does not tell
// whether the record is gone: it stays when there is no schema operator, no special element or an
// exception in the look-up, but goes when merely the name text is lacking.
std::string IImageCreater::deleteVirtualFileNode(XcsXmlNode& record, unsigned typeId)
{
    if (record.isNull())
        return {};
    std::string value;
    try {
        SchemaMasterOperator* schema = schemaOperatorOf(typeId);
        if (schema == nullptr)
            return {};
        MasterData special = schema->getSpecialElement(SPECIAL_FILE_NAME);
        if (special.isNull())
            return {};
        XcsXmlNodeList names = record.getElementsByTagName(special.getParam(SchemaMasterOperator::SCM_NAME));
        if (names.getLength() > 0) {
            // The text of an element is a child node: one holding a.txt yields a.txt, while an
            // empty element has no child and leaves value empty.
            XcsXmlNode first = names.item(0).getFirstChild();
            if (!first.isNull())
                value = first.getValue();
        }
    } catch (...) {
        return {};
    }
    record.getParentNode().removeChild(record);
    return value;
}

// Removes the records whose objects relate to nothing and collects their file names. Records and
// objects are matched by position alone, so the document must list them in the order of the tree
// walk.
bool IImageCreater::deleteVirtualByNoRelate(XcsXmlDOMDocument* document, std::string elementName, std::string,
                                            unsigned startType, unsigned recordType, std::list<std::string>& names)
{
    const unsigned product = productId();
    auto* masters = fetchManager<CommonMasterManager>(product, CommonMasterManager::MANAGER_ID);
    PelnaTypeMasterOperator types(masters->getMaster({product, MT_PELNATYPE}), false);
    SpecDefMasterOperator specDef(masters->getMaster({product, MT_SPECDEF}), false);
    if (!types.initData() || !specDef.initData())
        return false;
    auto* hierarchy = fetchManager<HierarchyManager>(product, HierarchyManager::MANAGER_ID);

    // The root stays the start of the search when no type on the way up qualifies.
    TreeNode* folder = hierarchy->getRoot();
    // A master whose parent ids run in a circle must not hold the walk forever.
    std::set<unsigned> visited;
    // Climbs by parent id until 0. The first type that has the regulation folder role and a spec
    // other than NONE decides the folder.
    for (unsigned id = startType; id != 0 && visited.insert(id).second; id = types.getParentID(id)) {
        if ((types.getRoleType(id) & ROLE_REGULATIONFOLDER) == 0)
            continue;
        MasterData spec = specDef.getSpecDataByPelnaID(id);
        if (spec.isNull() || spec.getParam(SpecDefMasterOperator::MFM_SPEC).toString() == "NONE")
            continue;
        PelnaIDFilter filter(id, true);
        NodeIterator it(hierarchy->getRoot(), true, &filter);
        folder = it.getNext();
        // A qualifying type without a node in the tree is a failure; the search does not widen to
        // the root.
        if (folder == nullptr)
            return false;
        break;
    }
    if (folder == nullptr)
        return false;

    std::vector<XcsXmlNode> elements = elementsNamed(document, elementName);
    std::vector<XcsXmlNode> marked;
    PelnaIDFilter filter(recordType, true);
    NodeIterator it(folder, true, &filter);
    // Counts the objects that have the relate role; others do not use up an element. With relate
    // counts 2, 0, 1 only elements[1] is marked. Objects beyond the last element are passed over.
    std::size_t number = 0;
    for (TreeNode* node = it.getNext(); !it.isDone(); node = it.getNext()) {
        IPelna* object = node->getReference();
        if (!object->hasRole(ROLE_RELATE))
            continue;
        if (dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateCount() == 0 && number < elements.size())
            marked.push_back(elements[number]);
        ++number;
    }
    for (XcsXmlNode& element : marked) {
        const std::string name = deleteVirtualFileNode(element, recordType);
        if (!name.empty())
            names.push_back(name);
    }
    // Names a, b come out as b, a. The whole list is turned round, including names it already held
    // on entry.
    if (names.size() > 1)
        names.reverse();
    return true;
}

}  // namespace brisco
