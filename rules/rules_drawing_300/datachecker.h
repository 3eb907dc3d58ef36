#pragma once
// The data check of the DRAWING 3.00 folder: the core's checks with the guideline's own rules,
// the ranges of work-type, coordinate-system and geodetic-datum numbers, the added work types,
// sub-folders and new layers of the common information, the standard-layer and drawing-type
// tests, a drawing's work type declared in the common information and its place in the
// sub-folder its record names.

#include <string>

#include "rules/rules_drawing_100/datachecker.h"

namespace rules_drawing_300 {

class DataChecker : public rules_drawing_100::DataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    // Whether the layer (which begins "S-", "D-", "C-" or "M-") is a standard layer of the work
    // type and drawing type.
    virtual bool IsStanderdLayer(const std::string& workTypeNo, const std::string& drawingType,
                                 const std::string& layerName);
    // 1 for the drawing types LC, PL and GV, else 0.
    virtual unsigned getLocationCheckType(const std::string& workTypeNo, const std::string& drawingType);

protected:
    bool check() override;
    // Each answers false when it added a finding (the item forms also when the schema cannot be read).
    virtual bool checkNumRange(brisco::CheckResult& record, const std::string& element, const std::string& value,
                               int min, int max, int width);
    virtual bool checkNumRange(brisco::CheckResult& record, unsigned itemNo, int min, int max, int width);
    virtual bool checkNumRange2(brisco::CheckResult& record, const std::string& element, const std::string& value,
                                int min1, int max1, int min2, int max2, int width);
    virtual bool checkNumRange2(brisco::CheckResult& record, unsigned itemNo, int min1, int max1, int min2,
                                int max2, int width);

    void checkOrder(brisco::CheckResult& record);
    void checkAddConst(brisco::CheckResult& record);
    void checkSubFolder(brisco::CheckResult& record);
    void checkLayer(brisco::CheckResult& record);
    void checkPosNo(brisco::CheckResult& record);
    void checkFileConstNum(brisco::CheckResult& record);
    void checkFileSubfolder(brisco::CheckResult& record);
    void checkZumenType(brisco::CheckResult& record);
    // A standard-layer pattern against a layer name less its prefix; "?" stands for one last
    // character that is not "0".
    bool IsSame(const std::string& pattern, const std::string& layerName);

private:
    void checkManagement(brisco::IPelna* object);
    void checkDrawingFile(brisco::IPelna* object);
    void append(const brisco::CheckResult& record);
    // Range check of one item number; `ranges` holds one or two (min, max) pairs.
    bool checkItemRanges(brisco::CheckResult& record, unsigned itemNo, const int (*ranges)[2], int count,
                         int width);
    bool checkValueRanges(brisco::CheckResult& record, const std::string& element, const std::string& value,
                          const int (*ranges)[2], int count, int width);

    // The DRAWING.XML object met last; a drawing before any has none to compare with.
    brisco::IPelna* m_commonInfo = nullptr;
};

}  // namespace rules_drawing_300
