#pragma once
// A go-between on a Wayland connection: the client connects to its socket, it passes every
// message and file descriptor on to the compositor and back, and it can hand the client an
// event of its own between two of the compositor's messages. That is how a test asks a
// window to close where the compositor has no way to be told to.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class WaylandProxy {
public:
    // listenPath: the socket to create for the client; compositorPath: the compositor's.
    WaylandProxy(std::string listenPath, std::string compositorPath);
    ~WaylandProxy();
    WaylandProxy(const WaylandProxy&) = delete;
    WaylandProxy& operator=(const WaylandProxy&) = delete;
    bool ok() const { return listener_ >= 0; }

    // Queues an event without arguments for the client's object `id` (for xdg_toplevel,
    // opcode 1 is close); it goes at the next boundary between the compositor's messages.
    void sendEvent(uint32_t id, uint16_t opcode);
    // Whether a client came and its connection is still open.
    bool connected() const { return connected_; }

private:
    void serve();
    std::string listenPath_, compositorPath_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::thread thread_;
    std::atomic<bool> stop_{false}, connected_{false};
    std::mutex mutex_;
    std::vector<uint32_t> pending_;  // id and opcode, two words per event
};
