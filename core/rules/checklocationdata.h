#pragma once
// Soundness of the location data of a record: the boundary coordinates of
// its location blocks and the values of its control points. Kept in the core
// because it reads core records.

#include <string>

namespace brisco {
class PelnaXmlData;
}

class CheckLocationData {
public:
    explicit CheckLocationData(brisco::PelnaXmlData* data);
    virtual ~CheckLocationData();

    // Every boundary block of the record.
    virtual bool check(std::string& message, std::string& item);
    // The boundary block at `index` (from 0); a record without it passes.
    virtual bool checkDrawingLocation(std::string& message, std::string& item, unsigned index);
    // The control point at `index` (from 0): every value of it filled in.
    virtual bool checkDrawingStandard(std::string& message, std::string& item, unsigned index);
    // The geodetic datum of every control point that gives coordinates is filled in; false with
    // the message otherwise.
    virtual bool checkSokuchikeiWithCondition(std::string& message);

private:
    brisco::PelnaXmlData* m_data;
};
