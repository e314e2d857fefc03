/*
 * Relays one Wayland client's connection to a compositor on a background thread and slips extra
 * events into the stream towards the client. The constructor sets up the listening socket and
 * starts the loop, which accepts a client, connects onward and then moves bytes and descriptors
 * both ways. Bytes from the compositor are also tracked message by message, so queued events go
 * out only where no message is half sent. Callers and the loop share the queue under a mutex, and
 * a pipe wakes the loop's poll.
 */
#include "wayland_proxy.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr size_t MaxFds = 28;  // what libwayland sends at most with one message

sockaddr_un addressOf(const std::string& path) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The struct starts zeroed and one byte is held back, so the path stays NUL-terminated.
    std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
    return a;
}

// One read from `from`, written on to `to` with the descriptors that came with it.
// Returns the bytes passed, 0 at the end of the connection, -1 on an error.
ssize_t pass(int from, int to, std::vector<uint8_t>& bytes) {
    bytes.resize(4096);
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * MaxFds)];
    iovec io{bytes.data(), bytes.size()};
    msghdr m{};
    m.msg_iov = &io;
    m.msg_iovlen = 1;
    m.msg_control = control;
    m.msg_controllen = sizeof control;
    ssize_t n;
    do n = recvmsg(from, &m, MSG_CMSG_CLOEXEC);
    while (n < 0 && errno == EINTR);
    if (n <= 0) return n;
    std::vector<int> fds;
    for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
            // cmsg_len counts the header as well as the data: two 4-byte descriptors leave 8
            // bytes, so count is 2.
            const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            const int* p = reinterpret_cast<const int*>(CMSG_DATA(c));
            fds.insert(fds.end(), p, p + count);
        }
    iovec out{bytes.data(), size_t(n)};
    msghdr w{};
    w.msg_iov = &out;
    w.msg_iovlen = 1;
    alignas(cmsghdr) char outControl[CMSG_SPACE(sizeof(int) * MaxFds)];
    if (!fds.empty()) {
        w.msg_control = outControl;
        w.msg_controllen = CMSG_SPACE(sizeof(int) * fds.size());
        cmsghdr* c = CMSG_FIRSTHDR(&w);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int) * fds.size());
        std::memcpy(CMSG_DATA(c), fds.data(), sizeof(int) * fds.size());
    }
    ssize_t sent;
    do sent = sendmsg(to, &w, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    // Descriptors in flight are held by the kernel, so these copies are closed whether or not the
    // send worked; otherwise each pass would leak them.
    for (int fd : fds) close(fd);
    // A partial send counts as an error, since the rest is not sent again.
    return sent == n ? n : -1;
}

// Follows the compositor's stream message by message (an 8-byte header whose upper half
// of the second word is the message's size), to know where an event may be slipped in.
struct Boundaries {
    uint8_t header[8];
    size_t headerFill = 0, remaining = 0;
    void feed(const uint8_t* p, size_t n) {
        while (n) {
            // Body bytes are skipped in bulk; the state outlives the call because a message may
            // span several reads.
            if (remaining) {
                const size_t take = std::min(remaining, n);
                remaining -= take, p += take, n -= take;
                continue;
            }
            header[headerFill++] = *p++, --n;
            if (headerFill == 8) {
                uint32_t word;
                std::memcpy(&word, header + 4, 4);
                const size_t size = word >> 16;
                // The size includes the header: a word of 0x00140001 gives 20, so 12 body bytes
                // follow.
                remaining = size > 8 ? size - 8 : 0;
                headerFill = 0;
            }
        }
    }
    bool between() const { return headerFill == 0 && remaining == 0; }
};

}  // namespace

WaylandProxy::WaylandProxy(std::string listenPath, std::string compositorPath)
    : listenPath_(std::move(listenPath)), compositorPath_(std::move(compositorPath)) {
    if (pipe2(wake_, O_CLOEXEC) != 0) return;
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un a = addressOf(listenPath_);
    // A socket file left at this path would make bind fail.
    unlink(listenPath_.c_str());
    if (s < 0 || bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || listen(s, 4) != 0) {
        if (s >= 0) close(s);
        return;
    }
    // Set only once listening works, as ok() tests it, and before the thread that polls it starts.
    listener_ = s;
    thread_ = std::thread([this] { serve(); });
}

WaylandProxy::~WaylandProxy() {
    // The flag goes up before the wake-up, and the join comes before the closes, because the
    // thread still polls these descriptors.
    stop_ = true;
    if (wake_[1] >= 0) (void)!write(wake_[1], "x", 1);
    if (thread_.joinable()) thread_.join();
    for (int fd : {listener_, wake_[0], wake_[1]})
        if (fd >= 0) close(fd);
    unlink(listenPath_.c_str());
}

void WaylandProxy::sendEvent(uint32_t id, uint16_t opcode) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(id);
        pending_.push_back(opcode);
    }
    (void)!write(wake_[1], "x", 1);
}

void WaylandProxy::serve() {
    int client = -1, compositor = -1;
    Boundaries toClient;
    std::vector<uint8_t> bytes;
    while (!stop_) {
        // The second slot watches the listener until a client is accepted, then that client, so no
        // second one is taken.
        pollfd fds[3] = {{wake_[0], POLLIN, 0}, {client >= 0 ? client : listener_, POLLIN, 0}, {compositor, POLLIN, 0}};
        if (poll(fds, compositor >= 0 ? 3 : 2, 200) < 0 && errno != EINTR) break;
        if (fds[0].revents & POLLIN) {
            char drain[64];
            (void)!read(wake_[0], drain, sizeof drain);
        }
        if (client < 0 && (fds[1].revents & POLLIN)) {
            client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            compositor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_un a = addressOf(compositorPath_);
            if (client < 0 || compositor < 0 || connect(compositor, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0)
                break;
            connected_ = true;
            // fds[1] still holds the listener's result here, so poll again before reading it as
            // the client's.
            continue;
        }
        if (client >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
            if (pass(client, compositor, bytes) <= 0) break;
        if (compositor >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = pass(compositor, client, bytes);
            if (n <= 0) break;
            toClient.feed(bytes.data(), size_t(n));
        }
        if (client >= 0 && toClient.between()) {
            std::vector<uint32_t> events;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // Swapping keeps the lock short and leaves the sends outside it.
                events.swap(pending_);
            }
            for (size_t i = 0; i + 1 < events.size(); i += 2) {
                // An event without arguments is just its header: opcode 1 gives 0x00080001, size
                // 8.
                const uint32_t message[2] = {events[i], (8u << 16) | events[i + 1]};
                if (send(client, message, sizeof message, MSG_NOSIGNAL) != ssize_t(sizeof message)) break;
            }
        }
    }
    connected_ = false;
    for (int fd : {client, compositor})
        if (fd >= 0) close(fd);
}
