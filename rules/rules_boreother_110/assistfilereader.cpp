/*
 * Changes only the group name that the inherited action compares.
 */
#include "rules/rules_boreother_110/assistfilereader.h"

namespace rules_boreother_110 {

const char* AssistFileReader::baseGroup()
{
    return "基礎情報";
}

}  // namespace rules_boreother_110
