#pragma once
// The run of command 25080: gathers the label data of the project (index data, survey data in
// products 1009 and 1012, the number of delivery media) and hands it to the label holder.

#include <cstdint>
#include <map>
#include <string>

#include "core/rules/imageinfo.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class IPelna;
}

namespace Label {

using StatementMap = std::map<std::string, std::string>;

class medialabelReciver : public veltro::Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

    // Public for the tests of the gathering; the run uses them through CreateMediaLabel.
    bool CreateMediaLabel();
    brisco::IPelna* getIndexDObj();
    brisco::IPelna* getSurveyObj();
    bool initStatementInfoMap(brisco::IPelna* object, StatementMap& map);
    std::string getMaxMediaCountElement(brisco::IPelna* object);
    unsigned getMaxMediaCount();
    std::int64_t getMediaSize();
    bool setTargetFolder(brisco::IMAGE_INFO& info);
    bool setTargetUserFolder(brisco::IMAGE_INFO& info);

private:
    brisco::IPelna* firstObjectOfType(unsigned pelnaId);
};

}  // namespace Label
