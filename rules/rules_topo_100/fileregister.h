#pragma once
// What follows the registration of an object into the kind folder: a subdivision folder gets its
// survey class and subdivision, a virtual management file the folder names of its place and its
// subdivision, a class folder its relation to the subdivision folder naming its path, and the
// result files behind a new one their new names (`surveykind::KindFileRegister` with the class
// folders as the kind's sub-folders). Nothing is checked or refused here.

#include <string>

#include "rules/surveykind/kindfileregister.h"

namespace rules_topo_100 {

class FileRegister : public surveykind::KindFileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    FileRegister(const FileRegister& other) = default;
    FileRegister& operator=(const FileRegister& other) = default;
    ~FileRegister() override;

    bool actionVirtualFileRegister(brisco::IPelna* folder) override;
    bool actionVirtualFileKanriRegister(brisco::IPelna* file) override;
    bool actionRelateRegulationFolderRegister(brisco::IPelna* folder) override;
    bool actionFileRegister(brisco::IPelna* file) override;

protected:
    // 1.00: whether the registration is part of reading an image or project file.
    void readBag(veltro::CommandParameter* parameter) override;
    // 1.10, 2.00: true; 1.00: the result-kind count, unless an image or project file is read.
    bool afterRegistered(unsigned type) override;
    bool isSubdivisionEntry(unsigned type) override;
    // The class folders inside WORK (and DATA).
    bool isSubFolder(unsigned type) override;
    bool isResultEntry(unsigned type) override;
    bool isResultFile(unsigned type) override;
    // 1.00: one element through the XML update, marked as part of reading an image.
    bool xmlDataUpdateForRead(brisco::IPelna* object, std::string element, std::string value);

private:
    // The write of the registration's version.
    bool write(brisco::IPelna* object, unsigned special, const std::string& value);

    bool m_readImage = false;
};

}  // namespace rules_topo_100
