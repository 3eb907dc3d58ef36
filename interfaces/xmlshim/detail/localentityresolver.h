#pragma once

#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include <xercesc/util/XMLEntityResolver.hpp>

#include "interfaces/xmlshim/xcsxmlerror.h"

namespace xmlshim::detail {

// Resolves DTDs and external entities to local files inside one folder (the
// document's). Network addresses and paths leading out of the folder are
// refused; a refused or missing resource is given to the parser as empty
// and recorded, so that the load can report it or pass over it.
class LocalEntityResolver : public xercesc::XMLEntityResolver
{
public:
    explicit LocalEntityResolver(std::filesystem::path folder);

    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

    // Resources that could not be read, with the reason.
    const std::vector<XcsXmlError>& problems() const { return m_problems; }

private:
    xercesc::InputSource* emptySource(const std::u16string& systemId, const std::string& reason,
                                      const std::string& file);

    // The folder with its links resolved, found when the first resource is asked for: most
    // documents name none, and finding it costs each load several system calls.
    const std::filesystem::path& folder();

    std::filesystem::path m_given;
    std::optional<std::filesystem::path> m_folder;
    std::vector<XcsXmlError> m_problems;
    // The bytes handed to the parser live as long as the resolver.
    std::list<std::string> m_buffers;
};

// The local file of a system id or base URI: a plain path, or a file: URL.
// False for any other URL.
bool systemIdToPath(const std::string& systemId, std::filesystem::path& path);

// The file itself, or within its folder the one file whose name matches
// ignoring ASCII case; empty when there is neither.
std::filesystem::path findFileIgnoringCase(const std::filesystem::path& path);

} // namespace xmlshim::detail
