/*
 * Runs Qt's queued events before the window messages in each round.
 */
#include "framework/tests/settle.h"

#include <QCoreApplication>

#include "platform/win/message.h"

void settle(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
        pelna::pumpMessages();
    }
}
