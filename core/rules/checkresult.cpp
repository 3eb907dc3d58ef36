/*
 * Defaults the special members, so a copied finding holds its own strings.
 */
#include "core/rules/checkresult.h"

namespace brisco {

CheckResult::CheckResult() = default;
CheckResult::CheckResult(const CheckResult& other) = default;
CheckResult& CheckResult::operator=(const CheckResult& other) = default;
CheckResult::~CheckResult() = default;

} // namespace brisco
