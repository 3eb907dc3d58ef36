#pragma once
// One item of a loaded electronic data sheet: the element that the data-sheet schema names for a
// special code, and its text; the sampling kind variant shows the code's text.

#include <string>

#include "rules/designbase/designschemadefstype.h"

class XcsXmlDocument;

namespace rules_soiltest_120 {

using DataSheetItem = vanto::DesignSchemaDefsType::DESIGNSPECIALDATA;

class DataSheetInfo {
public:
    explicit DataSheetInfo(DataSheetItem kind);
    DataSheetInfo(const DataSheetInfo&) = default;
    DataSheetInfo& operator=(const DataSheetInfo&) = default;
    virtual ~DataSheetInfo();

    // The version of the data-sheet schema to name the element by ("2.00").
    void setVerNo(std::string version);
    // The loaded data sheet; not owned, set before `action`.
    void setXmlDoc(XcsXmlDocument* document);

    virtual std::string action();

protected:
    // "" when the schema, its version or the special code is not in the masters; throws
    // brisco::PelnaCoreException without the schema master manager.
    virtual std::string getXmlElementName(DataSheetItem kind);
    // Text of the first element of the item's name as it stands; "" when missing or empty.
    virtual std::string extract(DataSheetItem kind);

    DataSheetItem m_kind;
    std::string m_version;
    XcsXmlDocument* m_document = nullptr;
};

// The sampling kind: 0 "乱さない試料", 1 "乱した試料", any other number "".
class DataSheetInfo_PickInfo : public DataSheetInfo {
public:
    explicit DataSheetInfo_PickInfo(DataSheetItem kind);
    std::string action() override;
};

class DataSheetInfoFactory {
public:
    DataSheetInfoFactory();
    virtual ~DataSheetInfoFactory();
    // A plain extractor of 1009-1012, 1050-1053, 1055, 1079, 1081, 1082 or 1112-1120 (the caller
    // deletes it); null for any other kind.
    virtual DataSheetInfo* createInfo(DataSheetItem kind);
};

}  // namespace rules_soiltest_120
