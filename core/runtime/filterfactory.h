#pragma once
// Manager 6: registered for every product; builds no filter.

#include "core/runtime/pelnamanager.h"

namespace brisco {

class Filter;

class FilterFactory : public PelnaManager {
public:
    explicit FilterFactory(MANAGER_TYPE type);
    ~FilterFactory() override;
    virtual Filter* create();
};

} // namespace brisco
