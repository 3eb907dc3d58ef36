#pragma once
// The data check of the core-photo folder: the management file's version and values; each
// photo's boring name and serial number against its exchange data file, duplicate names and
// files, the file itself, its values, relation and delivery name, and its core depths (the bottom not above the
// top, nor below the boring's total drilled length). A run pauses after each object with findings.
// Each guideline stands on the boring checks of its generation's soil-test module (the base).

#include <string>

#include "core/masters/schemamasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/win/path.h"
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

    // A photo without its delivery name cannot go into the image, which stops at it; the
    // finding names the file as the image does. The name is made from the related boring.
    virtual bool checkDeliveryName(brisco::IPelna* photo)
    {
        if (!photo->getImageName().empty() || !photo->hasRole(brisco::ROLE_REALFILE))
            return true;
        const std::string file =
            pelna::path::fileName(dynamic_cast<brisco::PelnaRealFile&>(photo->getRole(brisco::ROLE_REALFILE)).getPath());
        brisco::PelnaRelate::RelateList borings;
        const bool related = photo->hasRole(brisco::ROLE_RELATE) &&
                             dynamic_cast<brisco::PelnaRelate&>(photo->getRole(brisco::ROLE_RELATE))
                                     .getRelateByPelnaID(BED_FILE, borings) != 0;
        const std::string how = related ? "ファイル名を作成するための必要な項目を入力してください。"
                                        : "編集 > 関連付け で" + this->getTypeName(BED_FILE) + "と関連付けてください。";
        this->setCheckResults("ファイル名", "〔" + file + "〕のファイル名を作成できません。" + how, "×", "");
        return false;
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
            checkDeliveryName(object);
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
