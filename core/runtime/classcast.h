#pragma once
// A checked cast that asks the object's class first. Delivery objects, their roles and the
// commands are nearly always of exactly the class a caller expects; comparing the class's
// identity answers those at the cost of a comparison, and a dynamic_cast answers the rest
// (a subclass, another class), so every check that can fail still fails as the cast does.

#include <typeinfo>

namespace brisco {

// Null when the object is null or not a T.
template <class T, class U>
T* classCast(U* object)
{
    if (!object)
        return nullptr;
    if (typeid(*object) == typeid(T))
        return static_cast<T*>(object);
    return dynamic_cast<T*>(object);
}

// Raises std::bad_cast when the object is not a T.
template <class T, class U>
T& classCast(U& object)
{
    if (typeid(object) == typeid(T))
        return static_cast<T&>(object);
    return dynamic_cast<T&>(object);
}

} // namespace brisco
