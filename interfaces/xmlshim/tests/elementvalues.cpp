/*
 * Turns an XML file into a flat list of lines that a test can compare as a plain vector. The file
 * is loaded without validation and its root is handed to a recursive walk, which carries the path
 * down and adds to one list shared by all levels. The path starts empty at the root, so neither
 * the root's name nor its own text appears.
 */
#include "interfaces/xmlshim/tests/elementvalues.h"

#include <gtest/gtest.h>

#include <memory>

#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace xmltest {

namespace {

void collect(const XcsXmlNode& node, const std::string& path, const std::set<std::string>& leftOut,
             std::vector<std::string>& lines)
{
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE || leftOut.count(child.getValue()))
            continue;
        const std::string at = path + "/" + child.getValue();
        const XcsXmlNode text = child.getFirstChild();
        // Only the first child is looked at: an element holding x, a child element and then y
        // gives a line for x and none for y.
        if (!text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE && !text.getValue().empty())
            lines.push_back(at + "=" + text.getValue());
        collect(child, at, leftOut, lines);
    }
}

}  // namespace

std::vector<std::string> elementValues(const std::filesystem::path& file, const std::set<std::string>& leftOut)
{
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    // A failed load marks the test as failed but does not stop it here.
    EXPECT_TRUE(document->load(file.string(), false)) << file;
    std::vector<std::string> lines;
    collect(document->getDocument().getDocumentElement(), "", leftOut, lines);
    return lines;
}

}  // namespace xmltest
