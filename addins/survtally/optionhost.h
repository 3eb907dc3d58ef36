#pragma once
// The add-in's side of its options: the libraries of the folder ADDIN/OPTION that export
// "getOption", each loaded for the product and opened on request.

#include <string>
#include <vector>

#include "platform/win/types.h"

namespace survtally {

class IOption;

class OptionHost {
public:
    explicit OptionHost(std::string folder);
    ~OptionHost();
    OptionHost(const OptionHost&) = delete;
    OptionHost& operator=(const OptionHost&) = delete;

    // The options found in the folder (libraries without "getOption" are passed over).
    const std::vector<IOption*>& options();
    // Loads the option for the product and opens it; false (and a line on the standard error)
    // when it refuses the product.
    static bool open(IOption& option, unsigned productId);

private:
    void scan();
    std::string m_folder;
    bool m_scanned = false;
    std::vector<HMODULE> m_modules;
    std::vector<IOption*> m_options;
};

}  // namespace survtally
