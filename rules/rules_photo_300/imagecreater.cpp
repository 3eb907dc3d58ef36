/*
 * Chooses the objects of the PHOTO folder that go onto the medium and settles what PHOTO.XML says
 * about the DRA folder. Both overrides work on the tree of the active HierarchyManager,
 * createXMLData through getTreeNode and hasSeikaFile, createImageList through two walks of its
 * own. createImageList fills the inherited folder and file members along with the caller's list.
 * createXMLData changes the document first and then hands it to the 1.00 base class, whose answer
 * it returns.
 */
#include "rules/rules_photo_300/imagecreater.h"

#include <string>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlelementwalk.h"
#include "rules/rules_photo_300/phototypes.h"

namespace rules_photo_300 {

using brisco::IPelna;

namespace {

brisco::HierarchyManager* hierarchy()
{
    return brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
}

// A reference drawing is delivered when it belongs to a photo, or when it cannot belong to one.
bool deliveredDrawing(IPelna* object)
{
    // An object without the relate role passes at the first test, so the cast is reached only for
    // one that has it. There a count of 0 leaves the drawing out, 1 or more takes it in.
    return !object->hasRole(brisco::ROLE_RELATE) ||
           dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() != 0;
}

}  // namespace

brisco::TreeNode* ImageCreater::getTreeNode(unsigned type)
{
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(hierarchy()->getRoot(), true, &filter);
    return walk.getNext();
}

bool ImageCreater::hasSeikaFile(brisco::TreeNode* folder, unsigned type)
{
    if (!folder)
        return false;
    brisco::PelnaIdSetFilter filter({type});
    // Only what lies below the folder counts: the walk ends where the folder does.
    for (brisco::TreeNode* child = folder->getFirstChild(); child; child = child->getNextSibling()) {
        if (filter.isMatch(*child) || hasSeikaFile(child, type))
            return true;
    }
    return false;
}

bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        // Without a DRA folder getTreeNode answers null and hasSeikaFile false, so the name is
        // emptied in that case too.
        if (!hasSeikaFile(getTreeNode(DRA_FOLDER), DRAWING_FILE)) {
            const XcsXmlNode name =
                xcsXmlFirstElementNamed(document->getDocument().getDocumentElement(), "参考図フォルダ名");
            XcsXmlNode text = name.getFirstChild();
            // Emptied, the optional element is removed with the other empty ones.
            if (!text.isNull())
                text.setValue(std::string());
        }
    } catch (...) {
        return false;
    }
    return rules_photo_100::ImageCreater::createXMLData(document);
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    bool anyPhoto = false;
    bool anyDrawing = false;
    {
        // Looks ahead because folder nodes can be met before the files below them, and by then it
        // must be known whether to list them.
        brisco::NodeIterator walk(hierarchy()->getRoot(), true, nullptr);
        for (brisco::TreeNode* node = walk.getNext(); node && !(anyPhoto && anyDrawing); node = walk.getNext()) {
            if (IPelna* object = node->getReference()) {
                anyPhoto = anyPhoto || object->getType().pelnaID == PHOTO_FILE;
                anyDrawing = anyDrawing || object->getType().pelnaID == DRAWING_FILE;
            }
        }
    }
    // Still a success: the list and the folder members stay as they came in.
    if (!anyPhoto)
        return true;
    brisco::NodeIterator walk(hierarchy()->getRoot(), true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object)
            continue;
        IPelna** field = nullptr;
        switch (object->getType().pelnaID) {
        case PHOTO_FOLDER: field = &m_folder; break;
        case PHOTO_XML: field = &m_xml; break;
        case PHOTO_DTD: field = &m_dtd; break;
        case PIC_FOLDER: field = &m_pic; break;
        case DRA_FOLDER: field = anyDrawing ? &m_dra : nullptr; break;
        case PHOTO_FILE:
            objects.push_back(object);
            break;
        case DRAWING_FILE:
            // Taken only at the object's main node, so a drawing met at further nodes enters the
            // list once.
            if (object->getTreeMainRef() == node && deliveredDrawing(object))
                objects.push_back(object);
            break;
        default:
            break;
        }
        // Null for photos and drawings, which the switch has already added, and for DRA when the
        // tree has no drawing.
        if (field) {
            *field = object;
            objects.push_back(object);
        }
    }
    return true;
}

}  // namespace rules_photo_300
