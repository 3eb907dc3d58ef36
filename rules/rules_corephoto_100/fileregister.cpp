/*
 * Accepts every registration: the step answers true without looking at the object or the
 * parameter.
 */
#include "rules/rules_corephoto_100/fileregister.h"

namespace rules_corephoto_100 {

FileRegister::FileRegister(brisco::IRule* rule) : IFileRegister(rule) {}

FileRegister::~FileRegister() = default;

bool FileRegister::action(brisco::IPelna*, veltro::CommandParameter*)
{
    return true;
}

}  // namespace rules_corephoto_100
