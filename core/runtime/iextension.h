#pragma once
// The extension object of an extension library (export "getExtension").

#include <string>

#include "platform/win/types.h"

namespace brisco {

class IExtension {
public:
    virtual ~IExtension() = default;
    virtual const std::string& getName() = 0;
    virtual const std::string& getComment() = 0;
    virtual unsigned getVersion() = 0;
    virtual unsigned getProductID() { return productID_; }
    virtual void setProductID(unsigned productId) { productID_ = productId; }
    virtual HINSTANCE getModuleHandle() = 0;
    virtual bool load(unsigned productId) = 0;

protected:
    IExtension() = default;

private:
    unsigned productID_ = 0;
};

// Signature of the export "getExtension".
using GetExtensionFunc = IExtension* (*)();

}  // namespace brisco
