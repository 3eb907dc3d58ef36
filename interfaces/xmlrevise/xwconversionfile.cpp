/*
 * Turns the XML of a conversion file into a list of rule objects, checking each rule before it is
 * built so that the rules can later run without looking at their own settings again.
 * readConversionFile walks the children of the root, ruleOf picks a builder by element name, and a
 * builder answers null for a rule it cannot accept. One null rejects the whole file. The rules
 * keep copies of the strings they need, so the parsed file can go once reading ends.
 */
#include "interfaces/xmlrevise/xwconversionfile.h"

#include <exception>
#include <memory>

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLChar.hpp>

#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace xmlrevise {

namespace {

// A name a rule gives an element or an attribute must be one a document can
// hold; an empty one stands for "not in this version".
bool usableName(const std::string& name)
{
    // Callers that cannot do without a name must test for an empty one themselves, as
    // attributeRule and groupRule do.
    if (name.empty())
        return true;
    const xercesc::TranscodeFromStr text(reinterpret_cast<const XMLByte*>(name.data()), name.size(), "UTF-8");
    return xercesc::XMLChar1_0::isValidName(text.str());
}

// An element rule names the element in at least one version; one that exists
// in one version only needs the parent it is added to.
std::unique_ptr<XWRule> elementRule(const XcsXmlNode& node)
{
    const std::string lower = node.getAttribute("lower");
    const std::string higher = node.getAttribute("higher");
    const std::string parent = node.getAttribute("parent");
    if (lower.empty() && higher.empty())
        return nullptr;
    // With both names present an empty parent is allowed: the rename then applies under any
    // parent.
    if ((lower.empty() || higher.empty()) && parent.empty())
        return nullptr;
    if (!usableName(lower) || !usableName(higher))
        return nullptr;
    return std::make_unique<XWElementRule>(lower, higher, parent, node.getAttribute("after"),
                                           node.getAttribute("before"), node.getAttribute("value"));
}

// The two version values go unchecked, since an empty one is a valid order to take the attribute
// away.
std::unique_ptr<XWRule> attributeRule(const XcsXmlNode& node)
{
    const std::string element = node.getAttribute("element");
    const std::string name = node.getAttribute("name");
    if (element.empty() || name.empty() || !usableName(name))
        return nullptr;
    return std::make_unique<XWAttributeRule>(element, name, node.getAttribute("lower"), node.getAttribute("higher"));
}

std::unique_ptr<XWRule> valueRule(const XcsXmlNode& node)
{
    const std::string element = node.getAttribute("element");
    // Presence is tested rather than content because an empty text is a value too: lower=""
    // higher="0" fills elements that have no text when going up.
    if (element.empty() || !node.hasAttribute("lower") || !node.hasAttribute("higher"))
        return nullptr;
    return std::make_unique<XWValueRule>(element, node.getAttribute("lower"), node.getAttribute("higher"));
}

std::unique_ptr<XWRule> moveRule(const XcsXmlNode& node)
{
    const std::string element = node.getAttribute("element");
    const std::string lower = node.getAttribute("lower");
    const std::string higher = node.getAttribute("higher");
    // With equal parents the move would find the element's own parent as its target and merely
    // shift the element to the end of it.
    if (element.empty() || lower.empty() || higher.empty() || lower == higher)
        return nullptr;
    return std::make_unique<XWMoveRule>(element, lower, higher);
}

std::unique_ptr<XWRule> groupRule(const XcsXmlNode& node)
{
    const std::string parent = node.getAttribute("parent");
    const std::string group = node.getAttribute("higher");
    std::vector<std::string> members = nameList(node.getAttribute("members"));
    if (parent.empty() || group.empty() || members.empty() || !usableName(group))
        return nullptr;
    for (const std::string& member : members) {
        // A member named like its group could not be told from the groups themselves once both are
        // children of the same parent.
        if (!usableName(member) || member == group)
            return nullptr;
    }
    return std::make_unique<XWGroupRule>(parent, group, std::move(members));
}

// Recognises the indentation between rules, which the parser may deliver as text nodes.
bool blank(const XcsXmlNode& node)
{
    return node.getNodeType() == XcsXmlNode::TEXT_NODE &&
           node.getValue().find_first_not_of(" \t\r\n") == std::string::npos;
}

// For an element node getValue gives the element name, so the name is the rule kind; an unknown
// kind gives null and so fails the file.
std::unique_ptr<XWRule> ruleOf(const XcsXmlNode& node)
{
    const std::string kind = node.getValue();
    if (kind == "element")
        return elementRule(node);
    if (kind == "attribute")
        return attributeRule(node);
    if (kind == "value")
        return valueRule(node);
    if (kind == "move")
        return moveRule(node);
    if (kind == "group")
        return groupRule(node);
    return nullptr;
}

}  // namespace

bool readConversionFile(const std::string& path, XWRuleList& rules)
{
    // Cleared before anything can fail, so that a false answer leaves no rules from an earlier
    // read.
    rules.clear();
    try {
        std::unique_ptr<XmlDOMDocument<>> file(XmlDocumentFactory::createDocument());
        if (!file->load(path, false))
            return false;
        const XcsXmlNode root = file->getDocument().getDocumentElement();
        if (root.isNull() || root.getValue() != "conversion")
            return false;
        // Rules gather here in file order and reach the caller only when the last one has passed;
        // a bad third rule discards the first two as well.
        XWRuleList read;
        for (XcsXmlNode node = root.getFirstChild(); !node.isNull(); node = node.getNextSibling()) {
            if (node.getNodeType() == XcsXmlNode::COMMENT_NODE || blank(node))
                continue;
            // Stray text between the rules, or any other kind of node, makes the file unusable
            // instead of being skipped.
            if (node.getNodeType() != XcsXmlNode::ELEMENT_NODE)
                return false;
            auto rule = ruleOf(node);
            if (!rule)
                return false;
            read.push_back(std::move(rule));
        }
        rules = std::move(read);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace xmlrevise
