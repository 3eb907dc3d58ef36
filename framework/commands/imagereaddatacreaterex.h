#pragma once
// ImageReadDataCreaterEx: prepares the media of a whole read and binds each management file met
// on them to the guideline version it was written under, asking the user when several versions
// fit. A decision is remembered under the file's folder, name and DTD, so the same file on a later
// medium, and in the closing pass over the temporary folder, is bound without asking again.

#include <map>
#include <string>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/rules/imagereaddatacreater.h"

namespace veltro {

class ImageReadDataCreaterEx : public brisco::ImageReadDataCreater {
public:
    explicit ImageReadDataCreaterEx(unsigned productId);
    ~ImageReadDataCreaterEx() override;

    bool findRegFile(std::string folder) override;

protected:
    bool setSpecItems(std::vector<SpecDefItem>& items, std::string path, XMLFILE_INFO* head) override;
    // The competition dialog; its answer is bound whatever the outcome. True when confirmed with OK.
    virtual bool CompetitionDlg(std::vector<SpecDefItem>& items, std::vector<brisco::MasterData> candidates,
                                std::string key);

private:
    // The management file's folder below the temporary read folder, its parts joined with "\".
    std::string relativeFolder(const std::string& folder) const;
    static std::string choiceKey(const std::string& folder, const std::string& fileName, const XMLFILE_INFO& head);
    void bind(std::vector<SpecDefItem>& items, const SpecDefItem& binding, const std::string& key);
    const SpecDefItem* preset(unsigned id) const;

    std::map<std::string, SpecDefItem> m_choices;
    std::vector<SpecDefItem> m_presets;
};

}  // namespace veltro
