/*
 * Stores the installed program's version text into a record, reading the registry again on every
 * call.
 */
#include "core/rules/iassistfilecreater.h"

#include "core/rules/productregistry.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco {

IAssistFileCreater::IAssistFileCreater(IRule* rule) : IRuleOperator(rule) {}

IAssistFileCreater::~IAssistFileCreater() = default;

std::string IAssistFileCreater::getAssistVersion()
{
    const std::string key = productRegistryKey();
    // An empty key gives an empty text without a registry read, and resetAssistVersion then stores
    // that.
    return key.empty() ? std::string() : readRegistryText(key, "Version");
}

bool IAssistFileCreater::resetAssistVersion(PelnaXmlData* data)
{
    return data->setData("バージョン情報", getAssistVersion());
}

}  // namespace brisco
