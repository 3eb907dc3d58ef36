/*
 * Prepares the index file that goes onto each medium of an image. insertIndexInfo puts the index
 * object, and on request its schema and a style sheet, behind every medium marker of the image
 * list. createXMLData and setMakerInfo adjust the XML document, and remakeXMLFile writes the
 * medium's number and the media count into it and drops the names of folders that the image does
 * not hold. The helpers throw when a needed part is missing, and the methods calling them turn
 * that into false.
 */
#include "rules/rules_index_100/imagecreater.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/createmakerinfo.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaschema.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_index_100/indexconstants.h"

namespace rules_index_100 {

namespace {

constexpr unsigned SPECIAL_MEDIUM_NUMBER = 8;
constexpr unsigned SPECIAL_MEDIA_COUNT = 9;
constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLE_SHEET = 2;
constexpr brisco::IMAGETYPE KIND_MEDIUM = 0;
constexpr brisco::IMAGETYPE KIND_STYLE_SHEET = 1;
constexpr brisco::IMAGETYPE KIND_FILE = 2;

// Ties each folder's object type to its element name. setDefaultFolderID and getFolderTagName both
// read this table, so an entry added here reaches both the list of absent folders and the removal
// of their elements.
const std::pair<unsigned, const char*> folderTags[] = {
    {2000, "報告書フォルダ名"}, {2004, "報告書オリジナルファイルフォルダ名"}, {3000, "図面フォルダ名"},
    {4000, "写真フォルダ名"},   {5000, "地質データフォルダ名"},             {6000, "測量データフォルダ名"},
};

// The first main object of the tree that `match` accepts.
template <typename Match>
brisco::IPelna* firstObject(Match match)
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    if (!hierarchy)
        throw brisco::PelnaCoreException();
    brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* object = node->getReference();
        // Only the node that is the object's main one counts, so other nodes referring to the same
        // object are passed over, as are nodes without an object.
        if (object && object->getTreeMainRef() == node && match(object))
            return object;
    }
    return nullptr;
}

// A null info means that no option is set.
bool hasOption(const brisco::IMAGE_INFO* info, unsigned option)
{
    return info && std::find(info->optionIDs.begin(), info->optionIDs.end(), option) != info->optionIDs.end();
}

// The name of the element that carries a special code in the object's record.
std::string specialElementName(brisco::IPelna* object, unsigned code)
{
    // The name is looked up in the schema of the object's own record. Each step that yields
    // nothing throws, so a name that is returned comes from an existing schema row.
    brisco::PelnaXmlData* data = indexRecordOf(object);
    if (!data || !data->getSchemaMaster())
        throw brisco::PelnaCoreException();
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        throw brisco::PelnaCoreException();
    brisco::MasterData row = schema.getSpecialElement(code);
    if (row.isNull())
        throw brisco::PelnaCoreException();
    return row.getParam(brisco::SchemaMasterOperator::SCM_NAME).toString();
}

XcsXmlNode rootElementOf(XcsXmlDOMDocument* document)
{
    for (XcsXmlNode node = document->getDocument().getFirstChild(); !node.isNull(); node = node.getNextSibling()) {
        // The first top-level node with a child is taken as the root, which passes over childless
        // nodes such as a comment ahead of it.
        if (!node.getFirstChild().isNull())
            return node;
    }
    throw brisco::PelnaCoreException();
}

// Changes the first element of that name only, by giving its existing child node a new value. An
// element without a child is an error just like a missing one, as no text node is created here.
void setFirstText(XcsXmlNode& root, const std::string& element, unsigned value)
{
    XcsXmlNodeList found = root.getElementsByTagName(element);
    if (found.getLength() == 0)
        throw brisco::PelnaCoreException();
    XcsXmlNode text = found.item(0).getFirstChild();
    if (text.isNull())
        throw brisco::PelnaCoreException();
    text.setValue(std::to_string(value));
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : brisco::IImageCreater(rule) {}

ImageCreater::~ImageCreater() = default;

bool ImageCreater::action(std::string&)
{
    return false;
}

bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        if (!deleteNode(document, "statement"))
            return false;
    } catch (...) {
        return false;
    }
    deleteElement(document, INDEX_PELNAID);
    return true;
}

bool ImageCreater::setImageData(brisco::ImageList&, std::int64_t, std::int64_t&, brisco::IMAGE_INFO*)
{
    return true;
}

unsigned ImageCreater::getXMLID()
{
    return INDEX_PELNAID;
}

bool ImageCreater::remakeXML()
{
    return true;
}

bool ImageCreater::remakeXMLFile(XcsXmlDOMDocument* document, brisco::IPelna* object, unsigned mediaNo,
                                 unsigned lastMediaNo)
{
    try {
        // For medium 2 of 3 this writes 2 and 3 into the two elements found by special code. The
        // numbers go in before the folders are dealt with, so after a false result the document
        // may already be partly changed.
        XcsXmlNode root = rootElementOf(document);
        setFirstText(root, specialElementName(object, SPECIAL_MEDIUM_NUMBER), mediaNo);
        setFirstText(root, specialElementName(object, SPECIAL_MEDIA_COUNT), lastMediaNo);
        std::list<unsigned> absent;
        if (!createFolderList(m_imageDataList, absent))
            return false;
        return deleteFolderElement(document, absent);
    } catch (...) {
        return false;
    }
}

// Starts from the default list and strikes out each folder type met in the image, so what remains
// is absent. Objects of types 3000 and 4000 leave 2000, 2004, 5000 and 6000. Without an image list
// the whole default list remains.
bool ImageCreater::createFolderList(brisco::ImageList* imageList, std::list<unsigned>& folderIds)
{
    folderIds.clear();
    if (!setDefaultFolderID(folderIds))
        return false;
    if (!imageList)
        return true;
    for (const auto& [object, kind] : *imageList) {
        // Medium markers and style sheet entries carry no object.
        if (!object)
            continue;
        const auto found = std::find(folderIds.begin(), folderIds.end(), object->getType().pelnaID);
        // A second object of the same type finds its id already gone, hence the test before
        // erasing.
        if (found != folderIds.end())
            folderIds.erase(found);
    }
    return true;
}

bool ImageCreater::setDefaultFolderID(std::list<unsigned>& folderIds)
{
    folderIds.clear();
    for (const auto& [id, tag] : folderTags)
        folderIds.push_back(id);
    return true;
}

bool ImageCreater::deleteFolderElement(XcsXmlDOMDocument* document, std::list<unsigned>& folderIds)
{
    // The answer of deleteNode is not used, so an element that cannot be removed does not change
    // the result.
    for (unsigned id : folderIds)
        deleteNode(document, getFolderTagName(id));
    return true;
}

std::string ImageCreater::getFolderTagName(unsigned typeId)
{
    for (const auto& [id, tag] : folderTags) {
        if (id == typeId)
            return tag;
    }
    return std::string();
}

bool ImageCreater::insertIndexInfo(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    try {
        brisco::IPelna* index = firstObject([](brisco::IPelna* o) { return o->hasRole(brisco::ROLE_INDEXCONTROLFILE); });
        brisco::PelnaXmlData* record = indexRecordOf(index);
        if (!record)
            return false;
        const unsigned schemaType = record->getSchemaType();
        brisco::IPelna* schema = firstObject([schemaType](brisco::IPelna* o) {
            // The role is tested first, so that getRole is asked only of objects that have it. The
            // cast to a reference throws on a mismatch, which ends in false below.
            return o->hasRole(brisco::ROLE_SCHEMA) &&
                   dynamic_cast<brisco::PelnaSchema&>(o->getRole(brisco::ROLE_SCHEMA)).getSchemaType() == schemaType;
        });
        if (!schema)
            return false;
        for (auto at = list.begin(); at != list.end(); ++at) {
            if (at->first || at->second != KIND_MEDIUM)
                continue;
            // The place is fixed before the insertions, and each entry goes in front of it, which
            // keeps the order index, schema, style sheet. With both options, a marker followed by
            // A becomes marker, index, schema, style sheet, A. This needs a list whose iterators
            // survive an insertion. The loop then steps over the new entries, since none of them
            // looks like a marker.
            auto next = std::next(at);
            list.insert(next, {index, KIND_FILE});
            if (hasOption(info, OPTION_DTD))
                list.insert(next, {schema, KIND_FILE});
            if (hasOption(info, OPTION_STYLE_SHEET))
                list.insert(next, {nullptr, KIND_STYLE_SHEET});
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::setMakerInfo(XcsXmlDOMDocument* document, unsigned xmlId)
{
    try {
        return brisco::CreateMakerInfo().setData(document, xmlId, INDEX_SCHEMA_TYPE);
    } catch (...) {
        return false;
    }
}

unsigned ImageCreater::getSchemaType()
{
    return INDEX_SCHEMA_TYPE;
}

bool ImageCreater::createImageList(std::list<brisco::IPelna*>&)
{
    return false;
}

bool ImageCreater::checkMediaSize(brisco::ImageList&)
{
    return true;
}

}  // namespace rules_index_100
