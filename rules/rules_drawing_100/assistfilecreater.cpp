/*
 * Builds one XML section from drawing records. action walks the objects in the order given: a
 * DRAWING_XML record supplies the version attribute and up to two leading blocks, and a
 * DRAWING_FILE record after it is appended whole. The caller's order therefore decides both what
 * is written and where it stands.
 */
#include "rules/rules_drawing_100/assistfilecreater.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_drawing_100/drawingnames.h"
#include "rules/rules_drawing_100/drawingtypes.h"

namespace rules_drawing_100 {

using brisco::IPelna;

namespace {

constexpr const char* VERSION_ATTRIBUTE = "DTD_version";

// The node or the first element after it.
XcsXmlNode firstElement(XcsXmlNode node)
{
    while (!node.isNull() && node.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        node = node.getNextSibling();
    return node;
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument(SECTION_ROOT);
    XcsXmlNode section = document.getDocumentElement();
    bool control = false;
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        // Files count only once a DRAWING_XML has been met: of file A, control, file B, only B is
        // written.
        if (type != DRAWING_XML && (type != DRAWING_FILE || !control))
            continue;
        auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
        if (type == DRAWING_FILE) {
            section.appendChild(record.getXmlDocument()->importDocumentElement(document));
            continue;
        }
        control = true;
        // The version the record was made with, so that the delivered file names it.
        const std::string version =
            record.getXmlDocument()->getDocument().getDocumentElement().getAttribute(VERSION_ATTRIBUTE);
        // Without a version in the record the attribute is left off and not written empty.
        if (!version.empty())
            section.setAttribute(VERSION_ATTRIBUTE, version);
        appendControlBlocks(section, document, record);
    }
    return section;
}

void AssistFileCreater::appendControlBlocks(XcsXmlNode& section, XcsXmlDocument& document,
                                            brisco::PelnaXmlData& record)
{
    resetAssistVersion(&record);
    XcsXmlNode block = firstElement(record.getXmlDocument()->getDocument().getDocumentElement().getFirstChild());
    // Copies the first two element children, or fewer if there are no more, and skips text between
    // them. importNode makes deep copies for the target document, since DOM does not let a node of
    // another document be appended.
    for (int i = 0; i < 2 && !block.isNull(); ++i, block = firstElement(block.getNextSibling()))
        section.appendChild(document.importNode(block, true));
}

}  // namespace rules_drawing_100
