#pragma once
// The data check of the DRAWING folder, guideline 2.00: the 1.00 checks, and for each drawing the
// core's location and drawing-standard checks of its location-check type and the check of its
// plane rectangular coordinate system number.

#include <string>

#include "rules/rules_drawing_100/datachecker.h"

namespace rules_drawing_200 {

class DataChecker : public rules_drawing_100::DataChecker {
public:
    using rules_drawing_100::DataChecker::DataChecker;

    // "基準点情報平面直角座標系番号" of the current drawing, when it has one, is 1 to 19.
    virtual bool checkKitenJyohouNo();
    // The "データ" of the first entry of common master 10 for the work type and, when given, the
    // drawing type; 0 without one.
    virtual unsigned getLocationCheckType(const std::string& workType, const std::string& drawingType);

protected:
    void checkDrawing(brisco::IPelna* drawing) override;
};

}  // namespace rules_drawing_200
