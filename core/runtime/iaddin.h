#pragma once
// The object of an add-in library (export "getAddIn").

#include <string>

#include "platform/win/types.h"

namespace brisco {

class IAddIn {
public:
    virtual ~IAddIn() = default;
    virtual const std::string& getName() = 0;
    virtual const std::string& getComment() = 0;
    virtual unsigned getVersion() = 0;
    virtual unsigned getProductID() const = 0;
    virtual void setProductID(unsigned productId) = 0;
    virtual HINSTANCE getModuleHandle() = 0;
    virtual bool load(unsigned productId) { return checkProduct(productId) && checkCoreVersion(); }
    virtual bool unload() const = 0;
    virtual bool canUnload() const = 0;
    virtual bool loadAtStartup() const = 0;

protected:
    IAddIn() = default;
    IAddIn(const IAddIn&) = default;
    IAddIn& operator=(const IAddIn&) = default;
    virtual bool checkProduct(unsigned productId) const = 0;
    virtual bool checkCoreVersion() const = 0;
};

// Signature of the export "getAddIn".
using GetAddInFunc = IAddIn* (*)();

}  // namespace brisco
