#pragma once
// The four steps of the automatic file information: delivery name, file
// names, application and MIME type.

#include "core/runtime/iautoinfodecorator.h"

namespace brisco {

// Special code 1: the object's delivery name.
class ImageFileNameDecorator : public IAutoInfoDecorator {
public:
    explicit ImageFileNameDecorator(IAutoInfoDecorator* inner);

protected:
    bool decorate(IPelna* object) override;
};

// Special code 14: the file name; 22: the name before its last full stop, when still empty.
class FileNameDecorator : public IAutoInfoDecorator {
public:
    explicit FileNameDecorator(IAutoInfoDecorator* inner);

protected:
    bool decorate(IPelna* object) override;
};

// Special code 2: the application of the file's extension from the application master.
class MakedFileDecorator : public IAutoInfoDecorator {
public:
    explicit MakedFileDecorator(IAutoInfoDecorator* inner);

protected:
    bool decorate(IPelna* object) override;
};

// Special code 3: the MIME type of the file's extension from the classes hive.
class MIMEDecorator : public IAutoInfoDecorator {
public:
    MIMEDecorator();

protected:
    bool decorate(IPelna* object) override;
};

} // namespace brisco
