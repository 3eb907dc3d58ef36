#pragma once
#include <string>

#include "platform/win/types.h"

class CImageList;
class IconImageList;

namespace brisco { class IPelna; }

// Chooses the icon of a delivery-tree object from its roles.
class IconOperator {
public:
    // Raises when the product has no resource manager.
    IconOperator();
    virtual ~IconOperator() = default;

    unsigned getImageIndex(brisco::IPelna* object);
    unsigned getImageIndex(unsigned objectId);
    unsigned getImageIndex(const std::string& extension);
    // A new icon handle of the object's image; the caller destroys it.
    HICON getHicon(brisco::IPelna* object);
    CImageList* getImageList();

protected:
    unsigned getRealIconIndex(brisco::IPelna* object);

private:
    IconImageList* m_icons;
};
