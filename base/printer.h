// Where printed entries go: PRN is a pipe to lp, and any other device name is a file to append to.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <string>

#include "base/stream.h"

namespace orbaxw {

constexpr char kDefaultPrinter[] = "PRN";

class Printer {
public:
    explicit Printer(const std::string& device);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Not open when the device cannot be reached.
    StreamFile& Stream() { return stream_; }

    // Ends the job. False when it was not taken.
    bool Finish();

private:
    FileHandle StartSpooler();

    StreamFile stream_;
    pid_t spooler_ = 0;
    sighandler_t previousPipeHandler_;
};

}  // namespace orbaxw
