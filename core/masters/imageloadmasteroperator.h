#pragma once
// The image-load master (type 83): which guideline edition, version and object
// type a management file of a delivery image belongs to. Texts compare whole
// and without regard to case; an empty key is not compared.

#include <string>
#include <vector>

#include "core/masters/imasteroperator.h"

namespace brisco {

class ImageLoadMasterOperator : public IMasterOperator {
public:
    static const char* const LOADMAP_FILENAME;
    static const char* const LOADMAP_DTDFILENAME;
    static const char* const LOADMAP_DTDVER;
    static const char* const LOADMAP_FOLDERNAME;
    static const char* const LOADMAP_ID;
    static const char* const LOADMAP_SPEC;
    static const char* const LOADMAP_DEPENDENCY;
    static const char* const LOADMAP_SPEC_NAME;

    ImageLoadMasterOperator(IMaster* master, bool lock);

    // The list operations append to `out` and answer whether it holds anything afterwards.
    bool getSpecs(std::vector<MasterData>& out, std::string fileName, std::string dtdVersion,
                  std::string folderName);
    bool getSpecs(std::vector<MasterData>& out, unsigned pelnaId);
    unsigned getPelnaID(MasterData record);
    std::string getSpecStr(MasterData record);
    bool findItems(std::vector<MasterData>& out, const std::string& fileName, const std::string& dtdVersion,
                   const std::string& folderName, const std::string& pelnaId, const std::string& spec,
                   const std::string& dtdFileName);
    bool findItemsEx(std::vector<MasterData>& out, const std::string& fileName, const std::string& dtdVersion,
                     const std::string& folderName, const std::string& pelnaId, const std::string& spec,
                     const std::string& dtdFileName, const std::string& specName);

private:
    bool matchesKeys(const MasterData& record, const std::string& fileName, const std::string& dtdVersion,
                     const std::string& folderName, const std::string& pelnaId, const std::string& spec,
                     const std::string& dtdFileName) const;
};

} // namespace brisco
