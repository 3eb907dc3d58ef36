/*
 * Acts as the factory through which the core obtains a module's operators, and holds the product
 * id they work for. Operators built on IRuleOperator keep a plain pointer to their rule and ask it
 * later, as the sequence operator does for the product id, so the rule must outlive them.
 */
#pragma once
// The rule object that every rule module exports through "getRules".

#include "platform/win/types.h"

namespace brisco {

class IPelna;
class INamingRule;
class IRelate;
class IImageCreater;
class IImageReader;
class IDataChecker;
class IAssistFileCreater;
class IAssistFileReader;
class IComboSelectDataCreater;
class IPelnaSequenceOperator;
class IFileRegister;
class IFileRemover;
class IFileMover;
class IDataEditValidatation;
class IRepeatParentElement;

class IRule {
public:
    virtual ~IRule() = default;
    virtual HINSTANCE getModuleHandle() = 0;
    virtual INamingRule* createNamingRule() = 0;
    virtual IRelate* createRelater(IPelna* object) = 0;
    virtual IImageCreater* createImageCreater() = 0;
    virtual IImageReader* createImageReader() = 0;
    virtual IDataChecker* createDataChecker() = 0;
    virtual IAssistFileCreater* createAssistFileCreater() = 0;
    virtual IAssistFileReader* createAssistFileReader() = 0;
    virtual IComboSelectDataCreater* createComboSelectDataCreater() = 0;
    virtual IPelnaSequenceOperator* createPelnaSequenceOperator() = 0;
    virtual IFileRegister* createFileRegister() = 0;
    virtual IFileRemover* createFileRemover() = 0;
    virtual IFileMover* createFileMover() = 0;
    virtual IDataEditValidatation* createDataEditValidation() = 0;
    // Optional, unlike the pure virtual creators above: a module without this operator returns
    // null, so callers must test the result.
    virtual IRepeatParentElement* createRepeatParentElement() { return nullptr; }
    // The kind tells the caller which type the untyped pointer stands for, such as
    // VERSION_CHANGE_RULE for IVersionChange; null means the module has no such extension.
    virtual void* createExtensionRule(unsigned /*kind*/) { return nullptr; }
    virtual unsigned getProductID() { return productID_; }
    virtual bool setProductID(unsigned productId)
    {
        productID_ = productId;
        return true;
    }
    virtual bool load() { return true; }
    virtual bool unload() { return true; }

protected:
    IRule() = default;
    IRule(const IRule&) = default;
    IRule& operator=(const IRule&) = default;

private:
    // Stays 0 until setProductID is called.
    unsigned productID_ = 0;
};

// Signature of the export "getRules".
using GetRulesFunc = IRule* (*)();

}  // namespace brisco
