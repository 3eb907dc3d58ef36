#pragma once
// 32878: the command line the program was started with, as requests to the main window. Each
// token "-0x<id>|parameter|" sends WM_USER <id> with the parameter's text; a space between bars
// does not split, other tokens are passed over. Only the ids whose handlers take a text are sent:
// any other stops the command as a request nobody takes.

#include <list>
#include <string>
#include <vector>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class StartingReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

    struct Request {
        unsigned id = 0;
        std::string parameter;
    };
    // The requests of a line, in order.
    static std::list<Request> requestsOf(const std::string& line);

protected:
    using Reciver::getParameter;
    static bool divideString(std::string line, std::vector<std::string>& pieces);
    static std::string getCommand(std::string& piece);
    static std::string getParameter(std::string& piece);

    std::list<Request> m_requests;
};

using StartingCommand = ReceiverCommand<StartingReciver>;

}  // namespace veltro
