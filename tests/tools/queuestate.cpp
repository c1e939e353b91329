// Prints what the print system says the named printer's queue does with a new job, as the
// program reads it before printing: "accepting", "refusing" or "stopped".

#include "platform/Printer.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: queuestate PRINTER\n", stderr);
        return 2;
    }
    using Queue = platform::Printer::Queue;
    const Queue queue = platform::Printer::QueueOf(QString::fromLocal8Bit(argv[1]));
    std::puts(queue == Queue::Refusing ? "refusing"
            : queue == Queue::Stopped  ? "stopped"
                                       : "accepting");
    return 0;
}
