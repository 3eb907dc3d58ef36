#pragma once
// What follows the registration of an object into the kind folder: a subdivision folder gets its
// survey class and subdivision, a virtual management file the folder names of its place and its
// subdivision, a class folder its relation to the subdivision folder naming its path, and the
// result files behind a new one their new names. Nothing is checked or refused here.

#include "rules/rules_survey_100/surveyfileregister.h"

namespace veltro {
class CommandParameter;
}

namespace rules_topo_100 {

class FileRegister : public rules_survey_100::SurveyFileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    FileRegister(const FileRegister& other) = default;
    FileRegister& operator=(const FileRegister& other) = default;
    ~FileRegister() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    // 1.10, 2.00: true; 1.00: the result-kind count, unless an image or project file is read.
    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

    virtual bool actionVirtualFileRegister(brisco::IPelna* folder);
    virtual bool actionVirtualFileKanriRegister(brisco::IPelna* file);
    virtual bool actionRelateRegulationFolderRegister(brisco::IPelna* folder);
    virtual bool actionFileRegister(brisco::IPelna* file);

protected:
    // 1.00: one element through the XML update, marked as part of reading an image.
    bool xmlDataUpdateForRead(brisco::IPelna* object, std::string element, std::string value);

private:
    // The write of the registration's version.
    bool write(brisco::IPelna* object, unsigned special, const std::string& value);

    veltro::CommandParameter* m_parameter = nullptr;
    bool m_readImage = false;
};

}  // namespace rules_topo_100
