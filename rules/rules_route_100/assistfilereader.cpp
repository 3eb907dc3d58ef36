/*
 * Narrows the topographic reader: actionTaking goes straight to the core's base class, and a null
 * folder or one not named OTHRS finds no virtual file.
 */
#include "rules/rules_route_100/assistfilereader.h"

#include "core/runtime/ipelna.h"

namespace rules_route_100 {

bool AssistFileReader::actionTaking(XcsXmlNode& root, int mode)
{
    return brisco::IAssistFileReader::actionTaking(root, mode);
}

brisco::PelnaXmlData* AssistFileReader::findOtherVirtualFile(brisco::IPelna* folder, std::string name)
{
    if (!folder || folder->getName() != "OTHRS")
        return nullptr;
    return rules_topo_100::AssistFileReader::findOtherVirtualFile(folder, name);
}

}  // namespace rules_route_100
