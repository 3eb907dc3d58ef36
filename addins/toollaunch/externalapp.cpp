/*
 * Reads the tool list from XML into m_entries, writes it back and mirrors it in the main window's
 * menu. Each entry pairs a key with its data: findEntry and eraseEntry go by the key, while the
 * file and the menu go by position alone. A menu refresh first removes the old tool items and then
 * appends new ones, so it can be repeated.
 */
#include "addins/toollaunch/externalapp.h"

#include <algorithm>
#include <memory>

#include "addins/toollaunch/toollaunchids.h"
#include "core/runtime/coremain.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlexception.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cwnd.h"
#include "platform/win/menu.h"
#include "platform/win/path.h"

namespace Extern {

std::string ExternalApp::filePath(unsigned productId)
{
    return pelna::path::join(pelna::path::join(brisco::CoreMain::getMasterPath(productId), "conf"),
                             "ExternalApp.xml");
}

bool ExternalApp::loadFile(const std::string& path)
{
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document->load(path, false))
        return false;
    const XcsXmlNodeList tools = document->getDocument().getElementsByTagName("appinfo");
    // The count starts at 1 on each call and entries already held stay, so keys are unique only if
    // the list was empty before.
    int number = 1;
    for (int i = 0; i < tools.getLength(); ++i) {
        ExternalAppData data;
        for (XcsXmlNode child = tools.item(i).getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            const XcsXmlNode content = child.getFirstChild();
            // White space between elements and elements without content are passed over; the field
            // concerned stays empty.
            if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE || content.isNull())
                continue;
            const std::string name = child.getValue();
            if (name == "command")
                data.command = content.getValue();
            else if (name == "exepath")
                data.exePath = content.getValue();
            else if (name == "parameter")
                data.parameter = content.getValue();
        }
        // The number advances only for a kept entry: of three elements whose second has no
        // command, the first gets 1 and the third gets 2.
        if (!data.command.empty())
            m_entries.emplace_back(number++, std::move(data));
    }
    return true;
}

bool ExternalApp::saveFile(const std::string& path)
{
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    XcsXmlDocument owner = document->createDocument("ExternalApp");
    XcsXmlNode root = owner.getDocumentElement();
    // The key is not written, so a list with keys 3, 1 comes back as 1, 2 in the same order.
    for (const auto& [number, data] : m_entries) {
        XcsXmlNode tool = root.appendChild(owner.createElement("appinfo"));
        for (const auto& [name, value] : {std::pair<const char*, const std::string&>{"command", data.command},
                                          {"exepath", data.exePath},
                                          {"parameter", data.parameter}})
            tool.appendChild(owner.createElement(name)).appendChild(owner.createTextNode(value));
    }
    document->setFormatOutput(true);
    try {
        document->save(path, true);
    } catch (const XcsXmlException&) {
        // As the list's owner expects: an unwritable file leaves the old one and says nothing.
    }
    return true;
}

bool ExternalApp::findEntry(int key, ExternalAppData*& out)
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [key](const Entry& e) { return e.first == key; });
    if (found == m_entries.end())
        return false;
    // The pointer leads into the vector, so it holds only until entries are added or erased. On
    // failure out is left as it was.
    out = &found->second;
    return true;
}

bool ExternalApp::eraseEntry(int key)
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [key](const Entry& e) { return e.first == key; });
    if (found == m_entries.end())
        return false;
    // Later entries move down one place but keep their keys.
    m_entries.erase(found);
    return true;
}

HMENU ExternalApp::findToolMenu()
{
    CWnd* main = AfxGetMainWnd();
    HMENU menu = main ? ::GetMenu(main->GetSafeHwnd()) : nullptr;
    if (!menu)
        return nullptr;
    // Two levels are searched: each popup of the menu bar, then the submenus inside it.
    for (int top = GetMenuItemCount(menu) - 1; top >= 0; --top) {
        HMENU popup = GetSubMenu(menu, top);
        if (!popup)
            continue;
        for (int i = 0; i < GetMenuItemCount(popup); ++i) {
            HMENU inner = GetSubMenu(popup, i);
            if (inner && GetMenuItemCount(inner) > 0 && GetMenuItemID(inner, 0) == SETTINGS_COMMAND)
                return inner;
        }
    }
    return nullptr;
}

bool ExternalApp::clearToolMenu()
{
    HMENU popup = findToolMenu();
    if (!popup)
        return false;
    // Backwards, so that a removal does not shift the items still to be visited.
    for (int i = GetMenuItemCount(popup) - 1; i >= 0; --i) {
        if (GetSubMenu(popup, i))
            continue;
        const UINT id = GetMenuItemID(popup, i);
        // Id 0 is the separator that updateToolMenu puts before the tools.
        if ((id == 0 || (id >= FIRST_TOOL_COMMAND && id <= LAST_TOOL_COMMAND)) &&
            !RemoveMenu(popup, static_cast<UINT>(i), MF_BYPOSITION))
            return false;
    }
    return true;
}

bool ExternalApp::updateToolMenu()
{
    if (!clearToolMenu())
        return false;
    HMENU popup = findToolMenu();
    if (!m_entries.empty())
        AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
    // The cap keeps the ids within the tool range; with a maximum of 16 and 20 entries, the last
    // four get no item.
    const size_t shown = std::min(m_entries.size(), static_cast<size_t>(MAX_TOOLS));
    for (size_t i = 0; i < shown; ++i) {
        const ExternalAppData& data = m_entries[i].second;
        const UINT flags = MF_STRING | (data.exePath.empty() ? MF_GRAYED | MF_DISABLED : MF_ENABLED);
        // The id follows the position, not the key: the third entry gets FIRST_TOOL_COMMAND + 2
        // even if its key is 7.
        AppendMenu(popup, flags, FIRST_TOOL_COMMAND + i, data.command.c_str());
    }
    return true;
}

}  // namespace Extern
