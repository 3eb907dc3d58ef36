#pragma once
#include <functional>

namespace brisco {
class IPelna;
class RulesFactory;
}  // namespace brisco

namespace veltro {

// Finds the rule module that governs an object: the guideline folder above it
// by the object-type and guideline-definition masters, and that guideline's
// operator; where the guideline offers none, the search starts again from the
// object's parent.
class GuidelineLookup {
public:
    explicit GuidelineLookup(unsigned productId) : m_productId(productId) {}

    // The guideline folder of the object (the common masters' answer for its
    // type, of the active product); null without an object.
    brisco::IPelna* findSpecFolder(brisco::IPelna* object);

    // The operator that `create` makes for the governing guideline folder; the
    // caller deletes it. Null when the search ends without one.
    template <typename T>
    T* findOperator(brisco::IPelna* object, T* (brisco::RulesFactory::*create)(unsigned))
    {
        return static_cast<T*>(
            find(object, [create](brisco::RulesFactory& rules, unsigned type) -> void* { return (rules.*create)(type); }));
    }

    // The operator at the object's own level, without going up the tree: an
    // index file's own type, otherwise the type of its guideline folder.
    template <typename T>
    T* findOwnOperator(brisco::IPelna* object, T* (brisco::RulesFactory::*create)(unsigned))
    {
        return static_cast<T*>(
            findOwn(object, [create](brisco::RulesFactory& rules, unsigned type) -> void* { return (rules.*create)(type); }));
    }

private:
    void* findOwn(brisco::IPelna* object, const std::function<void*(brisco::RulesFactory&, unsigned)>& create);
    void* find(brisco::IPelna* object, const std::function<void*(brisco::RulesFactory&, unsigned)>& create);

    unsigned m_productId;
};

}  // namespace veltro
