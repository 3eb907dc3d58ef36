#pragma once
// One step of the automatic file information of a newly registered file; the
// steps form a chain, the inner one running first.

#include <string>

namespace brisco {

class IPelna;
class PelnaXmlData;
class SchemaMasterOperator;

class IAutoInfoDecorator {
public:
    IAutoInfoDecorator();
    explicit IAutoInfoDecorator(IAutoInfoDecorator* inner);
    virtual ~IAutoInfoDecorator();

    IAutoInfoDecorator(const IAutoInfoDecorator&) = delete;
    IAutoInfoDecorator& operator=(const IAutoInfoDecorator&) = delete;

    // Runs the inner chain, then this step; answers this step's result.
    virtual bool operation(IPelna* object);
    // The decorator's own value, else the inner chain's, else null.
    virtual PelnaXmlData* getPelnaXmlData();
    virtual void setPelnaXmlData(PelnaXmlData* data);
    virtual SchemaMasterOperator* getSchemaMasterOperator();
    virtual void setSchemaMasterOperator(SchemaMasterOperator* schema);

protected:
    virtual bool decorate(IPelna* object) = 0;
    // The record data and schema operator shared along the chain; false when either is missing.
    bool prepare(IPelna* object, PelnaXmlData*& data, SchemaMasterOperator*& schema);
    // The record element of a special code in the record's section; empty when there is none.
    static std::string elementOf(PelnaXmlData& data, SchemaMasterOperator& schema, unsigned code);

private:
    IAutoInfoDecorator* m_inner = nullptr;
    PelnaXmlData* m_data = nullptr;
    SchemaMasterOperator* m_schema = nullptr;
};

} // namespace brisco
