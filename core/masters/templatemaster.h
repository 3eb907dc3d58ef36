#pragma once
// One input template file: a master of type (product, 4) with its name, the
// object type it serves and its product in the header.

#include <string>

#include "core/masters/imaster.h"

namespace brisco {

class TemplateMaster : public IMaster {
public:
    explicit TemplateMaster(MASTER_TYPE type);
    ~TemplateMaster() override;

    virtual bool cloneNode(TemplateMaster* other);
    virtual bool setProductID();
    virtual bool setPelnaID(std::string pelnaId);
    // Makes path the file that save writes and sets the template's name.
    virtual bool setName(std::string name, std::string path);

    unsigned getPelnaID();
    std::string getName();
};

} // namespace brisco
