#pragma once
#include <string>

namespace brisco { class PelnaXmlData; }

namespace veltro {

// The element of a record's section that holds the file's delivery name.
struct DeliveryNameElement {
    bool readable = false;  // false: the record's schema master could not be read
    std::string name;       // empty when the section has none
    bool serial = false;    // numbered by the rule module over the following records
};

DeliveryNameElement deliveryNameElement(brisco::PelnaXmlData& data);

}  // namespace veltro
