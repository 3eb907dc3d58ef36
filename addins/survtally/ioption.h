#pragma once
// An option of the survey-register add-in: a library exporting "getOption" whose object the add-in
// loads for a product and opens when the user chooses it.

#include <string>

#include "platform/win/types.h"

namespace survtally {

class IOption {
public:
    virtual ~IOption() = default;
    virtual const std::string& getName() = 0;
    virtual const std::string& getComment() = 0;
    virtual unsigned getVersion() = 0;
    virtual unsigned getProductID() = 0;
    virtual void setProductID(unsigned productId) = 0;
    virtual HINSTANCE getModuleHandle() = 0;
    // Whether the option may serve the product: it knows the product and this add-in's version.
    virtual bool load(unsigned productId);
    virtual bool unload() = 0;
    // Opens the option's window; answers when it has closed.
    virtual bool DoModal() = 0;
    virtual bool checkProduct(unsigned productId) = 0;
    virtual bool checkAddinVersion() = 0;
    virtual bool registerController() = 0;
    virtual bool removeController() = 0;

protected:
    IOption() = default;
    IOption(const IOption&) = default;
    IOption& operator=(const IOption&) = default;
};

// Signature of the export "getOption".
using GetOptionFunc = IOption* (*)();

}  // namespace survtally
