#pragma once
// The commands of the application-level actions and their receivers: they act
// on windows and on the process and send no change notification of their own.

#include <string>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"
#include "platform/win/types.h"

namespace brisco { class IPelna; }

namespace veltro {

// Buffer size of a string-resource request (32857): the main frame's record
// has room for 255 bytes and the terminator.
inline constexpr unsigned STRING_REQUEST_SIZE = 256;

// Closes every view window except the tree and result bars.
class AllWndCloseReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

// Closes the open project.
class AppCloseReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual std::string getApplicationName() const;
};

// Closes the view window of "WndHandle".
class CloseReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

// Opens the help file of "Path".
class HelpOpenReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

// Opens the FAQ page of "Path".
class FAQReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

// Copies the first line of string "GetStringResourceID" into the buffer of
// "GetStringResource".
class GetResourceReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

// Shows the version box.
class modinfoReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    std::string getRegistPath();
};

// Shows the context menu of a view for the object under it; the subclass
// names the menu and adjusts it to the object.
class ContextMenuReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual bool checkMenu(brisco::IPelna* object, HMENU menu) = 0;
    virtual unsigned getCommandID() = 0;
};

// The command of one application receiver.
template <typename R>
using AppCommand = ReceiverCommand<R>;

using AllWndCloseCommand = AppCommand<AllWndCloseReciver>;
using AppCloseCommand = AppCommand<AppCloseReceiver>;
using CloseCommand = AppCommand<CloseReciver>;
using HelpOpenCommand = AppCommand<HelpOpenReciver>;
using FAQCommand = AppCommand<FAQReciver>;
using GetResourceCommand = AppCommand<GetResourceReceiver>;
using modinfoCommand = AppCommand<modinfoReciver>;

}  // namespace veltro
