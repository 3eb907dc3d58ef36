/*
 * Turns the order of a folder's children into one string and applies such a string to a freshly
 * built tree. savedOrderOf writes the tokens that placeAsSaved parses, so separator, colon and
 * type number must change in both together. dropSavedOrder works on the XML document alone.
 */
#include "rules/rules_soiltest_100/savedorder.h"

#include <cstdlib>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

std::string savedOrderOf(brisco::IPelna* folder)
{
    brisco::TreeNode* parent = folder ? folder->getTreeMainRef() : nullptr;
    if (!parent)
        return std::string();
    std::string order;
    bool otherSeen = false;
    // Set once a sheet follows some other child. Sheets A and C with original B between them give
    // "5019:A/5021:B/5019:C"; A, C, B gives an empty string.
    bool sheetAfterOther = false;
    for (brisco::TreeNode* node = parent->getFirstChild(); node; node = node->getNextSibling()) {
        brisco::IPelna* child = node->getReference();
        if (!child)
            continue;
        const unsigned type = child->getType().pelnaID;
        if (type == DATASHEET_FILE)
            sheetAfterOther = sheetAfterOther || otherSeen;
        else
            otherSeen = true;
        if (!order.empty())
            order += '/';
        order += std::to_string(type) + ':' + child->getName();
    }
    return sheetAfterOther ? order : std::string();
}

void placeAsSaved(brisco::HierarchyManager* hierarchy, brisco::IPelna* folder, const std::string& order)
{
    brisco::TreeNode* parent = folder ? folder->getTreeMainRef() : nullptr;
    if (!hierarchy || !parent || order.empty())
        return;
    brisco::TreeNode* previous = nullptr;
    // After the last token start becomes size + 1, which ends the loop.
    for (std::size_t start = 0; start <= order.size();) {
        std::size_t end = order.find('/', start);
        if (end == std::string::npos)
            end = order.size();
        const std::string token = order.substr(start, end - start);
        start = end + 1;
        // The split is at the first colon, so a name may itself contain colons.
        const std::size_t colon = token.find(':');
        if (colon == std::string::npos)
            continue;
        const unsigned type = static_cast<unsigned>(std::strtoul(token.substr(0, colon).c_str(), nullptr, 10));
        const std::string name = token.substr(colon + 1);
        brisco::TreeNode* found = nullptr;
        // The search starts behind the last placed child, so two tokens with equal type and name
        // find two different children.
        for (brisco::TreeNode* node = previous ? previous->getNextSibling() : parent->getFirstChild(); node && !found;
             node = node->getNextSibling()) {
            brisco::IPelna* child = node->getReference();
            // Only an object's main node is moved, not a further node that refers to it.
            if (child && child->getTreeMainRef() == node && child->getType().pelnaID == type && child->getName() == name)
                found = node;
        }
        if (!found)
            continue;
        // For children A, C, B and order A, B, C: A stays, B goes before C, and C then already
        // stands in its place.
        brisco::TreeNode* place = previous ? previous->getNextSibling() : parent->getFirstChild();
        if (place != found)
            hierarchy->insertBefore(found, place);
        previous = found;
    }
}

void dropSavedOrder(XcsXmlDOMDocument* document)
{
    XcsXmlNodeList entries = document->getDocument().getDocumentElement().getElementsByTagName("試験情報");
    for (int i = 0; i < entries.getLength(); ++i) {
        XcsXmlNode entry = entries.item(i);
        if (entry.hasAttribute(SAVED_ORDER))
            entry.removeAttribute(SAVED_ORDER);
    }
}

}  // namespace rules_soiltest_100
