#pragma once

namespace brisco { class IPelna; }

namespace veltro {

// Where an object stands in the tree: the ids of its parent's object and of
// its next sibling's object (0 when there is none).
struct PlaceOfObject {
    unsigned parentId = 0;
    unsigned nextId = 0;
};

PlaceOfObject placeOf(brisco::IPelna* object);

}  // namespace veltro
