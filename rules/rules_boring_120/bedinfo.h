#pragma once
// One item of a boring exchange data file: its element found through the BED schema's special
// code, and its text, or a value made from it (decimal coordinates, the division's name).

#include <string>

#include "rules/designbase/designschemadefstype.h"

class XcsXmlDocument;

namespace rules_boring_120 {

using SpecialId = vanto::DesignSchemaDefsType::DESIGNSPECIALDATA;

class BEDInfo {
public:
    explicit BEDInfo(SpecialId id);
    BEDInfo(const BEDInfo&) = default;
    BEDInfo& operator=(const BEDInfo&) = default;

    void setVerNo(std::string version);
    void setXmlDoc(XcsXmlDocument* document);

    virtual ~BEDInfo();
    virtual std::string action();

protected:
    virtual std::string getXmlElementName(SpecialId id);
    // Text of the first element of the item's name; "" when missing or empty.
    virtual std::string extract(SpecialId id);
    // Decimal degrees ("%3.8f"); "" when a part is empty.
    virtual std::string calcCoordinate(std::string degrees, std::string minutes, std::string seconds);

    SpecialId m_id;
    std::string m_version;
    XcsXmlDocument* m_document = nullptr;
};

// The division code as its name: 1 土質, 2 岩盤, 3 地すべり, 9 その他.
class BEDInfo_Division : public BEDInfo {
public:
    explicit BEDInfo_Division(SpecialId id);
    std::string action() override;
};

class BEDInfo_Latitude : public BEDInfo {
public:
    explicit BEDInfo_Latitude(SpecialId id);
    std::string action() override;
};

class BEDInfo_Longitude : public BEDInfo {
public:
    explicit BEDInfo_Longitude(SpecialId id);
    std::string action() override;
};

class BEDInfoFactory {
public:
    BEDInfoFactory();
    virtual ~BEDInfoFactory();
    // The item object of an id 1008-1014 (the caller deletes it); null for any other id.
    virtual BEDInfo* createBEDInfo(SpecialId id);
};

}  // namespace rules_boring_120
