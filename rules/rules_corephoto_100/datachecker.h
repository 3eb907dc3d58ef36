#pragma once
// The data check of the core-photo folder: the management file's version and values; each
// photo's boring name and serial number against its exchange data file, duplicate names and
// files, the file itself, its values and relation, and its core depths (the bottom not above the
// top, nor below the boring's total drilled length). A run pauses after each object with findings.
// Each guideline stands on the boring checks of its generation's soil-test module (the base).

#include <string>

#include "core/masters/schemamasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_corephoto_100/corephototypes.h"
#include "rules/rules_soiltest_100/sequencedatachecker.h"

namespace rules_corephoto_100 {

// The photo's record, when its schema master can be read; null otherwise.
brisco::PelnaXmlData* depthRecord(brisco::IPelna* photo);

template <class Sequence>
class PhotoDataChecker : public Sequence {
public:
    explicit PhotoDataChecker(brisco::IRule* rule) : Sequence(rule) {}
    ~PhotoDataChecker() override = default;

protected:
    virtual bool checkTopdepthAndBottomdepthCompare(brisco::IPelna* photo)
    {
        brisco::PelnaXmlData* record = depthRecord(photo);
        if (!record)
            return false;
        const std::string top = record->getData(TOP_DEPTH);
        const std::string bottom = record->getData(BOTTOM_DEPTH);
        if (top.empty() || bottom.empty())
            return false;
        return this->checkTopdepthAndBottomdepth(top, bottom, BOTTOM_DEPTH);
    }

    virtual bool checkBottomdepthAlldepthCompare(brisco::IPelna* photo)
    {
        brisco::PelnaXmlData* record = depthRecord(photo);
        if (!record)
            return false;
        const std::string bottom = record->getData(BOTTOM_DEPTH);
        if (bottom.empty())
            return false;
        return this->checkBottomdepthAndAlldepth(photo, bottom, BOTTOM_DEPTH);
    }

    void checkObject(brisco::IPelna* object) override
    {
        switch (object->getType().pelnaID) {
        case PIC_RECORD:
            this->checkDTDVersion(object);
            this->checkXmlData(object);
            break;
        case PIC_FILE:
            this->checkBoringName(object);
            this->checkBoringSequence(object);
            this->checkOverLapFileName(object);
            this->checkOverLapFile(object);
            this->checkFileExist(object);
            this->checkXmlData(object);
            this->checkRelateSub(object);
            checkTopdepthAndBottomdepthCompare(object);
            checkBottomdepthAlldepthCompare(object);
            break;
        default:
            break;
        }
    }

private:
    static constexpr const char* TOP_DEPTH = "コア上端深度";
    static constexpr const char* BOTTOM_DEPTH = "コア下端深度";
};

// Guideline 1.00, on the boring checks of soil tests 1.00.
class DataChecker : public PhotoDataChecker<rules_soiltest_100::SequenceDataChecker> {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;
};

}  // namespace rules_corephoto_100
