/*
 * Passes commands from one running program to another over a Unix socket. SendDdeCommand connects,
 * sends one packet and waits for the answer. On the other side a DdeServer's notifier calls
 * Accept, Receive parses the packet and makes the archive's path absolute, and the receiver
 * decides on the reply. Both ends first check that the other belongs to the same user.
 */
#include "app/shell/dde.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "base/path.h"
#include "base/temp_file.h"

namespace orbaxw {
namespace {

struct DdeVerb {
    std::string_view prefix;
    CommandId command;
};

// A prefix has to end with the opening quote, because the archive's name is read from there up to
// the next quote. None stands for a request that only opens.
constexpr DdeVerb kVerbs[] = {
    {"[open(\"", CommandId::None},
    {"[print(\"", CommandId::None},
    {"[ExtractTo(\"", CommandId::ExtractFiles},
    {"[Test(\"", CommandId::TestFiles},
};

// A request is one packet: the sender's directory, a zero and the command. A reply is one byte.
constexpr size_t kLongestRequest = 16384;
constexpr char kTaken = 'Y';
constexpr char kRefused = 'N';
constexpr timeval kClientPatience{.tv_sec = 1};

// No other user can enter its directory.
std::string SocketPath() {
    return WithSlash(PrivateTempDirectory()) + "dde";
}

// Connects or binds a new socket.
FileHandle OpenSocket(const std::string& path, int (*attach)(int, const sockaddr*, socklen_t)) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // The size test leaves room for a zero behind the path, which the zeroed address supplies. A
    // path that is too long gives no socket rather than a cut name.
    if (!path.starts_with('/') || path.size() >= sizeof address.sun_path)
        return {};
    path.copy(address.sun_path, path.size());
    // Packets keep their bounds, so a single recv takes a whole request. CLOEXEC keeps the socket
    // out of the programs we start.
    FileHandle handle(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    if (attach(handle.Descriptor(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return {};
    return handle;
}

bool IsOurOwn(const FileHandle& peer) {
    ucred who{};
    socklen_t size = sizeof who;
    // The kernel names the peer's user; nothing that the peer sends enters into it.
    return getsockopt(peer.Descriptor(), SOL_SOCKET, SO_PEERCRED, &who, &size) == 0 &&
           who.uid == geteuid();
}

}  // namespace

std::optional<DdeCommand> ParseDdeCommand(std::string_view text) {
    for (const auto& [prefix, command] : kVerbs) {
        // In [ExtractTo("a.zip")] the prefix takes 12 characters and the next quote is at 17,
        // which leaves the 5 of a.zip. What follows is ignored.
        const size_t end = text.find('"', prefix.size());
        if (text.starts_with(prefix) && end != std::string_view::npos)
            return DdeCommand{std::string(text.substr(prefix.size(), end - prefix.size())),
                              command};
    }
    return std::nullopt;
}

DdeReply SendDdeCommand(const std::string& text) {
    const FileHandle server = OpenSocket(SocketPath(), ::connect);
    if (!server || !IsOurOwn(server))
        return DdeReply::NoServer;
    // The server runs in a directory of its own, so it needs ours to resolve a relative name.
    const std::string request = sysGetCurrentDirectory() + '\0' + text;
    // The answer starts as a refusal, so a failed send or a connection closed without a reply
    // counts as one.
    char reply = kRefused;
    if (send(server.Descriptor(), request.data(), request.size(), MSG_NOSIGNAL) > 0)
        recv(server.Descriptor(), &reply, 1, 0);
    return reply == kTaken ? DdeReply::Taken : DdeReply::Refused;
}

DdeServer::DdeServer(Receiver receiver) : receiver_(std::move(receiver)), path_(SocketPath()) {
    // If someone answers, another program already serves and this object stays idle without a
    // socket. That server sees an empty request and refuses it.
    if (OpenSocket(path_, ::connect))
        return;
    // What is there was left by a program that did not end properly.
    sysDeleteFile(path_);
    // The old file has to be gone by now, as bind fails on a path that exists.
    socket_ = OpenSocket(path_, ::bind);
    if (!socket_ || listen(socket_.Descriptor(), SOMAXCONN) != 0)
        return;
    notifier_.setSocket(socket_.Descriptor());
    notifier_.setEnabled(true);
    connect(&notifier_, &QSocketNotifier::activated, [this] { Accept(); });
}

DdeServer::~DdeServer() {
    // Only the object that bound the path removes it; an idle one would cut off the program that
    // serves.
    if (socket_)
        sysDeleteFile(path_);
}

void DdeServer::Accept() {
    const FileHandle client(accept4(socket_.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!client || !IsOurOwn(client))
        return;
    const char reply = Receive(client) ? kTaken : kRefused;
    send(client.Descriptor(), &reply, 1, MSG_NOSIGNAL);
}

bool DdeServer::Receive(const FileHandle& client) {
    // Receive blocks the thread that handles the notifier, so a client that connects and stays
    // silent may hold it up for a second at most.
    setsockopt(client.Descriptor(), SOL_SOCKET, SO_RCVTIMEO, &kClientPatience,
               sizeof kClientPatience);
    std::string request(kLongestRequest, '\0');
    // An error or a timeout gives -1, which becomes an empty request and is refused for lack of a
    // zero.
    request.resize(
        std::max<ssize_t>(recv(client.Descriptor(), request.data(), request.size(), 0), 0));
    const size_t zero = request.find('\0');
    if (zero == std::string::npos)
        return false;
    std::optional<DdeCommand> command = ParseDdeCommand(std::string_view(request).substr(zero + 1));
    if (!command)
        return false;
    // A name a.zip sent from /data becomes /data/a.zip.
    if (!command->archive.starts_with('/'))
        command->archive.insert(0, WithSlash(request.substr(0, zero)));
    return receiver_(*command);
}

}  // namespace orbaxw
