#pragma once
// A management file as the tests compare it: its elements, their texts and the root's version,
// in document order.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace boringtest {

inline std::string outline(const XcsXmlNode& node)
{
    std::string out;
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::TEXT_NODE) {
            out += child.getValue();
        } else if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE) {
            out += "\n<" + child.getValue();
            if (child.hasAttribute("DTD_version"))
                out += " DTD_version=" + child.getAttribute("DTD_version");
            out += ">" + outline(child) + "</>";
        }
    }
    return out;
}

inline std::string outlineOf(const std::filesystem::path& file)
{
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document->load(file.string(), false))
        return "unreadable " + file.string();
    return outline(document->getDocument());
}

// The outline of a guideline's example as a project read from it writes it again: the `empty`
// elements, optional and without a value, are not written.
inline std::string writtenAgain(std::string outline, std::initializer_list<const char*> empty)
{
    for (const char* element : empty) {
        const std::string without = std::string("\n<") + element + "></>";
        for (std::size_t at = outline.find(without); at != std::string::npos; at = outline.find(without))
            outline.erase(at, without.size());
    }
    return outline;
}

}  // namespace boringtest
