/*
 * Collects the project's user folders into one XML section by walking the whole object tree and
 * flattening it: a user folder nested in another becomes a sibling element, not a child. The walk
 * hands each folder to createUserFolderInfo, which describes it in a document of its own, and the
 * result is then imported into the section's document. AssistFileReader reads the fields by
 * position, so the order in which they are appended here is part of the format.
 */
#include "rules/rules_default_100/assistfilecreater.h"

#include <memory>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnauserfolder.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_default_100/defaulttypes.h"

namespace rules_default_100 {

using brisco::IPelna;

namespace {

// The element is appended even when `text` is empty, so the elements after it keep their position.
void appendText(XcsXmlDocument& document, XcsXmlNode& parent, const char* name, const std::string& text)
{
    XcsXmlNode element = parent.appendChild(document.createElement(name));
    element.appendChild(document.createTextNode(text));
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

XcsXmlNode AssistFileCreater::action(std::list<IPelna*>, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument("userfolders");
    XcsXmlNode section = document.getDocumentElement();
    walkSubtree(hierarchy().getRoot(), [&](brisco::TreeNode* node) {
        IPelna* object = node->getReference();
        if (object && object->hasRole(brisco::ROLE_USERFOLDER)) {
            // Being virtual, createUserFolderInfo may be overridden to answer a null node; such a
            // folder is left out. The node comes from another document, hence the deep import
            // before it is appended.
            XcsXmlNode info = createUserFolderInfo(object);
            if (!info.isNull())
                section.appendChild(document.importNode(info, true));
        }
        // Going on after a match is what brings in user folders nested inside this one.
        return true;
    });
    return section;
}

// `folder` must hold the folder role as well as the user folder role: both are fetched without a
// test, and the reference casts throw std::bad_cast on a role object of another class.
XcsXmlNode AssistFileCreater::createUserFolderInfo(IPelna* folder)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument("userfolder");
    XcsXmlNode element = document.getDocumentElement();
    appendText(document, element, "folderpath",
               dynamic_cast<brisco::PelnaFolder&>(folder->getRole(brisco::ROLE_FOLDER)).getPath());
    appendText(document, element, "foldername", folder->getName());
    const bool create =
        dynamic_cast<brisco::PelnaUserFolder&>(folder->getRole(brisco::ROLE_USERFOLDER)).isCreateImage();
    appendText(document, element, "createfolder", create ? "1" : "0");
    XcsXmlNode files = element.appendChild(document.createElement("userfile"));
    // Sub-folders are written by the caller's walk, each as a "userfolder" of its own.
    for (brisco::TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        // Nodes without an object and objects without a real file are passed over, so the list can
        // stay empty while its "userfile" element is still written.
        IPelna* file = child->getReference();
        if (!file || !file->hasRole(brisco::ROLE_REALFILE))
            continue;
        appendText(document, files, "filepath",
                   dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath());
        // Goes directly after its "filepath": the reader takes the two as a pair.
        appendText(document, files, "納品時ファイル名", file->getImageName());
    }
    return element;
}

}  // namespace rules_default_100
