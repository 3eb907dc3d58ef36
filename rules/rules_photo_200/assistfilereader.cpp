/*
 * Walks the section with one cursor and stores what it finds in the project's records. The loop in
 * action picks a handler by element name, and the handlers take the cursor by reference, so moving
 * on is part of their job. A photo has its own inner walk, which is bounded by the photo element
 * and hands each drawing group to setDraData. Registration comes before storing throughout,
 * because the id it yields is what leads to the record to fill.
 */
#include "rules/rules_photo_200/assistfilereader.h"

#include <list>
#include <memory>

#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_photo_100/photocommands.h"
#include "rules/rules_photo_100/photorecords.h"
#include "rules/rules_photo_100/photoxml.h"
#include "rules/rules_photo_100/phototypes.h"
#include "rules/rules_photo_200/basevalues.h"
#include "rules/rules_photo_200/libraryids.h"

namespace rules_photo_200 {

using brisco::IPelna;
using namespace rules_photo_100;
using photoxml::firstElement;
using photoxml::holdsText;
using photoxml::sameName;
using photoxml::textOf;

namespace {

using photo200ids::DRAWING_RECORD;

bool hasChildElement(const XcsXmlNode& node)
{
    return !firstElement(node.getFirstChild()).isNull();
}

// The element after `node` in document order inside `top`; null past its last descendant.
XcsXmlNode nextInside(XcsXmlNode node, const XcsXmlNode& top)
{
    // Climbs until some ancestor below `top` has a following element. With `top` holding A(B, C)
    // and D, the element after B is C, and after C the climb reaches A and answers D; after D it
    // reaches `top` and answers null. Children of `node` are not visited, so callers use it to
    // skip a subtree as well.
    while (!node.isNull() && node != top) {
        const XcsXmlNode next = firstElement(node.getNextSibling());
        if (!next.isNull())
            return next;
        node = node.getParentNode();
    }
    return XcsXmlNode();
}

}  // namespace

bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    getHierarchy();
    m_section = section;
    XcsXmlNode node = section;
    while (!node.isNull()) {
        // Remembers the position so that a handler which returned without moving the cursor can be
        // noticed at the end of the pass; otherwise the loop would meet the same element again.
        const XcsXmlNode at = node;
        if (!hasChildElement(node)) {
            // checkEnd has to move the cursor or answer true here, since nothing else in this
            // branch advances it.
            if (checkEnd(node))
                break;
            continue;
        }
        const std::string name = node.getValue();
        if (sameName(name, "基礎情報") || sameName(name, "ソフトウェア情報")) {
            setPhotoBaseData(node, overwrite);
        } else if (sameName(name, "工事情報")) {
            setConstData(node, overwrite);
        } else if (sameName(name, photoxml::PHOTO)) {
            setPicFileData(node);
        } else if (sameName(name, photoxml::UNREG)) {
            setUnregData(node);
            // setUnregData leaves the cursor where it was, so the step is made here whatever it
            // answered.
            if (checkEnd(node))
                break;
            continue;
        } else {
            // An unlisted element with children is only a container: the walk goes into it, which
            // is also how it gets from the section's own element to the blocks.
            node = firstElement(node.getFirstChild());
            continue;
        }
        // a step that found nothing to read still moves on
        if (node == at && checkEnd(node))
            break;
    }
    return true;
}

bool AssistFileReader::setPhotoBaseData(XcsXmlNode& node, bool overwrite)
{
    brisco::PelnaXmlData* record = recordOf(firstOfType(PHOTO_XML));
    // Returns with the cursor unmoved; action then sees the same position and steps on itself.
    if (!record)
        return false;
    readBaseValues(*record, node, overwrite, [this](unsigned occurrence) { return isRepeatData(occurrence); });
    checkEnd(node);
    return true;
}

bool AssistFileReader::setConstData(XcsXmlNode& node, bool overwrite)
{
    brisco::PelnaXmlData* record = recordOf(firstOfType(PHOTO_XML));
    const XcsXmlNode first = firstElement(node.getFirstChild());
    // an empty first element (the optional works number) does not end the block
    if (record && !first.isNull()) {
        auto store = [&](const std::string& name, const std::string& value) {
            // Without `overwrite` only empty entries are filled, so the first non-empty value of a
            // name wins; with it the last one does.
            if (overwrite || record->getData(name).empty())
                record->setData(name, value);
        };
        for (XcsXmlNode c = first; !c.isNull(); c = firstElement(c.getNextSibling())) {
            // Handles both levels in one loop. A text child belongs to `c` itself, so A holding
            // "x" gives A = "x"; an element child is stored under its own name, so B holding C
            // with "y" gives C = "y".
            for (XcsXmlNode g = c.getFirstChild(); !g.isNull(); g = g.getNextSibling()) {
                if (g.getNodeType() == XcsXmlNode::TEXT_NODE)
                    store(c.getValue(), g.getValue());
                else if (g.getNodeType() == XcsXmlNode::ELEMENT_NODE && holdsText(g))
                    store(g.getValue(), textOf(g));
            }
        }
    }
    checkEnd(node);
    return record != nullptr;
}

// Registers the photo whose path is the text of the first child element, then has the other
// overload fill its record. The overload gets the copy `first`, so the cursor of action is moved
// only by checkEnd, and that happens even when registration failed. The false answer is not looked
// at by action.
bool AssistFileReader::setPicFileData(XcsXmlNode& node)
{
    IPelna* folder = firstOfType(PIC_FOLDER);
    XcsXmlNode first = firstElement(node.getFirstChild());
    unsigned id = 0;
    if (folder && !first.isNull() && !textOf(first).empty() && doPicFileRegister(folder, textOf(first), id))
        setPicFileData(id, first);
    checkEnd(node);
    return false;
}

bool AssistFileReader::setPicFileData(unsigned& id, XcsXmlNode& node)
{
    brisco::PelnaXmlData* record = getPelnaXmlData(id);
    std::unique_ptr<brisco::SchemaMasterOperator> schema =
        record ? brisco::checker::openSchema(record->getSchemaMaster()) : nullptr;
    // No record for the id, or no schema that opens for it, means that nothing of the photo is
    // stored.
    if (!schema)
        return false;
    m_photoId = id;
    IPelna* photo = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
    // The parent is the photo element; it is taken before the walk as the fixed boundary that
    // nextInside must not climb past.
    const XcsXmlNode top = node.getParentNode();
    XcsXmlNode cursor = node;
    while (!cursor.isNull()) {
        if (holdsText(cursor)) {
            const std::string name = cursor.getValue();
            brisco::MasterData row = schema->getElement(name);
            // The element marked as the file name in the schema also names the image, in addition
            // to being stored as a value below.
            if (!row.isNull() && schema->isIncludeSpecial(row, SPECIAL_FILE_NAME) && photo)
                photo->setImageName(textOf(cursor));
            if (!row.isNull() && isRepeatData(row.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toUInt()))
                setRepeatData(record, cursor);
            else
                record->setData(name, textOf(cursor));
            cursor = nextInside(cursor, top);
        } else if (sameName(cursor.getValue(), DRAWING_RECORD)) {
            // setDraData moves its argument to the next sibling, which is null when the group is
            // the last one. Stepping from this copy lets nextInside climb to the parent's next
            // element instead of ending the photo early.
            const XcsXmlNode group = cursor;
            setDraData(record, cursor);
            cursor = nextInside(group, top);
        } else if (hasChildElement(cursor)) {
            cursor = firstElement(cursor.getFirstChild());
        } else {
            cursor = nextInside(cursor, top);
        }
    }
    node = firstElement(node.getNextSibling());
    return true;
}

// Collects the run before storing, because the whole list goes into the record in one call.
// Siblings holding "a", "b", "c" give one list of three, and the cursor is left on "c" so that the
// caller's next step does not read "b" and "c" again. Another name or an element without content
// ends the run.
bool AssistFileReader::setRepeatData(brisco::PelnaXmlData* record, XcsXmlNode& node)
{
    const std::string name = node.getValue();
    std::list<std::string> values;
    XcsXmlNode last = node;
    for (XcsXmlNode at = node; !at.isNull() && sameName(at.getValue(), name) && !at.getFirstChild().isNull();
         at = firstElement(at.getNextSibling())) {
        values.push_back(textOf(at));
        last = at;
    }
    record->setData(name, values);
    node = last;
    return true;
}

// Takes the path from the second child element of the group, while the values are read from the
// first one on.
bool AssistFileReader::setDraData(brisco::PelnaXmlData*, XcsXmlNode& group)
{
    const XcsXmlNode first = firstElement(group.getFirstChild());
    const XcsXmlNode pathNode = first.isNull() ? XcsXmlNode() : firstElement(first.getNextSibling());
    unsigned id = 0;
    // The values are stored only after a successful registration, because `id` has no meaning
    // before it.
    const bool read = doDraRegister(nullptr, textOf(pathNode), id) && setDrawingValues(id, first);
    group = firstElement(group.getNextSibling());
    return read;
}

bool AssistFileReader::setDrawingValues(unsigned id, XcsXmlNode first)
{
    brisco::PelnaXmlData* drawing = getPelnaXmlData(id);
    if (!drawing)
        return false;
    // Looks at direct children only, and does so without the schema; an element that holds no text
    // is passed over and leaves the stored value alone.
    for (XcsXmlNode at = first; !at.isNull(); at = firstElement(at.getNextSibling())) {
        if (holdsText(at))
            drawing->setData(at.getValue(), textOf(at));
    }
    return true;
}

bool AssistFileReader::setUnregData(XcsXmlNode& node)
{
    IPelna* folder = firstOfType(DRA_FOLDER);
    if (!folder)
        return false;
    for (XcsXmlNode record = firstElement(node.getFirstChild()); !record.isNull();
         record = firstElement(record.getNextSibling())) {
        if (!sameName(record.getValue(), DRAWING_RECORD))
            continue;
        const XcsXmlNode first = firstElement(record.getFirstChild());
        const XcsXmlNode pathNode = first.isNull() ? XcsXmlNode() : firstElement(first.getNextSibling());
        unsigned id = 0;
        // The first drawing that cannot be registered or filled ends the block, and the ones after
        // it are not read.
        if (!doUnregFileRegister(folder, textOf(pathNode), id) || !setDrawingValues(id, first))
            return false;
    }
    return true;
}

}  // namespace rules_photo_200
