// Commands from other programs, such as [ExtractTo("a.zip")], over a socket of the user's own.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <optional>
#include <string>

#include "app/framework/commands.h"
#include "base/sys_file.h"

namespace orbaxw {

struct DdeCommand {
    std::string archive;
    CommandId command;  // what follows the opening, if anything
};

std::optional<DdeCommand> ParseDdeCommand(std::string_view text);

enum class DdeReply { NoServer, Taken, Refused };

DdeReply SendDdeCommand(const std::string& text);

// Of several running programs the first one serves.
class DdeServer : public QObject {
public:
    // The archive's path comes absolute. True takes the command.
    using Receiver = std::function<bool(const DdeCommand&)>;

    explicit DdeServer(Receiver receiver);
    ~DdeServer() override;

private:
    void Accept();
    bool Receive(const FileHandle& client);

    Receiver receiver_;
    std::string path_;
    FileHandle socket_;
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

}  // namespace orbaxw
