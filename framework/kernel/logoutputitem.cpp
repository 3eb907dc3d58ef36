/*
 * Names the kind of a log entry from the framework's string table and sends entries to the main
 * window as a command's parameter.
 */
#include "framework/kernel/logoutputitem.h"

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/frameworkids.h"

namespace {

// Kind names lie in a row from here, so kind 1 is string 61284.
constexpr unsigned FIRST_KIND_STRING = 61283;
// The string table goes on with unrelated messages after the reserved kinds.
constexpr unsigned KIND_COUNT = 10;
using frameworkids::LOG_OUTPUT;

}  // namespace

std::string LogOutputItem::getKindName() const
{
    if (kind >= KIND_COUNT)
        return {};
    return veltro::loadFrameworkString(FIRST_KIND_STRING + kind);
}

namespace veltro {

bool sendLogOutputItem(const LogOutputItem& item)
{
    auto* bag = new CommandParameter({0, LOG_OUTPUT, 0});
    // The bag gets its own copy, so the caller's item may go out of scope. sendRequest then
    // decides the bag's fate, and it must not be used afterwards.
    bag->setParameter("LogOutputItem", new LogOutputItem(item), nullptr);
    return mainwindow::sendRequest(LOG_OUTPUT, bag);
}

}  // namespace veltro
