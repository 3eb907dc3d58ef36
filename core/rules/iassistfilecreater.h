#pragma once
// Writes a guideline's section of the project file from the objects of its folder.

#include <list>
#include <string>

#include "core/rules/iruleoperator.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {

class IPelna;
class PelnaXmlData;

class IAssistFileCreater : public IRuleOperator {
public:
    ~IAssistFileCreater() override;
    // The section node; null when the guideline writes no section.
    virtual XcsXmlNode action(std::list<IPelna*> objects, unsigned pelnaId) = 0;

protected:
    explicit IAssistFileCreater(IRule* rule);
    IAssistFileCreater(const IAssistFileCreater&) = default;
    IAssistFileCreater& operator=(const IAssistFileCreater&) = default;
    // The installed program's version text; empty when the registry has none.
    virtual std::string getAssistVersion();
    // Stores the version text into the record's "バージョン情報".
    virtual bool resetAssistVersion(PelnaXmlData* data);
};

}  // namespace brisco
