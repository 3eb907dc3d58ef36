/*
 * Looks up the delivery-name element of a record's section in its schema master, and whether that
 * element carries the serial mark.
 */
#include "framework/commands/deliverynameelement.h"

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/pelnaxmldata.h"

namespace veltro {

namespace {
constexpr unsigned DELIVERY_NAME = 1;
constexpr unsigned SERIAL_NAME = 24;
}  // namespace

DeliveryNameElement deliveryNameElement(brisco::PelnaXmlData& data)
{
    DeliveryNameElement element;
    brisco::SchemaMasterOperator schema(data.getSchemaMaster(), false);
    if (!schema.initData())
        return element;
    // Set before the lookup, so a section without such an element gives readable true and an empty
    // name.
    element.readable = true;
    element.name = schema.getElementName(data.getSectionType(), DELIVERY_NAME);
    if (!element.name.empty()) {
        brisco::MasterData item = schema.getElement(element.name);
        element.serial = !item.isNull() && schema.isIncludeSpecial(item, SERIAL_NAME);
    }
    return element;
}

}  // namespace veltro
