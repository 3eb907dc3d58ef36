#pragma once
// The design edition's media reader: which chosen file is a medium's index file (the code
// master's "IndexFileName" entries, INDEX_D.XML by default), which a project file (".qds"), and
// the file filter of the read dialog.

#include <string>

#include "framework/controllers/imagecontroller.h"

namespace tarnel {

class DesignImageController : public veltro::ImageController {
public:
    explicit DesignImageController(unsigned productId) : ImageController(productId) {}

protected:
    READFILETYPE getFileType(const std::string& path) override;
    std::string getFileFilter() override;
    std::string getIndexControlFileName() override;
    bool checkFile(std::string path) override;
};

}  // namespace tarnel
