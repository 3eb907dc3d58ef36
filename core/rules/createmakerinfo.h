#pragma once
// Fills the block of a management file that names the software which wrote it;
// the schema marks the elements, the product's registry key gives the values.

#include <string>
#include <vector>

class XcsXmlDOMDocument;

namespace brisco {

class MasterData;

class CreateMakerInfo {
public:
    CreateMakerInfo() = default;
    virtual ~CreateMakerInfo();
    // The schema section of the object type's management file.
    virtual bool setData(XcsXmlDOMDocument* document, unsigned typeId, unsigned schemaType);
    virtual bool setData(XcsXmlDOMDocument* document, std::vector<MasterData> entries);
    // Whether setData writes the element of that schema entry; it passes over every other.
    static bool fills(const MasterData& entry);

protected:
    // The product's registry key; empty on failure.
    virtual std::string getRegistPath();
    virtual std::string getInfoData(const std::string& keyPath, const std::string& name);
    virtual bool setDOMDocData(XcsXmlDOMDocument* document, const std::string& element, const std::string& value);
};

}  // namespace brisco
