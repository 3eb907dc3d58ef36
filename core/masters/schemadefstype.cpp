#include "core/masters/schemadefstype.h"

#include "core/runtime/msgloader.h"

namespace brisco {

namespace {

constexpr unsigned MSG_INPUTTYPE_BASE = 61216;
constexpr unsigned MSG_REQUIRED_BASE = 61225;

} // namespace

std::string SchemaDefsType::getInputTypeString(INPUTTYPE type)
{
    std::string text;
    MsgLoader::LoadMsg(MSG_INPUTTYPE_BASE + static_cast<unsigned>(type), text);
    return text;
}

std::string SchemaDefsType::getRequiredDataString(REQUIREDDATA type)
{
    std::string text;
    MsgLoader::LoadMsg(MSG_REQUIRED_BASE + static_cast<unsigned>(type), text);
    return text;
}

} // namespace brisco
