/*
 * Answers questions about an object from its place in the delivery tree and from its XML record.
 * The sibling functions share one walk over the parent's children and differ only in the matcher
 * they hand to it. The record functions go from a role number to an element name through the
 * schema master, with the names kept per thread, and from there to the element's text. The folder
 * search climbs towards the root, while the search for real files descends. Objects without a tree
 * node or a record give zero, null or empty text instead of an error.
 */
#include "rules/designbase/designcommonfunction.h"

#include <functional>
#include <tuple>

#include "core/masters/revisioncache.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"

namespace vanto {

namespace {

using brisco::IPelna;
using brisco::TreeNode;
using Match = std::function<bool(IPelna*)>;

// Position counts from 1. It stays 0 when the object itself does not match, even if count is above
// 0.
struct Place {
    int position = 0;
    int count = 0;
};

// Counts the siblings of the object (itself included) that match, in tree
// order, and where the object stands among them.
Place placeAmongSiblings(IPelna* object, const Match& match)
{
    Place place;
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    if (!node)
        return place;
    TreeNode* parent = node->getParentNode();
    // Without a parent the walk starts at the node itself.
    TreeNode* first = parent ? parent->getFirstChild() : node;
    for (TreeNode* sibling = first; sibling; sibling = sibling->getNextSibling()) {
        IPelna* other = sibling->getReference();
        // Tree nodes without an object are passed over here, so a matcher never gets null.
        if (!other || !match(other))
            continue;
        // Counting comes before the comparison, which makes the first match number 1: for the
        // second of three matching files the result is position 2, count 3.
        ++place.count;
        if (sibling == node)
            place.position = place.count;
    }
    return place;
}

// Whether the object is related to an object of the type.
bool relatesTo(IPelna* object, unsigned pelnaId)
{
    if (!object->hasRole(brisco::ROLE_RELATE))
        return false;
    // The role has been checked above; the cast to a reference would throw std::bad_cast if the
    // role were of another class.
    for (IPelna* related : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList()) {
        if (related && related->getType().pelnaID == pelnaId)
            return true;
    }
    return false;
}

// The number is captured by value because the matcher outlives this call.
Match ofType(unsigned pelnaId)
{
    return [pelnaId](IPelna* other) { return other->getType().pelnaID == pelnaId; };
}

// Matches any name that contains the text, so "図面" also finds "平面図面A". An empty text matches every
// name.
Match naming(const std::string& name)
{
    return [name](IPelna* other) { return other->getName().find(name) != std::string::npos; };
}

// The pointer leads into the object's own role, so the caller must not delete it. Null stands for
// no object or no record.
brisco::PelnaXmlData* recordOf(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
}

}  // namespace

std::string DesignCommonFunction::getXMLSpecialElement(IPelna* object, unsigned role)
{
    brisco::PelnaXmlData* data = recordOf(object);
    if (!data || !data->getSchemaMaster())
        return {};
    brisco::SchemaVersions* versions = data->getSchemaMaster();
    const unsigned section = data->getSectionType();
    // Asked several times for every record of a check: the name is kept for the schema's revision.
    using Key = std::tuple<const void*, unsigned, unsigned>;
    // One cache per thread, so no lock is needed. The key holds the schema's address, the section
    // and the role, as the same role number can name different elements in different sections.
    thread_local brisco::RevisionCache<Key, std::string> kept;
    const unsigned long long revision = versions->isLoad() ? versions->getRevision() : 0;
    const Key key{versions, section, role};
    if (const std::string* known = kept.find(revision, key))
        return *known;
    brisco::SchemaMasterOperator schema(versions, false);
    // A failed start is not kept, so the next call tries again.
    if (!schema.initData())
        return {};
    std::string name = schema.getElementName(section, role);
    // An empty name is kept too, so a role the schema does not mark is looked up once per
    // revision.
    kept.keep(revision, key, name);
    return name;
}

std::string DesignCommonFunction::getXMLSpecialData(IPelna* object, unsigned role)
{
    const std::string element = getXMLSpecialElement(object, role);
    // The record can be used without a check here: a name that is not empty comes only from an
    // object that has one.
    return element.empty() ? std::string() : recordOf(object)->getData(element);
}

int DesignCommonFunction::getSiblingNumber(IPelna* object)
{
    return object ? placeAmongSiblings(object, ofType(object->getType().pelnaID)).position : 0;
}

int DesignCommonFunction::getSiblingMax(IPelna* object)
{
    return object ? placeAmongSiblings(object, ofType(object->getType().pelnaID)).count : 0;
}

int DesignCommonFunction::getSiblingNumberRelate(IPelna* object, unsigned pelnaId)
{
    if (!object)
        return 0;
    const unsigned own = object->getType().pelnaID;
    // The object counts even when it has no such relation, so it gets a position wherever it
    // stands in the tree. With three files of which only the first is related, the third gets 2.
    return placeAmongSiblings(object, [&](IPelna* other) {
               return other == object || (other->getType().pelnaID == own && relatesTo(other, pelnaId));
           }).position;
}

int DesignCommonFunction::getSiblingMaxRelate(IPelna* object, unsigned pelnaId)
{
    if (!object)
        return 0;
    const unsigned own = object->getType().pelnaID;
    // Here the object counts only if it is related itself, so the result can be lower than its
    // number from getSiblingNumberRelate: in the same example it is 1 for the third file.
    return placeAmongSiblings(object, [&](IPelna* other) {
               return other->getType().pelnaID == own && relatesTo(other, pelnaId);
           }).count;
}

int DesignCommonFunction::getSameNameSiblingNumber(IPelna* object, const std::string& name)
{
    // A null object needs no check here, since placeAmongSiblings answers it with zeros.
    return placeAmongSiblings(object, naming(name)).position;
}

int DesignCommonFunction::getSameNameSiblingMax(IPelna* object, const std::string& name)
{
    return placeAmongSiblings(object, naming(name)).count;
}

IPelna* DesignCommonFunction::getFolderPelna(IPelna* object, unsigned pelnaId)
{
    TreeNode* start = object ? object->getTreeMainRef() : nullptr;
    // Each level tries the enclosing object first and its children after it, before going further
    // up. A folder beside a lower level therefore wins over an enclosing object higher up.
    for (TreeNode* node = start ? start->getParentNode() : nullptr; node; node = node->getParentNode()) {
        IPelna* folder = node->getReference();
        if (folder && folder->getType().pelnaID == pelnaId)
            return folder;
        // A folder beside the way up, as a kind folder's WORK folder is for its records.
        for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
            IPelna* beside = child->getReference();
            // An object beside the way must have the folder role as well as the type; for an
            // enclosing object the type is enough.
            if (beside && beside->hasRole(brisco::ROLE_FOLDER) && beside->getType().pelnaID == pelnaId)
                return beside;
        }
    }
    return nullptr;
}

bool DesignCommonFunction::hasRealFile(TreeNode* folder)
{
    if (!folder)
        return false;
    for (TreeNode* child = folder->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        // Goes down depth first and stops at the first real file. Only what lies below the folder
        // is looked at, so a real file role on the starting object itself does not count.
        if ((object && object->hasRole(brisco::ROLE_REALFILE)) || hasRealFile(child))
            return true;
    }
    return false;
}

}  // namespace vanto
