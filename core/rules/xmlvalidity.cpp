#include "core/rules/xmlvalidity.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "core/runtime/xmlproblemtext.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/path.h"

namespace brisco {

namespace {

constexpr std::string_view MISSING_ELEMENTS = "missing elements in content model '";

// The content model a text of missing elements names; empty for another text.
std::string missingModel(const std::string& parserText)
{
    const std::size_t at = parserText.find(MISSING_ELEMENTS);
    const std::size_t end = parserText.rfind('\'');
    if (at == std::string::npos || end == std::string::npos || end < at + MISSING_ELEMENTS.size())
        return {};
    return parserText.substr(at + MISSING_ELEMENTS.size(), end - at - MISSING_ELEMENTS.size());
}

// The names a content model mentions.
std::vector<std::string> namesIn(std::string_view model)
{
    std::vector<std::string> names;
    std::string name;
    for (const char c : model) {
        if (std::string_view("()|,?*+ \t").find(c) != std::string_view::npos) {
            if (!name.empty() && name.front() != '#')
                names.push_back(name);
            name.clear();
        } else {
            name += c;
        }
    }
    if (!name.empty() && name.front() != '#')
        names.push_back(name);
    return names;
}

std::string trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

std::vector<std::string> requiredNames(const std::string& contentModel)
{
    std::string_view model = contentModel;
    while (!model.empty() && model.front() == ' ')
        model.remove_prefix(1);
    if (model.size() < 2 || model.front() != '(')
        return {};
    // A model repeated or made optional as a whole requires nothing of its own.
    const char last = model.back();
    if (last == '?' || last == '*')
        return {};
    if (last == '+')
        model.remove_suffix(1);
    if (model.back() != ')')
        return {};
    model = model.substr(1, model.size() - 2);
    std::vector<std::string> items;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const char c = model[i];
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (depth == 0 && c == '|')
            return {};
        else if (depth == 0 && c == ',') {
            items.push_back(trimmed(model.substr(start, i - start)));
            start = i + 1;
        }
    }
    items.push_back(trimmed(model.substr(start)));
    std::vector<std::string> required;
    for (std::string& item : items) {
        if (item.empty() || item.front() == '(' || item.front() == '#')
            continue;
        if (item.back() == '?' || item.back() == '*')
            continue;
        if (item.back() == '+')
            item.pop_back();
        required.push_back(item);
    }
    return required;
}

std::vector<std::string> missingElements(const std::string& contentModel,
                                         const std::vector<XcsXmlDOMDocument::ElementEntry>& elements)
{
    const std::vector<std::string> inModel = namesIn(contentModel);
    const std::vector<std::string> required = requiredNames(contentModel);
    std::vector<std::vector<std::string>> children(elements.size());
    for (const auto& element : elements) {
        if (element.parent >= 0 && static_cast<std::size_t>(element.parent) < elements.size())
            children[static_cast<std::size_t>(element.parent)].push_back(element.name);
    }
    std::vector<bool> lacking(required.size(), false);
    for (const auto& names : children) {
        const bool governed = !names.empty() && std::all_of(names.begin(), names.end(), [&](const std::string& name) {
            return std::find(inModel.begin(), inModel.end(), name) != inModel.end();
        });
        if (!governed)
            continue;
        for (std::size_t i = 0; i < required.size(); ++i) {
            if (std::find(names.begin(), names.end(), required[i]) == names.end())
                lacking[i] = true;
        }
    }
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < required.size(); ++i) {
        if (lacking[i] && std::find(missing.begin(), missing.end(), required[i]) == missing.end())
            missing.push_back(required[i]);
    }
    return missing;
}

std::string invalidAgainstDtd(const std::string& path, const std::string& shown)
{
    std::unique_ptr<XcsXmlDOMDocument> checked(XmlDocumentFactory::createDocument());
    std::vector<XcsXmlError> errors;
    if (checked->load(path, errors, true))
        return {};
    const std::string name = shown.empty() ? pelna::path::fileName(path) : shown;
    std::vector<std::string> missing;
    std::unique_ptr<XcsXmlDOMDocument> plain(XmlDocumentFactory::createDocument());
    if (plain->load(path, false)) {
        const auto elements = plain->listElements();
        for (const XcsXmlError& error : errors) {
            const std::string model = missingModel(error.message);
            if (model.empty())
                continue;
            for (const std::string& element : missingElements(model, elements)) {
                if (std::find(missing.begin(), missing.end(), element) == missing.end())
                    missing.push_back(element);
            }
        }
    }
    if (!missing.empty()) {
        std::string names;
        for (const std::string& element : missing)
            names += (names.empty() ? "" : "、") + element;
        return name + "はDTDに合いません。要素がありません: " + names;
    }
    if (errors.empty())
        return name + "はDTDに合いません。";
    const XcsXmlError& first = errors.front();
    // A DTD that was not read has no line of the file to point to.
    const std::string line = first.line == 0 ? std::string() : "（" + std::to_string(first.line) + "行目）";
    return name + "はDTDに合いません" + line + "。" + xmlProblemText(first.message);
}

}  // namespace brisco
