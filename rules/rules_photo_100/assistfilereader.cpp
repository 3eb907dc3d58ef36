/*
 * Walks the "photodata" section with a single cursor that the handlers receive by reference and
 * may move. action picks a handler by element name, and checkEnd steps to the next element without
 * leaving the section. A photo is registered first to get an id; its record is then filled, and
 * each numbered drawing met on the way is registered or found, related to that photo and filled.
 * m_section and m_photoId carry the bounds of the walk and the current photo between methods, so
 * one reader handles one section at a time.
 */
#include "rules/rules_photo_100/assistfilereader.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_photo_100/photocommands.h"
#include "rules/rules_photo_100/photorecords.h"
#include "rules/rules_photo_100/photoxml.h"
#include "rules/rules_photo_100/phototypes.h"

namespace rules_photo_100 {

using brisco::IPelna;
using photoxml::firstElement;
using photoxml::holdsText;
using photoxml::sameName;
using photoxml::textOf;

namespace {

// The names a drawing's own record uses, without a number. The numbered names inside a photo are
// built from the first of them.
constexpr const char* DRAWING_NAME = "参考図";
constexpr const char* DRAWING_PATH = "参考図filepath";
constexpr const char* DRAWING_MIME = "参考図-MIME";

bool hasChildElement(const XcsXmlNode& node)
{
    return !firstElement(node.getFirstChild()).isNull();
}

// "参考図N" for N 1 to 3; 0 for any other name.
int drawingNumberOf(const std::string& name)
{
    for (int n = 1; n <= 3; ++n) {
        if (sameName(name, DRAWING_NAME + std::to_string(n)))
            return n;
    }
    return 0;
}

bool isDrawingMime(const std::string& name)
{
    for (int n = 1; n <= 3; ++n) {
        if (sameName(name, DRAWING_NAME + std::to_string(n) + "-MIME"))
            return true;
    }
    return false;
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    // Kept before the walk starts, because checkEnd uses it as the limit when climbing.
    m_section = section;
    XcsXmlNode node = section;
    while (!node.isNull()) {
        // An element without child elements holds nothing to dispatch, so the cursor passes it.
        // For a section that is itself empty, checkEnd ends the walk at once.
        if (!hasChildElement(node)) {
            if (checkEnd(node))
                break;
            continue;
        }
        const std::string name = node.getValue();
        if (node != section && (sameName(name, "基礎情報") || sameName(name, "工事情報"))) {
            const XcsXmlNode at = node;
            // without a PHOTO.XML record the block is passed over
            if (!setPhotoBaseData(node, overwrite) && node == at && checkEnd(node))
                break;
        } else if (sameName(name, photoxml::PHOTO)) {
            // setPicFileData moves the cursor only when the photo was registered and filled. If it
            // has not moved, the step past the photo is made here; without it the loop would meet
            // the same photo again without end.
            const XcsXmlNode at = node;
            setPicFileData(node);
            if (node == at && checkEnd(node))
                break;
        } else if (sameName(name, photoxml::UNREG)) {
            setUnregData(node);
            if (checkEnd(node))
                break;
        } else {
            // An element of another name, such as the section itself, is only a container: the
            // walk goes on with its first child element.
            node = firstElement(node.getFirstChild());
        }
    }
    return true;
}

// Passes over the children of the node and climbs until an ancestor has a following element. From
// the last photo it goes to "unreg"; from "unreg" as the last element it reaches the section,
// clears the cursor and returns true. Stopping at m_section keeps siblings of the section out of
// the walk.
bool AssistFileReader::checkEnd(XcsXmlNode& node)
{
    for (XcsXmlNode at = node; !at.isNull() && at != m_section; at = at.getParentNode()) {
        const XcsXmlNode next = firstElement(at.getNextSibling());
        if (!next.isNull()) {
            node = next;
            return false;
        }
    }
    node = XcsXmlNode();
    return true;
}

// Unlike checkEnd this does not climb, so a walk inside a photo cannot run on into the next photo.
bool AssistFileReader::checkEndPhoto(XcsXmlNode& node)
{
    const XcsXmlNode next = firstElement(node.getNextSibling());
    if (next.isNull())
        return true;
    node = next;
    return false;
}

bool AssistFileReader::setPhotoBaseData(XcsXmlNode& node, bool overwrite)
{
    brisco::PelnaXmlData* record = recordOf(firstOfType(PHOTO_XML));
    if (!record)
        return false;
    // Elements without text are skipped, so they never blank a stored value. Without overwrite,
    // only fields that are still empty are filled.
    for (XcsXmlNode child = firstElement(node.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        if (!holdsText(child))
            continue;
        const std::string name = child.getValue();
        if (overwrite || record->getData(name).empty())
            record->setData(name, textOf(child));
    }
    checkEnd(node);
    return true;
}

bool AssistFileReader::setPicFileData(XcsXmlNode& node)
{
    IPelna* folder = firstOfType(PIC_FOLDER);
    if (!folder)
        return false;
    // The photo's path is taken from its first child element, whatever that element is called.
    XcsXmlNode first = firstElement(node.getFirstChild());
    unsigned id = 0;
    if (doPicFileRegister(folder, textOf(first), id) && setPicFileData(id, first))
        checkEnd(node);
    return false;
}

bool AssistFileReader::doPicFileRegister(IPelna* folder, std::string path, unsigned& id)
{
    // a photo without a file is none
    if (path.empty())
        return false;
    return registerFile(folder, path, id);
}

bool AssistFileReader::setPicFileData(unsigned& id, XcsXmlNode& node)
{
    brisco::PelnaXmlData* photo = getPelnaXmlData(id);
    if (!photo)
        return false;
    // Set before any drawing is read, since doDraRegister relates drawings to this id.
    m_photoId = id;
    XcsXmlNode cursor = node;
    while (!cursor.isNull()) {
        if (holdsText(cursor)) {
            const std::string name = cursor.getValue();
            if (const int number = drawingNumberOf(name)) {
                // setDraData moves the cursor itself, on failure too, so no further step is made
                // here.
                setDraData(photo, cursor, number);
                continue;
            }
            // The MIME elements stand behind the photo's own values. Each is fetched by
            // setDraFileData for its drawing, so the first one ends this walk.
            if (isDrawingMime(name))
                break;
            // a drawing's path belongs to the drawing, not to the photo
            if (!sameName(name, DRAWING_PATH))
                photo->setData(name, textOf(cursor));
            if (checkEndPhoto(cursor))
                break;
        } else if (hasChildElement(cursor)) {
            cursor = firstElement(cursor.getFirstChild());
        } else if (checkEndPhoto(cursor)) {
            break;
        }
    }
    return true;
}

bool AssistFileReader::setDraData(brisco::PelnaXmlData*, XcsXmlNode& node, int number)
{
    const std::string name = textOf(node);
    // The path is taken by position, as the element right after 参考図N.
    const XcsXmlNode next = firstElement(node.getNextSibling());
    const std::string path = textOf(next);
    unsigned id = 0;
    bool done = false;
    if (doDraRegister(nullptr, path, id))
        done = setDraFileData(id, node, name, path, number);
    // Moved only now, because setDraFileData searches for the MIME element starting from the name.
    // The cursor lands on the path element, which the photo's loop then skips; at the last element
    // it becomes null and ends that loop.
    node = next.isNull() ? XcsXmlNode() : next;
    return done;
}

bool AssistFileReader::doDraRegister(brisco::PelnaXmlData*, std::string path, unsigned& id)
{
    IPelna* folder = firstOfType(DRA_FOLDER);
    if (!folder)
        return false;
    // When registering gives no new file, the path is looked up among the registered ones, so a
    // drawing named by several photos can be related to each of them.
    if (!draRegister(folder, path, id) && !findDraFile(folder, path, id))
        return false;
    return draRelater(m_photoId, id);
}

bool AssistFileReader::draRegister(IPelna* folder, std::string path, unsigned& id)
{
    if (path.empty())
        return false;
    return registerFile(folder, path, id);
}

bool AssistFileReader::draRelater(unsigned photoId, unsigned drawingId)
{
    return relateFiles(photoId, drawingId);
}

bool AssistFileReader::findDraFile(IPelna* folder, std::string path, unsigned& id)
{
    return findRegisteredFile(folder, path, id);
}

bool AssistFileReader::setDraFileData(unsigned id, XcsXmlNode& node, const std::string& name,
                                      const std::string& path, int number)
{
    brisco::PelnaXmlData* drawing = getPelnaXmlData(id);
    if (!drawing || number < 1 || number > 3)
        return false;
    const std::string mimeName = DRAWING_NAME + std::to_string(number) + "-MIME";
    // The search runs over all later siblings, because other values of the photo may lie between.
    // For number 2 it looks for 参考図2-MIME and stores the text as 参考図-MIME; if there is none, that
    // field is left as it is.
    for (XcsXmlNode at = firstElement(node.getNextSibling()); !at.isNull(); at = firstElement(at.getNextSibling())) {
        if (sameName(at.getValue(), mimeName)) {
            drawing->setData(DRAWING_MIME, textOf(at));
            break;
        }
    }
    drawing->setData(DRAWING_NAME, name);
    drawing->setData(DRAWING_PATH, path);
    return true;
}

bool AssistFileReader::setUnregData(XcsXmlNode& node)
{
    IPelna* folder = firstOfType(DRA_FOLDER);
    if (!folder)
        return false;
    for (XcsXmlNode record = firstElement(node.getFirstChild()); !record.isNull();
         record = firstElement(record.getNextSibling())) {
        // Drawings under "unreg" keep their unnumbered names. A record counts only if its first
        // element is 参考図 and holds text; others are passed over.
        const XcsXmlNode nameNode = firstElement(record.getFirstChild());
        if (nameNode.isNull() || !sameName(nameNode.getValue(), DRAWING_NAME) || !holdsText(nameNode))
            continue;
        unsigned id = 0;
        XcsXmlNode cursor = nameNode;
        // Registering comes first, as it yields the id that the filling needs. The path is the
        // element after the name.
        if (!doUnregFileRegister(folder, textOf(firstElement(nameNode.getNextSibling())), id) ||
            !setUnregFileData(id, cursor, textOf(nameNode)))
            return false;
    }
    return true;
}

bool AssistFileReader::doUnregFileRegister(IPelna* folder, std::string path, unsigned& id)
{
    return registerFile(folder, path, id);
}

bool AssistFileReader::setUnregFileData(unsigned id, XcsXmlNode& node, const std::string& name)
{
    brisco::PelnaXmlData* drawing = getPelnaXmlData(id);
    if (!drawing)
        return false;
    drawing->setData(DRAWING_NAME, name);
    // Path and MIME are the first and second elements after the name, read without checking what
    // they are called, so their order in the record matters.
    const XcsXmlNode path = firstElement(node.getNextSibling());
    const XcsXmlNode mime = path.isNull() ? XcsXmlNode() : firstElement(path.getNextSibling());
    drawing->setData(DRAWING_PATH, textOf(path));
    drawing->setData(DRAWING_MIME, textOf(mime));
    return true;
}

}  // namespace rules_photo_100
